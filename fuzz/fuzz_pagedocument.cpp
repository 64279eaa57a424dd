// Feeds arbitrary bytes to the reader of sitemaps, sitemap indexes, feeds and address
// lists (gzip included). Whatever it takes must keep the protocol's limits, and every
// address it returns must be a page address.
#include "core/pages/PageDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const PageDocument::Result result = PageDocument::read(bytes, QStringLiteral("input"));
    if (!result.ok() && !result.entries.isEmpty())
        std::abort();
    if (result.entries.size() > PageDocument::kMaxEntries)
        std::abort();
    for (const PageDocument::Entry& entry : result.entries) {
        if (!PageDocument::isPageAddress(entry.url) || entry.lastmodMs < 0)
            std::abort();
    }
    return 0;
}
