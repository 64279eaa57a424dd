// Feeds arbitrary bytes to the page reader as a page and as a fetched site: decoding,
// parsing, the regenerated meta tag lines and every judgement of today's checks must
// neither crash nor hang, and the insertion points must lie inside the text.
#include "core/evaluation/TodaysChecks.h"
#include "core/platform/HtmlReader.h"
#include "core/platform/HtmlText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = HtmlText::decode(bytes).text;
    const HtmlReader::Document document = HtmlReader::read(text);
    if (document.headStartTagEnd > text.size() || document.headInsertAt > text.size()
        || (document.headInsertAt >= 0 && document.headInsertAt < document.headStartTagEnd))
        std::abort();
    if (HtmlReader::metaTagLines(document).size() != document.metas.size())
        std::abort();

    TodaysChecks::FetchedSite site;
    site.requestedUrl = QStringLiteral("https://example.com/");
    site.page.url = site.requestedUrl;
    site.page.completed = true;
    site.page.status = 200;
    site.page.headers = { { "Content-Type", "text/html; charset=utf-8" }, { "X-Robots-Tag", bytes.left(64) } };
    site.page.body = bytes;
    site.hops = { { site.requestedUrl, 200, QString(), 1 } };
    site.robotsRequested = true;
    site.robots.completed = true;
    site.robots.status = 200;
    site.robots.body = bytes;
    site.sitemapsRequested = true;
    for (const TodaysChecks::Check& check : TodaysChecks::evaluate(site)) {
        if (check.id.isEmpty() || check.message.isEmpty())
            std::abort();
    }
    return 0;
}
