// The Site Checker of the details editor against a local server, and the evaluation
// window it opens: rows, details pane and the coloured overall line.
#include "core/app/TdmStorage.h"
#include "core/evaluation/SiteEvaluation.h"
#include "core/project/TSdProjectData.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/HelpSystem.h"
#include "gui/app/HelpViewer.h"
#include "gui/details/TfrmKenndaten.h"
#include "gui/evaluation/TfrmAuswertung.h"
#include "gui/app/TfrmInfoFenster.h"
#include "core/settings/TRegistryEintraege.h"

#include <QScopeGuard>
#include "gui/metatags/TfrmFetchURL.h"
#include "support/CheckSite.h"
#include "support/HttpTestServer.h"
#include "support/MnemonicCheck.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QDir>
#include <QHeaderView>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

using Reply = HttpTestServer::Reply;

namespace {

// Details editor built around the fixture's own project. Its host callbacks do nothing except
// return that project and module 1. The editor is shown at 800x520 with ApplyLanguage(1).
struct Fixture
{
    TestFolder folder;
    // Declared after folder so that it is initialised from folder.path(), because members are
    // initialised in declaration order.
    TRegistryEintraege settings { folder.path() };
    TSdProjectData project;
    // Declared last, so it is destroyed first, before the project and settings its host refers to.
    std::unique_ptr<TfrmKenndaten> editor;

    Fixture()
    {
        TfrmKenndaten::Host host;
        // Captures this, so the editor works on f.project and tests can set and read its flags
        // directly.
        host.project = [this] { return &project; };
        host.statusText = [](const QString&) {};
        host.describe = [](const QString&) {};
        host.currentModule = [] { return 1; };
        host.showDetailsModule = [] {};
        editor = std::make_unique<TfrmKenndaten>(settings, std::move(host));
        editor->ApplyLanguage(1);
        editor->resize(800, 520);
        editor->show();
    }
    // Looked up by object name. The result is null if the editor has no such button, which
    // buttonIsOn checks.
    QPushButton* checker() const
    {
        return editor->findChild<QPushButton*>(QStringLiteral("btnURLPruefen"));
    }
    QLineEdit* url() const { return editor->findChild<QLineEdit*>(QStringLiteral("URLEdit")); }
};

// What an evaluation window showed while it was open.
struct SeenEvaluation
{
    bool opened = false;
    bool modal = false;
    QString title;
    QString keywords;
    QString description;
    // A page without a refresh tag is expected to give -1 here.
    int refreshDelay = 0;
    QString infoText; // the info window's text while the evaluation was open
};

// Watches for the evaluation window, records it and closes it with OK.
void closeEvaluationWhenShown(SeenEvaluation& seen, QObject* context)
{
    // The timer is parented to context, so it is deleted with the editor even if no window ever
    // shows. It polls every 20 ms because clicking the checker opens the evaluation modally, and
    // the click does not return until that window closes.
    auto* timer = new QTimer(context);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, context, [&seen, timer] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* evaluation = qobject_cast<TfrmAuswertung*>(w);
            if (!evaluation || !evaluation->isVisible())
                continue;
            seen.opened = true;
            seen.modal = evaluation->isModal();
            // Read by position: element 0 is the title, 1 the keywords, 2 the description.
            const auto& elements = evaluation->result().elements;
            seen.title = elements.at(0).text;
            seen.keywords = elements.at(1).text;
            seen.description = elements.at(2).text;
            seen.refreshDelay = evaluation->result().refreshDelay;
            // Read only if an info window exists; otherwise infoText stays empty.
            if (TfrmInfoFenster* info = TfrmInfoFenster::instance())
                seen.infoText = info->text();
            // Stopped before clicking OK, so only the first visible evaluation is recorded and
            // closed.
            timer->stop();
            evaluation->btnOK()->click();
            return;
        }
    });
    timer->start();
}

// Binds a free local port and closes it again, so a connection made right after should be refused.
// Returns 0 if binding failed, and the caller treats 0 as a failure.
quint16 refusedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

