// The page store: what a reading adds, changes and marks gone, what a submission
// records, and which pages a run sends.

#include "core/pages/PageStore.h"
#include "core/pages/PageSubmission.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

// Exercises PageStore, which keeps the pages of each host in a SQLite file, together with
// PageSubmission::Choose, which picks the pages a run sends. Each test starts from an empty
// TestFolder and feeds readings through merge or through beginMerge, addFound and finishMerge. It
// records engine answers with recordSubmission and then checks pages(), the counts a merge
// reports, StateOf and NeedsSending. Some tests open a second connection on the same file to edit
// rows, hold the write lock or act as another run; each such connection is closed and removed
// before the store goes on.
const QString kHost = QStringLiteral("example.com");

// Builds a page of kHost found in the main sitemap: path is appended to the site root, and the
// default lastmod 0 is the value the states rows use for a page with no lastmod.
PageStore::Found sitemapPage(const QString& path, qint64 lastmod = 0)
{
    return PageStore::Found { QStringLiteral("https://example.com") + path, PageStore::Origin::Sitemap,
                              QStringLiteral("https://example.com/sitemap.xml"), lastmod };
}

// The sitemaps read in a reading; only pages whose source is in this set can be marked gone, as
// gonePagesOnlyFromReadSitemaps checks.
QSet<QString> sitemapRead()
{
    return { QStringLiteral("https://example.com/sitemap.xml") };
}

// Returns a default Page when the path is absent, so a missing page shows up as a failed
// comparison of its fields rather than a crash.
PageStore::Page byUrl(const QList<PageStore::Page>& pages, const QString& path)
{
    for (const PageStore::Page& p : pages) {
        if (p.url == QStringLiteral("https://example.com") + path)
            return p;
    }
    return {};
}

QStringList paths(const QList<PageStore::Page>& pages)
{
    QStringList result;
    for (const PageStore::Page& p : pages)
        result.append(p.url.mid(QStringLiteral("https://example.com").size()));
    return result;
}

// Every answer comes from the same endpoint; the message is "text " plus the status, so 422 gives
// "text 422", which lifeOfPages reads back as lastMessage.
PageStore::Submission answer(qint64 when, int status, PageStore::Outcome outcome)
{
    return PageStore::Submission { when, QStringLiteral("https://api.example/indexnow"), status,
                                   QStringLiteral("text %1").arg(status), outcome };
}

// Row ids in list order, the form recordSubmission takes.
QList<qint64> ids(const QList<PageStore::Page>& pages)
{
    QList<qint64> result;
    for (const PageStore::Page& p : pages)
        result.append(p.id);
    return result;
}

} // namespace

// Each test makes its own folder, so no test depends on another's data; choiceFromStore_data
// reuses the rows of states_data, so the in-memory and the stored choosing walk the same page
// states.
class TestPageStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lifeOfPages();
    void states_data();
    void states();
    void choiceFromStore_data() { states_data(); }
    void choiceFromStore();
    void mergeInParts();
    void otherHostsApart();
    void gonePagesOnlyFromReadSitemaps();
    void contentFingerprint();
    void refusesForeignFile();
    void failedCommitChangesNothing();
    void lookupFollowsThePages_data();
    void lookupFollowsThePages();
    void manyPagesInAnotherOrder();
    void readingsSideBySide();
};

