#include "cli/SendoraCli.h"
#include "core/platform/HttpClient.h"
#include "gui/manual/PageForms.h"
#include "gui/manual/WebEngineModule.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <memory>

int main(int argc, char* argv[])
{
    // libcurl's global set-up is not thread-safe: do it before any worker can start.
    HttpClient::globalInit();
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    // Only "form" needs the web engine, and with it an application with a window
    // system: offscreen unless the user chose one.
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<QWidget> host;
    if (SendoraCli::needsWindowSystem(given)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // The engine's start-up report is no output of the command.
        if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
            qputenv("QT_LOGGING_RULES", "qt.webenginecontext.info=false");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        app = std::make_unique<QApplication>(argc, argv);
        SendoraCli::setPageDescriber(
            [&host](const QUrl& url, int timeoutMs, FormRecognition::Page* page, QString* error) {
                if (!host) {
                    host = std::make_unique<QWidget>();
                    host->resize(1200, 900);
                }
                WebPage* web = WebEngineModule::createPage(host.get(), error);
                if (!web)
                    return false;
                web->widget()->resize(1200, 900);
                host->show();
                const bool ok = PageForms::load(*web, url, timeoutMs, error)
                    && PageForms::describe(*web, WebPage::OwnWorld, timeoutMs, page, error);
                delete web->widget();
                return ok;
            });
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Sendora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SENDORA_VERSION));
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const int code = SendoraCli::run(args, stdout, stderr);
    SendoraCli::setPageDescriber({});
    host.reset();
    return code;
}
