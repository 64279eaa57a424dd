#pragma once

#include <QString>

// Addresses as the browser shows them, so that the page check compares like with like:
// the browser writes the scheme and host in lower case, gives a bare host the path "/",
// drops the scheme's default port and resolves "." and ".." in the path.
namespace ManualUrl {

QString normalized(const QString& address);

// Whether the browser's current address is the service's submission page.
bool samePage(const QString& current, const QString& expected);

} // namespace ManualUrl
