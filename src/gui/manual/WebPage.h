#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QWidget;

// The embedded browser as the submission assistant uses it. The web engine lives in a
// module of its own (sendora_webview) that is loaded when the first browser window
// opens: linking it into the program would load the engine's libraries at every start.
// The interface is plain C++ so that the module needs nothing of the program.
class WebPage
{
public:
    // Where scripts run: beside the page's own scripts, or among them.
    enum ScriptWorld : quint32
    {
        PageWorld = 0,
        OwnWorld = 1
    };

    struct Events
    {
        std::function<void()> loadStarted;
        std::function<void(int percent)> loadProgress;
        std::function<void(bool ok)> loadFinished;
        std::function<void(const QUrl& url)> urlChanged;
    };

    virtual ~WebPage() = default;

    // The browser's widget; its parent owns it, and with it this object.
    virtual QWidget* widget() = 0;
    virtual void setEvents(Events events) = 0;
    virtual void load(const QUrl& url) = 0;
    virtual QUrl url() const = 0;
    virtual void stop() = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
    // done receives the script's result; it may never be called when the page goes away.
    virtual void runJavaScript(const QString& script, ScriptWorld world,
                               std::function<void(const QVariant&)> done)
        = 0;
};

// The module's one entry point.
extern "C" {
using CreateWebPageFunction = WebPage* (*)(QWidget* parent);
}
inline constexpr char kCreateWebPageSymbol[] = "sendora_create_web_page";
