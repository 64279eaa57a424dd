/*
 * Puts an update into a target folder, either by copying the files of a source folder or by
 * unpacking a zip archive through libzip. An archive is never written into the target directly.
 * Each entry's name is checked by safeRelativePath, symbolic links are refused, and the entries
 * are extracted into a hidden temporary folder inside the target. Only when every entry succeeded
 * does moveIntoPlace move them across, saving replaced files in a backup folder to restore them on
 * failure. Names listed in keep are passed over with a note, and every problem is collected as a
 * text in the UnpackOutcome.
 */
#include "core/update/UnpackUpdate.h"

#include "core/platform/AtomicFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>
#include <sys/stat.h>
#include <zip.h>

namespace {

// The entry's path below the target, or none when the name must be refused. Empty
// components and "." are dropped (so "./" gives an empty path: nothing to extract); a
// folder entry keeps no final "/".
std::optional<QString> safeRelativePath(const QString& name)
{
    // Backslashes, NUL characters and absolute paths are refused outright rather than cleaned.
    if (name.isEmpty() || name.contains(u'\\') || name.contains(QChar(0)) || name.startsWith(u'/'))
        return std::nullopt;
    if (name.size() >= 2 && name[1] == u':' && name[0].isLetter())
        return std::nullopt; // a drive letter
    QStringList kept;
    // For example "a//./b/c.txt" gives "a/b/c.txt", while "a/../b" is refused even though it would
    // stay inside.
    for (const QString& part : name.split(u'/')) {
        if (part.isEmpty() || part == u'.')
            continue;
        if (part == QLatin1String(".."))
            return std::nullopt;
        kept.append(part);
    }
    // A folder entry such as "docs/" ends in an empty part, which is dropped, giving "docs".
    return kept.join(u'/');
}

// What the archive's Unix mode bits say about an entry; both false when the entry carries no Unix
// attributes.
struct EntryMode
{
    bool symbolicLink = false;
    bool executable = false;
};

EntryMode entryMode(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    EntryMode mode;
    // Only entries from a Unix system carry a mode, in the upper 16 bits of the external
    // attributes; for any other system, or when the call fails, both flags stay false.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0
        && system == ZIP_OPSYS_UNIX) {
        const mode_t unixMode = mode_t(attributes >> 16);
        mode.symbolicLink = S_ISLNK(unixMode);
        // Any of the owner, group or other execute bits makes the extracted file executable.
        mode.executable = (unixMode & 0111) != 0;
    }
    return mode;
}

// True when every existing component of relative below root is a real folder (no
// symbolic link that could lead out of root).
bool pathStaysInside(const QString& root, const QString& relativeFolder)
{
    // Walks the path one component at a time from root, so a link anywhere in it is caught;
    // components that do not exist yet pass.
    QString path = root;
    for (const QString& part : relativeFolder.split(u'/', Qt::SkipEmptyParts)) {
        path += u'/' + part;
        const QFileInfo info(path);
        if (info.isSymLink())
            return false;
        // A plain file where a folder is needed also fails.
        if (info.exists() && !info.isDir())
            return false;
    }
    return true;
}

QString parentOf(const QString& relative)
{
    // For example "a/b/c.txt" gives "a/b"; a name with no slash gives an empty parent, meaning the
    // top of the target.
    const qsizetype slash = relative.lastIndexOf(u'/');
    return slash < 0 ? QString() : relative.left(slash);
}

bool extractEntry(zip_t* archive, zip_uint64_t index, const QString& destination, bool executable,
                  QString& problem)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The stat is taken first so the bytes read can be compared with the archive's size
    // afterwards.
    if (zip_stat_index(archive, index, 0, &stat) != 0) {
        problem = QString::fromUtf8(zip_strerror(archive));
        return false;
    }
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (!entry) {
        problem = QString::fromUtf8(zip_strerror(archive));
        return false;
    }
    AtomicFile out(destination);
    // Executable entries get rwxr-xr-x; others keep AtomicFile's default permissions.
    if (executable) {
        out.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                           | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
    bool ok = out.open();
    if (!ok)
        problem = out.errorString();
    qint64 total = 0;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    // Reads in 64 KiB pieces until zip_fread returns 0; a negative result or a failed write ends
    // the loop with a problem text.
    while (ok) {
        const zip_int64_t n = zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0) {
            problem = QString::fromUtf8(zip_file_strerror(entry));
            ok = false;
        } else if (n == 0) {
            break;
        } else if (!out.write(QByteArrayView(buffer.constData(), n))) {
            problem = out.errorString();
            ok = false;
        }
        total += n;
    }
    zip_fclose(entry);
    // Compared only when libzip reported a size; a short read, e.g. 40000 of 65536 bytes, fails
    // the entry.
    if (ok && (stat.valid & ZIP_STAT_SIZE) && zip_uint64_t(total) != stat.size) {
        problem = QStringLiteral("size mismatch");
        ok = false;
    }
    // The file is committed only after every read, every write and the size check succeeded.
    if (ok && !out.commit()) {
        problem = out.errorString();
        ok = false;
    }
    return ok;
}

