/*
 * Serves a small test website from an HttpTestServer, registering one fixed reply per path, with
 * each path aimed at one page check. Each HTML page wraps a head fragment in the same document
 * skeleton. Most heads start from goodHead and are then edited by string replacement so that
 * exactly one property breaks. The replacements search for the exact text goodHead emits, so
 * changing that markup can leave a replace matching nothing and the page unbroken.
 */
#include "support/CheckSite.h"

#include <QBuffer>
#include <QImage>

namespace {

// Encodes a solid-colour image as PNG bytes in memory; the constructor uses it for the 1200x630
// og:image card.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The head is spliced in verbatim, so each fragment must end its own tags and lines; the default
// body gives every page a heading and some text.
QByteArray page(const QByteArray& head, const QByteArray& body = "<h1>Garden tools</h1><p>Spades.</p>")
{
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n" + head
        + "</head>\n<body>" + body + "</body>\n</html>\n";
}

// Its length must stay within 120 to 160 bytes for goodHead's assert and at most 149 bytes for the
// /long-description padding.
const QByteArray kDescription = "Spades, rakes and seeds for every season: sturdy garden tools "
                                   "made to last, delivered within two days, with advice from real gardeners.";

} // namespace

const QByteArray CheckSite::kWideTitle = "Garden tools, seeds, spades, rakes and hoses for every season | Example Shop";

// canonical and og:url both come out as base plus path, and og:image points at /card.png, which
// the constructor serves.
QByteArray CheckSite::goodHead(const QByteArray& path, const QByteArray& base)
{
    // Q_ASSERT is compiled out in release builds, so this length check runs only in debug builds.
    Q_ASSERT(kDescription.size() >= 120 && kDescription.size() <= 160);
    return "<title>Garden tools and seeds for every season | Example Shop</title>\n"
           "<meta name=\"description\" content=\"" + kDescription + "\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<link rel=\"canonical\" href=\"" + base + path + "\">\n"
           "<meta property=\"og:title\" content=\"Garden tools\">\n"
           "<meta property=\"og:description\" content=\"Tools that last.\">\n"
           "<meta property=\"og:image\" content=\"" + base + "/card.png\">\n"
           "<meta property=\"og:url\" content=\"" + base + path + "\">\n"
           "<meta name=\"twitter:card\" content=\"summary_large_image\">\n"
           "<script type=\"application/ld+json\">{\"@context\":\"https://schema.org\","
           "\"@graph\":[{\"@type\":\"Organization\",\"name\":\"Example Shop\"},{\"@type\":\"WebSite\"}]}</script>\n";
}

