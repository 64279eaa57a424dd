#include "cli/SendoraCli.h"
#include "core/platform/HttpClient.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    // libcurl's global set-up is not thread-safe: do it before any worker can start.
    HttpClient::globalInit();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Sendora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SENDORA_VERSION));
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return SendoraCli::run(args, stdout, stderr);
}
