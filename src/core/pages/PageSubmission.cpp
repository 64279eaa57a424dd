/*
 * Chooses a host's pages to announce, sends them in batches to one IndexNow endpoint and records
 * every reply in the PageStore. It also reads a site into the store and checks page content with
 * conditional requests. ReadInto fills the store through beginMerge, addFound and finishMerge.
 * Choose reads pages back, narrowed by a Rows filter and then by Takes. Send records each reply,
 * retried ones included, with recordSubmission, and Report turns a finished batch into a status
 * report entry. ChooseEndpoint picks the one service to send to, and CheckContent stores
 * fingerprints with recordContent.
 */
#include "core/pages/PageSubmission.h"

#include "core/pages/PageDocument.h"

#include "core/platform/TDateTime.h"
#include "core/services/ServiceSchema.h"
#include "core/services/TDatenmodul.h"
#include "core/submit/SubmissionJob.h"
#include "core/project/TStatusbericht.h"
#include "core/settings/IndexNowKeys.h"
#include "core/submit/ResultCodes.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>

namespace {

// Gives the tr() calls of this file the translation context PageSubmission.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(PageSubmission)
};

// Known IndexNow codes get fixed words and any 5xx gets "server error". Any other code shows the
// code and the first 80 characters of the engine's text. For example, 503 gives "503 server
// error", and 418 with a long text gives "418 " followed by 80 characters.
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

// The one rule both Choose overloads apply. For All, a gone page is left out only when its last
// success is at or after goneSinceMs. With goneSince 1000 and lastSuccess 1200 it is skipped. With
// lastSuccess 900, or 0 (never sent), it is taken again.
static bool Takes(const PageStore::Page& page, Choice choice)
{
    switch (choice) {
    case Choice::Changed:
        return NeedsSending(page);
    case Choice::All:
        // A gone page announced once is not announced again.
        return !(StateOf(page) == PageStore::State::Gone && page.lastSuccessMs >= page.goneSinceMs);
    case Choice::Failed:
        return StateOf(page) == PageStore::State::Failed;
    }
    return false;
}

// Filters a list already loaded and keeps its order.
QList<PageStore::Page> Choose(const QList<PageStore::Page>& pages, Choice choice)
{
    QList<PageStore::Page> chosen;
    for (const PageStore::Page& page : pages) {
        if (Takes(page, choice))
            chosen.append(page);
    }
    return chosen;
}

// Rows cuts down what the store reads, and Takes then makes the exact choice. The pages come
// without texts, so their source, fingerprint, ETag, Last-Modified and message are empty.
QList<PageStore::Page> Choose(const PageStore& store, const QString& host, Choice choice)
{
    const PageStore::Rows rows = choice == Choice::Changed ? PageStore::Rows::Unsettled
        : choice == Choice::Failed                         ? PageStore::Rows::LastFailed
                                                           : PageStore::Rows::All;
    return store.pages(
        host, false, [choice](const PageStore::Page& page) { return Takes(page, choice); }, rows);
}

// Status 0 means no reply came, and the engine text then gives the reason in parentheses. %n picks
// the plural form from pages.
QString SummaryText(int pages, const IndexNowBatch::Reply& reply)
{
    if (reply.status == 0)
        return Tr::tr("IndexNow: %n pages, no reply (%1)", nullptr, pages).arg(reply.engineText);
    return Tr::tr("IndexNow: %n pages, %1", nullptr, pages).arg(statusWords(reply.status, reply.engineText));
}

namespace {

// The time is taken when the reply is recorded. Cancelled and any outcome other than Success or
// Permanent are stored as Temporary.
PageStore::Submission submissionOf(const Endpoint& endpoint, const IndexNowBatch::Reply& reply)
{
    PageStore::Submission submission;
    submission.timeMs = QDateTime::currentMSecsSinceEpoch();
    submission.endpoint = endpoint.url;
    submission.status = reply.status;
    submission.message = reply.engineText;
    switch (reply.outcome) {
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
    return submission;
}

} // namespace

// Walks pages in slices of batchSize; 250 pages with batchSize 100 give slices of 100, 100 and 50.
// It stops before a slice once the sender is cancelled, after a failed store write, or after a
// cancelled reply. The result holds each batch that got as far as a summary, so the caller can
// report it.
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
        // An answer that is tried again is part of the pages' history as well.
        QString error;
        // Captures this slice's ids and error by reference, so it is cleared again right after
        // send. It records each reply that is tried again. After the first failed write, no
        // further replies are recorded.
        sender.setRetryReplyCallback([&](const IndexNowBatch::Reply& failed, qint64) {
            if (error.isEmpty() && !store.recordSubmission(ids, submissionOf(endpoint, failed)))
                error = store.errorString();
        });
        batch.reply = sender.send(endpoint.url, IndexNowBatch::Body(key.host, key.key, key.keyLocation, urls));
        sender.setRetryReplyCallback({});
        const bool cancelled = batch.reply.outcome == IndexNowBatch::Outcome::Cancelled;
        // Nothing came back for this slice, so no Batch is kept. A store error from a retried
        // reply is still handed to the caller.
        if (cancelled && batch.reply.status == 0) {
            if (storeError && !error.isEmpty())
                *storeError = error;
            break;
        }
        batch.summary = SummaryText(batch.pages, batch.reply);
        // A batch cancelled while it waited has no answer of its own: the one it waited
        // after is in the history already.
        if (error.isEmpty() && !cancelled && !store.recordSubmission(ids, submissionOf(endpoint, batch.reply)))
            error = store.errorString();
        // The batch whose write failed is still returned so that its reply can be reported;
        // sending then ends.
        if (!error.isEmpty()) {
            if (storeError)
                *storeError = error;
            batches.append(batch);
            break;
        }
        batches.append(batch);
        // Progress counts the pages of the batches kept so far, against all pages given.
        done += batch.pages;
        if (progress)
            progress(done, total);
        // A cancelled batch that did get a status is kept and counted but not recorded, and no
        // later slice is sent.
        if (batch.reply.outcome == IndexNowBatch::Outcome::Cancelled)
            break;
    }
    return batches;
}

