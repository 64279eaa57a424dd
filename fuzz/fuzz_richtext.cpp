// Feeds arbitrary bytes to the Rich Text reader. Whatever it reads must write as 7-bit
// Rich Text that reads back to the same text.
#include "core/report/RichText.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_richtext";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    Q_UNUSED(app);

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument first;
    if (!RichText::read(bytes, first))
        return 0;
    const QByteArray written = RichText::write(first);
    for (const char c : written) {
        if (static_cast<unsigned char>(c) >= 0x80)
            std::abort();
    }
    QTextDocument second;
    if (!RichText::read(written, second) || second.toPlainText() != first.toPlainText())
        std::abort();
    return 0;
}