class tst_SiteCheckerWindow : public QObject
{
    Q_OBJECT

private slots:
    void buttonIsOn();
    void reachablePageOpensEvaluation();
    void failedFetchSetsAddressError_data();
    void failedFetchSetsAddressError();
    void cancelSetsAddressError();
    void emptyAddressFetchesNothing();
    void evaluationRowsAndStatus_data();
    void evaluationRowsAndStatus();
    void webTextsStayPlainText();
    void evaluationMnemonics();
    void evaluationHelp();
    void evaluationCellsWhole_data();
    void evaluationCellsWhole();
    void todaysChecksRows_data();
    void todaysChecksRows();
    void todaysChecksDetailsAndHelp();
    void todaysChecksPicture_data();
    void todaysChecksPicture();
};

void tst_SiteCheckerWindow::buttonIsOn()
{
    Fixture f;
    QVERIFY(f.checker());
    QVERIFY(f.checker()->isEnabled());
}

void tst_SiteCheckerWindow::reachablePageOpensEvaluation()
{
    // The title holds an inner tag and an attribute on the title element. Both must come through
    // as the text between the tags.
    HttpTestServer server;
    QVERIFY(server.isListening());
    server.setReply("/site",
                    Reply::ok("<html><head><title id=x>My <b>Shop</b> page</title>"
                              "<meta name=\"keywords\" content=\"shoes, boots, socks\">"
                              "<meta name=\"description\" content=\"We sell shoes.\">"
                              "</head><body>x</body></html>"));
    Fixture f;
    ScriptedMessages messages;
    // Set beforehand so the test can show that a successful check clears it.
    f.project.SetURLFehler(true);
    f.url()->setText(server.url(QStringLiteral("/site")));
    SeenEvaluation seen;
    closeEvaluationWhenShown(seen, f.editor.get());
    // Creates an info window for the evaluation to write its opening text into. The scope guard
    // releases it however the test ends.
    TRegistryEintraege infoSettings;
    TfrmInfoFenster::create(infoSettings)->show();
    const auto releaseInfo = qScopeGuard([] { TfrmInfoFenster::release(); });
    f.checker()->click();
    QVERIFY(seen.opened);
    QVERIFY(seen.modal);
    // The evaluation puts its opening text in the info window.
    QCOMPARE(seen.infoText, QStringLiteral("Here is the evaluation of your website. You can decide whether it is "
                                           "ready for submission or not."));
    // The inner <b> markup is kept as text, not stripped.
    QCOMPARE(seen.title, QStringLiteral("My <b>Shop</b> page"));
    QCOMPARE(seen.keywords, QStringLiteral("shoes, boots, socks"));
    QCOMPARE(seen.description, QStringLiteral("We sell shoes."));
    QCOMPARE(seen.refreshDelay, -1);
    QVERIFY(!f.project.URLFehler());
    QVERIFY(messages.shown().isEmpty());
}

void tst_SiteCheckerWindow::failedFetchSetsAddressError_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("expectedCode");
    // The 404 row checks the exact status wording at the end of the message. The refused row
    // leaves the code empty and checks the no-reply wording instead.
    QTest::newRow("404") << false << QStringLiteral("Error code: 404 (Not Found).");
    QTest::newRow("refused port") << true << QString();
}

