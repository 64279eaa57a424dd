/*
 * Replaces a file by writing a temporary beside its target and renaming it over the target on
 * commit, so the target holds either the old contents or the new ones. open() creates the
 * temporary exclusively and gives it a mode; write() buffers up to kBufferSize; commit() flushes,
 * syncs, closes and renames it, then syncs the folder. Every failure goes through fail(), which
 * keeps the first error text and deletes the temporary. The destructor discards too, so an
 * uncommitted file leaves the target untouched.
 */
#include "core/platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Large enough that a project or an ini file is one write; a large file goes out in
// pieces as it is produced.
constexpr qsizetype kBufferSize = 64 * 1024;

// Maps only the nine owner, group and other flags of Qt to POSIX mode bits.
int permissionBits(QFileDevice::Permissions p)
{
    int mode = 0;
    const std::pair<QFileDevice::Permission, int> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR},
        {QFileDevice::ExeOwner, S_IXUSR},  {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH},
    };
    for (const auto& [flag, bit] : bits) {
        if (p.testFlag(flag))
            mode |= bit;
    }
    return mode;
}

} // namespace

AtomicFile::AtomicFile(const QString& path)
    : m_path(path)
    , m_target(path)
{
    const QFileInfo info(path);
    // Writing to the link's target keeps the link, where a rename onto the link itself would
    // replace it with a plain file.
    if (info.isSymLink()) {
        const QString resolved = info.symLinkTarget();
        if (!resolved.isEmpty())
            m_target = resolved;
    }
}

AtomicFile::~AtomicFile()
{
    discard();
}

void AtomicFile::setPermissions(QFileDevice::Permissions permissions)
{
    m_mode = permissionBits(permissions);
}

bool AtomicFile::fail(int errorNumber)
{
    // The first error is kept, so a later failure during cleanup does not hide the cause.
    if (m_error.isEmpty())
        m_error = qt_error_string(errorNumber);
    discard();
    return false;
}

// Safe to call twice: each member is reset after it is released.
void AtomicFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        m_temporary.clear();
    }
    m_buffer.clear();
}

bool AtomicFile::open()
{
    discard();
    m_error.clear();
    // Beside the target, so that the rename stays on one file system.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // An 8-digit hex suffix, for example "notes.ini.0a1b2c3d.tmp". O_EXCL never reuses an
        // existing file; only EEXIST is retried, at most 100 times.
        const QString candidate = m_target + QStringLiteral(".%1.tmp").arg(
                                      QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const int fd = ::open(QFile::encodeName(candidate).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_temporary = candidate;
            break;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    if (m_fd < 0)
        return fail(EEXIST);

    // Without explicit permissions, the target's current mode is copied. A new target keeps the
    // mode of the create call, after the umask.
    int mode = m_mode;
    struct stat old {};
    if (mode < 0 && ::stat(QFile::encodeName(m_target).constData(), &old) == 0)
        mode = int(old.st_mode & 07777);
    if (mode >= 0 && ::fchmod(m_fd, mode_t(mode)) != 0)
        return fail(errno);
    m_buffer.reserve(kBufferSize);
    return true;
}

bool AtomicFile::writeAll(const char* data, qsizetype left)
{
    while (left > 0) {
        // write() may take less than asked, so the loop goes on from where it stopped; EINTR is
        // retried.
        const ssize_t n = ::write(m_fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        // A write that takes nothing would loop forever, so it is treated as a full disk.
        if (n == 0)
            return fail(ENOSPC);
        data += n;
        left -= n;
    }
    return true;
}

bool AtomicFile::flushBuffer()
{
    if (!writeAll(m_buffer.constData(), m_buffer.size()))
        return false;
    m_buffer.clear();
    return true;
}

bool AtomicFile::write(QByteArrayView bytes)
{
    // Writing before open() or after a failure gives EBADF, unless an earlier error is already
    // stored.
    if (m_fd < 0) {
        if (m_error.isEmpty())
            m_error = qt_error_string(EBADF);
        return false;
    }
    // For example, with 60 KiB buffered, 10 KiB more first flushes the 60 KiB, then waits in the
    // buffer. A block of 64 KiB or more goes straight out after the flush, so the order of bytes
    // is kept.
    if (m_buffer.size() + bytes.size() > kBufferSize && !flushBuffer())
        return false;
    if (bytes.size() >= kBufferSize)
        return writeAll(bytes.data(), bytes.size());
    m_buffer.append(bytes);
    return true;
}

bool AtomicFile::commit()
{
    if (m_fd < 0) {
        if (m_error.isEmpty())
            m_error = qt_error_string(EBADF);
        return false;
    }
    if (!flushBuffer())
        return false;
    // The data must be on the disk before the name points at it: otherwise a crash
    // right after the rename can leave an empty file where the old one was.
    if (::fsync(m_fd) != 0)
        return fail(errno);
    const int fd = m_fd;
    // m_fd is cleared before close(), so that a close that fails is not closed again by discard().
    m_fd = -1;
    if (::close(fd) != 0)
        return fail(errno);
    if (::rename(QFile::encodeName(m_temporary).constData(),
                 QFile::encodeName(m_target).constData())
        != 0)
        return fail(errno);
    // Cleared, so that discard() in the destructor does not unlink the file that now bears the
    // target's name.
    m_temporary.clear();
    // The rename itself becomes durable with the folder; the new file is in place
    // either way, so a folder that cannot be synced is no failure of the save.
    const QString folder = QFileInfo(m_target).absolutePath();
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void AtomicFile::cancel()
{
    discard();
}

bool AtomicFile::write(const QString& path, QByteArrayView bytes, QString* error)
{
    AtomicFile file(path);
    if (file.open() && file.write(bytes) && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool AtomicFile::copy(const QString& source, const QString& target, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    AtomicFile out(target);
    // The copy takes the source's permissions, not those of an existing target.
    out.setPermissions(in.permissions());
    bool ok = out.open();
    while (ok) {
        const QByteArray block = in.read(kBufferSize);
        if (in.error() != QFileDevice::NoError) {
            if (error)
                *error = in.errorString();
            // Returning here destroys out, which deletes its temporary; the target stays as it
            // was.
            return false;
        }
        // An empty block with no error is the end of the source.
        if (block.isEmpty())
            break;
        ok = out.write(block);
    }
    if (ok && out.commit())
        return true;
    if (error)
        *error = out.errorString();
    return false;
}
