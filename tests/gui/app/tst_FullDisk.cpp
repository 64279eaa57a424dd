// Every file the program writes, written onto a full file system: a tiny tmpfs where the
// test may mount one (as root), else a child process whose files may not grow past a
// limit. The old file must stay byte for byte, no temporary file may be left behind, the
// caller must report the failure, and nothing may say "saved".

#include "core/app/ProjectCommands.h"
#include "core/app/StartupSteps.h"
#include "core/metatags/MetaTagInsertion.h"
#include "core/metatags/TLastInfo.h"
#include "core/platform/HttpClient.h"
#include "core/project/TStatusbericht.h"
#include "core/report/RunReport.h"
#include "core/update/TUpmngWebFileInfo.h"
#include "core/platform/IniFile.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/project/TSdProjectContainer.h"
#include "core/services/SelectionBlock.h"
#include "core/services/ServiceExport.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/update/UnpackUpdate.h"
#include "gui/app/TfrmTippDesTages.h"
#include "../../core/update/ZipWriter.h"
#include "support/UpdateSigning.h"
#include "support/HttpTestServer.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedWaitIndicator.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Room left on the device for a large file: the writer gets its first pieces out and
// fails in the middle. A small file finds no room at all, so that its bytes, which go
// out in one piece when the file is committed, fail only there.
constexpr qint64 kLargeHeadroom = 96 * 1024;
// A small new file: one piece, but longer than the child's file-size limit below.
constexpr char kSmallNew[] = "new content of a small file, past any small limit\n";

// Collects every status text that ProjectCommands shows, so that the test can check none of them
// says "saved".
struct StatusHost final : ProjectCommands::Host
{
    QStringList said;
    int uiLanguage() const override { return 1; }
    void showStatusText(const QString& text) override { said << text; }
};

struct Fixture
{
    QString dir; // on the full device
    QString scratch; // elsewhere, for inputs
    // When true, the writer produces output large enough to fail partway through writing, not only
    // when the file is committed.
    bool large = false;
};

// A table row: setup runs before the device is filled, and save runs on the full device.
struct Writer
{
    // Creates the old files in dir and the inputs in scratch, before the device fills.
    std::function<void(const Fixture&)> setup;
    // Saves; true when the caller reported the failure. said collects every text the
    // program showed.
    std::function<bool(const Fixture&, QStringList& said)> save;
};

// Creates parent folders first. A failed QVERIFY or QCOMPARE ends only this helper, and the
// calling test keeps running.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Returns size bytes of fill, with a newline at indices 79, 159 and so on. For example, size 160
// gives two lines of 79 characters plus a newline each.
QByteArray bigText(qint64 size, char fill = 'x')
{
    QByteArray text(size, fill);
    for (qint64 i = 79; i < size; i += 80)
        text[i] = '\n';
    return text;
}

// Marks the project modified, so a failed save must leave it modified. The large case puts in a
// 400 KiB description, which is more than the 96 KiB kLargeHeadroom.
void fillProject(TSdProjectData& project, bool large)
{
    project.SetProjectName(QStringLiteral("Shop"));
    project.ProjektDetails().SetTitle(QStringLiteral("A new title"));
    project.SetProjectDescription(large ? QString::fromLatin1(bigText(400 * 1024, 'd'))
                                        : QStringLiteral("changed"));
    project.SetGeaendert(true);
}

// Saves a one-project container to path while the device still has room, and returns path.
QString oldProjectFile(const QString& path)
{
    TSdProjectContainer old;
    old.SetFilename(path);
    TSdProjectData* p = old.AddProject();
    p->SetProjectName(QStringLiteral("Shop"));
    p->SetProjectDescription(QStringLiteral("the old description"));
    old.SaveProjects();
    return path;
}

// Lists every entry under dir, including hidden entries and subfolders, as sorted paths relative
// to dir.
QStringList listing(const QString& dir)
{
    QStringList names;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(dir).relativeFilePath(it.next());
    names.sort();
    return names;
}

// Maps each regular file's relative path to its bytes. Folders are skipped, so before and after
// are compared on files only.
QMap<QString, QByteArray> contents(const QString& dir)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : listing(dir)) {
        QFile file(QDir(dir).filePath(name));
        if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly))
            files.insert(name, file.readAll());
    }
    return files;
}