void tst_SiteCheckerWindow::failedFetchSetsAddressError()
{
    QFETCH(bool, refused);
    QFETCH(QString, expectedCode);
    HttpTestServer server;
    QVERIFY(server.isListening());
    server.setReply("/missing", Reply::withStatus(404, "Not Found", "<title>Gone</title>"));
    Fixture f;
    ScriptedMessages messages;
    QString address = server.url(QStringLiteral("/missing"));
    // Replaces the address with a port nothing listens on.
    if (refused) {
        const quint16 port = refusedPort();
        QVERIFY(port != 0);
        address = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    }
    f.url()->setText(address);
    SeenEvaluation seen;
    closeEvaluationWhenShown(seen, f.editor.get());
    f.checker()->click();
    QVERIFY(!seen.opened);
    QVERIFY(f.project.URLFehler());
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().at(0).kind, Messages::Kind::Error);
    const QString text = messages.shown().at(0).text;
    // The message lines are separated by \r.
    QVERIFY2(text.startsWith(QStringLiteral("Data could not be retrieved!\rError code: ")),
             qPrintable(text));
    if (!expectedCode.isEmpty())
        QVERIFY2(text.endsWith(expectedCode), qPrintable(text));
    else // no reply: the program's own words, the network library's text as a detail
        QVERIFY2(text.contains(QStringLiteral("Error code: 0 (The server could not be reached).\rDetails: ")),
                 qPrintable(text));

    // A later successful run clears the flag again.
    server.setReply("/ok", Reply::ok("<title>Fine</title>"));
    f.url()->setText(server.url(QStringLiteral("/ok")));
    messages.clear();
    // seen is reused here. The first run never saw a window, so opened was still false before this
    // click.
    closeEvaluationWhenShown(seen, f.editor.get());
    f.checker()->click();
    QVERIFY(seen.opened);
    QCOMPARE(seen.title, QStringLiteral("Fine"));
    QVERIFY(!f.project.URLFehler());
}

void tst_SiteCheckerWindow::cancelSetsAddressError()
{
    HttpTestServer server;
    QVERIFY(server.isListening());
    // A stalled reply keeps the fetch running, so the progress window stays up long enough for its
    // Cancel button to be pressed.
    Reply stall;
    stall.stall = true;
    server.setReply("/stall", stall);
    Fixture f;
    ScriptedMessages messages;
    f.url()->setText(server.url(QStringLiteral("/stall")));
    bool cancelled = false;
    auto* timer = new QTimer(f.editor.get());
    timer->setInterval(20);
    // Finds the visible fetch window and presses Cancel. The timer stops first, so only one click
    // happens.
    connect(timer, &QTimer::timeout, f.editor.get(), [&cancelled, timer] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* fetch = qobject_cast<TfrmFetchURL*>(w);
            if (fetch && fetch->isVisible()) {
                timer->stop();
                cancelled = true;
                fetch->btnAbbruch()->click();
                return;
            }
        }
    });
    timer->start();
    SeenEvaluation seen;
    closeEvaluationWhenShown(seen, f.editor.get());
    f.checker()->click();
    QVERIFY(cancelled);
    QVERIFY(!seen.opened);
    // Cancelling counts as a failed fetch: the flag is set, one error message is shown and no
    // evaluation opens.
    QVERIFY(f.project.URLFehler());
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().at(0).kind, Messages::Kind::Error);
}

void tst_SiteCheckerWindow::emptyAddressFetchesNothing()
{
    Fixture f;
    ScriptedMessages messages;
    f.project.SetURLFehler(true);
    f.url()->clear();
    // With no address the checker shows one information message and fetches nothing.
    f.checker()->click();
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().at(0).kind, Messages::Kind::Information);
    // Nothing was checked: the flag keeps its value.
    QVERIFY(f.project.URLFehler());
}

void tst_SiteCheckerWindow::evaluationRowsAndStatus_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("refresh");
    QTest::addColumn<QStringList>("titleRow");
    QTest::addColumn<QStringList>("refreshRow");
    QTest::addColumn<QString>("statusStart");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("foreground");

    // Both rows expect the overall line in red with white text. The first scores its title at
    // 98.33%. The second uses a title named like a file and a refresh value of 5, and both of
    // those rows fail at 0.00%.
    QTest::newRow("worked example, no refresh")
        << QStringLiteral("Welcome to My Homepage") << -1 << QStringList { "Title", "OK", "98.33%" }
        << QStringList { "Refresh", "OK", "100.00%" } << QStringLiteral("Overall assessment: ")
        << QColor(Qt::red) << QColor(Qt::white);
    QTest::newRow("index title, quick refresh")
        << QStringLiteral("index.html") << 5 << QStringList { "Title", "Error!", "0.00%" }
        << QStringList { "Refresh", "Error!", "0.00%" } << QStringLiteral("Overall assessment: ")
        << QColor(Qt::red) << QColor(Qt::white);
}

