#include "gui/manual/WebEngineModule.h"

#include "gui/manual/WebPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <unistd.h>

namespace WebEngineModule {

namespace {

CreateWebPageFunction g_create = nullptr;

QStringList candidates()
{
    QStringList paths;
    if (const QString given = qEnvironmentVariable("SENDORA_WEBVIEW_MODULE"); !given.isEmpty())
        paths << given;
    const QString name = QStringLiteral("libsendora_webview.so");
    const QString folder = QCoreApplication::applicationDirPath();
    paths << folder + QLatin1Char('/') + name;
    paths << QDir::cleanPath(folder + QStringLiteral("/../") + QStringLiteral(SENDORA_LIBDIR_NAME)
                             + QStringLiteral("/sendora/") + name);
    paths << QStringLiteral(SENDORA_INSTALL_MODULE_DIR "/") + name;
    return paths;
}

} // namespace

bool isLoaded()
{
    return g_create != nullptr;
}

bool load(QString* error)
{
    if (g_create)
        return true;
    // The engine draws with the application's shared graphics context; without it the
    // engine crashes on its first page.
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) {
        if (error)
            *error = QStringLiteral(
                "Qt::AA_ShareOpenGLContexts was not set before the application started.");
        return false;
    }
    // The engine's sandbox cannot run as root: the engine would end the whole process.
    // Run as root, the engine goes without it (set before the engine is loaded).
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QStringList problems;
    for (const QString& path : candidates()) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary library(path);
        // Kept loaded for the rest of the run: the engine's threads cannot be unloaded.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!library.load()) {
            problems << library.errorString();
            continue;
        }
        g_create = reinterpret_cast<CreateWebPageFunction>(library.resolve(kCreateWebPageSymbol));
        if (g_create)
            return true;
        problems << library.errorString();
    }
    if (error) {
        *error = problems.isEmpty()
            ? QCoreApplication::translate("WebEngineModule", "The file %1 was not found.",
                                          "IDS_ModulFehlt")
                  .arg(QStringLiteral("libsendora_webview.so"))
            : problems.join(QLatin1Char('\n'));
    }
    return false;
}

WebPage* createPage(QWidget* parent, QString* error)
{
    return load(error) ? g_create(parent) : nullptr;
}

} // namespace WebEngineModule
