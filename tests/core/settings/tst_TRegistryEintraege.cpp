/*
 * Tests the settings record TRegistryEintraege: its defaults, resetting, the settings folder, the
 * hint switches, and how it loads from and saves to the [Sdt] section of sd.ini. Each test builds
 * a record on a temporary TestFolder, fills it, calls load() or save(), and checks either the
 * record's fields or the file's bytes. fillKnownRecord and verifyDefaults are shared by most
 * tests. fillKnownRecord sets every field away from its default, and verifyDefaults checks every
 * field except the countries. As a result, a test that mixes the two shows exactly which fields an
 * operation resets.
 */
#include "core/platform/IniFile.h"
#include "core/settings/StringCipher.h"
#include "core/settings/TRegistryEintraege.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QVariant>

#include <algorithm>

// QTest runs the private slots in the order they are declared. Each slot ending in _data supplies
// the rows for the slot of the same name without the suffix.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void resetKeepsCountries();
    void settingsFolderGetsTrailingSlash_data();
    void settingsFolderGetsTrailingSlash();
    void hintSwitches();
    void missingFileLoadsDefaultsAndSaveCreatesIt();
    void readingRules_data();
    void readingRules();
    void passwordRoundTrip_data();
    void passwordRoundTrip();
    void passwordOutsideWindows1252IsNotStored();
    void goldenFile();
    void goldenFileLoads();
    void saveKeepsOtherSectionsAndKeys();
    void browserIdentityOnlyWhenChosen();
    void unreadableFileResetsRecord();
    void unwritableFileKeepsRecord();
    void damagedFiles_data();
    void damagedFiles();
    void pathsInsideTheProgramFolderAreRelative();
    void oldAbsolutePaths_data();
    void oldAbsolutePaths();
};

namespace {

// A record far from the defaults in every field.
void fillKnownRecord(TRegistryEintraege& r)
{
    r.globAnzThreads = 12;
    r.globAnzAutoV = 20;
    r.globDropDownAnzAutoV = 6;
    r.globProxy = QStringLiteral("http://proxy.example.org");
    r.globProxyPort = QStringLiteral("3128");
    r.globProxyUsername = QStringLiteral("webmaster");
    r.globProxyKennwort = QStringLiteral("geheim");
    r.proxyVorauswahl = 1;
    r.tdt = false;
    r.assi = true;
    r.infoFenster = false;
    r.infoFensterMausSensitiv = true;
    r.infoFensterPos = 3;
    // The countries are cleared first so that exactly indices 0, 7 and 55 are set. Tests that keep
    // countries can then check these three, and also check that a neighbour such as index 1 stays
    // false.
    r.countries.fill(false);
    r.countries[0] = r.countries[7] = r.countries[55] = true;
    r.verOH = QStringLiteral("3.2.0.0");
    r.verSD = QStringLiteral("3.1.0.0");
    r.verDK = QStringLiteral("3.2.0.0");
    r.verGS = QStringLiteral("3.2");
    // setHint takes a 1-based kind, as hintSwitches shows with kind 15 mapping to hints[14]. So
    // these calls clear hints[1], hints[8] and hints[14].
    r.hints.fill(true);
    r.setHint(2, false);
    r.setHint(9, false);
    r.setHint(15, false);
    r.timeOut = 90;
    // These absolute paths lie outside every TestFolder, so save() writes them unchanged. The
    // golden file relies on that.
    r.pfadRTFSchablone = QStringLiteral("/opt/sendora/schablone.rtf");
    r.autoUpdatesSuche = true;
    r.stammRTF = QStringLiteral("/home/user/Berichte/");
    r.stammHTML = QStringLiteral("/home/user/Antworten/");
    r.rtfDirTyp = 1;
    r.htmlDirTyp = 0;
    r.uiSprache = 2;
}

// The folder argument must end with '/' because the default paths are built by appending to it.
// The countries are left out because resetToDefaults keeps them while other operations do not.
void verifyDefaults(const TRegistryEintraege& r, const QString& folder, int language)
{
    QCOMPARE(r.globAnzThreads, 5);
    QCOMPARE(r.globAnzAutoV, 35);
    QCOMPARE(r.globDropDownAnzAutoV, 8);
    QCOMPARE(r.globProxy, QString());
    QCOMPARE(r.globProxyPort, QString());
    QCOMPARE(r.globProxyUsername, QString());
    QCOMPARE(r.globProxyKennwort, QString());
    QCOMPARE(r.proxyVorauswahl, 0);
    QCOMPARE(r.tdt, true);
    QCOMPARE(r.assi, false);
    QCOMPARE(r.infoFenster, true);
    QCOMPARE(r.infoFensterMausSensitiv, false);
    QCOMPARE(r.infoFensterPos, 1);
    QCOMPARE(r.verOH, QStringLiteral("3.2.0.0"));
    QCOMPARE(r.verSD, QStringLiteral("3.0.0.0"));
    QCOMPARE(r.verDK, QStringLiteral("3.2.0.0"));
    QCOMPARE(r.verGS, QStringLiteral("3.2"));
    for (int kind = 1; kind <= TRegistryEintraege::kHintCount; ++kind)
        QVERIFY2(r.hint(kind), qPrintable(QString::number(kind)));
    QCOMPARE(r.timeOut, 60);
    // The template, report and HTML defaults are derived from the settings folder. For example,
    // "/srv/sendora/" gives "/srv/sendora/Reports/".
    QCOMPARE(r.pfadRTFSchablone, folder + QStringLiteral("schablone.rtf"));
    QCOMPARE(r.autoUpdatesSuche, false);
    QCOMPARE(r.stammRTF, folder + QStringLiteral("Reports/"));
    QCOMPARE(r.stammHTML, folder + QStringLiteral("HTML/"));
    QCOMPARE(r.rtfDirTyp, 0);
    QCOMPARE(r.htmlDirTyp, 0);
    QCOMPARE(r.uiSprache, language);
}

// Returns the value after "key=" on the first line that starts with it, in any section. Lines are
// split on '\n' only.
QByteArray sdtLineOf(const QByteArray& file, const QByteArray& key)
{
    for (const QByteArray& line : file.split('\n')) {
        // Appending '=' keeps a key from matching a longer key that begins with the same letters.
        if (line.startsWith(QByteArray(key + '=')))
            return line.mid(key.size() + 1);
    }
    // Returning "<missing>" keeps an absent key apart from a key written with an empty value,
    // which the password checks expect.
    return "<missing>";
}

} // namespace