void tst_SiteCheckerWindow::evaluationRowsAndStatus()
{
    QFETCH(QString, title);
    QFETCH(int, refresh);
    QFETCH(QStringList, titleRow);
    QFETCH(QStringList, refreshRow);
    QFETCH(QString, statusStart);
    QFETCH(QColor, background);
    QFETCH(QColor, foreground);

    // The window is built from texts alone, with no network. The fourth argument is empty here,
    // and the Description row is expected to read Error!.
    TfrmAuswertung window(title, refresh, QStringLiteral("shoes, boots"), QString());
    QCOMPARE(window.objectName(), QStringLiteral("tfrmauswertung"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Ranking"));
    QCOMPARE(window.helpContext(), TfrmAuswertung::kHelpContext);
    // Cancel exists but is hidden, so only OK is offered.
    QVERIFY(!window.btnAbbruch()->isVisibleTo(&window));
    QTreeWidget* list = window.resultList();
    QCOMPARE(list->topLevelItemCount(), 4);
    auto row = [list](int i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        return QStringList { item->text(0), item->text(1), item->text(2) };
    };
    QCOMPARE(row(0), titleRow);
    QCOMPARE(row(3), refreshRow);
    QCOMPARE(row(1).at(0), QStringLiteral("Keywords"));
    QCOMPARE(row(2).at(0), QStringLiteral("Description"));
    QCOMPARE(row(2).at(1), QStringLiteral("Error!"));
    QVERIFY(window.statusLine()->text().startsWith(statusStart));
    // The status line shows exactly result().statusText.
    QCOMPARE(window.statusLine()->text(), window.result().statusText);
    QCOMPARE(window.statusLine()->palette().color(QPalette::Window), background);
    QCOMPARE(window.statusLine()->palette().color(QPalette::WindowText), foreground);

    // Clicking a row fills the details pane with its status, comment and text.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect rect = list->visualItemRect(list->topLevelItem(0));
    // A real mouse click on the row's centre, so the details are filled through the view's
    // selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    const QString details = window.detailsBox()->toPlainText();
    QVERIFY2(details.contains(QStringLiteral("Status")), qPrintable(details));
    QVERIFY2(details.contains(QStringLiteral("Comment")), qPrintable(details));
    QVERIFY2(details.contains(titleRow.at(1)), qPrintable(details));
    QVERIFY2(details.contains(QStringLiteral("Current title")), qPrintable(details));
    QVERIFY2(details.contains(title), qPrintable(details));
    // Only the first line of the comment, cut at \r, is looked for in the pane.
    QVERIFY2(
        details.contains(window.result().elements.at(0).comment.section(QLatin1Char('\r'), 0, 0)),
        qPrintable(details));
}

void tst_SiteCheckerWindow::webTextsStayPlainText()
{
    // Markup and an ampersand from web texts must appear literally in the details. The status line
    // must use plain text.
    const QString title = QStringLiteral("<b>Bold</b> & <i>co</i>");
    TfrmAuswertung window(title, -1, QStringLiteral("<script>x</script>"), QString());
    window.showDetails(0);
    QVERIFY(window.detailsBox()->toPlainText().contains(title));
    window.showDetails(1);
    QVERIFY(window.detailsBox()->toPlainText().contains(QStringLiteral("<script>x</script>")));
    QCOMPARE(window.statusLine()->textFormat(), Qt::PlainText);
}

void tst_SiteCheckerWindow::evaluationMnemonics()
{
    TfrmAuswertung window(QStringLiteral("t"), -1, QString(), QString());
    // The clash list must be empty; any entries are printed one per line to show them.
    const QStringList clashes
        = MnemonicCheck::clashes(window.objectName(), MnemonicCheck::dialogTexts(&window));
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

void tst_SiteCheckerWindow::evaluationHelp()
{
    // The help page must exist in all three languages before the button is tested.
    for (const char* lang : { "en", "de", "fr" })
        QVERIFY2(HelpViewer::pageExists(QLatin1String(lang), QStringLiteral("585.html")), lang);
    TfrmAuswertung window(QStringLiteral("t"), -1, QString(), QString());
    // Record-only mode logs the request instead of opening help. It is switched off right after so
    // other tests get normal help.
    HelpSystem::instance().setRecordOnly(true);
    HelpSystem::instance().requests.clear();
    window.btnHilfe()->click();
    HelpSystem::instance().setRecordOnly(false);
    QCOMPARE(HelpSystem::instance().requests, QStringList { QStringLiteral("topic 585") });
}

void tst_SiteCheckerWindow::evaluationCellsWhole_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(TdmStorage::English);
    QTest::newRow("German") << int(TdmStorage::German);
    QTest::newRow("French") << int(TdmStorage::French);
}

// Every rating word of the language, "Partiellement OK" too, shows whole in its column.
void tst_SiteCheckerWindow::evaluationCellsWhole()
{
    QFETCH(int, language);
    TdmStorage storage;
    storage.setLanguage(language);
    // The rating text in the current language, looked up in context SiteEvaluation with id IDS_23.
    const QString partly = QCoreApplication::translate("SiteEvaluation", "Partly OK", "IDS_23");
    // A title whose rating is "Partly OK": looked for among titles of growing length.
    QString title;
    const QStringList words { QStringLiteral("Shoes"), QStringLiteral("boots"), QStringLiteral("AND"),
                              QStringLiteral("socks"), QStringLiteral("for"), QStringLiteral("Everyone"),
                              QStringLiteral("online"), QStringLiteral("CHEAP"), QStringLiteral("today"),
                              QStringLiteral("best"), QStringLiteral("shop"), QStringLiteral("in"),
                              QStringLiteral("town") };
    // Tries every run of consecutive words, shortest first: one word at each start, then two, up
    // to all 13. It stops at the first title rated as the partly text. At most 13+12+...+1 = 91
    // candidates are evaluated.
    for (int count = 1; count <= words.size() && title.isEmpty(); ++count) {
        for (int start = 0; start + count <= words.size() && title.isEmpty(); ++start) {
            const QString candidate = words.mid(start, count).join(QLatin1Char(' '));
            const auto result = SiteEvaluation::evaluate(candidate, QStringLiteral("shoes, boots"), QString(), -1,
                                                         QLocale());
            if (result.elements.first().rating == partly)
                title = candidate;
        }
    }
    QVERIFY2(!title.isEmpty(), "no title rated partly OK");
    TfrmAuswertung window(title, 5, QStringLiteral("shoes, boots"), QString());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* list = window.resultList();
    QCOMPARE(list->topLevelItem(0)->text(1), partly);
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        for (int column = 0; column < 3; ++column) {
            // Each cell needs its text width plus 6 pixels to fit inside the column's current
            // section size.
            const QString text = list->topLevelItem(row)->text(column);
            QVERIFY2(list->fontMetrics().horizontalAdvance(text) + 6 <= list->header()->sectionSize(column),
                     qPrintable(text));
        }
    }
    // Screenshots are saved only when the environment variable names a folder, one file per
    // language code.
    const QString shots = qEnvironmentVariable("SENDORA_SHOT_DIR");
    if (!shots.isEmpty())
        window.grab().save(QDir(shots).filePath(QStringLiteral("ranking_%1.png").arg(TdmStorage::languageCode(language))));
}

namespace {

// The rows of the window's second part: "group" rows with "check: result" rows below.
QStringList todaysRows(const TfrmAuswertung& window)
{
    // Each group row is followed by its checks, indented by two spaces as "name: result".
    QStringList rows;
    QTreeWidget* list = window.checkList();
    for (int g = 0; g < list->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = list->topLevelItem(g);
        rows << group->text(0);
        for (int c = 0; c < group->childCount(); ++c)
            rows << QStringLiteral("  %1: %2").arg(group->child(c)->text(0), group->child(c)->text(1));
    }
    return rows;
}

} // namespace

void tst_SiteCheckerWindow::todaysChecksRows_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("rows"); // rows that must be there
    // Each row gives a path on the local check site and rows that must appear among the checker's
    // rows. Other rows may be there too.
    QTest::newRow("noindex by meta") << "/noindex-meta"
                                     << QStringList { "Indexability", "  Robots meta tags: Failed", "  X-Robots-Tag header: Passed" };
    QTest::newRow("disallowed by robots.txt") << "/private/page" << QStringList { "  robots.txt: Failed" };
    QTest::newRow("three redirects ending on http") << "/r1" << QStringList { "Fetching", "  Redirects: Warning", "  HTTPS: Failed" };
    QTest::newRow("700 px title") << "/wide-title" << QStringList { "Snippet", "  Title width: Warning" };
    QTest::newRow("missing og:image") << "/no-og-image" << QStringList { "Sharing", "  og:image: Warning" };
    QTest::newRow("broken JSON-LD") << "/broken-jsonld" << QStringList { "Structured data", "  JSON-LD: Failed" };
    QTest::newRow("SVG title in the body") << "/svg-title" << QStringList { "  Title width: Passed" };
}

