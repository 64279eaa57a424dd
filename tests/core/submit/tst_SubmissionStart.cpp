// The core of the submit command: gathering the ticked services of the automatic list,
// and the completeness check of the details.

#include "../services/ServiceFixture.h"
#include "CompleteDetails.h"

#include "core/project/TStatusbericht.h"
#include "core/services/TDatenmodul.h"
#include "core/submit/SubmissionStart.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using F = ServiceField;
using D = TProjektDetails::Field;

namespace {

// One service row as the fixture writes it into the table. With the defaults (an action, status 0,
// method "P", free, automatic) a ticked row is taken by GatherServices, as rows 1 and 8 show; each
// other row changes one of these to give a case.
struct Row
{
    qint32 nr;
    QString name;
    bool ticked;
    QString action = QStringLiteral("http://127.0.0.1/add");
    int status = 0;
    QString methode = QStringLiteral("P");
    bool kostetGeld = false;
    bool nurManuell = false;
};

TServiceRecord recordOf(const Row& row)
{
    TServiceRecord r = ServiceFixture::record({row.nr, row.name, QStringLiteral("S"), row.nurManuell ? 1 : 0,
                                               row.ticked ? 1 : 0, 1, 16, QVariant(), QStringLiteral("DE")});
    r.setValue(F::Action, row.action);
    r.setValue(F::Status, row.status);
    r.setValue(F::Methode, row.methode);
    r.setValue(F::KostetGeld, row.kostetGeld ? 1 : 0);
    r.setValue(F::ManuellURL, QStringLiteral("http://%1.test/manual").arg(row.nr));
    r.setValue(F::Parameter1, QStringLiteral("p=%1").arg(row.nr));
    r.setValue(F::Ref, row.nr % 2);
    return r;
}

// Names chosen so that the name order differs from the table order.
QList<Row> rows()
{
    // In name order the rows run Able(8), Manual(7), No action(4), No method(5), Paid(6), Status
    // one(3), Unticked(2), Zed(1), which is the reverse of the table order for the two gathered
    // rows.
    return {
        {1, QStringLiteral("Zed"), true},
        {2, QStringLiteral("Unticked"), false},
        {3, QStringLiteral("Status one"), true, QStringLiteral("http://127.0.0.1/add"), 1},
        {4, QStringLiteral("No action"), false, QString()},
        {5, QStringLiteral("No method"), true, QStringLiteral("http://127.0.0.1/add"), 0, QString()},
        {6, QStringLiteral("Paid"), true, QStringLiteral("http://127.0.0.1/add"), 1, QStringLiteral("G"), true},
        {7, QStringLiteral("Manual"), true, QString(), 0, QStringLiteral("G"), false, true},
        {8, QStringLiteral("Able"), true},
    };
}

// Category and field pairs are added for engine 1 only. That is why Zed carries lists and Able has
// none. Their insertion order (categories 7 then 3, fields 2, 1, 15) is the order the engine is
// expected to keep. extraSql runs last, in the same callback, and its result is not checked.
void createDatabase(const TestFolder& folder, const QString& extraSql = {})
{
    QList<TServiceRecord> records;
    for (const Row& r : rows())
        records << recordOf(r);
    ServiceFixture::createRecords(folder.path(), records, [&](QSqlDatabase& db) {
        ServiceSchema::insertCategoryPair(db, 1, 7, QStringLiteral("Computers"));
        ServiceSchema::insertCategoryPair(db, 1, 3, QStringLiteral("Arts"));
        ServiceSchema::insertFieldPair(db, 1, QStringLiteral("url;x"), 2);
        ServiceSchema::insertFieldPair(db, 1, QStringLiteral("title;"), 1);
        ServiceSchema::insertFieldPair(db, 1, QStringLiteral("mail;"), 15);
        if (!extraSql.isEmpty())
            QSqlQuery(db).exec(extraSql);
    });
}

// recordByNr is dereferenced directly, so nr must be a row that exists in the table.
bool isManual(const TDatenmodul& data, qint32 nr)
{
    return data.recordByNr(nr)->boolean(F::NurManuell);
}

// Reads the numbers in the order of the current view, so the result reflects both the active index
// and whatever filter hides rows.
QList<qint32> viewNumbers(const TDatenmodul& data)
{
    QList<qint32> numbers;
    for (int row = 0; row < data.rowCount(); ++row)
        numbers << data.viewRecord(row).nr();
    return numbers;
}


} // namespace

class TestSubmissionStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gatherServices();
    void gatherServicesRowThatCannotBeChanged();
    void gatherServicesWithoutDatabase();
    void gatherServicesFromARebuildingView();
    void checkDetailsComplete_data();
    void checkDetailsComplete();
    void checkDetailsOrder();
};

