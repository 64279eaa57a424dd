#include "core/submit/TvtPostIt.h"

#include "core/pages/IndexNowBatch.h"
#include "core/pages/PageSubmission.h"
#include "core/settings/UserAgent.h"
#include "core/submit/IndexNow.h"

#include "core/platform/HttpClient.h"
#include "core/platform/SdError.h"
#include "core/platform/TDateTime.h"
#include "core/project/TStatusbericht.h"
#include "core/report/RunReport.h"
#include "core/submit/ResultCodes.h"
#include "core/update/UpdateServer.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMetaMethod>

#include <curl/curl.h>

#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <set>
#include <mutex>
#include <thread>

namespace {

const QByteArray kAccept =
    QByteArrayLiteral("image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
const QByteArray kFormContentType = QByteArrayLiteral("application/x-www-form-urlencoded");
// Linux limit of one file name, in bytes.
constexpr qsizetype kMaxFileNameBytes = 255;
constexpr int kMaxReplyFileCounter = 99999;
constexpr int kNetworkThreads = 2;
// Reply data is handed to the storage thread in pieces of this size, so that a long
// reply never sits whole in memory.
constexpr qsizetype kStoreChunk = 64 * 1024;
constexpr double kUnixEpochDay = 25569.0; // 1970-01-01 as a TDateTime
constexpr double kMillisecondsPerDay = 86400000.0;
std::atomic<int> g_liveRequests { 0 };
std::atomic<quint64> g_chunkRecords { 0 };
using Clock = std::chrono::steady_clock;

// A reply file name that stays inside its folder: no "/", no NUL, not "." or "..".
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'))
        && name.toUtf8().size() <= kMaxFileNameBytes;
}

// "x.html" with counter 1 is "x_001.html".
QString numberedName(const QString& name, int counter)
{
    const QString suffix = QStringLiteral("_%1").arg(counter, 3, 10, QLatin1Char('0'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return name + suffix;
    return name.left(dot) + suffix + name.mid(dot);
}

} // namespace


namespace PosterDetail {

// What a network, batch or storage thread tells the user-interface thread about one job.
struct Record
{
    enum class Kind : quint8 { Started, Chunk, Retry, Ended };
    Kind kind = Kind::Ended;
    int job = 0;
    qint64 announced = -1; // Chunk
    qint64 length = 0; // Chunk
    qint64 waitMs = 0; // Retry: until the next attempt
    IndexNowBatch::Reply pageReply; // Retry, and Ended of a batch of pages
    // Ended:
    bool discarded = false; // cancelled before it was sent: no result
    bool refused = false; // not sent; message says why
    HttpClient::Result result;
    qint64 endedMsecs = 0; // since the epoch, UTC
    QString replyPath;
    QString storeError;
    QString message;
};

// The settings of one run, fixed when it starts.
struct RunSettings
{
    HttpClient::Proxy proxy;
    QByteArray userAgent;
    int timeOutMs = 0;
    bool saveReplyPages = true;
    bool watchStarts = false;
    bool watchChunks = false;
    IndexNowBatch::Policy batchPolicy;
};

// One run, shared by the poster on the user-interface thread and the threads that
// carry out its requests. The threads append records and wake the poster once per
// batch; the poster takes the whole batch on its thread.
class RunChannel
{
public:
    RunChannel(quint64 id, RunSettings settings, TEnginesToSend jobs, TvtPostIt* poster)
        : id(id)
        , settings(std::move(settings))
        , jobs(std::move(jobs))
        , m_poster(poster)
    {
    }

    const quint64 id;
    const RunSettings settings;
    const TEnginesToSend jobs;
    std::atomic<bool> cancelled { false };

    // From any thread. Records of a run whose poster is gone, or has started another
    // run, are dropped.
    void push(std::vector<Record>& batch)
    {
        if (batch.empty())
            return;
        std::lock_guard lock(m_mutex);
        if (!m_poster) {
            batch.clear();
            return;
        }
        if (m_records.empty())
            m_records.swap(batch);
        else
            m_records.insert(m_records.end(), std::make_move_iterator(batch.begin()),
                             std::make_move_iterator(batch.end()));
        batch.clear();
        if (!m_wakePending) {
            m_wakePending = true;
            // Posted while the lock keeps the poster from going away. The call carries
            // no data: the records wait here, behind the lock.
            QMetaObject::invokeMethod(m_poster, "takeRecords", Qt::QueuedConnection);
        }
    }

    void push(Record record)
    {
        std::vector<Record> batch;
        batch.push_back(std::move(record));
        push(batch);
    }

    // On the user-interface thread: the records that have arrived.
    std::vector<Record> take()
    {
        std::vector<Record> records;
        std::lock_guard lock(m_mutex);
        records.swap(m_records);
        m_wakePending = false;
        return records;
    }

    // On the user-interface thread, when the poster goes or starts another run: the
    // requests still out are aborted, and nothing more is delivered.
    void detach()
    {
        cancel();
        std::lock_guard lock(m_mutex);
        m_poster = nullptr;
        m_records.clear();
    }

    // The run is cancelled: the network threads see it when woken; a batch of pages
    // stops at once, also in the middle of a wait.
    void cancel()
    {
        std::lock_guard lock(m_hookMutex);
        cancelled.store(true);
        for (const auto& [id, hook] : m_cancelHooks)
            hook();
    }

    // From the thread of a batch: hook is called when the run is cancelled (at once when
    // it already is) until it is removed. Returns the id to remove it with.
    int addCancelHook(std::function<void()> hook)
    {
        std::lock_guard lock(m_hookMutex);
        if (cancelled.load())
            hook();
        const int id = ++m_lastHook;
        m_cancelHooks.emplace(id, std::move(hook));
        return id;
    }

    // Once this returns, the hook is neither running nor called again.
    void removeCancelHook(int id)
    {
        std::lock_guard lock(m_hookMutex);
        m_cancelHooks.erase(id);
    }

private:
    std::mutex m_hookMutex; // never taken while m_mutex is held, nor the other way round
    std::map<int, std::function<void()>> m_cancelHooks; // guarded by m_hookMutex
    int m_lastHook = 0; // guarded by m_hookMutex
    std::mutex m_mutex;
    TvtPostIt* m_poster; // guarded by m_mutex; null once detached
    std::vector<Record> m_records; // guarded by m_mutex
    bool m_wakePending = false; // guarded by m_mutex
};

// The reply page of one job, created and written on the storage thread.
struct ReplyFile
{
    QString folder;
    QString name;
    QFile file;
    bool opened = false;
    QString error; // the first failure; nothing more is written then

    void open()
    {
        for (int counter = 0; counter <= kMaxReplyFileCounter; ++counter) {
            const QString candidate = counter == 0 ? name : numberedName(name, counter);
            file.setFileName(folder + candidate);
            // NewOnly: two jobs for the same service never share a file.
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                opened = true;
                return;
            }
            if (!file.exists())
                break;
        }
        error = TvtPostIt::tr("The reply page \"%1\" cannot be created: %2")
                    .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
    }

    void write(const QByteArray& data)
    {
        if (!error.isEmpty() || data.isEmpty())
            return;
        if (!opened)
            open();
        if (opened && file.write(data) != data.size())
            error = TvtPostIt::tr("The reply page \"%1\" cannot be written: %2")
                        .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
    }

    // The page is complete: closed (or removed when it could not be written whole).
    void finish()
    {
        if (!opened && error.isEmpty())
            open(); // an empty reply still leaves its page
        if (opened) {
            if (!file.flush() && error.isEmpty())
                error = TvtPostIt::tr("The reply page \"%1\" cannot be written: %2")
                            .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
            file.close();
            if (!error.isEmpty())
                file.remove();
        }
    }
};

// Writes reply pages in the order it is given their pieces, and reports a job's end
// only once its page is complete.
class StorageThread
{
public:
    struct Task
    {
        std::shared_ptr<RunChannel> run;
        std::shared_ptr<ReplyFile> file;
        QByteArray data;
        bool last = false;
        Record ended; // with last
    };

    StorageThread()
        : m_thread([this] { loop(); })
    {
    }

    ~StorageThread()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void post(Task task)
    {
        bool wasEmpty = false;
        {
            std::lock_guard lock(m_mutex);
            wasEmpty = m_tasks.empty();
            m_tasks.push_back(std::move(task));
        }
        // The thread takes every waiting task when it wakes: one call serves them all.
        if (wasEmpty)
            m_wake.notify_one();
    }

private:
    void loop()
    {
        ::pthread_setname_np(::pthread_self(), "sendora-store");
        for (;;) {
            std::deque<Task> tasks;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
                if (m_tasks.empty())
                    return;
                tasks.swap(m_tasks);
            }
            // The ends of one batch reach each run in one hand-off, in the order given.
            std::vector<std::pair<std::shared_ptr<RunChannel>, std::vector<Record>>> ended;
            int ends = 0;
            for (Task& task : tasks) {
                if (!carryOut(task))
                    continue;
                ++ends;
                if (ended.empty() || ended.back().first != task.run)
                    ended.emplace_back(task.run, std::vector<Record>());
                ended.back().second.push_back(std::move(task.ended));
            }
            for (auto& [run, records] : ended)
                run->push(records);
            g_liveRequests -= ends;
        }
    }

    // Writes the task's piece; true when it was the job's last one and task.ended now
    // tells where its page is or why it is missing.
    static bool carryOut(Task& task)
    {
        task.file->write(task.data);
        if (!task.last)
            return false;
        task.file->finish();
        if (task.file->error.isEmpty())
            task.ended.replyPath = task.file->file.fileName();
        else
            task.ended.storeError = task.file->error;
        return true;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Task> m_tasks; // guarded by m_mutex
    bool m_stopping = false; // guarded by m_mutex
    std::thread m_thread;
};

// Sends one batch of pages on a thread of its own, with the retries of
// IndexNowBatch::Sender: a wait of seconds or minutes before the next attempt holds up
// no other request. Each answer that is tried again is reported at once; the last one
// ends the job as a network thread ends a transfer (its page written by the storage
// thread when pages are kept).
void sendBatch(StorageThread& storage, const std::shared_ptr<RunChannel>& run, int job, const QString& replyFolder)
{
    const TOneEngine& engine = run->jobs.at(job);
    Record ended;
    ended.job = job;
    if (run->cancelled.load()) {
        // Cancelled before it was sent: it reports nothing.
        ended.discarded = true;
        run->push(std::move(ended));
        --g_liveRequests;
        return;
    }
    if (run->settings.watchStarts) {
        Record started;
        started.kind = Record::Kind::Started;
        started.job = job;
        run->push(std::move(started));
    }
    IndexNowBatch::Sender sender;
    sender.setPolicy(run->settings.batchPolicy);
    sender.setUserAgent(run->settings.userAgent);
    sender.setProxy(run->settings.proxy);
    sender.setRetryReplyCallback([&run, job](const IndexNowBatch::Reply& failed, qint64 waitMs) {
        Record retry;
        retry.kind = Record::Kind::Retry;
        retry.job = job;
        retry.pageReply = failed;
        retry.waitMs = waitMs;
        retry.endedMsecs = QDateTime::currentMSecsSinceEpoch();
        run->push(std::move(retry));
    });
    const int hook = run->addCancelHook([&sender] { sender.cancel(); });
    HttpClient::Result last;
    IndexNowBatch::Reply reply = sender.send(engine.URL, engine.PostData.toUtf8(), &last);
    run->removeCancelHook(hook);

    ended.endedMsecs = QDateTime::currentMSecsSinceEpoch();
    if (reply.attempts == 0) {
        ended.discarded = true;
        run->push(std::move(ended));
        --g_liveRequests;
        return;
    }
    if (last.aborted) {
        // The attempt under way was aborted: it has no answer of its own.
        reply.status = 0;
        reply.engineText.clear();
    }
    ended.pageReply = std::move(reply);
    QByteArray page = std::move(last.body); // the engine's words are in the reply already
    ended.result = std::move(last);
    if (!replyFolder.isEmpty()) {
        auto file = std::make_shared<ReplyFile>();
        file->folder = replyFolder;
        file->name = engine.ReplyFile;
        storage.post({ run, std::move(file), std::move(page), true, std::move(ended) });
    } else {
        run->push(std::move(ended));
        --g_liveRequests;
    }
}

// One network thread: a libcurl multi handle with the transfers handed to it, driven
// by curl_multi_poll, which sleeps until a socket, a time-out or a new job needs it.
class NetworkThread
{
public:
    struct Job
    {
        std::shared_ptr<RunChannel> run;
        int job = 0;
        QString replyFolder; // empty when no page is kept
    };

    explicit NetworkThread(StorageThread& storage)
        : m_storage(storage)
        , m_multi(curl_multi_init())
        , m_epoll(::epoll_create1(EPOLL_CLOEXEC))
        , m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {
        epoll_event event {};
        event.events = EPOLLIN;
        event.data.fd = m_wakeFd;
        ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wakeFd, &event);
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &NetworkThread::onSocket);
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &NetworkThread::onTimer);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
        m_thread = std::thread([this] { loop(); });
    }

    ~NetworkThread()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        wake();
        m_thread.join();
        for (CURL* handle : m_spare)
            curl_easy_cleanup(handle);
        curl_multi_cleanup(m_multi);
        ::close(m_wakeFd);
        ::close(m_epoll);
    }

    int load() const { return m_load.load(); }

    void post(Job job)
    {
        ++m_load;
        bool wasEmpty = false;
        {
            std::lock_guard lock(m_mutex);
            wasEmpty = m_incoming.empty();
            m_incoming.push_back(std::move(job));
        }
        // One wake-up serves every job posted before the thread takes them.
        if (wasEmpty)
            wake();
    }

    // New jobs, a cancelled run or the end: the thread looks at once.
    void wake()
    {
        const quint64 one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
    }

