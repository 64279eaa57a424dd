// The reader of sitemaps, indexes, feeds and address lists, with the bad input a site
// can serve.

#include "core/pages/PageDocument.h"
#include "support/Gzip.h"

#include <QTest>

namespace {

QByteArray urlset(int count, const QByteArray& lastmod = "2024-05-01")
{
    // Carries the XML declaration and the sitemap namespace, so these rows cover the fully
    // declared form; several hand-written rows below leave both out.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n";
    for (int i = 0; i < count; ++i)
        xml += "<url><loc>https://example.com/p" + QByteArray::number(i) + "</loc><lastmod>" + lastmod
            + "</lastmod></url>\n";
    return xml + "</urlset>\n";
}

} // namespace

class TestPageDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void gzip();
    void gzipBombStops();
    void limitOfAddresses();
    void dates_data();
    void dates();
};

void TestPageDocument::reads_data()
{
    // The kind is compared as an int cast of PageDocument::Kind. The lastmods column is in
    // milliseconds since the epoch, with 0 where an entry has no date. The invalid column counts
    // entries that were dropped rather than returned.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QList<qint64>>("lastmods");
    QTest::addColumn<int>("invalid");

    // Expected times are built in UTC. may1ten (08:00 UTC) is what "10:00:00+02:00", "08:00:00
    // GMT" and "08:00:00Z" in the rows below must all come to.
    const qint64 may1 = QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 may1ten = QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
    QTest::newRow("sitemap") << urlset(2) << int(PageDocument::Kind::UrlSet)
                             << QStringList { "https://example.com/p0", "https://example.com/p1" }
                             << QList<qint64> { may1, may1 } << 0;
    QTest::newRow("sitemap with a bad and a relative address")
        << QByteArray("<urlset><url><loc> https://example.com/a </loc></url><url><loc>/relative</loc></url>"
                      "<url><loc>ftp://example.com/x</loc></url><url><lastmod>2024-01-01</lastmod></url></urlset>")
        << int(PageDocument::Kind::UrlSet) << QStringList { "https://example.com/a" } << QList<qint64> { 0 } << 3;
    // The +02:00 offset is folded into UTC: 10:00 local becomes 08:00 UTC, which is may1ten.
    QTest::newRow("index") << QByteArray("<?xml version=\"1.0\"?><sitemapindex xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">"
                                         "<sitemap><loc>https://example.com/s1.xml.gz</loc><lastmod>2024-05-01T10:00:00+02:00</lastmod></sitemap>"
                                         "</sitemapindex>")
                           << int(PageDocument::Kind::Index) << QStringList { "https://example.com/s1.xml.gz" }
                           << QList<qint64> { may1ten } << 0;
    // The channel's own link is not taken. A guid without isPermaLink counts as an address, while
    // the guid marked isPermaLink="false" is counted invalid (1). The second item has no pubDate,
    // so its date is 0.
    QTest::newRow("rss: item links, not the channel's")
        << QByteArray("<rss version=\"2.0\"><channel><link>https://example.com/</link><title>t</title>"
                      "<item><title>a</title><link>https://example.com/a</link><pubDate>Wed, 01 May 2024 08:00:00 GMT</pubDate></item>"
                      "<item><guid>https://example.com/b</guid></item>"
                      "<item><guid isPermaLink=\"false\">tag:1</guid></item>"
                      "</channel></rss>")
        << int(PageDocument::Kind::Rss) << QStringList { "https://example.com/a", "https://example.com/b" }
        << QList<qint64> { may1ten, 0 } << 1;
    // In the first entry the rel="edit" link is passed over for the alternate one, and updated
    // gives the date. The second entry's link has no rel and is taken, and its date comes from
    // published because updated is absent.
    QTest::newRow("atom: alternate link, updated date")
        << QByteArray("<feed xmlns=\"http://www.w3.org/2005/Atom\"><link href=\"https://example.com/\"/>"
                      "<entry><link rel=\"edit\" href=\"https://example.com/edit/1\"/><link rel=\"alternate\" href=\"https://example.com/1\"/>"
                      "<updated>2024-05-01T08:00:00Z</updated></entry>"
                      "<entry><link href=\"https://example.com/2\"/><published>2024-05-01</published></entry></feed>")
        << int(PageDocument::Kind::Atom) << QStringList { "https://example.com/1", "https://example.com/2" }
        << QList<qint64> { may1ten, may1 } << 0;
    // A UTF-8 BOM, a # comment line, CRLF endings, an empty line and surrounding spaces are all
    // tolerated. The one line that is not an address counts as 1 invalid.
    QTest::newRow("plain list with comments and a BOM")
        << QByteArray("\xEF\xBB\xBF# pages\nhttps://example.com/a\r\n\n  https://example.com/b  \nnot an address\n")
        << int(PageDocument::Kind::List) << QStringList { "https://example.com/a", "https://example.com/b" }
        << QList<qint64> { 0, 0 } << 1;
    // A document type with no internal subset is accepted. Only declared entities are refused, as
    // in refuses_data.
    QTest::newRow("harmless document type") << QByteArray("<!DOCTYPE urlset><urlset><url><loc>https://example.com/</loc></url></urlset>")
                                            << int(PageDocument::Kind::UrlSet) << QStringList { "https://example.com/" }
                                            << QList<qint64> { 0 } << 0;
    // Elements are recognised by namespace and local name, so the sm: prefix makes no difference.
    QTest::newRow("sitemap with a namespace prefix")
        << QByteArray("<sm:urlset xmlns:sm=\"http://www.sitemaps.org/schemas/sitemap/0.9\"><sm:url><sm:loc>https://example.com/a</sm:loc>"
                      "<sm:lastmod>2024-05-01</sm:lastmod></sm:url></sm:urlset>")
        << int(PageDocument::Kind::UrlSet) << QStringList { "https://example.com/a" } << QList<qint64> { may1 } << 0;
    // Inside an RSS item, an atom:link is not the item's link. A link element placed in the Atom
    // namespace is also not taken, so the second item falls back to its guid.
    QTest::newRow("rss: an atom link in an item is not its link")
        << QByteArray("<rss version=\"2.0\" xmlns:atom=\"http://www.w3.org/2005/Atom\"><channel><item>"
                      "<atom:link href=\"https://example.com/feed.xml\" rel=\"self\"/><link>https://example.com/a</link>"
                      "</item><item><link xmlns=\"http://www.w3.org/2005/Atom\">https://example.com/x</link>"
                      "<guid>https://example.com/b</guid></item></channel></rss>")
        << int(PageDocument::Kind::Rss) << QStringList { "https://example.com/a", "https://example.com/b" }
        << QList<qint64> { 0, 0 } << 0;
    // U+00A0 (bytes C2 A0) is trimmed like an ASCII blank.
    QTest::newRow("address with blanks beyond ascii around it")
        << QByteArray("<urlset><url><loc>\xc2\xa0https://example.com/a\xc2\xa0</loc></url></urlset>")
        << int(PageDocument::Kind::UrlSet) << QStringList { "https://example.com/a" } << QList<qint64> { 0 } << 0;
    // An address three times kMaxUrlLength long is dropped and counted as invalid. Reading goes on
    // and the next entry is still returned.
    QTest::newRow("address longer than any")
        << (QByteArray("<urlset><url><loc>https://example.com/") + QByteArray(3 * PageDocument::kMaxUrlLength, 'a')
            + "</loc></url><url><loc>https://example.com/b</loc></url></urlset>")
        << int(PageDocument::Kind::UrlSet) << QStringList { "https://example.com/b" } << QList<qint64> { 0 } << 1;
    // The declared ISO-8859-1 encoding is honoured, so byte E9 reads as é. The "not utf-8" row in
    // refuses_data shows that the same byte without a declaration is refused.
    QTest::newRow("latin-1 feed that says so")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss><channel><item><link>https://example.com/caf\xe9</link></item></channel></rss>")
        << int(PageDocument::Kind::Rss) << QStringList { QString::fromUtf8("https://example.com/caf\u00e9") }
        << QList<qint64> { 0 } << 0;
}