// Sets the name index so that the gathered engines come out in view order by name; without it the
// order follows the table.
void TestSubmissionStart::gatherServices()
{
    TestFolder folder;
    ScriptedMessages messages;
    createDatabase(folder);
    TDatenmodul data;
    QVERIFY(data.DataModuleCreate(folder.path()));
    data.SetSubmissionMode(1);
    QVERIFY(data.setIndexName(TDatenmodul::nameIndex()));
    TStatusbericht report;

    // Row 1 and row 8 are the only ticked rows that are free and have action, status 0 and method.
    // Row 3 (status 1), row 4 (no action) and row 5 (no method) are moved to the manual list. Row
    // 6 is paid and is skipped, and row 7 is already manual.
    const TEnginesArray engines = GatherServices(data, report);

    // The ticked usable rows, in the order of the view (the name index).
    QCOMPARE(engines.size(), 2);
    QCOMPARE(engines[0].Name, QStringLiteral("Able"));
    QCOMPARE(engines[0].Nr, 8);
    QVERIFY(engines[0].CategoryTexts.isEmpty());
    QVERIFY(engines[0].CategoryNumbers.isEmpty());
    QVERIFY(engines[0].FieldNames.isEmpty());
    QVERIFY(engines[0].FieldNumbers.isEmpty());

    const TDetailEngine& zed = engines[1];
    QCOMPARE(zed.Name, QStringLiteral("Zed"));
    QCOMPARE(zed.Nr, 1);
    QCOMPARE(zed.Methode, QStringLiteral("P"));
    QCOMPARE(zed.Action, QStringLiteral("http://127.0.0.1/add"));
    QCOMPARE(zed.ManuellURL, QStringLiteral("http://1.test/manual"));
    QCOMPARE(zed.Parameter1, QStringLiteral("p=1"));
    // True because Ref was set to 1 % 2 = 1.
    QCOMPARE(zed.Ref, true);
    QCOMPARE(zed.CategoryTexts, (QStringList {QStringLiteral("Computers"), QStringLiteral("Arts")}));
    QCOMPARE(zed.CategoryNumbers, (QList<qint32> {7, 3}));
    QCOMPARE(zed.FieldNumbers, (QList<qint32> {2, 1, 15}));
    // Only the count of names is checked, one per inserted field pair.
    QCOMPARE(zed.FieldNames.size(), 3);

    // Rows that cannot go automatically are in the manual list now, ticked or not; a
    // paid service is neither submitted nor moved.
    QVERIFY(isManual(data, 3));
    QVERIFY(isManual(data, 4));
    QVERIFY(isManual(data, 5));
    QVERIFY(!isManual(data, 6));
    QVERIFY(!isManual(data, 1));
    QVERIFY(!isManual(data, 2));
    // Rows 3, 4 and 5 moved and row 7 was manual from the start. The view, which evidently hides
    // manual rows, keeps Able, Paid, Unticked and Zed in name order.
    QCOMPARE(viewNumbers(data), (QList<qint32> {8, 6, 2, 1}));
    // Each move succeeded, so nothing reached the report.
    QCOMPARE(report.Count(), 0);
    QCOMPARE(messages.texts(), QStringList());

    // A second gathering finds the same services and moves nothing more.
    const TEnginesArray again = GatherServices(data, report);
    // Rows 3, 4 and 5 are manual by now, so the second walk finds the same two engines and reports
    // nothing.
    QCOMPARE(again.size(), 2);
    QCOMPARE(report.Count(), 0);
}

// A view filtered on NurManuell that is rebuilt after every posted row (as a grid that
// refreshes itself would do) loses each moved row at once. The walk must neither skip
// the row after it nor take a usable row for a broken one.
void TestSubmissionStart::gatherServicesFromARebuildingView()
{
    TestFolder folder;
    ScriptedMessages messages;
    createDatabase(folder);
    TDatenmodul data;
    QVERIFY(data.DataModuleCreate(folder.path()));
    data.SetSubmissionMode(1);
    int rebuilds = 0;
    // Each rowChanged reapplies the view filter, so a row that has just been moved vanishes at
    // once and the rows after it shift up by one position during the walk.
    connect(&data, &TDatenmodul::rowChanged, &data, [&data, &rebuilds] {
        ++rebuilds;
        data.ApplyViewFilter();
    });
    TStatusbericht report;

    const TEnginesArray engines = GatherServices(data, report);

    // At least one rebuild per moved row, and rows 3, 4 and 5 each move.
    QVERIFY(rebuilds >= 3);
    QList<qint32> gathered;
    for (const TDetailEngine& e : engines)
        gathered << e.Nr;
    // No index name is set and the view is rebuilt mid-walk, so only the set of gathered numbers
    // is compared, not its order.
    std::sort(gathered.begin(), gathered.end());
    QCOMPARE(gathered, (QList<qint32> {1, 8}));
    // Every unusable row moved, none reported as a database error.
    QVERIFY(isManual(data, 3));
    QVERIFY(isManual(data, 4));
    QVERIFY(isManual(data, 5));
    QVERIFY(!isManual(data, 6));
    QCOMPARE(report.Count(), 0);
    QCOMPARE(messages.texts(), QStringList());
}

