// Recognition of unknown forms from their plain description: which detail fills a field,
// which fields are never filled, which form of a page is the submission form; the values
// a recognised form is filled with, and what is kept of a form the user finished.

#include "core/manual/FormFill.h"
#include "core/manual/FormRecognition.h"
#include "core/project/TProjektDetails.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace FormRecognition;

namespace {

// A field from a compact JSON object ({"label": "URL", "name": "u"}); an input of type
// text unless said otherwise.
Field field(const char* json)
{
    // Turns a compact field description into a real Field by wrapping it as
    // {"forms":[{"fields":[...]}]} and running it through parseDescription, so test fields get the
    // same defaults as parsed pages; a tag of input is added when none is given.
    QJsonObject o = QJsonDocument::fromJson(QByteArray(json)).object();
    if (!o.contains(QLatin1String("tag")))
        o.insert(QStringLiteral("tag"), QStringLiteral("input"));
    const QByteArray page
        = QJsonDocument(QJsonObject { { QStringLiteral("forms"),
                                        QJsonArray { QJsonObject {
                                            { QStringLiteral("fields"), QJsonArray { o } } } } } })
              .toJson();
    Page p;
    QString error;
    // qFatal aborts the whole test program, so a malformed fixture stops everything instead of
    // failing one row.
    if (!parseDescription(page, &p, &error) || p.forms.isEmpty() || p.forms[0].fields.isEmpty())
        qFatal("bad test field %s", json);
    return p.forms[0].fields[0];
}

// Builds one form from compact field descriptions, numbering their element indexes 0, 1, 2 in the
// order given; text is the form's own wording, such as a newsletter heading.
Form form(std::initializer_list<const char*> fields, const QString& text = QString())
{
    Form f;
    f.text = text;
    int element = 0;
    for (const char* json : fields) {
        Field x = field(json);
        x.element = element++;
        f.fields.append(x);
    }
    return f;
}

// A fixed project used by every fill test; the webmaster and general addresses are deliberately
// the same and no telephone is set, which learnWhatTheUserEndedWith and planValues rely on.
TProjektDetails details()
{
    TProjektDetails d;
    d.SetTitle(QStringLiteral("Fish & Chips"));
    d.SetURL(QStringLiteral("https://fish.example/"));
    d.SetWebmasterEmail(QStringLiteral("web@fish.example"));
    d.SetGeneralEmail(QStringLiteral("web@fish.example"));
    d.SetDescriptionLong(QStringLiteral("The best fish in town."));
    d.SetFirstname(QStringLiteral("Ada"));
    d.SetLastname(QStringLiteral("Lovelace"));
    d.SetLanguage(16); // German
    d.SetCountry(81); // Germany
    d.SetCategory(16); // Books
    return d;
}

} // namespace

class TestFormRecognition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decideField_data();
    void decideField();
    void choosesTheSubmissionForm_data();
    void choosesTheSubmissionForm();
    void nameBesideFirstNameIsTheLastName();
    void oneTextFieldPerDetail();
    void badDescriptions_data();
    void badDescriptions();
    void hugeDescriptionIsCut();
    void descriptionRoundTrip();
    void planValues();
    void planTicksOnlyFittingBoxes();
    void learnWhatTheUserEndedWith();
    void reasonsAreSentences();
};

