// The submission assistant in a real web engine against pages of a local server: forms
// of several shapes filled from the site details and submitted, with the server checking
// the bytes it receives; the page check, time-outs, closing while a page loads, the
// entries' states, the code-0 records, the keys and the detail buttons; and the whole
// command from a project file and the shipped database to the report on disk.

#include "../../core/services/ServiceFixture.h"
#include "core/app/TdmStorage.h"
#include "core/manual/ManualFields.h"
#include "core/platform/Platform.h"
#include "core/platform/ProgramFolder.h"
#include "core/platform/WindowChoices.h"
#include "core/project/TSdProjectContainer.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/submit/SubmissionJob.h"
#include "gui/manual/ManualSubmissionCommand.h"
#include "gui/manual/TDragDropSpeedbutton.h"
#include "gui/manual/TfrmBrowserAnmeldung.h"
#include "gui/manual/TfrmManuelleAnmeldungAuswahl.h"
#include "support/HttpTestServer.h"
#include "support/MnemonicCheck.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedWaitIndicator.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QDropEvent>
#include <QMimeData>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using F = ServiceField;
using R = Messages::Result;
using State = ManualSession::State;

namespace {

// Values that break naive script building and form encoding.
const QString kTitle
    = QStringLiteral("Fish & Chips \"best\" 'ever' </script><b>x</b> Grüße 日本 \\ %26");
// The apostrophe breaks single-quoted script strings, and an unencoded plus would come back as a
// space after form decoding.
const QString kEmail = QStringLiteral("o'neil+1@example.com");
// Ampersand, semicolon, percent, double and curly quotes and U+2028, a character that ends a line
// in older JavaScript string literals.
const QString kDescription = QStringLiteral("Über uns: A & B; 100% = \"all\" ‘quotes’ \u2028 end");
const QString kShort = QStringLiteral("Short one");

// The site details every test starts from; language 2 is the value of the "Deutsch" option in
// fillAndSubmit's forms.
TProjektDetails details()
{
    TProjektDetails d;
    d.SetTitle(kTitle);
    // A query string with an ampersand and a non-ASCII letter in the URL.
    d.SetURL(QStringLiteral("https://www.example.com/shop?x=1&y=ü"));
    d.SetWebmasterEmail(kEmail);
    d.SetDescriptionLong(kDescription);
    d.SetDescriptionShort(kShort);
    d.SetLanguage(2);
    return d;
}

// The pairs of an x-www-form-urlencoded body, decoded.
QList<QPair<QString, QString>> decodeForm(const QByteArray& body)
{
    // Splits on each ampersand and each part on its first equals sign, turning plus into space
    // before percent-decoding, so an encoded plus stays a plus: "a=1+%2B" gives ("a", "1 +").
    // Empty parts between two ampersands are skipped.
    QList<QPair<QString, QString>> pairs;
    for (const QByteArray& part : body.split('&')) {
        if (part.isEmpty())
            continue;
        const qsizetype eq = part.indexOf('=');
        auto decode = [](QByteArray b) {
            b.replace('+', ' ');
            return QString::fromUtf8(QByteArray::fromPercentEncoding(b));
        };
        pairs.append({ decode(part.left(eq)), decode(eq < 0 ? QByteArray() : part.mid(eq + 1)) });
    }
    return pairs;
}

QByteArray html(const QByteArray& body)
{
    // The UTF-8 charset declaration makes the browser send form values as UTF-8, which decodeForm
    // reads with fromUtf8.
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>t</title></head><body>" + body
        + "</body></html>";
}

// Counts the input and change events a field receives, in a field of the same form.
const QByteArray kEventCounter = R"(<script>
document.addEventListener('input', function (e) { var c = e.target.form && e.target.form.querySelector('[name=events]');
  if (c && e.target !== c) c.value += 'i'; });
document.addEventListener('change', function (e) { var c = e.target.form && e.target.form.querySelector('[name=events]');
  if (c && e.target !== c) c.value += 'c'; });
</script>)";

// One field pair of a service as createServices writes it to the database.
struct FieldRow
{
    QString stored; // name as stored, with ";"
    // Number of the site detail the field is filled from.
    int detail;
};

} // namespace

// Test object for the submission assistant window; each test builds its own service database,
// pages and data module, then opens the window with openBrowser.
class TestSubmissionBrowser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fillAndSubmit_data();
    void fillAndSubmit();
    void transferUsesTheSelectedService();
    void clearFormAsksOnce();
    void addressBoxAndHistory();
    void missingFieldFailsAndStopsFilling();
    void missingStoredFieldFallsBackToRecognition();
    void redirectedPageIsNotFilled();
    void brokenPageCountsAsFailedNotSubmitted();
    void errorWhileWalkingTheFormsIsAFailure();
    void commandsWhileAPageLoads();
    void pageThatNeverLoadsTimesOut();
    void closingWhileAPageLoads();
    void flagWithoutServiceOrSelection();
    void contextMenuActsOnTheEntry();
    void firstShowOnlyOpensTheFirstEntry();
    void editKeysStayWithInputs();
    void detailButtons();
    void listFilesAndDelete();
    void mnemonics_data();
    void mnemonics();
    void wholeCommandFromProjectFileAndShippedDatabase();
    void unknownFormRecognisedCorrectedRememberedAndSent();
    void recognisedListsBoxesAndFrames();
    void pageChecksRefuseTheForm();
    void rememberRefusesWhatItCannotKeep();

private:
    // Writes services numbered 1.. with the given pages and field rows to the database and opens
    // m_data over it.
    void createServices(const QList<QPair<QString, QByteArray>>& pages, int formNumber,
                        const QList<FieldRow>& fields);
    // Builds and shows the assistant window for the named services; the caller owns the window.
    std::unique_ptr<TfrmBrowserAnmeldung> openBrowser(const QStringList& names);

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedMessages> m_messages;
    std::unique_ptr<ScriptedFileDialogs> m_files;
    std::unique_ptr<ScriptedWaitIndicator> m_wait;
    // Local HTTP server that answers set paths and keeps every request it receives, GETs and POSTs
    // alike.
    std::unique_ptr<HttpTestServer> m_server;
    std::unique_ptr<TRegistryEintraege> m_settings;
    std::unique_ptr<TDatenmodul> m_data;
    // The project whose details fill the forms; its Status() is the project's own report.
    std::unique_ptr<TSdProjectData> m_project;
    // The current run's report, which gets one entry for each submission.
    std::unique_ptr<TStatusbericht> m_run;
};

// m_data is not made here: each test writes its database first and opens the data module only
// then.
void TestSubmissionBrowser::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_messages = std::make_unique<ScriptedMessages>();
    m_files = std::make_unique<ScriptedFileDialogs>();
    m_wait = std::make_unique<ScriptedWaitIndicator>();
    // Installed globally so the window's waits go to the scripted indicator.
    Platform::setWaitIndicator(m_wait.get());
    m_server = std::make_unique<HttpTestServer>();
    QVERIFY(m_server->isListening());
    // Every form that is meant to be sent posts to /done, which answers with a small thank-you
    // page.
    m_server->setReply("/done", HttpTestServer::Reply::ok(html("<p>Thank you</p>")));
    m_settings = std::make_unique<TRegistryEintraege>(m_folder->path());
    m_project = std::make_unique<TSdProjectData>();
    m_project->ProjektDetails() = details();
    m_run = std::make_unique<TStatusbericht>();
}

// Drops the data module and server first, then unhooks the wait indicator from Platform before it
// is destroyed, so Platform is left with no pointer to a deleted object.
void TestSubmissionBrowser::cleanup()
{
    m_data.reset();
    m_server.reset();
    Platform::setWaitIndicator(nullptr);
    m_wait.reset();
    m_files.reset();
    m_messages.reset();
}

// Services 1.. with the pages given (path, page body), all with the same form number and
// field rows; ManuellURL points at the local server.
void TestSubmissionBrowser::createServices(const QList<QPair<QString, QByteArray>>& pages,
                                           int formNumber, const QList<FieldRow>& fields)
{
    QList<TServiceRecord> records;
    // Page i becomes service i+1, named "Service i+1"; every service gets the same form number and
    // the same field rows.
    for (int i = 0; i < pages.size(); ++i) {
        TServiceRecord r = ServiceFixture::record({ i + 1, QStringLiteral("Service %1").arg(i + 1),
                                                    QStringLiteral("S"), 1, 0, 1, 16, QVariant(),
                                                    QStringLiteral("DE") });
        r.setValue(F::ManuellURL, m_server->url(pages[i].first));
        r.setValue(F::FormNumber, formNumber);
        records << r;
        // An empty page body sets no reply: the test sets its own (slow, stalled, redirected) or
        // another entry shares the same path.
        if (!pages[i].second.isEmpty())
            m_server->setReply(pages[i].first.toUtf8(),
                               HttpTestServer::Reply::ok(html(pages[i].second)));
    }
    // The callback gets the database while it is created, so the field pairs are written beside
    // the records.
    ServiceFixture::createRecords(m_folder->path(), records, [&](QSqlDatabase& db) {
        for (int i = 0; i < pages.size(); ++i) {
            for (const FieldRow& f : fields)
                ServiceSchema::insertFieldPair(db, i + 1, f.stored, f.detail);
        }
    });
    m_data = std::make_unique<TDatenmodul>();
    // Opened only once the database file is complete.
    QVERIFY(m_data->DataModuleCreate(m_folder->path()));
}

