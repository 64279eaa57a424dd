/*
 * Drives one automatic submission through Prepare, Run and Finish, which must be called in that
 * order; Execute chains the three. Prepare takes the tick snapshot, gathers the services, sets
 * aside in m_unsendable those that cannot or need not be sent, builds m_jobs, and may turn the
 * IndexNow job into a batch of changed pages. Run hands every job not yet succeeded to the
 * TvtPostIt poster and waits in a nested event loop. The poster's signals reach record and
 * recordPageBatch, which find each result's job through m_sending. Finish writes the report, puts
 * the ticks back and updates the last-registered dates.
 */
#include "core/submit/SubmissionRun.h"

#include "core/pages/IndexNowBatch.h"
#include "core/pages/PageStore.h"
#include "core/pages/PageSubmission.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/platform/WaitIndicator.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/report/RunReport.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/IndexNowKeys.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/services/ServiceSchema.h"
#include "core/platform/TDateTime.h"
#include "core/settings/UserAgent.h"
#include "core/submit/IndexNow.h"
#include "core/submit/ResultCodes.h"
#include "core/submit/ResultRecording.h"
#include "core/submit/SubmissionStart.h"
#include "core/submit/TvtPostIt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QPointer>

namespace {

// Gives this file's messages the translation context SubmissionRun.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(SubmissionRun)
};

// Hides the wait window however the step ends.
class WaitScope
{
public:
    // Shows the wait window when constructed, and the destructor hides it, so an early return or
    // an exception inside a step still takes the window down.
    WaitScope(const QString& text)
    {
        Platform::waitIndicator().showWait(Tr::tr("Please wait ..."), text,
                                           false, false);
    }
    ~WaitScope() { Platform::waitIndicator().hideWait(); }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;
};

} // namespace

SubmissionRun::SubmissionRun(TSdProjectData& project, TDatenmodul& data,
                             TRegistryEintraege& settings, TStatusbericht& currentRunReport,
                             QString programFolder, QObject* parent)
    : QObject(parent)
    , m_project(project)
    , m_data(data)
    , m_settings(settings)
    , m_currentRunReport(currentRunReport)
    , m_programFolder(std::move(programFolder))
    , m_poster(new TvtPostIt(this))
{
    // The poster is a child of this object and is deleted with it. Its completion, thread-count
    // and page-batch signals are routed to the private recorders below.
    ConfigurePoster(*m_poster, m_settings);
    connect(m_poster, &TvtPostIt::OnPostComplete, this,
            [this](TStatusberichtItem* result) { record(*result); });
    connect(m_poster, &TvtPostIt::OnPostThreadsChange, this,
            [this](int active, int) { threadsChanged(active); });
    connect(m_poster, &TvtPostIt::OnPageBatch, this,
            [this](TStatusberichtItem* result, int status, const QString& text, int outcome) {
                recordPageBatch(*result, status, text, outcome);
            });
    connect(m_poster, &TvtPostIt::OnPageBatchRetry, this,
            [this](TStatusberichtItem* result, int status, const QString& text, qint64) {
                // An answer whose batch will be tried again is stored with the temporary outcome,
                // whatever status it carries.
                recordPageBatch(*result, status, text, int(IndexNowBatch::Outcome::Temporary));
            });
}

SubmissionRun::~SubmissionRun()
{
    // If this object is destroyed while Run waits in its nested loop, the loop is stopped so that
    // Run can return. Run then finds its QPointer null and touches no member.
    if (m_endWait)
        m_endWait->quit();
}

void SubmissionRun::ConfigurePoster(TvtPostIt& poster, const TRegistryEintraege& settings)
{
    // Only the value 1 selects the global proxy. Any other value clears the proxy host and
    // credentials and sets the port to 80.
    if (settings.proxyVorauswahl == 1) {
        poster.SetProxy(settings.globProxy);
        poster.SetProxyPort(settings.globProxyPort);
        poster.SetProxyUsername(settings.globProxyUsername);
        poster.SetProxyPassword(settings.globProxyKennwort);
    } else {
        poster.SetProxy(QString());
        poster.SetProxyPort(QStringLiteral("80"));
        poster.SetProxyUsername(QString());
        poster.SetProxyPassword(QString());
    }
    // Out-of-range thread counts are refused by the poster (and before that by the
    // submit command); the poster then keeps its default.
    if (settings.globAnzThreads >= 1 && settings.globAnzThreads <= TvtPostIt::kMaxThreadsLimit)
        poster.SetMaxThreads(settings.globAnzThreads);
    // The thread count above is applied only inside 1..kMaxThreadsLimit. Every other setting is
    // copied unconditionally, with reply pages always saved and no progress dialog of the poster's
    // own.
    poster.SetTimeOut(settings.timeOut);
    poster.SetUserAgent(UserAgent::of(settings));
    poster.SetStorageDirectory(settings.stammHTML);
    poster.SetDirType(settings.htmlDirTyp);
    poster.SetSaveReplyPages(true);
    poster.SetUseEmbeddedPrgsDlg(false);
}

