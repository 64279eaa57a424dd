// The recognition over a table of realistic submission forms (tests/fixtures/forms), as
// the real engine describes them: every field of a fixture carries its expected detail
// in data-expect (none: it must stay empty). Prints precision and recall and holds them;
// also fills every fixture and checks that exactly the decided fields were filled.

#include "core/manual/FormFill.h"
#include "core/manual/FormRecognition.h"
#include "core/manual/FormScripts.h"
#include "core/project/TProjektDetails.h"
#include "gui/manual/PageForms.h"
#include "gui/manual/WebEngineModule.h"
#include "support/HttpTestServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// data-expect of every field, by form number and element position, counted as the
// assistant's scripts count them (the page's forms, then those of its frames).
const char kExpectations[] = R"JS((function () {
  var out = {};
  var number = 0;
  var walk = function (doc) {
    for (var i = 0; i < doc.forms.length; ++i) {
      ++number;
      var elements = doc.forms[i].elements;
      for (var j = 0; j < elements.length; ++j) {
        var e = elements[j].getAttribute('data-expect');
        if (e)
          out[number + ':' + j] = parseInt(e, 10);
      }
    }
    var frames = doc.querySelectorAll('iframe, frame');
    for (var k = 0; k < frames.length; ++k)
      if (frames[k].contentDocument)
        walk(frames[k].contentDocument);
  };
  walk(document);
  return JSON.stringify(out);
})())JS";

// Builds the project whose values the fill test and the hostile pages write into forms;
// hostilePages compares the filled title and email fields against Title() and WebmasterEmail() of
// this same object.
TProjektDetails details()
{
    TProjektDetails d;
    d.SetTitle(QStringLiteral("Fish & Chips"));
    d.SetURL(QStringLiteral("https://fish.example/"));
    d.SetDescriptionShort(QStringLiteral("Fresh fish"));
    d.SetDescriptionLong(QStringLiteral("The best fish in town."));
    d.SetKey(1, QStringLiteral("fish"));
    d.SetFirstname(QStringLiteral("Ada"));
    d.SetLastname(QStringLiteral("Lovelace"));
    d.SetWebmasterEmail(QStringLiteral("web@fish.example"));
    d.SetCompany(QStringLiteral("Fish Ltd"));
    d.SetAddress(QStringLiteral("1 Harbour Road"));
    d.SetPostcode(QStringLiteral("12345"));
    d.SetCity(QStringLiteral("Kiel"));
    d.SetState(QStringLiteral("SH"));
    d.SetPhone(QStringLiteral("+49 431 1"));
    d.SetFax(QStringLiteral("+49 431 2"));
    d.SetMobile(QStringLiteral("+49 171 3"));
    // Language, country and category are numeric codes, not text; the fill test expects every
    // fixture list to offer an option matching each of them.
    d.SetLanguage(16); // German
    d.SetCountry(81); // Germany
    d.SetCategory(16); // Books
    return d;
}

} // namespace

// Every slot drives one web page created in initTestCase, so the slots reuse its loaded state in
// turn and initTestCase must run before any of them.
class TestFormFixtures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Serves every fixture file from the test server and creates the shared page inside a shown
    // host widget.
    void initTestCase();
    void cleanupTestCase();
    // Compares the recognised detail of each field with its data-expect, over all fixtures, and
    // holds precision and recall above fixed floors.
    void precisionAndRecall();
    void fillsExactlyTheDecidedFields();
    // Rows of generated pages: far too many forms or fields, inputs named like form properties,
    // and a form that changes while it is filled.
    void hostilePages_data();
    void hostilePages();
    void pageThatNeverLoads();

private:
    // The fixture names sorted by name, without the frame parts.
    QStringList fixtures() const;
    // Loads a fixture into the shared page and describes its forms; on failure it warns with the
    // error and returns false, so callers only need to check the result.
    bool open(const QString& file, FormRecognition::Page* page);

    std::unique_ptr<HttpTestServer> m_server;
    std::unique_ptr<QWidget> m_host;
    // Raw pointer from createPage; the same page is reloaded for every fixture and every hostile
    // row.
    WebPage* m_page = nullptr;
    QString m_folder;
};

