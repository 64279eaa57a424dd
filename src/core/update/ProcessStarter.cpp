#include "core/update/ProcessStarter.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

// How long the desktop's opener may take to say whether an application took the file.
constexpr int kOpenerWaitMs = 15000;

} // namespace

bool SystemProcessStarter::openWithShell(const QString& path)
{
    // Only the opener's verdict says whether the file was opened: that an opener could be
    // started proves nothing (it ends with an error when no application handles the file).
    // gio hands the file to the desktop's application and ends at once with its verdict.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (!gio.isEmpty()) {
        QProcess opener;
        opener.start(gio, { QStringLiteral("open"), path });
        if (!opener.waitForFinished(kOpenerWaitMs)) {
            opener.kill();
            opener.waitForFinished();
            return false;
        }
        return opener.exitStatus() == QProcess::NormalExit && opener.exitCode() == 0;
    }
    // xdg-open without a desktop of its own runs the application itself and ends only
    // with it: still running after the wait means the application is there.
    auto* opener = new QProcess;
    opener->start(QStringLiteral("xdg-open"), { path });
    if (!opener->waitForStarted(kOpenerWaitMs)) {
        delete opener;
        return false;
    }
    if (opener->waitForFinished(kOpenerWaitMs)) {
        const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
        delete opener;
        return opened;
    }
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
}

bool SystemProcessStarter::startDetached(const Command& command)
{
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.setWorkingDirectory(command.workingDirectory);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : command.environment)
        environment.insert(name, value);
    process.setProcessEnvironment(environment);
    return process.startDetached();
}

void SystemProcessStarter::requestQuit()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}
