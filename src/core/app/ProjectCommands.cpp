/*
 * Runs the main window's project commands (new, open, save, save as, exit, close query) and the
 * recovery copy written after a termination signal, on a TSdProjectContainer whose first project
 * is the one shown. Everything visible goes through the Host: form contents, caption, busy state,
 * details module and recent files. Saving clears the project's AnmeldeStatus, copies the form into
 * the project, refills the status from the data module when one is open, and writes the container
 * under the chosen name. Loading sets the container's file name, loads, and shows the single
 * project. m_untitled tells whether the file name is a real file or the untitled placeholder, and
 * every save question depends on it. A recovery copy is a pair in one folder, recovery.sit with
 * the projects and recovery.ini with the name the project had; a later successful save deletes the
 * pair.
 */
#include "core/app/ProjectCommands.h"

#include "core/app/ProcessFlags.h"
#include "core/app/TGlobaleVariablen.h"
#include "core/app/TdmStorage.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/IniFile.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/platform/WaitIndicator.h"
#include "core/project/TSdProjectContainer.h"
#include "core/services/TDatenmodul.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Gives the free functions below tr() in the TfrmHauptFormular context; the second argument of
// each call is the disambiguation text.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(TfrmHauptFormular)
};

// Only changes separators for display, e.g. "C:/data/site.sit" is shown as "C:\data\site.sit" on
// Windows and stays unchanged elsewhere.
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Beside the recovery copy: the file name the project had, empty for an untitled one.
QString recoveryNamePath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("recovery.ini"));
}

// Section and key in recovery.ini; an empty value marks an untitled project.
const QLatin1String kRecoverySection {"Recovery"};
const QLatin1String kRecoveryFileKey {"File"};

// Removes both files of the pair; a missing file only makes QFile::remove return false, so a
// folder without a copy just stays as it is.
void removeRecoveryCopy(const QString& folder)
{
    QFile::remove(ProjectCommands::recoveryFilePath(folder));
    QFile::remove(recoveryNamePath(folder));
}