// A trigger makes the update of NurManuell fail for row 5 only. This covers a move that the
// database refuses.
void TestSubmissionStart::gatherServicesRowThatCannotBeChanged()
{
    TestFolder folder;
    ScriptedMessages messages;
    // RAISE(ABORT) fails the UPDATE statement, so row 5 keeps NurManuell 0 while row 3 still
    // moves.
    createDatabase(folder, QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF NurManuell ON dba "
                                          "WHEN new.Nr = 5 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    TDatenmodul data;
    QVERIFY(data.DataModuleCreate(folder.path()));
    data.SetSubmissionMode(1);
    TStatusbericht report;

    const TEnginesArray engines = GatherServices(data, report);

    QCOMPARE(engines.size(), 2);
    // No index is set here, so the engines follow table order: 1 before 8.
    QCOMPARE(engines[0].Nr, 1);
    QCOMPARE(engines[1].Nr, 8);
    QVERIFY(isManual(data, 3));
    QVERIFY(!isManual(data, 5));
    // The failed move must not leave the data module in edit mode, or later edits of the same
    // module would start from a pending row.
    QVERIFY(!data.isEditing());
    // The unusable row that could not be moved is reported once.
    QCOMPARE(report.Count(), 1);
    const TStatusberichtItem* entry = report.Items(0);
    QCOMPARE(entry->Suchdienst(), QStringLiteral("No method"));
    QCOMPARE(entry->Details().Fehlermeldung(), QStringLiteral("Not available! (database error)"));
    QCOMPARE(entry->Details().Fehlercode(), -1);
    QCOMPARE(entry->Details().EngineNr(), 5);
    QCOMPARE(entry->Details().URLAnmeldeseite(), QStringLiteral("http://5.test/manual"));
    QVERIFY(entry->Date() > 0);
    QCOMPARE(messages.texts(), QStringList());
}

// The data module is never created. GatherServices then returns an empty list, shows one error
// message and writes nothing to the report.
void TestSubmissionStart::gatherServicesWithoutDatabase()
{
    ScriptedMessages messages;
    TDatenmodul data;
    TStatusbericht report;
    QVERIFY(GatherServices(data, report).isEmpty());
    QCOMPARE(messages.texts(),
             QStringList {QStringLiteral("Internal error: vv677-119  - Contact our support team at "
                                         "support@sendora.example!")});
    QCOMPARE(messages.shown().first().kind, Messages::Kind::Error);
    QCOMPARE(report.Count(), 0);
}

// Each row sets one detail of an otherwise complete project. A non-empty control names the field,
// section and control the full check must return. fullOnly marks the cases that the short check
// must pass over. An empty control means the value counts as present.
void TestSubmissionStart::checkDetailsComplete_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("fullOnly");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("control");

    const QString empty;
    struct Case
    {
        const char* row;
        D field;
        QVariant value;
        bool fullOnly;
        DetailsSection section;
        const char* control;
    };
    using S = DetailsSection;
    // The cases follow the section order Website, Person, Webmaster, Company. Combo fields use -1
    // as unset, and Age counts as missing at 0 and below.
    const Case cases[] = {
        {"Title", D::Title, empty, false, S::Website, "TitleEdit"},
        {"URL", D::URL, empty, false, S::Website, "URLEdit"},
        {"DescriptionShort", D::DescriptionShort, empty, false, S::Website, "DescriptionShortEdit"},
        {"DescriptionLong", D::DescriptionLong, empty, false, S::Website, "DescriptionMemo"},
        {"AKeywords", D::AKeywords, empty, true, S::Website, "KeywordsMemo"},
        {"Language -1", D::Language, -1, true, S::Website, "LanguageCombo"},
        {"webtype -1", D::webtype, -1, true, S::Website, "webtypecombo"},
        {"Category -1", D::Category, -1, true, S::Website, "KategorienCombo"},
        {"Firstname", D::Firstname, empty, false, S::Person, "FirstNameEdit"},
        {"Lastname", D::Lastname, empty, false, S::Person, "LastNameEdit"},
        {"Greeting -1", D::Greeting, -1, true, S::Person, "GreetingCombo"},
        {"Title_person", D::Title_person, empty, true, S::Person, "title_personEdit"},
        {"Age 0", D::Age, 0, true, S::Person, "ageEdit"},
        {"Age -3", D::Age, -3, true, S::Person, "ageEdit"},
        {"FirstLastNameWebMaster", D::FirstLastNameWebMaster, empty, false, S::Webmaster, "NameVornameWebMasterEdit"},
        {"WebmasterEmail", D::WebmasterEmail, empty, false, S::Webmaster, "WebmasterEmailEdit"},
        {"Password", D::Password, empty, true, S::Webmaster, "passwordedit"},
        {"Company", D::Company, empty, false, S::Company, "CompanyEdit"},
        {"country -1", D::country, -1, true, S::Company, "countryCombo"},
        {"State", D::State, empty, true, S::Company, "StateEdit"},
        {"Address", D::Address, empty, false, S::Company, "AddressEdit"},
        {"Postcode", D::Postcode, empty, false, S::Company, "PostcodeEdit"},
        {"City", D::City, empty, false, S::Company, "CityEdit"},
        {"GeneralEmail", D::GeneralEmail, empty, false, S::Company, "emailEdit"},
        {"phone", D::phone, empty, true, S::Company, "phoneEdit"},
        {"Fax", D::Fax, empty, true, S::Company, "FaxEdit"},
        {"mobile", D::mobile, empty, true, S::Company, "mobileEdit"},
        {"tollfree", D::tollfree, empty, true, S::Company, "tollfreeEdit"},
        {"products", D::products, empty, true, S::Company, "productsEdit"},
    };
    for (const Case& c : cases)
        QTest::newRow(c.row) << int(c.field) << c.value << c.fullOnly << int(c.section) << c.control;
    // Values that are not missing.
    QTest::newRow("Language 0 is set") << int(D::Language) << QVariant(0) << false << 0 << QString();
    QTest::newRow("Category 0 is set") << int(D::Category) << QVariant(0) << false << 0 << QString();
    QTest::newRow("Age 1 is set") << int(D::Age) << QVariant(1) << false << 0 << QString();
    QTest::newRow("a blank is text") << int(D::Title) << QVariant(QStringLiteral(" ")) << false << 0 << QString();
    QTest::newRow("'---' is text") << int(D::Company) << QVariant(QStringLiteral("---")) << false << 0 << QString();
}

