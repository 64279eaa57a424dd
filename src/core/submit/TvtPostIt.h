#pragma once

#include "core/pages/IndexNowBatch.h"
#include "core/settings/UserAgent.h"
#include "core/project/TStatusbericht.h"
#include "core/submit/ResultCodes.h"
#include "core/submit/SubmissionJob.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

class QEventLoop;

namespace PosterDetail {
class RunChannel;
struct Record;
} // namespace PosterDetail

// Sends a list of submission jobs over HTTP, never more than MaxThreads requests in
// flight, stores each reply page below StorageDirectory and hands out one result per job
// through OnPostComplete. The requests run on a small fixed set of network threads, each
// driving one libcurl multi handle; reply pages are written by a storage thread. What
// they report reaches the user-interface thread in one batch per loop turn, where the
// poster raises its signals in the order the events happened. Lives on the
// user-interface thread; all its signals are emitted there. The results stay owned by
// the poster until the next Start.
class TvtPostIt : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxThreadsLimit = 24;
    // The Fehlercode of a request that stayed silent for TimeOut seconds.
    static constexpr int kTimeoutCode = ResultCodes::kTimeOut;

    explicit TvtPostIt(QObject* parent = nullptr);
    // Aborts the requests still running; they end without delivering their results and
    // never touch the destroyed poster.
    ~TvtPostIt() override;

    const QString& Proxy() const { return m_proxy; }
    void SetProxy(const QString& value) { m_proxy = value; }
    const QString& ProxyPort() const { return m_proxyPort; }
    void SetProxyPort(const QString& value) { m_proxyPort = value; }
    const QString& ProxyUsername() const { return m_proxyUsername; }
    void SetProxyUsername(const QString& value) { m_proxyUsername = value; }
    const QString& ProxyPassword() const { return m_proxyPassword; }
    void SetProxyPassword(const QString& value) { m_proxyPassword = value; }
    // Always ends with "/"; an empty value stands for the current working folder.
    const QString& StorageDirectory() const { return m_storageDirectory; }
    void SetStorageDirectory(const QString& value);
    // 0: date/name, 1: name/date, -1: date alone; other values are stored as -1.
    int DirType() const { return m_dirType; }
    void SetDirType(int value);
    // 1 to kMaxThreadsLimit; other values throw SdError and keep the old value.
    int MaxThreads() const { return m_maxThreads; }
    void SetMaxThreads(int value);
    // Kept for the settings; this poster has no dialog of its own and always raises
    // OnProgress.
    bool UseEmbeddedPrgsDlg() const { return m_useEmbeddedPrgsDlg; }
    void SetUseEmbeddedPrgsDlg(bool value) { m_useEmbeddedPrgsDlg = value; }
    bool SaveReplyPages() const { return m_saveReplyPages; }
    void SetSaveReplyPages(bool value) { m_saveReplyPages = value; }
    bool ModalDialog() const { return m_modalDialog; }
    void SetModalDialog(bool value) { m_modalDialog = value; }
    // What every request says it is; Sendora's own name unless set otherwise.
    QByteArray UserAgent() const { return m_userAgent; }
    void SetUserAgent(const QByteArray& value) { m_userAgent = value; }
    // Seconds of silence after which a request fails with kTimeoutCode.
    int TimeOut() const { return m_timeOut; }
    void SetTimeOut(int value) { m_timeOut = value; }
    // How a batch of pages is tried again after 429, 5xx or silence; its time-out is
    // TimeOut when that is set.
    const IndexNowBatch::Policy& BatchPolicy() const { return m_batchPolicy; }
    void SetBatchPolicy(const IndexNowBatch::Policy& value) { m_batchPolicy = value; }

    // The reply folder for a project title, formed with today's date.
    QString ReplyFolder(const QString& projectTitle) const;
    // The name part of the reply folder: the project's folder name, as the formatted
    // report has it (RunReport::FolderNameOf).
    static QString FolderNamePart(const QString& projectTitle);
    static QString FormatReplyFolder(const QString& storageDirectory, int dirType,
                                     const QDate& date, const QString& projectTitle);

    // Runs the jobs: returns when every job has been handed to a network thread or the
    // run was cancelled. Throws SdError while jobs of the current run are still out.
    void Start(const TEnginesToSend& jobs);
    // Cancels the run; running requests are aborted and still report their results.
    void Stop();

    // True while jobs of the current run are out and Stop has not been called.
    bool isRunning() const { return !m_outstanding.isEmpty(); }
    int ActiveCount() const { return m_activeCount; }
    int JobCount() const { return m_jobCount; }
    int StartedCount() const { return m_startedCount; }
    // Requests of all posters that have not ended yet, also those aborted by Stop or by
    // a destroyed poster (for tests and shutdown).
    static int LiveWorkerCount();
    // Chunk records the network threads have made since the program started: none while
    // nothing listens to OnDataProgress (for tests).
    static quint64 ChunkRecordsMade();
    // The results of the current run, in the order in which they were reported.
    QList<const TStatusberichtItem*> Results() const;
    // The position in the job list of the current run of the job that result (as handed
    // out by OnStartThread, OnDataProgress and OnPostComplete) belongs to; -1 for a
    // result of another run.
    int JobIndex(const TStatusberichtItem* result) const { return m_jobIndexes.value(result, -1); }