void TestSettings::defaults()
{
    const TRegistryEintraege r(QStringLiteral("/srv/sendora"));
    // The folder is passed without a trailing slash but checked with one, so the constructor adds
    // the slash. The language defaults to 1.
    verifyDefaults(r, QStringLiteral("/srv/sendora/"), 1);
    QVERIFY(std::none_of(r.countries.begin(), r.countries.end(), [](bool b) { return b; }));
    QCOMPARE(r.iniPath(), QStringLiteral("/srv/sendora/sd.ini"));
}

// resetToDefaults resets every field except the countries.
void TestSettings::resetKeepsCountries()
{
    TRegistryEintraege r(QStringLiteral("/srv/sendora/"));
    fillKnownRecord(r);
    r.resetToDefaults(3);
    verifyDefaults(r, QStringLiteral("/srv/sendora/"), 3);
    QVERIFY(r.countries[0] && r.countries[7] && r.countries[55]);
    QVERIFY(!r.countries[1]);

    // Languages 2 and 3 are kept as given, while 0 and 4 fall back to 1.
    r.resetToDefaults(2);
    QCOMPARE(r.uiSprache, 2);
    r.resetToDefaults(0);
    QCOMPARE(r.uiSprache, 1);
    r.resetToDefaults(4);
    QCOMPARE(r.uiSprache, 1);
}

void TestSettings::settingsFolderGetsTrailingSlash_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("without slash") << QStringLiteral("/a/b") << QStringLiteral("/a/b/");
    QTest::newRow("with slash") << QStringLiteral("/a/b/") << QStringLiteral("/a/b/");
    // The root folder already ends with '/' and must not get a second slash.
    QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/");
}

void TestSettings::settingsFolderGetsTrailingSlash()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    TRegistryEintraege r;
    r.setSettingsFolder(folder);
    QCOMPARE(r.settingsFolder(), expected);
    QCOMPARE(r.iniPath(), expected + QStringLiteral("sd.ini"));
    // resetToDefaults derives the default folders from whatever setSettingsFolder stored last.
    r.resetToDefaults(1);
    QCOMPARE(r.stammHTML, expected + QStringLiteral("HTML/"));
}

