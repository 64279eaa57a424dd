/*
 * Runs the manual submission command as one call, taking everything it needs from the main window
 * through Host. The steps go in a fixed order: post the pending edit, switch the view to kind 2,
 * check the project details, let the user pick services in the selection dialog, load the web
 * engine, list the chosen services by name in the browser dialog, then write the run report and
 * show the status report. A ViewRestorer and a local Safeguard undo the view settings and the
 * project safeguard on every exit after they are created. An SdError from any step ends the
 * command with an error message.
 */
#include "gui/manual/ManualSubmissionCommand.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/report/RunReport.h"
#include "core/services/TDatenmodul.h"
#include "gui/manual/TfrmBrowserAnmeldung.h"
#include "gui/manual/TfrmManuelleAnmeldungAuswahl.h"
#include "gui/manual/WebEngineModule.h"
#include "gui/services/TfrmSuchdiensteAuswahl.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

namespace ManualSubmissionCommand {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ManualSubmissionCommand)
};

// The selection view's commands that act on one service: its context menu up to the
// commands that tick and untick.
QList<QAction*> serviceCommands(TfrmSuchdiensteAuswahl* view)
{
    QList<QAction*> result;
    if (!view || !view->contextMenu())
        return result;
    int separators = 0;
    for (QAction* a : view->contextMenu()->actions()) {
        // Takes the actions up to the third separator, which is not included. The first two
        // separators come along with the commands between them.
        if (a->isSeparator() && ++separators == 3)
            break;
        result.append(a);
    }
    return result;
}

// Puts the view's mode, flags and index back when the command ends, however it ends.
class ViewRestorer
{
public:
    explicit ViewRestorer(TDatenmodul& data)
        : m_data(data)
        , m_mode(data.SubmissionMode())
        , m_flags(data.ViewFlags())
        , m_index(data.indexName())
    { }
    // A destructor must not throw, so an SdError from restoring is shown as a message and stops
    // there.
    ~ViewRestorer()
    {
        try {
            // Posts any edit still open before the index, mode and flags are switched back.
            m_data.PostPendingEdit();
            m_data.setIndexName(m_index);
            m_data.SetSubmissionMode(m_mode);
            m_data.SetViewFlags(m_flags);
        } catch (const SdError& e) {
            Platform::messages().error(e.text());
        }
    }
    Q_DISABLE_COPY_MOVE(ViewRestorer)

private:
    TDatenmodul& m_data;
    int m_mode;
    int m_flags;
    QString m_index;
};

} // namespace

void run(const Host& host)
{
    // Without the data module, the settings or the run report there is nothing to work on, so the
    // command ends silently.
    if (!host.data || !host.settings || !host.currentRun)
        return;
    TDatenmodul& data = *host.data;
    const auto exec
        = [&host](QDialog& dialog) { return host.exec ? host.exec(dialog) : dialog.exec(); };
    try {
        data.PostPendingEdit();
        if (host.view && host.view->kind() != 2)
            host.view->ShowKind(2);
        TSdProjectData* project = host.project ? host.project() : nullptr;
        if (!project)
            return;

        if (const auto missing = CheckDetailsComplete(project->ProjektDetails(), true)) {
            const QString text
                = Texts::tr("You entered no or incomplete website details (website details "
                            "are entered in the 'Details' tab).",
                            "IDS_Unvollstaendig1")
                + QStringLiteral("\r\r")
                + Texts::tr(
                      "Submission assistant makes manual submission considerably easier, as you "
                      "can, for example, copy and import website details using the respective "
                      "buttons.",
                      "IDS_Unvollstaendig2")
                + QStringLiteral("\r\r")
                + Texts::tr("Would you still like to open Submission assistant?",
                            "IDS_Unvollstaendig3");
            // Any answer other than Yes ends the command and, if the host can, leads the user to
            // the first missing detail.
            if (Platform::messages().confirm(text) != Messages::Result::Yes) {
                if (host.showMissingDetail)
                    host.showMissingDetail(*missing);
                return;
            }
        }

        // Created only after the details check, so leaving earlier keeps the view in kind 2
        // without restoring.
        ViewRestorer restore(data);
        QPointer<QWidget> parent(host.parent);
        {
            // The dialog has its own scope, so it is destroyed before the command goes on.
            TfrmManuelleAnmeldungAuswahl selection(data, *host.settings, host.parent);
            if (exec(selection) != QDialog::Accepted)
                return;
        }
        // A parent that existed but was destroyed while the dialog ran (the QPointer is now null)
        // means the window is gone; the command stops.
        if (host.parent && !parent)
            return;

        // The web engine runs inside this process: should it fail so badly that the
        // process ends, the project must not go with it.
        if (host.safeguardProject)
            host.safeguardProject();
        // Its destructor drops the safeguard on every exit from here, including when the engine
        // fails to load. It runs before the ViewRestorer's.
        struct Safeguard
        {
            const Host& host;
            ~Safeguard()
            {
                if (host.dropSafeguard)
                    host.dropSafeguard();
            }
        } safeguard { host };

        // The web engine is loaded now, for the first browser of the run.
        QString engineError;
        if (!WebEngineModule::load(&engineError)) {
            Platform::messages().error(
                Texts::tr("The built-in browser could not be started:", "IDS_KeinBrowser")
                + QLatin1Char('\r') + engineError);
            return;
        }

        // The services are listed sorted by name, in the order the browser dialog then receives
        // them.
        data.setIndexName(TDatenmodul::nameIndex());
        QStringList names;
        for (int row = 0; row < data.rowCount(); ++row)
            names.append(data.viewRecord(row).text(ServiceField::Name));
        // The run report is emptied before the browser dialog writes this run's submissions into
        // it.
        host.currentRun->Clear();

        {
            TfrmBrowserAnmeldung browser(data, *host.settings, host.parent);
            // The project's own report: every submission is written into it at once.
            browser.setProject(project, host.currentRun);
            browser.setServices(names);
            browser.setContextMenuActions(serviceCommands(host.view));
            exec(browser);
        }
        if (host.parent && !parent)
            return;
        // Written however the browser dialog closed, as long as the parent window still exists.
        RunReport::WriteRunReport(*host.currentRun, project->ProjektDetails(), *host.settings,
                                  host.programFolder);
        if (host.showStatusReport)
            host.showStatusReport();
    } catch (const SdError& e) {
        Platform::messages().error(e.text());
    }
}

} // namespace ManualSubmissionCommand
