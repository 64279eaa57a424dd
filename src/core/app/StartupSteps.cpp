/*
 * Runs the steps shown under the splash window and the settings write-back at shutdown, reporting
 * every problem through Messages with translated texts. runSplashSteps() resets and loads the
 * settings, warns about a failed load or a read-only file, then applies the stored interface
 * language. It then computes the window size and checks the screen, whose resolution check alone
 * can stop start-up.
 */
#include "core/app/StartupSteps.h"

#include "core/app/TdmStorage.h"
#include "core/platform/IniFile.h"
#include "core/platform/Messages.h"
#include "core/settings/TRegistryEintraege.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Added to both settings error texts, after two carriage returns that set it apart as a paragraph.
QString accessRightsText()
{
    return QCoreApplication::translate(
        "Startup", "(The current user might not have sufficient access rights!)",
        "IDS_Zugriffsrechte");
}

} // namespace

namespace StartupSteps {

QString readErrorText()
{
    return QCoreApplication::translate(
               "Startup", "Error during reading of registry data. Please check your system!",
               "IDS_RegLesen")
        + QStringLiteral("\r\r") + accessRightsText();
}

QString writeErrorText()
{
    return QCoreApplication::translate(
               "Startup", "Error has occured while writing to registry. Check your system!",
               "IDS_RegSchreiben")
        + QStringLiteral("\r\r") + accessRightsText();
}

QString readOnlyText(const QString& path)
{
    return QCoreApplication::translate(
               "Startup",
               "The settings file %1 is read-only. Sendora leaves it unchanged: settings you "
               "change now are not kept when the program ends.",
               "IDS_RegNurLesen")
        .arg(path);
}

SplashResult runSplashSteps(TRegistryEintraege& settings, TdmStorage& storage,
                            const ScreenInfo& screen, Messages& messages)
{
    SplashResult result;
    // The defaults come first, so a failed load leaves complete default settings in English.
    settings.resetToDefaults(TdmStorage::English);
    // A failed load is reported, but proceed stays true.
    result.settingsLoaded = settings.load();
    if (!result.settingsLoaded)
        messages.error(readErrorText());
    else if (IniFile::isReadOnlyFile(settings.iniPath()))
        messages.warning(readOnlyText(QDir::toNativeSeparators(settings.iniPath())));

    // A hand-edited language number outside 1 to 3 leaves the program in English.
    if (!storage.setLanguage(settings.uiSprache)) {
        // The setting is corrected as well, so the shutdown save writes English rather than the
        // rejected number.
        settings.uiSprache = TdmStorage::English;
        storage.setLanguage(TdmStorage::English);
    }

    // The size is set before the resolution check, so it holds even when proceed ends false.
    result.mainWindowSize = DisplayCheck::mainWindowSize(screen);
    // When the screen fails the resolution check, the colour check is skipped.
    if (!DisplayCheck::checkResolution(screen, messages)) {
        result.proceed = false;
        return result;
    }
    DisplayCheck::checkColours(screen, messages);
    return result;
}

bool saveSettingsAtShutdown(TRegistryEintraege& settings, Messages& messages)
{
    if (settings.save())
        return true;
    // A read-only file was announced at the start; it is left as the user made it.
    if (IniFile::isReadOnlyFile(settings.iniPath()))
        return false;
    // Reached only when the file is writable, since the read-only case was already warned about at
    // start-up.
    messages.error(writeErrorText());
    return false;
}

} // namespace StartupSteps