// Builds the table of writers keyed by name. writerOnFullDevice_data makes its rows from these
// keys.
QMap<QString, Writer> writers()
{
    QMap<QString, Writer> w;

    w[QStringLiteral("project file")] = {
        [](const Fixture& f) { oldProjectFile(f.dir + QStringLiteral("/shop.sit")); },
        [](const Fixture& f, QStringList& said) {
            TSdProjectContainer container;
            StatusHost host;
            ProjectCommands commands(container, host);
            // If the old project cannot be opened, the failure counts as not reported and the test
            // fails.
            if (!commands.openProject(f.dir + QStringLiteral("/shop.sit")))
                return false;
            fillProject(*commands.currentProject(), f.large);
            const bool saved = commands.saveProject();
            said << host.said;
            // Not saved means still modified: the question at exit still comes.
            return !saved && container.AnyModified();
        }};

    // In the large case, each newline of bigText becomes "=1\n", which adds a 300 KiB section of
    // key=1 lines.
    w[QStringLiteral("sd.ini")] = {
        [](const Fixture& f) {
            QByteArray old = "[Sdt]\nIDGlobProxy=old.example.org\nIDGlobProxyKennwort=0123\n";
            if (f.large)
                old += "[Other]\n" + bigText(300 * 1024, 'k').replace('\n', "=1\n");
            writeFile(f.dir + QStringLiteral("/sd.ini"), old);
        },
        [](const Fixture& f, QStringList&) {
            TRegistryEintraege settings(f.dir);
            settings.load();
            settings.globProxy = QStringLiteral("new.example.org");
            // This relies on Platform::messages() being a ScriptedMessages while the test runs.
            ScriptedMessages* messages = static_cast<ScriptedMessages*>(&Platform::messages());
            const bool saved = StartupSteps::saveSettingsAtShutdown(settings, *messages);
            // The failure counts as reported only if saving failed, an error text is set, and the
            // new proxy value is still held in memory.
            return !saved && !settings.errorString().isEmpty()
                && settings.globProxy == QLatin1String("new.example.org");
        }};

    w[QStringLiteral("ini file")] = {
        [](const Fixture& f) {
            QByteArray old = "[Recent]\nFile1=/home/user/shop.sit\n";
            if (f.large)
                old += "[Other]\n" + bigText(300 * 1024, 'k').replace('\n', "=1\n");
            writeFile(f.dir + QStringLiteral("/recent.ini"), old);
        },
        [](const Fixture& f, QStringList&) {
            IniFile ini(f.dir + QStringLiteral("/recent.ini"));
            ini.load();
            ini.writeString(QStringLiteral("Recent"), QStringLiteral("File1"),
                            QStringLiteral("/home/user/other.sit"));
            // The failure counts as reported when save() fails and leaves an error text.
            return !ini.save() && !ini.errorString().isEmpty();
        }};

    w[QStringLiteral("selection file")] = {
        [](const Fixture& f) {
            // The selection file always has SelectionBlock::kSize bytes, so it gets only a small
            // row.
            writeFile(f.dir + QStringLiteral("/aktuell.suc"),
                      QByteArray(SelectionBlock::kSize, '\x01'));
        },
        [](const Fixture& f, QStringList&) {
            QString error;
            return !SelectionBlock().writeFile(f.dir + QStringLiteral("/aktuell.suc"), &error)
                && !error.isEmpty();
        }};

    w[QStringLiteral("meta tag file")] = {
        [](const Fixture& f) {
            writeFile(f.dir + QStringLiteral("/shop.mtg"),
                      "<META NAME=\"keywords\" CONTENT=\"old, words\">\r\n");
        },
        [](const Fixture& f, QStringList&) {
            TLastInfo info;
            info.Keywords = QStringList {QStringLiteral("new"), QStringLiteral("words")};
            // Adding 40000 more keywords makes the file large enough to run out of room partway
            // through writing.
            if (f.large) {
                for (int i = 0; i < 40000; ++i)
                    info.Keywords << QStringLiteral("keyword%1").arg(i);
            }
            try {
                info.SaveFile(f.dir + QStringLiteral("/shop.mtg"));
            } catch (const SdError& e) {
                // Every writer that throws must carry a non-empty text. A return without an
                // exception means the failure went unreported.
                return !e.text().isEmpty();
            }
            return false;
        }};

    w[QStringLiteral("meta tag insertion")] = {
        [](const Fixture& f) {
            QByteArray page = "<html><head><title>Shop</title></head><body>\n";
            if (f.large)
                page += bigText(600 * 1024, 'b');
            page += "</body></html>\n";
            writeFile(f.dir + QStringLiteral("/index.html"), page);
            writeFile(f.scratch + QStringLiteral("/tags.mtg"),
                      "<META NAME=\"keywords\" CONTENT=\"shop, shoes\">\r\n");
        },
        [](const Fixture& f, QStringList&) {
            try {
                MetaTagInsertion::insertMetaTags(f.scratch + QStringLiteral("/tags.mtg"),
                                                 f.dir + QStringLiteral("/index.html"));
            } catch (const SdError& e) {
                return !e.text().isEmpty();
            }
            return false;
        }};

    w[QStringLiteral("export page")] = {
        [](const Fixture& f) { writeFile(f.dir + QStringLiteral("/services.txt"), "old list\r\n"); },
        [](const Fixture& f, QStringList&) {
            QStringList lines {QStringLiteral("Search services")};
            // 40000 lines in the large case, 3 in the small one.
            for (int i = 0; i < (f.large ? 40000 : 3); ++i)
                lines << QStringLiteral("%1) Service number %1").arg(i + 1);
            try {
                ServiceExport::write(f.dir + QStringLiteral("/services.txt"), lines);
            } catch (const SdError& e) {
                return !e.text().isEmpty();
            }
            return false;
        }};

    w[QStringLiteral("tips file")] = {
        [](const Fixture& f) {
            QByteArray tips = "tip 1\ntip 2\ntip 3\n";
            if (f.large)
                tips += bigText(300 * 1024, 't');
            writeFile(f.dir + QStringLiteral("/tips_en.txt"), tips);
        },
        [](const Fixture& f, QStringList&) {
            TRegistryEintraege settings(f.dir);
            // A tips file that cannot be rotated counts as handled when the dialog still closes as
            // accepted after OK is clicked.
            TfrmTippDesTages tip(settings, f.dir, 1);
            tip.show();
            QTest::mouseClick(tip.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
            // By design a tips file that cannot be rotated is no error worth a message:
            // the same tip comes again. The window closes normally.
            return tip.result() == QDialog::Accepted;
        }};

    w[QStringLiteral("installer copy")] = {
        [](const Fixture& f) {
            writeFile(f.dir + QStringLiteral("/help/index.html"), "old help\n");
            writeFile(f.scratch + QStringLiteral("/update/index.html"),
                      f.large ? bigText(600 * 1024, 'h') : QByteArray(kSmallNew));
        },
        [](const Fixture& f, QStringList&) {
            // The update comes from a folder in scratch and is copied over the help folder on the
            // full device.
            const UnpackOutcome outcome = unpackUpdate(f.scratch + QStringLiteral("/update"),
                                                       f.dir + QStringLiteral("/help"), false);
            return !outcome.ok && !outcome.problems.isEmpty();
        }};

    // A new report beside an older one: the older stays, and no half report is left.
    w[QStringLiteral("run report")] = {
        [](const Fixture& f) {
            writeFile(f.dir + QStringLiteral("/Reports/Report no. 1.rtf"), "{\\rtf1 old}");
        },
        [](const Fixture& f, QStringList&) {
            TRegistryEintraege settings(f.dir);
            // The report goes to the Reports folder on the full device, built from the RTF
            // template found under SENDORA_SOURCE_DIR.
            settings.resetToDefaults(1);
            settings.stammRTF = f.dir + QStringLiteral("/Reports");
            settings.rtfDirTyp = 0;
            settings.pfadRTFSchablone = qEnvironmentVariable("SENDORA_SOURCE_DIR")
                + QStringLiteral("/resources/templates/schablone.rtf");
            TStatusbericht run;
            // 20000 entries in the large case make the report grow past the headroom.
            for (int i = 0; i < (f.large ? 20000 : 2); ++i) {
                TStatusberichtItem* item = run.Add();
                item->SetSuchdienst(QStringLiteral("Service %1").arg(i));
                item->Details().SetFehlercode(200);
            }
            TProjektDetails details;
            details.SetTitle(QStringLiteral("Shop"));
            const bool written = RunReport::WriteRunReport(run, details, settings, f.dir);
            const auto* messages = static_cast<ScriptedMessages*>(&Platform::messages());
            // The failure counts as reported when the report was not written and at least one
            // message was shown.
            return !written && !messages->texts().isEmpty();
        }};

    // An update archive unpacked over the files of the last one.
    w[QStringLiteral("zip extraction")] = {
        [](const Fixture& f) {
            writeFile(f.dir + QStringLiteral("/help/index.html"), "old help\n");
            QVERIFY(writeZip(f.scratch + QStringLiteral("/HILFE.ZIP"),
                             {{QStringLiteral("index.html"),
                               f.large ? bigText(600 * 1024, 'h') : QByteArray(kSmallNew)},
                              {QStringLiteral("more.html"), QByteArray("more\n")}}));
        },
        [](const Fixture& f, QStringList&) {
            const UnpackOutcome outcome = unpackUpdate(f.scratch + QStringLiteral("/HILFE.ZIP"),
                                                       f.dir + QStringLiteral("/help"), false);
            return !outcome.ok && !outcome.problems.isEmpty();
        }};

    // A download that arrives whole but cannot be stored replaces no earlier download.
    w[QStringLiteral("download")] = {
        [](const Fixture& f) { writeFile(f.dir + QStringLiteral("/Updates/DB.ZIP"), "old download"); },
        [](const Fixture& f, QStringList&) {
            HttpTestServer server;
            // The test keys are trusted before the signed file is served, so the download is
            // refused only because it cannot be stored.
            UpdateSigning::trustTestKeys();
            UpdateSigning::serveSigned(server, "/updates/DB.ZIP",
                                       f.large ? bigText(600 * 1024, 'z') : QByteArray(kSmallNew));
            TUpmngWebFileInfo downloader(server.url(QStringLiteral("/updates/")), {});
            const bool ok = downloader.DownloadFile(QStringLiteral("DB.ZIP"),
                                                    f.dir + QStringLiteral("/Updates/DB.ZIP"));
            return !ok && !downloader.LastError().isEmpty();
        }};

    w[QStringLiteral("recovery copy")] = {
        [](const Fixture& f) {
            // Both the old recovery project and recovery.ini must survive byte for byte.
            oldProjectFile(ProjectCommands::recoveryFilePath(f.dir));
            writeFile(f.dir + QStringLiteral("/recovery.ini"), "[Recovery]\nFile=/old/shop.sit\n");
        },
        [](const Fixture& f, QStringList&) {
            TSdProjectContainer container;
            StatusHost host;
            ProjectCommands commands(container, host);
            commands.createDefaultProject();
            fillProject(*commands.currentProject(), f.large);
            return !commands.writeRecoveryCopy(f.dir);
        }};

    return w;
}

// Fills the file system of dir until only headroom bytes are free.
bool fill(const QString& dir, qint64 headroom)
{
    const QByteArray path = QFile::encodeName(dir + QStringLiteral("/filler"));
    // The filler is created inside dir, so it takes up space on the same device that the writers
    // use.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(dir).constData(), &fs) != 0) {
        ::close(fd);
        return false;
    }
    // The free bytes available to this process, minus headroom, are written in blocks of up to
    // 4096 bytes, and the last block is cut to what is left. For example, 200000 free bytes with a
    // headroom of 98304 gives 101696 bytes: 24 full blocks and one block of 2 bytes. Writing stops
    // at the first write that fails.
    qint64 left = qint64(fs.f_bavail) * qint64(fs.f_frsize) - headroom;
    const QByteArray block(4096, 'F');
    while (left > 0) {
        const ssize_t n = ::write(fd, block.constData(), size_t(qMin<qint64>(left, block.size())));
        if (n <= 0)
            break;
        left -= n;
    }
    ::close(fd);
    return true;
}

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void writerOnFullDevice_data();
    void writerOnFullDevice();

