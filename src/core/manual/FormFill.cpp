#include "core/manual/FormFill.h"

#include "core/details/CodeTables.h"
#include "core/manual/ManualFields.h"
#include "core/project/TProjektDetails.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace FormFill {

namespace {

using CodeTables::ListLanguage;
using CodeTables::Table;

std::optional<std::pair<Table, int>> listCode(int detail, const TProjektDetails& details)
{
    switch (detail) {
    case 5:
        return std::pair { Table::Language, details.Language() };
    case 6:
        return std::pair { Table::WebType, details.webtype() };
    case 7:
        return std::pair { Table::Category, details.Category() };
    case 17:
        return std::pair { Table::Country, details.country() };
    default:
        return std::nullopt;
    }
}

ListLanguage pageListLanguage(const QString& pageLanguage)
{
    if (pageLanguage.startsWith(QLatin1String("de")))
        return ListLanguage::German;
    if (pageLanguage.startsWith(QLatin1String("fr")))
        return ListLanguage::French;
    return ListLanguage::English;
}

// The details a learned field may stand for, in the order in which one is taken when
// several hold the same text.
constexpr int kLearnable[]
    = { 2, 1, 46, 4, 3, 15, 13, 8, 9, 28, 30, 12, 18, 19, 20, 16, 21, 22, 23, 5, 7, 17, 6 };

bool isBox(const FormRecognition::Field& f)
{
    return f.type == QLatin1String("checkbox") || f.type == QLatin1String("radio");
}

bool sameText(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

QString textValue(int detail, const TProjektDetails& details, const QString& pageLanguage)
{
    if (const auto code = listCode(detail, details)) {
        if (!CodeTables::isValidCode(code->first, code->second))
            return QString();
        return CodeTables::name(code->first, code->second, pageListLanguage(pageLanguage));
    }
    return ManualFields::ManualDetailValue(detail, details);
}

QStringList choices(int detail, const TProjektDetails& details)
{
    const auto code = listCode(detail, details);
    if (!code || !CodeTables::isValidCode(code->first, code->second))
        return {};
    QStringList out;
    for (ListLanguage l : { ListLanguage::English, ListLanguage::German, ListLanguage::French }) {
        const QString name = CodeTables::name(code->first, code->second, l);
        if (!name.isEmpty() && !out.contains(name))
            out << name;
    }
    if (code->first == Table::Country) {
        const QString iso = CodeTables::countryIsoCode(code->second);
        if (!iso.isEmpty())
            out << iso;
    }
    out << QString::number(code->second);
    return out;
}

Plan plan(const FormRecognition::Page& page, const FormRecognition::Result& result,
          const TProjektDetails& details)
{
    Plan p;
    if (result.chosen < 0 || result.chosen >= page.forms.size())
        return p;
    const FormRecognition::Form& form = page.forms[result.chosen];
    const FormRecognition::FormVerdict& verdict = result.forms[result.chosen];
    p.formNumber = form.number > 0 ? form.number : result.chosen + 1;
    p.frame = form.frame;
    for (int i = 0; i < form.fields.size() && i < verdict.fields.size(); ++i) {
        const int detail = verdict.fields[i].detail;
        if (detail == 0)
            continue;
        const FormRecognition::Field& field = form.fields[i];
        Item item;
        item.element = field.element;
        item.name = field.name;
        item.detail = detail;
        item.choices = choices(detail, details);
        const bool list = field.tag == QLatin1String("select") || isBox(field);
        if (list) {
            if (item.choices.isEmpty())
                continue;
            // A box is ticked only when its own text or value is one of the choices.
            if (isBox(field)) {
                bool match = false;
                for (const QString& c : std::as_const(item.choices))
                    match = match || sameText(c, field.value) || sameText(c, field.label);
                if (!match)
                    continue;
            }
        } else {
            item.value = textValue(detail, details, page.language);
            if (item.value.isEmpty())
                continue;
        }
        p.items.append(item);
    }
    return p;
}

Learned learn(const FormRecognition::Form& form, const QHash<QString, int>& filled,
              const TProjektDetails& details)
{
    Learned out;
    out.formNumber = form.number;
    QSet<QString> taken;
    for (const FormRecognition::Field& field : form.fields) {
        if (field.name.isEmpty() || taken.contains(field.name)
            || field.type == QLatin1String("hidden") || field.type == QLatin1String("password")
            || field.type == QLatin1String("file"))
            continue;
        const bool select = field.tag == QLatin1String("select");
        const bool box = isBox(field);
        if (box && !field.checked)
            continue;
        const QString content = box ? field.value : field.current;
        if (content.trimmed().isEmpty())
            continue;
        // The stored name ends at its first ";": such a name cannot be stored.
        if (field.name.contains(QLatin1Char(';'))) {
            out.skipped << field.name;
            continue;
        }
        // Every detail whose value this content is.
        QList<int> candidates;
        for (int detail : kLearnable) {
            bool match = false;
            if (select || box || FormRecognition::isListDetail(detail)) {
                QStringList texts = choices(detail, details);
                if (select) {
                    for (const FormRecognition::Option& o : field.options) {
                        if (o.value == field.current
                            && texts.contains(o.text.trimmed(), Qt::CaseInsensitive))
                            match = true;
                    }
                }
                if (box && texts.contains(field.label.trimmed(), Qt::CaseInsensitive))
                    match = true;
                match = match || texts.contains(content.trimmed(), Qt::CaseInsensitive);
            }
            if (!match && !select && !box) {
                const QString manual = ManualFields::ManualDetailValue(detail, details);
                const QString plain = detail == 1 ? details.Title() : manual;
                match = (!manual.isEmpty() && sameText(manual, content))
                    || (!plain.isEmpty() && sameText(plain, content));
            }
            if (match)
                candidates << detail;
        }
        if (candidates.isEmpty()) {
            out.skipped << field.name;
            continue;
        }
        const int wanted = filled.value(field.name, 0);
        const int detail = candidates.contains(wanted) ? wanted : candidates.first();
        out.pairs.append({ field.name + QLatin1Char(';'), detail });
        taken.insert(field.name);
    }
    return out;
}

} // namespace FormFill
