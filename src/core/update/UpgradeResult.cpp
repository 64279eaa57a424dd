/*
 * Finds and reports, only once, the result file the upgrader leaves in the program folder's
 * Updates folder. reportPending reads the file and deletes it. It shows an error only when the
 * first line says "failed", using the second line as the reason.
 */
#include "core/update/UpgradeResult.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/update/UpdateTexts.h"

#include <QDir>
#include <QFile>

namespace UpgradeResult {

QString path(const QString& programFolder)
{
    return QDir::cleanPath(programFolder) + QStringLiteral("/Updates/upgrade-result.txt");
}

bool reportPending(const QString& programFolder)
{
    QFile file(path(programFolder));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // At most 64 KiB are read; only the first two lines are used.
    const QList<QByteArray> lines = file.read(64 * 1024).split('\n');
    file.close();
    // Told once: the result goes whatever it says.
    file.remove();
    // Any first line other than "failed", including an empty file, counts as nothing to report.
    if (lines.value(0).trimmed() != "failed")
        return false;
    const QString why = QString::fromUtf8(lines.value(1)).trimmed();
    Platform::messages().error(UpdateTexts::programUpdateFailed(
        why, QDir::toNativeSeparators(QDir::cleanPath(programFolder) + QStringLiteral("/Updates"))));
    return true;
}

} // namespace UpgradeResult
