#pragma once

#include "core/submit/SubmissionStart.h"

#include <QString>

#include <functional>

class QDialog;
class QWidget;
class TDatenmodul;
class TRegistryEintraege;
class TSdProjectData;
class TStatusbericht;
class TfrmSuchdiensteAuswahl;

// "&Start Submission assistant": checks the details (the user may go on without them),
// lets the user choose the services in the selection dialog, lists them in the
// submission assistant, and afterwards writes the formatted report of what was
// submitted and shows the status report. The view's mode, flags and index are put back
// however the command ends.
namespace ManualSubmissionCommand {

struct Host
{
    TDatenmodul* data = nullptr;
    TRegistryEintraege* settings = nullptr;
    QString programFolder;
    QWidget* parent = nullptr;
    TfrmSuchdiensteAuswahl* view = nullptr;
    // The open project with the details editor's values copied into it.
    std::function<TSdProjectData*()> project;
    TStatusbericht* currentRun = nullptr;
    // Leads the user to the first missing detail.
    std::function<void(const MissingDetail&)> showMissingDetail;
    // The main window's status report module.
    std::function<void()> showStatusReport;
    // Shows a dialog modally and returns its result; tests drive the dialogs here.
    std::function<int(QDialog&)> exec;
    // Before the web engine starts: keeps a modified project where the next start finds
    // it, should the engine take the process down; and afterwards drops that copy again.
    std::function<void()> safeguardProject;
    std::function<void()> dropSafeguard;
};

void run(const Host& host);

} // namespace ManualSubmissionCommand
