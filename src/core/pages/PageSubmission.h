#pragma once

#include "core/pages/IndexNowBatch.h"
#include "core/pages/PageStore.h"

#include <QList>
#include <QString>

#include <functional>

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

// Sends pages in batches of batchSize, one after the other. progress gets the pages
// answered so far. A cancelled send stops before the next batch; what was answered stays
// recorded. Fails only when the store cannot record (storeError then says why).
QList<Batch> Send(PageStore& store, IndexNowBatch::Sender& sender, const Key& key,
                  const Endpoint& endpoint, const QList<PageStore::Page>& pages,
                  QString* storeError, int batchSize = IndexNowBatch::kMaxUrls,
                  const std::function<void(int done, int total)>& progress = {});

// Appends the entry of one batch to a status report.
void Report(TStatusbericht& report, const Endpoint& endpoint, const Batch& batch);

} // namespace PageSubmission
