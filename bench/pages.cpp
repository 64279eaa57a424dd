// The pages of a site: reading and comparing large sitemaps with a store that knows
// them, building a full IndexNow batch, and finding the changed pages of a site whose
// store holds a long history.
#include "core/pages/IndexNowBatch.h"
#include "core/pages/PageDocument.h"
#include "core/pages/PageStore.h"
#include "core/pages/PageSubmission.h"
#include "core/pages/SiteReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/resource.h>

#include <cstdio>
#include <zlib.h>

namespace {

constexpr int kPages = 50000;
const QString kHost = QStringLiteral("example.com");

QByteArray sitemap(int part)
{
    QByteArray xml;
    xml.reserve(kPages * 90);
    xml += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n";
    for (int i = 0; i < kPages; ++i)
        xml += "<url><loc>https://example.com/s" + QByteArray::number(part) + "/page-" + QByteArray::number(i)
            + "</loc><lastmod>2024-05-01</lastmod></url>\n";
    return xml + "</urlset>\n";
}

// A windowBits of 16 + MAX_WBITS makes zlib write a gzip wrapper. The output is sized from
// deflateBound plus a margin, so that a single deflate call with Z_FINISH has room for the whole
// stream. It is then cut down to total_out.
QByteArray gzipped(const QByteArray& bytes)
{
    z_stream stream {};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))) + 32, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// The flush matters in the --read-index child, whose stdout is a pipe: each line reaches the
