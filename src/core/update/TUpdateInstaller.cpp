/*
 * Installs the downloaded updates held in the update slots, one kind per slot index: a full setup,
 * the service database, help, documentation or the program itself. Each slot's file is first
 * checked against its signature file. Archives are unpacked below the program folder, their
 * versions are recorded in the settings and the installed-version info, and each gets an entry in
 * a summary text. A started setup or upgrader marks the program for ending, and that or an error
 * page stops the loop over the remaining slots.
 */
#include "core/update/TUpdateInstaller.h"

#include "core/pages/PageStore.h"

#include "core/app/ProcessFlags.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/update/ServiceTableStore.h"
#include "core/update/TAktuelleVersionInfo.h"
#include "core/update/UnpackUpdate.h"
#include "core/update/UpdateSignature.h"
#include "core/update/UpdateTexts.h"
#include "core/update/UpdateVerification.h"
#include "core/update/UpgradeResult.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

// cleanPath drops a trailing slash, so appending "/Updates" or "/DATEN" never gives a double
// slash; e.g. "/opt/app/" becomes "/opt/app".
QString folderWithoutSlash(const QString& folder)
{
    return QDir::cleanPath(folder);
}

// Logs why an unpacking failed; the user sees the kind's summary entry. The archive is
// deleted once its content is in place; after a failure it stays, because the entry
// tells the user to copy its content by hand.
bool unpackLogged(const QString& source, const QString& target, const QStringList& keep = {})
{
    // Every problem the unpacker reports is logged, also when the unpacking as a whole succeeded.
    const UnpackOutcome outcome = unpackUpdate(source, target, false, keep);
    for (const QString& problem : outcome.problems)
        qWarning().noquote() << "update:" << problem;
    if (outcome.ok && QFileInfo(source).isFile())
        QFile::remove(source);
    return outcome.ok;
}

} // namespace

TUpdateInstaller::TUpdateInstaller(UpdateSlots& updateSlots, TAktuelleVersionInfo& versions,
                                   TRegistryEintraege& settings, ServiceTableStore& tables,
                                   ProcessStarter& starter, Context context)
    : m_slots(updateSlots)
    , m_versions(versions)
    , m_settings(settings)
    , m_tables(tables)
    , m_starter(starter)
    , m_context(std::move(context))
{ }

// Fills the context from the running process: the upgrader is expected beside the executable under
// the name "upgrader", and the process id is later passed to it with --wait-pid.
TUpdateInstaller::Context TUpdateInstaller::processContext(const QString& programFolder)
{
    Context context;
    context.programFolder = programFolder;
    context.executablePath = QCoreApplication::applicationFilePath();
    context.upgraderPath = QCoreApplication::applicationDirPath() + QStringLiteral("/upgrader");
    context.processId = QCoreApplication::applicationPid();
    return context;
}

QString TUpdateInstaller::updatesFolder() const
{
    return folderWithoutSlash(m_context.programFolder) + QStringLiteral("/Updates");
}

// Entries are separated by an empty line written with carriage returns; e.g. entries A and B give
// "A\r\rB".
void TUpdateInstaller::addSummary(const QString& entry)
{
    if (!m_summary.isEmpty())
        m_summary += QStringLiteral("\r\r");
    m_summary += entry;
}

void TUpdateInstaller::InstallUpdates()
{
    // Each call starts with an empty summary and no recorded errors.
    m_summary.clear();
    ErrorsOccurred = false;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        tupdateinfofelder& slot = m_slots[i];
        // A slot without a local file was not downloaded and is skipped without any summary entry.
        if (slot.LocalFile.isEmpty())
            continue;
        // Nothing in Updates is unpacked or started unless it verifies as downloaded;
        // one that does not counts as missing.
        const bool exists = QFileInfo::exists(slot.LocalFile) && verifiedDownload(slot);
        // The slot's index selects its kind, so the order of the slots must match UpdateKind's
        // values.
        switch (UpdateKind(i)) {
        case UpdateKind::Komplett:
            installSetup(slot, exists);
            break;
        case UpdateKind::Datenbank:
            installDatabase(slot, exists);
            break;
        case UpdateKind::Hilfe:
            installHelp(slot, exists);
            break;
        case UpdateKind::Doku:
            installDocumentation(slot, exists);
            break;
        case UpdateKind::Programm:
            installProgram(slot, exists);
            break;
        }
        // When the file is gone (unpacked and deleted, or refused), its signature file goes too; a
        // file that stays, such as a setup or a failed archive, keeps its signature.
        if (!QFileInfo::exists(slot.LocalFile))
            QFile::remove(slot.LocalFile + QString(UpdateSignature::kSuffix));
        // A program about to end, or a failure page to show, ends the loop; later slots are left
        // untouched.
        if (m_closeManager || !m_errorPage.isEmpty())
            break;
    }
    m_tables.clearSelectedOnlyViewFlag();
}