// One site over four readings: first all new, then one changed, one gone, one new;
// what is sent each time and what the history keeps.
void TestPageStore::lifeOfPages()
{
    // open takes a folder and must create DATEN/pages.db in it; later tests use openFile, which
    // takes the database file itself.
    TestFolder folder;
    PageStore store;
    QVERIFY2(store.open(folder.path()), qPrintable(store.errorString()));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("DATEN/pages.db"))));

    // Each merge overwrites counts: after 3 added here, the next reading reports added 1, not 4.
    PageStore::MergeCounts counts;
    QVERIFY(store.merge(kHost, { sitemapPage("/a", 1000), sitemapPage("/b", 1000), sitemapPage("/c", 1000) },
                        sitemapRead(), 5000, &counts));
    QCOMPARE(counts.added, 3);
    QList<PageStore::Page> pages = store.pages(kHost);
    // All three pages are New after the first reading at 5000, so Changed picks every one of them.
    QCOMPARE(paths(PageSubmission::Choose(pages, PageSubmission::Choice::Changed)), (QStringList { "/a", "/b", "/c" }));
    // A 202 with Success settles all three; /a, whose lastmod 1000 is the one sent, becomes
    // Unchanged and Changed then picks nothing.
    QVERIFY(store.recordSubmission(ids(pages), answer(6000, 202, PageStore::Outcome::Success)));

    pages = store.pages(kHost);
    QVERIFY(PageSubmission::Choose(pages, PageSubmission::Choice::Changed).isEmpty());
    QCOMPARE(int(StateOf(byUrl(pages, "/a"))), int(PageStore::State::Unchanged));

    // /a changed after it was sent, /c left the sitemap, /d is new.
    QVERIFY(store.merge(kHost, { sitemapPage("/a", 7000), sitemapPage("/b", 1000), sitemapPage("/d", 7000) },
                        sitemapRead(), 8000, &counts));
    // /d is added, /a is updated because its lastmod rose from 1000 to 7000, and /c is gone; /b,
    // listed with the same lastmod, counts in none of them.
    QCOMPARE(counts.added, 1);
    QCOMPARE(counts.updated, 1);
    QCOMPARE(counts.gone, 1);
    pages = store.pages(kHost);
    QCOMPARE(int(StateOf(byUrl(pages, "/a"))), int(PageStore::State::Changed));
    QCOMPARE(int(StateOf(byUrl(pages, "/c"))), int(PageStore::State::Gone));
    QCOMPARE(int(StateOf(byUrl(pages, "/d"))), int(PageStore::State::New));
    // The gone page keeps 5000, the last reading that found it, and takes the time of the reading
    // that missed it, 8000, as goneSince; /b found again keeps first seen 5000.
    QCOMPARE(byUrl(pages, "/c").goneSinceMs, qint64(8000));
    QCOMPARE(byUrl(pages, "/c").lastSeenMs, qint64(5000));
    QCOMPARE(byUrl(pages, "/b").lastSeenMs, qint64(8000));
    QCOMPARE(byUrl(pages, "/b").firstSeenMs, qint64(5000));
    QCOMPARE(byUrl(pages, "/d").firstSeenMs, qint64(8000));
    // Changed takes the Changed, Gone and New pages; All also holds /c, whose disappearance has
    // not yet been announced.
    const QList<PageStore::Page> changed = PageSubmission::Choose(pages, PageSubmission::Choice::Changed);
    QCOMPARE(paths(changed), (QStringList { "/a", "/c", "/d" }));
    QCOMPARE(paths(PageSubmission::Choose(pages, PageSubmission::Choice::All)), (QStringList { "/a", "/b", "/c", "/d" }));

    // The engine refuses them for good: not sent again by "changed", only by "failed".
    QVERIFY(store.recordSubmission(ids(changed), answer(9000, 422, PageStore::Outcome::Permanent)));
    pages = store.pages(kHost);
    // After a Permanent outcome none of the three needs sending, as in the states rows for 422,
    // while Failed still lists them for a deliberate retry.
    QVERIFY(PageSubmission::Choose(pages, PageSubmission::Choice::Changed).isEmpty());
    QCOMPARE(paths(PageSubmission::Choose(pages, PageSubmission::Choice::Failed)), (QStringList { "/a", "/c", "/d" }));
    QCOMPARE(byUrl(pages, "/a").lastStatus, 422);
    QCOMPARE(byUrl(pages, "/a").lastMessage, QStringLiteral("text 422"));

    // Sent once more with success; the gone page is announced once and then left alone.
    QVERIFY(store.recordSubmission(ids(PageSubmission::Choose(pages, PageSubmission::Choice::Failed)),
                                   answer(10000, 200, PageStore::Outcome::Success)));
    // The success at 10000 comes after /c went gone at 8000, so its disappearance counts as
    // announced.
    pages = store.pages(kHost);
    QVERIFY(PageSubmission::Choose(pages, PageSubmission::Choice::Changed).isEmpty());
    // /c drops out even of All yet stays stored as Gone.
    QCOMPARE(paths(PageSubmission::Choose(pages, PageSubmission::Choice::All)), (QStringList { "/a", "/b", "/d" }));
    QCOMPARE(int(StateOf(byUrl(pages, "/c"))), int(PageStore::State::Gone));

    // One entry for each recordSubmission that named /a, oldest first: 202 at 6000, 422 at 9000,
    // 200 at 10000.
    const QList<PageStore::Submission> history = store.history(byUrl(pages, "/a").id);
    QCOMPARE(history.size(), 3);
    QCOMPARE(history.at(0).status, 202);
    QCOMPARE(history.at(1).status, 422);
    QCOMPARE(int(history.at(1).outcome), int(PageStore::Outcome::Permanent));
    QCOMPARE(history.at(2).timeMs, qint64(10000));
    QCOMPARE(history.at(2).endpoint, QStringLiteral("https://api.example/indexnow"));

    // Listed again: it must be announced again.
    QVERIFY(store.merge(kHost, { sitemapPage("/a", 7000), sitemapPage("/b", 1000), sitemapPage("/c", 1000),
                                 sitemapPage("/d", 7000) },
                        sitemapRead(), 11000, &counts));
    // Only /c had goneSince set, so back is 1; Changed then picks /c alone although its last
    // success at 10000 is recent.
    QCOMPARE(counts.back, 1);
    pages = store.pages(kHost);
    QCOMPARE(paths(PageSubmission::Choose(pages, PageSubmission::Choice::Changed)), QStringList { "/c" });

    // The store survives closing.
    store.close();
    // A second store on the same folder reads the four rows, gone history included, from the file.
    PageStore again;
    QVERIFY(again.open(folder.path()));
    QCOMPARE(again.pages(kHost).size(), 4);
}