void TestSettings::hintSwitches()
{
    TRegistryEintraege r;
    r.setHint(15, false);
    QVERIFY(!r.hint(15));
    QVERIFY(!r.hints[14]);
    QVERIFY(r.hint(14));
    // Kinds outside 1..15 are ignored by setHint, read as true by hint(), and have no key.
    for (const int kind : { -1, 0, 16, 1000 }) {
        r.setHint(kind, false);
        QVERIFY(r.hint(kind));
        QCOMPARE(TRegistryEintraege::hintKey(kind), QString());
    }
    // Only the single valid clear of kind 15 shows up in the array, so the invalid kinds wrote
    // nowhere.
    QCOMPARE(std::count(r.hints.begin(), r.hints.end(), false), 1);
    // The keys follow no single pattern (H, T and W prefixes), so each kind's key is checked
    // separately.
    QCOMPARE(TRegistryEintraege::hintKey(1), QStringLiteral("IDMsgH_Assistent"));
    QCOMPARE(TRegistryEintraege::hintKey(8), QStringLiteral("IDMsgH_Upmanager"));
    QCOMPARE(TRegistryEintraege::hintKey(9), QStringLiteral("IDMsgT_Email"));
    QCOMPARE(TRegistryEintraege::hintKey(14), QStringLiteral("IDMsgW_URL"));
    QCOMPARE(TRegistryEintraege::hintKey(15), QStringLiteral("IDMsgH_Kategorien"));
}

void TestSettings::missingFileLoadsDefaultsAndSaveCreatesIt()
{
    TestFolder dir;
    TRegistryEintraege r(dir.path());
    fillKnownRecord(r);
    // A missing sd.ini is not an error: load() returns true with an empty errorString.
    QVERIFY(r.load());
    QVERIFY(r.errorString().isEmpty());
    verifyDefaults(r, dir.path(), 1);
    // Unlike resetToDefaults, loading a missing file also clears the countries that
    // fillKnownRecord set.
    QVERIFY(!r.countries[0]);

    QVERIFY2(r.save(), qPrintable(r.errorString()));
    const QByteArray saved = dir.read(QStringLiteral("sd.ini"));
    // A fresh file holds only the [Sdt] section, and IDGlobAnzThreads is its first key.
    QVERIFY(saved.startsWith("[Sdt]\nIDGlobAnzThreads=5\n"));
    // This pins the whole line count of a fresh file, so adding or dropping a key changes it.
    // Together with the 95 lines added in saveKeepsOtherSectionsAndKeys, it matches the header
    // plus 96 keys.
    QCOMPARE(saved.count('\n'), 97);
    // The empty default password is written as an empty value, not left out.
    QCOMPARE(sdtLineOf(saved, "IDGlobProxyKennwort"), QByteArray());
    // The program's own folders are written relative to the program folder.
    QCOMPARE(sdtLineOf(saved, "IDStammRTF"), QByteArray("Reports/"));

    // Reading the file back resolves the relative "Reports/" against the settings folder, which
    // gives the full default path again.
    TRegistryEintraege again(dir.path());
    QVERIFY(again.load());
    verifyDefaults(again, dir.path(), 1);
}