bool TUpdateInstaller::verifiedDownload(const tupdateinfofelder& slot)
{
    const QString signaturePath = slot.LocalFile + QString(UpdateSignature::kSuffix);
    // One byte over the limit is read, so an oversized signature file reaches the verification
    // longer than kMaxFileSize.
    std::optional<QByteArray> signature;
    QFile signatureFile(signaturePath);
    if (signatureFile.open(QIODevice::ReadOnly))
        signature = signatureFile.read(UpdateSignature::kMaxFileSize + 1);
    // A folder or an unreadable file has no content that could verify.
    QByteArray content;
    QFile file(slot.LocalFile);
    if (QFileInfo(slot.LocalFile).isFile() && file.open(QIODevice::ReadOnly))
        content = file.readAll();
    file.close();
    // Without a readable signature file the download counts as unfinished; otherwise the signature
    // is weighed against the remote name, the content and the version, and an empty refusal means
    // accepted.
    const QString refusal = signature
        ? UpdateVerification::refusal(signature, slot.RemoteFile, content, slot.Version)
        : UpdateTexts::notDownloaded(QFileInfo(slot.LocalFile).fileName());
    if (refusal.isEmpty())
        return true;
    qWarning().noquote() << "update:" << slot.LocalFile << "refused:" << refusal;
    Platform::messages().error(refusal);
    // On refusal the file and its signature are deleted after the error is shown, so the slot is
    // handled as missing.
    if (QFileInfo(slot.LocalFile).isFile())
        QFile::remove(slot.LocalFile);
    QFile::remove(signaturePath);
    return false;
}

void TUpdateInstaller::ShowCompletion()
{
    if (ErrorsOccurred)
        Platform::messages().information(UpdateTexts::errorsOccurred());
    m_mayClose = true;
}

// Sets the installer's closing state, which also stops InstallUpdates' loop, and the process-wide
// flags for ending without a question.
void TUpdateInstaller::endProgramForUpdate()
{
    m_mayClose = true;
    m_closeManager = true;
    ProcessFlags::terminationRequested = true;
    ProcessFlags::quitWithoutAsking = true;
}

// A missing or refused setup, or one that neither starter could run, falls through to the warning
// and sets the error page.
void TUpdateInstaller::installSetup(tupdateinfofelder& slot, bool exists)
{
    bool started = false;
    if (exists) {
        Platform::messages().information(
            UpdateTexts::setupStarting(QDir::toNativeSeparators(slot.LocalFile)));
        // The program ends with the setup: the project is not to be lost on the way.
        if (m_mayEndProgram && !m_mayEndProgram()) {
            // Cancelling sets no error page and no closing state, so the loop goes on with the
            // next slot.
            EndCancelled = true;
            addSummary(UpdateTexts::installationCancelled(QDir::toNativeSeparators(slot.LocalFile)));
            return;
        }
        const QFileInfo setup(slot.LocalFile);
        // An executable file is started directly, in its own folder; any other file is handed to
        // the desktop's opener.
        if (setup.isFile() && setup.isExecutable())
            started = m_starter.startDetached(
                { setup.absoluteFilePath(), {}, setup.absolutePath(), {} });
        else
            started = m_starter.openWithShell(setup.absoluteFilePath());
    }
    if (started) {
        SetupStarted = true;
        endProgramForUpdate();
        return;
    }
    Platform::messages().warning(UpdateTexts::setupCannotStart());
    m_errorPage = { UpdateTexts::setupCannotStart() };
}

void TUpdateInstaller::installDatabase(tupdateinfofelder& slot, bool exists)
{
    bool ok = false;
    if (exists) {
        // What the user taught the submission assistant outlives the new tables.
        m_tables.keepLearnedForms();
        // When the tables cannot close, the slot ends with no summary entry and without setting
        // ErrorsOccurred.
        if (!m_tables.CloseServiceTables()) {
            Platform::messages().error(UpdateTexts::couldNotCloseDatabase());
            return;
        }
        try {
            // The page store lives beside the service database but is the user's: a
            // database update never replaces it.
            const QString pages = PageStore::fileName();
            // The page store's file and its -wal, -shm and -journal side files are passed to be
            // kept, so unpacking leaves them as they are.
            ok = unpackLogged(slot.LocalFile,
                              folderWithoutSlash(m_context.programFolder) + QStringLiteral("/DATEN"),
                              { pages, pages + QStringLiteral("-wal"), pages + QStringLiteral("-shm"),
                                pages + QStringLiteral("-journal") });
        } catch (...) {
            // Any exception while unpacking counts as a failed install, so the tables are still
            // reopened below.
            ok = false;
        }
    }
    recordArchive(slot, ok, DatabaseInstalled, &TRegistryEintraege::verSD,
                  &TAktuelleVersionInfo::verSD,
                  ok ? UpdateTexts::databaseInstalled()
                     : UpdateTexts::databaseFailed(QDir::toNativeSeparators(slot.LocalFile)));
    // The tables are reopened whether or not the unpacking worked; learned forms are written back
    // only into tables that opened.
    if (exists && !m_tables.OpenServiceTables())
        Platform::messages().error(UpdateTexts::couldNotOpenDatabase());
    else if (exists)
        m_tables.restoreLearnedForms();
}