private:
    bool mountTiny(const QString& dir);

    bool m_canMount = false;
    QString m_mounted;
};

// Mounts a 4 MiB tmpfs over dir, which needs the right to mount. The mount point is remembered so
// that cleanup can undo it.
bool TestFullDisk::mountTiny(const QString& dir)
{
    if (::mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, "size=4m") != 0)
        return false;
    m_mounted = dir;
    return true;
}

// Probes once, on a throwaway folder, whether a tmpfs can be mounted, then unmounts it at once.
// Setting SENDORA_FULLDISK_NO_MOUNT forces the child-process path instead.
void TestFullDisk::initTestCase()
{
    HttpClient::globalInit();
    QTemporaryDir probe;
    m_canMount = qEnvironmentVariableIsEmpty("SENDORA_FULLDISK_NO_MOUNT") && mountTiny(probe.path());
    if (m_canMount) {
        ::umount(QFile::encodeName(probe.path()).constData());
        m_mounted.clear();
    } else {
        qInfo("no tmpfs can be mounted here: a file-size limit in a child process stands in");
    }
}

// A lazy detach lets the unmount succeed even while something still holds files open on it.
void TestFullDisk::cleanup()
{
    if (!m_mounted.isEmpty()) {
        ::umount2(QFile::encodeName(m_mounted).constData(), MNT_DETACH);
        m_mounted.clear();
    }
}

