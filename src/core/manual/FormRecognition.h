#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// Recognition of a submission form the database knows nothing about. The page side only
// collects a plain description of the page's forms and their fields (JSON, see
// parseDescription); everything decided about it is decided here: which form is the
// submission form, and which site detail (the field numbers of the request builder)
// fills each of its fields. A field is filled only when what the page says about it
// points at one detail clearly; a wrong fill is worse than none.
namespace FormRecognition {

// Limits of what is looked at; what lies beyond is left alone (and the description says
// it was cut).
inline constexpr int kMaxForms = 300;
inline constexpr int kMaxFields = 20000;
inline constexpr int kMaxOptions = 400;
inline constexpr int kMaxTextLength = 300;

struct Option
{
    QString text;
    QString value;
};

// One input, text area or list of a form, as the page describes it.
struct Field
{
    int element = -1; // position among the form's elements, as the page counts them
    QString tag; // "input", "textarea", "select"
    QString type; // the input's type, lower case ("text" when none is given)
    QString name;
    QString id;
    QString autocomplete;
    QString label; // label for=, a wrapping label
    QString aria; // aria-label, aria-labelledby
    QString cell; // the text of the table cell before it, or the text just before it
    QString group; // fieldset legend or the text before a group of boxes
    QString placeholder;
    QString title;
    QString value; // a box's value attribute
    QString current; // what the field holds now (a list: the chosen option's value)
    bool checked = false; // a box: ticked now
    bool visible = true;
    bool disabled = false;
    bool readOnly = false;
    int maxLength = -1;
    QList<Option> options;
};

struct Form
{
    int number = 0; // position among the page's forms, counting from 1, frames after the page
    QString frame; // empty for the page itself, else the frame's address
    QString name;
    QString id;
    QString action;
    QString method;
    QString role;
    QString text; // headings, legends and button texts of the form
    QList<Field> fields;
};

struct Page
{
    QString url;
    QString language; // the document's lang, lower case
    bool cut = false; // the page had more than the limits allow
    QList<Form> forms;
};

// Reads a description; false with *error set for text that is no description. Values
// are cut to the limits above.
bool parseDescription(const QByteArray& json, Page* page, QString* error);
QByteArray toJson(const Page& page);

// Why a field got its detail or none.
enum class Reason
{
    Recognised, // what the page says points at the detail
    NotFillable, // a button, a hidden, disabled or read-only field, or one out of sight
    Password,
    Captcha,
    FileInput,
    Reciprocal, // the address of a link back
    Terms, // terms, privacy, newsletter: the user's own decision
    Search,
    Login,
    Unknown, // nothing points at a detail
    Unsure, // two details are about equally likely
    WrongKind, // the detail does not fit this kind of field
};

struct Decision
{
    int detail = 0; // field number of the request builder; 0 for none
    Reason reason = Reason::Unknown;
    QString evidence; // the words of the page that decided it
    int candidate = 0; // Unsure: the likelier detail
    int rival = 0; // Unsure: the other detail; WrongKind: the detail that does not fit
};

struct FormVerdict
{
    int form = -1; // index into Page::forms
    int score = 0;
    bool chosen = false;
    QString kind; // "submission", "search", "login", "newsletter", "other"
    QList<Decision> fields; // one per field of the form
};

struct Result
{
    int chosen = -1; // index into Page::forms; -1 when no form is a submission form
    QList<FormVerdict> forms; // one per form of the page
};

Decision decideField(const Field& field);
Result recognise(const Page& page);

// The kind of a form (FormVerdict::kind) in words, translated.
QString kindText(const QString& kind);
// The name of a field number ("URL", "Title", ...), translated.
QString detailName(int detail);
// The reason as a sentence, translated.
QString reasonText(const Decision& decision);

// The details whose value is a code of a list (language, web type, category, country):
// lists and boxes choose by the code's names, text fields get a name.
bool isListDetail(int detail);

} // namespace FormRecognition
