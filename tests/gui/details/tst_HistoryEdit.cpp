// The history edit and its editor: suggestions while typing, what gets remembered, the
// editor's commands, and the history file written by inputs that close at different
// times.

#include "core/details/HistoryStore.h"
#include "core/platform/IniFile.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/details/THistoryEdit.h"
#include "gui/details/TfrmHistEdit.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Test window that holds a history edit and a plain line edit in one layout, so Tab has another
// input to move to when leaving the history edit. The edit is set up with the given settings and
// section before anything is typed.
struct Window
{
    QWidget widget;
    // Created as a Qt child of widget, so it is deleted with the window and needs no delete here.
    THistoryEdit* edit;
    QLineEdit* other;

    Window(const TRegistryEintraege& settings, const QString& section)
    {
        auto* layout = new QVBoxLayout(&widget);
        edit = new THistoryEdit(&widget);
        other = new QLineEdit(&widget);
        layout->addWidget(edit);
        layout->addWidget(other);
        edit->setupHistory(settings, section, true);
    }
};

// Texts of all rows in list order, so the editor's order can be compared with an expected list.
QStringList rows(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Indexes of the selected rows as strings. For example, rows 2 and 3 selected give {"2", "3"}, so
// the selection after a move can be compared as a string list.
QStringList selectedRows(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            texts << QString::number(i);
    }
    return texts;
}

} // namespace

class TestHistoryEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void suggestionsWhileTyping();
    void setByProgramSuggestsAndAddsNothing();
    void enterAndLeavingRemember();
    void editorMovesSelectedRows();
    void editorAddRemoveDeleteAndDuplicates();
    void editorPickBecomesText();
    void inputsClosingInTurnWriteTheFile();
    void loweredCountOnTheWholeRoad();

private:
    std::unique_ptr<TestFolder> m_folder;
    TRegistryEintraege m_settings;
};

// Each test gets a fresh folder, so one test's history file never reaches the next. The settings
// point at that folder with a trailing slash. globAnzAutoV caps how many entries are written (see
// loweredCountOnTheWholeRoad), and globDropDownAnzAutoV is the popup's visible row count (see
// suggestionsWhileTyping).
void TestHistoryEdit::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_settings = TRegistryEintraege(m_folder->path() + QLatin1Char('/'));
    m_settings.globAnzAutoV = 35;
    m_settings.globDropDownAnzAutoV = 8;
}

void TestHistoryEdit::suggestionsWhileTyping()
{
    // The history file is in INI form with CRLF line ends, and its section name matches the edit's
    // section. The test expects Item1 to Item3 to load in key order.
    m_folder->write(QStringLiteral("autoak.ini"), "[URLEdit]\r\nItem1=Abc\r\nItem2=xab\r\nItem3=ABD\r\n");
    Window w(m_settings, QStringLiteral("URLEdit"));
    QCOMPARE(w.edit->entries(), (QStringList {"Abc", "xab", "ABD"}));
    w.widget.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.widget));
    w.edit->setFocus();
    // Typing "ab" must match case-insensitively at the start of an entry. "Abc" and "ABD" match,
    // while "xab" does not because "ab" is only inside it, which gives two completions.
    QTest::keyClicks(w.edit, QStringLiteral("ab"));
    QCompleter* completer = w.edit->suggestions();
    QTRY_VERIFY(completer->popup()->isVisible());
    QCOMPARE(completer->completionCount(), 2);
    QStringList shown;
    // Reads the completions in order by stepping the current row through them.
    for (int i = 0; i < completer->completionCount(); ++i) {
        completer->setCurrentRow(i);
        shown << completer->currentCompletion();
    }
    QCOMPARE(shown, (QStringList {"Abc", "ABD"}));
    QCOMPARE(completer->maxVisibleItems(), 8);
    // Down walks the list and puts the suggestion into the input; Esc closes the list.
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QCOMPARE(w.edit->text(), QStringLiteral("ABD")); // the last one stays selected
    QTest::keyClick(completer->popup(), Qt::Key_Escape);
    QTRY_VERIFY(!completer->popup()->isVisible());
}

void TestHistoryEdit::setByProgramSuggestsAndAddsNothing()
{
    m_folder->write(QStringLiteral("autoak.ini"), "[S]\r\nItem1=Abc\r\n");
    Window w(m_settings, QStringLiteral("S"));
    w.widget.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.widget));
    w.edit->setFocus();
    // Text set by code, unlike typed keys, must not open the popup. The 50 ms wait gives the
    // completer time to show it, if it were going to.
    w.edit->setText(QStringLiteral("A"));
    QTest::qWait(50);
    QVERIFY(!w.edit->suggestions()->popup()->isVisible());
    // Focus lost to another application is not leaving the input.
    w.edit->setText(QStringLiteral("loaded"));
    // The event is sent directly instead of switching applications. Its ActiveWindowFocusReason is
    // the case the edit must ignore, so "loaded" is not added and the history stays just "Abc".
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(w.edit, &away);
    QCOMPARE(w.edit->entries(), QStringList {"Abc"});
}