// Each row is one page: lastmod, goneSince, times of last success and last attempt, the lastmod
// recorded at each, and the last outcome; state is the expected StateOf and sent the expected
// NeedsSending. Small times keep their order plain.
void TestPageStore::states_data()
{
    QTest::addColumn<qint64>("lastmod");
    QTest::addColumn<qint64>("goneSince");
    QTest::addColumn<qint64>("lastSuccess");
    QTest::addColumn<qint64>("lastAttempt");
    QTest::addColumn<qint64>("lastmodAtSuccess");
    QTest::addColumn<qint64>("lastmodAtAttempt");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("sent");

    using S = PageStore::State;
    const int ok = int(PageStore::Outcome::Success);
    const int forGood = int(PageStore::Outcome::Permanent);
    const int forNow = int(PageStore::Outcome::Temporary);
    // A date far past every other time here; its rows check that a lastmod later than the send
    // does not by itself make a page Changed once that lastmod is the one recorded.
    const qint64 future = QDateTime(QDate(2099, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    // All zeros: never seen by the engine, so New and to be sent.
    QTest::newRow("never sent") << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(0) << ok << int(S::New) << true;
    QTest::newRow("sent, unchanged") << qint64(10) << qint64(0) << qint64(20) << qint64(20) << qint64(10) << qint64(10) << ok << int(S::Unchanged) << false;
    // A success with lastmod 0 recorded leaves nothing to compare against, so the page stays
    // Unchanged.
    QTest::newRow("no lastmod after success") << qint64(0) << qint64(0) << qint64(20) << qint64(20) << qint64(0) << qint64(0) << ok << int(S::Unchanged) << false;
    // lastmod 30 is above the 10 recorded at the success, so Changed and sent.
    QTest::newRow("changed after success") << qint64(30) << qint64(0) << qint64(20) << qint64(20) << qint64(10) << qint64(10) << ok << int(S::Changed) << true;
    QTest::newRow("date in the future, sent") << future << qint64(0) << qint64(20) << qint64(20) << future << future << ok << int(S::Unchanged) << false;
    // A Temporary outcome at 30 after the success at 20 is Failed and still sent.
    QTest::newRow("429 after retries") << qint64(10) << qint64(0) << qint64(20) << qint64(30) << qint64(10) << qint64(10) << forNow << int(S::Failed) << true;
    // Permanent at 30 with attemptLastmod 10 equal to lastmod: Failed and not sent, although
    // successLastmod 5 is below lastmod.
    QTest::newRow("422") << qint64(10) << qint64(0) << qint64(20) << qint64(30) << qint64(5) << qint64(10) << forGood << int(S::Failed) << false;
    QTest::newRow("422 with a date in the future") << future << qint64(0) << qint64(20) << qint64(30) << qint64(5) << future << forGood << int(S::Failed) << false;
    // lastmod 40 is above the 10 recorded at the refused attempt, so the page changed since the
    // refusal and is Changed again.
    QTest::newRow("422, then changed") << qint64(40) << qint64(0) << qint64(20) << qint64(30) << qint64(5) << qint64(10) << forGood << int(S::Changed) << true;
    // The same case with no success ever (lastSuccess 0) is New rather than Changed.
    QTest::newRow("422 on a new page, then changed") << qint64(40) << qint64(0) << qint64(0) << qint64(30) << qint64(0) << qint64(10) << forGood << int(S::New) << true;
    // goneSince 50 came after the last success at 20, so the disappearance still needs announcing.
    QTest::newRow("gone, not announced") << qint64(10) << qint64(50) << qint64(20) << qint64(20) << qint64(10) << qint64(10) << ok << int(S::Gone) << true;
    // A success at 60, after goneSince 50, has announced it; the page stays Gone and is not sent.
    QTest::newRow("gone, announced") << qint64(10) << qint64(50) << qint64(60) << qint64(60) << qint64(10) << qint64(10) << ok << int(S::Gone) << false;
    // A refused announcement is Failed and not sent; the next row, a Temporary one, is Failed and
    // sent.
    QTest::newRow("gone, announcement refused") << qint64(10) << qint64(50) << qint64(20) << qint64(60) << qint64(10) << qint64(10) << forGood << int(S::Failed) << false;
    QTest::newRow("gone, announcement to retry") << qint64(10) << qint64(50) << qint64(20) << qint64(60) << qint64(10) << qint64(10) << forNow << int(S::Failed) << true;
}

// Builds the Page in memory without a database, so StateOf and NeedsSending are checked on these
// fields alone.
void TestPageStore::states()
{
    QFETCH(qint64, lastmod);
    QFETCH(qint64, goneSince);
    QFETCH(qint64, lastSuccess);
    QFETCH(qint64, lastAttempt);
    QFETCH(qint64, lastmodAtSuccess);
    QFETCH(qint64, lastmodAtAttempt);
    QFETCH(int, outcome);
    QFETCH(int, state);
    QFETCH(bool, sent);
    PageStore::Page page;
    page.lastmodMs = lastmod;
    page.goneSinceMs = goneSince;
    page.lastSuccessMs = lastSuccess;
    page.lastAttemptMs = lastAttempt;
    page.successLastmodMs = lastmodAtSuccess;
    page.attemptLastmodMs = lastmodAtAttempt;
    page.lastOutcome = PageStore::Outcome(outcome);
    QCOMPARE(int(StateOf(page)), state);
    QCOMPARE(NeedsSending(page), sent);
}

void TestPageStore::otherHostsApart()
{
    TestFolder folder;
    PageStore store;
    QVERIFY(store.open(folder.path()));
    QVERIFY(store.merge(kHost, { sitemapPage("/a") }, sitemapRead(), 1, nullptr));
    QVERIFY(store.merge(QStringLiteral("www.example.com"),
                        { PageStore::Found { QStringLiteral("https://www.example.com/a"), PageStore::Origin::Sitemap,
                                             QStringLiteral("https://www.example.com/sitemap.xml"), 0 } },
                        { QStringLiteral("https://www.example.com/sitemap.xml") }, 2, nullptr));
    // A reading of one host never marks the other's pages gone.
    QVERIFY(store.merge(kHost, { sitemapPage("/a") }, sitemapRead(), 3, nullptr));
    // The kHost reading at 3 does not list the www page, which must still keep goneSince 0.
    QCOMPARE(store.pages(QStringLiteral("www.example.com")).size(), 1);
    QCOMPARE(store.pages(QStringLiteral("www.example.com")).first().goneSinceMs, qint64(0));
    QCOMPARE(store.pages(kHost).size(), 1);
}

// A feed lists only the newest pages, and a sitemap not read this time says nothing.
void TestPageStore::gonePagesOnlyFromReadSitemaps()
{
    TestFolder folder;
    PageStore store;
    QVERIFY(store.open(folder.path()));
    // A feed entry: its origin is Feed, so a later reading that misses it never makes it gone.
    const PageStore::Found fromFeed { QStringLiteral("https://example.com/news/1"), PageStore::Origin::Feed,
                                      QStringLiteral("https://example.com/feed"), 0 };
    // A sitemap page from other.xml, which the first reading read and the second does not.
    PageStore::Found fromOther = sitemapPage("/other");
    fromOther.source = QStringLiteral("https://example.com/other.xml");
    QVERIFY(store.merge(kHost, { sitemapPage("/a"), fromFeed, fromOther },
                        { QStringLiteral("https://example.com/sitemap.xml"), QStringLiteral("https://example.com/other.xml") },
                        1, nullptr));
    PageStore::MergeCounts counts;
    // An empty reading at 2 that read only sitemap.xml marks only /a gone, so gone is 1.
    QVERIFY(store.merge(kHost, {}, sitemapRead(), 2, &counts));
    QCOMPARE(counts.gone, 1);
    const QList<PageStore::Page> pages = store.pages(kHost);
    QCOMPARE(byUrl(pages, "/a").goneSinceMs, qint64(2));
    QCOMPARE(byUrl(pages, "/news/1").goneSinceMs, qint64(0));
    QCOMPARE(byUrl(pages, "/other").goneSinceMs, qint64(0));
}

void TestPageStore::contentFingerprint()
{
    TestFolder folder;
    PageStore store;
    QVERIFY(store.open(folder.path()));
    QVERIFY(store.merge(kHost, { sitemapPage("/a") }, sitemapRead(), 1, nullptr));
    // lastmod 0 and the success at 2 make the page Unchanged before any fingerprint exists.
    qint64 id = store.pages(kHost).first().id;
    QVERIFY(store.recordSubmission({ id }, answer(2, 200, PageStore::Outcome::Success)));
    // The first fingerprint and etag are stored as they are: the page stays Unchanged.
    QVERIFY(store.recordContent(id, QStringLiteral("f1"), QStringLiteral("\"e1\""), QString()));
    QCOMPARE(int(StateOf(store.pages(kHost).first())), int(PageStore::State::Unchanged));
    // The same values again leave the page Unchanged.
    QVERIFY(store.recordContent(id, QStringLiteral("f1"), QStringLiteral("\"e1\""), QString()));
    QCOMPARE(int(StateOf(store.pages(kHost).first())), int(PageStore::State::Unchanged));
    // A new fingerprint and etag make it Changed and the new etag is kept, until the success at 3
    // settles it.
    QVERIFY(store.recordContent(id, QStringLiteral("f2"), QStringLiteral("\"e2\""), QString()));
    PageStore::Page page = store.pages(kHost).first();
    QCOMPARE(int(StateOf(page)), int(PageStore::State::Changed));
    QCOMPARE(page.etag, QStringLiteral("\"e2\""));
    QVERIFY(store.recordSubmission({ id }, answer(3, 200, PageStore::Outcome::Success)));
    QCOMPARE(int(StateOf(store.pages(kHost).first())), int(PageStore::State::Unchanged));
}

void TestPageStore::refusesForeignFile()
{
    TestFolder folder;
    const QByteArray text = "not a database, but somebody's notes";
    // Plain text at the database path: open must fail with SQLite's "is not a database" message
    // and leave the file byte for byte as written.
    folder.write(QStringLiteral("DATEN/pages.db"), text);
    PageStore store;
    QVERIFY(!store.open(folder.path()));
    QVERIFY2(store.errorString().contains(QStringLiteral("is not a database")), qPrintable(store.errorString()));
    QCOMPARE(folder.read(QStringLiteral("DATEN/pages.db")), text);
}

// A commit that fails (here: another connection holds the write lock) leaves the pages
// as they were and says so.
// Choosing straight from the store (which lets SQLite pass over settled pages) picks
// what choosing from the full list picks, for a page in each state.
void TestPageStore::choiceFromStore()
{
    QFETCH(qint64, lastmod);
    QFETCH(qint64, goneSince);
    QFETCH(qint64, lastSuccess);
    QFETCH(qint64, lastAttempt);
    QFETCH(qint64, lastmodAtSuccess);
    QFETCH(qint64, lastmodAtAttempt);
    QFETCH(int, outcome);
    QFETCH(int, state);
    QFETCH(bool, sent);
    TestFolder folder;
    // openFile takes the database file itself rather than a folder.
    const QString path = folder.filePath(QStringLiteral("pages.db"));
    {
        // The inner scope ends this store before another connection edits the file.
        PageStore store;
        QVERIFY(store.openFile(path));
        QVERIFY(store.merge(kHost, { sitemapPage("/p", lastmod) }, sitemapRead(), 1, nullptr));
    }
    {
        // A named connection keeps clear of the store's own; the UPDATE has no WHERE because the
        // file holds the single page /p.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setter"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        q.prepare(QStringLiteral("UPDATE pages SET gone_since = ?, last_success = ?, last_attempt = ?,"
                                 " success_lastmod = ?, attempt_lastmod = ?, last_outcome = ?"));
        // Bound in the order of the placeholders: the five times, then the outcome.
        for (const qint64 value : { goneSince, lastSuccess, lastAttempt, lastmodAtSuccess, lastmodAtAttempt })
            q.addBindValue(value);
        q.addBindValue(outcome);
        QVERIFY(q.exec());
        db.close();
    }
    // Removed only after db has left its scope, since Qt warns when a connection is removed while
    // a QSqlDatabase for it still exists.
    QSqlDatabase::removeDatabase(QStringLiteral("setter"));
    PageStore store;
    QVERIFY(store.openFile(path));
    const QList<PageStore::Page> all = store.pages(kHost, false);
    QCOMPARE(all.size(), 1);
    QCOMPARE(int(StateOf(all.at(0))), state);
    // For each choice, choosing in the store must give the same ids and URLs, in the same order,
    // as filtering the full list.
    for (const auto choice : { PageSubmission::Choice::Changed, PageSubmission::Choice::All, PageSubmission::Choice::Failed }) {
        const QList<PageStore::Page> fromList = PageSubmission::Choose(all, choice);
        const QList<PageStore::Page> fromStore = PageSubmission::Choose(store, kHost, choice);
        QCOMPARE(ids(fromStore), ids(fromList));
        QCOMPARE(paths(fromStore), paths(fromList));
    }
    // sent decides whether Changed takes the page, as NeedsSending did in states.
    QCOMPARE(PageSubmission::Choose(store, kHost, PageSubmission::Choice::Changed).size(), sent ? 1 : 0);
}