void TestPageDocument::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QStringList, urls);
    QFETCH(QList<qint64>, lastmods);
    QFETCH(int, invalid);
    // The name "doc" is what every error message starts with, which refuses_data relies on.
    const PageDocument::Result r = PageDocument::read(bytes, QStringLiteral("doc"));
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(int(r.kind), kind);
    QStringList gotUrls;
    QList<qint64> gotDates;
    // Addresses and dates are collected in document order, so the comparisons also check that
    // order.
    for (const PageDocument::Entry& e : r.entries) {
        gotUrls.append(e.url);
        gotDates.append(e.lastmodMs);
    }
    QCOMPARE(gotUrls, urls);
    QCOMPARE(gotDates, lastmods);
    QCOMPARE(r.invalid, invalid);
}

void TestPageDocument::refuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::newRow("malformed") << QByteArray("<urlset><url><loc>https://example.com/</url></urlset>")
                               << QStringLiteral("doc is not well-formed XML (line 1");
    // Entity declarations are refused as such: both an internal expanding entity and a SYSTEM one
    // get the same message, whatever they would expand to.
    QTest::newRow("billion laughs") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE urlset [<!ENTITY a \"aaaaaaaa\">"
                                                  "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                                                  "<urlset><url><loc>https://example.com/&b;</loc></url></urlset>")
                                    << QStringLiteral("doc declares entities in its document type.");
    QTest::newRow("external entity") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE urlset [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                                   "<urlset><url><loc>&x;</loc></url></urlset>")
                                     << QStringLiteral("doc declares entities in its document type.");
    // &nbsp; is not one of XML's predefined entities, so without a declaration the document is not
    // well-formed.
    QTest::newRow("undeclared entity") << QByteArray("<urlset><url><loc>https://example.com/&nbsp;</loc></url></urlset>")
                                       << QStringLiteral("doc is not well-formed XML");
    QTest::newRow("html page") << QByteArray("<!DOCTYPE html><html><head><title>404</title></head><body>gone</body></html>")
                               << QStringLiteral("doc is an HTML page, not a sitemap or feed.");
    // An XHTML root in the XHTML namespace is refused with the same message as an HTML doctype
    // page.
    QTest::newRow("xhtml page") << QByteArray("<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><body/></html>")
                                << QStringLiteral("doc is an HTML page, not a sitemap or feed.");
    // For any other XML, the message names the root element.
    QTest::newRow("other xml") << QByteArray("<config><url>https://example.com/</url></config>")
                               << QStringLiteral("doc is neither a sitemap nor an RSS or Atom feed (its root element is <config>).");
    QTest::newRow("not utf-8") << QByteArray("<urlset><url><loc>https://example.com/caf\xe9</loc></url></urlset>")
                               << QStringLiteral("doc is not UTF-8 text; sitemaps must be UTF-8.");
    // The UTF-8 check also applies to plain address lists, not only to XML.
    QTest::newRow("list not utf-8") << QByteArray("https://example.com/caf\xe9\n")
                                    << QStringLiteral("doc is not UTF-8 text; sitemaps must be UTF-8.");
    // 10 MB of 'a' with no newline is not XML, so it is read as a list. It is then refused for
    // line length (8192) rather than being scanned as one huge address.
    QTest::newRow("10 MB line") << QByteArray(10 * 1024 * 1024, 'a')
                                << QStringLiteral("Line 1 of doc is longer than 8192 characters: this is no list of addresses.");
    // Removing the last 12 bytes drops the 8-byte gzip trailer and part of the compressed data, so
    // the stream ends early.
    QTest::newRow("damaged gzip") << gzipped(urlset(3)).chopped(12) << QStringLiteral("doc: The compressed data is damaged or cut off.");
}