// Each row is one line placed in [Sdt]. The field column names the record member whose loaded
// value is compared with expected.
void TestSettings::readingRules_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("IDInfoFenster=0")
        << QByteArray("IDInfoFenster=0") << "infoFenster" << QVariant(false);
    QTest::newRow("IDInfoFenster=FALSE")
        << QByteArray("IDInfoFenster=FALSE") << "infoFenster" << QVariant(false);
    QTest::newRow("IDInfoFenster=false")
        << QByteArray("IDInfoFenster=false") << "infoFenster" << QVariant(false);
    // Booleans are read this way: "0", "false" and "FALSE" are false, other numbers are true, and
    // other text or an empty value yields the field's default. That is why "yes" reads true for
    // infoFenster (default true) but false for assi (default false).
    QTest::newRow("IDInfoFenster=yes")
        << QByteArray("IDInfoFenster=yes") << "infoFenster" << QVariant(true);
    QTest::newRow("IDInfoFenster empty")
        << QByteArray("IDInfoFenster=") << "infoFenster" << QVariant(true);
    QTest::newRow("IDAssi=TRUE") << QByteArray("IDAssi=TRUE") << "assi" << QVariant(true);
    QTest::newRow("IDAssi=5") << QByteArray("IDAssi=5") << "assi" << QVariant(true);
    QTest::newRow("IDAssi=yes") << QByteArray("IDAssi=yes") << "assi" << QVariant(false);
    // Keys match without regard to case. The "c55" row below relies on this for country keys too.
    QTest::newRow("key in other case")
        << QByteArray("idglobanzthreads=9") << "globAnzThreads" << QVariant(9);
    // 0x10 is read as hex 16. A non-numeric or empty integer keeps its default (5 threads, timeout
    // 60), and blanks around the key and the value are ignored.
    QTest::newRow("integer hex") << QByteArray("IDGlobAnzThreads=0x10") << "globAnzThreads"
                                 << QVariant(16);
    QTest::newRow("integer word") << QByteArray("IDGlobAnzThreads=many") << "globAnzThreads"
                                  << QVariant(5);
    QTest::newRow("integer empty") << QByteArray("IDTimeOut=") << "timeOut" << QVariant(60);
    QTest::newRow("integer with blanks")
        << QByteArray("IDTimeOut =  120 ") << "timeOut" << QVariant(120);
    QTest::newRow("language") << QByteArray("IDUISprache=3") << "uiSprache" << QVariant(3);
    QTest::newRow("country") << QByteArray("C7=TRUE") << "C7" << QVariant(true);
    QTest::newRow("last country") << QByteArray("c55=1") << "C55" << QVariant(true);
    QTest::newRow("hint kind 15") << QByteArray("IDMsgH_Kategorien=FALSE") << "hint15"
                                  << QVariant(false);
    QTest::newRow("older database version")
        << QByteArray("IDVerSD=2.9.0.0") << "verSD" << QVariant(QStringLiteral("3.0.0.0"));
    QTest::newRow("newer database version")
        << QByteArray("IDVerSD=3.1.0.0") << "verSD" << QVariant(QStringLiteral("3.1.0.0"));
    QTest::newRow("malformed version")
        << QByteArray("IDVerSD=3..1") << "verSD" << QVariant(QStringLiteral("3.0.0.0"));
    QTest::newRow("empty version")
        << QByteArray("IDVerOH=") << "verOH" << QVariant(QStringLiteral("3.2.0.0"));
    QTest::newRow("equal setup version kept as written")
        << QByteArray("IDVerGS=3.2.0.0") << "verGS" << QVariant(QStringLiteral("3.2.0.0"));
    QTest::newRow("older setup version")
        << QByteArray("IDVerGS=3.1") << "verGS" << QVariant(QStringLiteral("3.2"));
    QTest::newRow("newer documentation")
        << QByteArray("IDVerDK=4") << "verDK" << QVariant(QStringLiteral("4"));
    // A stored password that cannot be deciphered, such as one of five characters or one that is
    // not base64, loads as empty rather than as its raw text.
    QTest::newRow("password of five characters")
        << QByteArray("IDGlobProxyKennwort=abcde") << "globProxyKennwort" << QVariant(QString());
    QTest::newRow("password not base64")
        << QByteArray("IDGlobProxyKennwort=a*c=") << "globProxyKennwort" << QVariant(QString());
    QTest::newRow("password enciphered")
        << QByteArray("IDGlobProxyKennwort=vP6lA3EG") << "globProxyKennwort"
        << QVariant(QStringLiteral("geheim"));
    QTest::newRow("report folder") << QByteArray("IDStammRTF=/data/rep/") << "stammRTF"
                                   << QVariant(QStringLiteral("/data/rep/"));
    // A 5000-character value loads cut to its first 1024 characters.
    QTest::newRow("value cut") << QByteArray("IDGlobProxy=" + QByteArray(5000, 'p')) << "globProxy"
                               << QVariant(QString(1024, u'p'));
}

void TestSettings::readingRules()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);

    TestFolder dir;
    // The [Other] section before [Sdt] holds IDInfoFenster=0, which must be ignored. That is why
    // rows that do not set infoFenster, and its empty row, still see true.
    dir.write(QStringLiteral("sd.ini"), "[Other]\nIDInfoFenster=0\n[Sdt]\n" + line + "\n");
    TRegistryEintraege r(dir.path());
    QVERIFY(r.load());

    // Maps each field name used in the rows to the loaded value, so that one slot can check
    // members of different types through QVariant.
    const QHash<QString, QVariant> fields = {
        { QStringLiteral("infoFenster"), r.infoFenster },
        { QStringLiteral("assi"), r.assi },
        { QStringLiteral("globAnzThreads"), r.globAnzThreads },
        { QStringLiteral("timeOut"), r.timeOut },
        { QStringLiteral("uiSprache"), r.uiSprache },
        { QStringLiteral("C7"), r.countries[7] },
        { QStringLiteral("C55"), r.countries[55] },
        { QStringLiteral("hint15"), r.hint(15) },
        { QStringLiteral("verSD"), r.verSD },
        { QStringLiteral("verOH"), r.verOH },
        { QStringLiteral("verGS"), r.verGS },
        { QStringLiteral("verDK"), r.verDK },
        { QStringLiteral("globProxyKennwort"), r.globProxyKennwort },
        { QStringLiteral("stammRTF"), r.stammRTF },
        { QStringLiteral("globProxy"), r.globProxy },
    };
    // Makes a misspelt field column fail the test instead of comparing an invalid QVariant.
    QVERIFY(fields.contains(field));
    QCOMPARE(fields.value(field), expected);
}