private:
    struct Transfer
    {
        NetworkThread* thread = nullptr;
        std::shared_ptr<RunChannel> run;
        int job = 0;
        CURL* easy = nullptr;
        HttpClient::EasyOptionsPtr options;
        HttpClient::Request request;
        HttpClient::Result result;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        Clock::time_point lastActivity = Clock::now();
        std::shared_ptr<ReplyFile> file; // when the page is kept
        QByteArray pending; // reply data not yet handed to the storage thread
        qint64 announced = -1;
        bool headersRead = false;
    };

    static size_t onWrite(char* data, size_t size, size_t count, void* user)
    {
        auto* t = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        t->lastActivity = Clock::now();
        t->result.bytesReceived += qint64(bytes);
        if (t->file) {
            t->pending.append(data, qsizetype(bytes));
            if (t->pending.size() >= kStoreChunk) {
                t->thread->m_storage.post({ t->run, t->file, std::move(t->pending), false, {} });
                t->pending = QByteArray();
            }
        }
        if (t->run->settings.watchChunks) {
            if (!t->headersRead) {
                t->headersRead = true;
                bool known = false;
                const qint64 announced = t->result.header("Content-Length").toLongLong(&known);
                t->announced = known ? announced : -1;
            }
            Record chunk;
            chunk.kind = Record::Kind::Chunk;
            chunk.job = t->job;
            chunk.announced = t->announced;
            chunk.length = qint64(bytes);
            t->thread->m_records[t->run.get()].push_back(std::move(chunk));
            ++g_chunkRecords;
        }
        return bytes;
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* user)
    {
        auto* t = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        t->lastActivity = Clock::now();
        if (HttpClient::takeHeaderLine(data, bytes, t->result) == HttpClient::HeaderLine::StatusLine)
            t->headersRead = false;
        return bytes;
    }

    // libcurl tells which sockets to watch for what; epoll watches them.
    static int onSocket(CURL*, curl_socket_t socket, int what, void* user, void*)
    {
        auto* self = static_cast<NetworkThread*>(user);
        if (what == CURL_POLL_REMOVE) {
            ::epoll_ctl(self->m_epoll, EPOLL_CTL_DEL, socket, nullptr);
            self->m_watched.erase(socket);
            return 0;
        }
        epoll_event event {};
        event.events = (what & CURL_POLL_IN ? EPOLLIN : 0u) | (what & CURL_POLL_OUT ? EPOLLOUT : 0u);
        event.data.fd = socket;
        const bool known = self->m_watched.count(socket) > 0;
        if (::epoll_ctl(self->m_epoll, known ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, socket, &event) != 0 && known)
            ::epoll_ctl(self->m_epoll, EPOLL_CTL_ADD, socket, &event);
        self->m_watched.insert(socket);
        return 0;
    }

    static int onTimer(CURLM*, long timeoutMs, void* user)
    {
        auto* self = static_cast<NetworkThread*>(user);
        self->m_curlDeadline = timeoutMs < 0 ? Clock::time_point::max()
                                             : Clock::now() + std::chrono::milliseconds(timeoutMs);
        return 0;
    }

    CURL* takeHandle()
    {
        if (m_spare.empty())
            return curl_easy_init();
        CURL* handle = m_spare.back();
        m_spare.pop_back();
        return handle;
    }

    void begin(Job job)
    {
        const std::shared_ptr<RunChannel>& run = job.run;
        const TOneEngine& engine = run->jobs.at(job.job);
        auto t = std::make_unique<Transfer>();
        t->thread = this;
        t->run = run;
        t->job = job.job;
        if (run->cancelled.load()) {
            // Cancelled before it was sent: it reports nothing.
            Record ended;
            ended.job = job.job;
            ended.discarded = true;
            m_records[run.get()].push_back(std::move(ended));
            m_keepAlive.push_back(run);
            --g_liveRequests;
            --m_load;
            return;
        }
        HttpClient::Request& request = t->request;
        request.url = engine.URL;
        request.userAgent = run->settings.userAgent;
        request.accept = kAccept;
        request.proxy = run->settings.proxy;
        request.followRedirects = true;
        request.referer = engine.Ref ? engine.URL.toUtf8() : QByteArray(UpdateServer::kReferer.data());
        if (!engine.isGet()) {
            request.method = HttpClient::Method::Post;
            request.body = engine.PostData.toUtf8();
            request.contentType = kFormContentType;
        }
        if (!job.replyFolder.isEmpty()) {
            t->file = std::make_shared<ReplyFile>();
            t->file->folder = job.replyFolder;
            t->file->name = engine.ReplyFile;
        }
        t->easy = takeHandle();
        t->options = HttpClient::applyOptions(t->easy, request, t->errorBuffer);
        curl_easy_setopt(t->easy, CURLOPT_WRITEFUNCTION, &NetworkThread::onWrite);
        curl_easy_setopt(t->easy, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(t->easy, CURLOPT_HEADERFUNCTION, &NetworkThread::onHeader);
        curl_easy_setopt(t->easy, CURLOPT_HEADERDATA, t.get());
        curl_easy_setopt(t->easy, CURLOPT_PRIVATE, t.get());
        curl_easy_setopt(t->easy, CURLOPT_NOPROGRESS, 1L);
        if (run->settings.watchStarts) {
            Record started;
            started.kind = Record::Kind::Started;
            started.job = job.job;
            m_records[run.get()].push_back(std::move(started));
            m_keepAlive.push_back(run);
        }
        t->lastActivity = Clock::now();
        curl_multi_add_handle(m_multi, t->easy);
        m_transfers.push_back(std::move(t));
    }

    // Ends transfer t (CURLE_OK and the others when libcurl finished it; aborted or
    // timed out when we end it) and hands its page and result on.
    void end(std::vector<std::unique_ptr<Transfer>>::iterator it, CURLcode code)
    {
        std::unique_ptr<Transfer> t = std::move(*it);
        m_transfers.erase(it);
        curl_multi_remove_handle(m_multi, t->easy);
        HttpClient::finishResult(t->easy, int(code), t->errorBuffer, t->result);
        curl_easy_reset(t->easy);
        m_spare.push_back(t->easy);
        t->easy = nullptr;
        --m_load;

        Record ended;
        ended.job = t->job;
        ended.result = std::move(t->result);
        ended.endedMsecs = QDateTime::currentMSecsSinceEpoch();
        // What arrived before the end goes to the batch first: chunks before the end.
        flush(t->run.get());
        if (t->file) {
            m_storage.post({ t->run, t->file, std::move(t->pending), true, std::move(ended) });
        } else {
            m_records[t->run.get()].push_back(std::move(ended));
            m_keepAlive.push_back(t->run);
            --g_liveRequests;
        }
    }

    void flush(RunChannel* run)
    {
        auto found = m_records.find(run);
        if (found == m_records.end() || found->second.empty())
            return;
        run->push(found->second);
    }

    void flushAll()
    {
        for (auto& [run, records] : m_records) {
            if (!records.empty())
                run->push(records);
        }
        m_records.clear();
        m_keepAlive.clear();
    }

    void readDone()
    {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Transfer* done = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
            const CURLcode code = message->data.result;
            const auto it = std::find_if(m_transfers.begin(), m_transfers.end(),
                                         [done](const auto& t) { return t.get() == done; });
            if (it != m_transfers.end())
                end(it, code);
        }
    }

    void loop()
    {
        ::pthread_setname_np(::pthread_self(), "sendora-net");
        std::array<epoll_event, 64> events {};
        for (;;) {
            std::deque<Job> incoming;
            {
                std::lock_guard lock(m_mutex);
                if (m_stopping)
                    break;
                incoming.swap(m_incoming);
            }
            for (Job& job : incoming)
                begin(std::move(job));

            // Silence and cancellation are ours to measure; the nearest silence limit
            // and libcurl's own timer decide how long the thread may sleep.
            Clock::time_point now = Clock::now();
            Clock::time_point deadline = m_curlDeadline;
            for (auto it = m_transfers.begin(); it != m_transfers.end();) {
                Transfer& t = **it;
                if (t.run->cancelled.load()) {
                    t.result.aborted = true;
                    end(it, CURLE_ABORTED_BY_CALLBACK);
                    continue;
                }
                const int idle = t.run->settings.timeOutMs;
                if (idle > 0) {
                    const Clock::time_point limit = t.lastActivity + std::chrono::milliseconds(idle);
                    if (limit <= now) {
                        t.result.timedOut = true;
                        end(it, CURLE_ABORTED_BY_CALLBACK);
                        continue;
                    }
                    deadline = std::min(deadline, limit);
                }
                ++it;
            }
            flushAll();

            int timeoutMs = -1;
            if (deadline != Clock::time_point::max()) {
                const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
                timeoutMs = int(std::clamp<long long>(wait, 0, 60000));
            }
            const int ready = ::epoll_wait(m_epoll, events.data(), int(events.size()), timeoutMs);
            int running = 0;
            for (int i = 0; i < ready; ++i) {
                const int fd = events[size_t(i)].data.fd;
                if (fd == m_wakeFd) {
                    quint64 count = 0;
                    [[maybe_unused]] const ssize_t read = ::read(m_wakeFd, &count, sizeof count);
                    continue;
                }
                const uint32_t what = events[size_t(i)].events;
                const int mask = (what & EPOLLIN ? CURL_CSELECT_IN : 0) | (what & EPOLLOUT ? CURL_CSELECT_OUT : 0)
                    | (what & (EPOLLERR | EPOLLHUP) ? CURL_CSELECT_ERR : 0);
                curl_multi_socket_action(m_multi, fd, mask, &running);
            }
            if (Clock::now() >= m_curlDeadline) {
                m_curlDeadline = Clock::time_point::max();
                curl_multi_socket_action(m_multi, CURL_SOCKET_TIMEOUT, 0, &running);
            }
            readDone();
        }
        // Shutting down: whatever still runs ends unreported.
        for (auto& t : m_transfers) {
            curl_multi_remove_handle(m_multi, t->easy);
            curl_easy_cleanup(t->easy);
            --g_liveRequests;
        }
        m_transfers.clear();
    }

    StorageThread& m_storage;
    CURLM* m_multi;
    const int m_epoll;
    const int m_wakeFd;
    std::atomic<int> m_load { 0 };
    std::mutex m_mutex;
    std::deque<Job> m_incoming; // guarded by m_mutex
    bool m_stopping = false; // guarded by m_mutex
    // Network thread only:
    std::vector<std::unique_ptr<Transfer>> m_transfers;
    std::vector<CURL*> m_spare;
    std::map<RunChannel*, std::vector<Record>> m_records; // this turn's, per run
    std::vector<std::shared_ptr<RunChannel>> m_keepAlive; // the runs m_records names
    std::set<curl_socket_t> m_watched; // the sockets in the epoll set
    Clock::time_point m_curlDeadline = Clock::time_point::max(); // libcurl's timer
    std::thread m_thread; // started last, when everything it uses exists
};

