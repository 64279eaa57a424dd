// The form recognition on a page of 2,000 fields (forty forms of fifty fields, with the
// labels, names and placeholders real forms carry), from its JSON description to the
// decision for every field. Prints milliseconds of processor time, best of five.
#include "core/manual/FormRecognition.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Measures CPU time of the whole process rather than wall time, so time spent waiting or
// descheduled does not count.
double cpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Fields go into forms of fifty each, and a form is only appended once it holds fifty fields. A
// trailing partial form is therefore dropped, so fields should be a multiple of 50, as 2000 is.
QByteArray page(int fields)
{
    static const char* const kLabels[] = {
        "Site title",
        "Website URL",
        "Your e-mail",
        "Description",
        "Keywords",
        "Vorname",
        "Nachname",
        "Code postal",
        "Ville",
        "Reciprocal link",
        "Security code",
        "Company name",
        "Phone",
        "Land",
        "Comments for the editor",
        "Kurzbeschreibung",
        "Adresse du site",
        "How did you hear about us?",
        "Category",
        "Fax",
    };
    QJsonArray forms;
    QJsonArray current;
    for (int i = 0; i < fields; ++i) {
        // Labels repeat every 20 fields and element numbers restart every 50. Field 21 gets the
        // label "Website URL", the name "field_21_Websi", the id "f21" and element 21. Label index
        // 3 becomes a textarea, and every third field has a placeholder.
        const char* label = kLabels[i % 20];
        current.append(QJsonObject {
            { QStringLiteral("element"), i % 50 },
            { QStringLiteral("tag"),
              i % 20 == 3 ? QStringLiteral("textarea") : QStringLiteral("input") },
            { QStringLiteral("type"), QStringLiteral("text") },
            { QStringLiteral("name"),
              QStringLiteral("field_%1_%2").arg(i).arg(QLatin1String(label).left(5)) },
            { QStringLiteral("id"), QStringLiteral("f%1").arg(i) },
            { QStringLiteral("label"), QLatin1String(label) },
            { QStringLiteral("placeholder"),
              i % 3 == 0 ? QStringLiteral("e.g. something") : QString() },
        });
        if (current.size() == 50) {
            forms.append(QJsonObject { { QStringLiteral("fields"), current } });
            current = QJsonArray();
        }
    }
    return QJsonDocument(QJsonObject { { QStringLiteral("forms"), forms } })
        .toJson(QJsonDocument::Compact);
}

} // namespace

int main()
{
    const QByteArray json = page(2000);
    // 1e9 seconds is a starting minimum that any real run beats.
    double best = 1e9;
    double bestDecide = 1e9;
    int decided = 0;
    for (int run = 0; run < 5; ++run) {
        const double start = cpuSeconds();
        FormRecognition::Page p;
        QString error;
        if (!FormRecognition::parseDescription(json, &p, &error))
            return 1;
        const double parsed = cpuSeconds();
        const FormRecognition::Result r = FormRecognition::recognise(p);
        const double end = cpuSeconds();
        // The two minima are kept separately, so the best total and the best decide time can come
        // from different runs.
        best = std::min(best, end - start);
        bestDecide = std::min(bestDecide, end - parsed);
        // The count is reset in each run, so the printed count is that of the last run. It counts
        // fields whose decision has a nonzero detail.
        decided = 0;
        for (const FormRecognition::FormVerdict& v : r.forms)
            for (const FormRecognition::Decision& d : v.fields)
                decided += d.detail != 0;
    }
    std::printf("form_recognition.page_2000_fields %.2f ms\n", best * 1000);
    std::printf("form_recognition.decide_2000_fields %.2f ms\n", bestDecide * 1000);
    std::printf("form_recognition.fields_decided %d fields\n", decided);
    return 0;
}
