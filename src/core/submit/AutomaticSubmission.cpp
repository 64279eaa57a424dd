/*
 * Drives one automatic submission. A series of checks runs first, and each can stop with a message
 * and an Outcome. After them a SubmissionRun is prepared, the user confirms it, it runs in the
 * host's progress window and is finished. The project, data module, settings and report are held
 * by reference and shared with the run. The selection snapshot is saved before the remaining
 * checks so that the ticks can be put back afterwards. An SdError in any step becomes
 * Outcome::Failed.
 */
#include "core/submit/AutomaticSubmission.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/project/TSdProjectData.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/submit/SubmissionRun.h"
#include "core/submit/TvtPostIt.h"

#include <QCoreApplication>

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(AutomaticSubmission)
};

QString privateDetailsText()
{
    return Tr::tr("If you prefer to keep certain information private, Enter '---' in the "
                  "respective field.",
                  "IDS_Private");
}

} // namespace

// All collaborators are kept as references, so they must outlive this object.
AutomaticSubmission::AutomaticSubmission(TSdProjectData& project, TDatenmodul& data,
                                         TRegistryEintraege& settings,
                                         TStatusbericht& currentRunReport, QString programFolder,
                                         Host& host)
    : m_project(project)
    , m_data(data)
    , m_settings(settings)
    , m_currentRunReport(currentRunReport)
    , m_programFolder(std::move(programFolder))
    , m_host(host)
{
}

AutomaticSubmission::Outcome AutomaticSubmission::execute(bool fromAssistant)
{
    Messages& messages = Platform::messages();
    // Any answer but Yes refuses the submission.
    if (m_project.URLFehler()
        && messages.confirm(Tr::tr("Current URL could not be accessed during last test. "
                                   "Continue submission?",
                                   "IDS_URLFehler"))
            != Messages::Result::Yes)
        return Outcome::Refused;

    const int threads = m_settings.globAnzThreads;
    // A count outside 1 to kMaxThreadsLimit, such as 0, is refused, and the message names it.
    if (threads < 1 || threads > TvtPostIt::kMaxThreadsLimit) {
        messages.error(Tr::tr("You have activated %1 threads! Activate 1 to 24 threads. Go to "
                              "'Tools/Program options'.)",
                              "IDS_Threads")
                           .arg(threads));
        return Outcome::Refused;
    }

    Outcome outcome = Outcome::Refused;
    try {
        // Posted first, so that the following checks see the values just typed.
        m_data.PostPendingEdit();
        if (!m_project.ProjektDetails().URL().contains(QLatin1String("://"))) {
            messages.error(Tr::tr("Entered URL is invalid. Enter URL in format '%1'.", "IDS_URLUngueltig")
                               .arg(exampleUrl()));
            m_host.showMissingDetail(DetailsSection::Website, QLatin1StringView("URLEdit"));
            return Outcome::Refused;
        }

        // The ticks as they are now come back after the run. Without the snapshot they
        // could not, so nothing is sent.
        QString error;
        // A snapshot that cannot be saved counts as Failed, not Refused.
        if (!m_data.SaveSelectionSnapshot(&error)) {
            messages.error(SubmissionRun::SnapshotFailedText(m_data.snapshotPath(), error));
            return Outcome::Failed;
        }

        if (m_data.rowCount() == 0) {
            messages.information(
                Tr::tr("Select at least one search service before submission!", "IDS_KeineZeilen"));
            return Outcome::Refused;
        }
        if (!checksPass(fromAssistant))
            return Outcome::Refused;

        SubmissionRun run(m_project, m_data, m_settings, m_currentRunReport, m_programFolder);
        outcome = prepareAndRun(run);
    } catch (const SdError& e) {
        messages.error(e.text());
        outcome = Outcome::Failed;
    }
    // Reached after a run or a caught error. The early returns above leave before the view is
    // refreshed.
    m_host.refreshView();
    // Has its own try, so a failure here is shown without changing the outcome.
    try {
        m_data.PostPendingEdit();
    } catch (const SdError& e) {
        messages.error(e.text());
    }
    return outcome;
}

bool AutomaticSubmission::checksPass(bool fromAssistant)
{
    // Outside the assistant, the second argument is true.
    const std::optional<MissingDetail> missing
        = CheckDetailsComplete(m_project.ProjektDetails(), !fromAssistant);
    if (!missing)
        return true;
    m_host.showMissingDetail(missing->section, missing->control);
    // The assistant and the details form get different first sentences, and both are followed by
    // the hint about '---'.
    const QString first = fromAssistant
        ? Tr::tr("Fill in every field of the assistant before the submission can start.",
                 "IDS_AssistentUnvollstaendig")
        : Tr::tr("Complete all form fields in the details form before submission! Complete forms "
                 "now.",
                 "IDS_Unvollstaendig");
    Platform::messages().information(first + QStringLiteral("\r\r") + privateDetailsText());
    return false;
}

AutomaticSubmission::Outcome AutomaticSubmission::prepareAndRun(SubmissionRun& run)
{
    // execute has already saved the snapshot, so Prepare is told not to take another. The count
    // returned is that of the sendable jobs.
    const int count = run.Prepare(SubmissionRun::Snapshot::AlreadyTaken);
    // Services that cannot be sent are no jobs: they are named before anything is
    // asked, and they are neither counted nor recorded.
    if (!run.UnsendableServices().isEmpty()) {
        Platform::messages().warning(
            Tr::tr("These search services cannot be sent and are left out:", "IDS_NichtSendbar")
            + QStringLiteral("\r\r") + run.UnsendableText());
    }
    if (count == 0) {
        Platform::messages().information(
            Tr::tr("No search service for automatic submission selected!", "IDS_KeineAutomatischen"));
        // The run never starts here, so the ticks are restored at once.
        run.PutTicksBack();
        return Outcome::NothingToSend;
    }

    const Messages::Result answer = Platform::messages().show(
        Messages::Kind::Information,
        Tr::tr("You have selected %1 search service(s) for submission.", "IDS_Anzahl").arg(count)
            + QStringLiteral("\r\r")
            + Tr::tr("Make sure you are connected to the Internet! If you are not connected, "
                     "connect now and then click 'OK'.",
                     "IDS_Verbindung"),
        Messages::Buttons::OkCancel);
    if (answer != Messages::Result::Ok)
        return Outcome::Cancelled;

    // When the window is left, Finish is not called and the status report is not shown.
    if (!m_host.runProgressWindow(run))
        return Outcome::WindowLeft;
    run.Finish();
    m_host.refreshView();
    m_host.showStatusReport();
    return Outcome::Completed;
}