void TestFormRecognition::decideField_data()
{
    // Each row gives a field's JSON, the detail number it should fill and the reason; every row
    // whose reason is not Recognised expects detail 0.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("detail");
    QTest::addColumn<int>("reason");
    const int ok = int(Reason::Recognised);

    // The autocomplete token decides even when the name says nothing; detail 2 is the one
    // detailName names URL.
    QTest::newRow("autocomplete beats an odd name")
        << QByteArray(R"({"name":"f1","autocomplete":"url"})") << 2 << ok;
    QTest::newRow("autocomplete fax tel")
        << QByteArray(R"({"name":"f","autocomplete":"work fax tel"})") << 22 << ok;
    QTest::newRow("type email with an example address")
        << QByteArray(R"({"type":"email","name":"c","placeholder":"name@example.com"})") << 15
        << ok;
    QTest::newRow("label for") << QByteArray(R"({"label":"Website address","name":"x"})") << 2
                               << ok;
    QTest::newRow("text of the cell before")
        << QByteArray(R"({"cell":"Link title:","name":"f2"})") << 1 << ok;
    QTest::newRow("aria label") << QByteArray(R"({"aria":"Contact email","name":"q"})") << 15 << ok;
    QTest::newRow("placeholder only")
        << QByteArray(R"({"placeholder":"Keywords, comma separated"})") << 3 << ok;
    QTest::newRow("name txt_url") << QByteArray(R"({"name":"txt_url"})") << 2 << ok;
    QTest::newRow("name siteURL") << QByteArray(R"({"name":"siteURL"})") << 2 << ok;
    QTest::newRow("head of the phrase")
        << QByteArray(R"({"label":"Your site's title"})") << 1 << ok;
    QTest::newRow("German street") << QByteArray(R"({"label":"Straße","name":"s"})") << 18 << ok;
    QTest::newRow("German keywords") << QByteArray(R"({"label":"Schlüsselwörter"})") << 3 << ok;
    QTest::newRow("French postcode")
        << QByteArray(R"({"label":"Code postal","name":"cp"})") << 19 << ok;
    QTest::newRow("French title") << QByteArray(R"({"label":"Nom du site *","name":"n"})") << 1
                                  << ok;
    // The same label gives a different detail depending on the tag, compared with the next row: a
    // one-line input gets 46 while a textarea gets 4.
    QTest::newRow("one-line description is the short one")
        << QByteArray(R"({"label":"Description","name":"d"})") << 46 << ok;
    QTest::newRow("text area description")
        << QByteArray(R"({"tag":"textarea","label":"Description","name":"d"})") << 4 << ok;
    QTest::newRow("weak address loses to the web address")
        << QByteArray(R"({"label":"Address","cell":"http://","name":"siteUrl"})") << 2 << ok;
    QTest::newRow("list of countries")
        << QByteArray(R"({"tag":"select","label":"Country"})") << 17 << ok;
    QTest::newRow("radio of a language group") << QByteArray(
        R"({"type":"radio","name":"langue","group":"Langue du site","label":"Français"})")
                                               << 5 << ok;

    // The password type excludes the field even though its label would match a detail, just as the
    // file type does below for a label of Logo URL.
    QTest::newRow("password") << QByteArray(R"({"type":"password","label":"URL"})") << 0
                              << int(Reason::Password);
    QTest::newRow("password by its name")
        << QByteArray(R"({"name":"user_password","label":"Title"})") << 0 << int(Reason::Password);
    QTest::newRow("captcha stem") << QByteArray(R"({"name":"txtCaptcha","label":"Title"})") << 0
                                  << int(Reason::Captcha);
    QTest::newRow("security code")
        << QByteArray(R"({"cell":"Sicherheitscode","name":"code"})") << 0 << int(Reason::Captcha);
    // The name url2 would match, but the arithmetic question in the cell marks the field as a
    // captcha.
    QTest::newRow("arithmetic question")
        << QByteArray(R"({"cell":"How much is 3 + 4?","name":"url2"})") << 0
        << int(Reason::Captcha);
    QTest::newRow("reciprocal address")
        << QByteArray(R"({"label":"Reciprocal URL","name":"url"})") << 0 << int(Reason::Reciprocal);
    QTest::newRow("link back") << QByteArray(R"({"label":"Link back URL","type":"url"})") << 0
                               << int(Reason::Reciprocal);
    QTest::newRow("French link back")
        << QByteArray(R"({"cell":"Lien retour","name":"lr"})") << 0 << int(Reason::Reciprocal);
    QTest::newRow("terms box") << QByteArray(
        R"({"type":"checkbox","name":"x","label":"I accept the terms"})")
                               << 0 << int(Reason::Terms);
    QTest::newRow("newsletter box")
        << QByteArray(R"({"type":"checkbox","name":"newsletter","label":"Yes"})") << 0
        << int(Reason::Terms);
    QTest::newRow("search box") << QByteArray(R"({"name":"q","label":"Search"})") << 0
                                << int(Reason::Search);
    QTest::newRow("search type") << QByteArray(R"({"type":"search","name":"url"})") << 0
                                 << int(Reason::Search);
    QTest::newRow("user name") << QByteArray(R"({"label":"Username","name":"name"})") << 0
                               << int(Reason::Login);
    QTest::newRow("hidden") << QByteArray(R"({"type":"hidden","name":"url"})") << 0
                            << int(Reason::NotFillable);
    QTest::newRow("out of sight") << QByteArray(R"({"name":"url","visible":false})") << 0
                                  << int(Reason::NotFillable);
    QTest::newRow("read-only") << QByteArray(R"({"name":"url","readonly":true})") << 0
                               << int(Reason::NotFillable);
    QTest::newRow("file") << QByteArray(R"({"type":"file","label":"Logo URL"})") << 0
                          << int(Reason::FileInput);
    QTest::newRow("a button") << QByteArray(R"({"type":"submit","name":"url"})") << 0
                              << int(Reason::NotFillable);
    QTest::newRow("nothing said") << QByteArray(R"({"name":"f7"})") << 0 << int(Reason::Unknown);
    // A bare name of "name" is not enough to choose a detail, unlike the same label beside a
    // first-name field in nameBesideFirstNameIsTheLastName.
    QTest::newRow("plain name is too weak")
        << QByteArray(R"({"name":"name"})") << 0 << int(Reason::Unknown);
    // When label and name point at different details, the field is left Unsure rather than given
    // either one.
    QTest::newRow("label and name disagree")
        << QByteArray(R"({"label":"Email","name":"homepage"})") << 0 << int(Reason::Unsure);
    QTest::newRow("a list of salutations is no title")
        << QByteArray(R"({"tag":"select","label":"Title","name":"title"})") << 0
        << int(Reason::WrongKind);
    QTest::newRow("a number field takes no phone")
        << QByteArray(R"({"type":"number","label":"Phone"})") << 0 << int(Reason::WrongKind);
}

void TestFormRecognition::decideField()
{
    QFETCH(QByteArray, json);
    QFETCH(int, detail);
    QFETCH(int, reason);
    // Qualified because this slot is itself named decideField; an unqualified call inside the
    // member would find the slot first.
    const Decision d = FormRecognition::decideField(field(json.constData()));
    QCOMPARE(d.detail, detail);
    QCOMPARE(int(d.reason), reason);
}

void TestFormRecognition::choosesTheSubmissionForm_data()
{
    // chosen is an index into the recognised forms, or -1 when none is a submission form; kinds
    // lists the verdict of each form in page order.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("kinds");

    QTest::newRow("search, login, submission, newsletter")
        << 2 << QStringList { "search", "login", "submission", "newsletter" };
    QTest::newRow("a contact form is none") << -1 << QStringList { "other" };
}

void TestFormRecognition::choosesTheSubmissionForm()
{
    QFETCH(int, chosen);
    QFETCH(QStringList, kinds);
    Page page;
    // The row is told apart by its number of kinds: four builds the four-form page, anything else
    // builds the single contact form.
    if (kinds.size() == 4) {
        Form search = form({ R"({"type":"search","name":"q"})" });
        search.role = QStringLiteral("search");
        page.forms << search
                   << form({ R"({"label":"Username","name":"user"})",
                             R"({"type":"password","name":"pass"})" })
                   << form({ R"({"label":"Title","name":"title"})",
                             R"({"label":"URL","name":"url"})",
                             R"({"label":"Your email","name":"email"})" })
                   << form({ R"({"label":"Email","name":"email"})",
                             R"({"label":"Name","name":"name"})" },
                           QStringLiteral("Newsletter Subscribe"));
    } else {
        page.forms << form({ R"({"label":"Your name","name":"n"})",
                             R"({"tag":"textarea","label":"Message","name":"m"})",
                             R"({"label":"Email","name":"e"})" });
    }
    const Result r = recognise(page);
    QCOMPARE(r.chosen, chosen);
    QStringList got;
    for (const FormVerdict& v : r.forms)
        got << v.kind;
    QCOMPARE(got, kinds);
    // Nothing of a form that is not chosen is filled.
    const FormFill::Plan plan = FormFill::plan(page, r, details());
    // The plan's form number is one-based, with 0 for none: chosen 2 gives 3 and -1 gives 0.
    QCOMPARE(plan.formNumber, chosen < 0 ? 0 : chosen + 1);
}

// Name beside Vorname: the first-name field gets 8 and the plain Name field gets 9, where alone it
// would stay Unknown.
void TestFormRecognition::nameBesideFirstNameIsTheLastName()
{
    Page page;
    page.forms << form({ R"({"label":"URL","name":"u"})", R"({"label":"Vorname","name":"vorname"})",
                         R"({"label":"Name","name":"name"})", R"({"label":"E-Mail","name":"m"})" });
    const Result r = recognise(page);
    QCOMPARE(r.chosen, 0);
    QCOMPARE(r.forms[0].fields[1].detail, 8);
    QCOMPARE(r.forms[0].fields[2].detail, 9);
}

void TestFormRecognition::oneTextFieldPerDetail()
{
    // Two fields that both look like the title: the second is left alone; a second
    // email field (to repeat it) gets the same address.
    Page page;
    page.forms << form({ R"({"label":"Title","name":"t1"})", R"({"label":"URL","name":"u"})",
                         R"({"label":"Title","name":"t2"})", R"({"label":"Email","name":"e1"})",
                         R"({"label":"Repeat email","name":"e2"})" });
    const Result r = recognise(page);
    // The first Title field keeps detail 1; the later one matches too but is left at 0 with the
    // reason Unsure.
    QCOMPARE(r.forms[0].fields[0].detail, 1);
    QCOMPARE(r.forms[0].fields[2].detail, 0);
    QCOMPARE(r.forms[0].fields[2].reason, Reason::Unsure);
    // Both email fields get 15, so the text-field rule of one field per detail does not apply to a
    // repeated email.
    QCOMPARE(r.forms[0].fields[3].detail, 15);
    QCOMPARE(r.forms[0].fields[4].detail, 15);
}

void TestFormRecognition::badDescriptions_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    // Empty input, input that is not JSON and a top-level array all fail with an error text and
    // leave the page untouched; entries of the wrong type inside an object are passed over and
    // parsing succeeds.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not JSON") << QByteArray("<html>") << false;
    QTest::newRow("an array") << QByteArray("[1,2]") << false;
    QTest::newRow("wrong types everywhere")
        << QByteArray(R"({"forms":[1,"x",{"fields":[null,7,{"tag":5,"options":"no"}]}]})") << true;
    QTest::newRow("no forms") << QByteArray(R"({"url":"x"})") << true;
}

void TestFormRecognition::badDescriptions()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    Page page;
    page.url = QStringLiteral("before");
    QString error;
    QCOMPARE(parseDescription(json, &page, &error), ok);
    if (!ok) {
        QVERIFY(!error.isEmpty());
        QCOMPARE(page.url, QStringLiteral("before")); // left as it was
        return;
    }
    // Whatever came, nothing is filled from it.
    const Result r = recognise(page);
    // Whatever a malformed or form-less description produced, recognise chooses no form from it.
    QCOMPARE(r.chosen, -1);
}

