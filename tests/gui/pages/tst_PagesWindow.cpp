// The pages window pressed as a user would: reading the sitemaps of a site served on
// 127.0.0.1, filtering, sending the changed pages to a local IndexNow endpoint, sending
// the failed ones again, and stopping a reading that hangs.

#include "core/app/TdmStorage.h"
#include "core/pages/PageStore.h"
#include "core/platform/HttpClient.h"
#include "core/platform/ProgramFolder.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/pages/PagesModel.h"
#include "gui/pages/TfrmPages.h"
#include "gui/submit/TfrmIndexNow.h"
#include "support/HttpTestServer.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using Reply = HttpTestServer::Reply;
const QString kKey = QStringLiteral("Window-Key-0123456789");

// Site bundles one seeded program folder, a local HTTP server, and the settings, data module and
// project pointed at them. Members are built in declaration order and destroyed in reverse, so the
// folder outlives the data module that opens its database.
struct Site
{
    TestFolder folder;
    HttpTestServer server;
    TRegistryEintraege settings;
    TDatenmodul data;
    TSdProjectData project;

    // The settings are loaded and the data module is opened only after the database has been
    // edited and its "seed" connection removed, so both start from the changed row.
    Site()
        : settings(QString())
    {
        const QString defaults = QString::fromLocal8Bit(qgetenv("SENDORA_DEFAULTS_DIR"));
        // The defaults are copied from SENDORA_DEFAULTS_DIR into the fresh folder; a non-empty
        // return is treated as an error and aborts the run.
        if (!ProgramFolder::seed(defaults, folder.path()).isEmpty())
            qFatal("cannot seed");
        {
            // The connection lives in its own block so that db and q are gone before
            // removeDatabase is called, which Qt otherwise warns about as a connection still in
            // use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
            db.setDatabaseName(folder.filePath(QStringLiteral("DATEN/services.db")));
            if (!db.open())
                qFatal("cannot open the database");
            QSqlQuery q(db);
            // Sets Action of row Nr 1 in table dba to this server's /indexnow, so that the sends
            // made in the tests arrive here and show up in posts().
            q.prepare(QStringLiteral("UPDATE dba SET Action = ? WHERE Nr = 1"));
            q.addBindValue(server.url(QStringLiteral("/indexnow")));
            if (!q.exec())
                qFatal("%s", qPrintable(q.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed"));
        settings.setSettingsFolder(folder.path());
        settings.load();
        if (!data.DataModuleCreate(folder.path()))
            qFatal("no database: %s", qPrintable(data.lastOpenError()));
        // The project address is the server root; with the two sitemap pages it makes the three
        // rows that readFilterSubmitRetry expects after a read.
        project.ProjektDetails().SetURL(server.url(QStringLiteral("/")));
        settings.indexNowKeys.setKey(QStringLiteral("127.0.0.1"), kKey);

        // robots.txt names the sitemap by its full local URL, so a read goes from the project
        // address to robots.txt and then to /sitemap.xml.
        server.setReply("/robots.txt", Reply::ok("Sitemap: " + server.url("/sitemap.xml").toUtf8() + "\n", "text/plain"));
        // Two pages on the server's own host and one on another host; the test expects the foreign
        // address to be skipped and named in the status text.
        server.setReply("/sitemap.xml", Reply::ok("<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">"
                                                  "<url><loc>" + server.url("/a").toUtf8() + "</loc><lastmod>2024-05-01</lastmod></url>"
                                                  "<url><loc>" + server.url("/b").toUtf8() + "</loc><lastmod>2024-05-01</lastmod></url>"
                                                  "<url><loc>https://elsewhere.example/c</loc></url></urlset>",
                                                  "application/xml"));
    }

    // Collects the JSON bodies of every request the server received at /indexnow, in the order of
    // received(); a body that is not a JSON object becomes an empty object.
    QList<QJsonObject> posts() const
    {
        QList<QJsonObject> bodies;
        for (const HttpTestServer::Received& r : server.received()) {
            if (r.path == "/indexnow")
                bodies.append(QJsonDocument::fromJson(r.body).object());
        }
        return bodies;
    }
};

// Finds a button by its object name; a missing name gives null, and the tests call through the
// result without checking it.
QPushButton* button(const TfrmPages& window, const char* name)
{
    return window.findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class TestPagesWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test function, ahead of every window that sends requests.
    void initTestCase() { HttpClient::globalInit(); }
    void readFilterSubmitRetry();
    void stopHangingRead();
    void stopHangingSend();
    void withoutKeyNothingIsSent();
    void openedFromTheIndexNowWindow();
    void pictures();
};

void TestPagesWindow::readFilterSubmitRetry()
{
    Site site;
    ScriptedMessages messages;
    TfrmPages window(site.settings, &site.project, &site.data, site.folder.path());
    // Checks the model's signals and indexes while the window resets and filters it; the
    // const_cast is needed because model() returns a const reference.
    QAbstractItemModelTester tester(const_cast<PagesModel*>(&window.model()));
    window.show();
    QVERIFY(!button(window, "btnRetry")->isEnabled());

    // The checks right after the click expect the reading to have finished by the time click()
    // returns.
    button(window, "btnRead")->click();
    QCOMPARE(window.model().rowCount(), 3); // the address and two sitemap pages
    QVERIFY2(window.statusText().contains(QStringLiteral("Skipped 1 addresses of other hosts: https://elsewhere.example/c")),
             qPrintable(window.statusText()));
    auto* table = window.findChild<QTableView*>(QStringLiteral("tblPages"));
    QCOMPARE(table->model()->rowCount(), 3);

    // The first batch is refused for good.
    site.server.queueReplies("/indexnow", { Reply::withStatus(422, "Unprocessable Entity", "Invalid key location") });
    button(window, "btnSubmit")->click();
    QCOMPARE(site.posts().size(), 1);
    // All three rows go out in a single post, in its urlList array.
    QCOMPARE(site.posts().first().value("urlList").toArray().size(), 3);
    // The refused batch leaves exactly one entry in the project's status report, carrying the HTTP
    // code and the server's text.
    QCOMPARE(site.project.Status().Count(), 1);
    QCOMPARE(site.project.Status().Items(0)->Details().Fehlermeldung(),
             QStringLiteral("IndexNow: 3 pages, 422 not on the key's host or key not valid: Invalid key location"));
    QVERIFY2(window.statusText().contains(QStringLiteral("IndexNow: 3 pages, 422")), qPrintable(window.statusText()));

    // Filtered to the failed ones; they are not sent again as "changed".
    auto* filter = window.findChild<QComboBox*>(QStringLiteral("cboFilter"));
    // setCurrentIndex alone does not emit activated, which Qt sends only on user interaction, so
    // the test emits it by hand to make the window apply the filter.
    const int failedRow = filter->findData(int(PageStore::State::Failed));
    filter->setCurrentIndex(failedRow);
    Q_EMIT filter->activated(failedRow);
    // All three rows are shown as Failed after the 422.
    QCOMPARE(table->model()->rowCount(), 3);
    const int goneRow = filter->findData(int(PageStore::State::Gone));
    filter->setCurrentIndex(goneRow);
    Q_EMIT filter->activated(goneRow);
    // No row is Gone, so the Gone filter leaves the table empty.
    QCOMPARE(table->model()->rowCount(), 0);
    // With the Gone filter set, Submit finds nothing to send: the post count stays at 1 and the
    // status text starts with "No page to send".
    button(window, "btnSubmit")->click();
    QCOMPARE(site.posts().size(), 1);
    QVERIFY(window.statusText().startsWith(QStringLiteral("No page to send")));

    // Retry failed: accepted now.
    site.server.setReply("/indexnow", Reply::withStatus(202, "Accepted"));
    // Retry is enabled now because failed pages exist; before any send it was disabled.
    QVERIFY(button(window, "btnRetry")->isEnabled());
    button(window, "btnRetry")->click();
    // The retry makes the second post, and the second status entry records code 202.
    QCOMPARE(site.posts().size(), 2);
    QCOMPARE(site.project.Status().Count(), 2);
    QCOMPARE(site.project.Status().Items(1)->Details().Fehlercode(), 202);
    const QList<PageStore::Page>& pages = window.model().pages();
    // After the accepted retry every page holds status 202 and the state Unchanged, so Retry turns
    // disabled again and the progress bar stands at 3.
    for (const PageStore::Page& p : pages) {
        QCOMPARE(p.lastStatus, 202);
        QCOMPARE(int(StateOf(p)), int(PageStore::State::Unchanged));
    }
    QVERIFY(!button(window, "btnRetry")->isEnabled());
    QCOMPARE(window.findChild<QProgressBar*>(QStringLiteral("pbProgress"))->value(), 3);
    // No message box was shown during the whole run.
    QVERIFY(messages.shown().isEmpty());
}

// A sitemap that never comes: Stop ends the reading, the window refuses to close while
// it runs, and nothing is stored.
void TestPagesWindow::stopHangingRead()
{
    Site site;
    ScriptedMessages messages;
    // A stalled reply leaves /sitemap.xml unanswered, while robots.txt is still answered from
    // Site.
    Reply stall;
    stall.stall = true;
    site.server.setReply("/sitemap.xml", stall);
    TfrmPages window(site.settings, &site.project, &site.data, site.folder.path());
    window.show();
    bool triedToClose = false;
    bool stillOpen = false;
    // The timer fires 300 ms in, while the read click is still running. Neither reject() nor
    // Escape may close the window; then Stop ends the read. If it never fires, triedToClose stays
    // false and the test fails.
    QTimer::singleShot(300, &window, [&] {
        QVERIFY(window.isWorking());
        triedToClose = true;
        window.reject();
        QTest::keyClick(&window, Qt::Key_Escape);
        stillOpen = window.isVisible();
        QVERIFY(button(window, "btnStop")->isEnabled());
        button(window, "btnStop")->click();
    });
    // The elapsed time shows the read ended through Stop, not through the silence timeout.
    QElapsedTimer reading;
    reading.start();
    button(window, "btnRead")->click();
    // Far less than the minute the settings allow for silence.
    QVERIFY(reading.elapsed() < 20000);
    QVERIFY(triedToClose);
    QVERIFY(stillOpen);
    QVERIFY(!window.isWorking());
    QVERIFY2(window.statusText().startsWith(QStringLiteral("Nothing was read: ")), qPrintable(window.statusText()));
    // A stopped read stores no rows.
    QCOMPARE(window.model().rowCount(), 0);
}

// An endpoint that never answers: Stop ends the send at once; the pages stay as they were.
void TestPagesWindow::stopHangingSend()
{
    Site site;
    ScriptedMessages messages;
    Reply stall;
    stall.stall = true;
    site.server.setReply("/indexnow", stall);
    TfrmPages window(site.settings, &site.project, &site.data, site.folder.path());
    window.show();
    // The read finishes normally first, so three New pages are ready to send.
    button(window, "btnRead")->click();
    QElapsedTimer sending;
    // Stop is pressed 300 ms into the send, while the stalled /indexnow request is still open.
    QTimer::singleShot(300, &window, [&] { button(window, "btnStop")->click(); });
    sending.start();
    button(window, "btnSubmit")->click();
    // Far less than the minute the settings allow for silence.
    QVERIFY(sending.elapsed() < 20000);
    QVERIFY2(window.statusText().contains(QStringLiteral("Stopped.")), qPrintable(window.statusText()));
    // A stopped send adds no status entry and leaves every page New.
    QCOMPARE(site.project.Status().Count(), 0);
    for (const PageStore::Page& p : window.model().pages())
        QCOMPARE(int(StateOf(p)), int(PageStore::State::New));
}

void TestPagesWindow::withoutKeyNothingIsSent()
{
    Site site;
    // The key is removed before the window is built.
    site.settings.indexNowKeys.remove(QStringLiteral("127.0.0.1"));
    ScriptedMessages messages;
    TfrmPages window(site.settings, &site.project, &site.data, site.folder.path());
    window.show();
    button(window, "btnRead")->click();
    button(window, "btnSubmit")->click();
    // Exactly one message explains the missing key, and no post reaches the server.
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY(messages.texts().first().startsWith(QStringLiteral("Not sent: the host 127.0.0.1 has no IndexNow key.")));
    QVERIFY(site.posts().isEmpty());
}

void TestPagesWindow::openedFromTheIndexNowWindow()
{
    Site site;
    TfrmIndexNow dialog(site.settings, site.project.ProjektDetails().URL());
    auto* pages = dialog.findChild<QPushButton*>(QStringLiteral("btnPages"));
    QVERIFY(pages);
    // The test expects the Pages button to stay hidden until an opener is set, and to be visible
    // once the dialog is shown with one.
    QVERIFY(pages->isHidden());
    int opened = 0;
    // The opener only counts calls; one click must make exactly one call.
    dialog.setPagesOpener([&opened] { ++opened; });
    dialog.show();
    QVERIFY(pages->isVisible());
    pages->click();
    QCOMPARE(opened, 1);
}

// The window with a read site and a refused batch, in each language, for the manual and
// for a look (SENDORA_SHOT_DIR set by hand).
void TestPagesWindow::pictures()
{
    // Screenshots are taken only when SENDORA_SHOT_DIR is set; otherwise the test is skipped.
    const QString shots = qEnvironmentVariable("SENDORA_SHOT_DIR");
    if (shots.isEmpty())
        QSKIP("SENDORA_SHOT_DIR not set");
    // Languages 1 to 3 pick "en", "de" and "fr" from the list in the file name; index 0 of that
    // list is not used.
    for (int language = 1; language <= 3; ++language) {
        // The language is set before Site and the window are built.
        TdmStorage storage;
        storage.setLanguage(language);
        Site site;
        QByteArray sitemap = "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">";
        // The lastmod day digit is 1 + strlen(path) % 9, always from 1 to 9; for example "/about"
        // has 6 characters, giving 7 and "2026-11-07".
        for (const char* path : { "/", "/about", "/blog/", "/blog/sitemaps-done-right", "/blog/indexnow-in-2026",
                                  "/shop/", "/shop/red-shoes", "/shop/blue-shoes", "/contact" })
            sitemap += "<url><loc>" + site.server.url(QString::fromLatin1(path)).toUtf8() + "</loc><lastmod>2026-11-0"
                + QByteArray::number(1 + qstrlen(path) % 9) + "</lastmod></url>";
        site.server.setReply("/sitemap.xml", Reply::ok(sitemap + "</urlset>", "application/xml"));
        ScriptedMessages messages;
        TfrmPages window(site.settings, &site.project, &site.data, site.folder.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 1000));
        button(window, "btnRead")->click();
        // The accepted reply is set after the read, so the first submit succeeds and marks the
        // pages as sent.
        site.server.setReply("/indexnow", Reply::withStatus(202, "Accepted"));
        button(window, "btnSubmit")->click();
        // Later: two pages changed, one left the sitemap, the engine is busy.
        sitemap.replace(QByteArray("/about</loc><lastmod>2026-11-0"), QByteArray("/about</loc><lastmod>2026-12-1"));
        sitemap.replace(QByteArray("/shop/red-shoes</loc><lastmod>2026-11-0"), QByteArray("/shop/red-shoes</loc><lastmod>2026-12-1"));
        // Renaming /contact to /kontakt removes /contact from the sitemap and adds a new address.
        sitemap.replace(site.server.url(QStringLiteral("/contact")).toUtf8(), site.server.url(QStringLiteral("/kontakt")).toUtf8());
        site.server.setReply("/sitemap.xml", Reply::ok(sitemap + "</urlset>", "application/xml"));
        button(window, "btnRead")->click();
        // Pending events are handled so the second read shows in the window before grab() paints
        // it.
        QCoreApplication::processEvents();
        // The picture is saved as, for example, TfrmPages_en.png.
        window.grab().save(QDir(shots).filePath(QStringLiteral("TfrmPages_%1.png").arg(QStringList { "", "en", "de", "fr" }.at(language))));
    }
}

QTEST_MAIN(TestPagesWindow)
#include "tst_PagesWindow.moc"