// Shows the wait window and makes the window busy for the life of the object; both are
// undone on every way out, also when an error leaves the command.
class BusyScope
{
public:
    // Starts with the wait window shown and the host busy; the two flags record this so that
    // hideWait() and end() undo each part once only.
    BusyScope(ProjectCommands::Host& host, const QString& text)
        : m_host(host)
    {
        Platform::waitIndicator().showWait(ProjectCommands::waitCaption(), text, false, false);
        m_host.setBusy(true);
    }
    ~BusyScope() { end(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    // Closes the wait window early (before a message box).
    void hideWait()
    {
        // Repeated calls do nothing, so the destructor may follow an early hideWait().
        if (m_waitShown) {
            Platform::waitIndicator().hideWait();
            m_waitShown = false;
        }
    }
    // Called by the destructor as well, also when an exception leaves the command.
    void end()
    {
        hideWait();
        if (m_busy) {
            m_host.setBusy(false);
            m_busy = false;
        }
    }

private:
    ProjectCommands::Host& m_host;
    bool m_waitShown = true;
    bool m_busy = true;
};

} // namespace

// Keeps references only: the container and the host must outlive this object.
ProjectCommands::ProjectCommands(TSdProjectContainer& container, Host& host)
    : m_container(container)
    , m_host(host)
{
}

// --- texts -------------------------------------------------------------------------------

QString ProjectCommands::saveFileQuestion(const QString& path)
{
    return Tr::tr("Would you like to save file %1 now?", "IDS_DateiSpeichern").arg(shown(path));
}

QString ProjectCommands::saveFormDataQuestion()
{
    return Tr::tr("Would you like to save current form data?", "IDS_FormularSpeichern");
}

QString ProjectCommands::saveFormDataNowQuestion()
{
    return Tr::tr("Would you like to save the current form data now?", "IDS_FormularJetztSpeichern");
}

QString ProjectCommands::exitQuestion()
{
    return Tr::tr("Would you like to exit the program now?", "IDS_ProgrammBeenden");
}

QString ProjectCommands::loadErrorText(const QString& path)
{
    return Tr::tr("Error while loading file %1", "IDS_FehlerBeimLaden").arg(shown(path));
}

QString ProjectCommands::writeBackErrorText()
{
    return Tr::tr("Exception while reading", "IDS_AusnahmeBeimLesen");
}

QString ProjectCommands::savedText(const QString& path)
{
    return Tr::tr("File %1 has been saved.", "IDS_DateiGespeichert").arg(shown(path));
}

QString ProjectCommands::incompleteFileText(const QString& path)
{
    return Tr::tr("The file %1 is incomplete: it ends inside a project. What could be read "
                  "has been loaded. Check the project before you save it.",
                  "IDS_DateiUnvollstaendig")
        .arg(shown(path));
}

QString ProjectCommands::recoveredQuestion(const QString& path)
{
    return Tr::tr("A project with unsaved changes was recovered when the program was ended "
                  "last time (%1). Would you like to open it? If not, the recovered copy is "
                  "deleted.",
                  "IDS_ProjektWiederhergestellt")
        .arg(shown(path));
}

QString ProjectCommands::waitCaption()
{
    return Tr::tr("Please wait ...", "IDS_BitteWarten");
}

QString ProjectCommands::loadingText()
{
    return Tr::tr("Loading file, please wait ...", "IDS_DateiLaden");
}

QString ProjectCommands::savingText()
{
    return Tr::tr("Saving data, please wait ...", "IDS_DatenSpeichern");
}

// startPath may be a folder or a file that does not exist, as openProject passes the given path on
// when it is no file.
FileDialogs::Options ProjectCommands::openDialogOptions(const QString& startPath)
{
    FileDialogs::Options options;
    options.title = Tr::tr("Load details file", "IDS_OeffnenTitel");
    options.filter = Tr::tr("Site details files|*.sit|All files|*.*", "IDS_DateiFilter");
    options.startPath = startPath;
    options.defaultSuffix = QStringLiteral("sit");
    options.mustExist = true;
    return options;
}

FileDialogs::Options ProjectCommands::saveDialogOptions()
{
    FileDialogs::Options options;
    options.title = Tr::tr("Saving details file", "IDS_SpeichernTitel");
    options.filter = Tr::tr("Site details files|*.sit|All files|*.*", "IDS_DateiFilter");
    options.defaultSuffix = QStringLiteral("sit");
    options.confirmOverwrite = true;
    return options;
}

// --- state -------------------------------------------------------------------------------

TSdProjectData* ProjectCommands::currentProject() const
{
    // Only the first project counts; an empty container gives null, which saveToPath answers by
    // adding a project.
    return m_container.ProjectCount() > 0 ? m_container.Project(0) : nullptr;
}

QString ProjectCommands::fileName() const
{
    return m_container.Filename();
}

// An untitled project's name is the translated placeholder and is read again after a language
// change; a real file name is kept.
void ProjectCommands::languageChanged()
{
    if (m_untitled)
        m_container.SetFilename(TdmStorage::untitledFileName());
}

// The modified flags are cleared last, so that changes made by the steps before do not count as
// unsaved work.
void ProjectCommands::createDefaultProject()
{
    TSdProjectData* project = m_container.NewDefaultProject(m_host.uiLanguage());
    m_untitled = true;
    GlobaleVariablen.LastRTFReportPath.clear();
    m_host.defaultProjectCreated();
    m_host.showProjectInForm(*project);
    m_host.setCaptionFile({});
    m_container.SetAllModified(false);
}

// --- saving ------------------------------------------------------------------------------

bool ProjectCommands::saveToPath(const QString& path)
{
    // The busy scope sits in its own block so that the wait window is closed and the host enabled
    // before an error message is shown. Only SdError is caught; anything else leaves through the
    // scope's destructor. The status is cleared before the copy, so a closed data module saves an
    // empty status. On a failed write the old file name is restored; the recovery copy is deleted
    // and the file added to the recent list only once the write succeeded.
    QString error;
    bool saved = false;
    {
        BusyScope busy(m_host, savingText());
        try {
            TSdProjectData* project = currentProject();
            if (!project)
                project = m_container.AddProject();
            project->AnmeldeStatus().Clear();
            m_host.copyFormToProject(*project);
            if (m_datenmodul && m_datenmodul->isOpen())
                m_datenmodul->FillSubmissionState(project->AnmeldeStatus());
            // The project keeps its old file name unless the new file was written.
            const QString previous = m_container.Filename();
            m_container.SetFilename(path);
            try {
                m_container.SaveProjects();
            } catch (...) {
                m_container.SetFilename(previous);
                throw;
            }
            m_untitled = false;
            saved = true;
            if (!m_openRecovery.isEmpty()) {
                removeRecoveryCopy(m_openRecovery);
                m_openRecovery.clear();
            }
            m_recentFiles.add(path);
            m_host.recentFilesChanged();
        } catch (const SdError& e) {
            error = e.text();
        }
    }
    if (!saved) {
        Platform::messages().error(error);
        return false;
    }
    return true;
}

// Uses the current file's folder if it still exists; an untitled project or a removed folder falls
// back to the documents folder.
QString ProjectCommands::dialogStartFolder() const
{
    if (!m_untitled) {
        const QFileInfo current(m_container.Filename());
        if (current.absoluteDir().exists())
            return current.absolutePath();
    }
    return documentsFolder();
}

QString ProjectCommands::documentsFolder()
{
    // An empty documents location, or one that is not a folder, gives the home folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// Returns an empty string both when the dialog was cancelled and when the save failed; the caption
// changes only after a successful save.
QString ProjectCommands::saveProjectAs()
{
    FileDialogs::Options options = saveDialogOptions();
    options.startPath = dialogStartFolder();
    const QString path = Platform::fileDialogs().saveFile(options);
    if (path.isEmpty())
        return {};
    if (!saveToPath(path))
        return {};
    m_host.setCaptionFile(path);
    return path;
}

bool ProjectCommands::saveToOwnFile()
{
    return saveToPath(m_container.Filename());
}

bool ProjectCommands::saveProject()
{
    // A pending edit in the data module is stored first; if that fails, nothing is saved.
    try {
        if (m_datenmodul)
            m_datenmodul->PostPendingEdit();
    } catch (const SdError& e) {
        Platform::messages().error(e.text());
        return false;
    }
    QString path;
    if (!m_untitled) {
        if (!saveToOwnFile())
            return false;
        path = m_container.Filename();
    } else {
        path = saveProjectAs();
        if (path.isEmpty())
            return false;
    }
    m_host.showStatusText(savedText(path));
    return true;
}

// Go when nothing is modified or the user answers No. Saving to its own file gives Go or Failed.
// For an untitled project an empty Save As result, cancelled or failed, gives Cancelled.
ProjectCommands::SaveAnswer ProjectCommands::offerToSave()
{
    if (!m_container.AnyModified())
        return SaveAnswer::Go;
    const QString question = m_untitled ? saveFormDataQuestion()
                                        : saveFileQuestion(m_container.Filename());
    if (Platform::messages().confirm(question, Messages::Buttons::YesNo) != Messages::Result::Yes)
        return SaveAnswer::Go;
    if (!m_untitled)
        return saveToOwnFile() ? SaveAnswer::Go : SaveAnswer::Failed;
    return saveProjectAs().isEmpty() ? SaveAnswer::Cancelled : SaveAnswer::Go;
}

// --- commands ----------------------------------------------------------------------------

bool ProjectCommands::newProject()
{
    // Switches to the details module before the save question, so the question is asked there.
    m_host.switchToDetailsModule();
    // A project that could not be saved is not thrown away.
    if (offerToSave() != SaveAnswer::Go)
        return false;
    // The default project replaces the old one only after offerToSave answered Go.
    createDefaultProject();
    if (m_datenmodul && m_datenmodul->isOpen()) {
        try {
            // A failure here is reported but does not undo the new project, and the command still
            // returns true.
            m_datenmodul->ClearAllLastSubmitted();
        } catch (const SdError& e) {
            Platform::messages().error(e.text());
        }
    }
    return true;
}

bool ProjectCommands::openProject(const QString& path)
{
    QString file = path;
    // An empty path, or one that is no existing file, opens the dialog; the dialog starts at the
    // given path or, for an empty one, at dialogStartFolder().
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        file = Platform::fileDialogs().openFile(
            openDialogOptions(path.isEmpty() ? dialogStartFolder() : path));
        if (file.isEmpty())
            return false;
    }

    Messages& messages = Platform::messages();
    try {
        if (m_datenmodul)
            m_datenmodul->PostPendingEdit();
    } catch (const SdError& e) {
        messages.error(e.text());
        return false;
    }

    // Asked before the wait window comes up and the window is disabled, so that the
    // question and a Save As dialog can be answered. A cancelled Save As only skips the
    // new default project: the file is loaded all the same. A save that failed keeps the
    // project, which would be lost otherwise.
    const SaveAnswer answer = offerToSave();
    if (answer == SaveAnswer::Failed)
        return false;

    QString error;
    bool loaded = false;
    bool writeBackFailed = false;
    bool incomplete = false;
    {
        BusyScope busy(m_host, loadingText());
        // Cancelled keeps the old project in memory while the file is loaded; only Go replaces it
        // with a default project first.
        if (answer == SaveAnswer::Go)
            createDefaultProject();

        // LoadProjects reads the file named here, so the name is set before the load.
        m_container.SetFilename(file);
        try {
            m_container.LoadProjects();
            // Exactly one project counts as loaded; zero or several give the load error text with
            // the modified flags cleared.
            if (m_container.ProjectCount() == 1) {
                TSdProjectData* project = m_container.Project(0);
                m_untitled = false;
                m_host.showProjectInForm(*project);
                if (m_datenmodul && m_datenmodul->isOpen()) {
                    try {
                        // A positive count from WriteBackSubmissionState is taken as a failure and
                        // reported after the load.
                        writeBackFailed =
                            m_datenmodul->WriteBackSubmissionState(project->AnmeldeStatus()) > 0;
                    } catch (const SdError&) {
                        // Not stored (a full disk): the project is loaded all the same.
                        writeBackFailed = true;
                    }
                }
                m_host.setCaptionFile(file);
                // A file cut short keeps its project modified: whether what is left
                // replaces the file is the user's decision.
                incomplete = m_container.LoadedIncomplete();
                if (!incomplete)
                    m_container.SetAllModified(false);
                m_host.switchToDetailsModule();
                m_host.showFirstDetailsSection();
                loaded = true;
                // Only a file that loaded joins the list of recently used files.
                m_recentFiles.add(file);
                m_host.recentFilesChanged();
            } else {
                m_container.SetAllModified(false);
                error = loadErrorText(file);
            }
        } catch (const SdError& e) {
            error = e.text();
        }
        // The wait window closes before the default project is made, and all messages come after
        // the scope, once the host is no longer busy.
        busy.hideWait();
        // A failed load ends with a fresh default project, so no half-loaded project remains in
        // the form.
        if (!loaded)
            createDefaultProject();
    }
    // Messages come in a fixed order: the incomplete-file warning, then the write-back error, then
    // the load error.
    if (incomplete)
        messages.warning(incompleteFileText(file));
    if (writeBackFailed)
        messages.error(writeBackErrorText());
    if (!loaded)
        messages.error(error);
    return loaded;
}

// m_saveAnsweredForExit is true only while closeWindow() runs and is reset right after it, so only
// a closeQuery run during that call skips the second save question.
void ProjectCommands::exitProgram()
{
    if (m_container.AnyModified()) {
        const QString question = m_untitled ? saveFormDataQuestion()
                                            : saveFileQuestion(m_container.Filename());
        if (Platform::messages().confirm(question, Messages::Buttons::YesNo)
            == Messages::Result::Yes) {
            // A save that did not happen (Save As cancelled, or failed) leaves the project
            // modified: the closing then offers it once more, with Cancel.
            if (m_untitled)
                saveProjectAs();
            else
                saveToOwnFile();
        } else {
            // Answered: the closing that follows does not ask about saving a second time.
            m_saveAnsweredForExit = true;
        }
    }
    m_host.closeWindow();
    m_saveAnsweredForExit = false;
}

// quitWithoutAsking skips every question. Otherwise the exit question comes first, then, for a
// modified project whose save question was not already answered, Yes/No/Cancel; Yes closes only if
// the save succeeded, and Cancel or any other result keeps the window open.
bool ProjectCommands::closeQuery()
{
    if (ProcessFlags::quitWithoutAsking)
        return true;
    Messages& messages = Platform::messages();
    if (messages.confirm(exitQuestion(), Messages::Buttons::YesNo) != Messages::Result::Yes)
        return false;
    if (!m_container.AnyModified() || m_saveAnsweredForExit)
        return true;
    const QString question = m_untitled ? saveFormDataNowQuestion()
                                        : saveFileQuestion(m_container.Filename());
    switch (messages.confirm(question, Messages::Buttons::YesNoCancel)) {
    case Messages::Result::Yes:
        // Closing after a failed save would lose the project.
        return m_untitled ? !saveProjectAs().isEmpty() : saveToOwnFile();
    case Messages::Result::No:
        return true;
    default:
        return false;
    }
}

// Same save question as closeQuery, without the exit question and without the flags: unmodified
// gives true, Yes needs a successful save, No gives true, anything else false.
bool ProjectCommands::saveBeforeProgramEnds()
{
    if (!m_container.AnyModified())
        return true;
    const QString question = m_untitled ? saveFormDataNowQuestion()
                                        : saveFileQuestion(m_container.Filename());
    switch (Platform::messages().confirm(question, Messages::Buttons::YesNoCancel)) {
    case Messages::Result::Yes:
        return m_untitled ? !saveProjectAs().isEmpty() : saveToOwnFile();
    case Messages::Result::No:
        return true;
    default:
        return false;
    }
}

// --- recovery after a termination signal ---------------------------------------------------

QString ProjectCommands::recoveryFilePath(const QString& folder)
{
    // The project part of the pair; recoveryNamePath names the other part.
    return QDir(folder).filePath(QStringLiteral("recovery.sit"));
}

void ProjectCommands::discardRecoveryCopy(const QString& folder)
{
    removeRecoveryCopy(folder);
}

// Nothing is written when there is no project or nothing is modified, and false is returned.
bool ProjectCommands::writeRecoveryCopy(const QString& folder)
{
    TSdProjectData* project = currentProject();
    if (!project || !m_container.AnyModified())
        return false;
    try {
        project->AnmeldeStatus().Clear();
        m_host.copyFormToProject(*project);
        if (m_datenmodul && m_datenmodul->isOpen())
            m_datenmodul->FillSubmissionState(project->AnmeldeStatus());
        // The projects are written to memory first, so a failure while writing them leaves the
        // files on disk unchanged.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        m_container.WriteProjects(buffer);
        // The project first: when it cannot be written, an older copy stays whole with
        // its name. An older copy is always an earlier state of this very project (it
        // was offered at start), so a name left from it still fits.
        if (!AtomicFile::write(recoveryFilePath(folder), bytes))
            return false;
        IniFile name(recoveryNamePath(folder));
        name.writeString(kRecoverySection, kRecoveryFileKey,
                         m_untitled ? QString() : m_container.Filename());
        return name.save();
    } catch (const SdError&) {
        return false;
    }
}

// Without recovery.sit it returns false and asks nothing. The question names the original file, or
// the copy's own path when the recorded name is empty or missing.
bool ProjectCommands::offerRecovery(const QString& folder)
{
    const QString path = recoveryFilePath(folder);
    if (!QFileInfo(path).isFile())
        return false;
    IniFile name(recoveryNamePath(folder));
    name.load();
    const QString original = name.readString(kRecoverySection, kRecoveryFileKey, QString());
    Messages& messages = Platform::messages();
    const Messages::Result answer = messages.confirm(
        recoveredQuestion(original.isEmpty() ? path : original), Messages::Buttons::YesNo);
    // The session ending while the question is open closes it without an answer: the
    // copy is kept for the next start, only a real "No" deletes it.
    if (ProcessFlags::sessionEnding)
        return false;
    if (answer != Messages::Result::Yes) {
        removeRecoveryCopy(folder);
        return false;
    }

    QString error;
    bool loaded = false;
    {
        BusyScope busy(m_host, loadingText());
        // The copy is loaded under its own path, and the name is changed only after a successful
        // load, so a later save writes to the original file and not to recovery.sit.
        m_container.SetFilename(path);
        try {
            m_container.LoadProjects();
            loaded = m_container.ProjectCount() == 1;
            // A load that does not give exactly one project leaves both recovery files in place,
            // and a default project is shown instead.
            if (!loaded)
                error = loadErrorText(path);
        } catch (const SdError& e) {
            error = e.text();
        }
        if (loaded) {
            m_untitled = original.isEmpty();
            m_container.SetFilename(m_untitled ? TdmStorage::untitledFileName() : original);
            m_host.showProjectInForm(*m_container.Project(0));
            m_host.setCaptionFile(m_untitled ? QString() : original);
            // Unsaved it was, unsaved it stays until the user saves it.
            m_container.SetAllModified(true);
            m_host.switchToDetailsModule();
            m_host.showFirstDetailsSection();
            // Remembered so that the next successful save deletes this folder's copy.
            m_openRecovery = folder;
        } else {
            createDefaultProject();
        }
        busy.hideWait();
    }
    if (!loaded)
        messages.error(error);
    return loaded;
}