void TestFormFixtures::initTestCase()
{
    // Fixtures live under SENDORA_FIXTURES; if the variable is unset the folder becomes "/forms"
    // and the next check fails.
    m_folder = qEnvironmentVariable("SENDORA_FIXTURES") + QStringLiteral("/forms");
    QVERIFY(QDir(m_folder).exists());
    m_server = std::make_unique<HttpTestServer>();
    QVERIFY(m_server->isListening());
    // Every .html file is served, the ".part.html" pages included, so a fixture that shows a part
    // in a frame can load it even though fixtures() skips it.
    for (const QString& name :
         QDir(m_folder).entryList({ QStringLiteral("*.html") }, QDir::Files)) {
        QFile file(m_folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_server->setReply("/" + name.toUtf8(), HttpTestServer::Reply::ok(file.readAll()));
    }
    m_host = std::make_unique<QWidget>();
    m_host->resize(1000, 800);
    QString error;
    m_page = WebEngineModule::createPage(m_host.get(), &error);
    QVERIFY2(m_page, qPrintable(error));
    // The page widget is sized along with its host, so the pages are laid out at a fixed 1000 by
    // 800.
    m_page->widget()->resize(1000, 800);
    m_host->show();
}

void TestFormFixtures::cleanupTestCase()
{
    // The host goes before the server.
    m_host.reset();
    m_server.reset();
}

QStringList TestFormFixtures::fixtures() const
{
    // Sorting by name keeps the fixture order, and so the order of the logged mismatches, the same
    // from run to run.
    QStringList names
        = QDir(m_folder).entryList({ QStringLiteral("*.html") }, QDir::Files, QDir::Name);
    // A page shown inside another one is no fixture of its own.
    names.removeIf([](const QString& n) { return n.endsWith(QLatin1String(".part.html")); });
    return names;
}

bool TestFormFixtures::open(const QString& file, FormRecognition::Page* page)
{
    QString error;
    // A 20 second load wait, then a 10 second wait for the description, which runs in OwnWorld
    // while the expectations are read in PageWorld.
    if (!PageForms::load(*m_page, QUrl(m_server->url(QLatin1Char('/') + file)), 20000, &error)) {
        qWarning() << error;
        return false;
    }
    if (!PageForms::describe(*m_page, WebPage::OwnWorld, 10000, page, &error)) {
        qWarning() << error;
        return false;
    }
    return true;
}

void TestFormFixtures::precisionAndRecall()
{
    const QStringList files = fixtures();
    // Fewer than twenty fixtures would make the two ratios too coarse to mean much.
    QVERIFY2(files.size() >= 20, "the table holds at least twenty forms");
    int truePositives = 0;
    int falsePositives = 0;
    int falseNegatives = 0;
    for (const QString& file : files) {
        FormRecognition::Page page;
        QVERIFY2(open(file, &page), qPrintable(file));
        const std::optional<QVariant> raw = PageForms::evaluate(
            *m_page, QString::fromLatin1(kExpectations), WebPage::PageWorld, 10000);
        QVERIFY(raw);
        const QJsonObject expected = QJsonDocument::fromJson(raw->toString().toUtf8()).object();
        // A fixture without any data-expect would add nothing to the counts and is treated as
        // broken.
        QVERIFY2(!expected.isEmpty(), qPrintable(file));
        const FormRecognition::Result result = FormRecognition::recognise(page);
        // A negative chosen means no form was picked, which fails here before any counting.
        QVERIFY2(result.chosen >= 0, qPrintable(file + QStringLiteral(": no form chosen")));
        int seen = 0;
        for (int f = 0; f < page.forms.size(); ++f) {
            const FormRecognition::Form& form = page.forms[f];
            for (int i = 0; i < form.fields.size(); ++i) {
                const FormRecognition::Field& field = form.fields[i];
                // The key must match the script's number + ':' + j, so form.number and
                // field.element have to count forms and elements the same way the script does: the
                // page's forms first, then those of its frames.
                const QString key = QStringLiteral("%1:%2").arg(form.number).arg(field.element);
                // A field without data-expect has no key and reads as 0, meaning it must stay
                // empty.
                const int want = expected.value(key).toInt(0);
                seen += want != 0;
                const FormRecognition::Decision& d = result.forms[f].fields[i];
                // Only the chosen form is filled, so a detail decided for a field in any other
                // form counts as 0.
                const int got = f == result.chosen ? d.detail : 0;
                // One field can count twice: want 3 and got 5 is both a false positive and a false
                // negative, want 0 and got 4 is a false positive only, and want 3 and got 0 is a
                // false negative only.
                if (got != 0 && got == want)
                    ++truePositives;
                if (got != 0 && got != want)
                    ++falsePositives;
                if (want != 0 && got != want)
                    ++falseNegatives;
                if (got != want)
                    qInfo("%s form %d field %s: expected %d, got %d (%s)", qPrintable(file),
                          form.number, qPrintable(field.name.isEmpty() ? field.id : field.name),
                          want, got, qPrintable(FormRecognition::reasonText(d)));
            }
        }
        // Every expected field was described.
        QCOMPARE(seen, int(expected.size()));
    }
    // qMax(1, …) keeps the division defined when nothing was filled; for example 49 right and 1
    // wrong gives 49/50 = 0.98, exactly the floor.
    const double precision = double(truePositives) / qMax(1, truePositives + falsePositives);
    const double recall = double(truePositives) / qMax(1, truePositives + falseNegatives);
    qInfo("forms %lld, fields expected %d, filled right %d, filled wrong %d, missed %d",
          qlonglong(files.size()), truePositives + falseNegatives, truePositives, falsePositives,
          falseNegatives);
    qInfo("precision %.3f recall %.3f", precision, recall);
    QVERIFY2(precision >= 0.98, qPrintable(QString::number(precision)));
    QVERIFY2(recall >= 0.90, qPrintable(QString::number(recall)));
}

// Fills each fixture's chosen form, then describes the page again and compares it field by field
// with the description taken before the fill.
void TestFormFixtures::fillsExactlyTheDecidedFields()
{
    // The fill of every fixture's chosen form: each planned field is filled and
    // outlined, nothing else of the page changes, and a list gets the project's option.
    const TProjektDetails d = details();
    for (const QString& file : fixtures()) {
        FormRecognition::Page before;
        QVERIFY(open(file, &before));
        const FormRecognition::Result result = FormRecognition::recognise(before);
        const FormFill::Plan plan = FormFill::plan(before, result, d);
        QList<FormScripts::PlanItem> items;
        // FormFill items are copied into the script's PlanItem shape, keeping their order so the
        // k-th "filled" flag belongs to plan.items[k].
        for (const FormFill::Item& item : plan.items)
            items.append({ item.element, item.name, item.value, item.choices });
        const std::optional<QVariant> filled = PageForms::evaluate(
            *m_page, FormScripts::fillPlan(plan.formNumber, items, true), WebPage::OwnWorld, 10000);
        QVERIFY(filled);
        const FormScripts::Result r = FormScripts::parseResult(*filled);
        QCOMPARE(r.outcome, FormScripts::Outcome::Done);
        // "filled" holds one flag per planned item, in plan order.
        const QJsonArray flags = r.answer.value(QLatin1String("filled")).toArray();
        QCOMPARE(flags.size(), items.size());
        // Every list of the fixtures offers the project's language, country and category
        // (under one of their names, "|___Books" too): every planned field takes its value.
        for (int k = 0; k < plan.items.size(); ++k)
            QVERIFY2(flags[k].toBool(), qPrintable(file + QLatin1Char(' ') + plan.items[k].name));
        FormRecognition::Page after;
        QString error;
        QVERIFY(PageForms::describe(*m_page, WebPage::OwnWorld, 10000, &after, &error));
        // The loop below pairs the fields before and after the fill by index, so the page must
        // keep the same forms and fields.
        QCOMPARE(after.forms.size(), before.forms.size());
        // An item the page had no place for (a list without the project's option) is
        // left as it was.
        QHash<int, const FormFill::Item*> planned;
        for (int k = 0; k < plan.items.size(); ++k) {
            // Only items whose flag says they were filled are looked up by element below; any
            // other field must come out unchanged.
            if (flags[k].toBool())
                planned.insert(plan.items[k].element, &plan.items[k]);
        }
        for (int f = 0; f < after.forms.size(); ++f) {
            for (int i = 0; i < after.forms[f].fields.size(); ++i) {
                const FormRecognition::Field& was = before.forms[f].fields[i];
                const FormRecognition::Field& now = after.forms[f].fields[i];
                // An element number is looked up only inside the planned form, because the same
                // number can occur in another form.
                const FormFill::Item* item = after.forms[f].number == plan.formNumber
                    ? planned.value(now.element)
                    : nullptr;
                const QString where = file + QLatin1Char(' ') + now.name;
                if (!item) {
                    QVERIFY2(now.current == was.current && now.checked == was.checked,
                             qPrintable(where));
                    continue;
                }
                if (now.type == QLatin1String("checkbox") || now.type == QLatin1String("radio")) {
                    QVERIFY2(now.checked, qPrintable(where));
                } else if (now.tag == QLatin1String("select")) {
                    QString text;
                    for (const FormRecognition::Option& o : now.options) {
                        if (o.value == now.current)
                            text = o.text;
                    }
                    bool fits = item->choices.contains(now.current, Qt::CaseInsensitive);
                    for (const QString& choice : item->choices)
                        fits = fits || text.endsWith(choice, Qt::CaseInsensitive);
                    QVERIFY2(fits, qPrintable(where + QStringLiteral(" chose ") + text));
                } else {
                    // A text field must hold exactly the planned value.
                    QCOMPARE(now.current, item->value);
                }
            }
        }
    }
}

void TestFormFixtures::hostilePages_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("mustStayEmpty");

    // The form is left open; each row closes it after adding its own fields or script.
    const QByteArray form = "<form method=post action=/x><label>Site title <input name=t></label>"
                            "<label>Website URL <input name=u></label>"
                            "<label>Your email <input name=m></label>";
    // Hundreds of forms and tens of thousands of fields: described up to the limits,
    // answered in time.
    QByteArray many;
    // Four hundred forms of one field each, more than the description keeps, so the row expects
    // cut.
    for (int i = 0; i < 400; ++i)
        many += "<form><input name=a" + QByteArray::number(i) + "></form>";
    QByteArray huge = "<form method=post action=/x>";
    for (int i = 0; i < 30000; ++i)
        huge += "<input name=f" + QByteArray::number(i) + ">";
    huge += "</form>";
    // Cut rows check no field, so mustStayEmpty is empty.
    QTest::newRow("hundreds of forms") << many << true << QString();
    QTest::newRow("tens of thousands of fields") << huge << true << QString();
    // Elements whose names hide the form's own properties.
    QTest::newRow("fields named like form properties")
        << QByteArray(form
                      + "<input name=elements><input name=length><input name=action>"
                        "<input name=getAttribute><input name=submit type=hidden></form>")
        << false << QStringLiteral("length");
    // A page that rewrites the form while it is filled: the field after the one just
    // filled is replaced by one of another name. Nothing meant for the old field may
    // land in the new one.
    QTest::newRow("form rewritten while it is filled")
        << QByteArray(form
                      + "</form><script>document.forms[0].addEventListener('input', function (e) {"
                        " if (e.target.name !== 't') return;"
                        " var u = document.forms[0].querySelector('[name=u]');"
                        " if (u) { var trap = document.createElement('input'); trap.name = 'trap';"
                        " u.parentNode.replaceChild(trap, u); } });</script>")
        << false << QStringLiteral("trap");
}

