#pragma once

#include <QString>
#include <QStringList>

// The texts of the update manager, in the active language, looked up when asked for (so
// a window that binds to them re-texts itself by asking again). Placeholders are filled
// by the functions that take arguments. Parts of a composed message are joined with "\r".
namespace UpdateTexts {

// The product name used in messages; not translated.
QString productName();
// Where users are sent when updating fails.
QString supportAddress();
QString websiteAddress();

// "Internal error: <code>  - Please contact our support team at <address>!"
QString internalError(const QString& code);

// Wizard frame and pages.
QString windowTitle(); // "Update Manager"
QString pageHeading(); // "FTP access"
QString nextButton(); // "&Next >"
QString exitButton(); // "&Exit"
QString cancelButton(); // "&Cancel"
QString descriptionLine(); // for the main window's description line
QString closeQuestion();
// Title and text lines of a page 1 to 7 (the page's own controls come on top).
QString pageTitle(int page);
QStringList pageLines(int page);
// The three steps of page 2 or 4, and page 5's single step.
QStringList stepTexts(int page);
QString labelOk1();
QString labelOk2();
QString labelFehler();
QString labelOk3();
// Pages 5 and 6 after an installation in which something failed.
QString labelErrors3();
QString completedWithErrorsTitle();
QString completedWithErrorsLine();

// The information stage.
QString noHomeUrl();
QString connectionError(int status, const QString& reason);
QString lineError(const QString& kindWord);
QString noUpdatesAvailable();
QString availableUpdates();
QStringList fetchFailurePage(const QString& errorText);

// The download stage.
QString downloadCancelled(const QString& lastError);
QString downloadFailed(int code, const QString& lastError);
QString progressCaption();
QString progressDownloading();
QString progressCancel();
QString bytesReceived(qint64 received, qint64 total);
// A downloaded file whose size is not the one the information file announced.
QString sizeMismatch(qint64 received, qint64 announced);
// Refusals of what the update server sent: a file whose signature does not verify, a
// file older than the installed version, a certificate that does not verify, a redirect
// to another server. Each ends with what happened to the download.
QString signatureMissing(const QString& fileName);
QString signatureMalformed(const QString& fileName);
QString signatureUnknownKey(const QString& fileName);
QString signatureMismatch(const QString& fileName);
QString signatureOtherFile(const QString& fileName);
QString signatureOtherVersion(const QString& fileName, const QString& signedVersion,
                              const QString& announcedVersion);
QString olderThanInstalled(const QString& fileName, const QString& version,
                           const QString& installedVersion);
QString certificateRefused(const QString& detail);
// A file in Updates without the signature its download leaves beside it.
QString notDownloaded(const QString& fileName);
QString redirectRefused(const QString& target);
// The error page after the information file was refused for one of the reasons above.
QStringList refusedPage(const QString& refusal);
// The message box after an update file was refused.
QString downloadRefused(const QString& refusal);
// 1234567 -> "1,234,567", whatever the language.
QString groupedNumber(qint64 value);

// The installation.
QString setupStarting(const QString& setupPath);
QString setupCannotStart();
QString couldNotCloseDatabase();
QString couldNotOpenDatabase();
QString databaseInstalled();
QString databaseFailed(const QString& archivePath);
QString helpInstalled();
QString helpFailed(const QString& archivePath);
QString documentationInstalled();
QString documentationFailed(const QString& archivePath);
QString programInstalled();
QStringList programFailedPage(const QString& archivePath);
// At the start after a program update that the upgrader could not put in place.
QString programUpdateFailed(const QString& reason, const QString& updatesFolder);
QString errorsOccurred();
QString errorCaption();
// A setup or program update that the user stopped at the question to save the project.
QString installationCancelled(const QString& downloadedPath);

} // namespace UpdateTexts