void TestSettings::passwordRoundTrip_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("empty") << QString();
    QTest::newRow("word") << QStringLiteral("geheim");
    QTest::newRow("one character") << QStringLiteral("x");
    QTest::newRow("windows-1252 letters") << QString::fromUtf8("M\xc3\xbcller\xe2\x82\xac");
    QTest::newRow("ini syntax") << QStringLiteral("a=b;[c]#d");
    QTest::newRow("long") << QString(700, u'k');
}

void TestSettings::passwordRoundTrip()
{
    QFETCH(QString, password);
    TestFolder dir;
    TRegistryEintraege r(dir.path());
    r.globProxyKennwort = password;
    QVERIFY(r.save());
    const QByteArray stored = sdtLineOf(dir.read(QStringLiteral("sd.ini")), "IDGlobProxyKennwort");
    // The stored value is exactly EncryptText of the password as Latin-1, so save and the cipher
    // header must agree.
    QCOMPARE(stored, EncryptText(password).toLatin1());
    if (!password.isEmpty())
        QVERIFY(!stored.contains(password.toUtf8()));

    TRegistryEintraege again(dir.path());
    QVERIFY(again.load());
    // Loading deciphers the value back to the same text, including the empty, long and ini-syntax
    // rows.
    QCOMPARE(again.globProxyKennwort, password);
}

void TestSettings::passwordOutsideWindows1252IsNotStored()
{
    TestFolder dir;
    TRegistryEintraege r(dir.path());
    // This password has characters that Windows-1252 cannot encode.
    r.globProxyKennwort = QString::fromUtf8("\xe5\xaf\x86\xe7\xa0\x81");
    r.globAnzThreads = 7;
    QVERIFY(r.save());
    // Such a password is written as an empty value, and save() still succeeds.
    QCOMPARE(sdtLineOf(dir.read(QStringLiteral("sd.ini")), "IDGlobProxyKennwort"), QByteArray());
    TRegistryEintraege again(dir.path());
    QVERIFY(again.load());
    QCOMPARE(again.globProxyKennwort, QString());
    // The other fields of the same save are kept.
    QCOMPARE(again.globAnzThreads, 7);
}

void TestSettings::goldenFile()
{
    TestFolder dir;
    TRegistryEintraege r(dir.path());
    fillKnownRecord(r);
    QVERIFY(r.save());
    // Compares the file byte for byte with the fixture. Changing the order of keys, their spelling
    // or the value format means changing the fixture too.
    QCOMPARE(dir.read(QStringLiteral("sd.ini")),
             TestFolder::fixtureBytes(QStringLiteral("settings/golden.ini")));
}

// The reverse of goldenFile: loading the fixture must give the record fillKnownRecord builds, with
// the fields compared one at a time so that a failure names the field.
void TestSettings::goldenFileLoads()
{
    TestFolder dir;
    dir.write(QStringLiteral("sd.ini"),
              TestFolder::fixtureBytes(QStringLiteral("settings/golden.ini")));
    TRegistryEintraege loaded(dir.path());
    QVERIFY(loaded.load());
    TRegistryEintraege expected(dir.path());
    fillKnownRecord(expected);

    QCOMPARE(loaded.globAnzThreads, expected.globAnzThreads);
    QCOMPARE(loaded.globAnzAutoV, expected.globAnzAutoV);
    QCOMPARE(loaded.globDropDownAnzAutoV, expected.globDropDownAnzAutoV);
    QCOMPARE(loaded.globProxy, expected.globProxy);
    QCOMPARE(loaded.globProxyPort, expected.globProxyPort);
    QCOMPARE(loaded.globProxyUsername, expected.globProxyUsername);
    QCOMPARE(loaded.globProxyKennwort, expected.globProxyKennwort);
    QCOMPARE(loaded.proxyVorauswahl, expected.proxyVorauswahl);
    QCOMPARE(loaded.tdt, expected.tdt);
    QCOMPARE(loaded.assi, expected.assi);
    QCOMPARE(loaded.infoFenster, expected.infoFenster);
    QCOMPARE(loaded.infoFensterMausSensitiv, expected.infoFensterMausSensitiv);
    QCOMPARE(loaded.infoFensterPos, expected.infoFensterPos);
    // The countries and hints are whole arrays and are compared with operator==.
    QVERIFY(loaded.countries == expected.countries);
    QCOMPARE(loaded.verOH, expected.verOH);
    QCOMPARE(loaded.verSD, expected.verSD);
    QCOMPARE(loaded.verDK, expected.verDK);
    QCOMPARE(loaded.verGS, expected.verGS);
    QVERIFY(loaded.hints == expected.hints);
    QCOMPARE(loaded.timeOut, expected.timeOut);
    QCOMPARE(loaded.pfadRTFSchablone, expected.pfadRTFSchablone);
    QCOMPARE(loaded.autoUpdatesSuche, expected.autoUpdatesSuche);
    QCOMPARE(loaded.stammRTF, expected.stammRTF);
    QCOMPARE(loaded.stammHTML, expected.stammHTML);
    QCOMPARE(loaded.rtfDirTyp, expected.rtfDirTyp);
    QCOMPARE(loaded.htmlDirTyp, expected.htmlDirTyp);
    QCOMPARE(loaded.uiSprache, expected.uiSprache);
}

