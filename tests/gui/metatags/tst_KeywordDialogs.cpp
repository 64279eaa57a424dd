// The keyword editor and the separator dialog: splitting at each separator in the
// preview, the clipboard command from clipboard to keyword inputs, and keywords longer
// than the typing limit.

#include "core/settings/TRegistryEintraege.h"
#include "gui/details/THistoryEdit.h"
#include "gui/metatags/TfrmKeywords.h"
#include "gui/metatags/TfrmTrennzeichen.h"
#include "gui/platform/LimitedLineEdit.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {
// Tests TfrmTrennzeichen, which splits a text into up to fifteen keyword fields at a chosen
// separator, and TfrmKeywords, whose clipboard command opens that dialog and copies its results
// into its own fifteen inputs. preview reads the dialog's fifteen key fields in order, and fifteen
// pads an expected list with empty strings to that count. Modal dialogs are driven from zero-delay
// timers that fire in the dialog's own event loop. ScriptedMessages collects the message texts,
// and the settings for TfrmKeywords are rooted in a temporary folder.
QStringList preview(const TfrmTrennzeichen& dialog)
{
    QStringList keys;
    for (int n = 1; n <= 15; ++n)
        keys << dialog.key(n)->text();
    return keys;
}

// Only shorter lists are padded. For example, {"a", "b"} becomes "a", "b" and thirteen empty
// strings, and a list of fifteen or more comes back unchanged.
QStringList fifteen(QStringList keys)
{
    while (keys.size() < 15)
        keys << QString();
    return keys;
}

// This text has 40 characters, more than the typing limit of 30 that longKeywordsKeptWhole reads
// from a key input.
QString longWord()
{
    return QStringLiteral("a keyword of more than thirty characters");
}
} // namespace

class TestKeywordDialogs : public QObject
{
    Q_OBJECT

private slots:
    void splitTable_data();
    void splitTable();
    void otherSeparatorLivePreview();
    void emptyTextReported();
    void clipboardFillsKeywords();
    void clipboardWithoutText();
    void cancelChangesNothing();
    void longKeywordsKeptWhole();
};

void TestKeywordDialogs::splitTable_data()
{
    QTest::addColumn<int>("separator");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QStringList twenty;
    QStringList words;
    // Twenty pieces, w1 to w20, so the row "more than fifteen" can show that only the first
    // fifteen reach the fields.
    for (int i = 1; i <= 20; ++i)
        words << QStringLiteral("w%1").arg(i);
    // Blanks around each piece are dropped, so "green " and "blue" after a comma come out trimmed.
    QTest::newRow("comma") << int(TfrmTrennzeichen::Comma) << "" << "red, green ,blue"
                           << fifteen({"red", "green", "blue"});
    // Two blanks in a row give an empty second field rather than being merged into one separator.
    QTest::newRow("space, two blanks") << int(TfrmTrennzeichen::Space) << "" << "one  two"
                                       << fifteen({"one", "", "two"});
    // The trailing dot leaves at most an empty fourth field, which matches the padding.
    QTest::newRow("dot") << int(TfrmTrennzeichen::Dot) << "" << "a.b.c." << fifteen({"a", "b", "c"});
    QTest::newRow("other '; '") << int(TfrmTrennzeichen::Other) << "; "
                                << "first word; second word; third word"
                                << fifteen({"first word", "second word", "third word"});
    // With Other chosen but no separator typed, nothing is split and the whole text lands in
    // keyword 1.
    QTest::newRow("empty other: all in keyword 1") << int(TfrmTrennzeichen::Other) << ""
                                                   << "a, b; c" << fifteen({"a, b; c"});
    // The 40-character piece is not cut to the typing limit in the preview.
    QTest::newRow("long pieces stay whole") << int(TfrmTrennzeichen::Comma) << ""
                                            << longWord() + QStringLiteral(",x")
                                            << fifteen({longWord(), "x"});
    QTest::newRow("more than fifteen") << int(TfrmTrennzeichen::Comma) << "" << words.join(QLatin1Char(','))
                                       << words.mid(0, 15);
    // An empty piece between two commas keeps its place, so "b" is third, not second.
    QTest::newRow("empty pieces kept") << int(TfrmTrennzeichen::Comma) << "" << "a,,b"
                                       << fifteen({"a", "", "b"});
}