int SubmissionRun::Prepare(Snapshot snapshot)
{
    // A pending edit of the service table is posted first, so that both the snapshot and the
    // gathered services include it.
    m_data.PostPendingEdit();
    if (snapshot == Snapshot::Take) {
        QString error;
        if (!m_data.SaveSelectionSnapshot(&error))
            throw SdError(SnapshotFailedText(m_data.snapshotPath(), error));
    }
    // The current-run report keeps the last run until this one really starts: a
    // question answered with Cancel leaves it as it was.
    m_reportCleared = false;
    // Drops the state of an earlier Prepare or Run. m_succeeded and m_entryOfJob are sized again
    // at the end, once the job list is final.
    m_jobs.clear();
    m_succeeded.clear();
    m_entryOfJob.clear();
    m_sending.clear();
    m_unsendable.clear();
    WaitScope wait(Tr::tr("Preparing transfer, please wait ..."));
    TEnginesArray services = GatherServices(m_data, m_project.Status());
    const TProjektDetails& details = m_project.ProjektDetails();
    m_successes = 0;
    m_failures = 0;
    // Without a valid IndexNow key for the site's host, every service that needs one goes to
    // m_unsendable as a failure, with a message naming the host. The remaining services go on.
    if (!IndexNowKeys::isValidKey(HostDetails::of(details, m_settings.indexNowKeys).indexNowKey)) {
        const QString reason = IndexNow::NoKeyText(IndexNowKeys::hostOf(details.URL()));
        TEnginesArray sendable;
        for (const TDetailEngine& service : std::as_const(services)) {
            if (NeedsIndexNowKey(service))
                m_unsendable.append({ service.Name.left(TOneEngine::kNameLength), service.Nr, reason });
            else
                sendable.append(service);
        }
        services = std::move(sendable);
    }
    // Every IndexNow endpoint hands what it gets to all the others: one is enough, and
    // more send the same URL again and again.
    QString firstIndexNow;
    // Keeps the first key-needing service in list order and lists the rest as non-failures.
    // Example: services A (IndexNow), B (plain), C (IndexNow) leave A and B, and C is listed with
    // a reason naming A.
    TEnginesArray once;
    for (const TDetailEngine& service : std::as_const(services)) {
        if (!NeedsIndexNowKey(service)) {
            once.append(service);
        } else if (firstIndexNow.isEmpty()) {
            firstIndexNow = service.Name;
            once.append(service);
        } else {
            m_unsendable.append({ service.Name.left(TOneEngine::kNameLength), service.Nr,
                                  Tr::tr("Not sent: IndexNow engines share every URL they "
                                         "receive with one another, so it goes to %1 only.",
                                         "IDS_IndexNowEinmal")
                                      .arg(firstIndexNow),
                                  false });
        }
    }
    services = std::move(once);
    // Passes one set of details, the project's, so each service that can be built yields exactly
    // one job.
    BuildJobList(m_jobs, TKenndatenDetails { &details }, services, m_settings.indexNowKeys);
    preparePageBatch();
    // These are sized after preparePageBatch because it may remove a job. Every job starts
    // unsucceeded and without a report entry.
    m_succeeded = QList<bool>(m_jobs.size(), false);
    m_entryOfJob = QList<const TStatusberichtItem*>(m_jobs.size(), nullptr);
    return int(m_jobs.size());
}