// Adds one status report entry per batch. The engine's text, cut to 300 characters, is appended
// only to a failure that had a reply.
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
    // A missing reply (0) and any code above ResultCodes::kHighestStatus are both reported as
    // ResultCodes::kError.
    int code = batch.reply.status;
    if (code == 0)
        code = ResultCodes::kError;
    else if (code > ResultCodes::kHighestStatus)
        code = ResultCodes::kError;
    details.SetFehlercode(code);
    details.SetEngineNr(endpoint.nr);
    details.SetURLAnmeldeseite(endpoint.url);
}

// Passes over services that cost money, are manual only, have no action, have a non-zero status or
// need no IndexNow key. The first ticked service wins, and further ticked ones go to alsoTicked
// when it is given. With none ticked, the first eligible service is used; with none eligible, the
// result is empty.
std::optional<Endpoint> ChooseEndpoint(const TDatenmodul& data, QStringList* alsoTicked)
{
    using F = ServiceField;
    std::optional<Endpoint> ticked;
    std::optional<Endpoint> first;
    for (int i = 0; i < data.tableRowCount(); ++i) {
        const TServiceRecord& r = data.tableRecord(i);
        if (r.boolean(F::KostetGeld) || r.boolean(F::NurManuell) || r.text(F::Action).isEmpty()
            || r.integer(F::Status) != 0)
            continue;
        if (!NeedsIndexNowKey(data.detailEngine(r)))
            continue;
        const Endpoint endpoint { r.text(F::Name), r.text(F::Action), r.nr() };
        if (!first)
            first = endpoint;
        if (!r.boolean(F::Ausgewaehlt))
            continue;
        if (!ticked)
            ticked = endpoint;
        else if (alsoTicked)
            alsoTicked->append(endpoint.name);
    }
    return ticked ? ticked : first;
}

// %1 is the chosen service, and %2 the other ticked ones, joined with commas.
QString SeveralTickedText(const Endpoint& chosen, const QStringList& alsoTicked)
{
    return Tr::tr("Several IndexNow services are ticked. The engines share every address one "
                  "of them receives, so the pages go to %1 only; %2 would only use up your "
                  "allowance.")
        .arg(chosen.name, alsoTicked.join(QStringLiteral(", ")));
}

// error must not be null, since it is written on every failure. The merge opens before reading,
// each document's batch goes to addFound as it arrives, and a refused batch hands the store's
// message back to the reader. A failed reading cancels the merge. Only result.sitemapsRead reaches
// finishMerge, so only sitemaps that were read whole can mark pages gone.
bool ReadInto(PageStore& store, SiteReader& reader, const SiteReader::Options& options,
              ReadSummary* summary, QString* error)
{
    const auto storeError = [&store]() {
        return Tr::tr("The page store %1 cannot be written: %2").arg(store.path(), store.errorString());
    };
    ReadSummary s;
    s.host = IndexNowKeys::hostOf(options.siteUrl);
    // Each document is taken as it is read; a reading that fails leaves the store as it was.
    if (!store.beginMerge(s.host, QDateTime::currentMSecsSinceEpoch())) {
        *error = storeError();
        return false;
    }
    const SiteReader::Result result
        = reader.read(options, [&store, &storeError](const PageStore::FoundBatch& pages, QString* refused) {
              if (store.addFound(pages))
                  return true;
              *refused = storeError();
              return false;
          });
    if (!result.ok()) {
        store.cancelMerge();
        *error = result.error;
        return false;
    }
    if (!store.finishMerge(result.sitemapsRead, &s.counts)) {
        *error = storeError();
        return false;
    }
    s.documents = result.documents;
    s.notes = result.notes;
    // The count of different pages the merge found, not of entries read, since a page may come
    // more than once.
    s.pages = s.counts.found;
    s.skipped = result.skipped;
    s.skippedExamples = result.skippedExamples;
    s.invalid = result.invalid;
    if (summary)
        *summary = s;
    return true;
}