void TestKeywordDialogs::splitTable()
{
    QFETCH(int, separator);
    QFETCH(QString, other);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    ScriptedMessages messages;
    TfrmTrennzeichen dialog(text);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The dialog opens with Comma checked, so every other separator is reached by the click below.
    QVERIFY(dialog.separatorButton(TfrmTrennzeichen::Comma)->isChecked());
    QRadioButton* button = dialog.separatorButton(TfrmTrennzeichen::Separator(separator));
    // QTest::mouseClick defaults to the widget's centre. This click lands 6 pixels from the left
    // edge at half height instead.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    // The field for another separator is enabled only when Other is chosen.
    QCOMPARE(dialog.edtSonstiges()->isEnabled(), separator == TfrmTrennzeichen::Other);
    if (separator == TfrmTrennzeichen::Other) {
        QTest::keyClicks(dialog.edtSonstiges(), other);
        // Moving focus to OK makes the field lose focus, and the dialog splits once more on that.
        dialog.btnOK()->setFocus(Qt::TabFocusReason); // leaving splits once more
    }
    QCOMPARE(preview(dialog), expected);
    dialog.accept();
    // After accept, results() gives the same fifteen values the preview showed.
    QCOMPARE(dialog.results(), expected);
    QVERIFY(messages.texts().isEmpty());
}

void TestKeywordDialogs::otherSeparatorLivePreview()
{
    TfrmTrennzeichen dialog(QStringLiteral("a;b c;d"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Each key typed into the field re-splits at once. ";" gives "a", "b c", "d". Replacing it
    // with a blank gives "a;b", "c;d", and the third field becomes empty.
    dialog.chooseSeparator(TfrmTrennzeichen::Other);
    QTest::keyClick(dialog.edtSonstiges(), Qt::Key_Semicolon);
    QCOMPARE(preview(dialog).mid(0, 3), (QStringList {"a", "b c", "d"}));
    QTest::keyClick(dialog.edtSonstiges(), Qt::Key_Backspace);
    QTest::keyClick(dialog.edtSonstiges(), Qt::Key_Space);
    QCOMPARE(preview(dialog).mid(0, 3), (QStringList {"a;b", "c;d", ""}));
}

void TestKeywordDialogs::emptyTextReported()
{
    ScriptedMessages messages;
    // Text of blanks only counts as empty. The message appears while the dialog opens, and all
    // fifteen fields stay empty.
    TfrmTrennzeichen dialog(QStringLiteral("   "));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(messages.texts(), QStringList {"Clipboard contains no text"});
    QCOMPARE(preview(dialog), fifteen({}));
}

void TestKeywordDialogs::clipboardFillsKeywords()
{
    ScriptedMessages messages;
    TestFolder folder;
    TRegistryEintraege settings(folder.path() + QLatin1Char('/'));
    settings.globAnzAutoV = 35;
    TfrmKeywords keywords(settings);
    QStringList old;
    for (int i = 1; i <= 15; ++i)
        old << QStringLiteral("old%1").arg(i);
    keywords.setKeywords(old);
    keywords.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keywords));
    // The inputs are named key1 to key15, and each persists under its own section, for example
    // "KW_Keykey15" for input 15.
    QCOMPARE(keywords.key(1)->objectName(), QStringLiteral("key1"));
    QCOMPARE(keywords.key(15)->persist().section, QStringLiteral("KW_Keykey15"));

    QString text = QStringLiteral("seo, web, ") + longWord();
    // The text is padded with blanks to 2000 characters, over the 1024 limit that triggers the
    // warning. The memo then shows the text without the blanks.
    text += QString(2000 - text.size(), QLatin1Char(' '));
    QApplication::clipboard()->setText(text);
    QStringList seenMemo;
    // The timer fires once the click on Button4 has opened the separator dialog modally. It
    // records the memo and accepts with the default comma.
    QTimer::singleShot(0, this, [&seenMemo] {
        auto* dialog = qobject_cast<TfrmTrennzeichen*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        seenMemo << dialog->Memo1()->toPlainText();
        QTest::mouseClick(dialog->btnOK(), Qt::LeftButton);
    });
    QTest::mouseClick(keywords.Button4(), Qt::LeftButton);
    QCOMPARE(messages.texts(),
             QStringList {"The clipboard contains more than 1024 characters. Only the first 1024 "
                          "characters are being used. Keywords should not exceed 255 characters!"});
    QCOMPARE(seenMemo, QStringList {QStringLiteral("seo, web, ") + longWord()});
    // The three pieces replace all fifteen old keywords, and the rest of the fields become empty.
    QCOMPARE(keywords.keywords(), fifteen({"seo", "web", longWord()}));
}

