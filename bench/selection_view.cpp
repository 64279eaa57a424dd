// The selection view on a generated database of 10,000 services, as the user meets it:
// the first paint after the module opens, a sort, a filter change, select all with the
// view repainted, and scrolling from top to bottom page by page. Each figure is the
// median of several runs; the scroll also gives its longest single step, the longest
// the user-interface thread is blocked. Prints "name value unit" lines.

#include "GeneratedServices.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/services/FilterCriteria.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/services/ServiceTableModel.h"
#include "gui/services/TfrmSuchdiensteAuswahl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kServices = 10000;
constexpr int kRepeats = 5;

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double measure(const std::function<void(int)>& body)
{
    std::vector<double> times;
    for (int i = 0; i < kRepeats; ++i) {
        QElapsedTimer t;
        t.start();
        body(i);
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(times);
}

void print(const char* name, double value, const char* unit = "ms")
{
    std::printf("%s %.2f %s\n", name, value, unit);
    std::fflush(stdout);
}

// Paints the view as the screen would get it.
void paint(QWidget& view)
{
    QApplication::processEvents();
    view.grab();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    StderrMessages messages;
    Platform::setMessages(&messages);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    GeneratedServices::generate(folder, kServices);

    TDatenmodul data;
    data.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    if (!data.DataModuleCreate(folder))
        return 1;
    TRegistryEintraege settings(folder);
    // The numbered hints would wait for the user.
    for (int kind = 1; kind <= TRegistryEintraege::kHintCount; ++kind)
        settings.setHint(kind, false);

    std::unique_ptr<TfrmSuchdiensteAuswahl> view;
    print("selection_view.first_paint", measure([&](int) {
              view.reset();
              view = std::make_unique<TfrmSuchdiensteAuswahl>(data, settings, TfrmSuchdiensteAuswahl::Host {});
              view->resize(700, 500);
              view->show();
              view->SetSubmissionKind(true);
              paint(*view);
          }));

    const QStringList orders {TDatenmodul::nameIndex(), QStringLiteral("IdxBewertung"),
                              QStringLiteral("IdxLand"), TDatenmodul::primaryIndex()};
    print("selection_view.sort", measure([&](int i) {
              data.setIndexName(orders[i % orders.size()]);
              paint(*view);
          }));

    const QString expression = FilterCriteria::expression(
        FilterCriteria::Directories | FilterCriteria::SpiderEngines | FilterCriteria::Top100,
        QDate(2024, 6, 1), QString(), data.locale());
    print("selection_view.filter_change", measure([&](int i) {
              data.setUserFilterExpression(expression);
              data.SetViewFlags(i % 2 ? 0 : TDatenmodul::UserFilter);
              paint(*view);
          }));
    data.SetViewFlags(0);

    print("selection_view.select_all", measure([&](int i) {
              if (i % 2)
                  view->deselectAll();
              else
                  view->selectAll();
              paint(*view);
          }));

    QScrollBar* bar = view->grid()->verticalScrollBar();
    std::vector<double> steps;
    print("selection_view.scroll_top_to_bottom", measure([&](int) {
              bar->setValue(bar->minimum());
              paint(*view);
              while (bar->value() < bar->maximum()) {
                  QElapsedTimer step;
                  step.start();
                  bar->setValue(bar->value() + bar->pageStep());
                  paint(*view);
                  steps.push_back(step.nsecsElapsed() / 1e6);
              }
          }));
    print("selection_view.scroll_longest_step", *std::max_element(steps.begin(), steps.end()));
    print("selection_view.rows", view->model()->rowCount(), "count");
    view.reset();
    Platform::setMessages(nullptr);
    return 0;
}
