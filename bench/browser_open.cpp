// The submission browser as the user meets it: the first opening of the window (the web
// engine starts here and nowhere earlier), opening a service's page, and filling a form
// of ten fields. Each figure is the median of several runs. Prints "name value unit".
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/services/ServiceSchema.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/manual/TfrmBrowserAnmeldung.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr int kFields = 10;

// Takes the vector by value so that sorting leaves the caller's data untouched. For an even count
// it returns the upper middle value, so four values give index 2. The vector must not be empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One manual service whose page is a local file with a form of kFields inputs.
bool createDatabase(const QString& folder, const QString& page)
{
    QDir().mkpath(folder + QStringLiteral("DATEN"));
    {
        // The handle is scoped so that it is gone before removeDatabase, as Qt requires.
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(folder + QStringLiteral("DATEN/services.db"));
        if (!db.open())
            return false;
        ServiceSchema::createTables(db);
        TServiceRecord r;
        r.setValue(ServiceField::Nr, 1);
        r.setValue(ServiceField::Name, QStringLiteral("Bench"));
        r.setValue(ServiceField::NurManuell, 1);
        r.setValue(ServiceField::FormNumber, 1);
        r.setValue(ServiceField::ManuellURL, QUrl::fromLocalFile(page).toString());
        ServiceSchema::insertService(db, r);
        for (int i = 0; i < kFields; ++i)
            ServiceSchema::insertFieldPair(db, 1, QStringLiteral("f%1;").arg(i), 1 + i % 4);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // An explicitly set variable wins; otherwise SENDORA_WEBVIEW_MODULE_PATH is used.
    if (qEnvironmentVariableIsEmpty("SENDORA_WEBVIEW_MODULE"))
        qputenv("SENDORA_WEBVIEW_MODULE", SENDORA_WEBVIEW_MODULE_PATH);
    // Qt requires this attribute to be set before the QApplication is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    StderrMessages messages;
    Platform::setMessages(&messages);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString page = folder + QStringLiteral("form.html");
    // The page's inputs f0 to f9 match the field pairs that createDatabase stores.
    QByteArray html = "<!DOCTYPE html><html><body><form>";
    for (int i = 0; i < kFields; ++i)
        html += "<input name=\"f" + QByteArray::number(i) + "\">";
    html += "</form></body></html>";
    QFile file(page);
    // A short write counts as a failure, just like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size())
        return 1;
    file.close();
    if (!createDatabase(folder, page))
        return 1;

    TDatenmodul data;
    if (!data.DataModuleCreate(folder))
        return 1;
    TRegistryEintraege settings(folder);
    TSdProjectData project;
    project.ProjektDetails().SetTitle(QStringLiteral("A & B"));
    project.ProjektDetails().SetURL(QStringLiteral("https://www.example.com/"));
    TStatusbericht run;

    std::vector<double> firstOpen;
    std::vector<double> openPage;
    std::vector<double> fill;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        // A new window is built in every run, so each firstOpen figure includes its construction,
        // showing it and one event pass.
        TfrmBrowserAnmeldung browser(data, settings);
        browser.setProject(&project, &run);
        browser.setServices({ QStringLiteral("Bench") });
        browser.showOnNavigate()->setChecked(false);
        browser.show();
        QCoreApplication::processEvents();
        firstOpen.push_back(double(timer.nsecsElapsed()) / 1e6);
        browser.selectEntry(0);
        timer.restart();
        // Exit codes 2 and 3 tell a failed navigation apart from a failed fill.
        if (!browser.navigateSelected())
            return 2;
        openPage.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        if (!browser.fillSelected())
            return 3;
        fill.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // The first run starts the engine; later windows find it running.
    std::printf("manual.browser_first_open %.1f ms\n", firstOpen.front());
    // Needs kRuns of at least 2: the median covers runs 2 to 5 and leaves out the engine start.
    std::printf("manual.browser_open_again %.1f ms\n",
                median(std::vector<double>(firstOpen.begin() + 1, firstOpen.end())));
    std::printf("manual.open_service_page %.1f ms\n", median(openPage));
    std::printf("manual.fill_form_%d_fields %.1f ms\n", kFields, median(fill));
    return 0;
}
