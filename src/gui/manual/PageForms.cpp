/*
 * Turns asynchronous WebPage calls into blocking ones. load and evaluate start the request, then
 * run a local event loop until the callback answers or a single-shot timer ends the wait. The
 * callback's state is held in a shared_ptr and the loop behind a QPointer, so an answer that comes
 * late touches neither freed memory nor a destroyed loop. describe builds on evaluate: it runs the
 * form description script and passes its page object to FormRecognition.
 */
#include "gui/manual/PageForms.h"

#include "core/manual/FormScripts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace PageForms {

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(PageForms)
};

} // namespace

bool load(WebPage& page, const QUrl& url, int timeoutMs, QString* error)
{
    struct State
    {
        bool finished = false;
        bool ok = false;
        QPointer<QEventLoop> loop;
    };
    auto state = std::make_shared<State>();
    WebPage::Events events;
    events.loadFinished = [state](bool ok) {
        state->finished = true;
        state->ok = ok;
        if (state->loop)
            state->loop->quit();
    };
    page.setEvents(events);
    page.load(url);
    // A load that finished during the call needs no waiting.
    if (!state->finished) {
        QEventLoop loop;
        state->loop = &loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Detaches the handler so later load events no longer reach this state.
    page.setEvents({});
    if (!state->finished) {
        page.stop();
        // The seconds are truncated: 15000 ms reads as 15, and 500 ms reads as 0.
        if (error)
            *error = Tr::tr("The page %1 did not load within %2 seconds.")
                         .arg(url.toDisplayString())
                         .arg(timeoutMs / 1000);
        return false;
    }
    if (!state->ok) {
        if (error)
            *error = Tr::tr("The page %1 could not be loaded.").arg(url.toDisplayString());
        return false;
    }
    return true;
}

std::optional<QVariant> evaluate(WebPage& page, const QString& script, WebPage::ScriptWorld world,
                                 int timeoutMs)
{
    struct Answer
    {
        std::optional<QVariant> value;
        QPointer<QEventLoop> loop;
    };
    auto answer = std::make_shared<Answer>();
    page.runJavaScript(script, world, [answer](const QVariant& value) {
        answer->value = value;
        if (answer->loop)
            answer->loop->quit();
    });
    // An answer counts even if its value is an invalid QVariant. Only a missing answer by the
    // timeout yields nullopt.
    if (!answer->value) {
        QEventLoop loop;
        answer->loop = &loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return answer->value;
}

bool describe(WebPage& page, WebPage::ScriptWorld world, int timeoutMs,
              FormRecognition::Page* result, QString* error)
{
    // The script is given the recognition limits and its own time budget, kDescribeMs. timeoutMs
    // only bounds the wait for its answer.
    const std::optional<QVariant> returned
        = evaluate(page,
                   FormScripts::describePage(FormRecognition::kMaxForms,
                                             FormRecognition::kMaxFields, kDescribeMs),
                   world, timeoutMs);
    if (!returned) {
        if (error)
            *error = Tr::tr("The page did not answer.");
        return false;
    }
    const FormScripts::Result r = FormScripts::parseResult(*returned);
    if (r.outcome != FormScripts::Outcome::Done) {
        if (error)
            *error = Tr::tr("The page's forms could not be read: %1").arg(r.message);
        return false;
    }
    // Only the "page" object of the answer is passed on, re-serialized as JSON for the parser.
    const QByteArray json
        = QJsonDocument(r.answer.value(QLatin1String("page")).toObject()).toJson();
    return FormRecognition::parseDescription(json, result, error);
}

} // namespace PageForms
