#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The scripts that fill, clear and submit a form of the page in the submission browser.
// Each script is one expression that the page evaluates; it returns a JSON text that
// parseResult() reads. Form numbers, field names and values reach a script only as a
// JSON-encoded argument, never as part of the script's own text, so no value can break
// out of it ("</script>", quotes and line separators included).
namespace FormScripts {

// Which forms qualify for formNumber: every form whose name attribute equals it, and the
// form at that position (counting from 1) when it is a whole number. An empty
// formNumber lets no form qualify.
//
// The forms of the page are those of the document and then those of its frames from the
// same origin, in document order.
//
// Sets the first element called fieldName of the first qualifying form that has one to
// value, and fires the element's "input" and "change" events as typing would. A list
// takes the option of that value, else of that text, else of one of choices (value or
// text, case ignored), and is left as it is when none fits; of a group of boxes of that
// name, the one whose value or label is value or one of choices is ticked, and none
// when none is. An empty value without choices clears the field (unticks the boxes).
QString fillField(const QString& formNumber, const QString& fieldName, const QString& value,
                  const QStringList& choices = {});

// Submits the first qualifying form as a click on its button would (requestSubmit():
// the page's checks and submit handlers run); a form the page's checks refuse is not
// sent (Invalid). Without requestSubmit, the form's own submit().
QString submitForm(const QString& formNumber);

// Describes the page's forms for FormRecognition::parseDescription (the answer's
// "page"); stops at the limits (and says so) on a page with too many.
QString describePage(int maxForms, int maxFields, int maxMs);

struct PlanItem
{
    int element = -1;
    QString name;
    QString value;
    QStringList choices;
};
// Fills the elements of form formNumber (counting as above) that the items name, each
// checked by its name first; outlines what was filled. The answer's "filled" tells,
// per item, whether it was.
QString fillPlan(int formNumber, const QList<PlanItem>& items, bool outline);

enum class Outcome
{
    Done, // the field was set, the form submitted
    NoForm, // the page holds no form at all
    NotFound, // no qualifying form, or none with that field
    Error, // the script failed while walking the forms
    Invalid, // the page's own checks refused the form
};

struct Result
{
    Outcome outcome = Outcome::Error;
    QString message; // the script's error text for Error
    QJsonObject answer; // Done: the whole answer
};

// Reads what a script returned; anything that is not one of the scripts' answers (no
// page, a page that replaced the functions the scripts use) is an Error.
Result parseResult(const QVariant& returned);

// value as a JSON text that is also a valid script literal.
QString jsonArgument(const QVariantMap& value);

} // namespace FormScripts