void TestFormRecognition::hugeDescriptionIsCut()
{
    // A page with far more fields than are looked at: cut, and still answered.
    QJsonArray fields;
    // Goes past both limits, kMaxFields + 500 fields in the first form and kMaxForms + 10 further
    // empty form objects, to check that parsing cuts, sets page.cut and still answers.
    for (int i = 0; i < kMaxFields + 500; ++i)
        fields.append(QJsonObject { { QStringLiteral("tag"), QStringLiteral("input") },
                                    { QStringLiteral("name"), QStringLiteral("url") } });
    QJsonArray forms;
    forms.append(QJsonObject { { QStringLiteral("fields"), fields } });
    for (int i = 0; i < kMaxForms + 10; ++i)
        forms.append(QJsonObject {});
    Page page;
    QString error;
    QVERIFY(parseDescription(
        QJsonDocument(QJsonObject { { QStringLiteral("forms"), forms } }).toJson(), &page, &error));
    QVERIFY(page.cut);
    // Only one form remains, so the empty form objects do not count as forms in the parsed page.
    QCOMPARE(page.forms.size(), 1);
    QCOMPARE(page.forms[0].fields.size(), kMaxFields);
    const Result r = recognise(page);
    // Twenty thousand fields that all say "url": one of them is filled.
    int filled = 0;
    for (const Decision& d : r.forms[0].fields)
        filled += d.detail != 0;
    // Every kept field is named url, yet the rule of one text field per detail lets only one of
    // them be filled.
    QCOMPARE(filled, 1);
}

