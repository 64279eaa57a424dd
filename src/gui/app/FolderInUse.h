#pragma once

#include <QString>

class Messages;
class QWidget;

// Before the window opens its program folder: a running sendora-cli may hold the folder
// (its database is opened exclusively while it submits). Instead of waiting silently for
// the database and failing after it, the user is told and chooses to wait or to quit.
namespace FolderInUse {

// True when a sendora-cli runs on programFolder now.
bool heldByCommandLine(const QString& programFolder);

// Returns true at once when the folder is free. Otherwise asks whether to wait; Yes shows
// a window that waits until the folder is free (true) or until the user quits (false);
// No returns false. pollMs: how often the folder is looked at.
bool waitUntilFree(const QString& programFolder, Messages& messages, QWidget* parent = nullptr,
                   int pollMs = 300);

} // namespace FolderInUse
