/*
 * Tests the start-up checks: DisplayCheck's minimum resolution, its colour count and warning, and
 * the main window size for each logical dpi, then StartupSteps. Its runSplashSteps resets the
 * settings, loads sd.ini from the given folder, checks the screen and activates the stored
 * language in TdmStorage, and its saveSettingsAtShutdown writes the settings back. Messages go to
 * ScriptedMessages, which records kind, buttons and text instead of showing them, so each test
 * compares exactly what the user would see. Broken sd.ini cases are made by putting a folder in
 * its place or by making the file read-only.
 */
#include "core/app/DisplayCheck.h"
#include "core/app/StartupSteps.h"
#include "core/platform/IniFile.h"
#include "core/app/TdmStorage.h"
#include "core/settings/TRegistryEintraege.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Sets only width, height, depth and horizontal logical dpi; every other ScreenInfo field keeps
// its default, and colours sets planes itself.
ScreenInfo screenOf(int width, int height, int bitsPerPixel = 24, double dpi = 96.0)
{
    ScreenInfo screen;
    screen.width = width;
    screen.height = height;
    screen.bitsPerPixel = bitsPerPixel;
    screen.logicalDpiX = dpi;
    return screen;
}

} // namespace

class TestStartupSteps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resolution_data();
    void resolution();
    void colours_data();
    void colours();
    void mainWindowSize_data();
    void mainWindowSize();
    void splashSteps_missingSettingsAreNoError();
    void splashSteps_unreadableSettingsReportedAndDefaultsUsed();
    void splashSteps_tooSmallScreenStopsAfterMessage();
    void splashSteps_storedLanguageActivated_data();
    void splashSteps_storedLanguageActivated();
    void shutdown_writeFailureReported();
    void shutdown_writesSettings();
    void readOnlySettings_announcedAndLeftUnchanged();
};

// Both sides count against the 800 x 600 minimum: 1024 x 599 fails on height alone and 799 x 768
// on width alone.
void TestStartupSteps::resolution_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("proceed");

    QTest::newRow("800x600 is enough") << 800 << 600 << true;
    QTest::newRow("1920x1080") << 1920 << 1080 << true;
    QTest::newRow("1024x599 too low") << 1024 << 599 << false;
    QTest::newRow("799x768 too narrow") << 799 << 768 << false;
    QTest::newRow("640x480") << 640 << 480 << false;
}

void TestStartupSteps::resolution()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, proceed);

    ScriptedMessages messages;
    // A refusal must come as exactly one Information message with an Ok button that names the
    // actual size.
    QCOMPARE(DisplayCheck::checkResolution(screenOf(width, height), messages), proceed);
    if (proceed) {
        QVERIFY(messages.shown().isEmpty());
        return;
    }
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().first().kind, Messages::Kind::Information);
    QCOMPARE(messages.shown().first().buttons, Messages::Buttons::Ok);
    QCOMPARE(messages.shown().first().text,
             QStringLiteral("Please select a higher screen resolution. Sendora! Special Edition "
                            "cannot be run with the currently set resolution of %1 x %2.")
                 .arg(width)
                 .arg(height));
}

// The expected counts are 2 to the power of planes times bits per pixel: 4 planes of 2 bits give
// 2^8 = 256. The 32-bit row expects 1, which draws no warning.
void TestStartupSteps::colours_data()
{
    QTest::addColumn<int>("planes");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<qint64>("count");

    QTest::newRow("16 colours") << 1 << 4 << qint64(16);
    QTest::newRow("256 colours") << 1 << 8 << qint64(256);
    QTest::newRow("4 planes of 2 bits") << 4 << 2 << qint64(256);
    QTest::newRow("65536 colours") << 1 << 16 << qint64(65536);
    QTest::newRow("true colour") << 1 << 24 << qint64(16777216);
    QTest::newRow("32 bits wrap to 1") << 1 << 32 << qint64(1);
    QTest::newRow("monochrome") << 1 << 1 << qint64(2);
}