// Serialising with toJson and parsing again must give back the language, form number, frame,
// option list and current value.
void TestFormRecognition::descriptionRoundTrip()
{
    Page page;
    page.url = QStringLiteral("http://x/");
    page.language = QStringLiteral("de");
    Form f = form({ R"({"tag":"select","name":"s","label":"Land","current":"DE"})" });
    // Options are set after form() because the compact description given to it carries none.
    f.fields[0].options = { { QStringLiteral("Deutschland"), QStringLiteral("DE") } };
    f.number = 3;
    f.frame = QStringLiteral("http://x/frame");
    page.forms << f;
    Page back;
    QString error;
    QVERIFY(parseDescription(toJson(page), &back, &error));
    QCOMPARE(back.language, page.language);
    QCOMPARE(back.forms[0].number, 3);
    QCOMPARE(back.forms[0].frame, f.frame);
    QCOMPARE(back.forms[0].fields[0].options[0].text, QStringLiteral("Deutschland"));
    QCOMPARE(back.forms[0].fields[0].current, QStringLiteral("DE"));
}

void TestFormRecognition::planValues()
{
    Page page;
    page.language = QStringLiteral("de-DE");
    page.forms << form({ R"({"label":"Title","name":"t"})", R"({"label":"URL","name":"u"})",
                         R"({"label":"Land","name":"land"})",
                         R"({"tag":"select","label":"Sprache","name":"sp"})",
                         R"({"label":"Telefon","name":"tel"})" });
    const Result r = recognise(page);
    const FormFill::Plan plan = FormFill::plan(page, r, details());
    // One form, chosen as index 0, gives form number 0 + 1 = 1.
    QCOMPARE(plan.formNumber, 1);
    // The telephone is empty in the project: nothing for it.
    QCOMPARE(plan.items.size(), 4);
    QCOMPARE(plan.items[0].value, QStringLiteral("Fish & Chips"));
    QCOMPARE(plan.items[1].value, QStringLiteral("https://fish.example/"));
    // A country typed into a text field: its name in the page's language.
    QCOMPARE(plan.items[2].value, QStringLiteral("Deutschland"));
    // A list chooses among the language's names in three languages and its code.
    QCOMPARE(plan.items[3].value, QString());
    // A select gets no single value but a list of choices to match against its options.
    QCOMPARE(plan.items[3].choices, (QStringList { "German", "Deutsch", "Allemand", "16" }));
    // Detail 17 is the one the country list row recognised; the project's country gives its names,
    // its code and its number as choices.
    QCOMPARE(FormFill::choices(17, details()),
             (QStringList { "Germany", "Deutschland", "Allemagne", "DE", "81" }));
    // Detail 1, the title, is free text and has no choices.
    QVERIFY(FormFill::choices(1, details()).isEmpty());
}

