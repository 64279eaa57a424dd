// Today's checks on pages fetched once: every check of a page of about a megabyte, and a
// robots.txt of 500 KB read and matched for the three crawlers. Prints the median of
// several runs in milliseconds of processor time.
#include "core/evaluation/RobotsTxt.h"
#include "core/evaluation/TodaysChecks.h"
#include "core/platform/HtmlReader.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Process processor time from the POSIX clock: time spent waiting or in other processes does not
// count.
double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Seconds and nanoseconds are both turned into milliseconds; for example, 1 s plus 500,000,000
    // ns gives 1500 ms.
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Each use passes 9 runs, so the result is the fifth sorted time, at index 4.
template <typename F>
double median(int runs, F work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = cpuMs();
        work();
        times.push_back(cpuMs() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A head carrying title, description, canonical, hreflang, Open Graph, Twitter and JSON-LD tags,
// followed by product blocks until the page reaches one mebibyte.
QByteArray megabytePage()
{
    QByteArray head = "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
                      "<title>Garden tools and seeds for every season | Example Shop</title>"
                      "<meta name=\"description\" content=\"Spades, rakes and seeds for every season: sturdy "
                      "garden tools made to last, delivered within two days, with advice.\">"
                      "<meta name=\"viewport\" content=\"width=device-width\">"
                      "<link rel=\"canonical\" href=\"https://example.com/shop/\">"
                      "<link rel=\"alternate\" hreflang=\"de\" href=\"https://example.com/de/shop/\">"
                      "<meta property=\"og:title\" content=\"Garden\"><meta property=\"og:image\" content=\"/c.png\">"
                      "<meta name=\"twitter:card\" content=\"summary\">"
                      "<script type=\"application/ld+json\">{\"@type\":\"Organization\",\"name\":\"Shop\"}</script>"
                      "</head><body><h1>Garden tools</h1>";
    QByteArray body;
    int i = 0;
    // The size is tested before a block is added, so the page ends up longer than 1,048,576 bytes
    // by up to one block plus the closing tags.
    while (head.size() + body.size() < 1024 * 1024) {
        // Each block carries its own number in the heading, the link and the image, so no two
        // blocks are the same.
        body += "<div class=\"product\"><h2>Spade no. " + QByteArray::number(i) + "</h2><p>A sturdy spade with an "
                "ash handle &amp; a steel blade, <a href=\"/p/" + QByteArray::number(i) + "\">details</a>.</p>"
                "<img src=\"/i/" + QByteArray::number(i) + ".jpg\" alt=\"Spade\"></div>\n";
        ++i;
    }
    return head + body + "</body></html>";
}

QByteArray robotsFile()
{
    // One group for Googlebot, then a group for every agent, which collects all the rules added
    // below.
    QByteArray file = "User-agent: Googlebot\nDisallow: /private/\n\nUser-agent: *\n";
    int i = 0;
    // Each round adds a Disallow and Allow pair; the loop stops once the file reaches 512,000
    // bytes.
    while (file.size() < 500 * 1024) {
        file += "Disallow: /archive/" + QByteArray::number(i) + "/*.pdf$\nAllow: /archive/" + QByteArray::number(i)
            + "/public*\n";
        ++i;
    }
    return file;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The site is filled in as if it had been fetched: a 200 page reached in one hop, robots.txt,
    // a sitemap listing the page, the Open Graph image and one language alternate.
    TodaysChecks::FetchedSite site;
    site.requestedUrl = QStringLiteral("https://example.com/shop/");
    site.page.url = site.requestedUrl;
    site.page.completed = true;
    site.page.status = 200;
    site.page.headers = { { "Content-Type", "text/html; charset=utf-8" } };
    site.page.body = megabytePage();
    site.hops = { { site.requestedUrl, 200, QString(), 120 } };
    site.robotsRequested = true;
    site.robots.completed = true;
    site.robots.status = 200;
    site.robots.body = robotsFile();
    site.sitemapsRequested = true;
    site.sitemapsRead << QStringLiteral("https://example.com/sitemap.xml");
    site.sitemapEntries.insert(site.requestedUrl);
    TodaysChecks::Reply image;
    image.url = QStringLiteral("https://example.com/c.png");
    image.completed = true;
    image.status = 200;
    image.headers = { { "Content-Type", "image/png" } };
    site.ogImage = image;
    TodaysChecks::Reply german;
    german.url = QStringLiteral("https://example.com/de/shop/");
    german.completed = true;
    german.status = 200;
    // The German page links back to the shop page with hreflang "en", answering the alternate
    // declared in the head.
    german.body = "<link rel=\"alternate\" hreflang=\"en\" href=\"https://example.com/shop/\">";
    site.alternates.insert(german.url, german);

    // The page is decoded once, outside the timed work, so the first figure covers only the HTML
    // reading.
    const QString text = QString::fromUtf8(site.page.body);
    const double parse = median(9, [&] { HtmlReader::read(text); });
    std::printf("html_reader.read_1mb %.2f ms\n", parse);

    int checks = 0;
    // Holds the number of checks from the last run, printed below.
    const double page = median(9, [&] { checks = int(TodaysChecks::evaluate(site).size()); });
    std::printf("todays_checks.page_bytes %lld bytes\n", static_cast<long long>(site.page.body.size()));
    std::printf("todays_checks.checks %d count\n", checks);
    std::printf("todays_checks.all_checks_1mb %.2f ms\n", page);

    const QByteArray robots = robotsFile();
    bool allowed = true;
    const double match = median(9, [&] {
        // Parsing is inside the timed work, so the figure covers reading the file as well as the
        // three matches.
        const RobotsTxt parsed = RobotsTxt::parse(robots);
        for (const char* agent : { "Googlebot", "Bingbot", "*" })
            allowed = parsed.check(agent, "/archive/999999/public/a.pdf").allowed && allowed;
    });
    std::printf("robots_txt.bytes %lld bytes\n", static_cast<long long>(robots.size()));
    std::printf("robots_txt.parse_and_match_500kb %.2f ms\n", match);
    return allowed ? 0 : 0;
}
