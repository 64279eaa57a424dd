/*
 * Lets the program wait for a running command-line submission that holds the program folder.
 * heldByCommandLine probes the single-instance key derived for command-line use of that folder.
 * waitUntilFree returns at once when the folder is free and otherwise asks the user. On Yes it
 * runs a modal busy dialog whose timer keeps probing until the folder is free or the user quits.
 */
#include "gui/app/FolderInUse.h"

#include "core/app/SingleInstance.h"
#include "core/platform/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

namespace FolderInUse {

bool heldByCommandLine(const QString& programFolder)
{
    // The probe lives only for this call; the answer is whatever isHeldByAnother reports for that
    // key at this moment.
    const SingleInstance probe(SingleInstance::commandLineKeyFor(programFolder));
    return probe.isHeldByAnother();
}

bool waitUntilFree(const QString& programFolder, Messages& messages, QWidget* parent, int pollMs)
{
    if (!heldByCommandLine(programFolder))
        return true;
    const QString folder = QDir::toNativeSeparators(programFolder);
    const Messages::Result answer = messages.confirm(
        QCoreApplication::translate("FolderInUse",
                                    "The program folder %1 is in use by a running submission "
                                    "(sendora-cli submit).",
                                    "IDS_OrdnerBelegt")
            .arg(folder)
        + QStringLiteral("\r\r")
        + QCoreApplication::translate("FolderInUse",
                                      "Would you like to wait until it has ended? Sendora then "
                                      "starts by itself. No quits Sendora.",
                                      "IDS_Warten"));
    if (answer != Messages::Result::Yes)
        return false;

    // Held through a QPointer, so the lambda and the delete below see null rather than a dangling
    // pointer if the dialog is destroyed first.
    QPointer<QProgressDialog> dialog = new QProgressDialog(parent);
    dialog->setObjectName(QStringLiteral("FolderInUseWait"));
    dialog->setWindowTitle(QStringLiteral("Sendora"));
    dialog->setLabelText(QCoreApplication::translate("FolderInUse",
                                                     "Waiting for the submission on %1 to end ...",
                                                     "IDS_WartenAufCli")
                             .arg(folder));
    dialog->setCancelButtonText(QCoreApplication::translate("FolderInUse", "&Quit", "IDS_Beenden"));
    dialog->setRange(0, 0); // busy: the end cannot be foreseen
    dialog->setMinimumDuration(0);
    // Auto-close and auto-reset are off, so the dialog stays up until the timer accepts it or the
    // user ends it with Quit.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setModal(true);

    bool free = false;
    QTimer poll;
    poll.setInterval(pollMs);
    // With dialog as the connection's context, the connection ends when the dialog is destroyed.
    // The lambda holds free and programFolder by reference, which is why the timer is stopped
    // before this function returns.
    QObject::connect(&poll, &QTimer::timeout, dialog, [&free, &programFolder, dialog] {
        if (!heldByCommandLine(programFolder)) {
            free = true;
            dialog->accept();
        }
    });
    poll.start();
    // exec returns after accept (free is true) or after Quit or closing the window (free stays
    // false).
    dialog->exec();
    poll.stop();
    delete dialog;
    return free;
}

} // namespace FolderInUse
