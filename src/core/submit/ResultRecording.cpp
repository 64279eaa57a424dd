/*
 * Copies each result of a run into two status reports and, after the run, stamps the
 * last-registered date of the services it reached. UpdateLastRegistered picks the current run's
 * entries whose code passes ResultCodes::stampsLastRegistered, looks each service up by name and
 * hands the numbers to StampLastRegistered, which widens the table view, posts the date row by row
 * and restores the saved view state.
 */
#include "core/submit/ResultRecording.h"

#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/services/TDatenmodul.h"
#include "core/submit/ResultCodes.h"

namespace {

void appendCopy(const TStatusberichtItem& result, TStatusbericht& report)
{
    // Each report gets a fresh entry from Add with the fields copied one by one, so neither report
    // holds the caller's result object.
    TStatusberichtItem* entry = report.Add();
    entry->SetDate(result.Date());
    entry->SetSuchdienst(result.Suchdienst());
    const TStatusberichtDetails& from = result.Details();
    TStatusberichtDetails& to = entry->Details();
    to.SetFehlermeldung(from.Fehlermeldung());
    to.SetFehlercode(from.Fehlercode());
    to.SetEngineNr(from.EngineNr());
    to.SetURLAnmeldeseite(from.URLAnmeldeseite());
    to.SetPfadAntwortSeite(from.PfadAntwortSeite());
}

} // namespace

void RecordResult(const TStatusberichtItem& result, TStatusbericht& projectReport,
                  TStatusbericht& currentRunReport)
{
    appendCopy(result, projectReport);
    appendCopy(result, currentRunReport);
}

void StampLastRegistered(TDatenmodul& data, const QList<qint32>& services, double now)
{
    if (services.isEmpty())
        return;
    // The view state is saved before the whole table is shown, so services hidden by a filter can
    // be located; on any exception the pending edit is cancelled, the view put back and the error
    // passed on.
    const TDatenmodul::ViewState saved = data.viewState();
    try {
        data.showWholeTable(TDatenmodul::nameIndex());
        for (const qint32 nr : services) {
            // A number no longer in the table is skipped without an error.
            if (!data.locate(nr))
                continue;
            data.setFieldValue(ServiceField::ZuletztRegistriert, now);
            data.Post();
        }
    } catch (...) {
        data.Cancel();
        data.restoreViewState(saved);
        throw;
    }
    data.restoreViewState(saved);
}

void UpdateLastRegistered(TSdProjectData& project, const TStatusbericht& currentRunReport,
                          TDatenmodul& data, double now)
{
    // The project is marked changed even when the table is closed and no date can be stamped.
    project.SetGeaendert(true);
    if (!data.isOpen())
        return;
    QList<qint32> succeeded;
    for (int i = 0; i < currentRunReport.Count(); ++i) {
        const TStatusberichtItem* entry = currentRunReport.Items(i);
        // Code 0 (manual submission) and HTTP codes up to 399 count; -1 and the time-out code do
        // not: entries with 200, 0 and -1 stamp the first two services.
        if (!ResultCodes::stampsLastRegistered(entry->Details().Fehlercode()))
            continue;
        if (const TServiceRecord* service = data.recordByName(entry->Suchdienst()))
            succeeded.append(service->nr());
    }
    StampLastRegistered(data, succeeded, now);
}