// A reading taken one document at a time: a page named in several documents counts
// once, with its newest lastmod, and a sitemap wins over a feed; a cancelled merge
// leaves the store as it was; a page keeps the time of the last reading that found it.
void TestPageStore::mergeInParts()
{
    TestFolder folder;
    PageStore store;
    QVERIFY(store.openFile(folder.filePath(QStringLiteral("pages.db"))));
    const QString feed = QStringLiteral("https://example.com/feed.xml");
    const auto fromFeed = [&feed](const QString& path, qint64 lastmod) {
        return PageStore::Found { QStringLiteral("https://example.com") + path, PageStore::Origin::Feed, feed, lastmod };
    };

    PageStore::MergeCounts counts;
    // A reading of kHost at 1000 taken in batches: addFound may be called several times before
    // finishMerge takes the sitemaps read and fills counts.
    QVERIFY(store.beginMerge(kHost, 1000));
    QVERIFY(store.addFound({ fromFeed("/a", 100), sitemapPage("/b", 100) }));
    // Traced: /a, a feed entry at 100 then a sitemap entry at 300, ends as a sitemap page with
    // 300; /b, sitemap at 100, sitemap at 50, then feed at 400, keeps origin Sitemap but takes the
    // newest lastmod 400. found counts the two URLs once each.
    QVERIFY(store.addFound({ sitemapPage("/a", 300), sitemapPage("/b", 50), fromFeed("/b", 400) }));
    QVERIFY(store.finishMerge(sitemapRead(), &counts));
    QCOMPARE(counts.found, 2);
    QCOMPARE(counts.added, 2);
    QList<PageStore::Page> pages = store.pages(kHost);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(int(byUrl(pages, "/a").origin), int(PageStore::Origin::Sitemap));
    QCOMPARE(byUrl(pages, "/a").source, QStringLiteral("https://example.com/sitemap.xml"));
    QCOMPARE(byUrl(pages, "/a").lastmodMs, qint64(300));
    QCOMPARE(int(byUrl(pages, "/b").origin), int(PageStore::Origin::Sitemap));
    QCOMPARE(byUrl(pages, "/b").lastmodMs, qint64(400));

    // Known pages named twice: the newest lastmod counts once.
    QVERIFY(store.beginMerge(kHost, 2000));
    // At 2000 /a is named with 500 and then 200 and ends at 500, one update; /b at 400 is
    // unchanged; /c is new from the feed, so found 3, added 1, updated 1.
    QVERIFY(store.addFound({ sitemapPage("/a", 500), sitemapPage("/b", 400) }));
    QVERIFY(store.addFound({ sitemapPage("/a", 200), fromFeed("/c", 0) }));
    QVERIFY(store.finishMerge(sitemapRead(), &counts));
    QCOMPARE(counts.found, 3);
    QCOMPARE(counts.added, 1);
    QCOMPARE(counts.updated, 1);
    QCOMPARE(counts.gone, 0);
    pages = store.pages(kHost);
    QCOMPARE(byUrl(pages, "/a").lastmodMs, qint64(500));
    QCOMPARE(byUrl(pages, "/b").lastmodMs, qint64(400));

    // Cancelled after new and changed pages were taken: nothing of it stays.
    QVERIFY(store.beginMerge(kHost, 3000));
    QVERIFY(store.addFound({ sitemapPage("/a", 900), sitemapPage("/d", 900) }));
    // The batch taken before cancelMerge leaves no trace: /d never appears and /a keeps lastmod
    // 500 and last seen 2000.
    store.cancelMerge();
    pages = store.pages(kHost);
    QCOMPARE(paths(pages), (QStringList { "/a", "/b", "/c" }));
    QCOMPARE(byUrl(pages, "/a").lastmodMs, qint64(500));
    QCOMPARE(byUrl(pages, "/a").lastSeenMs, qint64(2000));
    QVERIFY(!store.addFound({ sitemapPage("/e") })); // no merge under way

    // /b left the sitemap (gone), /c left the feed (not gone); both keep 2000 as the
    // last time they were seen, also after another reading that misses them.
    for (const qint64 now : { qint64(4000), qint64(5000) }) {
        // At 4000 /b leaves the sitemap and is counted gone; at 5000 it is already gone and not
        // counted again; /c from the feed is never marked gone.
        QVERIFY(store.beginMerge(kHost, now));
        QVERIFY(store.addFound({ sitemapPage("/a", 500) }));
        QVERIFY(store.finishMerge(sitemapRead(), &counts));
        QCOMPARE(counts.gone, now == 4000 ? 1 : 0);
        pages = store.pages(kHost);
        QCOMPARE(byUrl(pages, "/a").lastSeenMs, now);
        QCOMPARE(byUrl(pages, "/b").lastSeenMs, qint64(2000));
        QCOMPARE(byUrl(pages, "/c").lastSeenMs, qint64(2000));
        QCOMPARE(byUrl(pages, "/b").goneSinceMs, qint64(4000));
        QCOMPARE(byUrl(pages, "/c").goneSinceMs, qint64(0));
    }
    // Found again: back, and seen now.
    QVERIFY(store.merge(kHost, { sitemapPage("/a", 500), sitemapPage("/b", 400) }, sitemapRead(), 6000, &counts));
    // /b listed again at 6000 counts as back, with goneSince cleared and seen at 6000, while /c,
    // still unlisted, keeps 2000.
    QCOMPARE(counts.back, 1);
    pages = store.pages(kHost);
    QCOMPARE(byUrl(pages, "/b").lastSeenMs, qint64(6000));
    QCOMPARE(byUrl(pages, "/b").goneSinceMs, qint64(0));
    QCOMPARE(byUrl(pages, "/c").lastSeenMs, qint64(2000));
}