void TestKeywordDialogs::clipboardWithoutText()
{
    ScriptedMessages messages;
    TestFolder folder;
    TRegistryEintraege settings(folder.path() + QLatin1Char('/'));
    TfrmKeywords keywords(settings);
    keywords.setKeywords({"kept"});
    // The clipboard holds only an image, so importFromClipboard has no text to offer. QClipboard
    // takes ownership of the mime data.
    auto* data = new QMimeData;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    data->setImageData(picture);
    QApplication::clipboard()->setMimeData(data);
    bool opened = false;
    // Because scope is the context, the timer callback is dropped if scope is destroyed before it
    // fires.
    QObject scope; // the check must not outlive this test and close another's dialog
    QTimer::singleShot(0, &scope, [&opened] {
        if (auto* dialog = QApplication::activeModalWidget()) {
            opened = true;
            dialog->close();
        }
    });
    // With no text, no dialog opens (opened stays false), one message is shown and the keywords
    // stay as they were.
    keywords.importFromClipboard();
    QVERIFY(!opened);
    QCOMPARE(messages.texts(),
             QStringList {"The clipboard contains no text but graphics, etc.! The command can "
                          "therefore not be executed. Copy text to clipboard and try again."});
    QCOMPARE(keywords.keywords().first(), QStringLiteral("kept"));
}

void TestKeywordDialogs::cancelChangesNothing()
{
    TestFolder folder;
    TRegistryEintraege settings(folder.path() + QLatin1Char('/'));
    TfrmKeywords keywords(settings);
    keywords.setKeywords({"a", "b"});
    QApplication::clipboard()->setText(QStringLiteral("x,y,z"));
    QTimer::singleShot(0, this, [] {
        auto* dialog = qobject_cast<TfrmTrennzeichen*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Escape cancels the dialog, and the two keywords and thirteen empty fields are left
        // unchanged.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    keywords.importFromClipboard();
    QCOMPARE(keywords.keywords(), fifteen({"a", "b"}));
}

void TestKeywordDialogs::longKeywordsKeptWhole()
{
    // A project's keyword longer than the typing limit survives being shown and read back.
    TestFolder folder;
    TRegistryEintraege settings(folder.path() + QLatin1Char('/'));
    TfrmKeywords keywords(settings);
    keywords.setKeywords({longWord()});
    // The input limits typing to 30 characters, yet a 40-character keyword set by code is read
    // back whole.
    QCOMPARE(keywords.key(1)->limit(), 30);
    QCOMPARE(keywords.keywords().first(), longWord());
}

QTEST_MAIN(TestKeywordDialogs)
#include "tst_KeywordDialogs.moc"
