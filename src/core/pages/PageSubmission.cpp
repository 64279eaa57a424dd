#include "core/pages/PageSubmission.h"

#include "core/platform/TDateTime.h"
#include "core/project/TStatusbericht.h"
#include "core/submit/ResultCodes.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(PageSubmission)
};

QString statusWords(int status, const QString& engineText)
{
    switch (status) {
    case 200: return Tr::tr("200 received");
    case 202: return Tr::tr("202 accepted");
    case 400: return Tr::tr("400 bad request");
    case 403: return Tr::tr("403 key not valid");
    case 422: return Tr::tr("422 not on the key's host or key not valid");
    case 429: return Tr::tr("429 too many requests");
    default:
        if (status >= 500 && status <= 599)
            return Tr::tr("%1 server error").arg(status);
        return QStringLiteral("%1 %2").arg(status).arg(engineText.left(80));
    }
}

} // namespace

namespace PageSubmission {

QList<PageStore::Page> Choose(const QList<PageStore::Page>& pages, Choice choice)
{
    QList<PageStore::Page> chosen;
    for (const PageStore::Page& page : pages) {
        const PageStore::State state = StateOf(page);
        bool take = false;
        switch (choice) {
        case Choice::Changed:
            take = NeedsSending(page);
            break;
        case Choice::All:
            // A gone page announced once is not announced again.
            take = !(state == PageStore::State::Gone && page.lastSuccessMs >= page.goneSinceMs);
            break;
        case Choice::Failed:
            take = state == PageStore::State::Failed;
            break;
        }
        if (take)
            chosen.append(page);
    }
    return chosen;
}

QString SummaryText(int pages, const IndexNowBatch::Reply& reply)
{
    if (reply.status == 0)
        return Tr::tr("IndexNow: %n pages, no reply (%1)", nullptr, pages).arg(reply.engineText);
    return Tr::tr("IndexNow: %n pages, %1", nullptr, pages).arg(statusWords(reply.status, reply.engineText));
}

QList<Batch> Send(PageStore& store, IndexNowBatch::Sender& sender, const Key& key,
                  const Endpoint& endpoint, const QList<PageStore::Page>& pages, QString* storeError,
                  int batchSize, const std::function<void(int, int)>& progress)
{
    QList<Batch> batches;
    const int total = int(pages.size());
    int done = 0;
    for (qsizetype first = 0; first < pages.size(); first += batchSize) {
        if (sender.cancelled())
            break;
        const QList<PageStore::Page> part = pages.mid(first, batchSize);
        QStringList urls;
        QList<qint64> ids;
        urls.reserve(part.size());
        ids.reserve(part.size());
        for (const PageStore::Page& page : part) {
            urls.append(page.url);
            ids.append(page.id);
        }
        Batch batch;
        batch.pages = int(part.size());
        batch.reply = sender.send(endpoint.url, IndexNowBatch::Body(key.host, key.key, key.keyLocation, urls));
        if (batch.reply.outcome == IndexNowBatch::Outcome::Cancelled && batch.reply.status == 0)
            break;
        batch.summary = SummaryText(batch.pages, batch.reply);
        PageStore::Submission submission;
        submission.timeMs = QDateTime::currentMSecsSinceEpoch();
        submission.endpoint = endpoint.url;
        submission.status = batch.reply.status;
        submission.message = batch.reply.engineText;
        switch (batch.reply.outcome) {
        case IndexNowBatch::Outcome::Success:
            submission.outcome = PageStore::Outcome::Success;
            break;
        case IndexNowBatch::Outcome::Permanent:
            submission.outcome = PageStore::Outcome::Permanent;
            break;
        default:
            submission.outcome = PageStore::Outcome::Temporary;
            break;
        }
        if (!store.recordSubmission(ids, submission)) {
            if (storeError)
                *storeError = store.errorString();
            batches.append(batch);
            break;
        }
        batches.append(batch);
        done += batch.pages;
        if (progress)
            progress(done, total);
        if (batch.reply.outcome == IndexNowBatch::Outcome::Cancelled)
            break;
    }
    return batches;
}

void Report(TStatusbericht& report, const Endpoint& endpoint, const Batch& batch)
{
    TStatusberichtItem* entry = report.Add();
    entry->SetDate(TDateTime::now());
    entry->SetSuchdienst(endpoint.name);
    TStatusberichtDetails& details = entry->Details();
    QString message = batch.summary;
    if (batch.reply.outcome != IndexNowBatch::Outcome::Success && !batch.reply.engineText.isEmpty()
        && batch.reply.status != 0)
        message += QStringLiteral(": ") + batch.reply.engineText.left(300);
    details.SetFehlermeldung(message);
    int code = batch.reply.status;
    if (code == 0)
        code = ResultCodes::kError;
    else if (code > ResultCodes::kHighestStatus)
        code = ResultCodes::kError;
    details.SetFehlercode(code);
    details.SetEngineNr(endpoint.nr);
    details.SetURLAnmeldeseite(endpoint.url);
}

} // namespace PageSubmission