void TestPageStore::failedCommitChangesNothing()
{
    TestFolder folder;
    PageStore store;
    QVERIFY(store.open(folder.path()));
    QVERIFY(store.merge(kHost, { sitemapPage("/a") }, sitemapRead(), 1, nullptr));
    {
        // BEGIN EXCLUSIVE on this second connection holds SQLite's write lock, so the store's
        // merge at 2 must fail and set errorString.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        other.setDatabaseName(folder.filePath(QStringLiteral("DATEN/pages.db")));
        other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1"));
        QVERIFY(other.open());
        QSqlQuery q(other);
        QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        // The store waits its busy time-out and gives up.
        QVERIFY(!store.merge(kHost, { sitemapPage("/a"), sitemapPage("/b") }, sitemapRead(), 2, nullptr));
        QVERIFY(!store.errorString().isEmpty());
        // The lock is released before close, so the merge at 3 can write.
        QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("locker"));
    // Still one page: the failed merge at 2 left no trace of /b.
    QCOMPARE(store.pages(kHost).size(), 1);
    QVERIFY(store.merge(kHost, { sitemapPage("/a"), sitemapPage("/b") }, sitemapRead(), 3, nullptr));
    QCOMPARE(store.pages(kHost).size(), 2);
}

// A reading compares with a lookup of the host's pages stored in one row. Whatever
// changes the pages another way (an older version of the program, a hand edit) drops
// it, and a damaged one is built anew from the pages: the next reading sees the pages as
// they are.
void TestPageStore::lookupFollowsThePages_data()
{
    // Each row is an SQL edit made past the store and the counts the next reading of the same
    // three pages must report.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("updated");
    QTest::addColumn<int>("back");
    QTest::addColumn<int>("gone");

    // /b marked gone by hand comes back in the next reading.
    QTest::newRow("page marked gone by hand") << "UPDATE pages SET gone_since = 5 WHERE url LIKE '%/b'" << 0 << 0 << 1 << 0;
    // A stored lastmod of 10, below the listed 1000, makes /b count as updated.
    QTest::newRow("older lastmod written by hand") << "UPDATE pages SET lastmod = 10 WHERE url LIKE '%/b'" << 0 << 1 << 0 << 0;
    QTest::newRow("page deleted by hand") << "DELETE FROM pages WHERE url LIKE '%/b'" << 1 << 0 << 0 << 0;
    // /x is stored with the sitemap as source but is not listed, so the reading at 2 marks it
    // gone.
    QTest::newRow("page added by hand")
        << "INSERT INTO pages (host, url, origin, source, lastmod, first_seen, last_seen) VALUES"
           " ('example.com', 'https://example.com/x', 1, 'https://example.com/sitemap.xml', 1000, 1, 0)"
        << 0 << 0 << 0 << 1; // the sitemap no longer lists it
    // Zeroed, shortened or source-less lookup data: the pages themselves are untouched, so the
    // reading reports no change.
    QTest::newRow("lookup damaged") << "UPDATE lookups SET data = zeroblob(100)" << 0 << 0 << 0 << 0;
    QTest::newRow("lookup cut short") << "UPDATE lookups SET data = substr(data, 1, length(data) - 40)" << 0 << 0 << 0 << 0;
    QTest::newRow("lookup of unknown sources") << "UPDATE lookups SET sources = x''" << 0 << 0 << 0 << 0;
}