// parent as it is printed.
void print(const char* name, double value, const char* unit)
{
    std::printf("%s %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

// The peak resident memory of this process. VmHWM belongs to the address space, which
// an exec starts anew; getrusage's maxrss would carry the parent's peak over.
double peakMb()
{
    // VmHWM is given in kB, so dividing by 1024 gives MB: "VmHWM:  123456 kB" becomes about 120.6.
    // Without /proc, the fallback uses ru_maxrss, which Linux also reports in kB.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// A reader whose "server" is a table in memory.
SiteReader::Fetch served(const QHash<QString, QByteArray>& documents)
{
    // The lambda captures the table by value, so the Fetch stays usable after the caller's hash is
    // gone. An address that is not in the table gets a 404 with an empty body.
    return [documents](const HttpClient::Request& request) {
        HttpClient::Result result;
        result.completed = true;
        result.statusCode = documents.contains(request.url) ? 200 : 404;
        result.body = documents.value(request.url);
        result.bytesReceived = result.body.size();
        return result;
    };
}

// Reads, takes into the store and finds what to send; the seconds it took.
double readAndCompare(PageStore& store, const QHash<QString, QByteArray>& documents, const QString& sitemapUrl)
{
    // The figure covers building the reader, reading into the store and choosing the changed
    // pages.
    QElapsedTimer timer;
    timer.start();
    SiteReader reader(served(documents));
    SiteReader::Options options;
    options.siteUrl = QStringLiteral("https://example.com/");
    options.sitemaps = { sitemapUrl };
    PageSubmission::ReadSummary summary;
    QString error;
    if (!PageSubmission::ReadInto(store, reader, options, &summary, &error))
        qFatal("%s", qPrintable(error));
    // The chosen list is not used; choosing is part of the measured work.
    const QList<PageStore::Page> changed = PageSubmission::Choose(store, kHost, PageSubmission::Choice::Changed);
    Q_UNUSED(changed);
    return double(timer.nsecsElapsed()) / 1e9;
}

// Records one successful submission covering every page of the host, so that a later Choose with
// Changed starts from a store in which everything has been sent.
void markAllSent(PageStore& store)
{
    QList<qint64> ids;
    for (const PageStore::Page& p : store.pages(kHost))
        ids.append(p.id);
    if (!store.recordSubmission(ids, { 1, QStringLiteral("https://api.example/indexnow"), 200, QString(),
                                       PageStore::Outcome::Success }))
        qFatal("%s", qPrintable(store.errorString()));
}

// Ten gzip sitemaps with distinct pages (500,000 in all), each under its own address, plus an
// index document that lists all ten.
QHash<QString, QByteArray> indexDocuments()
{
    QHash<QString, QByteArray> documents;
    QByteArray index = "<sitemapindex xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">";
    for (int part = 0; part < 10; ++part) {
        const QString url = QStringLiteral("https://example.com/sitemap-%1.xml.gz").arg(part);
        documents.insert(url, gzipped(sitemap(part)));
        index += "<sitemap><loc>" + url.toUtf8() + "</loc></sitemap>";
    }
    documents.insert(QStringLiteral("https://example.com/sitemap_index.xml"), index + "</sitemapindex>");
    return documents;
}

// The measured reading of the index, with the store and documents the first run left in
// folder.
int readIndex(const QString& folder)
{
    QHash<QString, QByteArray> documents;
    const QStringList names = QDir(folder).entryList({ QStringLiteral("sitemap*") }, QDir::Files);
    for (const QString& name : names) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        documents.insert(QStringLiteral("https://example.com/") + name, file.readAll());
    }
    PageStore store;
    // ten.db already holds all the pages of the index, marked as sent, so this reading compares
    // against a store that knows them.
    if (!store.openFile(QDir(folder).filePath(QStringLiteral("ten.db"))))
        qFatal("%s", qPrintable(store.errorString()));
    print("pages.read_compare_index_10x50k_gzip",
          readAndCompare(store, documents, QStringLiteral("https://example.com/sitemap_index.xml")), "s");
    print("pages.peak_memory_read_compare_index", peakMb(), "MB");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Child mode: the parent starts this executable again with these two arguments.
    if (argc == 3 && qstrcmp(argv[1], "--read-index") == 0)
        return readIndex(QString::fromLocal8Bit(argv[2]));
    QTemporaryDir dir;

    // One sitemap of 50,000 addresses.
    {
        PageStore store;
        if (!store.openFile(dir.filePath(QStringLiteral("one.db"))))
            qFatal("%s", qPrintable(store.errorString()));
        const QHash<QString, QByteArray> documents { { QStringLiteral("https://example.com/sitemap.xml"), sitemap(0) } };
        // The first reading fills the empty store; markAllSent then marks everything as sent
        // before the parts are timed one by one.
        readAndCompare(store, documents, QStringLiteral("https://example.com/sitemap.xml"));
        markAllSent(store);
        // The parts of it, to see where the time goes.
        QElapsedTimer part;
        part.start();
        const PageDocument::Result parsed = PageDocument::read(documents.constBegin().value(), QStringLiteral("s"));
        print("pages.parse_50k", double(part.nsecsElapsed()) / 1e9, "s");
        part.restart();
        SiteReader reader(served(documents));
        SiteReader::Options options;
        options.siteUrl = QStringLiteral("https://example.com/");
        options.sitemaps = { QStringLiteral("https://example.com/sitemap.xml") };
        const SiteReader::Result read = reader.read(options);
        print("pages.read_50k", double(part.nsecsElapsed()) / 1e9, "s");
        part.restart();
        // Merges the same pages again into a store that already holds them.
        store.merge(kHost, read.pages, read.sitemapsRead, 7, nullptr);
        print("pages.merge_50k", double(part.nsecsElapsed()) / 1e9, "s");
        part.restart();
        const QList<PageStore::Page> all = store.pages(kHost);
        print("pages.load_50k", double(part.nsecsElapsed()) / 1e9, "s");
        // A full read and compare on a store that knows all 50,000 pages and has sent them.
        print("pages.read_compare_50k", readAndCompare(store, documents, QStringLiteral("https://example.com/sitemap.xml")), "s");
    }
    // The peak so far covers everything this process has done, including this block.
    print("pages.peak_memory_read_compare_50k", peakMb(), "MB");
    // An index of ten gzip sitemaps of 50,000 addresses each. The store is prepared here;
    // the reading is measured in a process of its own, so that its peak memory is that
    // of the reading and not of preparing a store of 500,000 pages.
    if (!qEnvironmentVariableIsSet("BENCH_PAGES_SMALL")) {
        // BENCH_PAGES_FOLDER keeps the prepared store and documents, to profile the
        // reading alone: bench_pages --read-index FOLDER.
        const QString folder = qEnvironmentVariableIsSet("BENCH_PAGES_FOLDER")
            ? qEnvironmentVariable("BENCH_PAGES_FOLDER")
            : dir.filePath(QStringLiteral("index"));
        QDir().mkpath(folder);
        const QHash<QString, QByteArray> documents = indexDocuments();
        for (auto it = documents.constBegin(); it != documents.constEnd(); ++it) {
            QFile file(QDir(folder).filePath(QString::fromLatin1(QUrl(it.key()).path().mid(1).toLatin1())));
            if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
                qFatal("cannot write %s", qPrintable(file.fileName()));
        }
        {
            // This store is scoped to end before the child process opens the same ten.db.
            PageStore store;
            if (!store.openFile(QDir(folder).filePath(QStringLiteral("ten.db"))))
                qFatal("%s", qPrintable(store.errorString()));
            readAndCompare(store, documents, QStringLiteral("https://example.com/sitemap_index.xml"));
            markAllSent(store);
        }
        print("pages.peak_memory_prepare_index_store", peakMb(), "MB");
        // Only the child's stderr is forwarded; its stdout is captured and copied below, so its
        // lines appear among this process's output.
        QProcess measure;
        measure.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        measure.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--read-index"), folder });
        // Waits at most 600000 ms, that is ten minutes. A time-out or a nonzero exit code aborts
        // the benchmark.
        if (!measure.waitForFinished(600000) || measure.exitCode() != 0)
            qFatal("the measuring process failed");
        std::fputs(measure.readAllStandardOutput().constData(), stdout);
        std::fflush(stdout);
    }

    // One full batch body.
    {
        QStringList urls;
        for (int i = 0; i < IndexNowBatch::kMaxUrls; ++i)
            urls.append(QStringLiteral("https://example.com/section/page-%1").arg(i));
        QElapsedTimer timer;
        timer.start();
        // The figure is printed in milliseconds, not seconds like the others. An empty body makes
        // the benchmark exit with 1.
        const QByteArray body = IndexNowBatch::Body(kHost, QStringLiteral("0123456789abcdef0123456789abcdef"), QString(), urls);
        print("pages.batch_body_10k", double(timer.nsecsElapsed()) / 1e6, "ms");
        if (body.isEmpty())
            return 1;
    }

    // 50,000 pages with 1,000,000 submissions behind them.
    {
        PageStore store;
        if (!store.openFile(dir.filePath(QStringLiteral("history.db"))))
            qFatal("%s", qPrintable(store.errorString()));
        const QHash<QString, QByteArray> documents { { QStringLiteral("https://example.com/sitemap.xml"), sitemap(0) } };
        readAndCompare(store, documents, QStringLiteral("https://example.com/sitemap.xml"));
        QList<qint64> ids;
        for (const PageStore::Page& p : store.pages(kHost))
            ids.append(p.id);
        QList<QPair<qint64, PageStore::Submission>> rows;
        // One million rows are spread round-robin over the page ids, so 50,000 pages get 20 each,
        // and row 50,001 goes to ids[1]. The second value, 1000 + i, differs for every row. The
        // modulo needs at least one page in the store.
        rows.reserve(1000000);
        for (int i = 0; i < 1000000; ++i)
            rows.append({ ids.at(i % ids.size()),
                          PageStore::Submission { 1000 + i, QStringLiteral("https://api.example/indexnow"), 200,
                                                  QString(), PageStore::Outcome::Success } });
        if (!store.insertSubmissions(rows))
            qFatal("%s", qPrintable(store.errorString()));
        // The rows are freed before the timed part.
        rows.clear();
        // A final submission for every page, so that nothing counts as changed; a nonempty result
        // below makes the benchmark exit with 1.
        markAllSent(store);
        QElapsedTimer timer;
        timer.start();
        const QList<PageStore::Page> changed = PageSubmission::Choose(store, kHost, PageSubmission::Choice::Changed);
        print("pages.changed_of_50k_with_1M_submissions", double(timer.nsecsElapsed()) / 1e9, "s");
        if (!changed.isEmpty())
            return 1;
    }
    return 0;
}