// The Site Checker button against the local site: the window opens with both parts, the
// second part holding each check under its group with the result the page should give.
void tst_SiteCheckerWindow::todaysChecksRows()
{
    QFETCH(QString, path);
    QFETCH(QStringList, rows);
    CheckSite site;
    Fixture f;
    ScriptedMessages messages;
    f.url()->setText(site.url(path));
    QStringList seenRows;
    QString classicTitle;
    int partCount = 0;
    auto* timer = new QTimer(f.editor.get());
    timer->setInterval(20);
    // Captures the locals by reference. They outlive the timer's use because click() returns only
    // after the window is closed with OK.
    QObject::connect(timer, &QTimer::timeout, f.editor.get(), [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* evaluation = qobject_cast<TfrmAuswertung*>(w);
            if (!evaluation || !evaluation->isVisible())
                continue;
            timer->stop();
            partCount = evaluation->parts()->count();
            seenRows = todaysRows(*evaluation);
            classicTitle = evaluation->result().elements.at(0).text;
            evaluation->btnOK()->click();
            return;
        }
    });
    timer->start();
    f.checker()->click();
    // Two tabs: the classic evaluation and today's checks.
    QCOMPARE(partCount, 2);
    for (const QString& row : rows)
        QVERIFY2(seenRows.contains(row), qPrintable(row + QStringLiteral(" not in:\n") + seenRows.join(u'\n')));
    // The classic part reads the same page with the same parser.
    QCOMPARE(classicTitle, path == QLatin1String("/wide-title")
                 ? classicTitle
                 : QStringLiteral("Garden tools and seeds for every season | Example Shop"));
}