// Among the category boxes only the one whose label matches the project's category is ticked, and
// the newsletter box never appears in the plan.
void TestFormRecognition::planTicksOnlyFittingBoxes()
{
    Page page;
    page.forms << form(
        { R"({"label":"URL","name":"u"})", R"({"label":"Title","name":"t"})",
          R"({"type":"checkbox","name":"cats[]","group":"Categories","value":"1","label":"Arts"})",
          R"({"type":"checkbox","name":"cats[]","group":"Categories","value":"2","label":"Books"})",
          R"({"type":"checkbox","name":"news","label":"Send me the newsletter"})" });
    const Result r = recognise(page);
    const FormFill::Plan plan = FormFill::plan(page, r, details());
    QStringList ticked;
    for (const FormFill::Item& item : plan.items) {
        if (item.name == QLatin1String("cats[]"))
            ticked << QString::number(item.element);
    }
    // Element 3 is the Books box, the second of the two category checkboxes; the Arts box at
    // element 2 stays unticked.
    QCOMPARE(ticked, QStringList { "3" });
    for (const FormFill::Item& item : plan.items)
        QVERIFY(item.name != QLatin1String("news"));
}

void TestFormRecognition::learnWhatTheUserEndedWith()
{
    TProjektDetails d = details();
    Form f = form({
        R"({"name":"u","current":"https://fish.example/"})",
        R"({"name":"t","current":"Fish & Chips"})", // typed by a drag: the plain title
        R"({"name":"mail","current":"web@fish.example"})", // webmaster and general alike
        R"({"name":"own","current":"something the user typed"})",
        R"({"name":"a;b","current":"Ada"})",
        R"({"name":"empty","current":""})",
        R"({"tag":"select","name":"lang","current":"x16"})",
        R"({"type":"radio","name":"cat","value":"books","label":"Books","checked":true})",
        R"({"type":"radio","name":"cat2","value":"arts","label":"Arts","checked":false})",
        R"({"type":"password","name":"pw","current":"Ada"})",
    });
    f.number = 2;
    f.fields[6].options = { { QStringLiteral("English"), QStringLiteral("x12") },
                            { QStringLiteral("German"), QStringLiteral("x16") } };
    const FormFill::Learned learned = FormFill::learn(f, { { QStringLiteral("mail"), 13 } }, d);
    QCOMPARE(learned.formNumber, 2);
    QList<QPair<QString, int>> pairs;
    for (const TDatenmodul::FieldPair& p : learned.pairs)
        pairs.append({ p.nameInEngine, p.detailNumber });
    // Pairs keep the field order, each name followed by ";". The empty field, the unchecked radio
    // cat2 and the password field give no pair; the select and the checked radio are matched
    // through their option and label.
    const QList<QPair<QString, int>> expected {
        { "u;", 2 }, { "t;", 1 }, { "mail;", 13 }, { "lang;", 5 }, { "cat;", 7 }
    };
    QCOMPARE(pairs, expected);
    // Listed as skipped: the typed text matches no detail, and "a;b" is skipped although its value
    // equals the first name, its name holding the ";" that ends each nameInEngine.
    QCOMPARE(learned.skipped, (QStringList { "own", "a;b" }));
    // Without the fill's word, the webmaster's address is taken first.
    QCOMPARE(FormFill::learn(f, {}, d).pairs[2].detailNumber, 15);
}

void TestFormRecognition::reasonsAreSentences()
{
    // The reason text quotes the field's own label, so a user can see which field was left out.
    const Decision d = FormRecognition::decideField(field(R"({"label":"Reciprocal URL"})"));
    QVERIFY(reasonText(d).contains(QLatin1String("Reciprocal URL")));
    QCOMPARE(detailName(2), QStringLiteral("URL"));
}

QTEST_GUILESS_MAIN(TestFormRecognition)
#include "tst_FormRecognition.moc"
