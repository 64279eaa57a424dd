// The poster against a local server that answers every request after 50 ms, compared
// with curl --parallel on the same URLs. The server runs in a child process, so that
// each figure is the client's CPU time alone. Prints lines "name value unit".
//
// A third client is the design the poster had before its network threads: 24 plain
// threads with one libcurl easy handle each, a main thread handing out every job when
// a slot is free and hearing of every end, no Qt at all ("handout_*"), kept as a
// yardstick. A fourth ("floor_*") is the least a libcurl client can spend here: one
// thread, one multi handle, pages written on that thread, nothing handed anywhere. The
// poster's own threads are measured apart (poster_cpu_network_threads,
// poster_cpu_storage_thread); 24 stalled requests show the CPU of waiting.

#include "core/platform/HttpClient.h"
#include "core/submit/TvtPostIt.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The process environment, handed to posix_spawnp so that curl inherits it.
extern char** environ;

namespace {

// 1000 jobs over 24 slots, with every answer delayed by 50 ms.
constexpr int kJobs = 1000;
constexpr int kThreads = 24;
constexpr int kDelayMs = 50;

using Clock = std::chrono::steady_clock;

// A single-threaded server: reads a request, answers it kDelayMs later, closes.
[[noreturn]] void serve(int listenFd, int stopFd)
{
    // read becomes true once the request headers are complete, and answerAt is set at that moment.
    struct Connection
    {
        int fd;
        std::string request;
        Clock::time_point answerAt {};
        bool read = false;
    };
    // Content-Length matches the body, which is 40 bytes including its closing "\r\n\r\n".
    static const char kReply[] =
        "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 40\r\nConnection: close\r\n\r\n"
        "<html><body>Thank you!</body></html>\r\n\r\n";
    std::vector<Connection> connections;
    for (;;) {
        // Index 0 is the stop pipe, index 1 the listening socket, and connection i sits at index i
        // + 2; the loop below relies on this layout.
        std::vector<pollfd> fds { { stopFd, POLLIN, 0 }, { listenFd, POLLIN, 0 } };
        int timeout = -1;
        const auto now = Clock::now();
        for (const Connection& c : connections) {
            fds.push_back({ c.fd, short(c.read ? 0 : POLLIN), 0 });
            if (c.read) {
                const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(c.answerAt - now).count();
                // The time-out is the shortest remaining wait among answered-pending connections,
                // clamped at 0. With 12 ms and 30 ms left it is 12. It stays -1, meaning block,
                // when no answer is due.
                timeout = timeout < 0 ? int(std::max<long>(0, wait)) : std::min(timeout, int(std::max<long>(0, wait)));
            }
        }
        ::poll(fds.data(), fds.size(), timeout);
        // Any event on the stop pipe, including the hang-up when the parent closes its end, ends
        // the child at once with _exit.
        if (fds[0].revents != 0)
            ::_exit(0);
        const auto later = Clock::now();
        std::vector<Connection> open;
        open.reserve(connections.size() + 1);
        for (size_t i = 0; i < connections.size(); ++i) {
            Connection& c = connections[i];
            bool done = false;
            // POLLHUP and POLLERR also lead to recv, whose result of 0 or less closes the
            // connection.
            if (!c.read && (fds[i + 2].revents & (POLLIN | POLLHUP | POLLERR))) {
                char buffer[4096];
                const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
                if (n <= 0) {
                    done = true;
                } else {
                    c.request.append(buffer, size_t(n));
                    // A request counts as complete at the end of its headers; any body is ignored.
                    if (c.request.find("\r\n\r\n") != std::string::npos) {
                        c.read = true;
                        c.answerAt = later + std::chrono::milliseconds(kDelayMs);
                    }
                }
            } else if (c.read && later >= c.answerAt) {
                // The reply is sent in one call whose result is not checked, and the connection
                // closes right after.
                [[maybe_unused]] ssize_t n = ::send(c.fd, kReply, sizeof kReply - 1, MSG_NOSIGNAL);
                done = true;
            }
            if (done)
                ::close(c.fd);
            else
                open.push_back(std::move(c));
        }
        connections.swap(open);
        // At most one connection is accepted per round. It joins the list after the swap and is
        // polled from the next round on.
        if (fds[1].revents & POLLIN) {
            const int fd = ::accept(listenFd, nullptr, nullptr);
            if (fd >= 0)
                connections.push_back({ fd, {} });
        }
    }
}

// User plus system time. who is RUSAGE_SELF, RUSAGE_THREAD or RUSAGE_CHILDREN; the last counts
// only children that have been waited for.
double cpuSeconds(int who)
{
    rusage usage {};
    ::getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Voluntary plus involuntary switches.
long contextSwitches(int who)
{
    rusage usage {};
    ::getrusage(who, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// libcurl treats a return smaller than size * count as an error and aborts the transfer, so a
// short fwrite fails the job.
size_t writeToFile(char* data, size_t size, size_t count, void* file)
{
    return std::fwrite(data, size, count, static_cast<FILE*>(file));
}

// The address and the page file of job number job, for the clients without Qt.
std::string jobUrl(int port, int job)
{
    return "http://127.0.0.1:" + std::to_string(port) + "/add?n=" + std::to_string(job);
}

std::string jobPage(const std::string& folder, int job)
{
    // Job 7 gives folder/service7.html.
    return folder + "/service" + std::to_string(job) + ".html";
}

// The lean hand-out: every job passes from the main thread to a waiting worker and its
// end back to the main thread, as with the poster, but through one mutex and two
// condition variables. Returns the number of pages stored.
int leanHandout(int port, const std::string& folder)
{
    std::mutex mutex;
    std::condition_variable toWorkers;
    std::condition_variable toMain;
    std::deque<int> queue;
    // Jobs handed out but not yet finished. The main thread keeps this at most kThreads, mirroring
    // the poster's slots.
    int active = 0;
    int finished = 0;
    int stored = 0;
    bool closing = false;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            CURL* handle = curl_easy_init();
            for (;;) {
                int job = 0;
                {
                    std::unique_lock lock(mutex);
                    // Workers leave only when closing is set and the queue is empty, so queued
                    // jobs are always drained first.
                    toWorkers.wait(lock, [&] { return closing || !queue.empty(); });
                    if (queue.empty())
                        break;
                    job = queue.front();
                    queue.pop_front();
                }
                const std::string url = jobUrl(port, job);
                const std::string path = jobPage(folder, job);
                bool ok = false;
                // The "x" mode fails if the file already exists. A job whose file cannot be
                // created is neither fetched nor counted as stored, but it still counts as
                // finished.
                if (FILE* file = std::fopen(path.c_str(), "wbx")) {
                    // Reset clears the previous job's options on the reused handle.
                    curl_easy_reset(handle);
                    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
                    // Signals are off because several threads use libcurl at once.
                    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
                    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &writeToFile);
                    curl_easy_setopt(handle, CURLOPT_WRITEDATA, file);
                    ok = curl_easy_perform(handle) == CURLE_OK;
                    std::fclose(file);
                }
                {
                    const std::lock_guard lock(mutex);
                    --active;
                    ++finished;
                    stored += ok ? 1 : 0;
                }
                // Wakes the main thread, which may be waiting for a free slot or for the last job
                // to end.
                toMain.notify_one();
            }
            curl_easy_cleanup(handle);
        });
    }
    for (int job = 0; job < kJobs; ++job) {
        std::unique_lock lock(mutex);
        // Back-pressure: a job is queued only while fewer than kThreads are active.
        toMain.wait(lock, [&] { return active < kThreads; });
        ++active;
        queue.push_back(job);
        lock.unlock();
        toWorkers.notify_one();
    }
    {
        std::unique_lock lock(mutex);
        // closing is set only after all jobs have finished; notify_all then wakes the idle workers
        // so that they exit.
        toMain.wait(lock, [&] { return finished == kJobs; });
        closing = true;
    }
    toWorkers.notify_all();
    for (std::thread& thread : threads)
        thread.join();
    return stored;
}