CheckSite::CheckSite()
{
    // The base URL is read first because robots.txt, the sitemap, canonical, og and hreflang links
    // all embed it as an absolute prefix.
    const QByteArray base = m_server.url(QString()).toUtf8();
    auto html = [](const QByteArray& body) { return HttpTestServer::Reply::ok(body, "text/html; charset=utf-8"); };
    auto set = [this](const char* path, const HttpTestServer::Reply& reply) { m_server.setReply(path, reply); };

    set("/robots.txt", HttpTestServer::Reply::ok("User-agent: *\nDisallow: /private\nDisallow: /*.pdf$\n"
                                                 "\nUser-agent: Googlebot\nDisallow: /private/\nAllow: /\n"
                                                 "Sitemap: " + base + "/sitemap.xml\n",
                                                 "text/plain"));
    QByteArray sitemap = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n";
    // Only these five paths are listed; every other path is served but left out of the sitemap.
    for (const char* path : { "/good", "/good-de", "/noindex-meta", "/final", "/wide-title" })
        sitemap += "<url><loc>" + base + path + "</loc></url>\n";
    sitemap += "</urlset>\n";
    set("/sitemap.xml", HttpTestServer::Reply::ok(sitemap, "application/xml"));
    set("/card.png", HttpTestServer::Reply::ok(png(1200, 630), "image/png"));

    // /good and /good-de both carry both alternates, so each points back to the other; /one-way
    // links to /good-de, which never links back.
    const QByteArray alternates = "<link rel=\"alternate\" hreflang=\"en\" href=\"" + base + "/good\">\n"
                                  "<link rel=\"alternate\" hreflang=\"de\" href=\"" + base + "/good-de\">\n";
    HttpTestServer::Reply good = html(page(goodHead("/good", base) + alternates));
    good.headers.append(HttpTestServer::Header("Strict-Transport-Security", "max-age=31536000"));
    set("/good", good);
    set("/good-de", html(page(goodHead("/good-de", base) + alternates)));
    set("/one-way", html(page(goodHead("/one-way", base)
                              + "<link rel=\"alternate\" hreflang=\"de\" href=\"" + base + "/good-de\">\n")));

    set("/noindex-meta", html(page(goodHead("/noindex-meta", base)
                                   + "<meta name=\"robots\" content=\"noindex, follow\">\n")));
    HttpTestServer::Reply header = html(page(goodHead("/noindex-header", base)));
    // The directive is scoped to googlebot, so this noindex arrives only through a header with a
    // user-agent prefix, not in the markup.
    header.headers.append(HttpTestServer::Header("X-Robots-Tag", "googlebot: noindex, nofollow"));
    set("/noindex-header", header);
    set("/private/page", html(page(goodHead("/private/page", base))));
    QByteArray elsewhere = goodHead("/canonical-elsewhere", base);
    // The page stays otherwise valid, but its canonical now names /good instead of itself.
    elsewhere.replace(QByteArray("<link rel=\"canonical\" href=\"" + base + "/canonical-elsewhere\">"),
                      QByteArray("<link rel=\"canonical\" href=\"" + base + "/good\">"));
    set("/canonical-elsewhere", html(page(elsewhere)));

    set("/r1", HttpTestServer::Reply::redirect(base + "/r2", 301));
    set("/r2", HttpTestServer::Reply::redirect("/r3", 302));
    set("/r3", HttpTestServer::Reply::redirect("final", 307));
    set("/final", html(page(goodHead("/final", base))));

    QByteArray wide = goodHead("/wide-title", base);
    // The replacement title must match goodHead's title exactly, or the page keeps the normal
    // title.
    wide.replace("<title>Garden tools and seeds for every season | Example Shop</title>",
                 QByteArray("<title>" + kWideTitle + "</title>"));
    set("/wide-title", html(page(wide)));
    QByteArray longDescription = goodHead("/long-description", base);
    // With a description of L bytes, the content becomes L + 1 + L + 1 + (300 - 2L - 2) = 300
    // bytes; for L = 140 that is 18 bytes of padding.
    longDescription.replace(kDescription, QByteArray(kDescription + " " + kDescription + " " + QByteArray(300 - 2 * kDescription.size() - 2, 'x')));
    set("/long-description", html(page(longDescription)));
    QByteArray noImage = goodHead("/no-og-image", base);
    // The match includes the trailing newline, so the whole og:image line is removed.
    noImage.replace(QByteArray("<meta property=\"og:image\" content=\"" + base + "/card.png\">\n"), QByteArray());
    set("/no-og-image", html(page(noImage)));
    set("/broken-jsonld", html(page(goodHead("/broken-jsonld", base)
                                    + "<script type=\"application/ld+json\">{\"@type\": \"Product\", \"name\": }</script>\n")));
    set("/svg-title", html(page(goodHead("/svg-title", base),
                                "<h1>Cart</h1><svg viewBox=\"0 0 8 8\"><title>A cart icon drawn with one circle and "
                                "a great many words that would make any title far too wide for a result page</title>"
                                "<circle r=\"4\"/></svg>")));

    set("/loop-a", HttpTestServer::Reply::redirect(base + "/loop-b"));
    set("/loop-b", HttpTestServer::Reply::redirect(base + "/loop-a"));
    // Each byte is i*7 cut to a char, so the body holds zero bytes and other non-text bytes,
    // starting with a zero at index 0.
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 7);
    set("/binary", HttpTestServer::Reply::ok(binary, "application/octet-stream"));
    set("/huge", html(page(goodHead("/huge", base), QByteArray(11 * 1024 * 1024, 'x'))));
    // With no Content-Length and 64 bytes every 20 ms, the 8 MiB body would take 131072 drips,
    // about 44 minutes, to finish.
    HttpTestServer::Reply endless = html(QByteArray(8 * 1024 * 1024, ' '));
    endless.sendContentLength = false;
    endless.dripBytes = 64;
    endless.dripIntervalMs = 20;
    set("/never-ends", endless);
    // None of the divs are closed, leaving 200,000 open elements after the body tag.
    QByteArray deep = "<!DOCTYPE html><html><head><title>Deep</title></head><body>";
    for (int i = 0; i < 200000; ++i)
        deep += "<div>";
    set("/deep", html(deep));
}
