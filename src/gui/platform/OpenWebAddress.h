#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opens a web address, or a local file, in the desktop's web browser. A local path becomes a
// file URL; an address without a scheme gets http://. Returns whether the desktop took the
// address (false when no browser or opener could be started); what the browser then does
// with it is the browser's matter.
bool OpenWebAddress(const QString& address);

// Opens a file the program has written (a stored reply page, the export page) in the web
// browser; when none can be started, says so with the file's path, so that the user can
// open it himself.
void OpenLocalPage(const QString& path);

// The URL OpenWebAddress would open for an address (empty for an empty address).
QUrl webAddressUrl(const QString& address);

// Tests: record the URL instead of opening it (as if a browser took it); an empty handler
// restores the browser.
void setOpenWebAddressHandler(std::function<void(const QUrl&)> handler);
// Tests: as above, the handler saying whether a browser took the address.
void setOpenWebAddressResultHandler(std::function<bool(const QUrl&)> handler);