// The least any libcurl client can spend on these requests: one thread, one multi
// handle, easy handles reused, each page written at the end of its transfer on the same
// thread, no Qt and no hand-off at all. Returns the number of pages stored.
int oneThreadFloor(int port, const std::string& folder)
{
    // One transfer in flight; it owns its reply buffer and is deleted once the page has been
    // written.
    struct Transfer
    {
        CURL* easy = nullptr;
        int job = 0;
        std::string url;
        std::string reply;
    };
    // The unary plus turns the captureless lambda into a plain function pointer, which libcurl's
    // variadic setopt needs.
    const auto collect = +[](char* data, size_t size, size_t count, void* user) -> size_t {
        static_cast<Transfer*>(user)->reply.append(data, size * count);
        return size * count;
    };
    CURLM* multi = curl_multi_init();
    std::vector<CURL*> spare;
    int next = 0;
    int inFlight = 0;
    int finished = 0;
    int stored = 0;
    while (finished < kJobs) {
        // Keeps up to kThreads transfers in flight, reusing an easy handle whenever one is spare.
        while (inFlight < kThreads && next < kJobs) {
            auto* t = new Transfer;
            t->job = next++;
            t->url = jobUrl(port, t->job);
            if (spare.empty()) {
                t->easy = curl_easy_init();
            } else {
                t->easy = spare.back();
                spare.pop_back();
            }
            curl_easy_setopt(t->easy, CURLOPT_URL, t->url.c_str());
            curl_easy_setopt(t->easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(t->easy, CURLOPT_WRITEFUNCTION, collect);
            curl_easy_setopt(t->easy, CURLOPT_WRITEDATA, t);
            // The private pointer lets the completion message lead back to its Transfer.
            curl_easy_setopt(t->easy, CURLOPT_PRIVATE, t);
            curl_multi_add_handle(multi, t->easy);
            ++inFlight;
        }
        int running = 0;
        // Advances all transfers as far as they can go without blocking.
        curl_multi_perform(multi, &running);
        int queued = 0;
        bool ended = false;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            const bool ok = message->data.result == CURLE_OK;
            curl_multi_remove_handle(multi, t->easy);
            // Reset before parking the handle, so a reused handle starts clean; the options are
            // set again on the next use.
            curl_easy_reset(t->easy);
            spare.push_back(t->easy);
            const std::string path = jobPage(folder, t->job);
            if (FILE* file = std::fopen(path.c_str(), "wbx")) {
                const bool written = std::fwrite(t->reply.data(), 1, t->reply.size(), file) == t->reply.size();
                // A page counts only if the transfer succeeded, the whole reply was written and
                // fclose succeeded.
                stored += std::fclose(file) == 0 && written && ok ? 1 : 0;
            }
            delete t;
            --inFlight;
            ++finished;
            ended = true;
        }
        // Blocks for up to 1000 ms only when nothing ended in this round; after any end, the loop
        // goes straight back to refill the slots.
        if (!ended && finished < kJobs)
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (CURL* handle : spare)
        curl_easy_cleanup(handle);
    curl_multi_cleanup(multi);
    return stored;
}

void print(const char* name, double value, const char* unit)
{
    std::printf("%s %.3f %s\n", name, value, unit);
}

// count jobs "<prefix>N" for the server on port, their pages under the project title.
TEnginesToSend makeJobs(int count, int port, const QString& prefix, const QString& title)
{
    // With prefix "service", i=3 gives the name service3, the reply file service3.html and the
    // address ending in /add?n=3. Every job posts the same "XXX".
    TEnginesToSend jobs;
    for (int i = 0; i < count; ++i) {
        TOneEngine job;
        job.Name = prefix + QString::number(i);
        job.URL = QStringLiteral("http://127.0.0.1:%1/add?n=%2").arg(port).arg(i);
        job.PostData = QStringLiteral("XXX");
        job.ReplyFile = job.Name + QStringLiteral(".html");
        job.ProjectTitle = title;
        jobs.append(job);
    }
    return jobs;
}

// A listening socket on 127.0.0.1 with a free port; -1 on failure.
int listenOnLoopback(int backlog, int& port)
{
    // The zeroed port asks the kernel for a free one, and getsockname reads the chosen port back.
    // On any failure the socket is closed and -1 returned.
    const int listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listenFd < 0 || ::bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listenFd, backlog) != 0
        || ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listenFd >= 0)
            ::close(listenFd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return listenFd;
}