void TestSettings::saveKeepsOtherSectionsAndKeys()
{
    TestFolder dir;
    // Another section, a blank line, a comment, a lower-case [sdt] header, an unknown key and a
    // trailing section must all survive a save.
    const QByteArray before = "[THauptformular]\n"
                              "Left=10\n"
                              "MRU1=/home/user/site.sit\n"
                              "\n"
                              "; the user's own note\n"
                              "[sdt]\n"
                              "IDTimeOut=120\n"
                              "IDFuture=from a newer version\n"
                              "[Filter]\n"
                              "Mode=2\n";
    dir.write(QStringLiteral("sd.ini"), before);
    TRegistryEintraege r(dir.path());
    QVERIFY(r.load());
    QCOMPARE(r.timeOut, 120);
    r.timeOut = 45;
    QVERIFY(r.save());

    const QByteArray after = dir.read(QStringLiteral("sd.ini"));
    // IDTimeOut is rewritten in its own line, the unknown IDFuture stays after it, and the missing
    // keys follow within the same section.
    QVERIFY(after.startsWith("[THauptformular]\nLeft=10\nMRU1=/home/user/site.sit\n\n"
                             "; the user's own note\n[sdt]\nIDTimeOut=45\n"
                             "IDFuture=from a newer version\nIDGlobAnzThreads=5\n"));
    // The appended keys end before [Filter], which keeps its content.
    QVERIFY(after.endsWith("IDUISprache=1\n[Filter]\nMode=2\n"));
    QCOMPARE(after.count("IDTimeOut"), 1);
    // The 95 new lines are the record's keys other than IDTimeOut, which already had a line.
    QCOMPARE(after.count('\n'), before.count('\n') + 95);
}

// The old browser string is a choice of its own: stored while chosen, gone from the file
// when given up, and never touched by the record's own section.
void TestSettings::browserIdentityOnlyWhenChosen()
{
    TestFolder dir;
    TRegistryEintraege r(dir.path());
    QVERIFY(r.save());
    const QByteArray plain = dir.read(QStringLiteral("sd.ini"));
    QVERIFY(!plain.contains("BrowserIdentity"));
    r.browserIdentity = true;
    QVERIFY(r.save());
    // The choice is written as TRUE in a [Requests] section placed after [Sdt].
    QVERIFY(dir.read(QStringLiteral("sd.ini")).endsWith("[Requests]\nBrowserIdentity=TRUE\n"));
    TRegistryEintraege loaded(dir.path());
    QVERIFY(loaded.load());
    QVERIFY(loaded.browserIdentity);
    loaded.browserIdentity = false;
    QVERIFY(loaded.save());
    // Turning the choice off removes the key rather than writing FALSE.
    QVERIFY(!dir.read(QStringLiteral("sd.ini")).contains("BrowserIdentity"));
    TRegistryEintraege again(dir.path());
    QVERIFY(again.load());
    QVERIFY(!again.browserIdentity);
}

void TestSettings::unreadableFileResetsRecord()
{
    TestFolder dir;
    // A directory at the sd.ini path makes the file unreadable.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("sd.ini"))));
    TRegistryEintraege r(dir.path());
    fillKnownRecord(r);
    // An unreadable file makes load() fail with a message and reset to the defaults.
    QVERIFY(!r.load());
    QVERIFY(!r.errorString().isEmpty());
    verifyDefaults(r, dir.path(), 1);
    // Unlike a missing file, an unreadable one keeps the countries.
    QVERIFY(r.countries[7]);
}