void TestStartupSteps::colours()
{
    QFETCH(int, planes);
    QFETCH(int, bitsPerPixel);
    QFETCH(qint64, count);

    ScreenInfo screen = screenOf(1024, 768, bitsPerPixel);
    screen.planes = planes;
    QCOMPARE(DisplayCheck::colourCount(screen), count);

    ScriptedMessages messages;
    DisplayCheck::checkColours(screen, messages);
    // Only exactly 16 or 256 colours warn; monochrome's 2 and everything above 256 pass without a
    // message.
    if (count != 16 && count != 256) {
        QVERIFY(messages.shown().isEmpty());
        return;
    }
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().first().kind, Messages::Kind::Warning);
    QCOMPARE(messages.shown().first().text,
             QStringLiteral("Your system is currently set to only %1 colors. Please change the "
                            "color settings in the control panel to a higher number of colors to "
                            "gain a better display of the program elements!")
                 .arg(count));
}

void TestStartupSteps::mainWindowSize_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QSize>("size");

    // 96 and 144 dpi expect the same 790 x 595; only 120 dpi gets the large-font size 792 x 563.
    QTest::newRow("96 dpi") << 96.0 << QSize(790, 595);
    QTest::newRow("120 dpi, large fonts") << 120.0 << QSize(792, 563);
    QTest::newRow("144 dpi") << 144.0 << QSize(790, 595);
}

void TestStartupSteps::mainWindowSize()
{
    QFETCH(double, dpi);
    QFETCH(QSize, size);
    QCOMPARE(DisplayCheck::mainWindowSize(screenOf(1024, 768, 24, dpi)), size);
}

void TestStartupSteps::splashSteps_missingSettingsAreNoError()
{
    TestFolder folder;
    TRegistryEintraege settings(folder.path());
    // Set away from its default so the check after the run proves that the settings were reset
    // before loading.
    settings.globAnzThreads = 17;
    TdmStorage storage;
    ScriptedMessages messages;

    const auto result
        = StartupSteps::runSplashSteps(settings, storage, screenOf(1024, 768), messages);
    // A missing sd.ini is not an error: settingsLoaded stays true, nothing is shown and the
    // language is English.
    QVERIFY(result.proceed);
    QVERIFY(result.settingsLoaded);
    QVERIFY(messages.shown().isEmpty());
    QCOMPARE(settings.globAnzThreads, 5); // reset to the defaults before loading
    QCOMPARE(storage.language(), int(TdmStorage::English));
}

void TestStartupSteps::splashSteps_unreadableSettingsReportedAndDefaultsUsed()
{
    TestFolder folder;
    // A folder where the file should be: it can be neither read nor written, even by root.
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("sd.ini"))));
    TRegistryEintraege settings(folder.path());
    TdmStorage storage;
    ScriptedMessages messages;

    const auto result
        = StartupSteps::runSplashSteps(settings, storage, screenOf(1024, 768), messages);
    // Start-up still proceeds, but settingsLoaded is false, one Error message is shown and the
    // defaults remain: 5 threads and interface language 1.
    QVERIFY(result.proceed);
    QVERIFY(!result.settingsLoaded);
    QCOMPARE(messages.texts(),
             QStringList {QStringLiteral("Error during reading of registry data. Please check "
                                         "your system!\r\r(The current user might not have "
                                         "sufficient access rights!)")});
    QCOMPARE(messages.shown().first().kind, Messages::Kind::Error);
    QCOMPARE(settings.globAnzThreads, 5);
    QCOMPARE(settings.uiSprache, 1);
}

void TestStartupSteps::splashSteps_tooSmallScreenStopsAfterMessage()
{
    TestFolder folder;
    TRegistryEintraege settings(folder.path());
    TdmStorage storage;
    ScriptedMessages messages;

    // 256 colours as well: the program ends before the colour warning.
    const auto result
        = StartupSteps::runSplashSteps(settings, storage, screenOf(1024, 599, 8), messages);
    // Only the resolution message is recorded, and its text names the actual size.
    QVERIFY(!result.proceed);
    QCOMPARE(messages.shown().size(), 1);
    QVERIFY(messages.shown().first().text.contains(QLatin1String("1024 x 599")));
}

void TestStartupSteps::splashSteps_storedLanguageActivated_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("language");

    // Stored values 1 to 3 are taken as they are; 7 and a non-number both fall back to 1, the
    // English value.
    QTest::newRow("German") << QByteArray("2") << 2;
    QTest::newRow("French") << QByteArray("3") << 3;
    QTest::newRow("English") << QByteArray("1") << 1;
    QTest::newRow("out of range") << QByteArray("7") << 1;
    QTest::newRow("not a number") << QByteArray("deutsch") << 1;
}