// 24 requests to a server that takes the connections and never answers: the CPU the
// poster spends over 5 s of waiting (with a time-out of 60 s, nothing ends meanwhile).
double stalledRun(const QString& folder)
{
    int port = 0;
    // Nothing ever accepts on this socket. The 24 connections wait in the backlog of 64, so the
    // requests are never answered.
    const int listenFd = listenOnLoopback(64, port);
    if (listenFd < 0)
        return -1;
    const TEnginesToSend jobs = makeJobs(kThreads, port, QStringLiteral("stalled"), QStringLiteral("Stalled"));
    TvtPostIt poster;
    poster.SetStorageDirectory(folder + QStringLiteral("/stalled"));
    poster.SetMaxThreads(kThreads);
    // 60 s is far beyond the 5.3 s the run lasts, so no request times out during the measurement.
    poster.SetTimeOut(60);
    poster.Start(jobs);
    const auto waitMs = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    // The first 300 ms, in which the connections are set up, are left out of the figure.
    waitMs(300); // the requests go out
    const double before = cpuSeconds(RUSAGE_SELF);
    waitMs(5000);
    const double spent = cpuSeconds(RUSAGE_SELF) - before;
    poster.Stop();
    // The socket is closed only after every worker has exited.
    while (TvtPostIt::LiveWorkerCount() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    ::close(listenFd);
    return spent;
}

// CPU seconds so far of this process's threads whose name starts with prefix.
double threadCpuSeconds(const char* prefix)
{
    double total = 0;
    // stat counts in clock ticks: 250 ticks at 100 per second are 2.5 s. Only threads alive at the
    // moment of the call are counted, so a thread that ends between two calls drops out of the
    // difference.
    const long ticks = ::sysconf(_SC_CLK_TCK);
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith(prefix))
            continue;
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The command name inside the parentheses may contain spaces, so fields are taken from
        // after the last ')'; the +2 skips ") ".
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // Fields 14 and 15 of the line (utime, stime); the list starts at field 3.
        total += double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) / double(ticks);
    }
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    int port = 0;
    // Created before the fork so that the server child inherits the listening socket.
    const int listenFd = listenOnLoopback(256, port);
    if (listenFd < 0) {
        std::perror("server socket");
        return 1;
    }
    // The child keeps the read end and the parent the write end; closing the write end wakes the
    // server's poll, which then exits.
    int stop[2];
    if (::pipe(stop) != 0)
        return 1;
    // Forked before QCoreApplication exists, so the child is a plain single-threaded copy that
    // runs only serve.
    const pid_t server = ::fork();
    if (server == 0) {
        ::close(stop[1]);
        serve(listenFd, stop[0]);
    }
    ::close(stop[0]);
    ::close(listenFd);

    QCoreApplication app(argc, argv);
    HttpClient::globalInit();
    QTemporaryDir folder;
    // Perfect 24-way overlap of 50 ms answers: 1000 / 24 * 50 / 1000 ≈ 2.083 s.
    const double ideal = double(kJobs) / kThreads * kDelayMs / 1000.0;

    // The poster.
    const TEnginesToSend jobs = makeJobs(kJobs, port, QStringLiteral("service"), QStringLiteral("Bench"));
    TvtPostIt poster;
    poster.SetStorageDirectory(folder.path() + QStringLiteral("/poster"));
    poster.SetMaxThreads(kThreads);
    int done = 0;
    int failed = 0;
    bool completed = false;
    // Every finished job is counted, and any code other than 200 also counts as a failure.
    QObject::connect(&poster, &TvtPostIt::OnPostComplete, &poster, [&](TStatusberichtItem* item) {
        ++done;
        if (item->Details().Fehlercode() != 200)
            ++failed;
    });
    QObject::connect(&poster, &TvtPostIt::OnCompleted, &poster, [&] { completed = true; });
    const double posterCpuBefore = cpuSeconds(RUSAGE_SELF);
    const double posterMainCpuBefore = cpuSeconds(RUSAGE_THREAD);
    const long posterSwitchesBefore = contextSwitches(RUSAGE_SELF);
    // Baselines for the poster's network and storage threads, found by their thread-name prefix.
    const double networkCpuBefore = threadCpuSeconds("sendora-net");
    const double storageCpuBefore = threadCpuSeconds("sendora-store");
    QElapsedTimer wall;
    wall.start();
    poster.Start(jobs);
    // The figures end at OnCompleted, and waiting for the workers to exit comes after them.
    while (!completed)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double posterWall = wall.nsecsElapsed() / 1e9;
    const double posterCpu = cpuSeconds(RUSAGE_SELF) - posterCpuBefore;
    const double posterMainCpu = cpuSeconds(RUSAGE_THREAD) - posterMainCpuBefore;
    const long posterSwitches = contextSwitches(RUSAGE_SELF) - posterSwitchesBefore;
    const double networkCpu = threadCpuSeconds("sendora-net") - networkCpuBefore;
    const double storageCpu = threadCpuSeconds("sendora-store") - storageCpuBefore;
    while (TvtPostIt::LiveWorkerCount() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);

    // BENCH_POSTER_ONLY=1 stops here (for profiling the poster alone).
    if (qEnvironmentVariableIntValue("BENCH_POSTER_ONLY") == 1) {
        ::close(stop[1]);
        ::waitpid(server, nullptr, 0);
        // Profiling mode prints only the poster's figures, after stopping the server.
        print("poster_wall_ratio", posterWall / ideal, "x");
        print("poster_cpu", posterCpu, "s");
        print("poster_cpu_main_thread", posterMainCpu, "s");
        print("poster_cpu_network_threads", networkCpu, "s");
        print("poster_cpu_storage_thread", storageCpu, "s");
        print("poster_context_switches", double(posterSwitches), "switches");
        return 0;
    }

    // The lean hand-out on the same URLs.
    const std::string leanFolder = QString(folder.path() + QStringLiteral("/handout")).toStdString();
    ::mkdir(leanFolder.c_str(), 0700);
    // The hand-out and the floor run in this process, so RUSAGE_SELF differences give their CPU
    // time.
    const double leanCpuBefore = cpuSeconds(RUSAGE_SELF);
    const long leanSwitchesBefore = contextSwitches(RUSAGE_SELF);
    wall.restart();
    const int leanStored = leanHandout(port, leanFolder);
    const double leanWall = wall.nsecsElapsed() / 1e9;
    const double leanCpu = cpuSeconds(RUSAGE_SELF) - leanCpuBefore;
    const long leanSwitches = contextSwitches(RUSAGE_SELF) - leanSwitchesBefore;

    // The one-thread libcurl floor on the same URLs.
    const std::string floorFolder = QString(folder.path() + QStringLiteral("/floor")).toStdString();
    ::mkdir(floorFolder.c_str(), 0700);
    const double floorCpuBefore = cpuSeconds(RUSAGE_SELF);
    wall.restart();
    const int floorStored = oneThreadFloor(port, floorFolder);
    const double floorWall = wall.nsecsElapsed() / 1e9;
    const double floorCpu = cpuSeconds(RUSAGE_SELF) - floorCpuBefore;

    // curl on the same URLs.
    const QString config = folder.path() + QStringLiteral("/curl.cfg");
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        // One url and output pair per job, reusing the poster's addresses. Pages go to
        // folder/curl/serviceN.html, and --create-dirs creates the curl folder.
        for (int i = 0; i < kJobs; ++i)
            file.write(QStringLiteral("url = \"%1\"\noutput = \"%2/curl/service%3.html\"\n")
                           .arg(jobs.at(i).URL, folder.path())
                           .arg(i)
                           .toUtf8());
    }
    const QByteArray configPath = config.toLocal8Bit();
    // --parallel-immediate: open the connections at once instead of waiting to multiplex.
    const char* curlArgs[] = { "curl", "--silent", "--no-progress-meter", "--parallel",
                               "--parallel-immediate", "--parallel-max", "24", "--create-dirs",
                               "--config", configPath.constData(), nullptr };
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // curl's stderr goes to /dev/null in the child.
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    // RUSAGE_CHILDREN grows only when a child is waited for. The server is waited for only after
    // this, so the difference is curl's alone.
    const double curlCpuBefore = cpuSeconds(RUSAGE_CHILDREN);
    const long curlSwitchesBefore = contextSwitches(RUSAGE_CHILDREN);
    wall.restart();
    pid_t curl = 0;
    // status is set only if the spawn succeeds and curl is waited for.
    int status = -1;
    if (::posix_spawnp(&curl, "curl", &quiet, nullptr, const_cast<char**>(curlArgs), environ) == 0)
        ::waitpid(curl, &status, 0);
    const double curlWall = wall.nsecsElapsed() / 1e9;
    posix_spawn_file_actions_destroy(&quiet);
    const double curlCpu = cpuSeconds(RUSAGE_CHILDREN) - curlCpuBefore;
    const long curlSwitches = contextSwitches(RUSAGE_CHILDREN) - curlSwitchesBefore;

    ::close(stop[1]);
    ::waitpid(server, nullptr, 0);

    print("poster_jobs", done, "jobs");
    print("poster_failed", failed, "jobs");
    print("poster_wall", posterWall, "s");
    print("ideal_wall", ideal, "s");
    print("poster_wall_ratio", posterWall / ideal, "x");
    print("poster_cpu", posterCpu, "s");
    print("poster_cpu_main_thread", posterMainCpu, "s");
    print("poster_cpu_network_threads", networkCpu, "s");
    print("poster_cpu_storage_thread", storageCpu, "s");
    print("poster_context_switches", double(posterSwitches), "switches");
    print("handout_stored", leanStored, "jobs");
    print("handout_wall", leanWall, "s");
    print("handout_cpu", leanCpu, "s");
    print("handout_context_switches", double(leanSwitches), "switches");
    print("floor_stored", floorStored, "jobs");
    print("floor_wall_ratio", floorWall / ideal, "x");
    print("floor_cpu", floorCpu, "s");
    print("curl_exit", WIFEXITED(status) ? WEXITSTATUS(status) : -1, "code");
    print("curl_wall", curlWall, "s");
    print("curl_wall_ratio", curlWall / ideal, "x");
    print("curl_cpu", curlCpu, "s");
    print("curl_context_switches", double(curlSwitches), "switches");
    // A ratio of 0 stands in when curl used no measurable CPU, avoiding a division by zero.
    print("cpu_ratio_poster_to_curl", curlCpu > 0 ? posterCpu / curlCpu : 0.0, "x");
    print("cpu_ratio_handout_to_curl", curlCpu > 0 ? leanCpu / curlCpu : 0.0, "x");
    print("cpu_ratio_floor_to_curl", curlCpu > 0 ? floorCpu / curlCpu : 0.0, "x");
    // Runs after the server has stopped, against a listening socket of its own.
    const double stalledCpu = stalledRun(folder.path());
    print("stalled_cpu_5s", stalledCpu, "s");
    // Exits with 0 only if the poster finished every job without failure and both libcurl clients
    // stored every page.
    return done == kJobs && failed == 0 && leanStored == kJobs && floorStored == kJobs ? 0 : 1;
}