// Moves the staged files into the target. A failure puts back every file replaced so far.
bool moveIntoPlace(const QString& staging, const QString& target, const QStringList& folders,
                   QStringList& problems)
{
    // The backup folder is created inside the target; QTemporaryDir removes it and its contents
    // when the function returns.
    QTemporaryDir backup(target + QStringLiteral("/.update-backup-XXXXXX"));
    if (!backup.isValid()) {
        problems.append(QStringLiteral("cannot create a backup folder in %1").arg(target));
        return false;
    }
    struct Moved
    {
        QString placed;
        QString saved; // empty: there was no file before
    };
    QList<Moved> moved;
    // Undoes the moves newest first: removes each placed file and renames its saved original back.
    auto rollBack = [&] {
        for (auto it = moved.crbegin(); it != moved.crend(); ++it) {
            QFile::remove(it->placed);
            if (!it->saved.isEmpty())
                QFile::rename(it->saved, it->placed);
        }
    };

    // The archive's folder entries are created first, each checked so that none passes through a
    // link.
    for (const QString& folder : folders) {
        if (!pathStaysInside(target, folder) || !QDir(target).mkpath(folder)) {
            problems.append(QStringLiteral("%1: cannot create the folder").arg(folder));
            rollBack();
            return false;
        }
    }

    // Hidden and system files are moved too, and subfolders are walked, so every extracted file is
    // found.
    QDirIterator files(staging, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString relative = QDir(staging).relativeFilePath(from);
        const QString to = target + u'/' + relative;
        const QString folder = parentOf(relative);
        const QFileInfo existing(to);
        // A real folder at the file's place cannot be replaced; a link there can, since it is
        // renamed away and not followed.
        if (!pathStaysInside(target, folder)
            || !QDir(target).mkpath(folder.isEmpty() ? QStringLiteral(".") : folder)
            || (existing.isDir() && !existing.isSymLink())) {
            problems.append(QStringLiteral("%1: cannot be put in place").arg(relative));
            rollBack();
            return false;
        }
        Moved step { to, {} };
        if (existing.exists() || existing.isSymLink()) {
            // Saved originals are named by their move number, so equal names from different
            // folders do not collide in the flat backup folder.
            step.saved = backup.filePath(QString::number(moved.size()));
            if (!QFile::rename(to, step.saved)) {
                problems.append(
                    QStringLiteral("%1: the old file cannot be replaced").arg(relative));
                rollBack();
                return false;
            }
        }
        if (!QFile::rename(from, to)) {
            // The saved original goes back first, since rollBack only knows the moves already
            // completed.
            if (!step.saved.isEmpty())
                QFile::rename(step.saved, to);
            problems.append(QStringLiteral("%1: cannot be put in place").arg(relative));
            rollBack();
            return false;
        }
        moved.append(step);
    }
    return true;
}

bool isKept(const QString& relative, const QStringList& keep)
{
    // keep holds paths below the target; the match ignores case.
    return keep.contains(relative, Qt::CaseInsensitive);
}