std::unique_ptr<TfrmBrowserAnmeldung> TestSubmissionBrowser::openBrowser(const QStringList& names)
{
    // The window holds references to the data module and settings, so it must be destroyed before
    // either is replaced.
    auto browser = std::make_unique<TfrmBrowserAnmeldung>(*m_data, *m_settings);
    browser->setProject(m_project.get(), m_run.get());
    browser->setServices(names);
    // Twenty seconds per page; tests that need a time-out set their own.
    browser->setPageTimeout(20000);
    // firstShowOnlyOpensTheFirstEntry builds its window without this helper and leaves this box as
    // it is.
    browser->showOnNavigate()->setChecked(false);
    browser->show();
    return browser;
}

void TestSubmissionBrowser::fillAndSubmit_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("formNumber");
    QTest::addColumn<QString>("titleField");
    QTest::addColumn<QByteArray>("expectedPath");

    // The hidden events field collects the letters that kEventCounter appends for each input and
    // change event.
    const QByteArray fields
        = R"(<input name="title"><input name="email"><textarea name="desc"></textarea>
<select name="lang"><option value="1">English</option><option value="2">Deutsch</option></select>
<input type="hidden" name="events" value="">)";
    // Form number 2 is the second of three forms with no name; only that one posts to /done, so
    // picking a wrong form shows as a wrong path.
    QTest::newRow("second of three unnamed forms")
        << QByteArray("<form method=post action=/first>" + fields
                      + "</form>"
                        "<form method=post action=/done>"
                      + fields
                      + "</form>"
                        "<form method=post action=/third>"
                      + fields + "</form>" + kEventCounter)
        << 2 << QStringLiteral("title") << QByteArray("/done");
    // A form named "3" stands first while the third form posts to /third: only choosing the form
    // by its name gives /done.
    QTest::newRow("named 3 standing first")
        << QByteArray("<form name=\"3\" method=post action=/done>" + fields
                      + "</form>"
                        "<form method=post action=/second>"
                      + fields
                      + "</form>"
                        "<form method=post action=/third>"
                      + fields + "</form>" + kEventCounter)
        << 3 << QStringLiteral("title") << QByteArray("/done");
    // The attribute decodes to say "hi" & </script>, which is also the stored field name; the
    // submit element named submit hides the form's own submit method.
    QTest::newRow("field name with quotes, a submit element") << QByteArray(
        "<form method=post action=/done><input name='say \"hi\" &amp; &lt;/script&gt;'>"
        "<input name=\"email\"><textarea name=\"desc\"></textarea>"
        "<select name=\"lang\"><option value=\"1\">x</option><option "
        "value=\"2\">y</option></select>"
        "<input type=\"hidden\" name=\"events\" value=\"\">"
        "<input type=\"submit\" name=\"submit\" value=\"Go\"></form>"
        + kEventCounter) << 1 << QStringLiteral("say \"hi\" & </script>")
                                                              << QByteArray("/done");
    // Elements whose names hide the form's own properties.
    QTest::newRow("fields called elements, getAttribute and name") << QByteArray(
        "<form name=\"1\" method=post action=/done>"
        "<input type=hidden name=\"elements\"><input type=hidden name=\"getAttribute\">"
        "<input type=hidden name=\"name\">"
        + fields + "</form>" + kEventCounter) << 1 << QStringLiteral("title")
                                                                   << QByteArray("/done");
}

void TestSubmissionBrowser::fillAndSubmit()
{
    QFETCH(QByteArray, page);
    QFETCH(int, formNumber);
    QFETCH(QString, titleField);
    QFETCH(QByteArray, expectedPath);
    createServices({ { QStringLiteral("/form"), page } }, formNumber,
                   { { titleField + QStringLiteral(";text"), 1 },
                     { QStringLiteral("email;"), 15 },
                     { QStringLiteral("desc;"), 4 },
                     { QStringLiteral("lang;"), 5 },
                     // the same field again: it keeps the first row's value
                     { titleField + QStringLiteral(";again"), 46 } });
    auto browser = openBrowser({ QStringLiteral("Service 1") });
    // Fill and Transfer act on the selected entry.
    browser->selectEntry(0);

    // Filling leaves the entry Open; only a transfer marks it Submitted.
    QVERIFY(browser->fillSelected());
    QCOMPARE(browser->session().entry(0).state, State::Open);
    QVERIFY(browser->submitSelected());

    QList<HttpTestServer::Received> posts;
    // The page GET is also in received(), so only POSTs are kept.
    for (const HttpTestServer::Received& r : m_server->received()) {
        if (r.method == "POST")
            posts << r;
    }
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts[0].path, expectedPath);
    QList<QPair<QString, QString>> sent = decodeForm(posts[0].body);
    const QStringList shadows { QStringLiteral("submit"), QStringLiteral("elements"),
                                QStringLiteral("getAttribute"), QStringLiteral("name") };
    // Drops the decoy and submit pairs of the last two rows, so every row compares against the
    // same expected list.
    sent.removeIf([&](const auto& p) { return shadows.contains(p.first); });
    // Pairs are in the order of the form's elements; lang is sent as the option value 2, the
    // language set in details().
    const QList<QPair<QString, QString>> expected {
        { titleField, kTitle },
        { QStringLiteral("email"), kEmail },
        // the line separator goes through unchanged; the form sends it as typed
        { QStringLiteral("desc"), kDescription },
        { QStringLiteral("lang"), QStringLiteral("2") },
        // each of the four filled fields fired input and change; the title field twice
        { QStringLiteral("events"), QStringLiteral("icicicicic") }
    };
    QCOMPARE(sent, expected);

    // Recorded once, in both reports, with code 0.
    QCOMPARE(browser->session().entry(0).state, State::Submitted);
    // Status panel 2 counts submitted entries against all entries.
    QCOMPARE(browser->statusPanelText(2), QStringLiteral("Submitted: 1 of 1"));
    QCOMPARE(m_project->Status().Count(), 1);
    QCOMPARE(m_run->Count(), 1);
    // Code 0 with "OK (manually)" marks a manual submission; the recorded URL is the service's
    // page, not /done.
    QCOMPARE(m_run->Items(0)->Details().Fehlercode(), 0);
    QCOMPARE(m_run->Items(0)->Details().Fehlermeldung(), QStringLiteral("OK (manually)"));
    QCOMPARE(m_run->Items(0)->Details().URLAnmeldeseite(), m_server->url(QStringLiteral("/form")));
    QVERIFY(m_messages->texts().isEmpty());
}

void TestSubmissionBrowser::transferUsesTheSelectedService()
{
    // Two services on one page, with forms 1 and 2: the page was opened for the first,
    // the second is selected and transferred. Its own form goes out.
    createServices({ { QStringLiteral("/shared"),
                       "<form method=post action=/first><input name=\"a\" value=\"1\"></form>"
                       "<form method=post action=/done><input name=\"b\" value=\"2\"></form>" },
                     { QStringLiteral("/shared"), {} } },
                   1, {});
    {
        // A second SQLite connection changes service 2's form number; the data module is dropped
        // first, and the QSqlDatabase object goes out of scope before removeDatabase, which Qt
        // requires.
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("second"));
        m_data.reset();
        db.setDatabaseName(m_folder->filePath(QStringLiteral("DATEN/services.db")));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE dba SET FormNumber = 2 WHERE Nr = 2")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("second"));
    // Reopened so it reads the changed form number.
    m_data = std::make_unique<TDatenmodul>();
    QVERIFY(m_data->DataModuleCreate(m_folder->path()));
    auto browser = openBrowser({ QStringLiteral("Service 1"), QStringLiteral("Service 2") });
    browser->selectEntry(0);
    // The page is loaded for entry 0; entry 1 is then transferred on that same page without
    // loading it again.
    QVERIFY(browser->navigateSelected());
    browser->selectEntry(1);
    QVERIFY(browser->submitSelected());
    QList<QByteArray> posted;
    for (const HttpTestServer::Received& r : m_server->received()) {
        if (r.method == "POST")
            posted << r.path + ' ' + r.body;
    }
    // Only form 2 was sent, with its value b=2 as written in the page; there are no field pairs,
    // so nothing was filled.
    QCOMPARE(posted, QList<QByteArray> { "/done b=2" });
    QCOMPARE(browser->session().entry(1).state, State::Submitted);
    QCOMPARE(browser->session().entry(0).state, State::Open);
}