void TestPageDocument::refuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const PageDocument::Result r = PageDocument::read(bytes, QStringLiteral("doc"));
    // A refused document never returns partial entries.
    QVERIFY(!r.ok());
    QVERIFY2(r.error.startsWith(message), qPrintable(r.error));
    QVERIFY(r.entries.isEmpty());
}

void TestPageDocument::gzip()
{
    // Compression is detected from the bytes themselves. The third entry's address confirms the
    // whole stream was unpacked.
    const PageDocument::Result r = PageDocument::read(gzipped(urlset(3)), QStringLiteral("s.xml.gz"));
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.entries.size(), 3);
    QCOMPARE(r.entries.last().url, QStringLiteral("https://example.com/p2"));
}

// 60 MB of blanks pack into some 60 KB: unpacking stops at the limit instead of
// filling the memory.
void TestPageDocument::gzipBombStops()
{
    // 60 MB of spaces is over the 50 MB limit, yet it compresses to a small file.
    QByteArray inner = "<urlset>" + QByteArray(60 * 1024 * 1024, ' ') + "</urlset>";
    const QByteArray bomb = gzipped(inner);
    // Frees the 60 MB input before reading, so only the unpacking under test can grow memory.
    inner = QByteArray();
    // Confirms the compressed input is small, so the refusal comes from the unpacked size and not
    // from the input size.
    QVERIFY(bomb.size() < 1024 * 1024);
    const PageDocument::Result r = PageDocument::read(bomb, QStringLiteral("bomb.gz"));
    QCOMPARE(r.error, QStringLiteral("bomb.gz: The compressed data unpacks to more than 50 MB, the most a sitemap may have."));
    QString error;
    // Calling gunzip directly with 1000 as its limit argument and an error pointer also yields
    // nothing for the same data.
    QVERIFY(!PageDocument::gunzip(bomb, 1000, &error));
}