void TestPageStore::lookupFollowsThePages()
{
    QFETCH(QString, change);
    QFETCH(int, added);
    QFETCH(int, updated);
    QFETCH(int, back);
    QFETCH(int, gone);
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("pages.db"));
    PageStore store;
    QVERIFY(store.openFile(path));
    const QList<PageStore::Found> found { sitemapPage("/a", 1000), sitemapPage("/b", 1000), sitemapPage("/c", 1000) };
    QVERIFY(store.merge(kHost, found, sitemapRead(), 1, nullptr));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("editor"));
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery q(other);
        // After the first merge exactly one lookup row exists.
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM lookups")) && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY2(q.exec(change), qPrintable(q.lastError().text()));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("editor"));

    PageStore::MergeCounts counts;
    QVERIFY2(store.merge(kHost, found, sitemapRead(), 2, &counts), qPrintable(store.errorString()));
    QCOMPARE(counts.found, 3);
    QCOMPARE(counts.added, added);
    QCOMPARE(counts.updated, updated);
    QCOMPARE(counts.back, back);
    QCOMPARE(counts.gone, gone);
    // Every listed page ends with lastmod 1000 and last seen 2; /x alone is gone since 2.
    for (const PageStore::Page& page : store.pages(kHost)) {
        const bool byHand = page.url.endsWith(QLatin1String("/x"));
        QCOMPARE(page.goneSinceMs, byHand ? qint64(2) : qint64(0));
        QCOMPARE(page.lastmodMs, qint64(1000));
        QCOMPARE(page.lastSeenMs, byHand ? qint64(1) : qint64(2));
    }
    // And once more from the lookup the reading stored: nothing changed.
    QVERIFY(store.merge(kHost, found, sitemapRead(), 3, &counts));
    // A third reading at 3 of the same list must find nothing to change.
    QCOMPARE(counts.added + counts.updated + counts.back + counts.gone, 0);
}