void extractArchive(const QString& source, const QString& target, UnpackOutcome& outcome,
                    const QStringList& keep)
{
    int error = 0;
    // On failure libzip leaves its error code in error, turned into a text below.
    zip_t* archive = zip_open(QFile::encodeName(source).constData(), ZIP_RDONLY, &error);
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, error);
        outcome.problems.append(
            QStringLiteral("%1: %2").arg(source, QString::fromUtf8(zip_error_strerror(&zipError))));
        zip_error_fini(&zipError);
        outcome.ok = false;
        return;
    }

    QTemporaryDir staging(target + QStringLiteral("/.update-unpack-XXXXXX"));
    if (!staging.isValid()) {
        outcome.problems.append(
            QStringLiteral("cannot create a temporary folder in %1").arg(target));
        outcome.ok = false;
        // zip_discard closes the archive without writing anything back.
        zip_discard(archive);
        return;
    }
    const QString stagingPath = staging.path();
    QStringList folders;

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const zip_uint64_t index = zip_uint64_t(i);
        // ZIP_FL_ENC_GUESS makes libzip hand back the name converted to UTF-8 when it guesses
        // another encoding.
        const char* rawName = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
        const QString name = rawName ? QString::fromUtf8(rawName) : QString();
        const std::optional<QString> safe = safeRelativePath(name);
        // A refused entry fails the outcome, but the loop goes on so that every problem is listed;
        // nothing is moved then.
        if (!safe || entryMode(archive, index).symbolicLink) {
            outcome.problems.append(QStringLiteral("%1: refused").arg(name));
            outcome.ok = false;
            continue;
        }
        const QString relative = *safe;
        if (relative.isEmpty())
            continue; // "./": nothing to extract
        // A kept file is noted but does not fail the outcome.
        if (isKept(relative, keep)) {
            outcome.problems.append(QStringLiteral("%1: passed over, the file is the user's").arg(name));
            continue;
        }
        // The raw name decides whether an entry is a folder, since the cleaned path has lost its
        // final "/".
        if (name.endsWith(u'/')) {
            if (!QDir(stagingPath).mkpath(relative)) {
                outcome.problems.append(QStringLiteral("%1: cannot create the folder").arg(name));
                outcome.ok = false;
            }
            // Listed for moveIntoPlace so that empty folders are created in the target too.
            folders.append(relative);
            continue;
        }
        const QString folder = parentOf(relative);
        QString problem;
        if (!folder.isEmpty() && !QDir(stagingPath).mkpath(folder)) {
            problem = QStringLiteral("cannot create the folder");
        } else if (QFileInfo(stagingPath + u'/' + relative).isDir()) {
            problem = QStringLiteral("a folder of that name exists");
        } else if (extractEntry(archive, index, stagingPath + u'/' + relative,
                                entryMode(archive, index).executable, problem)) {
            continue;
        }
        outcome.problems.append(QStringLiteral("%1: %2").arg(name, problem));
        outcome.ok = false;
    }
    zip_discard(archive);

    // Nothing is moved unless every entry was extracted; either way the staging folder is removed
    // when this function returns.
    if (outcome.ok)
        outcome.ok = moveIntoPlace(stagingPath, target, folders, outcome.problems);
}

void copyFolder(const QString& source, const QString& target, UnpackOutcome& outcome,
                const QStringList& keep)
{
    // Only the top level of the source folder is copied; subfolders are not walked.
    const QFileInfoList files = QDir(source).entryInfoList(QDir::Files | QDir::Hidden | QDir::System
                                                           | QDir::NoDotAndDotDot);
    for (const QFileInfo& file : files) {
        if (isKept(file.fileName(), keep)) {
            outcome.problems.append(QStringLiteral("%1: passed over, the file is the user's").arg(file.fileName()));
            continue;
        }
        QString reason;
        // Each file is copied on its own: a failure is noted and the remaining files are still
        // copied.
        if (AtomicFile::copy(file.filePath(), target + u'/' + file.fileName(), &reason))
            continue;
        outcome.problems.append(
            QStringLiteral("%1: cannot be copied: %2").arg(file.filePath(), reason));
        outcome.ok = false;
    }
}

} // namespace

UnpackOutcome unpackUpdate(const QString& source, const QString& targetFolder,
                           bool deleteAfterwards, const QStringList& keep)
{
    UnpackOutcome outcome;
    QString target = QDir::cleanPath(targetFolder);
    // When the target cannot be created, the source is still deleted below if asked.
    if (!QDir().mkpath(target)) {
        outcome.ok = false;
        outcome.problems.append(QStringLiteral("%1: cannot create the folder").arg(target));
    } else if (QFileInfo(source).isDir()) {
        // A source folder returns here and is never deleted, whatever deleteAfterwards says.
        copyFolder(source, target, outcome, keep);
        return outcome;
    } else {
        extractArchive(source, target, outcome, keep);
    }
    // The archive is deleted after a failed unpack as well.
    if (deleteAfterwards && QFileInfo(source).isFile())
        QFile::remove(source);
    return outcome;
}

bool UnpackUpdate(const QString& source, const QString& targetFolder, bool deleteAfterwards)
{
    // The form without a keep list, for callers that need only the success flag.
    return unpackUpdate(source, targetFolder, deleteAfterwards).ok;
}