// A site whose pages the page store knows beyond its address gets them, not its address
// alone: the IndexNow job becomes one POST naming the changed pages. With nothing
// changed the job is dropped: sending the same address every run is what engines call
// spam.
void SubmissionRun::preparePageBatch()
{
    // The store file sits in the DATEN folder under the program folder. Without that file the jobs
    // stay exactly as BuildJobList made them.
    const QString storePath = QDir(m_programFolder).filePath(QStringLiteral("DATEN/") + PageStore::fileName());
    if (!QFileInfo::exists(storePath))
        return;
    // Only the first IndexNow job is looked at, since every path through the loop body after it
    // returns.
    for (qsizetype i = 0; i < m_jobs.size(); ++i) {
        TOneEngine& job = m_jobs[i];
        if (!job.IndexNow)
            continue;
        PageStore store;
        // A store that cannot be opened, a host with no found pages, or no service record for the
        // job's number each leave the job as the plain address submission.
        if (!store.openFile(storePath))
            return; // the address alone, as before
        const TProjektDetails& details = m_project.ProjektDetails();
        const HostDetails host = HostDetails::of(details, m_settings.indexNowKeys);
        const QString hostName = IndexNowKeys::hostOf(details.URL());
        const TServiceRecord* service = m_data.recordByNr(job.EngineNr);
        if (!store.hasFoundPages(hostName) || !service)
            return;
        QList<PageStore::Page> chosen = PageSubmission::Choose(store, hostName, PageSubmission::Choice::Changed);
        // With no changed page the job is removed and listed as unsendable with failure false, so
        // it is not counted as a failure.
        if (chosen.isEmpty()) {
            m_unsendable.append({ job.Name, job.EngineNr,
                                  Tr::tr("Not sent: no page of %1 has changed since it was last "
                                         "submitted.")
                                      .arg(hostName),
                                  false });
            m_jobs.removeAt(i);
            return;
        }
        // One batch a run; the rest stay changed for the next one.
        chosen = chosen.mid(0, IndexNowBatch::kMaxUrls);
        QStringList urls;
        for (const PageStore::Page& page : std::as_const(chosen)) {
            urls.append(page.url);
            job.PageIds.append(page.id);
        }
        // The job becomes a POST to the service's Action address carrying the JSON body. PageIds
        // hold the store ids of exactly the URLs sent, so the answer can be written back to those
        // pages.
        job.URL = service->text(ServiceField::Action);
        job.PostData = QString::fromUtf8(
            IndexNowBatch::Body(hostName, host.indexNowKey, host.indexNowKeyLocation, urls));
        job.Pages = int(urls.size());
        return;
    }
}

void SubmissionRun::recordPageBatch(const TStatusberichtItem& result, int status, const QString& text,
                                    int outcome)
{
    // Answers that belong to no job of this run, or to a job without a page batch, are ignored.
    const int job = JobOf(&result);
    if (job < 0 || m_jobs.at(job).PageIds.isEmpty())
        return;
    // A cancelled batch has no answer of its own: the one it waited after came as an
    // answer to be retried and is recorded; one never answered leaves the pages as they were.
    if (outcome == int(IndexNowBatch::Outcome::Cancelled))
        return;
    PageStore store;
    PageStore::Submission submission;
    submission.timeMs = QDateTime::currentMSecsSinceEpoch();
    submission.endpoint = m_jobs.at(job).URL;
    submission.status = status;
    submission.message = text;
    // Any outcome other than Success or Permanent is stored as Temporary.
    submission.outcome = outcome == int(IndexNowBatch::Outcome::Success) ? PageStore::Outcome::Success
        : outcome == int(IndexNowBatch::Outcome::Permanent)              ? PageStore::Outcome::Permanent
                                                                         : PageStore::Outcome::Temporary;
    // A store that cannot be opened or written only produces an error message; the run itself goes
    // on.
    if (!store.open(m_programFolder) || !store.recordSubmission(m_jobs.at(job).PageIds, submission))
        Platform::messages().error(Tr::tr("The answer to the pages could not be written into the page "
                                          "store %1: %2")
                                       .arg(QDir::toNativeSeparators(store.path()), store.errorString()));
}

QString SubmissionRun::UnsendableText() const
{
    QStringList lines;
    for (const Unsendable& u : m_unsendable)
        lines.append(u.service + QStringLiteral(": ") + u.reason);
    // Joins the lines with a carriage return.
    return lines.join(u'\r');
}

QString SubmissionRun::SnapshotFailedText(const QString& path, const QString& error)
{
    return Tr::tr("The current selection of search services could not be saved to %1 (%2). "
                  "Nothing has been submitted.",
                  "IDS_SnapshotFailed")
        .arg(path, error);
}

TEnginesToSend SubmissionRun::JobsToSend() const
{
    TEnginesToSend jobs;
    for (qsizetype i = 0; i < m_jobs.size(); ++i) {
        // value() yields false for a position beyond m_succeeded, so before Prepare has sized it,
        // every job counts as not yet sent.
        if (!m_succeeded.value(i))
            jobs.append(m_jobs.at(i));
    }
    return jobs;
}

int SubmissionRun::JobOf(const TStatusberichtItem* result) const
{
    // The poster numbers results by their position in the list given to Start, and m_sending maps
    // that position back into m_jobs. Example: m_sending {0, 2, 3} maps poster index 1 to job 2.
    const int sent = m_poster->JobIndex(result);
    return sent >= 0 && sent < m_sending.size() ? m_sending.at(sent) : -1;
}

