#pragma once

#include "core/pages/IndexNowBatch.h"
#include "core/pages/PageStore.h"
#include "core/pages/SiteReader.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class TDatenmodul;
class TStatusbericht;

// Sends pages of one host to one IndexNow endpoint in batches and records every answer:
// per page in the page store, per batch in the status report.
namespace PageSubmission {

enum class Choice {
    Changed, // what NeedsSending() picks
    All, // every page that is not gone for good
    Failed // pages whose last submission failed, also for good
};

QList<PageStore::Page> Choose(const QList<PageStore::Page>& pages, Choice choice);
// The same for the pages of host in store, without their texts; only the chosen pages
// are held, however many the store knows.
QList<PageStore::Page> Choose(const PageStore& store, const QString& host, Choice choice);

struct Endpoint
{
    QString name; // the service's name in the database
    QString url;
    qint32 nr = 0;
};

struct Batch
{
    int pages = 0;
    IndexNowBatch::Reply reply;
    QString summary; // "IndexNow: 137 pages, 202 accepted"
};

struct Key
{
    QString host;
    QString key;
    QString keyLocation;
};

// The line of the status report for a batch of pages answered with reply.
QString SummaryText(int pages, const IndexNowBatch::Reply& reply);

// Sends pages in batches of batchSize, one after the other. Every answer goes into the
// pages' history, each one that is tried again as well (through the sender's retry-reply
// callback, which Send takes for the time of each batch). progress gets the pages
// answered so far. A cancelled send stops before the next batch; what was answered stays
// recorded. Fails only when the store cannot record (storeError then says why).
QList<Batch> Send(PageStore& store, IndexNowBatch::Sender& sender, const Key& key,
                  const Endpoint& endpoint, const QList<PageStore::Page>& pages,
                  QString* storeError, int batchSize = IndexNowBatch::kMaxUrls,
                  const std::function<void(int done, int total)>& progress = {});

// Appends the entry of one batch to a status report.
void Report(TStatusbericht& report, const Endpoint& endpoint, const Batch& batch);

// The IndexNow row that gets the pages: the first ticked one (others ticked are named in
// *alsoTicked: the engines share what one gets), else the first of the database. None
// when the database has no IndexNow row that can be sent to.
std::optional<Endpoint> ChooseEndpoint(const TDatenmodul& data, QStringList* alsoTicked = nullptr);

// The warning for IndexNow rows ticked besides the one sent to.
QString SeveralTickedText(const Endpoint& chosen, const QStringList& alsoTicked);

struct ReadSummary
{
    QString host;
    QStringList documents;
    QStringList notes;
    int pages = 0;
    int skipped = 0;
    QStringList skippedExamples;
    int invalid = 0;
    PageStore::MergeCounts counts;
};

// Reads the site with reader and takes what it found into the store. False (the store
// unchanged, *error set) when the reading or the store fails.
bool ReadInto(PageStore& store, SiteReader& reader, const SiteReader::Options& options,
              ReadSummary* summary, QString* error);

// The lines that tell the user what a reading found.
QStringList SummaryLines(const ReadSummary& summary);

struct ContentCheck
{
    int checked = 0;
    int notModified = 0; // 304: the server says nothing changed
    int changed = 0; // a fingerprint other than the one known
    int failed = 0; // no answer, or one other than 200 and 304
};

// Asks the server of each page whether its content changed since the last look: a
// conditional GET with the ETag and Last-Modified it sent then; a page whose content
// hash differs from the known one counts as changed. Gone pages are not asked. fetch
// (for tests) replaces the real client; cancelled is looked at between pages.
ContentCheck CheckContent(PageStore& store, const QList<PageStore::Page>& pages,
                          const HttpClient::Proxy& proxy, const QByteArray& userAgent, int timeoutMs,
                          const std::function<bool()>& cancelled = {},
                          const std::function<void(int done, int total)>& progress = {});

// The word of a state, as lists and filters show it.
QString StateText(PageStore::State state);
// The fixed English key of a state (for JSON).
QString StateKey(PageStore::State state);

} // namespace PageSubmission