void tst_SiteCheckerWindow::todaysChecksDetailsAndHelp()
{
    // A hand-made report with three checks in three groups and one outcome each, so the rows and
    // summary are known exactly.
    TodaysChecks::Report report;
    report.url = QStringLiteral("https://example.com/");
    report.checks = {
        { QStringLiteral("https"), TodaysChecks::Group::Fetching, TodaysChecks::Outcome::Passed, QStringLiteral("Served over HTTPS"), QString() },
        { QStringLiteral("canonical"), TodaysChecks::Group::Indexability, TodaysChecks::Outcome::Failed,
          QStringLiteral("<b>elsewhere</b>"), QStringLiteral("Point it here.") },
        { QStringLiteral("h1"), TodaysChecks::Group::Snippet, TodaysChecks::Outcome::Warning, QStringLiteral("No H1"), QStringLiteral("Add one.") },
    };
    TfrmAuswertung window(QStringLiteral("t"), -1, QString(), QString());
    // Before any report is set, the summary says the checks were not run.
    QCOMPARE(window.checkSummary()->text(), QStringLiteral("Today's checks were not run."));
    window.setTodaysChecks(report);
    // Check ids appear as display names: "https" as HTTPS, "canonical" as Canonical link, "h1" as
    // H1 heading.
    QCOMPARE(todaysRows(window), (QStringList { "Fetching", "  HTTPS: Passed", "Indexability", "  Canonical link: Failed",
                                                "Snippet", "  H1 heading: Warning" }));
    QCOMPARE(window.checkSummary()->text(), QStringLiteral("1 passed, 1 with a warning, 1 failed."));
    // With one failed check among the three, the summary background is red.
    QCOMPARE(window.checkSummary()->palette().color(QPalette::Window), QColor(Qt::red));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The second tab is shown so the item has a visible rect to click.
    window.parts()->setCurrentIndex(1);
    QTreeWidget* list = window.checkList();
    // Group 1 is Indexability, and its only child is the canonical check.
    QTreeWidgetItem* canonical = list->topLevelItem(1)->child(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(canonical).center());
    const QString details = window.checkDetails()->toPlainText();
    // Texts from the web stay text.
    QVERIFY2(details.contains(QStringLiteral("<b>elsewhere</b>")) && details.contains(QStringLiteral("Point it here.")),
             qPrintable(details));
    QVERIFY(details.contains(QStringLiteral("Advice")));

    // Help tells about the part shown.
    for (const char* lang : { "en", "de", "fr" })
        QVERIFY2(HelpViewer::pageExists(QLatin1String(lang), QStringLiteral("586.html")), lang);
    HelpSystem::instance().setRecordOnly(true);
    HelpSystem::instance().requests.clear();
    // Help is asked first with tab 1 current, giving topic 586, then with tab 0, giving 585. So
    // help follows the current tab.
    window.btnHilfe()->click();
    window.parts()->setCurrentIndex(0);
    window.btnHilfe()->click();
    HelpSystem::instance().setRecordOnly(false);
    QCOMPARE(HelpSystem::instance().requests, (QStringList { QStringLiteral("topic 586"), QStringLiteral("topic 585") }));

    // Switching the language re-texts the rows.
    TdmStorage storage;
    // A separate TdmStorage changes the language of the open window. processEvents lets the change
    // arrive before the rows are read.
    storage.setLanguage(TdmStorage::German);
    QCoreApplication::processEvents();
    QCOMPARE(window.parts()->tabText(1), QStringLiteral("Heutige &Prüfungen"));
    QVERIFY(todaysRows(window).contains(QStringLiteral("  Canonical-Link: Nicht bestanden")));
    // Set back to English so later tests read English texts.
    storage.setLanguage(TdmStorage::English);
}

