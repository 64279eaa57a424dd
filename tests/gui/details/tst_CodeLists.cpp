// The coded drop-downs, the category chooser and its selection dialog: codes kept apart
// from names, sorting by the list language, refilling on a language switch, search and
// filter.

#include "core/details/CodeTables.h"
#include "gui/details/CodeListControls.h"
#include "gui/details/TSdKategorien.h"
#include "gui/details/TfrmKategorieAuswahl.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace CodeTables;

namespace {
// Collects a list widget's texts in row order, so a whole list can be checked against an expected
// order with one QCOMPARE.
QStringList items(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Same for a combo box: item texts in index order, used to check how the coded drop-downs are
// sorted.
QStringList items(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}
} // namespace

// Each private slot runs as one test case, and a slot ending in _data supplies rows to the slot of
// the same name without the suffix, which QTest then runs once per row.
class TestCodeLists : public QObject
{
    Q_OBJECT

private slots:
    void countryKeepsCodeAcrossLanguages();
    void outOfRangeCodeChangesNothing();
    void languageSwitchKeepsCodes_data();
    void languageSwitchKeepsCodes();
    void userChoiceOnlySignalsForUser();
    void sortedByTheListLanguage();
    void chooserShowsNameOfId_data();
    void chooserShowsNameOfId();
    void chooserRefusesTyping();
    void chooserTakesCodeFromDialog();
    void dialogFilter();
    void dialogQuickSearch();
};

// A country keeps its numeric code when the list language changes: code 81 reads "Germany" in
// English and, after switching to German, still 81 but "Deutschland". A fresh box reports code 0
// before anything is set.
void TestCodeLists::countryKeepsCodeAcrossLanguages()
{
    TLaenderComboBox box;
    QCOMPARE(box.LandID(), 0);
    box.setSprache(ListLanguage::English);
    box.setLandID(81);
    QCOMPARE(box.currentText(), QStringLiteral("Germany"));
    box.setSprache(ListLanguage::German);
    QCOMPARE(box.LandID(), 81);
    QCOMPARE(box.currentText(), QStringLiteral("Deutschland"));
    QCOMPARE(box.count(), 239);
}

// Codes outside the table are ignored rather than clearing the choice: 13 is taken, then 239 and
// -1 are dropped, so the box still holds 13 ("Austria"). The web type box likewise keeps 4 when
// given 5.
void TestCodeLists::outOfRangeCodeChangesNothing()
{
    TLaenderComboBox box;
    box.setSprache(ListLanguage::English);
    box.setLandID(13);
    box.setLandID(239);
    box.setLandID(-1);
    QCOMPARE(box.LandID(), 13);
    QCOMPARE(box.currentText(), QStringLiteral("Austria"));
    TWebtypeCombobox web;
    web.setLandID(4);
    web.setLandID(5);
    QCOMPARE(web.LandID(), 4);
}

void TestCodeLists::languageSwitchKeepsCodes_data()
{
    // The table is stored as int and cast back with Table(table) in the test.
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("code");
    QTest::newRow("country") << int(Table::Country) << 193;
    QTest::newRow("language") << int(Table::Language) << 38;
    QTest::newRow("web type") << int(Table::WebType) << 3;
}

// Builds the box matching the row's table, with WebType on the default branch, sets the code once,
// then cycles French, English, German. After each switch the code, the current item data, the
// shown name and the item count must all still agree with the tables.
void TestCodeLists::languageSwitchKeepsCodes()
{
    QFETCH(int, table);
    QFETCH(int, code);
    std::unique_ptr<TCodeComboBox> box;
    switch (Table(table)) {
    case Table::Country: box = std::make_unique<TLaenderComboBox>(); break;
    case Table::Language: box = std::make_unique<TSprachenCombobox>(); break;
    default: box = std::make_unique<TWebtypeCombobox>(); break;
    }
    // setLandID is the code setter for all three boxes, since they share TCodeComboBox, not only
    // for countries.
    box->setLandID(code);
    for (ListLanguage language : {ListLanguage::French, ListLanguage::English, ListLanguage::German}) {
        box->setSprache(language);
        QCOMPARE(box->LandID(), code);
        QCOMPARE(box->currentText(), name(Table(table), code, language));
        QCOMPARE(box->currentData().toInt(), code);
        QCOMPARE(box->count(), rows(Table(table)).size());
    }
}

void TestCodeLists::userChoiceOnlySignalsForUser()
{
    TSprachenCombobox box;
    box.setSprache(ListLanguage::English);
    // codeChosen must fire only for a user's pick, so the programmatic setLandID and setSprache
    // below must leave the spy empty.
    QSignalSpy chosen(&box, &TCodeComboBox::codeChosen);
    box.setLandID(16);
    box.setSprache(ListLanguage::French);
    QVERIFY(chosen.isEmpty());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int index = box.indexOfCode(12);
    // What a user's pick in the list does.
    box.setCurrentIndex(index);
    // Emitting activated by hand after setCurrentIndex stands in for the mouse pick; the spy then
    // holds one emission whose first argument is 12, which reads "Anglais" in French.
    Q_EMIT box.activated(index);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toInt(), 12);
    QCOMPARE(box.LandID(), 12);
    QCOMPARE(box.currentText(), QStringLiteral("Anglais"));
}