// A failed save keeps the values: the next save that succeeds (at shutdown, after the
// user freed the disk) writes the user's settings, not the defaults.
void TestSettings::unwritableFileKeepsRecord()
{
    TestFolder dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("sd.ini"))));
    TRegistryEintraege r(dir.path());
    fillKnownRecord(r);
    QVERIFY(!r.save());
    QVERIFY(!r.errorString().isEmpty());
    // The failed save leaves the directory at sd.ini as it was.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("sd.ini"))).isDir());
    QCOMPARE(r.globProxyKennwort, QStringLiteral("geheim"));

    QVERIFY(QDir(dir.filePath(QStringLiteral("sd.ini"))).removeRecursively());
    QVERIFY2(r.save(), qPrintable(r.errorString()));
    // Once the path is free, the save writes the golden bytes, which proves that no field changed
    // after the failure.
    QCOMPARE(dir.read(QStringLiteral("sd.ini")),
             TestFolder::fixtureBytes(QStringLiteral("settings/golden.ini")));
}

void TestSettings::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("threads");

    // The binary row fails to load even though its first lines are valid. Empty, headerless and
    // garbled text still loads, with the defaults.
    QTest::newRow("binary") << QByteArrayLiteral("[Sdt]\nIDGlobAnzThreads=9\n\0\0\xff\xfe") << false
                            << 5;
    QTest::newRow("no Sdt section") << QByteArray("[THauptformular]\nLeft=1\n") << true << 5;
    QTest::newRow("empty") << QByteArray() << true << 5;
    QTest::newRow("garbage text") << QByteArray(
        "\x80\x81]]][[[===\r\r\n;;\n[Sdt\nIDGlobAnzThreads\n")
                                  << true << 5;
    // An overlong value does not stop the keys after it from being read.
    QTest::newRow("5,000-character value")
        << "[Sdt]\nIDGlobProxyUsername=" + QByteArray(5000, 'u') + "\nIDGlobAnzThreads=9\n"
        << true << 9;
    QTest::newRow("section header without end")
        << QByteArray("[Sdt\nIDGlobAnzThreads=9\n[Sdt]\nIDGlobAnzThreads=7\n") << true << 7;
}

void TestSettings::damagedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loads);
    QFETCH(int, threads);

    TestFolder dir;
    dir.write(QStringLiteral("sd.ini"), content);
    TRegistryEintraege r(dir.path());
    // Language 3 is set before load(). A failed load is checked against language 1, so the reset
    // does not keep the language.
    r.uiSprache = 3;
    QCOMPARE(r.load(), loads);
    QCOMPARE(r.globAnzThreads, threads);
    // Even the overlong user name loads no longer than IniFile::kMaxValueLength.
    QVERIFY(r.globProxyUsername.size() <= IniFile::kMaxValueLength);
    if (!loads)
        verifyDefaults(r, dir.path(), 1);

    r.globAnzAutoV = 17;
    // Whatever the damage, a save still succeeds and is read back through IniFile itself.
    QVERIFY2(r.save(), qPrintable(r.errorString()));
    IniFile ini(dir.filePath(QStringLiteral("sd.ini")));
    QVERIFY(ini.load());
    QCOMPARE(ini.readInteger(QStringLiteral("Sdt"), QStringLiteral("IDGlobAnzAutoV"), 0), 17);
    // At least 96 keys are in [Sdt] after the save, whatever the file held before.
    QCOMPARE(ini.keys(QStringLiteral("Sdt")).size() >= 96, true);
    if (content.contains("THauptformular"))
        QCOMPARE(ini.readInteger(QStringLiteral("THauptformular"), QStringLiteral("Left"), 0), 1);
    // sd.ini.bak appears only when the load failed, and it holds the damaged file's bytes
    // unchanged.
    QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("sd.ini.bak"))), !loads);
    if (!loads)
        QCOMPARE(dir.read(QStringLiteral("sd.ini.bak")), content);

    TRegistryEintraege again(dir.path());
    QVERIFY(again.load());
    QCOMPARE(again.globAnzAutoV, 17);
}

// Saved, the reports, reply pages and template below the program folder are relative to
// it; a copy of the folder elsewhere uses its own files, while a place of the user's
// choice outside stays as it is.
void TestSettings::pathsInsideTheProgramFolderAreRelative()
{
    TestFolder first;
    TestFolder outside;
    TRegistryEintraege r(first.path());
    // Below the settings folder, so it is saved as "HTML/pages/". The default template is likewise
    // saved as just "schablone.rtf".
    r.stammHTML = first.path() + QStringLiteral("HTML/pages/");
    r.stammRTF = outside.path() + QStringLiteral("Berichte/");
    QVERIFY(r.save());
    const QByteArray saved = first.read(QStringLiteral("sd.ini"));
    QCOMPARE(sdtLineOf(saved, "IDStammHTML"), QByteArray("HTML/pages/"));
    QCOMPARE(sdtLineOf(saved, "IDPfadRTFSchablone"), QByteArray("schablone.rtf"));
    // Outside the settings folder, so the path is saved absolute and unchanged.
    QCOMPARE(sdtLineOf(saved, "IDStammRTF"), (outside.path() + QStringLiteral("Berichte/")).toUtf8());

    TestFolder copy;
    copy.write(QStringLiteral("sd.ini"), saved);
    TRegistryEintraege copied(copy.path());
    QVERIFY(copied.load());
    // The relative paths are resolved against the folder of the copy, not against the first
    // folder.
    QCOMPARE(copied.stammHTML, copy.path() + QStringLiteral("HTML/pages/"));
    QCOMPARE(copied.pfadRTFSchablone, copy.path() + QStringLiteral("schablone.rtf"));
    QCOMPARE(copied.stammRTF, outside.path() + QStringLiteral("Berichte/"));
}