void TUpdateInstaller::installHelp(tupdateinfofelder& slot, bool exists)
{
    // Help is unpacked straight into the program folder; a missing or refused file gives the
    // failure entry and sets ErrorsOccurred.
    const bool ok
        = exists && unpackLogged(slot.LocalFile, folderWithoutSlash(m_context.programFolder));
    recordArchive(slot, ok, HelpInstalled, &TRegistryEintraege::verOH, &TAktuelleVersionInfo::verOH,
                  ok ? UpdateTexts::helpInstalled()
                     : UpdateTexts::helpFailed(QDir::toNativeSeparators(slot.LocalFile)));
}

void TUpdateInstaller::installDocumentation(tupdateinfofelder& slot, bool exists)
{
    const QString folder
        = folderWithoutSlash(m_context.programFolder) + QStringLiteral("/dokumentation");
    // mkpath also succeeds when the folder already exists.
    const bool ok = exists && QDir().mkpath(folder) && unpackLogged(slot.LocalFile, folder);
    recordArchive(slot, ok, DocumentationInstalled, &TRegistryEintraege::verDK,
                  &TAktuelleVersionInfo::verDK,
                  ok ? UpdateTexts::documentationInstalled()
                     : UpdateTexts::documentationFailed(QDir::toNativeSeparators(slot.LocalFile)));
}

// Shared ending of the archive kinds: success sets the kind's installed flag and copies the slot's
// version into the settings field and the installed-version field named by the member pointers;
// failure only sets ErrorsOccurred. Either way the entry is added to the summary.
void TUpdateInstaller::recordArchive(const tupdateinfofelder& slot, bool ok, bool& installed,
                                     QString TRegistryEintraege::*settingsVersion,
                                     QString TAktuelleVersionInfo::*installedVersion,
                                     const QString& entry)
{
    if (ok) {
        installed = true;
        m_settings.*settingsVersion = slot.Version;
        m_versions.*installedVersion = slot.Version;
    } else {
        ErrorsOccurred = true;
    }
    addSummary(entry);
}

void TUpdateInstaller::installProgram(tupdateinfofelder& slot, bool exists)
{
    const QFileInfo executable(m_context.executablePath);
    const QFileInfo upgrader(m_context.upgraderPath);
    // The new executable is expected in Updates under the running executable's file name; e.g. a
    // running ".../bin/sendora" gives "<programFolder>/Updates/sendora".
    const QString newExecutable = updatesFolder() + u'/' + executable.fileName();

    // Asked before the archive is unpacked (and deleted), so a cancelled update can be
    // installed later from the same download.
    if (exists && m_mayEndProgram && !m_mayEndProgram()) {
        EndCancelled = true;
        addSummary(UpdateTexts::installationCancelled(QDir::toNativeSeparators(slot.LocalFile)));
        return;
    }

    // The upgrader only replaces what the archive really brought: without it, claiming
    // success and restarting would leave the old program running as if updated.
    bool ok = exists && upgrader.isFile() && upgrader.isExecutable()
        && unpackLogged(slot.LocalFile, updatesFolder()) && QFileInfo(newExecutable).isFile();
    if (ok) {
        Platform::messages().information(UpdateTexts::programInstalled());
        const QDir executableFolder = executable.absoluteDir();
        // The path is given relative to the executable's folder; one that would climb out with
        // ".." is passed as absolute instead.
        QString newRelative = executableFolder.relativeFilePath(newExecutable);
        if (newRelative.startsWith(QLatin1String("..")))
            newRelative = QFileInfo(newExecutable).absoluteFilePath();
        ProcessStarter::Command command;
        command.program = upgrader.absoluteFilePath();
        // The upgrader leaves its result in "Updates", where the next start reads it.
        command.arguments = { QStringLiteral("--wait-pid"), QString::number(m_context.processId),
                              QStringLiteral("--result"), UpgradeResult::path(m_context.programFolder),
                              executable.fileName(), newRelative, executable.fileName() };
        // The upgrader runs in the executable's folder, the folder the relative path above refers
        // to.
        command.workingDirectory = executableFolder.absolutePath();
        // The restarted program must find the same program folder, however it was chosen.
        command.environment
            = { { QStringLiteral("SENDORA_HOME"), folderWithoutSlash(m_context.programFolder) } };
        // Success now depends on the upgrader really starting.
        ok = m_starter.startDetached(command);
    }
    if (ok) {
        m_versions.programVersion = slot.Version;
        ProgramInstalled = true;
        // The quit request takes effect only once control returns to the event loop, after
        // InstallUpdates has left its loop.
        m_starter.requestQuit();
        endProgramForUpdate();
        return;
    }
    // Any failed step leaves the program version unchanged and sets the error page; the archive is
    // kept unless its unpacking had already succeeded.
    m_errorPage = UpdateTexts::programFailedPage(QDir::toNativeSeparators(slot.LocalFile));
}