// The network threads and the storage thread, shared by every poster, started with
// the first run and kept to the end of the program.
class Engine
{
public:
    static Engine& instance()
    {
        static Engine engine;
        return engine;
    }

    // The network thread with the fewest requests in flight.
    NetworkThread& leastBusy()
    {
        NetworkThread* best = m_network.front().get();
        for (const auto& thread : m_network) {
            if (thread->load() < best->load())
                best = thread.get();
        }
        return *best;
    }

    void wakeAll()
    {
        for (const auto& thread : m_network)
            thread->wake();
    }

    // A batch of pages gets a thread of its own (see sendBatch).
    void startBatch(std::shared_ptr<RunChannel> run, int job, QString replyFolder)
    {
        std::lock_guard lock(m_batchMutex);
        // The threads of batches that have ended are joined here rather than at the end.
        for (auto it = m_batches.begin(); it != m_batches.end();) {
            if (it->done->load()) {
                it->thread.join();
                it = m_batches.erase(it);
            } else {
                ++it;
            }
        }
        auto done = std::make_shared<std::atomic<bool>>(false);
        const std::weak_ptr<RunChannel> of = run;
        std::thread thread([this, run = std::move(run), job, replyFolder = std::move(replyFolder), done] {
            ::pthread_setname_np(::pthread_self(), "sendora-batch");
            sendBatch(m_storage, run, job, replyFolder);
            done->store(true);
        });
        m_batches.push_back({ std::move(thread), std::move(done), of });
    }

