#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

// Replaces a file so that it is either the old file or the complete new one.
//
// The bytes go to a temporary file beside the target; commit() writes what is still
// buffered, syncs the data to the disk and only then renames the temporary file over the
// target. Every write, the final flush, the sync and the close are checked: QSaveFile
// alone lets the flush of a small file's buffer fail unnoticed on a full disk and then
// renames an empty file over the old one. On any failure the old file stays as it was,
// the temporary file is removed and errorString() holds the system's error text.
//
//     AtomicFile file(path);
//     if (!file.open() || !file.write(header) || !file.write(body) || !file.commit())
//         show(file.errorString());
//
// Writes after a failure do nothing and return false, so a caller may check only the
// result of commit(). An object destroyed without commit() removes its temporary file.
class AtomicFile
{
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile();
    Q_DISABLE_COPY_MOVE(AtomicFile)

    // The file as given; a symbolic link is followed, so that the link stays a link.
    QString fileName() const { return m_path; }

    // Applied to the new file; by default it gets the old file's permissions, or the
    // usual ones (0666 less the umask) when there is no old file.
    void setPermissions(QFileDevice::Permissions permissions);

    bool open();
    bool write(QByteArrayView bytes);
    bool commit();
    // Drops what was written; the old file stays.
    void cancel();

    bool hasError() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }

    // One-call forms. On failure *error (when given) receives the system's error text.
    static bool write(const QString& path, QByteArrayView bytes, QString* error = nullptr);
    // Copies source to target through a temporary file; the target gets the source's
    // permissions.
    static bool copy(const QString& source, const QString& target, QString* error = nullptr);

private:
    bool writeAll(const char* data, qsizetype size);
    bool flushBuffer();
    bool fail(int errorNumber);
    void discard();

    QString m_path;
    QString m_target; // m_path with a symbolic link resolved
    QString m_temporary;
    QByteArray m_buffer;
    QString m_error;
    int m_fd = -1;
    int m_mode = -1; // -1: the old file's or the default
};
