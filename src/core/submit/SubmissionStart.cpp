/*
 * Chooses the services that an automatic submission may send to, and checks that the project
 * details it needs are filled in. GatherServices copies every row of the service view, moves rows
 * that cannot be submitted automatically to the manual list, and returns the detail engines of the
 * ticked, submittable rows. Rows the table or the engine builder refuses get a database-error
 * entry in the project's report. CheckDetailsComplete walks a fixed rule table and returns the
 * first detail found missing, with the section and control that hold it.
 */
#include "core/submit/SubmissionStart.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/platform/TDateTime.h"
#include "core/project/TStatusbericht.h"
#include "core/services/TDatenmodul.h"
#include "core/submit/ResultCodes.h"

#include <QCoreApplication>
#include <QSet>

#include <array>
#include <vector>

using F = ServiceField;
using D = TProjektDetails::Field;

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(TfrmSuchdiensteAuswahl)
};

const char kSupportAddress[] = "support@sendora.example";

// Services that cost money or are manual-only are skipped entirely: they are neither sent nor
// moved.
bool isPassedOver(const TServiceRecord& r)
{
    return r.boolean(F::KostetGeld) || r.boolean(F::NurManuell);
}

// Automatic submission needs a non-empty Action, a non-empty Methode and Status 0; any other row
// belongs on the manual list.
bool isSubmittableAutomatically(const TServiceRecord& r)
{
    return !r.text(F::Action).isEmpty() && r.integer(F::Status) == 0
        && !r.text(F::Methode).isEmpty();
}

void addDatabaseErrorEntry(TStatusbericht& report, const TServiceRecord& r)
{
    // The entry carries the error result code and the service's manual address as its sign-up
    // page.
    TStatusberichtItem* entry = report.Add();
    entry->SetSuchdienst(r.text(F::Name));
    entry->SetDate(TDateTime::now());
    TStatusberichtDetails& details = entry->Details();
    details.SetFehlermeldung(Tr::tr("Not available! (database error)", "IDS_DatenbankFehler"));
    details.SetEngineNr(r.nr());
    details.SetFehlercode(ResultCodes::kError);
    details.SetURLAnmeldeseite(r.text(F::ManuellURL));
}

} // namespace

TEnginesArray GatherServices(TDatenmodul& data, TStatusbericht& projectReport)
{
    TEnginesArray engines;
    // With the data module closed, the error is shown and an empty list is returned.
    if (!data.isOpen()) {
        Platform::messages().error(
            Tr::tr("Internal error: %1  - Contact our support team at %2!", "IDS_InternerFehler")
                .arg(QStringLiteral("vv677-119"), QLatin1String(kSupportAddress)));
        return engines;
    }
    data.PostPendingEdit();

    // The rows are copied out before the first edit: the view may be filtered on
    // NurManuell, and a rebuilt view would drop a row the moment it is moved to the
    // manual list, shifting every row after it.
    std::vector<TServiceRecord> rows;
    rows.reserve(size_t(data.rowCount()));
    for (int row = 0; row < data.rowCount(); ++row)
        rows.push_back(data.viewRecord(row));

    // Moves a service to the manual list; false when the table refused the change.
    bool moved = false;
    // A row no longer in the view counts as moved. A refused change is cancelled so that the table
    // is not left in the middle of an edit.
    const auto moveToManual = [&data, &moved](const TServiceRecord& record) {
        const int row = data.viewRowOf(record.nr());
        if (row < 0)
            return true; // no longer in this view: nothing left to move
        try {
            data.setRowValue(row, F::NurManuell, true);
            moved = true;
            return true;
        } catch (const SdError&) {
            data.Cancel();
            return false;
        }
    };

    QSet<qint32> notMoved;
    int count = 0;
    // The first pass moves the unsubmittable rows and counts the ticked submittable ones, to
    // reserve the result list.
    for (const TServiceRecord& record : rows) {
        if (isPassedOver(record))
            continue;
        if (!isSubmittableAutomatically(record)) {
            if (!moveToManual(record))
                notMoved.insert(record.nr());
        } else if (record.boolean(F::Ausgewaehlt)) {
            ++count;
        }
    }

    engines.reserve(count);
    for (const TServiceRecord& record : rows) {
        if (isPassedOver(record))
            continue;
        if (!isSubmittableAutomatically(record)) {
            // A row whose move failed in the first pass gets an entry and one more try.
            if (notMoved.contains(record.nr())) {
                // The error entry is written before the second try, and that try's result is not
                // checked.
                addDatabaseErrorEntry(projectReport, record);
                moveToManual(record);
            }
            continue;
        }
        if (!record.boolean(F::Ausgewaehlt))
            continue;
        try {
            // A service whose engine cannot be built gets an error entry and is left out; the
            // other services still go.
            engines.append(data.detailEngine(record));
        } catch (const SdError&) {
            addDatabaseErrorEntry(projectReport, record);
        }
    }

    // The filter is applied again only when some row really moved. An error there is dropped, and
    // the list is still returned.
    if (moved) {
        // The moved rows leave the automatic list now.
        try {
            data.ApplyViewFilter();
        } catch (const SdError&) {
        }
    }
    return engines;
}

