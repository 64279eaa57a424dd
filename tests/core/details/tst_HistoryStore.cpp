// The history file of the history edits: what loads, what a save writes, and several
// inputs sharing one file.

#include "core/details/HistoryStore.h"
#include "core/platform/IniFile.h"
#include "core/platform/WindowChoices.h"
#include "support/TestFolder.h"

#include <QTest>

namespace {
// Builds "entry 1" to "entry n" in order, so numbered(40).mid(5) is entries 6 to 40, the last 35;
// for n of zero or less the loop never runs and the list is empty.
QStringList numbered(int n, const QString& prefix = QStringLiteral("entry "))
{
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list << prefix + QString::number(i);
    return list;
}
} // namespace

// Each slot works in its own TestFolder, so no case sees a history file written by another.
class TestHistoryStore : public QObject
{
    Q_OBJECT

private slots:
    void loadStopsAtFirstGap();
    void missingFileIsEmpty();
    void saveKeepsTheLastEntries_data();
    void saveKeepsTheLastEntries();
    void loweredCountLeavesNothingBehind();
    void inputsSavingInTurnKeepEachOther();
    void addRules();
    void suggestionsInStoredOrder_data();
    void suggestionsInStoredOrder();
    void windowChoicesKeepOtherKeys();
};

// Section names match regardless of case, since "urledit" finds [URLEdit]. Reading stops at the
// first missing ItemN, so Item4 after the gap at Item3 is never returned, and the [Other]
// section's Item1 stays out.
void TestHistoryStore::loadStopsAtFirstGap()
{
    TestFolder folder;
    const QString path = folder.write(QStringLiteral("autoak.ini"),
                                      "[URLEdit]\r\nItem1=http://a.example/\r\nItem2=b\r\nItem4=d\r\n"
                                      "[Other]\r\nItem1=x\r\n");
    QCOMPARE(HistoryStore::load(path, QStringLiteral("urledit")),
             (QStringList {"http://a.example/", "b"}));
    // A section absent from the file gives an empty list rather than a failure.
    QCOMPARE(HistoryStore::load(path, QStringLiteral("Missing")), QStringList());
}

void TestHistoryStore::missingFileIsEmpty()
{
    TestFolder folder;
    // A path that does not exist loads as an empty history.
    QCOMPARE(HistoryStore::load(folder.filePath(QStringLiteral("none.ini")), QStringLiteral("S")),
             QStringList());
}

// Each row pairs a limit with whether it applies: with maxCount true, 40 entries against 35 lose
// their first five and keep entries 6 to 40; with maxCount false the 35 is ignored and all 40 are
// written.
void TestHistoryStore::saveKeepsTheLastEntries_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("maxCount");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("40 entries, 35 kept") << 40 << 35 << true << numbered(40).mid(5);
    QTest::newRow("10 entries, 35 allowed") << 10 << 35 << true << numbered(10);
    QTest::newRow("no limit") << 40 << 35 << false << numbered(40);
    QTest::newRow("none") << 0 << 35 << true << QStringList();
}

void TestHistoryStore::saveKeepsTheLastEntries()
{
    QFETCH(int, entries);
    QFETCH(int, count);
    QFETCH(bool, maxCount);
    QFETCH(QStringList, expected);
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("autoak.ini"));
    QString error;
    // The error text is printed as the failure message when save returns false.
    QVERIFY2(HistoryStore::save(path, QStringLiteral("KW_Keykey1"), numbered(entries), count,
                                maxCount, &error),
             qPrintable(error));
    QCOMPARE(HistoryStore::load(path, QStringLiteral("KW_Keykey1")), expected);
    IniFile ini(path);
    QVERIFY(ini.load());
    // Reads the raw file to prove the section holds exactly as many keys as entries kept, with no
    // stale ItemN beyond them.
    QCOMPARE(ini.keys(QStringLiteral("KW_Keykey1")).size(), expected.size());
}

void TestHistoryStore::loweredCountLeavesNothingBehind()
{
    // Saved with 50, then the setting goes down to 35 and only ten entries are left:
    // Item11 to Item50 must not stay in the file to come back at the next load.
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("autoak.ini"));
    QVERIFY(HistoryStore::save(path, QStringLiteral("MT"), numbered(50), 50, true));
    QCOMPARE(HistoryStore::load(path, QStringLiteral("MT")).size(), 50);
    QVERIFY(HistoryStore::save(path, QStringLiteral("MT"), numbered(50), 35, true));
    // Limited to 35, the fifty entries lose their first fifteen, so the load returns entries 16 to
    // 50.
    QCOMPARE(HistoryStore::load(path, QStringLiteral("MT")), numbered(50).mid(15));
    IniFile ini(path);
    QVERIFY(ini.load());
    // The first save wrote Item36 and Item50, so their absence shows the second save removed old
    // keys instead of only overwriting the first 35.
    QVERIFY(!ini.hasKey(QStringLiteral("MT"), QStringLiteral("Item36")));
    QVERIFY(!ini.hasKey(QStringLiteral("MT"), QStringLiteral("Item50")));
    // Saving ten entries must also drop Item11 to Item35, leaving ten keys.
    QVERIFY(HistoryStore::save(path, QStringLiteral("MT"), numbered(10), 35, true));
    // Reloads so the IniFile reflects the file after the latest save.
    QVERIFY(ini.load());
    QCOMPARE(ini.keys(QStringLiteral("MT")).size(), 10);
}

