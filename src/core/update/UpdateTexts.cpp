/*
 * Builds every text the update manager shows, looking each one up through
 * QCoreApplication::translate at the moment it is asked for, so the result follows whichever
 * translator is installed at that time. Every lookup uses the same context string plus its own
 * disambiguation id, and a translation entry is keyed on context, source text and id together;
 * functions that repeat a text with the same id, such as the termination sentence, therefore share
 * one entry. Functions that take arguments fill the %n placeholders with QString::arg and build
 * composed messages by joining their parts with kCr, doubled to leave an empty line. The
 * page-indexed functions map wizard page numbers onto titles, text lines and step labels, and give
 * an empty value for any page they do not list.
 */
#include "core/update/UpdateTexts.h"

#include <QCoreApplication>

namespace {

// The separator between parts of a composed message; two in a row give an empty line between
// paragraphs, one joins a heading to its explanation.
const QString kCr = QStringLiteral("\r");

} // namespace

namespace UpdateTexts {

QString productName()
{
    // Not passed through translate, so it reads the same in every language; texts that name the
    // product take it through arg, which keeps it out of the translatable source strings.
    return QStringLiteral("Sendora! Special Edition");
}

QString supportAddress()
{
    return QStringLiteral("support@sendora.example");
}

QString websiteAddress()
{
    return QStringLiteral("http://www.sendora.example/");
}

QString internalError(const QString& code)
{
    // The two-argument arg fills %1 with code and %2 with the address in one pass, so a "%2"
    // inside code is not replaced afterwards.
    return QCoreApplication::translate(
               "TfrmUPManager", "Internal error: %1  - Please contact our support team at %2!",
               "IDS_InternalError")
        .arg(code, supportAddress());
}

QString windowTitle()
{
    return QCoreApplication::translate("TfrmUPManager", "Update Manager", "IDS_Title");
}
QString pageHeading()
{
    return QCoreApplication::translate("TfrmUPManager", "FTP access", "IDS_Heading");
}
QString nextButton()
{
    return QCoreApplication::translate("TfrmUPManager", "&Next >", "IDS_Next");
}
QString exitButton()
{
    return QCoreApplication::translate("TfrmUPManager", "&Exit", "IDS_Exit");
}
QString cancelButton()
{
    return QCoreApplication::translate("TfrmUPManager", "&Cancel", "IDS_Cancel");
}

QString descriptionLine()
{
    return QCoreApplication::translate(
        "TfrmUPManager",
        "Update Manager ensures that your software is always up-to-date. All new versions "
        "are installed automatically.",
        "IDS_Description");
}

QString closeQuestion()
{
    return QCoreApplication::translate("TfrmUPManager",
                                       "Would you like to terminate the update manager now?",
                                       "IDS_CloseQuestion");
}

QString pageTitle(int page)
{
    // Page 7 is the error page; 0, 8 or any other number falls to default and gives an empty
    // string.
    switch (page) {
    case 1:
        return QCoreApplication::translate("TfrmUPManager", "Welcome to Update Manager",
                                           "IDS_Page1");
    case 2:
        return QCoreApplication::translate("TfrmUPManager", "View information", "IDS_Page2");
    case 3:
        return QCoreApplication::translate("TfrmUPManager", "Select updates", "IDS_Page3");
    case 4:
        return QCoreApplication::translate("TfrmUPManager", "Processing query ...", "IDS_Page4");
    case 5:
        return QCoreApplication::translate("TfrmUPManager", "Installing updates", "IDS_Page5");
    case 6:
        return QCoreApplication::translate("TfrmUPManager", "Update completed", "IDS_Page6");
    case 7:
        return QCoreApplication::translate("TfrmUPManager", "Error", "IDS_Page7");
    default:
        return {};
    }
}

QStringList pageLines(int page)
{
    // Looked up before the switch because pages 2 and 4 show the same line; it is also looked up
    // when page is neither of them, and then it is discarded.
    const QString lookingForUpdates = QCoreApplication::translate(
        "TfrmUPManager", "Please wait. Program is looking for available updates.",
        "IDS_LookingForUpdates");
    switch (page) {
    case 1:
        return { QCoreApplication::translate(
                     "TfrmUPManager",
                     "Update Manager ensures that your software is always up-to-date.",
                     "IDS_Page1a"),
                 QCoreApplication::translate(
                     "TfrmUPManager",
                     "Start Update Manager to detect and install all currently available updates.",
                     "IDS_Page1b"),
                 QCoreApplication::translate("TfrmUPManager", "Click \"Next >\" to start process.",
                                             "IDS_Page1c") };
    case 2:
    case 4:
        // Pages 5 and 7 have no lines of their own and get an empty list from default, like any
        // unknown page.
        return { lookingForUpdates };
    case 3:
        return { QCoreApplication::translate(
                     "TfrmUPManager",
                     "Select the update you wish to install. We recommend to always install all "
                     "updates.",
                     "IDS_Page3a"),
                 QCoreApplication::translate("TfrmUPManager", "Details:", "IDS_Details") };
    case 6:
        return { QCoreApplication::translate(
                     "TfrmUPManager",
                     "Your software has been successfully updated. The following updates have "
                     "been installed:",
                     "IDS_Page6a"),
                 QCoreApplication::translate(
                     "TfrmUPManager", "Click \"Close\" to exit Update Manager.", "IDS_Page6b") };
    default:
        return {};
    }
}

QStringList stepTexts(int page)
{
    // Connecting and disconnecting are the first and third steps of both page 2 and page 4, so
    // only the middle step differs: stepTexts(4) gives connecting, "Transferring updates",
    // disconnecting.
    const QString connecting = QCoreApplication::translate(
        "TfrmUPManager", "Connecting to server ...", "IDS_StepConnect");
    const QString disconnecting
        = QCoreApplication::translate("TfrmUPManager", "Disconnecting ...", "IDS_StepDisconnect");
    switch (page) {
    case 2:
        return { connecting,
                 QCoreApplication::translate("TfrmUPManager", "Looking for available updates ...",
                                             "IDS_StepLooking"),
                 disconnecting };
    case 4:
        return { connecting,
                 QCoreApplication::translate("TfrmUPManager", "Transferring updates",
                                             "IDS_StepTransfer"),
                 disconnecting };
    case 5:
        // Uses the IDS_Page5 source and id, so the single step reads exactly like the page 5 title
        // and follows the same translation.
        return { QCoreApplication::translate("TfrmUPManager", "Installing updates", "IDS_Page5") };
    default:
        return {};
    }
}

QString labelOk1()
{
    return QCoreApplication::translate(
        "TfrmUPManager", "Required data has been found. Click \"Next >\".", "IDS_LabelOK1");
}

QString labelOk2()
{
    return QCoreApplication::translate(
        "TfrmUPManager", "Selected updates have been successfully installed. Click \"Next >\".",
        "IDS_LabelOK2");
}

QString labelFehler()
{
    return QCoreApplication::translate(
        "TfrmUPManager", "Download not completed. Click \"Close\" to exit Update Manager.",
        "IDS_LabelFehler");
}

QString labelOk3()
{
    // Returns labelOk2's text, so both labels change together when that translation changes.
    return labelOk2();
}

QString labelErrors3()
{
    return QCoreApplication::translate(
        "TfrmUPManager", "Not all selected updates could be installed. Click \"Next >\".",
        "IDS_LabelErrors3");
}

QString completedWithErrorsTitle()
{
    return QCoreApplication::translate("TfrmUPManager", "Update completed with errors",
                                       "IDS_Page6Errors");
}

QString completedWithErrorsLine()
{
    return QCoreApplication::translate(
        "TfrmUPManager",
        "Not all updates could be installed. Below is what was installed and what is left to do:",
        "IDS_Page6aErrors");
}

QString noHomeUrl()
{
    return QCoreApplication::translate(
        "TfrmUPManager", "Cannot retrieve version information because no home URL was provided.",
        "IDS_NoHomeUrl");
}

// Only the prefix is translated; the status number and reason are appended as they come, with one
// space between them: status 404 and reason "Not Found" give "Connection error: 404 Not Found".
QString connectionError(int status, const QString& reason)
{
    return QCoreApplication::translate("TfrmUPManager", "Connection error: ", "IDS_ConnectionError")
        + QString::number(status) + u' ' + reason;
}

QString lineError(const QString& kindWord)
{
    // kindWord comes after the translated prefix, and the fixed suffix after it is appended
    // untranslated.
    return QCoreApplication::translate("TfrmUPManager", "Error code: ", "IDS_ErrorCode") + kindWord
        + QStringLiteral(" xc882");
}

QString noUpdatesAvailable()
{
    return QCoreApplication::translate("TfrmUPManager", "No updates available!", "IDS_NoUpdates");
}
QString availableUpdates()
{
    return QCoreApplication::translate("TfrmUPManager", "Available updates",
                                       "IDS_AvailableUpdates");
}

QStringList fetchFailurePage(const QString& errorText)
{
    // Three separate lines for the error page: the error text goes into the first, the website
    // into the second, and the third announces termination.
    return { QCoreApplication::translate(
                 "TfrmUPManager",
                 "The update manager was unable to load the available update (error code: %1). "
                 "This problem is most likely only temporary (e.g. update server temporarily "
                 "offline, etc.).",
                 "IDS_FetchFailed")
                 .arg(errorText),
             QCoreApplication::translate(
                 "TfrmUPManager",
                 "Please try to download again later. If this error persists, please download the "
                 "update directly from our website (%1)!",
                 "IDS_FetchFailed2")
                 .arg(websiteAddress()),
             QCoreApplication::translate("TfrmUPManager", "Update manager is being terminated.",
                                         "IDS_Terminated") };
}

QString downloadCancelled(const QString& lastError)
{
    // A single paragraph, an empty line, then the termination sentence; e.g. lastError "timeout"
    // gives "Process has been terminated (error code: timeout).", two separators, "Update manager
    // is being terminated.".
    return QCoreApplication::translate("TfrmUPManager",
                                       "Process has been terminated (error code: %1).",
                                       "IDS_DownloadCancelled")
               .arg(lastError)
        + kCr + kCr
        + QCoreApplication::translate("TfrmUPManager", "Update manager is being terminated.",
                                      "IDS_Terminated");
}

QString downloadFailed(int code, const QString& lastError)
{
    // The code is turned into a string first so that both placeholders are filled by one arg call;
    // the result is three paragraphs separated by empty lines.
    return QCoreApplication::translate(
               "TfrmUPManager",
               "The update manager was unable to download the available updates (error code: %1, "
               "%2). This problem is most likely only temporary (e.g. update server temporarily "
               "offline, etc.).",
               "IDS_DownloadFailed")
               .arg(QString::number(code), lastError)
        + kCr + kCr
        + QCoreApplication::translate(
               "TfrmUPManager",
               "Please check your proxy settings and try again. If this error persists, please "
               "contact our technical support.",
               "IDS_DownloadFailed2")
        + kCr + kCr
        + QCoreApplication::translate("TfrmUPManager", "Update manager is being terminated.",
                                      "IDS_Terminated");
}

QString progressCaption()
{
    return QCoreApplication::translate("TfrmUPManager", "Progress", "IDS_Progress");
}
QString progressDownloading()
{
    return QCoreApplication::translate("TfrmUPManager", "New version is being downloaded",
                                       "IDS_Downloading");
}
QString progressCancel()
{
    return QCoreApplication::translate("TfrmUPManager", "Cancel", "IDS_ProgressCancel");
}

QString groupedNumber(qint64 value)
{
    // Works on the digits of the absolute value and puts the sign back afterwards. Commas go in
    // from the right every three digits: for 1234567 the digits are "1234567" (size 7), i = 4
    // gives "1234,567", i = 1 gives "1,234,567", and i = -2 stops. Up to three digits, i starts at
    // 0 or below, so 999 stays "999"; -1000 becomes "1,000" and then "-1,000". The comma is fixed
    // and does not follow the locale.
    QString digits = QString::number(value < 0 ? -value : value);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    return value < 0 ? u'-' + digits : digits;
}

QString bytesReceived(qint64 received, qint64 total)
{
    // Both counts go through groupedNumber, so the numbers keep comma grouping even when the
    // sentence around them is translated.
    return QCoreApplication::translate("TfrmUPManager", "%1 of %2 bytes received.",
                                       "IDS_BytesReceived")
        .arg(groupedNumber(received), groupedNumber(total));
}

QString setupStarting(const QString& setupPath)
{
    // The old text carried a stray "£" and sent the user to the Windows start menu.
    return QCoreApplication::translate(
               "TfrmUPManager",
               "Installation utility is being started. %1 is therefore being terminated. After "
               "successful installation of the new version, start program as usual via the "
               "applications menu of your desktop (%2)",
               "IDS_SetupStarting")
               .arg(productName(), productName().toUpper())
        + kCr + kCr
        + QCoreApplication::translate(
               "TfrmUPManager",
               "The installation utility of the new version has been saved in the following "
               "directory and can be started again at any time, if required: ",
               "IDS_SetupSaved")
        + kCr + kCr + setupPath;
}

QString setupCannotStart()
{
    return QCoreApplication::translate("TfrmUPManager", "Installation utility cannot be started!",
                                       "IDS_SetupCannotStart");
}

QString couldNotCloseDatabase()
{
    return QCoreApplication::translate("TfrmUPManager", "Could not close database!",
                                       "IDS_CannotClose");
}
QString couldNotOpenDatabase()
{
    return QCoreApplication::translate("TfrmUPManager", "Could not open database!",
                                       "IDS_CannotOpen");
}

QString databaseInstalled()
{
    return QCoreApplication::translate("TfrmUPManager",
                                       "The database update has been installed successfully.",
                                       "IDS_DatabaseInstalled");
}

QString databaseFailed(const QString& archivePath)
{
    // Heading and instruction are joined by a single separator, not two; %1 and %3 both receive
    // the product name and %2 the archive path.
    return QCoreApplication::translate("TfrmUPManager",
                                       "Error during installation of the database update",
                                       "IDS_DatabaseFailed")
        + kCr
        + QCoreApplication::translate(
              "TfrmUPManager",
              "Please close %1 and copy the content of the %2 zip file to the DATA subfolder in "
              "the %3 folder.",
              "IDS_DatabaseFailed2")
              .arg(productName(), archivePath, productName());
}

namespace {

// The instruction shared by the help, documentation and program failure texts. It sits in an
// unnamed namespace, so only this file can call it.
QString copyToProgramFolder(const QString& archivePath)
{
    return QCoreApplication::translate(
               "TfrmUPManager",
               "Please close %1 and copy the content of the %2 zip file to the %3 program folder.",
               "IDS_CopyToProgramFolder")
        .arg(productName(), archivePath, productName());
}

} // namespace

QString helpInstalled()
{
    return QCoreApplication::translate(
        "TfrmUPManager", "The help file has been installed successfully.", "IDS_HelpInstalled");
}

QString helpFailed(const QString& archivePath)
{
    // The heading and the shared copy instruction are joined by a single separator, as in
    // databaseFailed.
    return QCoreApplication::translate(
               "TfrmUPManager", "Error during installation of the help update", "IDS_HelpFailed")
        + kCr + copyToProgramFolder(archivePath);
}

QString documentationInstalled()
{
    return QCoreApplication::translate(
        "TfrmUPManager", "The documentation has been installed successfully.", "IDS_DocuInstalled");
}

QString documentationFailed(const QString& archivePath)
{
    // The same layout as helpFailed, with the documentation heading.
    return QCoreApplication::translate("TfrmUPManager",
                                       "Error during installation of the documentation update",
                                       "IDS_DocuFailed")
        + kCr + copyToProgramFolder(archivePath);
}

QString programInstalled()
{
    return QCoreApplication::translate(
               "TfrmUPManager",
               "Update of program files successfully completed. %1 is being restarted.",
               "IDS_ProgramInstalled")
        .arg(productName());
}

QStringList programFailedPage(const QString& archivePath)
{
    // Three page lines: the decompression error, the shared copy instruction for the archive, and
    // the restart request naming the product.
    return { QCoreApplication::translate(
                 "TfrmUPManager",
                 "An internal error occurred during the decompressing of the files.",
                 "IDS_ProgramFailed"),
             copyToProgramFolder(archivePath),
             QCoreApplication::translate("TfrmUPManager", "Restart %1.", "IDS_Restart")
                 .arg(productName()) };
}

QString programUpdateFailed(const QString& reason, const QString& updatesFolder)
{
    QString text = QCoreApplication::translate("TfrmUPManager",
                                               "The update of the program files could not be installed.",
                                               "IDS_ProgramUpdateFailed")
        + kCr + kCr
        + QCoreApplication::translate(
              "TfrmUPManager",
              "%1 is still running in its old version. The new program file has been kept in "
              "the folder %2; please run the Update Manager again or install the complete setup.",
              "IDS_ProgramUpdateKept")
              .arg(productName(), updatesFolder);
    // The details paragraph is added only for a non-empty reason, so an empty reason ends the text
    // after the kept-file paragraph. Its source "Details: %1" differs from pageLines' "Details:",
    // so the two are separate translation entries even though both use the IDS_Details id.
    if (!reason.isEmpty())
        text += kCr + kCr
            + QCoreApplication::translate("TfrmUPManager", "Details: %1", "IDS_Details").arg(reason);
    return text;
}

QString errorsOccurred()
{
    return QCoreApplication::translate(
        "TfrmUPManager", "Errors occurred. Please follow the instructions on the following pages.",
        "IDS_ErrorsOccurred");
}

QString errorCaption()
{
    return QCoreApplication::translate("TfrmUPManager", "Error", "IDS_ErrorCaption");
}

QString sizeMismatch(qint64 received, qint64 announced)
{
    // The received count fills %1 and the announced count %2, both grouped with commas: 1000
    // received against 2048 announced reads "1,000 ... instead of the announced 2,048 bytes".
    return QCoreApplication::translate(
               "TfrmUPManager", "The file received has %1 bytes instead of the announced %2 bytes.",
               "IDS_SizeMismatch")
        .arg(groupedNumber(received), groupedNumber(announced));
}

namespace {

// The closing sentence that the refusals of a file from the server append after one space, so each
// of those messages ends by saying that nothing was installed.
QString nothingInstalled()
{
    return QCoreApplication::translate("TfrmUPManager",
                                       "The download has been discarded; nothing has been installed.",
                                       "IDS_NothingInstalled");
}

} // namespace

QString signatureMissing(const QString& fileName)
{
    return QCoreApplication::translate(
               "TfrmUPManager",
               "The update server holds no signature for %1, so it cannot be shown to come from "
               "the maker.",
               "IDS_SignatureMissing")
               .arg(fileName)
        + u' ' + nothingInstalled();
}

QString signatureMalformed(const QString& fileName)
{
    return QCoreApplication::translate(
               "TfrmUPManager", "The signature of %1 on the update server is damaged.",
               "IDS_SignatureMalformed")
               .arg(fileName)
        + u' ' + nothingInstalled();
}

QString signatureUnknownKey(const QString& fileName)
{
    return QCoreApplication::translate(
               "TfrmUPManager", "%1 is signed with a key that this program does not trust.",
               "IDS_SignatureUnknownKey")
               .arg(fileName)
        + u' ' + nothingInstalled();
}

QString signatureMismatch(const QString& fileName)
{
    return QCoreApplication::translate(
               "TfrmUPManager",
               "%1 does not match its signature: it was changed after it was signed.",
               "IDS_SignatureMismatch")
               .arg(fileName)
        + u' ' + nothingInstalled();
}

QString signatureOtherFile(const QString& fileName)
{
    return QCoreApplication::translate(
               "TfrmUPManager", "The signature beside %1 belongs to another file.",
               "IDS_SignatureOtherFile")
               .arg(fileName)
        + u' ' + nothingInstalled();
}

QString signatureOtherVersion(const QString& fileName, const QString& signedVersion,
                              const QString& announcedVersion)
{
    // fileName, signedVersion and announcedVersion fill %1, %2 and %3 in that order.
    return QCoreApplication::translate(
               "TfrmUPManager",
               "%1 is signed as version %2, but version %3 was announced.",
               "IDS_SignatureOtherVersion")
               .arg(fileName, signedVersion, announcedVersion)
        + u' ' + nothingInstalled();
}

QString olderThanInstalled(const QString& fileName, const QString& version,
                           const QString& installedVersion)
{
    // The same order: fileName as %1, the version the file holds as %2, the installed one as %3.
    return QCoreApplication::translate(
               "TfrmUPManager",
               "%1 holds version %2, which is not newer than the installed version %3.",
               "IDS_OlderThanInstalled")
               .arg(fileName, version, installedVersion)
        + u' ' + nothingInstalled();
}

QString certificateRefused(const QString& detail)
{
    // Carries its own closing sentence about nothing being downloaded, so it does not append
    // nothingInstalled.
    return QCoreApplication::translate(
               "TfrmUPManager",
               "The certificate of the update server could not be verified (%1). Nothing has "
               "been downloaded or installed.",
               "IDS_CertificateRefused")
        .arg(detail);
}

QString notDownloaded(const QString& fileName)
{
    return QCoreApplication::translate(
               "TfrmUPManager",
               "%1 in the Updates folder has no signature: it was not downloaded by the update "
               "manager.",
               "IDS_NotDownloaded")
               .arg(fileName)
        + u' ' + nothingInstalled();
}

QString redirectRefused(const QString& target)
{
    // Like certificateRefused, it states within its own sentence that nothing was downloaded or
    // installed, and it adds no second ending.
    return QCoreApplication::translate(
               "TfrmUPManager",
               "The update server sent the request on to another server (%1). The update "
               "manager only talks to its own server; nothing has been downloaded or installed.",
               "IDS_RedirectRefused")
        .arg(target);
}

QStringList refusedPage(const QString& refusal)
{
    // The refusal becomes the first line, followed by the retry and termination lines that
    // fetchFailurePage also uses, with the same sources and ids, so both pages share those
    // translations.
    return { refusal,
             QCoreApplication::translate(
                 "TfrmUPManager",
                 "Please try to download again later. If this error persists, please download the "
                 "update directly from our website (%1)!",
                 "IDS_FetchFailed2")
                 .arg(websiteAddress()),
             QCoreApplication::translate("TfrmUPManager", "Update manager is being terminated.",
                                         "IDS_Terminated") };
}

QString downloadRefused(const QString& refusal)
{
    // The refusal text is used as given, followed by an empty line and the termination sentence,
    // the same layout as downloadCancelled.
    return refusal + kCr + kCr
        + QCoreApplication::translate("TfrmUPManager", "Update manager is being terminated.",
                                      "IDS_Terminated");
}

QString installationCancelled(const QString& downloadedPath)
{
    // The line break here sits inside the translatable source as "\r" rather than coming from kCr,
    // so a translation has to keep it to keep the two lines.
    return QCoreApplication::translate(
               "TfrmUPManager",
               "The installation of the update has been cancelled.\rThe downloaded file stays "
               "in %1.",
               "IDS_InstallCancelled")
        .arg(downloadedPath);
}

} // namespace UpdateTexts
