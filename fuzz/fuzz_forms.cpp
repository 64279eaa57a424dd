// Feeds arbitrary form descriptions to the form recognition: a JSON description as the
// page side collects it, or (for any other bytes) fields made from the lines of the input.
// Besides crashes: what is decided holds the recognition's own rules, and a description
// written out and read back is decided alike.
#include "core/manual/FormFill.h"
#include "core/manual/FormRecognition.h"
#include "core/project/TProjektDetails.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace FormRecognition;

// A blank line closes the current form, and a form with no fields is dropped; element numbers run
// across the whole page, so each field's number is unique.
Page fromLines(const QByteArray& bytes)
{
    static const char* const kTypes[] = { "text",     "email", "url",  "password", "hidden",
                                          "checkbox", "radio", "file", "search",   "tel" };
    Page page;
    Form form;
    int element = 0;
    // A trailing newline leaves an empty last part, which closes the last form in the same way as
    // a blank line.
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.isEmpty()) {
            if (!form.fields.isEmpty())
                page.forms.append(form);
            form = Form();
            continue;
        }
        // "label|name|placeholder|autocomplete", the type chosen by the first byte.
        const QList<QByteArray> parts = line.split('|');
        Field f;
        f.element = element++;
        // The line is not empty here, so its first byte exists.
        const unsigned char kind = static_cast<unsigned char>(line.at(0));
        // For example, 'a' (97) gives 97 % 7 = 6, so an input; 97 % 10 = 7, so "file"; and 97 % 13
        // = 6, so visible.
        f.tag = kind % 7 == 0 ? QStringLiteral("select")
            : kind % 7 == 1   ? QStringLiteral("textarea")
                              : QStringLiteral("input");
        f.type
            = f.tag == QLatin1String("input") ? QString::fromLatin1(kTypes[kind % 10]) : QString();
        // QList::value returns an empty array for a missing part, so short lines leave the later
        // properties empty.
        f.label = QString::fromUtf8(parts.value(0));
        f.name = QString::fromUtf8(parts.value(1));
        f.placeholder = QString::fromUtf8(parts.value(2));
        f.autocomplete = QString::fromUtf8(parts.value(3));
        f.cell = QString::fromUtf8(parts.value(4));
        f.value = QString::fromUtf8(parts.value(5));
        // Codes divisible by 13, including byte 0, give a field that is not visible.
        f.visible = kind % 13 != 0;
        form.fields.append(f);
    }
    if (!form.fields.isEmpty())
        page.forms.append(form);
    return page;
}

void check(const Page& page, const Result& r)
{
    if (r.forms.size() != page.forms.size())
        std::abort();
    // Minus one stands for no chosen form; any other value must index a form of the page.
    if (r.chosen < -1 || r.chosen >= page.forms.size())
        std::abort();
    for (int f = 0; f < page.forms.size(); ++f) {
        if (r.forms[f].fields.size() != page.forms[f].fields.size())
            std::abort();
        QSet<int> textDetails;
        for (int i = 0; i < page.forms[f].fields.size(); ++i) {
            const Field& field = page.forms[f].fields[i];
            const int detail = r.forms[f].fields[i].detail;
            // Fields with detail 0 are not checked by the rules below.
            if (detail == 0)
                continue;
            // Never a password, file, hidden, search or invisible field.
            if (field.type == QLatin1String("password") || field.type == QLatin1String("file")
                || field.type == QLatin1String("hidden") || field.type == QLatin1String("search")
                || !field.visible || field.disabled || field.readOnly)
                std::abort();
            const bool box
                = field.type == QLatin1String("checkbox") || field.type == QLatin1String("radio");
            // Checkboxes, radio buttons and selects may take only list details or detail 16.
            if ((box || field.tag == QLatin1String("select")) && !isListDetail(detail)
                && detail != 16)
                std::abort();
            // Within one form, each detail other than 15 may go to at most one text field; detail
            // 15 may repeat.
            if (!box && detail != 15) {
                if (textDetails.contains(detail))
                    std::abort();
                textDetails.insert(detail);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Page page;
    QString error;
    // Input starting with '{' is read as JSON; a description that fails to parse is simply
    // skipped.
    if (bytes.startsWith('{')) {
        if (!parseDescription(bytes, &page, &error))
            return 0;
    } else {
        page = fromLines(bytes);
    }
    const Result r = recognise(page);
    check(page, r);

    // Written out and read back: decided alike.
    Page back;
    // Writing out and reading back a page must always succeed; otherwise the run aborts.
    if (!parseDescription(toJson(page), &back, &error))
        std::abort();
    const Result again = recognise(back);
    if (again.chosen != r.chosen)
        std::abort();
    for (int f = 0; f < r.forms.size(); ++f) {
        for (int i = 0; i < r.forms[f].fields.size(); ++i) {
            if (r.forms[f].fields[i].detail != again.forms[f].fields[i].detail)
                std::abort();
        }
    }

    // The fill plan names only fields of the chosen form.
    TProjektDetails details;
    // Fixed project details, so that the plan has values to fill in.
    details.SetTitle(QStringLiteral("T"));
    details.SetURL(QStringLiteral("https://t.example/"));
    details.SetWebmasterEmail(QStringLiteral("w@t.example"));
    details.SetLanguage(16);
    details.SetCountry(81);
    details.SetCategory(16);
    const FormFill::Plan plan = FormFill::plan(page, r, details);
    // With no chosen form, the plan must name form 0 and hold no items.
    if (r.chosen < 0 && (plan.formNumber != 0 || !plan.items.isEmpty()))
        std::abort();
    for (const FormFill::Item& item : plan.items) {
        bool found = false;
        // Reached with items only when a form was chosen, and check has already bounded that
        // index.
        for (const Field& field : page.forms[r.chosen].fields)
            found = found || field.element == item.element;
        if (!found)
            std::abort();
    }
    return 0;
}