// Thousands of pages, listed the second time in the opposite order with some newer,
// one new and one left out; and a third time from the lookup the second one stored.
void TestPageStore::manyPagesInAnotherOrder()
{
    TestFolder folder;
    PageStore store;
    QVERIFY(store.openFile(folder.filePath(QStringLiteral("pages.db"))));
    constexpr int kPages = 3000;
    QList<PageStore::Found> first;
    for (int i = 0; i < kPages; ++i)
        first.append(sitemapPage(QStringLiteral("/p%1").arg(i), 1000));
    PageStore::MergeCounts counts;
    QVERIFY(store.merge(kHost, first, sitemapRead(), 1, &counts));
    QCOMPARE(counts.added, kPages);

    QList<PageStore::Found> second;
    // From /p2999 down to /p1, leaving out /p0; each i with i % 10 == 0 gets 2000, which among 1
    // to 2999 is 299 pages, kPages / 10 - 1.
    for (int i = kPages - 1; i >= 1; --i)
        second.append(sitemapPage(QStringLiteral("/p%1").arg(i), i % 10 == 0 ? 2000 : 1000));
    // /new goes in at index 1500, so found is 2999 + 1 = 3000 and added is 1.
    second.insert(kPages / 2, sitemapPage(QStringLiteral("/new"), 2000));
    // Round 0 at time 2 makes the changes; round 1 at time 3 repeats the same list and must find
    // nothing, /p0 being gone already.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(store.merge(kHost, second, sitemapRead(), 2 + round, &counts));
        QCOMPARE(counts.found, kPages);
        QCOMPARE(counts.added, round == 0 ? 1 : 0);
        QCOMPARE(counts.updated, round == 0 ? kPages / 10 - 1 : 0);
        QCOMPARE(counts.gone, round == 0 ? 1 : 0);
    }
    const QList<PageStore::Page> pages = store.pages(kHost);
    QCOMPARE(pages.size(), kPages + 1);
    // /p0 is gone since 2; /p10 (10 % 10 == 0) took 2000, /p11 kept 1000.
    QCOMPARE(byUrl(pages, "/p0").goneSinceMs, qint64(2));
    QCOMPARE(byUrl(pages, "/p10").lastmodMs, qint64(2000));
    QCOMPARE(byUrl(pages, "/p11").lastmodMs, qint64(1000));
    QCOMPARE(byUrl(pages, "/new").firstSeenMs, qint64(2));
}