void TestPageDocument::limitOfAddresses()
{
    // Exactly kMaxEntries is the boundary that is still accepted in full.
    const PageDocument::Result full = PageDocument::read(urlset(PageDocument::kMaxEntries), QStringLiteral("s"));
    QVERIFY2(full.ok(), qPrintable(full.error));
    QCOMPARE(full.entries.size(), PageDocument::kMaxEntries);
    // One entry over the limit refuses the whole document, rather than returning the first
    // kMaxEntries.
    const PageDocument::Result over = PageDocument::read(urlset(PageDocument::kMaxEntries + 1), QStringLiteral("s"));
    QVERIFY(over.error.startsWith(QStringLiteral("s names more than 50")));
    QVERIFY(over.entries.isEmpty());
}

void TestPageDocument::dates_data()
{
    // An invalid expected QDateTime stands for "no date", which parseDate reports as 0.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("date") << "2024-05-01" << QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC);
    QTest::newRow("zone") << "2024-05-01T10:30:00+02:00" << QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::UTC);
    // Milliseconds are kept: .250 becomes 250 ms.
    QTest::newRow("fraction") << "2024-05-01T08:30:00.250Z" << QDateTime(QDate(2024, 5, 1), QTime(8, 30, 0, 250), Qt::UTC);
    QTest::newRow("no zone is UTC") << "2024-05-01T08:30:00" << QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::UTC);
    // RFC 2822 form with a numeric offset: 10:30 +0200 is 08:30 UTC.
    QTest::newRow("rfc 2822") << "Wed, 01 May 2024 10:30:00 +0200" << QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::UTC);
    QTest::newRow("nonsense") << "yesterday" << QDateTime();
    // Dates before the epoch give 0, even one second before it. So parseDate never returns a
    // negative value, and 0 means both "no date" and "not usable".
    QTest::newRow("day before 1970") << "1012-05-01" << QDateTime();
    QTest::newRow("time before 1970") << "1969-12-31T23:59:59Z" << QDateTime();
}

void TestPageDocument::dates()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    // Valid expectations are compared as milliseconds since the epoch, and invalid ones as 0.
    QCOMPARE(PageDocument::parseDate(text), expected.isValid() ? expected.toMSecsSinceEpoch() : 0);
}

QTEST_GUILESS_MAIN(TestPageDocument)
#include "tst_PageDocument.moc"