void TestSubmissionBrowser::clearFormAsksOnce()
{
    createServices({ { QStringLiteral("/form"),
                       "<form><input name=\"title\"><input name=\"email\"></form>" } },
                   1, { { QStringLiteral("title;"), 1 }, { QStringLiteral("email;"), 15 } });
    auto browser = openBrowser({ QStringLiteral("Service 1") });
    browser->selectEntry(0);
    QVERIFY(browser->fillSelected());
    // Scripted prompt: the first call answers No, the second Yes with "don't ask" ticked; a third
    // call would fail the count below.
    int asked = 0;
    browser->setDontAskPrompt([&](const QString& text, bool& dontAsk) {
        ++asked;
        // Wrapped because QCOMPARE returns from a void function and this callback returns an
        // answer.
        [&] { QCOMPARE(text, QStringLiteral("Delete all entries in the form fields?")); }();
        dontAsk = asked == 2; // the first time No, the second Yes with the box ticked
        return asked == 1 ? R::No : R::Yes;
    });
    const QString read
        = QStringLiteral("document.forms[0].title.value + '|' + document.forms[0].email.value");
    bool ok = false;
    // No leaves the form as it was and clearForm returns false.
    QVERIFY(!browser->clearForm());
    QCOMPARE(browser->evaluate(read, &ok).toString(), kTitle + QLatin1Char('|') + kEmail);
    QVERIFY(browser->clearForm());
    QCOMPARE(browser->evaluate(read, &ok).toString(), QStringLiteral("|"));
    QVERIFY(browser->fillSelected());
    // The remembered Yes clears without calling the prompt, so asked stays at 2.
    QVERIFY(browser->clearForm());
    QCOMPARE(asked, 2);
    QCOMPARE(browser->evaluate(read, &ok).toString(), QStringLiteral("|"));
    QVERIFY(WindowChoices(m_settings->iniPath(), QStringLiteral("Browser"))
                .boolean(QStringLiteral("RememberClearForm"), false));
    // Neither filling nor clearing records anything.
    QCOMPARE(m_run->Count(), 0);
}

void TestSubmissionBrowser::addressBoxAndHistory()
{
    createServices({ { QStringLiteral("/a"), "<p>a</p>" },
                     { QStringLiteral("/b"), "<p>b</p>" },
                     { QStringLiteral("/c"), "<p>c</p>" } },
                   1, {});
    auto browser = openBrowser({});
    // pageWaitEnded is emitted when a page wait is over; a growing spy count marks each finished
    // load.
    QSignalSpy waits(browser.get(), &TfrmBrowserAnmeldung::pageWaitEnded);
    for (const char* path : { "/a", "/b", "/c" }) {
        const int before = int(waits.size());
        browser->goTo(m_server->url(QLatin1String(path)));
        QTRY_VERIFY(waits.size() > before);
    }
    QCOMPARE(browser->pageUrl().path(), QStringLiteral("/c"));
    // Typed addresses head the address box's list, the latest first.
    QComboBox* box = browser->addressBox();
    // Three distinct typed addresses, the latest on top.
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(0), m_server->url(QStringLiteral("/c")));
    QCOMPARE(box->currentText(), m_server->url(QStringLiteral("/c")));
    // Status panel 0 shows the page address.
    QCOMPARE(browser->statusPanelText(0), m_server->url(QStringLiteral("/c")));
    QVERIFY(browser->action("BackAction")->isEnabled());
    QVERIFY(!browser->action("ForwardAction")->isEnabled());

    browser->action("BackAction")->trigger();
    QTRY_COMPARE(browser->pageUrl().path(), QStringLiteral("/b"));
    QTRY_VERIFY(browser->action("ForwardAction")->isEnabled());
    // A new address after Back keeps the pages before and drops the one after.
    const int before = int(waits.size());
    browser->goTo(m_server->url(QStringLiteral("/a")));
    QTRY_VERIFY(waits.size() > before);
    QTRY_VERIFY(!browser->action("ForwardAction")->isEnabled());
    // /a was already in the list, so it moves to the top instead of being added again.
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(0), m_server->url(QStringLiteral("/a")));
    // History is /a, /b, /a, so two Backs pass /b and reach the first /a.
    browser->action("BackAction")->trigger();
    QTRY_COMPARE(browser->pageUrl().path(), QStringLiteral("/b"));
    browser->action("BackAction")->trigger();
    QTRY_COMPARE(browser->pageUrl().path(), QStringLiteral("/a"));
}

void TestSubmissionBrowser::missingFieldFailsAndStopsFilling()
{
    createServices({ { QStringLiteral("/form"),
                       "<form method=post action=/done><input name=\"title\"><input "
                       "name=\"email\"></form>" } },
                   1,
                   { { QStringLiteral("title;"), 1 },
                     { QStringLiteral("nosuch;"), 15 },
                     { QStringLiteral("email;"), 15 } });
    auto browser = openBrowser({ QStringLiteral("Service 1") });
    browser->selectEntry(0);
    QVERIFY(!browser->fillSelected());
    QCOMPARE(browser->session().entry(0).state, State::Failed);
    // Nothing on the page says what its fields are, so the recognition fills nothing
    // either: the field before stays filled, the one after the missing field is not
    // touched.
    bool done = false;
    const QVariant values = browser->evaluate(
        QStringLiteral("[document.forms[0].title.value, document.forms[0].email.value]"), &done);
    QVERIFY(done);
    QCOMPARE(values.toStringList(), QStringList({ kTitle, QString() }));
    // A failed fill records nothing.
    QCOMPARE(m_run->Count(), 0);
}

void TestSubmissionBrowser::missingStoredFieldFallsBackToRecognition()
{
    // The service's stored fields are those of an older form; the page's new form says
    // what its fields are.
    createServices({ { QStringLiteral("/form"),
                       "<form method=post action=/done><label>Title <input name=\"title_new\"></label>"
                       "<label>URL <input name=\"url_new\"></label>"
                       "<label>E-mail <input name=\"email_new\"></label></form>" } },
                   1, { { QStringLiteral("title;"), 1 }, { QStringLiteral("url;"), 2 } });
    auto browser = openBrowser({ QStringLiteral("Service 1") });
    browser->selectEntry(0);
    QVERIFY(browser->fillSelected());
    QCOMPARE(browser->session().entry(0).state, State::Open);
    bool done = false;
    const QVariant values = browser->evaluate(
        QStringLiteral("[document.forms[0].title_new.value, document.forms[0].url_new.value, "
                       "document.forms[0].email_new.value]"),
        &done);
    // E-mail is filled although no field pair names it: the recognition fills it from its label.
    QCOMPARE(values.toStringList(),
             QStringList({ kTitle, m_project->ProjektDetails().URL(), kEmail }));
    // Three recognised fields, three rows in the filled list.
    QCOMPARE(browser->filledList()->topLevelItemCount(), 3);
}

void TestSubmissionBrowser::redirectedPageIsNotFilled()
{
    createServices({ { QStringLiteral("/moved"), {} } }, 1, { { QStringLiteral("title;"), 1 } });
    // /moved answers with a redirect to /elsewhere, whose form would take the title.
    m_server->setReply(
        "/moved",
        HttpTestServer::Reply::redirect(m_server->url(QStringLiteral("/elsewhere")).toUtf8()));
    m_server->setReply("/elsewhere",
                       HttpTestServer::Reply::ok(
                           html("<form method=post action=/done><input name=\"title\"></form>")));
    auto browser = openBrowser({ QStringLiteral("Service 1") });
    browser->selectEntry(0);
    // The page that arrived is not the one requested, so filling is refused with the message
    // below.
    QVERIFY(!browser->fillSelected());
    QCOMPARE(m_messages->texts(),
             QStringList { QStringLiteral("The requested page was not loaded!") });
    QCOMPARE(browser->session().entry(0).state, State::Failed);
    // Transfer is refused as well, and the loop below checks no POST was made.
    QVERIFY(!browser->submitSelected());
    for (const HttpTestServer::Received& r : m_server->received())
        QVERIFY(r.method != "POST");
    QCOMPARE(m_run->Count(), 0);
}

void TestSubmissionBrowser::brokenPageCountsAsFailedNotSubmitted()
{
    // A form number that no form answers to, and a page without forms: transfer sends
    // nothing and records nothing.
    createServices({ { QStringLiteral("/form"),
                       "<form method=post action=/done><input name=\"title\"></form>" },
                     { QStringLiteral("/empty"), "<p>No form here</p>" } },
                   5, { { QStringLiteral("title;"), 1 } });
    auto browser = openBrowser({ QStringLiteral("Service 1"), QStringLiteral("Service 2") });
    for (int i = 0; i < 2; ++i) {
        browser->selectEntry(i);
        // Loading succeeds; only the transfer fails, and the entry is marked Failed.
        QVERIFY(browser->navigateSelected());
        QVERIFY(!browser->submitSelected());
        QCOMPARE(browser->session().entry(i).state, State::Failed);
    }
    QCOMPARE(m_run->Count(), 0);
    QCOMPARE(m_project->Status().Count(), 0);
    for (const HttpTestServer::Received& r : m_server->received())
        QVERIFY(r.method != "POST");
}

