// Feeds arbitrary bytes as a signature file to the reader and the verifier: whatever the
// reader accepts must write back to the same bytes (less CR before LF), and nothing but a
// file the reader accepts may ever verify.
#include "core/update/UpdateSignature.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QByteArray key(UpdateSignature::kKeySize, '\x11');
    static const QList<QByteArray> trusted { UpdateSignature::publicKeyOf(key) };
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto signature = UpdateSignature::parse(bytes);
    if (signature) {
        QByteArray plain = bytes;
        plain.replace("\r\n", "\n");
        if (UpdateSignature::serialize(*signature) != plain)
            std::abort();
    }
    const auto check = UpdateSignature::verify(bytes, QStringLiteral("DB.ZIP"),
                                               QByteArrayLiteral("content"), trusted);
    if (check.verdict == UpdateSignature::Verdict::Valid && !signature)
        std::abort();
    return 0;
}
