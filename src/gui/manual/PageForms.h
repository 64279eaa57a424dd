#pragma once

#include "core/manual/FormRecognition.h"
#include "gui/manual/WebPage.h"

#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

// A page of the embedded browser and its forms, for the command line and the
// submission assistant: waiting for a page, running a script and waiting for its answer
// (the events keep running meanwhile), and the description of the page's forms.
namespace PageForms {

// How long the description may take in the page; beyond it the description is cut.
inline constexpr int kDescribeMs = 1500;

// Loads url and waits until the page has loaded or timeoutMs have passed; false with
// *error set when it did not load.
bool load(WebPage& page, const QUrl& url, int timeoutMs, QString* error);

// The script's result; nothing when none came within timeoutMs (or the page went away).
std::optional<QVariant> evaluate(WebPage& page, const QString& script, WebPage::ScriptWorld world,
                                 int timeoutMs);

// Describes the forms of the page; false with *error set when the page gave no
// description.
bool describe(WebPage& page, WebPage::ScriptWorld world, int timeoutMs,
              FormRecognition::Page* result, QString* error);

} // namespace PageForms
