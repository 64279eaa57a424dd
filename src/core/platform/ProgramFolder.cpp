/*
 * Chooses and prepares the folder that holds the program's files, then fills it from the installed
 * defaults. processInputs gathers the command-line option, the SENDORA_HOME variable, the
 * executable's folder and the per-user data location. resolve tries them in that order of priority
 * and hands the first one it picks to useFolder, which creates the folder, checks it can be
 * written and records it with a trailing slash. seedFromDefaults then copies each default file the
 * folder lacks, using the folder and defaults folder recorded by the last successful useFolder.
 */
#include "core/platform/ProgramFolder.h"

#include "core/platform/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// Makes the path absolute against the current directory and normalises it. For example,
// "data/../sd" run from "/home/u" gives "/home/u/sd/", so callers can append file names directly.
QString withTrailingSlash(const QString& folder)
{
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

bool ProgramFolder::isWritableFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // Tests writability by creating a real file: the XXXXXX is replaced by a unique suffix, and
    // the file is removed again when probe goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".sendora-write-test-XXXXXX")));
    return probe.open();
}

bool ProgramFolder::looksLikeProgramFolder(const QString& folder)
{
    const QDir dir(folder);
    return QFileInfo(dir.filePath(QStringLiteral("sd.ini"))).isFile()
        || QFileInfo(dir.filePath(QStringLiteral("DATEN"))).isDir();
}

// For an executable in "/usr/bin" this gives "/usr/share/sendora".
QString ProgramFolder::defaultsFolderFor(const QString& executableFolder)
{
    return QDir::cleanPath(executableFolder + QStringLiteral("/../share/sendora"));
}

ProgramFolder::Inputs ProgramFolder::processInputs(const QString& homeOption)
{
    Inputs in;
    in.homeOption = homeOption;
    in.homeEnvironment = qEnvironmentVariable("SENDORA_HOME");
    in.executableFolder = QCoreApplication::applicationDirPath();
    in.userDataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    in.defaultsFolder = defaultsFolderFor(in.executableFolder);
    return in;
}

QStringList ProgramFolder::seed(const QString& defaultsFolder, const QString& target)
{
    QStringList failures;
    if (defaultsFolder.isEmpty() || !QFileInfo(defaultsFolder).isDir())
        return failures;
    const QDir source(defaultsFolder);
    const QDir destination(target);
    // When the defaults folder is also the target, seeding would copy nothing new, so it is
    // skipped.
    if (QFileInfo(source.absolutePath()) == QFileInfo(destination.absolutePath()))
        return failures;
    QDirIterator it(defaultsFolder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = source.relativeFilePath(from);
        const QString to = destination.filePath(relative);
        // Files already in the target are never overwritten, so the user's edited copies survive
        // repeated seeding.
        if (QFileInfo::exists(to))
            continue;
        // For a file at the top of the defaults folder, the folder of the relative path is ".",
        // which mkpath accepts. A failed copy is listed, and the remaining files are still copied.
        if (!destination.mkpath(QFileInfo(relative).path()) || !AtomicFile::copy(from, to)) {
            failures << relative;
            continue;
        }
        // Installed defaults are read-only; the user's copies must not be.
        QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner
                                      | QFile::ReadOwner);
    }
    return failures;
}

bool ProgramFolder::useFolder(const QString& folder, Source source,
                              const QString& defaultsFolder)
{
    if (!QDir().mkpath(folder)) {
        m_error = QCoreApplication::translate("ProgramFolder",
                                              "The program folder %1 cannot be created.")
                      .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    if (!isWritableFolder(folder)) {
        m_error = QCoreApplication::translate("ProgramFolder",
                                              "The program folder %1 is not writable.")
                      .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    m_path = withTrailingSlash(folder);
    m_source = source;
    m_defaultsFolder = defaultsFolder;
    m_error.clear();
    return true;
}

bool ProgramFolder::seedFromDefaults()
{
    m_seedFailures = seed(m_defaultsFolder, m_path);
    return m_seedFailures.isEmpty();
}

bool ProgramFolder::resolve(const Inputs& in)
{
    // If an option or environment folder cannot be used, resolve fails with m_error set; it does
    // not fall back to the later candidates.
    if (!in.homeOption.isEmpty())
        return useFolder(in.homeOption, Source::Option, in.defaultsFolder);
    if (!in.homeEnvironment.isEmpty())
        return useFolder(in.homeEnvironment, Source::Environment, in.defaultsFolder);
    // The executable's own folder is used only when it already holds sd.ini or DATEN and can be
    // written; otherwise the per-user data location is used.
    if (!in.executableFolder.isEmpty() && looksLikeProgramFolder(in.executableFolder)
        && isWritableFolder(in.executableFolder))
        return useFolder(in.executableFolder, Source::ExecutableFolder, in.defaultsFolder);
    if (in.userDataFolder.isEmpty()) {
        m_error = QCoreApplication::translate(
            "ProgramFolder", "No folder for the program's files could be found.");
        return false;
    }
    return useFolder(in.userDataFolder, Source::UserDataFolder, in.defaultsFolder);
}