namespace {

// How a detail counts as missing: empty text, an integer below zero, or an integer at or below
// zero.
enum class Fails { WhenEmpty, WhenNegative, WhenNotPositive };

struct DetailRule
{
    D field;
    Fails fails;
    bool fullOnly;
    DetailsSection section;
    // The name of the control that holds the detail, handed back in MissingDetail.
    const char* control;
};

using S = DetailsSection;

// In the order in which the details are checked.
constexpr std::array<DetailRule, 28> kRules = {{
    {D::Title, Fails::WhenEmpty, false, S::Website, "TitleEdit"},
    {D::URL, Fails::WhenEmpty, false, S::Website, "URLEdit"},
    {D::DescriptionShort, Fails::WhenEmpty, false, S::Website, "DescriptionShortEdit"},
    {D::DescriptionLong, Fails::WhenEmpty, false, S::Website, "DescriptionMemo"},
    {D::AKeywords, Fails::WhenEmpty, true, S::Website, "KeywordsMemo"},
    {D::Language, Fails::WhenNegative, true, S::Website, "LanguageCombo"},
    {D::webtype, Fails::WhenNegative, true, S::Website, "webtypecombo"},
    {D::Category, Fails::WhenNegative, true, S::Website, "KategorienCombo"},
    {D::Firstname, Fails::WhenEmpty, false, S::Person, "FirstNameEdit"},
    {D::Lastname, Fails::WhenEmpty, false, S::Person, "LastNameEdit"},
    {D::Greeting, Fails::WhenNegative, true, S::Person, "GreetingCombo"},
    {D::Title_person, Fails::WhenEmpty, true, S::Person, "title_personEdit"},
    {D::Age, Fails::WhenNotPositive, true, S::Person, "ageEdit"},
    {D::FirstLastNameWebMaster, Fails::WhenEmpty, false, S::Webmaster, "NameVornameWebMasterEdit"},
    {D::WebmasterEmail, Fails::WhenEmpty, false, S::Webmaster, "WebmasterEmailEdit"},
    {D::Password, Fails::WhenEmpty, true, S::Webmaster, "passwordedit"},
    {D::Company, Fails::WhenEmpty, false, S::Company, "CompanyEdit"},
    {D::country, Fails::WhenNegative, true, S::Company, "countryCombo"},
    {D::State, Fails::WhenEmpty, true, S::Company, "StateEdit"},
    {D::Address, Fails::WhenEmpty, false, S::Company, "AddressEdit"},
    {D::Postcode, Fails::WhenEmpty, false, S::Company, "PostcodeEdit"},
    {D::City, Fails::WhenEmpty, false, S::Company, "CityEdit"},
    {D::GeneralEmail, Fails::WhenEmpty, false, S::Company, "emailEdit"},
    {D::phone, Fails::WhenEmpty, true, S::Company, "phoneEdit"},
    {D::Fax, Fails::WhenEmpty, true, S::Company, "FaxEdit"},
    {D::mobile, Fails::WhenEmpty, true, S::Company, "mobileEdit"},
    {D::tollfree, Fails::WhenEmpty, true, S::Company, "tollfreeEdit"},
    {D::products, Fails::WhenEmpty, true, S::Company, "productsEdit"},
}};

bool isMissing(const TProjektDetails& details, const DetailRule& rule)
{
    switch (rule.fails) {
    case Fails::WhenEmpty:
        return details.Text(rule.field).isEmpty();
    case Fails::WhenNegative:
        return details.Integer(rule.field) < 0;
    case Fails::WhenNotPositive:
        return details.Integer(rule.field) <= 0;
    }
    // Reached only for a value outside the enum, which counts as present.
    return false;
}

} // namespace

std::optional<MissingDetail> CheckDetailsComplete(const TProjektDetails& details, bool fullCheck)
{
    for (const DetailRule& rule : kRules) {
        // Rules marked fullOnly are checked only when fullCheck is set. Example: an empty Title
        // returns Title, section Website and control TitleEdit under either check, before any
        // later rule is looked at.
        if (rule.fullOnly && !fullCheck)
            continue;
        if (isMissing(details, rule))
            return MissingDetail {rule.field, rule.section, QLatin1StringView(rule.control)};
    }
    return std::nullopt;
}
