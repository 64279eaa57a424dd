#include "core/manual/FormScripts.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace FormScripts {

namespace {

// Shared head of every script: the argument object p, the forms of the page and the test
// whether a form qualifies.
const char kHead[] = R"JS(
  var answer = function (result, message) {
    return JSON.stringify({ result: result, message: message || '' });
  };
  try {
    // The prototypes' own accessors: a form's properties are shadowed by its elements'
    // names (a field called "elements", "name" or "getAttribute").
    var attribute = function (element, name) {
      return Element.prototype.getAttribute.call(element, name);
    };
    var elementsOf = Object.getOwnPropertyDescriptor(HTMLFormElement.prototype, 'elements').get;
    var forms = Object.getOwnPropertyDescriptor(Document.prototype, 'forms').get.call(document);
    if (!forms || forms.length === 0)
      return answer('noform');
    var wanted = /^[+-]?[0-9]+$/.test(p.form) ? parseInt(p.form, 10) : -1;
    var qualifies = function (form, position) {
      if (p.form === '')
        return false;
      return attribute(form, 'name') === p.form || wanted === position;
    };
)JS";

const char kTail[] = R"JS(
  } catch (e) {
    return answer('error', String(e));
  }
)JS";

const char kFill[] = R"JS(
    for (var i = 0; i < forms.length; ++i) {
      var form = forms[i];
      if (!qualifies(form, i + 1))
        continue;
      var elements = elementsOf.call(form);
      for (var j = 0; j < elements.length; ++j) {
        var element = elements[j];
        if (attribute(element, 'name') !== p.field)
          continue;
        if (element.tagName === 'SELECT') {
          element.value = p.value;
          if (element.value !== p.value) {
            for (var k = 0; k < element.options.length; ++k) {
              if (element.options[k].text === p.value) {
                element.selectedIndex = k;
                break;
              }
            }
          }
        } else {
          element.value = p.value;
        }
        element.dispatchEvent(new Event('input', { bubbles: true }));
        element.dispatchEvent(new Event('change', { bubbles: true }));
        return answer('done');
      }
    }
    return answer('notfound');
)JS";

const char kSubmit[] = R"JS(
    for (var i = 0; i < forms.length; ++i) {
      if (!qualifies(forms[i], i + 1))
        continue;
      // The prototype's submit: an element called "submit" hides the form's own.
      HTMLFormElement.prototype.submit.call(forms[i]);
      return answer('done');
    }
    return answer('notfound');
)JS";

QString script(const QVariantMap& argument, const char* body)
{
    return QStringLiteral("(function (p) {") + QLatin1String(kHead) + QLatin1String(body)
        + QLatin1String(kTail) + QStringLiteral("})(") + jsonArgument(argument)
        + QStringLiteral(")");
}

} // namespace

QString jsonArgument(const QVariantMap& value)
{
    QString json = QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantMap(value)).toJson(QJsonDocument::Compact));
    // Valid JSON, but older script engines end a line at these two inside a string.
    json.replace(QChar(0x2028), QLatin1String("\\u2028"));
    json.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return json;
}

QString fillField(const QString& formNumber, const QString& fieldName, const QString& value)
{
    return script({ { QStringLiteral("form"), formNumber },
                    { QStringLiteral("field"), fieldName },
                    { QStringLiteral("value"), value } },
                  kFill);
}

QString submitForm(const QString& formNumber)
{
    return script({ { QStringLiteral("form"), formNumber } }, kSubmit);
}

Result parseResult(const QVariant& returned)
{
    if (returned.typeId() != QMetaType::QString)
        return { Outcome::Error, QStringLiteral("no answer from the page") };
    const QJsonObject answer = QJsonDocument::fromJson(returned.toString().toUtf8()).object();
    const QString result = answer.value(QLatin1String("result")).toString();
    const QString message = answer.value(QLatin1String("message")).toString();
    if (result == QLatin1String("done"))
        return { Outcome::Done, {} };
    if (result == QLatin1String("noform"))
        return { Outcome::NoForm, {} };
    if (result == QLatin1String("notfound"))
        return { Outcome::NotFound, {} };
    if (result == QLatin1String("error"))
        return { Outcome::Error, message };
    return { Outcome::Error, QStringLiteral("no answer from the page") };
}

} // namespace FormScripts