void TestSubmissionBrowser::errorWhileWalkingTheFormsIsAFailure()
{
    // A page whose own script breaks the document's forms: walking them fails. That is a
    // failed fill and a failed transfer, never a submission.
    createServices({ { QStringLiteral("/broken"),
                       "<form method=post action=/done><input name=\"title\"></form><script>"
                       "Object.defineProperty(Document.prototype, 'forms', "
                       "{ get: function () { throw new Error('broken forms'); } });</script>" } },
                   1, { { QStringLiteral("title;"), 1 } });
    auto browser = openBrowser({ QStringLiteral("Service 1") });
    // Runs the window's scripts in the page's own script world, where the page's redefinition of
    // forms is in effect for them.
    browser->setScriptWorld(WebPage::PageWorld);
    browser->selectEntry(0);
    QVERIFY(!browser->fillSelected());
    QCOMPARE(browser->session().entry(0).state, State::Failed);
    QVERIFY(!browser->submitSelected());
    QCOMPARE(browser->session().entry(0).state, State::Failed);
    QCOMPARE(m_run->Count(), 0);
    QCOMPARE(m_project->Status().Count(), 0);
    // The failed entry counts in the total but not among those submitted.
    QCOMPARE(browser->statusPanelText(2), QStringLiteral("Submitted: 0 of 1"));
    for (const HttpTestServer::Received& r : m_server->received())
        QVERIFY(r.method != "POST");
}

// While a slow page loads, Complete form and Transfer are taken (the form may already
// be visible) and run, in order, once the document is there.
void TestSubmissionBrowser::commandsWhileAPageLoads()
{
    createServices({ { QStringLiteral("/slow"), {} } }, 1,
                   { { QStringLiteral("title;"), 1 }, { QStringLiteral("email;"), 15 } });
    HttpTestServer::Reply slow = HttpTestServer::Reply::ok(
        html("<form method=post action=/done><input name=\"title\"><input name=\"email\"></form>"));
    // The page arrives after 1.5 s; the timer at 300 ms fires during the wait.
    slow.delayMs = 1500;
    m_server->setReply("/slow", slow);
    auto browser = openBrowser({ QStringLiteral("Service 1") });
    browser->selectEntry(0);
    bool enabledWhileWaiting = false;
    // navigateSelected keeps handling events while it waits, so this timer runs inside that wait:
    // it checks the commands are enabled and triggers Fill and Transfer before the page is there.
    QTimer::singleShot(300, browser.get(), [&] {
        QVERIFY(browser->isWaiting());
        enabledWhileWaiting = browser->action("aFillSelected")->isEnabled()
            && browser->action("aSubmit")->isEnabled() && browser->action("aStatusSetzen")->isEnabled();
        browser->action("aFillSelected")->trigger();
        browser->action("aSubmit")->trigger();
        QCOMPARE(browser->statusPanelText(0), QStringLiteral("The command runs as soon as the page has loaded."));
    });
    // The timer has run by the time navigateSelected returns, so enabledWhileWaiting is already
    // set.
    QVERIFY(browser->navigateSelected());
    QVERIFY(enabledWhileWaiting);
    // The queued commands run after the load; Transfer finishing marks the entry Submitted.
    QTRY_COMPARE_WITH_TIMEOUT(browser->session().entry(0).state, State::Submitted, 20000);
    QList<HttpTestServer::Received> posts;
    for (const HttpTestServer::Received& r : m_server->received()) {
        if (r.method == "POST")
            posts << r;
    }
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts[0].path, QByteArray("/done"));
    // Both values arrive, so the queued Fill ran before the queued Transfer.
    QCOMPARE(decodeForm(posts[0].body),
             (QList<QPair<QString, QString>> { { QStringLiteral("title"), kTitle }, { QStringLiteral("email"), kEmail } }));
    QVERIFY(m_messages->texts().isEmpty());
}

void TestSubmissionBrowser::pageThatNeverLoadsTimesOut()
{
    createServices({ { QStringLiteral("/stall"), {} } }, 1, { { QStringLiteral("title;"), 1 } });
    HttpTestServer::Reply stall;
    // A stalled reply is never answered, so only the page time-out ends the wait.
    stall.stall = true;
    m_server->setReply("/stall", stall);
    auto browser = openBrowser({ QStringLiteral("Service 1") });
    browser->setPageTimeout(1500);
    browser->selectEntry(0);
    // After 1.5 s navigateSelected returns false; the wait is over and the message goes to the
    // status panel.
    QVERIFY(!browser->navigateSelected());
    QVERIFY(!browser->isWaiting());
    QCOMPARE(browser->statusPanelText(0), QStringLiteral("The requested page was not loaded!"));
    // The navigate command is available again for a new try.
    QVERIFY(browser->action("aNavigate")->isEnabled());
}

void TestSubmissionBrowser::closingWhileAPageLoads()
{
    createServices({ { QStringLiteral("/stall"), {} } }, 1, { { QStringLiteral("title;"), 1 } });
    HttpTestServer::Reply stall;
    stall.stall = true;
    m_server->setReply("/stall", stall);
    auto browser = openBrowser({ QStringLiteral("Service 1") });
    // Sixty seconds, so the close below and not a time-out ends the wait.
    browser->setPageTimeout(60000);
    browser->selectEntry(0);
    // finished is QDialog's signal, emitted when the window closes.
    QSignalSpy finished(browser.get(), &QDialog::finished);
    QTimer::singleShot(300, browser.get(), [&] {
        QVERIFY(browser->isWaiting());
        // Escape stops the page, not the window; closing ends the wait and the window.
        browser->close();
    });
    // The wait ends with false once the window closes, with the page still unanswered.
    QVERIFY(!browser->navigateSelected());
    QVERIFY(!browser->isWaiting());
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!browser->isVisible());
}

void TestSubmissionBrowser::flagWithoutServiceOrSelection()
{
    createServices({ { QStringLiteral("/form"), "<p>x</p>" } }, 1, {});
    // "Gone" has no service; "Service 1" is listed twice, and each entry keeps its own state.
    auto browser = openBrowser(
        { QStringLiteral("Service 1"), QStringLiteral("Gone"), QStringLiteral("Service 1") });
    // With no current entry, flagging shows "No search service selected!".
    browser->serviceList()->setCurrentItem(nullptr);
    QVERIFY(!browser->flagSelected());
    browser->selectEntry(1);
    // An entry without a service is marked NotFound and shows the second message.
    QVERIFY(!browser->flagSelected());
    QCOMPARE(m_messages->texts(),
             QStringList({ QStringLiteral("No search service selected!"),
                           QStringLiteral("Search service not found!") }));
    QCOMPARE(browser->session().entry(1).state, State::NotFound);
    // Entry 0 shares its service with entry 2 but stays Open when entry 2 is flagged.
    QCOMPARE(browser->session().entry(0).state, State::Open);
    browser->selectEntry(2);
    QVERIFY(browser->flagSelected());
    QCOMPARE(browser->session().entry(2).state, State::Submitted);
    QCOMPARE(browser->statusPanelText(2), QStringLiteral("Submitted: 1 of 3"));
    QCOMPARE(m_project->Status().Count(), 1);
    QCOMPARE(m_run->Count(), 1);
    // Flagging changes the project's report, so the project is marked changed.
    QVERIFY(m_project->Geaendert());
}

void TestSubmissionBrowser::contextMenuActsOnTheEntry()
{
    // The selection view's service commands act on the data module's current row: the
    // menu of an entry makes the entry's service current.
    createServices({ { QStringLiteral("/a"), "<p>a</p>" }, { QStringLiteral("/b"), "<p>b</p>" } },
                   1, {});
    auto browser = openBrowser(
        { QStringLiteral("Service 1"), QStringLiteral("Service 2"), QStringLiteral("Nobody") });
    qint32 actedOn = 0;
    QAction details(QStringLiteral("Details"));
    connect(&details, &QAction::triggered, this,
            [&] { actedOn = m_data->currentRecord() ? m_data->currentRecord()->nr() : -1; });
    browser->setContextMenuActions({ &details });
    QTreeWidget* list = browser->serviceList();
    const QPoint second = list->visualItemRect(list->topLevelItem(1)).center();
    // Emitted directly, as a right click on the second entry would.
    Q_EMIT list->customContextMenuRequested(second);
    QMenu* menu = browser->entryContextMenu();
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(browser->currentEntry(), 1);
    QVERIFY(menu->isEnabled());
    QCOMPARE(menu->actions(), QList<QAction*> { &details });
    details.trigger();
    // Service 2 has number 2, as createServices numbers them.
    QCOMPARE(actedOn, 2);
    menu->hide();

    // An entry without a service offers the commands disabled.
    const QPoint third = list->visualItemRect(list->topLevelItem(2)).center();
    Q_EMIT list->customContextMenuRequested(third);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(!menu->isEnabled());
    menu->hide();
}