    ~Engine()
    {
        // The program ends: a batch still out stops at once, also in the middle of a
        // wait, and its thread is joined while the storage thread still runs.
        std::lock_guard lock(m_batchMutex);
        for (BatchThread& batch : m_batches) {
            if (const std::shared_ptr<RunChannel> run = batch.run.lock())
                run->cancel();
            batch.thread.join();
        }
    }

private:
    Engine()
    {
        HttpClient::globalInit();
        for (int i = 0; i < kNetworkThreads; ++i)
            m_network.push_back(std::make_unique<NetworkThread>(m_storage));
    }

    struct BatchThread
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
        std::weak_ptr<RunChannel> run;
    };

    // Declared first, so that it outlives the network threads that feed it.
    StorageThread m_storage;
    std::vector<std::unique_ptr<NetworkThread>> m_network;
    std::mutex m_batchMutex;
    std::list<BatchThread> m_batches; // guarded by m_batchMutex
};

} // namespace PosterDetail

using PosterDetail::Record;
using PosterDetail::RunChannel;

TvtPostIt::TvtPostIt(QObject* parent)
    : QObject(parent)
{
    SetStorageDirectory(QString());
}

TvtPostIt::~TvtPostIt()
{
    if (m_slotWait)
        m_slotWait->quit();
    detachRun();
}

