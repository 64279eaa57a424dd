#pragma once

#include "core/manual/FormRecognition.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdio>
#include <functional>

// sendora-cli: the submitter without windows, for cron jobs and CI. It works on the same
// program folder as the window (--home, SENDORA_HOME, the executable's folder, the
// per-user folder) and drives the same SubmissionRun.
namespace SendoraCli {

// Exit codes.
inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1; // a submission or a check failed, or the folder is busy
inline constexpr int kBadUsage = 2;
// submit-pages: nothing failed for good, but something may succeed later (429, 5xx,
// no reply).
inline constexpr int kTemporaryFailure = 3;

// Runs the command line args (without the program name). QCoreApplication must exist;
// out and err receive the output.
int run(const QStringList& args, std::FILE* out, std::FILE* err);

// The usage text in the current language.
QString helpText();

// Whether the command needs the window system (a web engine for "form"): then the
// caller creates a QApplication instead of a QCoreApplication.
bool needsWindowSystem(const QStringList& args);

// Loads a page in the web engine and describes its forms (the "form" command); set by
// the program's entry point, which owns the engine.
using PageDescriber = std::function<bool(const QUrl& url, int timeoutMs,
                                         FormRecognition::Page* page, QString* error)>;
void setPageDescriber(PageDescriber describer);

} // namespace SendoraCli