void TestSubmissionBrowser::firstShowOnlyOpensTheFirstEntry()
{
    createServices({ { QStringLiteral("/a"), "<form><input name=\"title\"></form>" },
                     { QStringLiteral("/b"), "<form><input name=\"title\"></form>" } },
                   1, { { QStringLiteral("title;"), 1 } });
    // Built without openBrowser, so the show-on-navigate box keeps its default setting.
    auto browser = std::make_unique<TfrmBrowserAnmeldung>(*m_data, *m_settings);
    browser->setProject(m_project.get(), m_run.get());
    browser->setServices({ QStringLiteral("Service 1"), QStringLiteral("Service 2") });
    browser->setPageTimeout(20000);
    QSignalSpy waits(browser.get(), &TfrmBrowserAnmeldung::pageWaitEnded);
    browser->show();
    QCOMPARE(browser->currentEntry(), 0);
    // The first show loads the first entry's page only.
    QTRY_VERIFY(waits.size() >= 1);
    QTRY_VERIFY(!browser->isWaiting());
    QCOMPARE(browser->pageUrl().path(), QStringLiteral("/a"));

    browser->selectEntry(1);
    QVERIFY(browser->navigateSelected());
    QCOMPARE(browser->pageUrl().path(), QStringLiteral("/b"));
    // Coming back from another window: activation and a new show leave the user here.
    QEvent activation(QEvent::ActivationChange);
    // An activation and a new show must not load the first entry again.
    QApplication::sendEvent(browser.get(), &activation);
    browser->hide();
    browser->show();
    // Leaves time for any unwanted load to change the page before it is checked.
    QTest::qWait(200);
    QCOMPARE(browser->currentEntry(), 1);
    QCOMPARE(browser->pageUrl().path(), QStringLiteral("/b"));
}

