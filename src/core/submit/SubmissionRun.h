#pragma once

#include "core/submit/SubmissionJob.h"

#include <QObject>
#include <QString>

class QEventLoop;
class TDatenmodul;
class TRegistryEintraege;
class TSdProjectData;
class TStatusbericht;
class TStatusberichtItem;
class TvtPostIt;

// One automatic submission from the ticked services to the dated report, without any
// window: the selection snapshot, the services and jobs, the poster run with every
// result recorded in the project's report and in the current-run report, the formatted
// report, the ticks put back and the last-registered dates. The progress window and a
// command-line front end drive the same steps. User-interface thread only; Run keeps
// the event loop going while the poster works.
class SubmissionRun final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubmissionRun)

public:
    SubmissionRun(TSdProjectData& project, TDatenmodul& data, TRegistryEintraege& settings,
                  TStatusbericht& currentRunReport, QString programFolder,
                  QObject* parent = nullptr);
    ~SubmissionRun() override;

    // The poster's connection, thread, time-out and reply-folder settings from the
    // global settings.
    static void ConfigurePoster(TvtPostIt& poster, const TRegistryEintraege& settings);

    enum class Snapshot { Take, AlreadyTaken };
    // Writes the selection snapshot (unless the caller has just done so), gathers the ticked services of the view and builds their jobs.
    // A service that needs the site's IndexNow key while its host has none is no job:
    // it is listed in Unsendable() with a message that says how to set a key up, and
    // recorded nowhere. Of several IndexNow endpoints only the first is sent to (they
    // share each URL with one another); the others are listed in the same way. Returns the number of jobs. Throws SdError, before anything else
    // has changed, when the snapshot cannot be written: without it the ticks could not
    // be put back after the run.
    int Prepare(Snapshot snapshot = Snapshot::Take);

    // A ticked service that Prepare left out, and why. A service that needs what the
    // site lacks is a failure; a second IndexNow endpoint, left out because the first
    // shares every URL with it, is none.
    struct Unsendable
    {
        QString service;
        qint32 nr = 0;
        QString reason;
        bool failure = true;
    };
    const QList<Unsendable>& UnsendableServices() const { return m_unsendable; }
    // The services of UnsendableServices() with their reasons, one a line, for a message.
    QString UnsendableText() const;
    // The message of a snapshot that could not be written.
    static QString SnapshotFailedText(const QString& path, const QString& error);
    const TEnginesToSend& Jobs() const { return m_jobs; }

    // The prepared jobs that have no successful result yet, in job-list order: what the
    // next Run sends.
    TEnginesToSend JobsToSend() const;

    // Sends the prepared jobs (the first Run after Prepare empties the current-run
    // report first) and returns when every started job has reported (after
    // Cancel: when the aborted requests have come back as well). A Run after a cancelled
    // one sends only the jobs that have not succeeded, so no service that accepted the
    // site gets it twice; the counts are those of this Run's jobs, and the current-run
    // report keeps one entry per job, its latest result.
    void Run();
    // Ends the run: jobs not yet handed out are dropped, running requests are aborted
    // and still report.
    void Cancel();
    bool IsRunning() const { return m_running; }
    bool Cancelled() const { return m_cancelled; }

    // After a run: the formatted report of the run, the ticks of the snapshot put back
    // and the last-registered dates of the services that succeeded. Returns whether a
    // report file was written.
    bool Finish();
    // Why Finish wrote no report; empty after a report was written.
    const QString& ReportError() const { return m_reportError; }
    // Whether Finish shows a report failure in the window's error box (the default) or
    // leaves it to the caller with ReportError().
    void SetReportFailureShown(bool shown) { m_reportFailureShown = shown; }
    // Puts back the ticks of the snapshot, with the wait window meanwhile.
    void PutTicksBack();

    // Prepare, Run and Finish. With no job the snapshot is put back and nothing is sent;
    // returns false then.
    bool Execute();

    TvtPostIt& Poster() const { return *m_poster; }
    // The results of the latest Run.
    int Successes() const { return m_successes; }
    int Failures() const { return m_failures; }
    // The position in Jobs() of the job a result of the poster's current run belongs
    // to; -1 for none.
    int JobOf(const TStatusberichtItem* result) const;

Q_SIGNALS:
    // A result has been copied into both reports.
    void resultRecorded(const TStatusberichtItem& result);
    // Every started job has reported.
    void runEnded();

private:
    void threadsChanged(int active);
    void preparePageBatch();
    // Writes an answer to the job's batch of pages into the page store, each answer of
    // a batch that is tried again as well as its last one.
    void recordPageBatch(const TStatusberichtItem& result, int status, const QString& text, int outcome);
    void record(const TStatusberichtItem& result);

    TSdProjectData& m_project;
    TDatenmodul& m_data;
    TRegistryEintraege& m_settings;
    TStatusbericht& m_currentRunReport;
    QString m_programFolder;
    TvtPostIt* m_poster = nullptr;
    TEnginesToSend m_jobs;
    QList<bool> m_succeeded; // per job of m_jobs
    QList<const TStatusberichtItem*> m_entryOfJob; // per job: its entry in the current-run report
    QList<Unsendable> m_unsendable;
    QString m_reportError;
    bool m_reportFailureShown = true;
    QList<int> m_sending; // positions in m_jobs of the jobs handed to the poster
    QEventLoop* m_endWait = nullptr;
    bool m_running = false;
    bool m_handingOut = false;
    bool m_cancelled = false;
    bool m_reportCleared = false; // the current-run report was emptied for these jobs
    int m_successes = 0;
    int m_failures = 0;
};