void SubmissionRun::record(const TStatusberichtItem& result)
{
    const int job = JobOf(&result);
    // A job sent again after a cancelled run replaces its earlier result in the report
    // of the run; the project's report keeps every attempt.
    if (job >= 0 && m_entryOfJob.at(job)) {
        for (int i = 0; i < m_currentRunReport.Count(); ++i) {
            if (m_currentRunReport.Items(i) == m_entryOfJob.at(job)) {
                m_currentRunReport.Delete(i);
                break;
            }
        }
        m_entryOfJob[job] = nullptr;
    }
    // After RecordResult, the last entry of the current-run report is taken as this job's entry,
    // for the next replacement.
    RecordResult(result, m_project.Status(), m_currentRunReport);
    if (job >= 0 && m_currentRunReport.Count() > 0)
        m_entryOfJob[job] = m_currentRunReport.Items(m_currentRunReport.Count() - 1);
    m_project.SetGeaendert(true);
    // A result that ResultCodes counts as success marks its job, so a later Run leaves that job
    // out.
    if (ResultCodes::countsAsSuccessInProgress(result.Details().Fehlercode())) {
        ++m_successes;
        if (job >= 0)
            m_succeeded[job] = true;
    } else {
        ++m_failures;
    }
    Q_EMIT resultRecorded(result);
}

void SubmissionRun::Run()
{
    // A Run called while another is still waiting in its loop returns at once.
    if (m_running)
        return;
    m_running = true;
    m_cancelled = false;
    // Only the first Run after Prepare empties the current-run report. A Run after a cancelled one
    // therefore keeps the entries of jobs that succeeded earlier.
    if (!m_reportCleared) {
        m_currentRunReport.Clear();
        m_reportCleared = true;
    }
    // Jobs that succeeded in an earlier, cancelled run are not sent again; the counts
    // are those of the jobs this run sends.
    m_successes = 0;
    m_failures = 0;
    m_sending.clear();
    // Example: four jobs, of which job 1 succeeded earlier. m_sending becomes {0, 2, 3} and three
    // jobs go to the poster.
    TEnginesToSend jobs;
    for (qsizetype i = 0; i < m_jobs.size(); ++i) {
        if (!m_succeeded.at(i)) {
            m_sending.append(int(i));
            jobs.append(m_jobs.at(i));
        }
    }
    // With nothing left to send, runEnded is still emitted, so a caller waiting for it goes on.
    if (jobs.isEmpty()) {
        m_running = false;
        Q_EMIT runEnded();
        return;
    }
    // If this object was destroyed while Start ran, the QPointer is null and no member is touched
    // afterwards.
    const QPointer<SubmissionRun> self(this);
    m_handingOut = true;
    m_poster->Start(jobs);
    if (!self)
        return;
    m_handingOut = false;
    // If every request ended during Start, the zero count has already been reported and a loop
    // would never be quit. The loop is therefore entered only while requests are active.
    if (m_poster->ActiveCount() > 0) {
        QEventLoop wait;
        m_endWait = &wait;
        wait.exec();
        if (!self)
            return;
        m_endWait = nullptr;
    }
    m_running = false;
    Q_EMIT runEnded();
}

void SubmissionRun::Cancel()
{
    // Does nothing outside a Run. Stop aborts the running requests, which still report, so Run
    // returns only after them.
    if (!m_running)
        return;
    m_cancelled = true;
    m_poster->Stop();
}

void SubmissionRun::threadsChanged(int active)
{
    // Quits Run's wait when the last request ends. A zero reported while Start is still handing
    // jobs out, or while no loop waits, is ignored.
    if (active == 0 && !m_handingOut && m_endWait)
        m_endWait->quit();
}

bool SubmissionRun::Finish()
{
    WaitScope wait(Tr::tr("Generating status report, please wait ..."));
    m_reportError.clear();
    // The report is written first, and its failure is kept in m_reportError, shown in the error
    // box unless SetReportFailureShown(false) was called.
    const bool written = RunReport::WriteRunReport(m_currentRunReport, m_project.ProjektDetails(),
                                                   m_settings, m_programFolder, &m_reportError,
                                                   m_reportFailureShown);
    // Each step runs whatever the one before it met: a database that refuses the dates
    // must not keep the ticks from coming back, nor the caller from its own steps.
    try {
        m_data.LoadSelectionSnapshot();
    } catch (const SdError& e) {
        Platform::messages().error(e.text());
    }
    try {
        UpdateLastRegistered(m_project, m_currentRunReport, m_data);
    } catch (const SdError& e) {
        Platform::messages().error(e.text());
    }
    // The return value reflects only the report file; errors of the two later steps were already
    // shown.
    return written;
}

void SubmissionRun::PutTicksBack()
{
    WaitScope wait(Tr::tr("Resetting search service database. Please wait ..."));
    m_data.LoadSelectionSnapshot();
}

bool SubmissionRun::Execute()
{
    // An SdError from Prepare passes to the caller. With no jobs, the ticks of the fresh snapshot
    // are put back and nothing is sent.
    if (Prepare() == 0) {
        PutTicksBack();
        return false;
    }
    Run();
    // Execute returns true even when Finish wrote no report; ReportError() tells why.
    Finish();
    return true;
}