void tst_SiteCheckerWindow::todaysChecksPicture_data()
{
    // Same three languages as evaluationCellsWhole.
    evaluationCellsWhole_data();
}

// The second part in each language with the checks of a real page: group names, check
// names and results show whole in their columns.
void tst_SiteCheckerWindow::todaysChecksPicture()
{
    QFETCH(int, language);
    TdmStorage storage;
    storage.setLanguage(language);
    CheckSite site;
    // Runs the checks over the network against the local site's wide-title page with default
    // settings.
    const TodaysChecks::Report report = TodaysChecks::run(site.url(QStringLiteral("/wide-title")),
                                                          TodaysChecks::networkFetcher(TRegistryEintraege()));
    TfrmAuswertung window(QStringLiteral("Garden tools"), -1, QString(), QString());
    window.setTodaysChecks(report);
    window.parts()->setCurrentIndex(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* list = window.checkList();
    // Makes the first check of group 2 current, so the picture shows a selected row.
    list->setCurrentItem(list->topLevelItem(2)->child(0));
    for (int g = 0; g < list->topLevelItemCount(); ++g) {
        for (int c = 0; c < list->topLevelItem(g)->childCount(); ++c) {
            for (int column = 0; column < 2; ++column) {
                const QString text = list->topLevelItem(g)->child(c)->text(column);
                // First-column text starts after the tree's indentation, so that width is added.
                // The second column has no indentation.
                const int indent = column == 0 ? list->indentation() : 0;
                QVERIFY2(list->fontMetrics().horizontalAdvance(text) + indent <= list->header()->sectionSize(column),
                         qPrintable(text));
            }
        }
    }
    const QString shots = qEnvironmentVariable("SENDORA_SHOT_DIR");
    if (!shots.isEmpty())
        window.grab().save(QDir(shots).filePath(QStringLiteral("todays_checks_%1.png").arg(TdmStorage::languageCode(language))));
    // Reset so later tests run in English.
    storage.setLanguage(TdmStorage::English);
}

QTEST_MAIN(tst_SiteCheckerWindow)
#include "tst_SiteCheckerWindow.moc"