// Every writer gets a small row, and every writer except the selection file also gets a large row.
void TestFullDisk::writerOnFullDevice_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("large");
    const QStringList names = writers().keys();
    for (const QString& name : names) {
        QTest::newRow(qPrintable(name + QStringLiteral(", small"))) << name << false;
        // A selection file has one size.
        if (name != QLatin1String("selection file"))
            QTest::newRow(qPrintable(name + QStringLiteral(", large"))) << name << true;
    }
}

void TestFullDisk::writerOnFullDevice()
{
    QFETCH(QString, writer);
    QFETCH(bool, large);
    const Writer w = writers().value(writer);

    TestFolder scratch;
    TestFolder base;
    Fixture f;
    f.dir = base.filePath(QStringLiteral("device"));
    f.scratch = scratch.path();
    f.large = large;
    QVERIFY(QDir().mkpath(f.dir));
    // Only the device folder is mounted small. Scratch stays on the normal file system, so reading
    // inputs does not fail.
    if (m_canMount)
        QVERIFY(mountTiny(f.dir));
    // Before the folders go.
    const auto unmount = qScopeGuard([this] { cleanup(); });

    w.setup(f);
    // The snapshot is taken after setup and before the device fills, so the filler is never part
    // of it.
    const QMap<QString, QByteArray> before = contents(f.dir);
    QVERIFY(!before.isEmpty());

    ScriptedMessages messages;
    ScriptedWaitIndicator wait;
    QStringList said;
    bool reported = false;
    if (m_canMount) {
        // Small rows leave no room at all, while large rows leave 96 KiB so that writing fails
        // partway through.
        QVERIFY(fill(f.dir, large ? kLargeHeadroom : 0));
        reported = w.save(f, said);
        // The filler is removed before the comparison, so the folder can match the snapshot again.
        QFile::remove(f.dir + QStringLiteral("/filler"));
    } else {
        // The child may write no file past the limit; the write then fails with EFBIG.
        int channel[2];
        QCOMPARE(::pipe(channel), 0);
        // The child runs the writer under RLIMIT_FSIZE. SIGXFSZ is ignored there, so an oversized
        // write returns EFBIG instead of killing the child.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(channel[0]);
            ::signal(SIGXFSZ, SIG_IGN);
            // The small limit of 16 bytes is shorter than kSmallNew, and the large limit equals
            // kLargeHeadroom.
            const rlim_t limit = large ? rlim_t(kLargeHeadroom) : 16;
            const rlimit rl {limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &rl);
            QStringList childSaid;
            const bool childReported = w.save(f, childSaid);
            // The child reports over the pipe: one byte, '1' or '0', followed by every text it
            // collected, joined by newlines.
            const QByteArray out = QByteArray(childReported ? "1" : "0")
                + (childSaid + messages.texts()).join(QLatin1Char('\n')).toUtf8();
            // _exit ends the child without running the parent's cleanup code a second time.
            [[maybe_unused]] const ssize_t n = ::write(channel[1], out.constData(), size_t(out.size()));
            ::_exit(0);
        }
        ::close(channel[1]);
        QByteArray in;
        char buffer[4096];
        // Reads until end of file, which comes once the child exits, because the parent has
        // already closed its own write end.
        for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
            in.append(buffer, n);
        ::close(channel[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that crashed or was killed fails the test, as does one that sent nothing.
        QVERIFY(WIFEXITED(status));
        QVERIFY(!in.isEmpty());
        reported = in.startsWith('1');
        said = QString::fromUtf8(in.mid(1)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Texts shown through the parent's ScriptedMessages are added as well.
    said << messages.texts();

    // When the failure was not reported, everything the program showed is printed as the failure
    // message.
    QVERIFY2(reported, qPrintable(said.join(QLatin1String(" | "))));
    // No text may claim success, in any letter case.
    for (const QString& text : std::as_const(said))
        QVERIFY2(!text.contains(QLatin1String("saved"), Qt::CaseInsensitive), qPrintable(text));
    // The old files byte for byte, and nothing else: no temporary file is left.
    const QMap<QString, QByteArray> after = contents(f.dir);
    // The same files, with the same bytes. Any leftover temporary file adds a name and fails the
    // comparison.
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
}

QTEST_MAIN(TestFullDisk)
#include "tst_FullDisk.moc"
