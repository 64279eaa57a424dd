#pragma once

#include <QString>

// The result that the upgrader leaves in the program folder after replacing the
// program: the program reads it at its next start and tells the user when the update
// could not be installed.
namespace UpgradeResult {

// "<program folder>/Updates/upgrade-result.txt".
QString path(const QString& programFolder);

// Reads and removes the result; a failed update shows its error message. Returns true
// when there was a failed update to report.
bool reportPending(const QString& programFolder);

} // namespace UpgradeResult
