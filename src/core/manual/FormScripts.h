#pragma once

#include <QString>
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
// Sets the first element called fieldName of the first qualifying form that has one to
// value (a select takes the option of that value, or else of that text), and fires the
// element's "input" and "change" events as typing would.
QString fillField(const QString& formNumber, const QString& fieldName, const QString& value);

// Submits the first qualifying form, as its own submit() does.
QString submitForm(const QString& formNumber);

enum class Outcome
{
    Done, // the field was set, the form submitted
    NoForm, // the page holds no form at all
    NotFound, // no qualifying form, or none with that field
    Error, // the script failed while walking the forms
};

struct Result
{
    Outcome outcome = Outcome::Error;
    QString message; // the script's error text for Error
};

// Reads what a script returned; anything that is not one of the scripts' answers (no
// page, a page that replaced the functions the scripts use) is an Error.
Result parseResult(const QVariant& returned);

// value as a JSON text that is also a valid script literal.
QString jsonArgument(const QVariantMap& value);

} // namespace FormScripts