void TestSubmissionStart::checkDetailsComplete()
{
    QFETCH(int, field);
    QFETCH(QVariant, value);
    QFETCH(bool, fullOnly);
    QFETCH(int, section);
    QFETCH(QString, control);

    // The two checks on the untouched details guard the baseline: completeDetails must lack
    // nothing, or every later assertion would test the wrong field.
    TProjektDetails details = completeDetails();
    QVERIFY(!CheckDetailsComplete(details, true));
    QVERIFY(!CheckDetailsComplete(details, false));
    const D f = D(field);
    // Integer fields take the value as a number (for example QVariant(-1) for Language), text
    // fields take it as a string, so " " stays a one-blank text.
    if (TProjektDetails::isIntegerField(f))
        details.SetInteger(f, value.toInt());
    else
        details.SetText(f, value.toString());

    const std::optional<MissingDetail> full = CheckDetailsComplete(details, true);
    const std::optional<MissingDetail> brief = CheckDetailsComplete(details, false);
    if (control.isEmpty()) {
        QVERIFY(!full);
        QVERIFY(!brief);
        return;
    }
    QVERIFY(full);
    QCOMPARE(int(full->field), field);
    QCOMPARE(int(full->section), section);
    QCOMPARE(QString(full->control), control);
    // A detail only the full check asks for, such as Age 0, must leave the short check with
    // nothing missing.
    if (fullOnly) {
        QVERIFY(!brief);
    } else {
        QVERIFY(brief);
        QCOMPARE(int(brief->field), field);
        QCOMPARE(QString(brief->control), control);
    }
}

// Four details are cleared: AKeywords (Website, full only), Lastname and Age (Person; Age full
// only) and Company (Company). The full check stops at AKeywords because Website comes first. The
// short check skips AKeywords and Age and finds Lastname, and once Lastname is filled it finds
// Company.
void TestSubmissionStart::checkDetailsOrder()
{
    TProjektDetails details = completeDetails();
    details.SetCompany(QString());
    details.SetAKeywords(QString());
    details.SetLastname(QString());
    details.SetAge(0);
    // The full check stops at the first missing detail in the order of the sections.
    QCOMPARE(CheckDetailsComplete(details, true)->field, D::AKeywords);
    // The short check passes over what only the full one asks for.
    QCOMPARE(CheckDetailsComplete(details, false)->field, D::Lastname);
    QCOMPARE(CheckDetailsComplete(details, false)->section, DetailsSection::Person);
    details.SetLastname(QStringLiteral("L"));
    QCOMPARE(CheckDetailsComplete(details, false)->field, D::Company);
    QCOMPARE(CheckDetailsComplete(details, false)->section, DetailsSection::Company);
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestSubmissionStart)
#include "tst_SubmissionStart.moc"
