#include "core/manual/FormScripts.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace FormScripts {

namespace {

// Shared head of every script: the argument object p, the forms of the page and the test
// whether a form qualifies.
const char kHead[] = R"JS(
  var answer = function (result, message, extra) {
    var o = extra || {};
    o.result = result;
    o.message = message || '';
    return JSON.stringify(o);
  };
  try {
    // The prototypes' own accessors: a form's properties are shadowed by its elements'
    // names (a field called "elements", "name" or "getAttribute").
    var attribute = function (element, name) {
      return Element.prototype.getAttribute.call(element, name);
    };
    var elementsOf = Object.getOwnPropertyDescriptor(HTMLFormElement.prototype, 'elements').get;
    var formsOfDocument = Object.getOwnPropertyDescriptor(Document.prototype, 'forms').get;
    // The forms of the page, then those of its frames from the same origin, in document
    // order; a frame of another origin cannot be reached and is passed over.
    var forms = [];
    var frameOf = [];
    var walk = function (doc, frame, depth) {
      var own = formsOfDocument.call(doc);
      if (!own)
        return;
      for (var i = 0; i < own.length; ++i) {
        forms.push(own[i]);
        frameOf.push(frame);
      }
      if (depth > 3)
        return;
      var frames = doc.querySelectorAll('iframe, frame');
      for (var k = 0; k < frames.length && k < 50; ++k) {
        var inner = null;
        try {
          inner = frames[k].contentDocument;
        } catch (e) {
          inner = null;
        }
        if (inner)
          walk(inner, String(inner.URL || ''), depth + 1);
      }
    };
    walk(document, '', 0);
    if (forms.length === 0)
      return answer('noform');
    var wanted = /^[+-]?[0-9]+$/.test(p.form) ? parseInt(p.form, 10) : -1;
    var qualifies = function (form, position) {
      if (p.form === '')
        return false;
      return attribute(form, 'name') === p.form || wanted === position;
    };
    var fire = function (element) {
      element.dispatchEvent(new Event('input', { bubbles: true }));
      element.dispatchEvent(new Event('change', { bubbles: true }));
    };
    // Compared without case, runs of blanks, and the marks around an option's text that
    // lists of categories draw their tree with ("|___Books", "-- Travel", "» Arts").
    var plain = function (text) {
      return String(text).replace(/\s+/g, ' ').replace(/^[^\p{L}\p{N}]+|[^\p{L}\p{N}]+$/gu, '')
        .toLowerCase();
    };
    var same = function (a, b) {
      var x = plain(a);
      return x !== '' && x === plain(b);
    };
    var labelText = function (element) {
      var labels = element.labels;
      var text = '';
      for (var i = 0; labels && i < labels.length; ++i)
        text += ' ' + labels[i].textContent;
      return text;
    };
    // A list takes the option of that value, else of that text, else of one of the
    // choices (by value or text, case and blanks ignored); -1 when none fits.
    var optionFor = function (select, value, choices) {
      var options = select.options;
      var k;
      for (k = 0; k < options.length; ++k)
        if (value !== '' && options[k].value === value)
          return k;
      for (k = 0; k < options.length; ++k)
        if (value !== '' && options[k].text === value)
          return k;
      for (var c = 0; c < choices.length; ++c)
        for (k = 0; k < options.length; ++k)
          if (same(options[k].value, choices[c]) || same(options[k].text, choices[c]))
            return k;
      return -1;
    };
    var boxFits = function (box, value, choices) {
      var texts = [value].concat(choices);
      for (var c = 0; c < texts.length; ++c)
        if (texts[c] !== '' && (same(box.value, texts[c]) || same(labelText(box), texts[c])))
          return true;
      return false;
    };
    var setText = function (element, value) {
      // The prototype's setter: a page that watches its own inputs' value sees the change.
      var proto = element.tagName === 'TEXTAREA' ? HTMLTextAreaElement.prototype
                                                 : HTMLInputElement.prototype;
      Object.getOwnPropertyDescriptor(proto, 'value').set.call(element, value);
    };
    // Sets one element; false when a list has no fitting option or a box does not fit.
    var setElement = function (element, value, choices, clearing) {
      if (element.tagName === 'SELECT') {
        if (clearing) {
          element.selectedIndex = -1;
        } else {
          var k = optionFor(element, value, choices);
          if (k < 0)
            return false;
          element.selectedIndex = k;
        }
      } else if (element.type === 'checkbox' || element.type === 'radio') {
        if (clearing)
          element.checked = false;
        else if (boxFits(element, value, choices))
          element.checked = true;
        else
          return false;
      } else {
        setText(element, value);
      }
      fire(element);
      return true;
    };
)JS";

const char kTail[] = R"JS(
  } catch (e) {
    return answer('error', String(e));
  }
)JS";