void TvtPostIt::detachRun()
{
    // The requests still out are aborted; they end without reaching this poster.
    if (m_channel) {
        m_channel->detach();
        PosterDetail::Engine::instance().wakeAll();
        m_channel.reset();
    }
}
void TvtPostIt::SetStorageDirectory(const QString& value)
{
    QString folder = value.isEmpty() ? QDir::currentPath() : value;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    m_storageDirectory = folder;
}

void TvtPostIt::SetDirType(int value)
{
    m_dirType = (value == 0 || value == 1) ? value : -1;
}

void TvtPostIt::SetMaxThreads(int value)
{
    if (value < 1 || value > kMaxThreadsLimit)
        throw SdError(tr("The property value should be in [1..%1]").arg(kMaxThreadsLimit));
    m_maxThreads = value;
}

QString TvtPostIt::FolderNamePart(const QString& projectTitle)
{
    // The reply pages and the formatted report of a project share one rule.
    return RunReport::FolderNameOf(projectTitle);
}

QString TvtPostIt::FormatReplyFolder(const QString& storageDirectory, int dirType,
                                     const QDate& date, const QString& projectTitle)
{
    QString root = storageDirectory;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    const QString datePart = date.toString(QStringLiteral("yyyyMMdd"));
    const QString namePart = FolderNamePart(projectTitle);
    switch (dirType) {
    case 0: return root + datePart + QLatin1Char('/') + namePart + QLatin1Char('/');
    case 1: return root + namePart + QLatin1Char('/') + datePart + QLatin1Char('/');
    default: return root + datePart + QLatin1Char('/');
    }
}