Q_SIGNALS:
    // After each reported job; set *CanContinue to false to end the run.
    void OnProgress(int CompletedJob, int TotalJobs, bool* CanContinue);
    void OnCompleted();
    void OnCancel();
    // A chunk of Len bytes of the reply arrived; TotalLen is the announced length or -1.
    void OnDataProgress(TStatusberichtItem* WebResult, qint64 TotalLen, qint64 Len);
    void OnPostComplete(TStatusberichtItem* WebResult);
    void OnPostThreadsChange(int ActiveCount, int Total);
    void OnStartThread(TStatusberichtItem* WebResult);
    // A batch of pages was answered (before OnPostComplete): the HTTP status as received
    // (0 for none), the engine's text and how it ends (an IndexNowBatch::Outcome). A
    // batch whose wait for another attempt was cancelled ends with the answer it waited
    // after and the outcome Cancelled; that answer came with OnPageBatchRetry already.
    void OnPageBatch(TStatusberichtItem* WebResult, int status, const QString& engineText, int outcome);
    // A batch of pages got an answer that may change later (429, 5xx, 0 for silence):
    // the same batch is sent again after waitMs. Once per answer, before the next attempt.
    void OnPageBatchRetry(TStatusberichtItem* WebResult, int status, const QString& engineText, qint64 waitMs);

private:
    // Takes the records the threads have made since the last call.
    Q_INVOKABLE void takeRecords();
    void handOut(int job);
    void deliver(const PosterDetail::RunChannel& channel, std::vector<PosterDetail::Record>& records);
    void jobEnded(PosterDetail::Record& record);
    void wakeStart();
    void detachRun();

    QString m_proxy;
    QString m_proxyPort;
    QString m_proxyUsername;
    QString m_proxyPassword;
    QString m_storageDirectory;
    int m_dirType = 0;
    int m_maxThreads = 10;
    bool m_useEmbeddedPrgsDlg = true;
    bool m_saveReplyPages = true;
    bool m_modalDialog = false;
    int m_timeOut = 90;
    IndexNowBatch::Policy m_batchPolicy;
    QByteArray m_userAgent = UserAgent::honest();

    TEnginesToSend m_jobs;
    int m_jobCount = 0;
    int m_startedCount = 0;
    int m_activeCount = 0;
    bool m_cancelled = false;
    bool m_completedRaised = false;
    QSet<int> m_outstanding; // jobs of this run handed out and not ended; cleared by Stop
    std::shared_ptr<PosterDetail::RunChannel> m_channel; // of the current run
    quint64 m_run = 0;
    QDate m_runDate;
    std::vector<std::unique_ptr<TStatusberichtItem>> m_results;
    // The items of the jobs handed out and not ended, by job; they travel with
    // OnStartThread and OnDataProgress and become the results.
    std::unordered_map<int, std::unique_ptr<TStatusberichtItem>> m_pending;
    QHash<const TStatusberichtItem*, int> m_jobIndexes; // of the current run
    QHash<QString, QString> m_replyFolders; // by project title; empty: cannot be made
    qint64 m_utcOffsetMsecs = 0; // of local time, taken when the run starts
    QEventLoop* m_slotWait = nullptr; // Start's wait for a free slot under MaxThreads
};