void TestHistoryEdit::enterAndLeavingRemember()
{
    Window w(m_settings, QStringLiteral("S"));
    w.widget.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.widget));
    w.edit->setFocus();
    QTRY_VERIFY(w.edit->hasFocus());
    // Return adds "first". "First" differs only in case, yet it is kept as its own entry when Tab
    // leaves the input, so duplicates are compared case-sensitively. The whitespace-only text is
    // not added on leaving.
    QTest::keyClicks(w.edit, QStringLiteral("first"));
    QTest::keyClick(w.edit, Qt::Key_Return);
    w.edit->clear();
    QTest::keyClicks(w.edit, QStringLiteral("First"));
    QTest::keyClick(w.edit, Qt::Key_Tab); // leaves for the other input
    QTRY_VERIFY(w.other->hasFocus());
    w.edit->setFocus();
    w.edit->setText(QStringLiteral("   "));
    QTest::keyClick(w.edit, Qt::Key_Tab);
    QCOMPARE(w.edit->entries(), (QStringList {"first", "First"}));

    // With automatic history off, Return adds nothing, so the count stays at the two entries from
    // above.
    w.edit->setAutoHistory(false);
    w.edit->setFocus();
    w.edit->setText(QStringLiteral("not kept"));
    QTest::keyClick(w.edit, Qt::Key_Return);
    QCOMPARE(w.edit->entries().size(), 2);
}

void TestHistoryEdit::editorMovesSelectedRows()
{
    // Editor built from five entries with a limit of 35. No window is shown, because the moves
    // work on the list directly.
    TfrmHistEdit editor({"1", "2", "3", "4", "5"}, 35);
    QListWidget* list = editor.HistListView();
    list->item(0)->setSelected(true);
    list->item(1)->setSelected(true);
    // The selected rows 0 and 1 move down together as a block. The first move puts them at 1-2 and
    // the second at 2-3, and the selection follows the rows.
    editor.moveDown();
    editor.moveDown();
    QCOMPARE(rows(list), (QStringList {"3", "4", "1", "2", "5"}));
    QCOMPARE(selectedRows(list), (QStringList {"2", "3"}));
    // One move up takes the block "1","2" from 2-3 to 1-2, and "4" drops below it.
    editor.moveUp();
    QCOMPARE(rows(list), (QStringList {"3", "1", "2", "4", "5"}));
    // A selected row against the top edge stays; the one below it only moves up to it.
    list->clearSelection();
    list->item(0)->setSelected(true);
    list->item(2)->setSelected(true);
    // Row 0 ("3") is already at the top and stays. Row 2 ("2") moves to index 1, so it swaps with
    // "1".
    editor.moveUp();
    QCOMPARE(rows(list), (QStringList {"3", "2", "1", "4", "5"}));
    // Reject still keeps the reordered order in entries(), but there is no pick.
    editor.reject();
    QCOMPARE(editor.entries(), (QStringList {"3", "2", "1", "4", "5"}));
    QCOMPARE(editor.picked(), QString());
}

