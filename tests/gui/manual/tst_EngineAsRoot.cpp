// The web engine started as root, as the program starts it: its sandbox cannot run as
// root, and without being told the engine ends the whole process. Run in a process of its
// own, without QTWEBENGINE_DISABLE_SANDBOX: the engine must come up and show a page.

#include "gui/manual/WebEngineModule.h"
#include "gui/manual/WebPage.h"
#include "support/HttpTestServer.h"

#include <QApplication>
#include <QTest>

#include <memory>

#include <unistd.h>

class TestEngineAsRoot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageLoadsAsRoot();
};

void TestEngineAsRoot::pageLoadsAsRoot()
{
    if (::geteuid() != 0)
        QSKIP("runs only as root");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    HttpTestServer server;
    server.setReply("/page", HttpTestServer::Reply::ok("<html><body><form><input name=a></form></body></html>",
                                                      "text/html"));
    QWidget window;
    QString error;
    std::unique_ptr<WebPage> page(WebEngineModule::createPage(&window, &error));
    QVERIFY2(page, qPrintable(error));
    QCOMPARE(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), QByteArray("1"));
    bool finished = false;
    bool ok = false;
    WebPage::Events events;
    events.loadFinished = [&](bool success) {
        finished = true;
        ok = success;
    };
    page->setEvents(events);
    window.resize(400, 300);
    window.show();
    page->load(QUrl(server.url(QStringLiteral("/page"))));
    QVERIFY(QTest::qWaitFor([&] { return finished; }, 60000));
    QVERIFY(ok);
    QCOMPARE(server.requestCount(), 1);
}

static const bool kSharedContexts = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

QTEST_MAIN(TestEngineAsRoot)
#include "tst_EngineAsRoot.moc"
