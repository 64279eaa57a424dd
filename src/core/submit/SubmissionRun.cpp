#include "core/submit/SubmissionRun.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/platform/WaitIndicator.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/report/RunReport.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/platform/TDateTime.h"
#include "core/submit/IndexNow.h"
#include "core/submit/ResultCodes.h"
#include "core/submit/ResultRecording.h"
#include "core/submit/SubmissionStart.h"
#include "core/submit/TvtPostIt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(SubmissionRun)
};

// Hides the wait window however the step ends.
class WaitScope
{
public:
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
    ConfigurePoster(*m_poster, m_settings);
    connect(m_poster, &TvtPostIt::OnPostComplete, this, [this](TStatusberichtItem* result) {
        RecordResult(*result, m_project.Status(), m_currentRunReport);
        m_project.SetGeaendert(true);
        if (ResultCodes::countsAsSuccessInProgress(result->Details().Fehlercode())) {
            ++m_successes;
            const int job = JobOf(result);
            if (job >= 0)
                m_succeeded[job] = true;
        } else {
            ++m_failures;
        }
        Q_EMIT resultRecorded(*result);
    });
    connect(m_poster, &TvtPostIt::OnPostThreadsChange, this,
            [this](int active, int) { threadsChanged(active); });
}

SubmissionRun::~SubmissionRun()
{
    if (m_endWait)
        m_endWait->quit();
}

void SubmissionRun::ConfigurePoster(TvtPostIt& poster, const TRegistryEintraege& settings)
{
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
    poster.SetTimeOut(settings.timeOut);
    poster.SetStorageDirectory(settings.stammHTML);
    poster.SetDirType(settings.htmlDirTyp);
    poster.SetSaveReplyPages(true);
    poster.SetUseEmbeddedPrgsDlg(false);
}

int SubmissionRun::Prepare(Snapshot snapshot)
{
    m_data.PostPendingEdit();
    if (snapshot == Snapshot::Take) {
        QString error;
        if (!m_data.SaveSelectionSnapshot(&error))
            throw SdError(SnapshotFailedText(m_data.snapshotPath(), error));
    }
    m_currentRunReport.Clear();
    m_jobs.clear();
    m_succeeded.clear();
    m_sending.clear();
    WaitScope wait(Tr::tr("Preparing transfer, please wait ..."));
    TEnginesArray services = GatherServices(m_data, m_project.Status());
    const TProjektDetails& details = m_project.ProjektDetails();
    m_refused = 0;
    m_successes = 0;
    m_failures = 0;
    if (!IndexNowKeys::isValidKey(HostDetails::of(details, m_settings.indexNowKeys).indexNowKey)) {
        for (qsizetype i = services.size() - 1; i >= 0; --i) {
            if (NeedsIndexNowKey(services.at(i))) {
                refuse(services.at(i), IndexNow::NoKeyText(IndexNowKeys::hostOf(details.URL())));
                services.removeAt(i);
            }
        }
    }
    BuildJobList(m_jobs, TKenndatenDetails { &details }, services, m_settings.indexNowKeys);
    m_succeeded = QList<bool>(m_jobs.size(), false);
    return int(m_jobs.size()) + m_refused;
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
        if (!m_succeeded.value(i))
            jobs.append(m_jobs.at(i));
    }
    return jobs;
}

int SubmissionRun::JobOf(const TStatusberichtItem* result) const
{
    const int sent = m_poster->JobIndex(result);
    return sent >= 0 && sent < m_sending.size() ? m_sending.at(sent) : -1;
}

void SubmissionRun::refuse(const TDetailEngine& service, const QString& reason)
{
    TStatusberichtItem result;
    result.SetSuchdienst(service.Name.left(TOneEngine::kNameLength));
    result.SetDate(TDateTime::now());
    TStatusberichtDetails& details = result.Details();
    details.SetFehlermeldung(reason);
    details.SetFehlercode(ResultCodes::kError);
    details.SetEngineNr(service.Nr);
    details.SetURLAnmeldeseite(service.ManuellURL);
    RecordResult(result, m_project.Status(), m_currentRunReport);
    m_project.SetGeaendert(true);
    ++m_refused;
    ++m_failures;
    Q_EMIT resultRecorded(result);
}

void SubmissionRun::Run()
{
    if (m_running)
        return;
    m_running = true;
    m_cancelled = false;
    // Jobs that succeeded in an earlier, cancelled run stay counted and are not sent
    // again; the others are sent and counted anew.
    m_failures = m_refused;
    m_sending.clear();
    TEnginesToSend jobs;
    for (qsizetype i = 0; i < m_jobs.size(); ++i) {
        if (!m_succeeded.at(i)) {
            m_sending.append(int(i));
            jobs.append(m_jobs.at(i));
        }
    }
    if (jobs.isEmpty()) {
        m_running = false;
        Q_EMIT runEnded();
        return;
    }
    const QPointer<SubmissionRun> self(this);
    m_handingOut = true;
    m_poster->Start(jobs);
    if (!self)
        return;
    m_handingOut = false;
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
    if (!m_running)
        return;
    m_cancelled = true;
    m_poster->Stop();
}

void SubmissionRun::threadsChanged(int active)
{
    if (active == 0 && !m_handingOut && m_endWait)
        m_endWait->quit();
}

bool SubmissionRun::Finish()
{
    WaitScope wait(Tr::tr("Generating status report, please wait ..."));
    const bool written = RunReport::WriteRunReport(m_currentRunReport, m_project.ProjektDetails(),
                                                   m_settings, m_programFolder);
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
    return written;
}

void SubmissionRun::PutTicksBack()
{
    WaitScope wait(Tr::tr("Resetting search service database. Please wait ..."));
    m_data.LoadSelectionSnapshot();
}

bool SubmissionRun::Execute()
{
    if (Prepare() == 0) {
        PutTicksBack();
        return false;
    }
    Run();
    Finish();
    return true;
}
