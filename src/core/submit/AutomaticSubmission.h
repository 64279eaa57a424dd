#pragma once

#include "core/submit/SubmissionStart.h"

#include <QLatin1StringView>
#include <QString>

class SubmissionRun;
class TDatenmodul;
class TRegistryEintraege;
class TSdProjectData;
class TStatusbericht;

// The automatic submit command ("&Submit" of the selection view, or the assistant's
// start): checks the project, the settings and the view, takes the selection snapshot,
// prepares a SubmissionRun, asks, lets the progress window run it and, after a run,
// writes the formatted report, puts the ticks back, stamps the last-registered dates
// and shows the status report. Every question and message goes through Platform.
// User-interface thread only.
class AutomaticSubmission
{
public:
    // What the command needs from the windows around it.
    class Host
    {
    public:
        virtual ~Host() = default;
        // The details editor shows section with the focus in the input named control.
        virtual void showMissingDetail(DetailsSection section, QLatin1StringView control) = 0;
        // Shows the progress window over the prepared run; returns whether a run was
        // started in it (the window's Start was used).
        virtual bool runProgressWindow(SubmissionRun& run) = 0;
        // The selection view's counters and grid show the table again.
        virtual void refreshView() = 0;
        // The main window switches to its status report.
        virtual void showStatusReport() = 0;
    };

    // How the command ended.
    enum class Outcome {
        Refused, // a check failed or the user said no; nothing was prepared
        NothingToSend, // no ticked service qualified; the ticks were put back
        Cancelled, // the question before the run was cancelled
        WindowLeft, // the progress window was left without a run
        Completed, // a run took place, its report and dates followed
        Failed, // an error stopped the command; it was shown
    };

    AutomaticSubmission(TSdProjectData& project, TDatenmodul& data, TRegistryEintraege& settings,
                        TStatusbericht& currentRunReport, QString programFolder, Host& host);

    // Runs the command. The assistant's start asks for the short check of the details.
    Outcome execute(bool fromAssistant);

    // The address shown as an example of a valid one.
    static QString exampleUrl() { return QStringLiteral("http://www.example.com"); }

private:
    bool checksPass(bool fromAssistant);
    Outcome prepareAndRun(SubmissionRun& run);

    TSdProjectData& m_project;
    TDatenmodul& m_data;
    TRegistryEintraege& m_settings;
    TStatusbericht& m_currentRunReport;
    QString m_programFolder;
    Host& m_host;
};