void TestFormFixtures::hostilePages()
{
    QFETCH(QByteArray, page);
    QFETCH(bool, cut);
    QFETCH(QString, mustStayEmpty);
    // The "/hostile" reply is replaced for each row before the page is opened.
    m_server->setReply(
        "/hostile",
        HttpTestServer::Reply::ok("<!DOCTYPE html><html><body>" + page + "</body></html>"));
    FormRecognition::Page described;
    QVERIFY(open(QStringLiteral("hostile"), &described));
    QCOMPARE(described.cut, cut);
    // The description never keeps more forms than kMaxForms, however many the page holds.
    QVERIFY(described.forms.size() <= FormRecognition::kMaxForms);
    const FormRecognition::Result result = FormRecognition::recognise(described);
    TProjektDetails d = details();
    const FormFill::Plan plan = FormFill::plan(described, result, d);
    if (cut) {
        // Nothing there says what a field is: nothing is filled.
        QCOMPARE(plan.items.size(), 0);
        return;
    }
    // At least the title and email fields, whose labels identify them, must be planned.
    QVERIFY(plan.items.size() >= 2);
    QList<FormScripts::PlanItem> items;
    for (const FormFill::Item& item : plan.items)
        items.append({ item.element, item.name, item.value, item.choices });
    const std::optional<QVariant> filled = PageForms::evaluate(
        *m_page, FormScripts::fillPlan(plan.formNumber, items, true), WebPage::OwnWorld, 10000);
    QVERIFY(filled);
    QCOMPARE(FormScripts::parseResult(*filled).outcome, FormScripts::Outcome::Done);
    // The fields are read through HTMLFormElement.prototype's own elements getter, so an input
    // named "elements" cannot hide them, and they are keyed by their name attribute.
    const std::optional<QVariant> values = PageForms::evaluate(
        *m_page,
        QStringLiteral(
            "(function () { var f = HTMLFormElement.prototype; var e = "
            "Object.getOwnPropertyDescriptor(f, 'elements').get.call(document.forms[0]);"
            " var out = {}; for (var i = 0; i < e.length; ++i) out[e[i].getAttribute('name')] = "
            "e[i].value; return JSON.stringify(out); })()"),
        WebPage::PageWorld, 10000);
    QVERIFY(values);
    const QJsonObject now = QJsonDocument::fromJson(values->toString().toUtf8()).object();
    QCOMPARE(now.value(QLatin1String("t")).toString(), d.Title());
    // A name missing from the result also reads as an empty string, so this passes whether the
    // field stayed empty or was removed.
    QCOMPARE(now.value(mustStayEmpty).toString(), QString());
    QCOMPARE(now.value(QLatin1String("m")).toString(), d.WebmasterEmail());
}

// Checks that a stalled server makes load give up with an error instead of waiting forever.
void TestFormFixtures::pageThatNeverLoads()
{
    // The server reads the request and never answers: the wait ends with a message.
    HttpTestServer::Reply stall = HttpTestServer::Reply::ok("");
    stall.stall = true;
    m_server->setReply("/never", stall);
    QString error;
    QElapsedTimer clock;
    clock.start();
    // With a 1500 ms limit, load must fail and return well within 10 seconds.
    QVERIFY(!PageForms::load(*m_page, QUrl(m_server->url(QStringLiteral("/never"))), 1500, &error));
    QVERIFY(clock.elapsed() < 10000);
    QVERIFY2(error.contains(QLatin1String("did not load")), qPrintable(error));
}

// The attribute must be set before the application object exists, which is why it sits in a static
// initialiser that runs before QTEST_MAIN's main creates it.
static const bool kSharedContexts = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();
QTEST_MAIN(TestFormFixtures)
#include "tst_FormFixtures.moc"