const char kFill[] = R"JS(
    var choices = p.choices || [];
    var clearing = p.value === '' && choices.length === 0;
    for (var i = 0; i < forms.length; ++i) {
      var form = forms[i];
      if (!qualifies(form, i + 1))
        continue;
      var elements = elementsOf.call(form);
      var named = [];
      for (var j = 0; j < elements.length; ++j)
        if (attribute(elements[j], 'name') === p.field)
          named.push(elements[j]);
      if (named.length === 0)
        continue;
      var first = named[0];
      // A group of boxes of that name: the one that fits the value is ticked.
      if (first.tagName === 'INPUT' && (first.type === 'checkbox' || first.type === 'radio')) {
        for (var b = 0; b < named.length; ++b)
          if (clearing ? setElement(named[b], '', [], true) : setElement(named[b], p.value, choices, false))
            if (!clearing)
              return answer('done');
        // No box of the group fits: none is ticked, and the form is not failed for it.
        return answer('done', '', { skipped: !clearing });
      }
      if (first.tagName === 'SELECT' && !clearing) {
        if (!setElement(first, p.value, choices, false)) {
          // No option fits: the list stays as it is, and that is no failure of the form.
          return answer('done', '', { skipped: true });
        }
        return answer('done');
      }
      setElement(first, p.value, choices, clearing);
      return answer('done');
    }
    return answer('notfound');
)JS";

// Fills the listed elements of one form; the page gets the values of these elements
// only. Every element is checked to be the one described (its name) before it is set.
const char kFillPlan[] = R"JS(
    var form = forms[p.number - 1];
    if (!form)
      return answer('notfound');
    var elements = elementsOf.call(form);
    var filled = [];
    for (var i = 0; i < p.items.length; ++i) {
      var item = p.items[i];
      var element = elements[item.element];
      if (!element || (attribute(element, 'name') || '') !== item.name) {
        element = null;
        for (var j = 0; j < elements.length && item.name !== ''; ++j)
          if (attribute(elements[j], 'name') === item.name) {
            element = elements[j];
            break;
          }
      }
      var ok = false;
      if (element && (element.tagName === 'INPUT' || element.tagName === 'TEXTAREA' || element.tagName === 'SELECT')
          && !element.disabled && !element.readOnly && element.type !== 'password'
          && element.type !== 'file' && element.type !== 'hidden') {
        ok = setElement(element, item.value, item.choices || [], false);
        if (ok && p.outline) {
          element.style.setProperty('outline', '2px solid #2e7d32', 'important');
          element.style.setProperty('outline-offset', '1px', 'important');
        }
      }
      filled.push(ok);
    }
    return answer('done', '', { filled: filled });
)JS";

const char kSubmit[] = R"JS(
    for (var i = 0; i < forms.length; ++i) {
      if (!qualifies(forms[i], i + 1))
        continue;
      var form = forms[i];
      var request = HTMLFormElement.prototype.requestSubmit;
      if (typeof request === 'function') {
        // The page's own checks first: a form they refuse is not sent.
        var novalidate = attribute(form, 'novalidate') !== null;
        if (!novalidate && !HTMLFormElement.prototype.checkValidity.call(form)) {
          HTMLFormElement.prototype.reportValidity.call(form);
          return answer('invalid');
        }
        try {
          // Sent as a click on its button would: the page's submit handlers run.
          request.call(form);
          return answer('done');
        } catch (e) {
          // An engine without it, or a form it refuses: the old way.
        }
      }
      // The prototype's submit: an element called "submit" hides the form's own.
      HTMLFormElement.prototype.submit.call(form);
      return answer('done');
    }
    return answer('notfound');
)JS";

