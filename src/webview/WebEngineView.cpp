// The web engine behind the submission assistant's browser: a QWebEngineView that
// implements WebPage. Built as a module of its own and loaded on first use.
#include "gui/manual/WebPage.h"

#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

// These two asserts tie WebPage's world numbers to QWebEngineScript's world ids, so runJavaScript
// can cast a ScriptWorld straight to quint32 with no lookup table. If either enum changes, the
// build stops here instead of running scripts in the wrong world.
static_assert(quint32(WebPage::PageWorld) == QWebEngineScript::MainWorld);
static_assert(quint32(WebPage::OwnWorld) == QWebEngineScript::ApplicationWorld);

namespace {

// One object is both the Qt view and the WebPage interface. widget() returns the object itself, so
// the widget the caller embeds is the same one it loads pages into and runs scripts on.
class WebEngineView final : public QWebEngineView, public WebPage
{
public:
    explicit WebEngineView(QWidget* parent)
        : QWebEngineView(parent)
    {
        setObjectName(QStringLiteral("WebBrowser1"));
        // The page is parented to the view, but the destructor also deletes it explicitly, so the
        // page is gone before the view's own teardown runs.
        setPage(new QWebEnginePage(this));
        // Each of the four signal handlers calls its callback only when one is set, because
        // setEvents may hand over an Events with empty members.
        connect(this, &QWebEngineView::loadStarted, this, [this] {
            if (m_events.loadStarted)
                m_events.loadStarted();
        });
        connect(this, &QWebEngineView::loadProgress, this, [this](int percent) {
            if (m_events.loadProgress)
                m_events.loadProgress(percent);
        });
        connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
            if (m_events.loadFinished)
                m_events.loadFinished(ok);
        });
        connect(this, &QWebEngineView::urlChanged, this, [this](const QUrl& url) {
            if (m_events.urlChanged)
                m_events.urlChanged(url);
        });
    }
    ~WebEngineView() override
    {
        // The callbacks are cleared before the page is deleted. Any load or URL signal emitted
        // during teardown then finds empty callbacks and reaches no outside code.
        m_events = {};
        // The page goes before the view that shows it.
        delete page();
    }

    QWidget* widget() override { return this; }
    void setEvents(Events events) override { m_events = std::move(events); }
    void load(const QUrl& url) override { QWebEngineView::load(url); }
    QUrl url() const override { return QWebEngineView::url(); }
    void stop() override { QWebEngineView::stop(); }
    void back() override { QWebEngineView::back(); }
    void forward() override { QWebEngineView::forward(); }
    bool canGoBack() const override { return history()->canGoBack(); }
    bool canGoForward() const override { return history()->canGoForward(); }
    void runJavaScript(const QString& script, ScriptWorld world,
                       std::function<void(const QVariant&)> done) override
    {
        // The world number is passed through unchanged. The static_asserts above guarantee it
        // matches the engine's ids, and done receives the script's result as a QVariant.
        page()->runJavaScript(script, quint32(world), std::move(done));
    }

private:
    Events m_events;
};

} // namespace

// extern "C" keeps the symbol name unmangled, so the module can be resolved by this plain name.
// The new view belongs to parent when one is given, and Qt deletes it along with that widget.
extern "C" Q_DECL_EXPORT WebPage* sendora_create_web_page(QWidget* parent)
{
    return new WebEngineView(parent);
}