// The tokens in value, expected and present are replaced by the lambda in oldAbsolutePaths. OLD
// differs from USER only in holding an sd.ini, and GONE is a folder under OLD that does not exist.
void TestSettings::oldAbsolutePaths_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("value"); // OLD: the previous place, GONE: a place that is gone, USER: a folder of the user's
    QTest::addColumn<QString>("present"); // made in the new program folder first
    QTest::addColumn<QString>("expected"); // NEW: the new program folder

    // An existing old folder holding sd.ini: Reports, anything below HTML, and a template file are
    // all moved to the new folder.
    QTest::newRow("copied: reports") << QByteArray("IDStammRTF") << "OLD/Reports/" << "" << "NEW/Reports/";
    QTest::newRow("copied: reply pages below") << QByteArray("IDStammHTML") << "OLD/HTML/2026/" << "" << "NEW/HTML/2026/";
    QTest::newRow("copied: German template") << QByteArray("IDPfadRTFSchablone") << "OLD/schablone_de.rtf" << ""
                                             << "NEW/schablone_de.rtf";
    // Under a place that is gone, the path is moved only if the same item exists in the new
    // folder.
    QTest::newRow("moved: reports") << QByteArray("IDStammRTF") << "GONE/Reports/" << "Reports/" << "NEW/Reports/";
    QTest::newRow("moved: template") << QByteArray("IDPfadRTFSchablone") << "GONE/schablone.rtf" << "schablone.rtf"
                                     << "NEW/schablone.rtf";
    QTest::newRow("gone, nothing of it here") << QByteArray("IDStammRTF") << "GONE/Reports/" << "" << "GONE/Reports/";
    // USER has a Reports folder but no sd.ini, so its path is kept even though the new folder has
    // Reports too.
    QTest::newRow("the user's own folder") << QByteArray("IDStammRTF") << "USER/Reports/" << "Reports/"
                                           << "USER/Reports/";
    // A folder under OLD with a name other than the known ones stays where it is.
    QTest::newRow("another name") << QByteArray("IDStammHTML") << "OLD/Antworten/" << "" << "OLD/Antworten/";
}

// An sd.ini of an older version holds absolute paths; those that point into the program
// folder's previous place are read as below the new one.
void TestSettings::oldAbsolutePaths()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, value);
    QFETCH(QString, present);
    QFETCH(QString, expected);
    TestFolder old;
    old.write(QStringLiteral("sd.ini"), "[Sdt]\n");
    TestFolder user;
    user.write(QStringLiteral("Reports/keep"), "");
    TestFolder now;
    // A present value ending in '/' is made as a folder, and any other is made as a small RTF
    // file.
    if (present.endsWith(u'/'))
        QVERIFY(QDir().mkpath(now.filePath(present)));
    else if (!present.isEmpty())
        now.write(present, "{\\rtf1}");
    // Replaces the tokens in a copy of the text. Each path() already ends with '/', matching the
    // "/" taken out with each token.
    const auto place = [&](QString text) {
        return text.replace(QStringLiteral("OLD/"), old.path())
            .replace(QStringLiteral("GONE/"), old.path() + QStringLiteral("gone/place/"))
            .replace(QStringLiteral("USER/"), user.path())
            .replace(QStringLiteral("NEW/"), now.path());
    };
    now.write(QStringLiteral("sd.ini"), "[Sdt]\n" + key + '=' + place(value).toUtf8() + '\n');
    TRegistryEintraege r(now.path());
    QVERIFY(r.load());
    // Picks the loaded member that belongs to the row's key. Any key other than the two folder
    // keys means the template path.
    const QString loaded = key == "IDStammRTF" ? r.stammRTF : key == "IDStammHTML" ? r.stammHTML : r.pfadRTFSchablone;
    QCOMPARE(loaded, place(expected));
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_TRegistryEintraege.moc"