// The plain description of every form of the page (see FormRecognition).
const char kDescribe[] = R"JS(
    var started = Date.now();
    var out = { url: String(location.href),
                lang: String(attribute(document.documentElement, 'lang') || '').toLowerCase(),
                cut: false, forms: [] };
    var clean = function (text, limit) {
      return String(text || '').replace(/\s+/g, ' ').trim().slice(0, limit || 200);
    };
    var fieldTags = { INPUT: 1, TEXTAREA: 1, SELECT: 1 };
    // Text of a node without the fields inside it (a label wrapping its list).
    var ownText = function (node) {
      if (!node)
        return '';
      var copy = node.cloneNode(true);
      var inner = copy.querySelectorAll ? copy.querySelectorAll('input, select, textarea, script, style, option') : [];
      for (var i = 0; i < inner.length; ++i)
        inner[i].parentNode.removeChild(inner[i]);
      return clean(copy.textContent);
    };
    var hasField = function (node) {
      return node.nodeType === 1 && (fieldTags[node.tagName] || (node.querySelector && node.querySelector('input, select, textarea')));
    };
    // The text just before a node among its siblings, up to the previous field.
    var textBefore = function (node) {
      var text = '';
      for (var n = node.previousSibling; n && text.length < 120; n = n.previousSibling) {
        if (n.nodeType === 1 && hasField(n))
          break;
        if (n.nodeType === 3 || n.nodeType === 1)
          text = (n.nodeType === 3 ? n.nodeValue : ownText(n)) + ' ' + text;
      }
      return clean(text, 120);
    };
    var cellBefore = function (element) {
      var cell = element.closest ? element.closest('td, th') : null;
      if (cell) {
        var before = textBefore(element);
        if (before)
          return before;
        for (var c = cell.previousElementSibling; c; c = c.previousElementSibling) {
          var t = ownText(c);
          if (t)
            return t;
          if (hasField(c))
            break;
        }
        return '';
      }
      var text = textBefore(element);
      // The label in a block of its own before the field's block.
      for (var up = element.parentElement, depth = 0; !text && up && depth < 2; up = up.parentElement, ++depth) {
        if (up.tagName === 'FORM' || up.querySelectorAll('input, select, textarea').length > 1)
          break;
        text = textBefore(up);
      }
      return text;
    };
    var visible = function (element) {
      if (element.type === 'hidden')
        return false;
      var rects = element.getClientRects();
      if (!rects || rects.length === 0)
        return false;
      var style = window.getComputedStyle(element);
      if (style.visibility === 'hidden' || style.display === 'none' || Number(style.opacity) === 0)
        return false;
      var r = element.getBoundingClientRect();
      if (r.width < 2 || r.height < 2 || r.right < 0 || r.bottom < 0)
        return false;
      return true;
    };
    var ariaText = function (element) {
      var text = attribute(element, 'aria-label') || '';
      var ids = attribute(element, 'aria-labelledby');
      if (ids) {
        var parts = String(ids).split(/\s+/);
        for (var i = 0; i < parts.length && i < 5; ++i) {
          var target = element.ownerDocument.getElementById(parts[i]);
          if (target)
            text += ' ' + target.textContent;
        }
      }
      return clean(text);
    };
    var fieldCount = 0;
    for (var f = 0; f < forms.length; ++f) {
      if (out.forms.length >= p.maxForms || fieldCount >= p.maxFields || Date.now() - started > p.maxMs) {
        out.cut = true;
        break;
      }
      var form = forms[f];
      var heads = form.querySelectorAll('h1, h2, h3, h4, legend, button, input[type=submit], input[type=image]');
      var formText = '';
      for (var h = 0; h < heads.length && formText.length < 200; ++h)
        formText += ' ' + (heads[h].tagName === 'INPUT' ? (attribute(heads[h], 'value') || attribute(heads[h], 'alt') || '') : heads[h].textContent);
      var searchRole = form.closest ? form.closest('[role=search]') : null;
      var described = { number: f + 1, frame: frameOf[f], name: clean(attribute(form, 'name')),
                        id: clean(attribute(form, 'id')), action: clean(attribute(form, 'action'), 300),
                        method: clean(attribute(form, 'method')),
                        role: searchRole ? 'search' : clean(attribute(form, 'role')),
                        text: clean(formText + ' ' + (attribute(form, 'aria-label') || '')), fields: [] };
      var elements = elementsOf.call(form);
      for (var e = 0; e < elements.length; ++e) {
        var element = elements[e];
        if (!fieldTags[element.tagName])
          continue;
        if (fieldCount >= p.maxFields || Date.now() - started > p.maxMs) {
          out.cut = true;
          break;
        }
        ++fieldCount;
        var type = element.tagName === 'INPUT' ? String(element.type || 'text').toLowerCase() : '';
        if (type === 'submit' || type === 'button' || type === 'reset' || type === 'image')
          continue;
        var box = type === 'checkbox' || type === 'radio';
        var field = { element: e, tag: element.tagName.toLowerCase(), type: type,
                      name: clean(attribute(element, 'name')), id: clean(attribute(element, 'id')),
                      autocomplete: clean(attribute(element, 'autocomplete')),
                      label: clean(labelText(element)), aria: ariaText(element),
                      cell: box ? '' : cellBefore(element), group: '',
                      placeholder: clean(attribute(element, 'placeholder')),
                      title: clean(attribute(element, 'title')),
                      value: box ? clean(attribute(element, 'value')) : '',
                      current: box ? '' : String(element.value || '').slice(0, 2000),
                      checked: box ? !!element.checked : false,
                      visible: visible(element), disabled: !!element.disabled,
                      readonly: !!element.readOnly,
                      maxlength: element.maxLength === undefined ? -1 : element.maxLength,
                      options: [] };
        if (box) {
          var fieldset = element.closest ? element.closest('fieldset') : null;
          var legend = fieldset ? fieldset.querySelector('legend') : null;
          field.group = legend ? clean(legend.textContent) : '';
          if (!field.group) {
            var holder = element.parentElement;
            if (holder && holder.tagName === 'LABEL')
              holder = holder.parentElement;
            field.group = holder ? (cellBefore(holder) || textBefore(holder)) : '';
          }
        }
        if (element.tagName === 'SELECT') {
          var options = element.options;
          for (var o = 0; o < options.length && o < 400; ++o)
            field.options.push({ text: clean(options[o].text), value: clean(options[o].value) });
        }
        described.fields.push(field);
      }
      out.forms.push(described);
    }
    return answer('done', '', { page: out });
)JS";