// One line each for the totals and the merge counts, then optional lines for skipped and invalid
// entries, then the reader's notes.
QStringList SummaryLines(const ReadSummary& s)
{
    QStringList lines;
    lines.append(Tr::tr("%1: %n pages found; documents read: %2", nullptr, s.pages)
                     .arg(s.host)
                     .arg(s.documents.size()));
    lines.append(Tr::tr("New: %1, with a newer date: %2, gone: %3, back again: %4")
                     .arg(s.counts.added)
                     .arg(s.counts.updated)
                     .arg(s.counts.gone)
                     .arg(s.counts.back));
    if (s.skipped > 0)
        lines.append(Tr::tr("Skipped %n addresses of other hosts: %1", nullptr, s.skipped)
                         .arg(s.skippedExamples.join(QStringLiteral(", "))
                              + (s.skipped > s.skippedExamples.size() ? QStringLiteral(", ...") : QString())));
    if (s.invalid > 0)
        lines.append(Tr::tr("Passed over %n entries that are no page address.", nullptr, s.invalid));
    lines.append(s.notes);
    return lines;
}

// Fetches each page that is not gone, using a new HttpClient each time. A known ETag or
// Last-Modified makes the request conditional. Gone pages are not counted in checked and give no
// progress call, but they do advance done.
ContentCheck CheckContent(PageStore& store, const QList<PageStore::Page>& pages, const HttpClient::Proxy& proxy,
                          const QByteArray& userAgent, int timeoutMs, const std::function<bool()>& cancelled,
                          const std::function<void(int, int)>& progress)
{
    ContentCheck result;
    const int total = int(pages.size());
    int done = 0;
    for (const PageStore::Page& page : pages) {
        if (cancelled && cancelled())
            break;
        ++done;
        if (page.goneSinceMs != 0)
            continue;
        HttpClient client;
        // Aborts a download once more than PageDocument::kMaxBytes has arrived; the aborted reply
        // then counts as failed.
        client.setProgressCallback([&client](qint64 received, qint64) {
            if (received > PageDocument::kMaxBytes)
                client.abort();
        });
        HttpClient::Request request;
        request.url = page.url;
        request.proxy = proxy;
        request.userAgent = userAgent;
        request.connectTimeoutMs = timeoutMs;
        request.idleTimeoutMs = timeoutMs;
        if (!page.etag.isEmpty())
            request.headers.append({ QByteArrayLiteral("If-None-Match"), page.etag.toUtf8() });
        if (!page.lastModified.isEmpty())
            request.headers.append({ QByteArrayLiteral("If-Modified-Since"), page.lastModified.toUtf8() });
        const HttpClient::Result reply = client.perform(request);
        ++result.checked;
        // A 304 is only counted; the store is not written.
        if (reply.completed && reply.statusCode == 304) {
            ++result.notModified;
        } else if (reply.completed && reply.statusCode == 200 && !reply.aborted) {
            // The fingerprint is the SHA-256 of the body as hex. A change is counted only against
            // an earlier fingerprint, so a first fetch is never counted as changed. recordContent
            // marks the page itself.
            const QString fingerprint
                = QString::fromLatin1(QCryptographicHash::hash(reply.body, QCryptographicHash::Sha256).toHex());
            if (!page.fingerprint.isEmpty() && fingerprint != page.fingerprint)
                ++result.changed;
            if (!store.recordContent(page.id, fingerprint, QString::fromUtf8(reply.header("ETag")),
                                     QString::fromUtf8(reply.header("Last-Modified"))))
                ++result.failed;
        } else {
            ++result.failed;
        }
        if (progress)
            progress(done, total);
    }
    return result;
}

// Translated words for display. StateKey gives fixed keys instead. Both return an empty string for
// a value outside the enum.
QString StateText(PageStore::State state)
{
    switch (state) {
    case PageStore::State::New: return Tr::tr("new");
    case PageStore::State::Changed: return Tr::tr("changed");
    case PageStore::State::Failed: return Tr::tr("failed");
    case PageStore::State::Gone: return Tr::tr("gone");
    case PageStore::State::Unchanged: return Tr::tr("unchanged");
    }
    return {};
}

QString StateKey(PageStore::State state)
{
    switch (state) {
    case PageStore::State::New: return QStringLiteral("new");
    case PageStore::State::Changed: return QStringLiteral("changed");
    case PageStore::State::Failed: return QStringLiteral("failed");
    case PageStore::State::Gone: return QStringLiteral("gone");
    case PageStore::State::Unchanged: return QStringLiteral("unchanged");
    }
    return {};
}

} // namespace PageSubmission