void TestHistoryStore::inputsSavingInTurnKeepEachOther()
{
    TestFolder folder;
    // The file already holds a comment line and a foreign section, and each save has to rewrite
    // only its own section.
    const QString path = folder.write(QStringLiteral("autoak.ini"), "; kept\r\n[Foreign]\r\nKey=1\r\n");
    QVERIFY(HistoryStore::save(path, QStringLiteral("KW_Keykey1"), {"one"}, 35, true));
    QVERIFY(HistoryStore::save(path, QStringLiteral("KW_Keykey2"), {"two", "deux"}, 35, true));
    // Saving KW_Keykey1 again after KW_Keykey2 must leave the other section's two entries intact.
    QVERIFY(HistoryStore::save(path, QStringLiteral("KW_Keykey1"), {"one", "uno"}, 35, true));
    QCOMPARE(HistoryStore::load(path, QStringLiteral("KW_Keykey1")), (QStringList {"one", "uno"}));
    QCOMPARE(HistoryStore::load(path, QStringLiteral("KW_Keykey2")), (QStringList {"two", "deux"}));
    const QByteArray bytes = folder.read(QStringLiteral("autoak.ini"));
    // The leading comment survives every rewrite and stays at the start of the file.
    QVERIFY(bytes.startsWith("; kept"));
    QVERIFY(bytes.contains("[Foreign]"));
}

void TestHistoryStore::addRules()
{
    QStringList entries {"Abc"};
    // A text of blanks only is refused.
    QVERIFY(!HistoryStore::add(entries, QStringLiteral("   "), false));
    // An exact duplicate is refused.
    QVERIFY(!HistoryStore::add(entries, QStringLiteral("Abc"), false));
    // Differs in case only: a second entry.
    QVERIFY(HistoryStore::add(entries, QStringLiteral("abc"), false));
    // Surrounding blanks are kept: the entry is stored as " Aa ", not trimmed.
    QVERIFY(HistoryStore::add(entries, QStringLiteral(" Aa "), true));
    QCOMPARE(entries, (QStringList {" Aa ", "Abc", "abc"}));
}

// Matching is a case-insensitive prefix test, also beyond ASCII: "ab" and "AB" find "Abc" and
// "ABD" but not "xab", whose match is not at the start. An empty text returns every entry.
void TestHistoryStore::suggestionsInStoredOrder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ab") << "ab" << QStringList {"Abc", "ABD"};
    QTest::newRow("upper") << "AB" << QStringList {"Abc", "ABD"};
    QTest::newRow("umlaut") << "ä" << QStringList {"Ärger"};
    QTest::newRow("none") << "q" << QStringList();
    QTest::newRow("empty") << "" << QStringList {"Abc", "xab", "ABD", "Ärger"};
}

void TestHistoryStore::suggestionsInStoredOrder()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    // Matches keep the order of the stored list.
    QCOMPARE(HistoryStore::suggestions({"Abc", "xab", "ABD", "Ärger"}, typed), expected);
}

// Two WindowChoices objects share one file, each owning one section. The first one's later save
// must keep the section the other saved in between, as well as the untouched [Einstellungen]
// section.
void TestHistoryStore::windowChoicesKeepOtherKeys()
{
    TestFolder folder;
    const QString path = folder.write(QStringLiteral("sd.ini"),
                                      "[Einstellungen]\r\nIDUISprache=2\r\n"
                                      "[TfrmMetaTagsImportieren]\r\nrdGrpAuswahl.ItemIndex=1\r\n");
    WindowChoices first(path, QStringLiteral("TfrmMetaTagsImportieren"));
    // The stored value wins over the default, and a missing key falls back to the default given.
    QCOMPARE(first.integer(QStringLiteral("rdGrpAuswahl.ItemIndex"), 2), 1);
    QCOMPARE(first.integer(QStringLiteral("missing"), 2), 2);
    // Another window saves its own section in the meantime.
    WindowChoices other(path, QStringLiteral("Filter"));
    other.setBoolean(QStringLiteral("Aktiv"), true);
    QVERIFY(other.save());
    first.setInteger(QStringLiteral("rdGrpAuswahl.ItemIndex"), 3);
    // A set value reads back before any save.
    QCOMPARE(first.integer(QStringLiteral("rdGrpAuswahl.ItemIndex"), 2), 3);
    QString error;
    QVERIFY2(first.save(&error), qPrintable(error));

    IniFile ini(path);
    QVERIFY(ini.load());
    QCOMPARE(ini.readInteger(QStringLiteral("TfrmMetaTagsImportieren"), QStringLiteral("rdGrpAuswahl.ItemIndex"), 0), 3);
    QVERIFY(ini.readBool(QStringLiteral("Filter"), QStringLiteral("Aktiv"), false));
    QCOMPARE(ini.readInteger(QStringLiteral("Einstellungen"), QStringLiteral("IDUISprache"), 0), 2);
    // Section and key names match regardless of case: "filter" and "aktiv" find the values saved
    // as "Filter" and "Aktiv".
    QVERIFY(WindowChoices(path, QStringLiteral("filter")).boolean(QStringLiteral("aktiv"), false));
}

QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_HistoryStore.moc"