void TestCodeLists::sortedByTheListLanguage()
{
    TLaenderComboBox box;
    box.setSprache(ListLanguage::German);
    const QStringList german = items(&box);
    // Ä sorts with A in German, not after Z.
    QVERIFY(german.indexOf(QStringLiteral("Ägypten")) < german.indexOf(QStringLiteral("Albanien")));
    QVERIFY(german.indexOf(QStringLiteral("Österreich")) < german.indexOf(QStringLiteral("Pakistan")));
    // Comparing with a freshly sorted copy proves the whole list, not just the two pairs above, is
    // in the order sortedByListLanguage gives.
    QCOMPARE(german, ::sortedByListLanguage(german, ListLanguage::German));
    box.setSprache(ListLanguage::French);
    const QStringList french = items(&box);
    // In French É likewise sorts with E, so Égypte comes before Espagne.
    QVERIFY(french.indexOf(QStringLiteral("Égypte")) < french.indexOf(QStringLiteral("Espagne")));
}

void TestCodeLists::chooserShowsNameOfId_data()
{
    // Only 18 has a name here; 19 falls in a gap, 147 lies past 146, and -1 and 0 name no
    // category, so each of these shows empty text.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("18") << 18 << "Chemicals";
    QTest::newRow("gap 19") << 19 << "";
    QTest::newRow("beyond 146") << 147 << "";
    QTest::newRow("none") << -1 << "";
    QTest::newRow("zero") << 0 << "";
}

void TestCodeLists::chooserShowsNameOfId()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    TSdKategorien chooser;
    chooser.setSprache(ListLanguage::English);
    chooser.setKategorieID(id);
    QCOMPARE(chooser.text(), text);
    // The chooser keeps whatever id it was given even when it has nothing to show.
    QCOMPARE(chooser.KategorieID(), id);
}

void TestCodeLists::chooserRefusesTyping()
{
    // Records the texts of messages raised during the test so they can be compared below.
    ScriptedMessages messages;
    TSdKategorien chooser;
    chooser.setSprache(ListLanguage::German);
    chooser.setKategorieID(146);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    // In read-only mode a typed key leaves the text unchanged and raises exactly one hint.
    QTest::keyClick(&chooser, Qt::Key_X);
    QCOMPARE(chooser.text(), QStringLiteral("Wissenschaften"));
    QCOMPARE(messages.texts(),
             QStringList {"This field cannot be edited directly. Click the button beside it to "
                          "make a choice."});
    // Moving focus away with Tab must not raise a second hint.
    QTest::keyClick(&chooser, Qt::Key_Tab);
    QCOMPARE(messages.texts().size(), 1);

    // Free text (the meta tag generator's topic): typing leaves the identifier alone.
    chooser.setDirektAendern(true);
    // Puts the cursor after the text without a selection, so " etc" is appended instead of
    // replacing the name.
    chooser.end(false);
    QTest::keyClicks(&chooser, QStringLiteral(" etc"));
    QCOMPARE(chooser.text(), QStringLiteral("Wissenschaften etc"));
    QCOMPARE(chooser.KategorieID(), 146);
}