QString TvtPostIt::ReplyFolder(const QString& projectTitle) const
{
    const QDate date = m_runDate.isValid() ? m_runDate : QDate::currentDate();
    return FormatReplyFolder(m_storageDirectory, m_dirType, date, projectTitle);
}


int TvtPostIt::LiveWorkerCount()
{
    return g_liveRequests.load();
}

quint64 TvtPostIt::ChunkRecordsMade()
{
    return g_chunkRecords.load();
}

QList<const TStatusberichtItem*> TvtPostIt::Results() const
{
    QList<const TStatusberichtItem*> results;
    results.reserve(qsizetype(m_results.size()));
    for (const auto& item : m_results)
        results.append(item.get());
    return results;
}

void TvtPostIt::Start(const TEnginesToSend& jobs)
{
    if (isRunning())
        throw SdError(tr("Couldnot start, old jobs are still active! Use Stop method to interrupt."));
    // An earlier, cancelled run whose requests are still out reports no more.
    if (m_channel)
        m_channel->detach();
    ++m_run;
    m_jobCount = int(jobs.size());
    m_results.clear();
    m_pending.clear();
    m_jobIndexes.clear();
    m_outstanding.clear();
    m_startedCount = 0;
    m_activeCount = 0;
    m_cancelled = false;
    m_completedRaised = false;
    m_runDate = QDate::currentDate();

    PosterDetail::RunSettings settings;
    settings.proxy.host = m_proxy;
    settings.proxy.port = m_proxyPort;
    settings.proxy.user = m_proxyUsername;
    settings.proxy.password = m_proxyPassword;
    settings.userAgent = m_userAgent;
    settings.timeOutMs = m_timeOut > 0 ? m_timeOut * 1000 : 0;
    settings.saveReplyPages = m_saveReplyPages;
    // Records are only made for what somebody listens to.
    settings.watchStarts = isSignalConnected(QMetaMethod::fromSignal(&TvtPostIt::OnStartThread));
    settings.watchChunks = isSignalConnected(QMetaMethod::fromSignal(&TvtPostIt::OnDataProgress));
    settings.batchPolicy = m_batchPolicy;
    if (settings.timeOutMs > 0)
        settings.batchPolicy.timeoutMs = settings.timeOutMs;
    m_channel = std::make_shared<RunChannel>(m_run, std::move(settings), jobs, this);
    m_utcOffsetMsecs = qint64(QDateTime::currentDateTime().offsetFromUtc()) * 1000;

    // The reply folders of the run are formed and made once, not once per job.
    m_replyFolders.clear();
    if (m_saveReplyPages) {
        for (const TOneEngine& job : jobs) {
            if (m_replyFolders.contains(job.ProjectTitle))
                continue;
            const QString folder = ReplyFolder(job.ProjectTitle);
            m_replyFolders.insert(job.ProjectTitle, QDir().mkpath(folder) ? folder : QString());
        }
    }

    const QPointer<TvtPostIt> self(this);
    for (;;) {
        QCoreApplication::processEvents();
        if (!self)
            return;
        if (m_cancelled || m_startedCount >= m_jobCount)
            break;
        if (m_activeCount < m_maxThreads) {
            ++m_activeCount;
            Q_EMIT OnPostThreadsChange(m_activeCount, m_maxThreads);
            if (!self)
                return;
            const int job = m_startedCount++;
            handOut(job);
            continue;
        }
        // Woken by the end of a request, by Stop or by the destructor.
        QEventLoop wait;
        m_slotWait = &wait;
        wait.exec();
        if (!self)
            return;
        m_slotWait = nullptr;
    }
}