QString script(const QVariantMap& argument, const char* body, bool anyForms = false)
{
    // The description and a plan's fill work on a page without forms too.
    QString head = QLatin1String(kHead);
    if (anyForms)
        head.replace(QLatin1String("if (forms.length === 0)\n      return answer('noform');"),
                     QString());
    return QStringLiteral("(function (p) {") + head + QLatin1String(body)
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

QString fillField(const QString& formNumber, const QString& fieldName, const QString& value,
                  const QStringList& choices)
{
    return script({ { QStringLiteral("form"), formNumber },
                    { QStringLiteral("field"), fieldName },
                    { QStringLiteral("value"), value },
                    { QStringLiteral("choices"), choices } },
                  kFill);
}

QString describePage(int maxForms, int maxFields, int maxMs)
{
    return script({ { QStringLiteral("form"), QString() },
                    { QStringLiteral("maxForms"), maxForms },
                    { QStringLiteral("maxFields"), maxFields },
                    { QStringLiteral("maxMs"), maxMs } },
                  kDescribe, true);
}

QString fillPlan(int formNumber, const QList<PlanItem>& items, bool outline)
{
    QVariantList list;
    for (const PlanItem& item : items)
        list.append(QVariantMap { { QStringLiteral("element"), item.element },
                                  { QStringLiteral("name"), item.name },
                                  { QStringLiteral("value"), item.value },
                                  { QStringLiteral("choices"), item.choices } });
    return script({ { QStringLiteral("form"), QString() },
                    { QStringLiteral("number"), formNumber },
                    { QStringLiteral("items"), list },
                    { QStringLiteral("outline"), outline } },
                  kFillPlan, true);
}

QString submitForm(const QString& formNumber)
{
    return script({ { QStringLiteral("form"), formNumber } }, kSubmit);
}

Result parseResult(const QVariant& returned)
{
    if (returned.typeId() != QMetaType::QString)
        return { Outcome::Error, QStringLiteral("no answer from the page"), {} };
    const QJsonObject answer = QJsonDocument::fromJson(returned.toString().toUtf8()).object();
    const QString result = answer.value(QLatin1String("result")).toString();
    const QString message = answer.value(QLatin1String("message")).toString();
    if (result == QLatin1String("done"))
        return { Outcome::Done, {}, answer };
    if (result == QLatin1String("invalid"))
        return { Outcome::Invalid, {}, {} };
    if (result == QLatin1String("noform"))
        return { Outcome::NoForm, {}, {} };
    if (result == QLatin1String("notfound"))
        return { Outcome::NotFound, {}, {} };
    if (result == QLatin1String("error"))
        return { Outcome::Error, message, {} };
    return { Outcome::Error, QStringLiteral("no answer from the page"), {} };
}

} // namespace FormScripts