void TestStartupSteps::splashSteps_storedLanguageActivated()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, language);

    TestFolder folder;
    // Writes the key IDUISprache under the section Sdt, where runSplashSteps reads the language
    // from.
    folder.write(QStringLiteral("sd.ini"), "[Sdt]\nIDUISprache=" + stored + "\n");
    TRegistryEintraege settings(folder.path());
    TdmStorage storage;
    ScriptedMessages messages;

    const auto result
        = StartupSteps::runSplashSteps(settings, storage, screenOf(1280, 1024, 8), messages);
    QVERIFY(result.proceed);
    // The stored language must reach both TdmStorage and the settings object.
    QCOMPARE(storage.language(), language);
    QCOMPARE(settings.uiSprache, language);
    // 256 colours: warned, and start-up goes on.
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().first().kind, Messages::Kind::Warning);
}

void TestStartupSteps::shutdown_writeFailureReported()
{
    TestFolder folder;
    TRegistryEintraege settings(folder.path());
    // A folder named sd.ini makes the write fail.
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("sd.ini"))));
    ScriptedMessages messages;

    // The failure returns false and shows the write-error text once.
    QVERIFY(!StartupSteps::saveSettingsAtShutdown(settings, messages));
    QCOMPARE(messages.texts(),
             QStringList {QStringLiteral("Error has occured while writing to registry. Check "
                                         "your system!\r\r(The current user might not have "
                                         "sufficient access rights!)")});
}

void TestStartupSteps::shutdown_writesSettings()
{
    TestFolder folder;
    TRegistryEintraege settings(folder.path());
    settings.uiSprache = 3;
    ScriptedMessages messages;

    QVERIFY(StartupSteps::saveSettingsAtShutdown(settings, messages));
    QVERIFY(messages.shown().isEmpty());
    // The changed language must land in the file as IDUISprache=3.
    QVERIFY(folder.read(QStringLiteral("sd.ini")).contains("IDUISprache=3"));
}

QTEST_GUILESS_MAIN(TestStartupSteps)
#include "tst_StartupSteps.moc"

// A read-only sd.ini is read, announced at the start, and never replaced: not by the
// shutdown and not by a window keeping its own keys in it.
void TestStartupSteps::readOnlySettings_announcedAndLeftUnchanged()
{
    TestFolder folder;
    const QByteArray content = "[Sdt]\nIDUISprache=2\n";
    folder.write(QStringLiteral("sd.ini"), content);
    const QString path = folder.filePath(QStringLiteral("sd.ini"));
    // Leaves only read permission for owner, group and others.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    TRegistryEintraege settings(folder.path());
    TdmStorage storage;
    ScriptedMessages messages;

    const auto result = StartupSteps::runSplashSteps(settings, storage, screenOf(1024, 768), messages);
    QVERIFY(result.proceed);
    QVERIFY(result.settingsLoaded);
    QCOMPARE(settings.uiSprache, 2);
    // The only message is readOnlyText with the path in native separators, shown as a Warning.
    QCOMPARE(messages.texts(), QStringList {StartupSteps::readOnlyText(QDir::toNativeSeparators(path))});
    QCOMPARE(messages.shown().first().kind, Messages::Kind::Warning);
    QVERIFY(messages.texts().first().contains(QStringLiteral("read-only")));

    settings.uiSprache = 3;
    messages.clear();
    // Saving is refused with false but shows nothing new, since the warning already came at
    // start-up.
    QVERIFY(!StartupSteps::saveSettingsAtShutdown(settings, messages));
    QVERIFY(messages.shown().isEmpty()); // told at the start already
    // A separate IniFile on the same path stands for a window that stores its own keys: loading
    // works, but saving must fail with a read-only error.
    IniFile window(path);
    QVERIFY(window.load());
    window.writeInteger(QStringLiteral("THauptformular"), QStringLiteral("Left"), 10);
    QVERIFY(!window.save());
    QVERIFY(window.errorString().contains(QStringLiteral("read-only")));
    // After both attempts the file must still match the original byte for byte.
    QCOMPARE(folder.read(QStringLiteral("sd.ini")), content);
    // Owner write permission comes back at the end; a failed check above returns before reaching
    // this line.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}
