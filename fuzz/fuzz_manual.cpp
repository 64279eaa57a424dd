// Feeds arbitrary bytes to the submission assistant's readers: the service list file and
// the answers of the form scripts. Besides crashes: a list read back after saving is the
// list that was read.
#include "core/manual/FormScripts.h"
#include "core/manual/ManualSession.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList names = ManualSession::parseList(bytes);
    QByteArray saved;
    for (const QString& name : names)
        saved += name.toUtf8() + "\r\n";
    if (ManualSession::parseList(saved) != names)
        std::abort();
    FormScripts::parseResult(QString::fromUtf8(bytes));
    return 0;
}