// A reading writes nothing until it ends, so other runs may write meanwhile; a reading
// of the same host that ended in between makes this one fail rather than overwrite it.
void TestPageStore::readingsSideBySide()
{
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("pages.db"));
    // Two stores on one file act as two runs.
    PageStore reading;
    PageStore other;
    QVERIFY(reading.openFile(path));
    QVERIFY(other.openFile(path));
    QVERIFY(reading.merge(kHost, { sitemapPage("/a", 1000) }, sitemapRead(), 1, nullptr));

    // The reading at 2 has taken /b but not finished when other submits, and other must not wait
    // for it.
    QVERIFY(reading.beginMerge(kHost, 2));
    QVERIFY(reading.addFound({ sitemapPage("/a", 1000), sitemapPage("/b", 1000) }));
    // Not kept waiting by the reading under way.
    QVERIFY2(other.recordSubmission(ids(other.pages(kHost)), answer(3, 200, PageStore::Outcome::Success)),
             qPrintable(other.errorString()));
    PageStore::MergeCounts counts;
    // finishMerge still succeeds: the submission made in between did not make this reading fail.
    QVERIFY2(reading.finishMerge(sitemapRead(), &counts), qPrintable(reading.errorString()));
    QCOMPARE(counts.added, 1);

    QVERIFY(reading.beginMerge(kHost, 4));
    QVERIFY(reading.addFound({ sitemapPage("/a", 1000) }));
    // other finishes its own reading at 5, adding /c, while this one, begun at 4, is open.
    QVERIFY(other.merge(kHost, { sitemapPage("/a", 1000), sitemapPage("/b", 1000), sitemapPage("/c", 1000) },
                        sitemapRead(), 5, nullptr));
    // This reading must then fail with "read by another run" instead of writing.
    QVERIFY(!reading.finishMerge(sitemapRead(), &counts));
    QVERIFY2(reading.errorString().contains(QLatin1String("read by another run")), qPrintable(reading.errorString()));
    // other's result stands: all three pages present, none gone although this reading listed /a
    // only, and /a keeps the success at 3.
    const QList<PageStore::Page> pages = reading.pages(kHost);
    QCOMPARE(paths(pages), (QStringList { "/a", "/b", "/c" }));
    for (const PageStore::Page& page : pages)
        QCOMPARE(page.goneSinceMs, qint64(0));
    QCOMPARE(byUrl(pages, "/a").lastSuccessMs, qint64(3));
}

// Runs every test slot with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestPageStore)
#include "tst_PageStore.moc"