void TestCodeLists::chooserTakesCodeFromDialog()
{
    TSdKategorien chooser;
    chooser.setSprache(ListLanguage::French);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QSignalSpy chosen(&chooser, &TSdKategorien::categoryChosen);
    // chooseCategory runs the dialog modally and does not return until it closes, so a zero-delay
    // timer drives the dialog from inside its event loop, finding it as the active modal widget.
    QTimer::singleShot(0, this, [] {
        auto* dialog = qobject_cast<TfrmKategorieAuswahl*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // The title is checked in English although the list language is French.
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Select a category"));
        // Quick search for "chimie" selects Chimie, id 18; accepting makes chooseCategory return
        // true and emit categoryChosen once.
        QTest::keyClicks(dialog->edtSchnellsuche(), QStringLiteral("chimie"));
        dialog->accept();
    });
    QVERIFY(chooser.chooseCategory());
    QCOMPARE(chooser.KategorieID(), 18);
    QCOMPARE(chooser.text(), QStringLiteral("Chimie"));
    QCOMPARE(chosen.size(), 1);
    // The interface goes to English: the same identifier, its English name.
    chooser.setSprache(ListLanguage::English);
    QCOMPARE(chooser.text(), QStringLiteral("Chemicals"));

    // Cancel changes nothing.
    QTimer::singleShot(0, this, [] {
        auto* dialog = qobject_cast<TfrmKategorieAuswahl*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Moving the current row and then rejecting must leave the id at 18 and make
        // chooseCategory return false.
        QCOMPARE(dialog->selectedCategory(), 18); // opens on the current category
        dialog->chkLstKategorien()->setCurrentRow(0);
        dialog->reject();
    });
    QVERIFY(!chooser.chooseCategory());
    QCOMPARE(chooser.KategorieID(), 18);
}

void TestCodeLists::dialogFilter()
{
    TfrmKategorieAuswahl dialog(ListLanguage::English);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget* list = dialog.chkLstKategorien();
    // The English dialog lists 142 categories, and the filter edit stays disabled until the
    // checkbox is ticked.
    QCOMPARE(list->count(), 142);
    QVERIFY(!dialog.edtFilter()->isEnabled());
    // A click 5 pixels in from the left at half height lands on the checkbox's indicator.
    QTest::mouseClick(dialog.chkBoxFiltern(), Qt::LeftButton, {}, QPoint(5, dialog.chkBoxFiltern()->height() / 2));
    QVERIFY(dialog.chkBoxFiltern()->isChecked());
    QVERIFY(dialog.edtFilter()->isEnabled());
    QTest::keyClicks(dialog.edtFilter(), QStringLiteral("soft"));
    QStringList expected;
    // Expected names are the English table entries containing "Software", sorted the same way the
    // list sorts.
    for (const Row& row : rows(Table::Category)) {
        const QString english = QString::fromUtf8(row.english);
        if (english.contains(QStringLiteral("Software")))
            expected << english;
    }
    QCOMPARE(items(list), ::sortedByListLanguage(expected, ListLanguage::English));
    // The filter text went into the quick search, which selected its first match.
    QCOMPARE(dialog.edtSchnellsuche()->text(), QStringLiteral("soft"));

    // Clearing the filter text restores all 142 items, and the set below shows no name appears
    // twice.
    dialog.edtFilter()->selectAll();
    QTest::keyClick(dialog.edtFilter(), Qt::Key_Backspace);
    QCOMPARE(list->count(), 142);
    const QStringList all = items(list);
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 142);

    QTest::keyClicks(dialog.edtFilter(), QStringLiteral("comp"));
    QVERIFY(list->count() < 142);
    // Unticking the checkbox with "comp" still typed shows all 142 again and disables the edit.
    QTest::mouseClick(dialog.chkBoxFiltern(), Qt::LeftButton, {}, QPoint(5, dialog.chkBoxFiltern()->height() / 2));
    QCOMPARE(list->count(), 142);
    QVERIFY(!dialog.edtFilter()->isEnabled());
    // Every item carries its own identifier.
    QSet<int> ids;
    for (int i = 0; i < list->count(); ++i) {
        // Each item keeps its category id under Qt::UserRole; its text must equal that id's
        // English name, and the 142 ids must be distinct.
        const int id = list->item(i)->data(Qt::UserRole).toInt();
        QCOMPARE(list->item(i)->text(), name(Table::Category, id, ListLanguage::English));
        ids << id;
    }
    QCOMPARE(ids.size(), 142);
}

void TestCodeLists::dialogQuickSearch()
{
    TfrmKategorieAuswahl dialog(ListLanguage::English);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(dialog.edtSchnellsuche(), QStringLiteral("com"));
    QStringList sorted = items(dialog.chkLstKategorien());
    QString first;
    // Finds the first item in list order starting with "com", ignoring case; quick search must
    // make that the current item, here id 98.
    for (const QString& item : sorted) {
        if (item.startsWith(QStringLiteral("com"), Qt::CaseInsensitive)) {
            first = item;
            break;
        }
    }
    QCOMPARE(first, QStringLiteral("Communications and Media Services"));
    QCOMPARE(dialog.chkLstKategorien()->currentItem()->text(), first);
    QCOMPARE(dialog.selectedCategory(), 98);
}

// QTEST_MAIN supplies main with a QApplication, which the widgets need, and the moc include is
// required because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestCodeLists)
#include "tst_CodeLists.moc"