void TvtPostIt::handOut(int job)
{
    const TOneEngine& engine = m_channel->jobs.at(job);
    auto item = std::make_unique<TStatusberichtItem>();
    item->SetSuchdienst(engine.Name);
    item->Details().SetEngineNr(engine.EngineNr);
    item->Details().SetURLAnmeldeseite(engine.ManuellURL);
    m_jobIndexes.insert(item.get(), job);
    m_pending.emplace(job, std::move(item));
    m_outstanding.insert(job);
    ++g_liveRequests;

    QString folder;
    if (m_saveReplyPages) {
        // A name that would leave the folder is refused before anything is sent.
        Record refused;
        refused.job = job;
        refused.refused = true;
        if (!isPlainFileName(engine.ReplyFile) || !isPlainFileName(numberedName(engine.ReplyFile, kMaxReplyFileCounter))) {
            refused.message = tr("The reply page cannot be stored: \"%1\" is not a valid file name.").arg(engine.ReplyFile);
        } else {
            folder = m_replyFolders.value(engine.ProjectTitle);
            if (folder.isEmpty())
                refused.message = tr("The folder \"%1\" cannot be created.")
                                      .arg(QDir::toNativeSeparators(ReplyFolder(engine.ProjectTitle)));
        }
        if (!refused.message.isEmpty()) {
            refused.endedMsecs = QDateTime::currentMSecsSinceEpoch();
            --g_liveRequests;
            // Every job reports its start before its end, a refused one too: a window
            // gives a job its place when it starts and frees it when it ends.
            std::vector<Record> batch;
            if (m_channel->settings.watchStarts) {
                Record started;
                started.kind = Record::Kind::Started;
                started.job = job;
                batch.push_back(std::move(started));
            }
            batch.push_back(std::move(refused));
            m_channel->push(batch);
            return;
        }
    }
    if (engine.Pages > 0)
        PosterDetail::Engine::instance().startBatch(m_channel, job, folder);
    else
        PosterDetail::Engine::instance().leastBusy().post({ m_channel, job, folder });
}