void TestHistoryEdit::editorAddRemoveDeleteAndDuplicates()
{
    ScriptedMessages messages;
    // The limit of 2 is below the three entries, so the status shows count over limit and is bold.
    // Remove stays disabled until a row is selected.
    TfrmHistEdit editor({"a", "b", "c"}, 2);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QListWidget* list = editor.HistListView();
    QCOMPARE(editor.statusText()->text(), QStringLiteral("Entry: 3 / 2"));
    QVERIFY(editor.statusText()->font().bold());
    QVERIFY(!editor.findChild<QToolButton*>(QStringLiteral("btnRemove"))->isEnabled());

    list->item(1)->setSelected(true);
    QVERIFY(editor.findChild<QToolButton*>(QStringLiteral("btnRemove"))->isEnabled());
    // Removing "b" brings the count down to the limit, 2 / 2, and the bold goes away. Bold
    // therefore marks only counts above the limit.
    editor.removeSelected();
    QCOMPARE(rows(list), (QStringList {"a", "c"}));
    QCOMPARE(editor.statusText()->text(), QStringLiteral("Entry: 2 / 2"));
    QVERIFY(!editor.statusText()->font().bold());

    // Renaming a row to another row's text is refused; the row keeps its text.
    list->item(1)->setText(QStringLiteral("a"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("c"));
    QCOMPARE(messages.texts(), QStringList {"Entry already exists!"});
    list->item(1)->setText(QStringLiteral("d"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("d"));

    // An added row left empty is no entry.
    editor.addEntry();
    editor.addEntry();
    QCOMPARE(list->count(), 3);

    // Answering No to the confirmation keeps all three rows. Yes clears them, and the last
    // question shown is the delete prompt.
    messages.answer(Messages::Result::No);
    editor.deleteAll();
    QCOMPARE(list->count(), 3);
    messages.answer(Messages::Result::Yes);
    editor.deleteAll();
    QCOMPARE(list->count(), 0);
    QCOMPARE(messages.texts().last(), QStringLiteral("Delete content of Auto-fill?"));
    // After deleting all and closing, entries() is empty, so an emptied history is returned and
    // not the starting list.
    editor.close();
    QCOMPARE(editor.entries(), QStringList());
}

void TestHistoryEdit::editorPickBecomesText()
{
    m_folder->write(QStringLiteral("autoak.ini"), "[S]\r\nItem1=one\r\nItem2=two\r\nItem3=three\r\n");
    Window w(m_settings, QStringLiteral("S"));
    w.widget.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.widget));
    QString seenTitle;
    // The history button opens the editor modally, so trigger() returns only after it closes. The
    // zero-delay timer therefore runs inside that modal loop and finds the editor as the active
    // modal widget.
    QTimer::singleShot(0, this, [&seenTitle] {
        auto* editor = qobject_cast<TfrmHistEdit*>(QApplication::activeModalWidget());
        QVERIFY(editor);
        seenTitle = editor->windowTitle();
        QListWidget* list = editor->HistListView();
        list->item(2)->setSelected(true);
        editor->moveUp(); // "three" moves up; the order is kept on closing
        // selectEntry closes the editor with the selected row as the pick. After the move up, that
        // row is "three" at index 1.
        editor->selectEntry();
    });
    w.edit->historyButton()->trigger();
    // Once trigger() returns, the pick has become the edit's text and the reordered list has
    // become its history.
    QCOMPARE(seenTitle, QStringLiteral("Auto-fill"));
    QCOMPARE(w.edit->text(), QStringLiteral("three"));
    QCOMPARE(w.edit->entries(), (QStringList {"one", "three", "two"}));
}

void TestHistoryEdit::inputsClosingInTurnWriteTheFile()
{
    // Two windows with different sections write into one history file inside the settings folder.
    auto first = std::make_unique<Window>(m_settings, QStringLiteral("KW_Keykey1"));
    auto second = std::make_unique<Window>(m_settings, QStringLiteral("KW_Keykey2"));
    first->edit->addToHistory(QStringLiteral("alpha"));
    second->edit->addToHistory(QStringLiteral("beta"));
    // Destroying the first window writes its section right away, so the file already holds "alpha"
    // for it.
    first.reset();
    // Written when its window goes, before the other one closes.
    const QString path = THistoryEdit::historyFile(m_settings);
    QCOMPARE(HistoryStore::load(path, QStringLiteral("KW_Keykey1")), QStringList {"alpha"});
    second->edit->addToHistory(QStringLiteral("gamma"));
    // The second window writes later. It must leave the first section intact and store its own two
    // entries in the order they were added.
    second.reset();
    QCOMPARE(HistoryStore::load(path, QStringLiteral("KW_Keykey1")), QStringList {"alpha"});
    QCOMPARE(HistoryStore::load(path, QStringLiteral("KW_Keykey2")), (QStringList {"beta", "gamma"}));
    // And the next window with that section starts with them.
    Window again(m_settings, QStringLiteral("KW_Keykey2"));
    QCOMPARE(again.edit->entries(), (QStringList {"beta", "gamma"}));
}

void TestHistoryEdit::loweredCountOnTheWholeRoad()
{
    // Fifty entries are saved while the limit is 50, so all of them reach the file.
    m_settings.globAnzAutoV = 50;
    {
        Window w(m_settings, QStringLiteral("URLEdit"));
        for (int i = 1; i <= 50; ++i)
            w.edit->addToHistory(QStringLiteral("http://site%1.example/").arg(i));
    }
    // With the limit lowered to 35, loading still gives all 50 in memory. The cut happens when
    // this window closes and writes.
    m_settings.globAnzAutoV = 35;
    {
        Window w(m_settings, QStringLiteral("URLEdit"));
        QCOMPARE(w.edit->entries().size(), 50);
    }
    // The written section holds 35 keys, and Item1 is site16. So the 15 oldest entries, site1 to
    // site15, were dropped and the newest 35 kept.
    IniFile ini(THistoryEdit::historyFile(m_settings));
    QVERIFY(ini.load());
    QCOMPARE(ini.keys(QStringLiteral("URLEdit")).size(), 35);
    QCOMPARE(ini.readString(QStringLiteral("URLEdit"), QStringLiteral("Item1")),
             QStringLiteral("http://site16.example/"));
    // A window opened after that write reads the shortened list of 35.
    Window w(m_settings, QStringLiteral("URLEdit"));
    QCOMPARE(w.edit->entries().size(), 35);
}

QTEST_MAIN(TestHistoryEdit)
#include "tst_HistoryEdit.moc"
