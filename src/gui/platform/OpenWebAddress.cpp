/*
 * Turns an address into a URL and gives it either to a replaceable handler or to QDesktopServices.
 * OpenLocalPage adds a warning when neither takes it. The handler is one function-local static
 * shared by every call, so once set it serves all later opens until an empty handler resets it.
 */
#include "gui/platform/OpenWebAddress.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>

namespace {
std::function<bool(const QUrl&)>& handler()
{
    // Built on first use; it stays empty, meaning "use the desktop", until a setter stores a
    // handler.
    static std::function<bool(const QUrl&)> h;
    return h;
}
} // namespace

QUrl webAddressUrl(const QString& address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return {};
    // Absolute paths are turned into file URLs before fromUserInput can read them in any other
    // way.
    if (QDir::isAbsolutePath(trimmed))
        return QUrl::fromLocalFile(trimmed);
    return QUrl::fromUserInput(trimmed);
}

bool OpenWebAddress(const QString& address)
{
    const QUrl url = webAddressUrl(address);
    // An empty or blank address gives an invalid URL, so false comes back without calling the
    // handler or the desktop.
    if (!url.isValid())
        return false;
    if (handler())
        return handler()(url);
    return QDesktopServices::openUrl(url);
}

void OpenLocalPage(const QString& path)
{
    if (OpenWebAddress(path))
        return;
    Platform::messages().warning(
        QCoreApplication::translate("OpenWebAddress",
                                    "No web browser could be started to show the file %1. Open it "
                                    "with a web browser of your choice.",
                                    "IDS_KeinBrowser")
            .arg(QDir::toNativeSeparators(path)));
}

void setOpenWebAddressHandler(std::function<void(const QUrl&)> h)
{
    if (!h) {
        handler() = nullptr;
        return;
    }
    // The void handler is wrapped so that every call reports success, and OpenLocalPage then shows
    // no warning.
    handler() = [h = std::move(h)](const QUrl& url) {
        h(url);
        return true;
    };
}

void setOpenWebAddressResultHandler(std::function<bool(const QUrl&)> h)
{
    handler() = std::move(h);
}
