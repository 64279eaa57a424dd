// The service view on a generated database of 10,000 services: filter, sort order, tick
// all, apply a selection, count the automatic rows. Prints "name value unit" lines.

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/TDateTime.h"
#include "core/services/FilterCriteria.h"
#include "core/services/ServiceSchema.h"
#include "core/services/TDatenmodul.h"
#include "GeneratedServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Ten thousand rows, passed to the generator below, so every figure is taken on a database of this
// size.
constexpr int kServices = 10000;
// Seven runs give a middle value: the sorted times are read at index 7 / 2 = 3, so the three
// fastest and three slowest runs are left out.
constexpr int kRepeats = 7;

// The median of several runs, in milliseconds.
double measure(const std::function<void(int)>& body)
{
    std::vector<double> times;
    for (int i = 0; i < kRepeats; ++i) {
        QElapsedTimer t;
        t.start();
        // Each body gets the run number so it can alternate between two states and have work to do
        // on every run.
        body(i);
        // Nanoseconds over 1e6 keep fractions of a millisecond; for example, 2,345,000 ns becomes
        // 2.345 ms.
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void print(const char* name, double ms)
{
    std::printf("%s %.2f ms\n", name, ms);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    // A core application without widgets: this figure drives the data module alone, with no view.
    QCoreApplication app(argc, argv);
    StderrMessages messages;
    Platform::setMessages(&messages);
    // The temporary folder holds the generated database and is removed when it goes out of scope
    // at the end of main.
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    GeneratedServices::generate(folder, kServices);

    TDatenmodul data;
    data.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // Opening happens once, so it is timed directly rather than through measure.
    QElapsedTimer open;
    open.start();
    if (!data.DataModuleCreate(folder))
        return 1;
    print("services_view.open_10000", open.nsecsElapsed() / 1e6);

    const QString expression = FilterCriteria::expression(
        FilterCriteria::Directories | FilterCriteria::SpiderEngines | FilterCriteria::Top100
            | FilterCriteria::SubmittedBefore,
        QDate(2024, 6, 1), QString(), data.locale());
    print("services_view.apply_filter", measure([&](int i) {
              // Odd runs (1, 3, 5) set the expression and even runs (0, 2, 4, 6) clear it, so each
              // run changes the filter while the flag stays on.
              data.setUserFilterExpression(i % 2 ? expression : QString());
              data.SetViewFlags(TDatenmodul::UserFilter);
          }));
    // Both are reset so the later figures run on the unfiltered view.
    data.setUserFilterExpression(QString());
    data.SetViewFlags(0);
    // Runs alternate between mode 1 (even i) and mode 2 (odd i); the next line sets mode 0 again.
    print("services_view.set_mode", measure([&](int i) { data.SetSubmissionMode(1 + i % 2); }));
    data.SetSubmissionMode(0);
    const QStringList orders {TDatenmodul::nameIndex(), QStringLiteral("IdxBewertung"),
                              QStringLiteral("IdxLand"), TDatenmodul::primaryIndex()};
    // Seven runs over four orders use indexes 0, 1, 2, 3, 0, 1, 2, so each run switches away from
    // the order before it.
    print("services_view.change_sort_order",
          measure([&](int i) { data.setIndexName(orders[i % orders.size()]); }));
    print("services_view.select_all", measure([&](int i) {
              if (i % 2)
                  data.DeselectAll();
              else
                  data.SelectAll();
          }));
    print("services_view.select_all_in_view", measure([&](int i) {
              if (i % 2)
                  data.DeselectAllInView();
              else
                  data.SelectAllInView();
          }));
    // Entry i gets i + 1 and a flag that alternates 0, 1, 0, and so on, giving a block that
    // differs from the current one.
    SelectionBlock alternate;
    for (int i = 0; i < SelectionBlock::kEntries; ++i)
        alternate[i] = {i + 1, std::uint8_t(i % 2)};
    // Kept so that odd runs restore it; run 0 applies the alternate block, so every run changes
    // the selection.
    const SelectionBlock original = data.currentSelection();
    print("services_view.apply_selection",
          measure([&](int i) { data.ApplySelection(i % 2 ? original : alternate); }));
    int automatic = 0;
    print("services_view.count_automatic_in_view",
          measure([&](int) { automatic = data.CountAutomaticInView(); }));
    // The count from the last run, printed as a count and not as a time.
    std::printf("services_view.automatic_rows %d count\n", automatic);
    // Clears the pointer to the local messages object before that object is destroyed at return.
    Platform::setMessages(nullptr);
    return 0;
}