void TvtPostIt::takeRecords()
{
    if (!m_channel)
        return;
    // The run stays alive while its records are handed out, whatever the slots do.
    const std::shared_ptr<RunChannel> channel = m_channel;
    std::vector<Record> records = channel->take();
    if (!records.empty())
        deliver(*channel, records);
}

void TvtPostIt::deliver(const RunChannel& channel, std::vector<Record>& records)
{
    const QPointer<TvtPostIt> self(this);
    for (Record& record : records) {
        // A cancelled earlier run: its results are not part of this one.
        if (channel.id != m_run)
            return;
        const auto found = m_pending.find(record.job);
        if (found == m_pending.end())
            continue;
        TStatusberichtItem* item = found->second.get();
        switch (record.kind) {
        case Record::Kind::Started:
            Q_EMIT OnStartThread(item);
            break;
        case Record::Kind::Chunk:
            Q_EMIT OnDataProgress(item, record.announced, record.length);
            break;
        case Record::Kind::Retry:
            Q_EMIT OnPageBatchRetry(item, record.pageReply.status, record.pageReply.engineText, record.waitMs);
            break;
        case Record::Kind::Ended:
            jobEnded(record);
            break;
        }
        if (!self)
            return;
    }
    wakeStart();
}

void TvtPostIt::jobEnded(Record& record)
{
    const QPointer<TvtPostIt> self(this);
    std::unique_ptr<TStatusberichtItem> item = std::move(m_pending[record.job]);
    m_pending.erase(record.job);
    --m_activeCount;
    Q_EMIT OnPostThreadsChange(m_activeCount, m_maxThreads);
    if (!self)
        return;
    bool canContinue = true;
    if (!record.discarded) {
        const TOneEngine& job = m_channel->jobs.at(record.job);
        const HttpClient::Result& result = record.result;
        // Local time without a look at the time-zone files for every result.
        item->SetDate(kUnixEpochDay + double(record.endedMsecs + m_utcOffsetMsecs) / kMillisecondsPerDay);
        int code = 0;
        QString message;
        const auto replyText = [&] {
            return job.IndexNow ? IndexNow::ReplyText(result.statusCode, result.reasonPhrase) : result.reasonPhrase;
        };
        if (record.refused) {
            code = ResultCodes::kError;
            message = record.message;
        } else if (result.timedOut && !result.aborted) {
            code = kTimeoutCode;
            message = tr("Connection timed out (Error #10060)");
        } else if (result.aborted) {
            code = ResultCodes::kError;
            message = tr("Connection aborted on request");
        } else if (!result.completed) {
            code = ResultCodes::kError;
            message = result.errorText;
        } else if (result.statusCode > ResultCodes::kHighestStatus) {
            code = ResultCodes::kError;
            message = replyText();
        } else {
            code = result.statusCode;
            message = replyText();
        }
        if (job.Pages > 0 && !record.refused) {
            // The last answer the batch got; without one, the words above for what happened.
            IndexNowBatch::Reply reply = std::move(record.pageReply);
            if (reply.status == 0)
                reply.engineText = message;
            message = PageSubmission::SummaryText(job.Pages, reply);
            if (reply.outcome != IndexNowBatch::Outcome::Success && reply.status != 0 && !reply.engineText.isEmpty())
                message += QStringLiteral(": ") + reply.engineText.left(300);
            Q_EMIT OnPageBatch(item.get(), reply.status, reply.engineText, int(reply.outcome));
            if (!self)
                return;
        }
        // The service has its submission; only the copy of its reply is missing.
        if (!record.storeError.isEmpty())
            message = message.isEmpty() ? record.storeError : message + QStringLiteral(" (") + record.storeError + u')';
        item->Details().SetFehlercode(code);
        item->Details().SetFehlermeldung(message);
        item->Details().SetPfadAntwortSeite(record.replyPath);
        m_results.push_back(std::move(item));
        TStatusberichtItem* reported = m_results.back().get();
        Q_EMIT OnPostComplete(reported);
        if (!self)
            return;
        Q_EMIT OnProgress(job.EngineNr, m_jobCount, &canContinue);
        if (!self)
            return;
    }
    m_outstanding.remove(record.job);
    if (!canContinue)
        m_cancelled = true;
    if (!m_completedRaised && (!canContinue || (m_activeCount == 0 && m_startedCount >= m_jobCount))) {
        m_completedRaised = true;
        Q_EMIT OnCompleted();
    }
}

void TvtPostIt::wakeStart()
{
    if (m_slotWait)
        m_slotWait->quit();
}

void TvtPostIt::Stop()
{
    m_cancelled = true;
    m_outstanding.clear();
    if (m_channel) {
        m_channel->cancel();
        PosterDetail::Engine::instance().wakeAll();
    }
    wakeStart();
    Q_EMIT OnCancel();
}