void TestSubmissionBrowser::editKeysStayWithInputs()
{
    createServices({ { QStringLiteral("/form"), "<p>x</p>" } }, 1, {});
    auto browser = openBrowser({ QStringLiteral("Service 1") });
    browser->activateWindow();
    browser->selectEntry(0);
    // Spies on the window's flag, clear and exit actions, to see whether a key press reaches them.
    QSignalSpy flag(browser->action("aStatusSetzen"), &QAction::triggered);
    QSignalSpy clear(browser->action("aClearForm"), &QAction::triggered);
    QSignalSpy exit(browser->action("aExit"), &QAction::triggered);

    QLineEdit* address = browser->addressBox()->lineEdit();
    address->setText(QStringLiteral("http://a.test/"));
    address->setFocus();
    QTRY_VERIFY(address->hasFocus());
    QTest::keyClick(address, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(address->selectedText(), QStringLiteral("http://a.test/"));
    QTest::keyClick(address, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("http://a.test/"));
    // Ctrl+X cuts the text and does not close the window.
    QTest::keyClick(address, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(address->text().isEmpty());
    QVERIFY(browser->isVisible());

    // Inside the page the keys belong to the page as well.
    QWidget* page = browser->browser()->focusProxy();
    QVERIFY(page);
    page->setFocus();
    QTRY_VERIFY(page->hasFocus());
    QTest::keyClick(page, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(page, Qt::Key_X, Qt::ControlModifier);
    // No window action fired while the focus was in the address box or in the page.
    QCOMPARE(flag.size(), 0);
    QCOMPARE(clear.size(), 0);
    QCOMPARE(exit.size(), 0);

    // On the service list they are the window's commands.
    browser->serviceList()->setFocus();
    QTRY_VERIFY(browser->serviceList()->hasFocus());
    // With the focus on the list, Ctrl+A is the flag command and marks the entry Submitted.
    QTest::keyClick(browser->serviceList(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(flag.size(), 1);
    QCOMPARE(browser->session().entry(0).state, State::Submitted);
}

void TestSubmissionBrowser::detailButtons()
{
    m_project->ProjektDetails().SetFax(QString());
    createServices({ { QStringLiteral("/form"), "<p>x</p>" } }, 1, {});
    auto browser = openBrowser({ QStringLiteral("Service 1") });
    TDragDropSpeedbutton* title = browser->detailButton(1);
    TDragDropSpeedbutton* fax = browser->detailButton(15);
    QCOMPARE(title->toolTip(), kTitle);
    // A button's tooltip shows its detail, or "(empty)".
    QCOMPARE(fax->toolTip(), QStringLiteral("(empty)"));

    QTest::mouseClick(title, Qt::LeftButton);
    // A click copies the detail to the clipboard and shows no message.
    QCOMPARE(QApplication::clipboard()->text(), kTitle);
    QVERIFY(m_messages->texts().isEmpty());

    // Dragging an empty detail starts nothing: no drag, no click, no text anywhere.
    QSignalSpy drags(fax, &TDragDropSpeedbutton::dragStarted);
    QSignalSpy clicks(fax, &QToolButton::clicked);
    QTest::mousePress(fax, Qt::LeftButton, {}, QPoint(5, 5));
    // Built by hand so the move event carries the held left button; it goes past the start
    // distance of a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 40), fax->mapToGlobal(QPointF(60, 40)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fax, &move);
    QTest::mouseRelease(fax, Qt::LeftButton, {}, QPoint(60, 40));
    QCOMPARE(drags.size(), 0);
    QCOMPARE(clicks.size(), 0);
    QVERIFY(m_messages->texts().isEmpty());
    // The clipboard still holds the title from the earlier click.
    QCOMPARE(QApplication::clipboard()->text(), kTitle);

    // A click on it copies nothing and says so.
    QTest::mouseClick(fax, Qt::LeftButton);
    QCOMPARE(
        m_messages->texts(),
        QStringList { QStringLiteral(
            "This field has not been completed in the 'Details' section. Clipboard is empty!") });
}

void TestSubmissionBrowser::listFilesAndDelete()
{
    createServices({ { QStringLiteral("/a"), "<p>a</p>" }, { QStringLiteral("/b"), "<p>b</p>" } },
                   1, {});
    auto browser = openBrowser({ QStringLiteral("Service 1"), QStringLiteral("Service 2") });
    // The scripted dialogs answer each file dialog with the path set by answer().
    Platform::setFileDialogs(m_files.get());
    const QString path = m_folder->filePath(QStringLiteral("list.txt"));
    m_files->answer(path);
    browser->saveList();
    // One service name per line, each ended by a newline.
    QCOMPARE(m_folder->read(QStringLiteral("list.txt")), QByteArray("Service 1\nService 2\n"));

    // Delete asks once; the ticked box is kept in sd.ini and the next delete asks nothing.
    int asked = 0;
    browser->setDontAskPrompt([&](const QString& text, bool& dontAsk) {
        ++asked;
        [&] { QCOMPARE(text, QStringLiteral("Remove selected URL from list?")); }();
        // "Don't ask" ticked on the first delete, so the second delete shows no prompt.
        dontAsk = true;
        return R::Yes;
    });
    browser->selectEntry(0);
    browser->deleteSelected();
    QCOMPARE(browser->session().names(), QStringList { QStringLiteral("Service 2") });
    browser->selectEntry(0);
    browser->deleteSelected();
    QCOMPARE(asked, 1);
    QCOMPARE(browser->session().count(), 0);
    // The ticked box is stored as RememberDelete in the Browser section of sd.ini.
    QVERIFY(WindowChoices(m_settings->iniPath(), QStringLiteral("Browser"))
                .boolean(QStringLiteral("RememberDelete"), false));

    // Loading replaces the list; unknown names are marked.
    m_folder->write(QStringLiteral("other.txt"), "Service 2\nNobody\n");
    m_files->answer(m_folder->filePath(QStringLiteral("other.txt")));
    browser->loadList();
    QCOMPARE(browser->session().names(),
             QStringList({ QStringLiteral("Service 2"), QStringLiteral("Nobody") }));
    // A known name loaded from a file starts Unmarked, an unknown one NotFound.
    QCOMPARE(browser->session().entry(0).state, State::Unmarked);
    QCOMPARE(browser->session().entry(1).state, State::NotFound);

    // A list that cannot be written says so and leaves the old file.
    m_files->answer(m_folder->filePath(QStringLiteral("missing/list.txt")));
    browser->saveList();
    QCOMPARE(m_messages->texts().size(), 1);
    QVERIFY(
        m_messages->texts().first().startsWith(QStringLiteral("The list could not be saved to ")));
    // Unhooked so later tests do not use a deleted dialog script.
    Platform::setFileDialogs(nullptr);
}

void TestSubmissionBrowser::mnemonics_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(TdmStorage::English);
    QTest::newRow("German") << int(TdmStorage::German);
    QTest::newRow("French") << int(TdmStorage::French);
}

// No two entries of a menu or of the window share a mnemonic, in any language; the
// window is screenshot, with a filled form and entries in every state, when asked for.
void TestSubmissionBrowser::mnemonics()
{
    QFETCH(int, language);
    TdmStorage storage;
    // setLanguage here also reports that the language was set.
    QVERIFY(storage.setLanguage(language));
    // A form the database knows no fields of: the assistant recognises it.
    const QByteArray form = R"(<h2 style="font-family:sans-serif">Add your site</h2>
<form method=post action=/done style="font-family:sans-serif"><p>Site title<br><input name="f1" size=50></p>
<p>Website address<br><input name="f2" size=50></p><p>Description<br><textarea name="f3" rows=4 cols=50></textarea></p>
<p>E-mail<br><input name="f4" size=40></p><p>Reciprocal link<br><input name="f5" size=50></p>
<p>Security code <img alt="" width=60 height=18 style="background:#ccc;vertical-align:middle"> <input name="f6" size=8></p>
<p><label><input type=checkbox name="f7"> I accept the terms</label></p><input type=submit value="Add site"></form>)";
    createServices({ { QStringLiteral("/form"), form },
                     { QStringLiteral("/b"), "<p>b</p>" },
                     { QStringLiteral("/c"), "<p>c</p>" } },
                   1, {});
    m_project->ProjektDetails().SetTitle(QStringLiteral("Fish & Chips Kiel"));
    m_project->ProjektDetails().SetDescriptionLong(
        QStringLiteral("Fresh fish and chips at the harbour of Kiel since 1952."));
    m_project->ProjektDetails().SetWebmasterEmail(QStringLiteral("webmaster@example.com"));
    m_project->ProjektDetails().SetURL(QStringLiteral("https://www.example.com/"));
    auto browser = openBrowser({ QStringLiteral("Service 1"), QStringLiteral("Service 2"),
                                 QStringLiteral("Service 3"), QStringLiteral("Unknown service") });
    QCoreApplication::processEvents();
    QStringList titles;
    QStringList found;
    // Checks the entries of each menu separately, then the menu titles among themselves, then all
    // the window's texts.
    for (QAction* a : browser->findChild<QMenuBar*>()->actions()) {
        titles << a->text();
        QStringList entries;
        for (QAction* e : a->menu()->actions())
            entries << e->text();
        found << MnemonicCheck::clashes(a->text(), entries);
    }
    found << MnemonicCheck::clashes(QStringLiteral("menu bar"), titles);
    found << MnemonicCheck::clashes(QStringLiteral("window"),
                                    MnemonicCheck::dialogTexts(browser.get()));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

    if (const QString dir = qEnvironmentVariable("SENDORA_SHOT_DIR"); !dir.isEmpty()) {
        browser->selectEntry(1);
        QVERIFY(browser->flagSelected());
        // Entry 3 has no service; its navigate result is not checked, the entry only needs its
        // state for the screenshot.
        browser->selectEntry(3);
        browser->navigateSelected();
        browser->selectEntry(0);
        QVERIFY(browser->fillSelected());
        // Gives the filled page time to paint before the grab.
        QTest::qWait(1500);
        const char* names[] = { "", "en", "de", "fr" };
        QVERIFY(browser->grab().save(
            dir
            + QStringLiteral("/submission-assistant-%1.png").arg(QLatin1String(names[language]))));
        // Four fields of this form are recognised and listed.
        QCOMPARE(browser->filledList()->topLevelItemCount(), 4);
    }
}

void TestSubmissionBrowser::wholeCommandFromProjectFileAndShippedDatabase()
{
    // A program folder seeded from the defaults the build made.
    const QString defaults = QString::fromLocal8Bit(qgetenv("SENDORA_DEFAULTS_DIR"));
    // SENDORA_DEFAULTS_DIR must name a folder holding DATEN/services.db.
    QVERIFY2(QFile::exists(defaults + QStringLiteral("/DATEN/services.db")), qPrintable(defaults));
    // Copies the defaults into the test folder; the list seed returns must be empty.
    QCOMPARE(ProgramFolder::seed(defaults, m_folder->path()), QStringList());

    // One shipped service with form fields gets its submission page on the local server:
    // a form with exactly the service's field names at its form number. The assistant
    // lists it with "All search services".
    qint32 nr = 0;
    QString name;
    int formNumber = 0;
    QList<QPair<QString, int>> pairs;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("road"));
        db.setDatabaseName(m_folder->filePath(QStringLiteral("DATEN/services.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The first service, by number, that has rows in the field table dbd.
        QVERIFY(q.exec(QStringLiteral(
            "SELECT Nr, Name, FormNumber FROM dba WHERE Nr IN (SELECT EngineID FROM dbd) "
            "ORDER BY Nr LIMIT 1")));
        QVERIFY2(q.next(), "the shipped database has no service with form fields");
        nr = q.value(0).toInt();
        name = q.value(1).toString();
        // A form number of 0 or less is taken as 1, and the page is built for it.
        formNumber = q.value(2).toInt() > 0 ? q.value(2).toInt() : 1;
        QSqlQuery fields(db);
        fields.prepare(QStringLiteral(
            "SELECT feldnameinengine, feldnrinvelkar FROM dbd WHERE EngineID = ? ORDER BY Pos"));
        fields.addBindValue(nr);
        QVERIFY(fields.exec());
        while (fields.next())
            pairs.append({ fields.value(0).toString(), fields.value(1).toInt() });
        QSqlQuery update(db);
        // The service's submission page becomes /road on the local server, with the form number
        // used below.
        update.prepare(
            QStringLiteral("UPDATE dba SET ManuellURL = ?, FormNumber = ? WHERE Nr = ?"));
        update.addBindValue(m_server->url(QStringLiteral("/road")));
        update.addBindValue(formNumber);
        update.addBindValue(nr);
        QVERIFY(update.exec());
        db.close();
    }
    // The db object's scope has ended, so the connection can be removed.
    QSqlDatabase::removeDatabase(QStringLiteral("road"));
    QByteArray forms;
    QStringList names;
    for (const auto& p : pairs) {
        // FormFieldName turns a stored name into the form field's name; each name is kept once, in
        // the order it first appears.
        const QString n = FormFieldName(p.first);
        if (!names.contains(n))
            names << n;
    }
    // Forms 1..formNumber, only the last posting to /done: with formNumber 3 the actions are
    // /wrong, /wrong, /done, so a wrong choice of form shows in the path.
    for (int i = 1; i <= formNumber; ++i) {
        forms
            += "<form method=post action=/" + QByteArray(i == formNumber ? "done" : "wrong") + ">";
        for (const QString& n : names)
            forms += "<input name=\"" + n.toHtmlEscaped().toUtf8() + "\">";
        forms += "</form>";
    }
    m_server->setReply("/road", HttpTestServer::Reply::ok(html(forms)));

    // The project comes from a file.
    const QString projectPath = m_folder->filePath(QStringLiteral("site.sit"));
    {
        TSdProjectContainer out;
        out.SetFilename(projectPath);
        TSdProjectData* p = out.AddProject();
        p->ProjektDetails() = details();
        TStatusberichtItem* earlier = p->Status().Add();
        earlier->SetSuchdienst(QStringLiteral("Earlier service"));
        earlier->Details().SetFehlercode(200);
        out.SaveProjects();
    }
    TSdProjectContainer in(projectPath, true);
    QCOMPARE(in.ProjectCount(), 1);
    TSdProjectData* project = in.Project(0);

    m_data = std::make_unique<TDatenmodul>();
    QVERIFY(m_data->DataModuleCreate(m_folder->path()));
    // The command must put the mode and index back as they were; these are the values to compare
    // with at the end.
    m_data->SetSubmissionMode(1);
    const int modeBefore = m_data->SubmissionMode();
    const QString indexBefore = m_data->indexName();
    m_messages->answer(R::Yes); // the details are incomplete: open the assistant anyway
    // The report folder is inside the test folder; the report file is looked for below it.
    m_settings->stammRTF = m_folder->filePath(QStringLiteral("Reports"));

    int shownDialogs = 0;
    bool statusShown = false;
    ManualSubmissionCommand::Host host;
    host.data = m_data.get();
    host.settings = m_settings.get();
    host.programFolder = m_folder->path();
    host.project = [&] { return project; };
    host.currentRun = m_run.get();
    host.showStatusReport = [&] { statusShown = true; };
    // The project is kept safe while the engine runs, and only then.
    int safeguards = 0;
    bool safeWhileBrowsing = false;
    // The counter rises with each safeguard and falls with each drop; 1 while the browser runs and
    // 0 at the end.
    host.safeguardProject = [&] { ++safeguards; };
    host.dropSafeguard = [&] { --safeguards; };
    // First call is the selection dialog: all services, then Next, returning its own result.
    // Second call is the browser: fill and transfer the service, then close it as Cancel would.
    host.exec = [&](QDialog& dialog) {
        ++shownDialogs;
        if (qobject_cast<TfrmBrowserAnmeldung*>(&dialog))
            safeWhileBrowsing = safeguards == 1;
        if (auto* selection = qobject_cast<TfrmManuelleAnmeldungAuswahl*>(&dialog)) {
            selection->listButton(0)->click();
            selection->nextButton()->click();
            return selection->result();
        }
        auto* browser = qobject_cast<TfrmBrowserAnmeldung*>(&dialog);
        // A void lambda, because QVERIFY returns from the function it is in.
        [&] {
            QVERIFY(browser);
            browser->setPageTimeout(20000);
            const int entry = browser->session().names().indexOf(name);
            QVERIFY(entry >= 0);
            browser->show();
            browser->selectEntry(entry);
            QVERIFY(browser->fillSelected());
            QVERIFY(browser->submitSelected());
        }();
        browser->close();
        return int(QDialog::Rejected);
    };
    ManualSubmissionCommand::run(host);

    // Two dialogs, the selection and the browser; the status report shown after the submission.
    QCOMPARE(shownDialogs, 2);
    QVERIFY(statusShown);
    QVERIFY(safeWhileBrowsing);
    QCOMPARE(safeguards, 0);
    QList<HttpTestServer::Received> posts;
    for (const HttpTestServer::Received& r : m_server->received()) {
        if (r.method == "POST")
            posts << r;
    }
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts[0].path, QByteArray("/done"));
    QList<QPair<QString, QString>> expected;
    // Expected body built from the service's field pairs and the project's details; a name
    // repeated in the list keeps its first value, as in fillAndSubmit.
    for (const ManualFields::FormField& f :
         ManualFields::BuildFieldList(m_data->fieldPairs(nr), project->ProjektDetails())) {
        bool known = false;
        for (const auto& e : std::as_const(expected))
            known = known || e.first == f.name;
        if (!known)
            expected.append({ f.name, f.value });
    }
    QCOMPARE(decodeForm(posts[0].body), expected);

    // The record of it: code 0 in the project and the run, and the report file on disk.
    // The project's own report got the entry, beside what it held before.
    QCOMPARE(project->Status().Count(), 2);
    QCOMPARE(project->Status().Items(0)->Suchdienst(), QStringLiteral("Earlier service"));
    QCOMPARE(project->Status().Items(1)->Suchdienst(), name);
    QCOMPARE(project->Status().Items(1)->Details().Fehlercode(), 0);
    QVERIFY(project->Geaendert());
    QCOMPARE(m_run->Count(), 1);
    // The service's last-registration value is set by the submission.
    QVERIFY(m_data->recordByNr(nr)->value(F::ZuletztRegistriert).toDouble() > 0);
    QStringList reports;
    // Searches subfolders as well; exactly one report file must exist, containing the service name
    // as Latin-1 bytes.
    QDirIterator it(m_settings->stammRTF, { QStringLiteral("*.rtf") }, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        reports << it.next();
    QCOMPARE(reports.size(), 1);
    QFile report(reports.first());
    QVERIFY(report.open(QIODevice::ReadOnly));
    QVERIFY(report.readAll().contains(name.toLatin1()));

    // The view is as before.
    QCOMPARE(m_data->SubmissionMode(), modeBefore);
    QCOMPARE(m_data->indexName(), indexBefore);
}


namespace {

// The centre of the element the selector finds, in the view's coordinates.
QPoint centreOf(TfrmBrowserAnmeldung& browser, const QString& selector)
{
    bool ok = false;
    const QString script = QStringLiteral(
        "(function () { var r = document.querySelector(%1).getBoundingClientRect();"
        " return Math.round(r.left + r.width / 2) + ',' + Math.round(r.top + r.height / 2); })()")
        .arg(QString::fromUtf8(QJsonDocument(QJsonArray { selector }).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
    const QStringList xy = browser.evaluate(script, &ok).toString().split(QLatin1Char(','));
    return xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint();
}

// The name goes unescaped into a double-quoted attribute selector; the names used here are plain.
QString valueOf(TfrmBrowserAnmeldung& browser, const QString& name)
{
    bool ok = false;
    return browser
        .evaluate(QStringLiteral("document.querySelector('[name=\"%1\"]').value").arg(name), &ok)
        .toString();
}

// Drops what a detail button's drag carries (its value as text) onto the page at pos,
// as the window system delivers a drop: enter, move, drop.
void dropOnPage(TfrmBrowserAnmeldung& browser, TDragDropSpeedbutton* button, const QPoint& pos)
{
    QWidget* view = browser.browser();
    // The focus proxy, when present, is the widget that takes the drop; the position is mapped
    // into its coordinates.
    QWidget* target = view->focusProxy() ? view->focusProxy() : view;
    const QPoint at = target->mapFrom(view, pos);
    QMimeData mime;
    mime.setText(button->value());
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    // Lets the page handle the drag move before the drop arrives.
    QTest::qWait(200);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

} // namespace

void TestSubmissionBrowser::unknownFormRecognisedCorrectedRememberedAndSent()
{
    // A service the database knows no form of: no form number, no field pairs. Its page
    // has a search box first, then the submission form.
    m_project->ProjektDetails().SetCompany(QStringLiteral("Fish & Co"));
    // A search form stands first, so the submission form is form 2; only the title, website and
    // e-mail labels name a site detail.
    const QByteArray page
        = "<form action=/find role=search><input type=search name=q></form>"
          "<form method=post action=/done>"
          "<p><label for=a>Site title</label> <input id=a name=t style='width:300px'></p>"
          "<p><label for=b>Website</label> <input id=b name=w style='width:300px'></p>"
          "<p><label for=c>Your e-mail</label> <input id=c name=m style='width:300px'></p>"
          "<p><label for=d>Owner of the site</label> <input id=d name=own style='width:300px'></p>"
          "<p><label for=e>Reciprocal link</label> <input id=e name=back style='width:300px'></p>"
          "<p><label><input type=checkbox name=terms value=1 required> I accept the terms</label></p>"
          "</form>";
    {
        TServiceRecord r = ServiceFixture::record({ 1, QStringLiteral("Service 1"), QStringLiteral("S"), 1, 0, 1,
                                                    16, QVariant(), QStringLiteral("DE") });
        r.setValue(F::ManuellURL, m_server->url(QStringLiteral("/add")));
        // No form number, and no field pairs below, so all the filling comes from recognition.
        r.setValue(F::FormNumber, QVariant());
        ServiceFixture::createRecords(m_folder->path(), { r });
        m_server->setReply("/add", HttpTestServer::Reply::ok(html(page)));
        m_data = std::make_unique<TDatenmodul>();
        QVERIFY(m_data->DataModuleCreate(m_folder->path()));
        QVERIFY(m_data->fieldPairs(1).isEmpty());
    }
    auto browser = openBrowser({ QStringLiteral("Service 1") });
    browser->selectEntry(0);

    // Complete form: the recognised fields are filled and listed; the rest stays empty.
    browser->action("aFillSelected")->trigger();
    QTRY_COMPARE(valueOf(*browser, QStringLiteral("w")), m_project->ProjektDetails().URL());
    QCOMPARE(browser->session().entry(0).state, State::Open);
    QCOMPARE(valueOf(*browser, QStringLiteral("t")), kTitle);
    QCOMPARE(valueOf(*browser, QStringLiteral("m")), kEmail);
    QCOMPARE(valueOf(*browser, QStringLiteral("own")), QString());
    QCOMPARE(valueOf(*browser, QStringLiteral("back")), QString());
    QCOMPARE(valueOf(*browser, QStringLiteral("q")), QString());
    QStringList listed;
    for (int i = 0; i < browser->filledList()->topLevelItemCount(); ++i)
        listed << browser->filledList()->topLevelItem(i)->text(0) + QLatin1Char('>')
                + browser->filledList()->topLevelItem(i)->text(1);
    // Each row is the detail's name and the field's name.
    QCOMPARE(listed, (QStringList { "Title>t", "URL>w", "Webmaster's email>m" }));
    // Clear form empties what the recognition filled, and the fill comes back.
    browser->setDontAskPrompt([](const QString&, bool&) { return R::Yes; });
    QVERIFY(browser->clearForm());
    QCOMPARE(valueOf(*browser, QStringLiteral("w")), QString());
    QCOMPARE(valueOf(*browser, QStringLiteral("t")), QString());
    QVERIFY(browser->fillSelected());
    QCOMPARE(valueOf(*browser, QStringLiteral("w")), m_project->ProjektDetails().URL());
    bool ok = false;
    // A solid outline marks the fields that were filled.
    QCOMPARE(browser->evaluate(QStringLiteral("document.querySelector('[name=t]').style.outlineStyle"), &ok)
                 .toString(),
             QStringLiteral("solid"));

    // The user corrects the form: the company goes into the owner's field by drag.
    const QPoint field = centreOf(*browser, QStringLiteral("[name=own]"));
    QVERIFY(!field.isNull());
    // Detail button 10 carries the company set above.
    dropOnPage(*browser, browser->detailButton(10), field);
    QTRY_COMPARE(valueOf(*browser, QStringLiteral("own")), QStringLiteral("Fish & Co"));

    // Remember this form: the form number and the fields the user ended with.
    m_messages->clear();
    // Stores form number 2 and the four filled fields, the dropped owner field among them, stored
    // with detail 12.
    browser->action("aRememberForm")->trigger();
    QVERIFY2(m_messages->texts().isEmpty(), qPrintable(m_messages->texts().join(u'|')));
    QVERIFY(m_data->isLearned(1));
    QCOMPARE(m_data->recordByNr(1)->integer(F::FormNumber), 2);
    QList<QPair<QString, int>> pairs;
    for (const TDatenmodul::FieldPair& p : m_data->fieldPairs(1))
        pairs.append({ p.nameInEngine, p.detailNumber });
    const QList<QPair<QString, int>> learned { { "t;", 1 }, { "w;", 2 }, { "m;", 15 }, { "own;", 12 } };
    QCOMPARE(pairs, learned);
    // The window refers to the data module, so it goes before the module is replaced.
    browser.reset();

    // A restart: the learned pairs fill the reloaded page, through the field pairs.
    m_data = std::make_unique<TDatenmodul>();
    QVERIFY(m_data->DataModuleCreate(m_folder->path()));
    browser = openBrowser({ QStringLiteral("Service 1") });
    browser->selectEntry(0);
    QVERIFY(browser->fillSelected());
    QCOMPARE(valueOf(*browser, QStringLiteral("own")), QStringLiteral("Fish & Co"));
    QCOMPARE(valueOf(*browser, QStringLiteral("back")), QString());

    // Transfer: the page's own check (the terms box is required) refuses the form;
    // ticking it is the user's decision.
    QVERIFY(!browser->submitSelected());
    QCOMPARE(browser->session().entry(0).state, State::Failed);
    QVERIFY(browser->statusPanelText(0).contains(QLatin1String("refused")));
    browser->evaluate(QStringLiteral("document.querySelector('[name=terms]').checked = true"), &ok);
    browser->action("aSubmit")->trigger();
    // One POST in all: the refused attempt sent nothing.
    QTRY_COMPARE(browser->session().entry(0).state, State::Submitted);
    QList<HttpTestServer::Received> posts;
    for (const HttpTestServer::Received& r : m_server->received()) {
        if (r.method == "POST")
            posts << r;
    }
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts[0].path, QByteArray("/done"));
    // The unfilled back field is sent empty, and the ticked terms box with its value 1.
    const QList<QPair<QString, QString>> sent {
        { "t", kTitle }, { "w", m_project->ProjektDetails().URL() }, { "m", kEmail },
        { "own", "Fish & Co" }, { "back", "" }, { "terms", "1" },
    };
    QCOMPARE(decodeForm(posts[0].body), sent);
    // The row after: the learned form, as stored.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("after"));
    {
        db.setDatabaseName(m_folder->path() + QStringLiteral("/DATEN/services.db"));
        m_data.reset();
        browser.reset();
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT FormNumber FROM dba WHERE Nr = 1")) && q.next());
        QCOMPARE(q.value(0).toInt(), 2);
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM dbd WHERE EngineID = 1")) && q.next());
        // Four field pairs in dbd and one learned row for service 1.
        QCOMPARE(q.value(0).toInt(), 4);
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM learned WHERE EngineID = 1")) && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        db.close();
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("after"));
}

void TestSubmissionBrowser::recognisedListsBoxesAndFrames()
{
    // The form sits in a frame of the same site; its lists and boxes take the project's
    // language and category, a box no detail speaks of stays as it was.
    m_project->ProjektDetails().SetLanguage(16); // German
    m_project->ProjektDetails().SetCategory(16); // Books
    m_server->setReply("/inner", HttpTestServer::Reply::ok(html(
        "<form method=post action=/done>"
        "<p><label for=a>URL</label><input id=a name=u></p>"
        "<p><label for=b>Title</label><input id=b name=t></p>"
        "<p><label for=c>Language</label><select id=c name=l><option value=en>English</option>"
        "<option value=de>Deutsch</option></select></p>"
        "<fieldset><legend>Category</legend>"
        "<label><input type=radio name=cat value=a> Arts</label>"
        "<label><input type=radio name=cat value=b> Livres</label></fieldset>"
        "<p><label><input type=checkbox name=news value=1> Newsletter</label></p>"
        "</form>")));
    // The page holds only a frame; its form is the form 1 that the fill uses.
    createServices({ { QStringLiteral("/outer"), "<h1>Add</h1><iframe src=/inner width=600 height=400></iframe>" } },
                   1, {});
    // No field pairs, but a form number: the page's own form 1 is the frame's form.
    auto browser = openBrowser({ QStringLiteral("Service 1") });
    browser->selectEntry(0);
    QVERIFY(browser->fillSelected());
    bool ok = false;
    const QString read = QStringLiteral(
        "(function () { var d = document.querySelector('iframe').contentDocument;"
        " var f = d.forms[0]; return [f.u.value, f.t.value, f.l.value, d.querySelector('[name=cat]:checked') ?"
        " d.querySelector('[name=cat]:checked').value : '', f.news.checked].join('|'); })()");
    // Language becomes de, category the radio with value b, and the newsletter box no detail
    // speaks of stays unticked.
    QCOMPARE(browser->evaluate(read, &ok).toString(),
             m_project->ProjektDetails().URL() + QLatin1Char('|') + kTitle + QStringLiteral("|de|b|false"));
    // Transfer sends the frame's form.
    QVERIFY(browser->submitSelected());
    QList<HttpTestServer::Received> posts;
    for (const HttpTestServer::Received& r : m_server->received()) {
        if (r.method == "POST")
            posts << r;
    }
    QCOMPARE(posts.size(), 1);
    // The third pair is the language list's value.
    QCOMPARE(decodeForm(posts[0].body).value(2), (QPair<QString, QString>("l", "de")));
}

void TestSubmissionBrowser::pageChecksRefuseTheForm()
{
    // Transfer sends as the page's button would: the page's own submit handler runs (here
    // it keeps the form back), and a form whose required field is empty is not sent and
    // not recorded.
    createServices({ { QStringLiteral("/handler"),
                       "<form method=post action=/done onsubmit=\"this.t.value='seen'; return false\">"
                       "<input name=t></form>" },
                     { QStringLiteral("/required"),
                       "<form method=post action=/done><input name=t><input name=x required></form>" } },
                   1, { { QStringLiteral("t;"), 1 } });
    auto browser = openBrowser({ QStringLiteral("Service 1"), QStringLiteral("Service 2") });
    browser->selectEntry(0);
    QVERIFY(browser->fillSelected());
    // The result is not checked: the handler's change of t proves the page's own submit handler
    // ran.
    browser->submitSelected();
    QCOMPARE(valueOf(*browser, QStringLiteral("t")), QStringLiteral("seen"));
    browser->selectEntry(1);
    QVERIFY(browser->fillSelected());
    // The empty required field x makes the page refuse the form; the entry is marked Failed.
    QVERIFY(!browser->submitSelected());
    QCOMPARE(browser->session().entry(1).state, State::Failed);
    for (const HttpTestServer::Received& r : m_server->received())
        QVERIFY(r.method != "POST");
}

void TestSubmissionBrowser::rememberRefusesWhatItCannotKeep()
{
    // A page without a submission form, and a form none of whose fields holds a detail
    // of the site: nothing is stored, and the user is told why.
    createServices({ { QStringLiteral("/none"), "<p>No form</p>" },
                     { QStringLiteral("/empty"),
                       "<form method=post action=/done><label>Title <input name=t></label>"
                       "<label>URL <input name=u></label><label>E-mail <input name=m></label></form>" } },
                   1, {});
    auto browser = openBrowser({ QStringLiteral("Service 1"), QStringLiteral("Service 2") });
    browser->selectEntry(0);
    // Pages are only loaded, never filled, so the second form's fields hold no site detail when
    // Remember runs.
    QVERIFY(browser->navigateSelected());
    QVERIFY(!browser->rememberForm());
    QCOMPARE(m_messages->texts(),
             QStringList { QStringLiteral("No submission form was recognised on this page.") });
    m_messages->clear();
    browser->selectEntry(1);
    QVERIFY(browser->navigateSelected());
    QVERIFY(!browser->rememberForm());
    QCOMPARE(m_messages->texts(),
             QStringList { QStringLiteral("No field of this form holds a detail of the site: "
                                          "there is nothing to remember.") });
    for (qint32 nr : { 1, 2 }) {
        QVERIFY(!m_data->isLearned(nr));
        // The form number stays 1, as createServices wrote it.
        QCOMPARE(m_data->recordByNr(nr)->integer(F::FormNumber), 1);
        QVERIFY(m_data->fieldPairs(nr).isEmpty());
    }
}

// As in the program: the web engine shares the application's graphics context, which
// has to be asked for before the application object exists.
static const bool kSharedContexts = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

// Creates the application object, after the shared-context attribute set above, and runs each test
// function.
QTEST_MAIN(TestSubmissionBrowser)
#include "tst_SubmissionBrowser.moc"
