/*
 * Tests for TUpdateInstaller. Each test builds a Fixture: a throwaway program folder with old
 * tables, an executable upgrader script and an empty Updates folder. The test marks update slots
 * as downloaded, writing a zip archive and its signature where the case needs one, then runs
 * InstallUpdates. The table store, process starter and message box are fakes that record what the
 * installer calls, so tests can compare order and arguments; a few tests use the real TDatenmodul
 * or SystemProcessStarter instead. Inside a Fixture, download must run before downloaded or sign
 * for the same kind, because both read the slot that download fills.
 */
#include "ZipWriter.h"
#include "core/app/ProcessFlags.h"
#include "core/services/ServiceFixture.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/update/ProcessStarter.h"
#include "core/update/ServiceTableStore.h"
#include "core/update/TAktuelleVersionInfo.h"
#include "core/update/TDatenmodulTableStore.h"
#include "core/update/TUpdateInstaller.h"
#include "core/update/UpdateTexts.h"
#include "support/ScriptedMessages.h"
#include "support/UpdateSigning.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

// Appends one word per call to calls, in call order, so tests can assert sequences such as close,
// open, view flag. closeWorks and openWorks choose the results, simulating tables that cannot be
// closed or reopened.
class FakeTables final : public ServiceTableStore
{
public:
    bool CloseServiceTables() override
    {
        calls.append(QStringLiteral("close"));
        return closeWorks;
    }
    bool OpenServiceTables() override
    {
        calls.append(QStringLiteral("open"));
        return openWorks;
    }
    void clearSelectedOnlyViewFlag() override { calls.append(QStringLiteral("view flag")); }

    bool closeWorks = true;
    bool openWorks = true;
    // Compared as a whole list by the tests, so an extra or missing call fails them.
    QStringList calls;
};

// Records every path handed to the desktop opener and every detached command, instead of running
// them. works sets the result of both, and requestQuit only counts, so a test can see whether the
// installer asked the program to end.
class FakeStarter final : public ProcessStarter
{
public:
    bool openWithShell(const QString& path) override
    {
        opened.append(path);
        return works;
    }
    bool startDetached(const Command& command) override
    {
        started.append(command);
        return works;
    }
    void requestQuit() override { ++quitRequests; }

    bool works = true;
    QStringList opened;
    QList<Command> started;
    int quitRequests = 0;
};

// A program folder with a downloaded update for each test.
struct Fixture
{
    TestFolder folder;
    UpdateSlots updateSlots {};
    TAktuelleVersionInfo versions;
    TRegistryEintraege settings;
    FakeTables tables;
    FakeStarter starter;
    ScriptedMessages messages;

    // Sets up the state before any update: installed versions plus the files the installer reads
    // or replaces.
    Fixture()
    {
        settings.verOH = QStringLiteral("3.2.0.0");
        settings.verSD = QStringLiteral("3.0.0.0");
        settings.verDK = QStringLiteral("3.2.0.0");
        folder.write(QStringLiteral("DATEN/sendora.db"), "old tables");
        // The upgrader is a shell script with owner execute permission, so it counts as present
        // and runnable; programArchiveWithoutExecutable deletes it to test the missing case.
        folder.write(QStringLiteral("upgrader"), "#!/bin/sh\n");
        QFile::setPermissions(folder.filePath(QStringLiteral("upgrader")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Created here because download and downloaded place every file under Updates.
        QDir().mkpath(folder.filePath(QStringLiteral("Updates")));
    }

    // Holds the program folder, the executable path, the upgrader path and the process id; the
    // upgrader gets that id after --wait-pid, as programUpdateStartsUpgrader checks. An empty
    // argument puts the executable in the program folder itself (the build-tree layout); otherwise
    // the executable is taken from the given folder.
    TUpdateInstaller::Context context(const QString& executableFolder = {}) const
    {
        const QString bin = executableFolder.isEmpty() ? folder.path() : executableFolder;
        return { folder.path(), bin + QStringLiteral("sendora"),
                 folder.filePath(QStringLiteral("upgrader")), 4242 };
    }

    // Marks the slot as downloaded; with entries, an archive is written to its file and
    // signed as the download signs it.
    QString download(UpdateKind kind, const QString& version, const QList<ZipEntry>& entries = {})
    {
        // The slot is indexed by the numeric value of the kind, so each kind has exactly one slot.
        tupdateinfofelder& slot = updateSlots[std::size_t(kind)];
        slot.NotAvailable = false;
        slot.Selected = true;
        slot.Version = version;
        // RemoteFile is the bare name from updateKindInfo, such as the DB.ZIP seen in the mismatch
        // messages; sign binds this name and Version into the signature.
        slot.RemoteFile = QString(updateKindInfo(kind).localFile);
        slot.LocalFile
            = folder.filePath(QStringLiteral("Updates/") + QString(updateKindInfo(kind).localFile));
        // With no entries, no file is written and the slot points at a missing file. This models a
        // download that never arrived, or a file that downloaded writes afterwards.
        if (!entries.isEmpty()) {
            writeZip(slot.LocalFile, entries);
            // Signing comes after writing, so the signature covers the final archive bytes.
            sign(kind);
        }
        return slot.LocalFile;
    }

    // Writes the download's file with its signature beside it.
    void downloaded(UpdateKind kind, const QByteArray& bytes)
    {
        // Writes to the same path download put in the slot, so download must run first for this
        // kind.
        folder.write(QStringLiteral("Updates/") + QString(updateKindInfo(kind).localFile), bytes);
        sign(kind);
    }

    // The signature of the slot's file as it is now.
    void sign(UpdateKind kind)
    {
        // The signature covers the file's current bytes plus the slot's RemoteFile and Version.
        // Changing Version before the call, as the "other version" row does, yields a signature
        // for a different version.
        const tupdateinfofelder& slot = updateSlots[std::size_t(kind)];
        QFile file(slot.LocalFile);
        // QVERIFY returns only from this helper on failure; the failure is still recorded, but the
        // calling test keeps running.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QFile signature(slot.LocalFile + QStringLiteral(".sig"));
        QVERIFY(signature.open(QIODevice::WriteOnly));
        signature.write(UpdateSigning::signatureFile(file.readAll(), slot.RemoteFile, slot.Version));
    }

    // Returns the installer after InstallUpdates so tests can inspect its flags, summary and
    // errorPage, and call ShowCompletion afterwards.
    TUpdateInstaller install(const QString& executableFolder = {})
    {
        TUpdateInstaller installer(updateSlots, versions, settings, tables, starter,
                                   context(executableFolder));
        installer.InstallUpdates();
        return installer;
    }
};

} // namespace

// Needed so UpdateKind can be a QTest data column in changedAfterDownload_data.
Q_DECLARE_METATYPE(UpdateKind)

class TestUpdateInstaller : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void helpOnly();
    void databaseInstalled();
    void databaseExtractionFails();
    void databaseCannotBeClosed();
    void databaseCannotBeOpenedAgain();
    void databaseWithDataModule_data();
    void databaseWithDataModule();
    void learnedFormsSurviveADatabaseUpdate_data();
    void learnedFormsSurviveADatabaseUpdate();
    void twoFailingKindsJoined();
    void documentationFolderCreated();
    void programUpdateStartsUpgrader_data();
    void programUpdateStartsUpgrader();
    void programArchiveWithoutExecutable_data();
    void programArchiveWithoutExecutable();
    void setup_data();
    void setup();
    void setupThroughTheDesktopOpener_data();
    void setupThroughTheDesktopOpener();
    void changedAfterDownload_data();
    void changedAfterDownload();
};

// Runs before each test function. The test keys are trusted so signatures written by sign verify.
// The process flags are reset because successful program and setup runs set them, and later tests
// expect them false.
void TestUpdateInstaller::init()
{
    UpdateSigning::trustTestKeys();
    ProcessFlags::quitWithoutAsking = false;
    ProcessFlags::terminationRequested = false;
}

// A help update unpacks into the program folder and deletes its archive. It touches the tables
// only to clear the view flag, never closing them. It updates the version in both settings and
// versions, and it leaves nothing for the error page or the manager to close for.
void TestUpdateInstaller::helpOnly()
{
    Fixture f;
    const QString archive = f.download(UpdateKind::Hilfe, QStringLiteral("3.3"),
                                       { { QStringLiteral("help/en/index.html"), "help" } });
    TUpdateInstaller installer = f.install();

    QCOMPARE(installer.summary(), QStringLiteral("The help file has been installed successfully."));
    QVERIFY(installer.HelpInstalled);
    QVERIFY(!installer.ErrorsOccurred);
    QCOMPARE(f.settings.verOH, QStringLiteral("3.3"));
    QCOMPARE(f.versions.verOH, QStringLiteral("3.3"));
    QCOMPARE(f.folder.read(QStringLiteral("help/en/index.html")), QByteArray("help"));
    QVERIFY(!QFile::exists(archive));
    QCOMPARE(f.tables.calls, QStringList { QStringLiteral("view flag") });
    QVERIFY(installer.errorPage().isEmpty());
    QVERIFY(!installer.closeManager());

    // After a clean run, ShowCompletion shows no message.
    installer.ShowCompletion();
    QVERIFY(f.messages.texts().isEmpty());
    QVERIFY(installer.mayClose());
}

void TestUpdateInstaller::databaseInstalled()
{
    Fixture f;
    // The page store beside the tables is the user's; an update that carries one does
    // not replace it.
    f.folder.write(QStringLiteral("DATEN/pages.db"), "the user's pages");
    f.download(UpdateKind::Datenbank, QStringLiteral("3.1"),
               { { QStringLiteral("sendora.db"), "new tables" }, { QStringLiteral("pages.db"), "shipped pages" } });
    TUpdateInstaller installer = f.install();

    QVERIFY(installer.DatabaseInstalled);
    QCOMPARE(f.folder.read(QStringLiteral("DATEN/pages.db")), QByteArray("the user's pages"));
    QCOMPARE(installer.summary(),
             QStringLiteral("The database update has been installed successfully."));
    QCOMPARE(f.settings.verSD, QStringLiteral("3.1"));
    QCOMPARE(f.folder.read(QStringLiteral("DATEN/sendora.db")), QByteArray("new tables"));
    // The tables are closed before the new file is unpacked over them, then reopened, then the
    // view flag is cleared.
    QCOMPARE(f.tables.calls,
             QStringList(
                 { QStringLiteral("close"), QStringLiteral("open"), QStringLiteral("view flag") }));
}

void TestUpdateInstaller::databaseExtractionFails()
{
    Fixture f;
    // No entries here; downloaded then writes signed bytes that are not an archive. The signature
    // check therefore passes, and the failure comes only from extraction.
    const QString archive = f.download(UpdateKind::Datenbank, QStringLiteral("3.1"));
    f.downloaded(UpdateKind::Datenbank, "not an archive");
    TUpdateInstaller installer = f.install();

    QVERIFY(!installer.DatabaseInstalled);
    QVERIFY(installer.ErrorsOccurred);
    QCOMPARE(
        installer.summary(),
        QStringLiteral("Error during installation of the database update\rPlease close Sendora! "
                       "Special Edition and copy the content of the %1 zip file to the DATA "
                       "subfolder in the Sendora! Special Edition folder.")
            .arg(archive));
    // The tables are reopened even after a failed extraction, so the program keeps working on the
    // old file.
    QCOMPARE(f.tables.calls,
             QStringList(
                 { QStringLiteral("close"), QStringLiteral("open"), QStringLiteral("view flag") }));
    // The archive the summary names is still there to be copied by hand.
    QVERIFY(QFile::exists(archive));
    QCOMPARE(f.settings.verSD, QStringLiteral("3.0.0.0"));
    QCOMPARE(f.folder.read(QStringLiteral("DATEN/sendora.db")), QByteArray("old tables"));

    // With errors recorded, ShowCompletion shows a single message pointing to the following pages
    // rather than repeating the summary.
    installer.ShowCompletion();
    QCOMPARE(f.messages.texts(),
             QStringList { QStringLiteral("Errors occurred. Please follow the instructions on the "
                                          "following pages.") });
}

// If the tables cannot be closed, the installer shows an error and unpacks nothing. It never calls
// open, keeps the archive and leaves the summary empty, but it still clears the view flag.
void TestUpdateInstaller::databaseCannotBeClosed()
{
    Fixture f;
    const QString archive = f.download(UpdateKind::Datenbank, QStringLiteral("3.1"),
                                       { { QStringLiteral("sendora.db"), "new tables" } });
    f.tables.closeWorks = false;
    TUpdateInstaller installer = f.install();

    QCOMPARE(f.messages.texts(), QStringList { QStringLiteral("Could not close database!") });
    QCOMPARE(f.messages.shown().first().kind, Messages::Kind::Error);
    QVERIFY(installer.summary().isEmpty());
    QVERIFY(QFile::exists(archive));
    QCOMPARE(f.folder.read(QStringLiteral("DATEN/sendora.db")), QByteArray("old tables"));
    QCOMPARE(f.tables.calls, QStringList({ QStringLiteral("close"), QStringLiteral("view flag") }));
}

// A failed reopen is reported as its own error; the database still counts as installed because the
// new file is already in place.
void TestUpdateInstaller::databaseCannotBeOpenedAgain()
{
    Fixture f;
    f.download(UpdateKind::Datenbank, QStringLiteral("3.1"),
               { { QStringLiteral("sendora.db"), "new" } });
    f.tables.openWorks = false;
    TUpdateInstaller installer = f.install();
    QVERIFY(installer.DatabaseInstalled);
    QCOMPARE(f.messages.texts(), QStringList { QStringLiteral("Could not open database!") });
}

void TestUpdateInstaller::databaseWithDataModule_data()
{
    QTest::addColumn<bool>("archiveWorks");
    QTest::newRow("new tables") << true;
    QTest::newRow("broken archive") << false;
}

// Runs the installer against the real data module through TDatenmodulTableStore, for a good
// archive and for a broken one.
void TestUpdateInstaller::databaseWithDataModule()
{
    QFETCH(bool, archiveWorks);
    Fixture f;
    ServiceFixture::create(f.folder.path(), ServiceFixture::standard());
    TDatenmodul dataModule;
    QVERIFY(dataModule.DataModuleCreate(f.folder.path()));
    const int oldCount = dataModule.rowCount();
    // Sets OnlyTicked so the test can later check that the installer cleared it.
    dataModule.SetViewFlags(TDatenmodul::OnlyTicked);

    TestFolder source;
    // The generated tables hold 3 rows, so a successful install shows rowCount 3 afterwards; a
    // failed one keeps oldCount.
    QFile generated(ServiceFixture::createGenerated(source.path(), 3));
    QVERIFY(generated.open(QIODevice::ReadOnly));
    const QByteArray newTables = generated.readAll();
    const QString archive = f.download(UpdateKind::Datenbank, QStringLiteral("3.1"),
                                       { { TDatenmodul::databaseFileName(), newTables } });
    // These bytes are signed by downloaded, so only extraction fails.
    if (!archiveWorks)
        f.downloaded(UpdateKind::Datenbank, "PK broken");

    TDatenmodulTableStore tables(dataModule);
    TUpdateInstaller installer(f.updateSlots, f.versions, f.settings, tables, f.starter,
                               f.context());
    installer.InstallUpdates();

    QCOMPARE(installer.DatabaseInstalled, archiveWorks);
    QVERIFY(dataModule.isOpen());
    QCOMPARE(dataModule.ViewFlags() & TDatenmodul::OnlyTicked, 0);
    // Clears the view flags before counting, so rowCount sees every row and not only ticked ones.
    dataModule.SetViewFlags(0);
    QCOMPARE(dataModule.rowCount(), archiveWorks ? 3 : oldCount);
    // A failed archive stays for the user to copy by hand, as the summary tells.
    QCOMPARE(QFile::exists(archive), !archiveWorks);
    // Neither case shows a message box; the broken archive is reported through the summary
    // instead.
    QVERIFY(f.messages.texts().isEmpty());
}

void TestUpdateInstaller::learnedFormsSurviveADatabaseUpdate_data()
{
    QTest::addColumn<bool>("shippedForm"); // the update brings a form for the service too
    QTest::addColumn<int>("answer"); // to the question, when asked
    QTest::addColumn<bool>("learnedKept");
    QTest::newRow("the update has no form for it") << false << int(Messages::Result::Yes) << true;
    QTest::newRow("the user keeps the taught form") << true << int(Messages::Result::Yes) << true;
    QTest::newRow("the user takes the update's form") << true << int(Messages::Result::No) << false;
}

// A form the user taught for service 1 must survive a database update. The user is asked only when
// the new tables carry their own form for that service.
void TestUpdateInstaller::learnedFormsSurviveADatabaseUpdate()
{
    QFETCH(bool, shippedForm);
    QFETCH(int, answer);
    QFETCH(bool, learnedKept);
    Fixture f;
    ServiceFixture::create(f.folder.path(), ServiceFixture::standard());
    // The new tables: those of today, with or without a form of their own for service 1.
    TestFolder source;
    // The shipped tables start as a copy of the current services.db and are then edited.
    QVERIFY(QFile::copy(f.folder.filePath(QStringLiteral("DATEN/services.db")),
                        source.filePath(QStringLiteral("services.db"))));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shipped"));
        db.setDatabaseName(source.filePath(QStringLiteral("services.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Removes service 1's field pairs from the shipped copy. The dba row then gets form number
        // 1 with one shipped pair, or no form at all.
        QVERIFY(q.exec(QStringLiteral("DELETE FROM dbd WHERE EngineID = 1")));
        QVERIFY(q.exec(shippedForm ? QStringLiteral("UPDATE dba SET FormNumber = 1 WHERE Nr = 1")
                                   : QStringLiteral("UPDATE dba SET FormNumber = NULL WHERE Nr = 1")));
        if (shippedForm)
            ServiceSchema::insertFieldPair(db, 1, QStringLiteral("shipped_url;"), 2);
        // The query and the database handle are released before removeDatabase, which expects no
        // object to still use the connection. The file is also closed before its bytes are read
        // below.
        q = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("shipped"));
    }
    const QByteArray newTables = source.read(QStringLiteral("services.db"));

    TDatenmodul dataModule;
    QVERIFY(dataModule.DataModuleCreate(f.folder.path()));
    const QString name = dataModule.recordByNr(1)->text(ServiceField::Name);
    const QList<TDatenmodul::FieldPair> taught { { QStringLiteral("site;"), 2 },
                                                 { QStringLiteral("title;"), 1 } };
    // Stores the taught form as form number 3 for service 1. That is why FormNumber is expected to
    // be 3 when the form is kept and 1 when the update's form wins.
    dataModule.storeLearnedForm(1, 3, taught);
    QVERIFY(dataModule.isLearned(1));

    f.download(UpdateKind::Datenbank, QStringLiteral("3.1"),
               { { TDatenmodul::databaseFileName(), newTables } });
    // Scripted answer to the question: Yes keeps the taught form, No takes the shipped one.
    f.messages.answer(Messages::Result(answer));
    TDatenmodulTableStore tables(dataModule);
    TUpdateInstaller installer(f.updateSlots, f.versions, f.settings, tables, f.starter,
                               f.context());
    installer.InstallUpdates();
    QVERIFY(installer.DatabaseInstalled);

    // Asked only when the update brings a form of its own, with the service's name.
    QCOMPARE(f.messages.texts().size(), shippedForm ? 1 : 0);
    if (shippedForm)
        QVERIFY(f.messages.texts().first().contains(name));
    QList<QPair<QString, int>> pairs;
    for (const TDatenmodul::FieldPair& p : dataModule.fieldPairs(1))
        pairs.append({ p.nameInEngine, p.detailNumber });
    const QList<QPair<QString, int>> expected = learnedKept
        ? QList<QPair<QString, int>> { { "site;", 2 }, { "title;", 1 } }
        : QList<QPair<QString, int>> { { "shipped_url;", 2 } };
    QCOMPARE(pairs, expected);
    QCOMPARE(dataModule.recordByNr(1)->integer(ServiceField::FormNumber), learnedKept ? 3 : 1);
    QCOMPARE(dataModule.isLearned(1), learnedKept);
    // Kept across the next start too.
    TDatenmodul again;
    // Closes the first module before a second one opens the same folder, so the second one reads
    // what was written to disk.
    dataModule.CloseServiceTables();
    QVERIFY(again.DataModuleCreate(f.folder.path()));
    QCOMPARE(again.isLearned(1), learnedKept);
    QCOMPARE(again.fieldPairs(1).size(), expected.size());
}

// Two failures are joined into one summary: the help slot has no file, and the documentation
// archive has an entry reaching above the target folder. Each block is a heading and an
// instruction, and the blocks are separated by an empty line ("\r\r").
void TestUpdateInstaller::twoFailingKindsJoined()
{
    Fixture f;
    const QString help = f.download(UpdateKind::Hilfe, QStringLiteral("3.3")); // never arrived
    const QString docu = f.download(UpdateKind::Doku, QStringLiteral("3.3"),
                                    { { QStringLiteral("../escape.txt"), "x" } });
    TUpdateInstaller installer = f.install();

    const QString instruction
        = QStringLiteral("Please close Sendora! Special Edition and copy the content "
                         "of the %1 zip file to the Sendora! Special Edition "
                         "program folder.");
    QCOMPARE(installer.summary(),
             QStringLiteral("Error during installation of the help update\r")
                 + instruction.arg(help)
                 + QStringLiteral("\r\rError during installation of the documentation update\r")
                 + instruction.arg(docu));
    QVERIFY(installer.ErrorsOccurred);
    // The escaping entry must not be written beside the program folder, and neither version may
    // change.
    QVERIFY(!QFile::exists(f.folder.filePath(QStringLiteral("escape.txt"))));
    QCOMPARE(f.settings.verOH, QStringLiteral("3.2.0.0"));
    QCOMPARE(f.settings.verDK, QStringLiteral("3.2.0.0"));
}

// The Fixture never creates "dokumentation", so the documentation archive must unpack into it even
// though it did not exist before.
void TestUpdateInstaller::documentationFolderCreated()
{
    Fixture f;
    f.download(UpdateKind::Doku, QStringLiteral("3.4"),
               { { QStringLiteral("manual.pdf"), "pdf" } });
    TUpdateInstaller installer = f.install();
    QVERIFY(installer.DocumentationInstalled);
    QCOMPARE(installer.summary(),
             QStringLiteral("The documentation has been installed successfully."));
    QCOMPARE(f.folder.read(QStringLiteral("dokumentation/manual.pdf")), QByteArray("pdf"));
    QCOMPARE(f.settings.verDK, QStringLiteral("3.4"));
}

void TestUpdateInstaller::programUpdateStartsUpgrader_data()
{
    QTest::addColumn<bool>("executableInProgramFolder");
    QTest::newRow("build tree: executable in the program folder") << true;
    QTest::newRow("installed: executable elsewhere") << false;
}

// A program update unpacks the new executable into Updates, not over the running one. It then
// starts the upgrader detached, asks the program to quit and sets both process flags.
void TestUpdateInstaller::programUpdateStartsUpgrader()
{
    QFETCH(bool, executableInProgramFolder);
    Fixture f;
    TestFolder bin;
    const QString archive
        = f.download(UpdateKind::Programm, QStringLiteral("3.2.9.5"),
                     { { QStringLiteral("sendora"), "new program", ZipEntry::File, true } });
    // Covers both layouts: executable in the program folder, or in a separate folder.
    TUpdateInstaller installer = f.install(executableInProgramFolder ? QString() : bin.path());

    QVERIFY(installer.errorPage().isEmpty());
    QVERIFY(installer.ProgramInstalled);
    QCOMPARE(f.versions.programVersion, QStringLiteral("3.2.9.5"));
    QVERIFY(!QFile::exists(archive));
    QCOMPARE(f.folder.read(QStringLiteral("Updates/sendora")), QByteArray("new program"));
    QCOMPARE(
        f.messages.texts(),
        QStringList { QStringLiteral("Update of program files successfully completed. Sendora! "
                                     "Special Edition is being restarted.") });

    QCOMPARE(f.starter.started.size(), 1);
    const ProcessStarter::Command& command = f.starter.started.first();
    QCOMPARE(command.program, f.folder.filePath(QStringLiteral("upgrader")));
    // The new executable is passed as a path relative to the working directory when that directory
    // is the program folder, and as an absolute path otherwise.
    const QString newExecutable = executableInProgramFolder
        ? QStringLiteral("Updates/sendora")
        : f.folder.filePath(QStringLiteral("Updates/sendora"));
    // Upgrader arguments in order: the id to wait for, the result file in Updates, the executable
    // name, the new executable, and the name again.
    QCOMPARE(command.arguments,
             QStringList({ QStringLiteral("--wait-pid"), QStringLiteral("4242"),
                           QStringLiteral("--result"),
                           f.folder.filePath(QStringLiteral("Updates/upgrade-result.txt")),
                           QStringLiteral("sendora"), newExecutable, QStringLiteral("sendora") }));
    const QString executableFolder = executableInProgramFolder ? f.folder.path() : bin.path();
    // The upgrader runs in the executable's folder and receives the program folder as
    // SENDORA_HOME, its only environment entry.
    QCOMPARE(QDir(command.workingDirectory), QDir(executableFolder));
    QCOMPARE(command.environment.size(), 1);
    QCOMPARE(command.environment.first().first, QStringLiteral("SENDORA_HOME"));
    QCOMPARE(QDir(command.environment.first().second), QDir(f.folder.path()));

    QCOMPARE(f.starter.quitRequests, 1);
    QVERIFY(installer.closeManager());
    QVERIFY(installer.mayClose());
    QVERIFY(ProcessFlags::terminationRequested);
    QVERIFY(ProcessFlags::quitWithoutAsking);
}

void TestUpdateInstaller::programArchiveWithoutExecutable_data()
{
    QTest::addColumn<QList<ZipEntry>>("entries");
    QTest::addColumn<bool>("upgraderPresent");
    QTest::addColumn<bool>("starts");
    QTest::newRow("archive without the executable")
        << QList<ZipEntry> { { QStringLiteral("readme.txt"), "x" } } << true << true;
    QTest::newRow("archive that is refused")
        << QList<ZipEntry> { { QStringLiteral("sendora"), "x" }, { QStringLiteral("/etc/x"), "x" } }
        << true << true;
    QTest::newRow("upgrader missing")
        << QList<ZipEntry> { { QStringLiteral("sendora"), "x" } } << false << true;
    QTest::newRow("upgrader cannot start")
        << QList<ZipEntry> { { QStringLiteral("sendora"), "x" } } << true << false;
}

// All four rows must end with the same three-line error page. They cover an archive without the
// executable, an archive with an absolute entry path, a deleted upgrader, and a starter that
// fails. Nothing is installed and the program does not quit.
void TestUpdateInstaller::programArchiveWithoutExecutable()
{
    QFETCH(QList<ZipEntry>, entries);
    QFETCH(bool, upgraderPresent);
    QFETCH(bool, starts);
    Fixture f;
    if (!upgraderPresent)
        QFile::remove(f.folder.filePath(QStringLiteral("upgrader")));
    f.starter.works = starts;
    const QString archive = f.download(UpdateKind::Programm, QStringLiteral("3.2.9.5"), entries);
    TUpdateInstaller installer = f.install();

    QCOMPARE(
        installer.errorPage(),
        QStringList(
            { QStringLiteral("An internal error occurred during the decompressing of the files."),
              QStringLiteral("Please close Sendora! Special Edition and copy the content of "
                             "the %1 zip file to the Sendora! Special Edition program folder.")
                  .arg(archive),
              QStringLiteral("Restart Sendora! Special Edition.") }));
    QVERIFY(!installer.ProgramInstalled);
    QCOMPARE(f.versions.programVersion, TAktuelleVersionInfo().programVersion);
    QVERIFY(!installer.closeManager());
    QVERIFY(!ProcessFlags::terminationRequested);
    QVERIFY(!ProcessFlags::quitWithoutAsking);
    QCOMPARE(f.starter.quitRequests, 0);
}

void TestUpdateInstaller::setup_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("starts");
    QTest::newRow("file the desktop opens") << true << false << true;
    QTest::newRow("executable file") << true << true << true;
    QTest::newRow("cannot be started") << true << false << false;
    QTest::newRow("never arrived") << false << false << true;
}

// The full setup is opened with the desktop when it is not executable, and started directly when
// it is. Success needs the file to be present and the starter to succeed.
void TestUpdateInstaller::setup()
{
    QFETCH(bool, present);
    QFETCH(bool, executable);
    QFETCH(bool, starts);
    Fixture f;
    // No entries, so the setup file exists only when the row writes it through downloaded.
    const QString setupFile = f.download(UpdateKind::Komplett, QStringLiteral("4.0"));
    if (present) {
        f.downloaded(UpdateKind::Komplett, "installer");
        if (executable)
            QFile::setPermissions(setupFile,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    f.starter.works = starts;
    TUpdateInstaller installer = f.install();

    QStringList expected;
    if (present) {
        // The notice is shown before the start is attempted, so it appears whenever the file is
        // present, even if starting then fails.
        expected.append(
            QStringLiteral(
                "Installation utility is being started. Sendora! Special Edition is therefore "
                "being terminated. After successful installation of the new version, start "
                "program as usual via the applications menu of your desktop (SENDORA! SPECIAL "
                "EDITION)\r\r"
                "The installation utility of the new version has been saved in the following "
                "directory and can be started again at any time, if required: \r\r")
            + setupFile);
        QCOMPARE(f.starter.opened, executable ? QStringList() : QStringList { setupFile });
        QCOMPARE(f.starter.started.size(), executable ? 1 : 0);
        if (executable)
            QCOMPARE(f.starter.started.first().program, setupFile);
    }
    const bool ok = present && starts;
    // A failed or impossible start adds a warning. That same text becomes the error page, and
    // nothing quits.
    if (!ok)
        expected.append(QStringLiteral("Installation utility cannot be started!"));
    QCOMPARE(f.messages.texts(), expected);
    if (!ok)
        QCOMPARE(f.messages.shown().last().kind, Messages::Kind::Warning);

    QCOMPARE(installer.SetupStarted, ok);
    QCOMPARE(installer.closeManager(), ok);
    QCOMPARE(ProcessFlags::terminationRequested, ok);
    QCOMPARE(ProcessFlags::quitWithoutAsking, ok);
    QCOMPARE(installer.errorPage(),
             ok ? QStringList()
                : QStringList { QStringLiteral("Installation utility cannot be started!") });
    // The setup file is not deleted after starting, so the user can run it again.
    QCOMPARE(QFile::exists(setupFile), present); // the setup stays in "Updates"
}

void TestUpdateInstaller::setupThroughTheDesktopOpener_data()
{
    QTest::addColumn<bool>("handled");
    QTest::newRow("an application takes it") << true;
    QTest::newRow("no application for it") << false;
}

// The real opener on a desktop of our own making (XDG folders of the test): only when an
// application took the setup does the program end for it.
void TestUpdateInstaller::setupThroughTheDesktopOpener()
{
    QFETCH(bool, handled);
    // The real opener relies on gio, so the test is skipped without it.
    if (QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty())
        QSKIP("gio is missing: run scripts/install-deps");
    Fixture f;
    TestFolder desktop;
    const QString opened = desktop.filePath(QStringLiteral("opened.txt"));
    if (handled) {
        // The handler writes the path it was given into opened.txt. The mimeapps.list entry makes
        // it the default for text/plain and application/octet-stream, so the setup file is routed
        // to it.
        desktop.write(QStringLiteral("data/applications/sendora-test-opener.desktop"),
                      "[Desktop Entry]\nType=Application\nName=Test opener\n"
                      "Exec=sh -c 'echo \"$1\" > " + QFile::encodeName(opened) + "' sh %f\n"
                      "MimeType=text/plain;application/octet-stream;\n");
        desktop.write(QStringLiteral("config/mimeapps.list"),
                      "[Default Applications]\ntext/plain=sendora-test-opener.desktop\n"
                      "application/octet-stream=sendora-test-opener.desktop\n");
    }
    // Both folders must exist even in the unhandled row, where the XDG variables still point at
    // them and no handler is registered.
    QDir().mkpath(desktop.filePath(QStringLiteral("data")));
    QDir().mkpath(desktop.filePath(QStringLiteral("config")));
    // Saves the four variables so the guard can restore them after the test.
    const QList<QByteArray> names { "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS" };
    QList<QPair<QByteArray, QByteArray>> saved;
    for (const QByteArray& name : names)
        saved.append({ name, qgetenv(name.constData()) });
    // The guard runs on every exit, including a failed QCOMPARE. A null saved value means the
    // variable was unset before, so it is unset again rather than set to empty.
    auto restore = qScopeGuard([&] {
        for (const auto& [name, value] : saved) {
            if (value.isNull())
                qunsetenv(name.constData());
            else
                qputenv(name.constData(), value);
        }
    });
    // Points every XDG data and config path at the test folder, so no handler from the real
    // desktop can take the file.
    qputenv("XDG_DATA_HOME", QFile::encodeName(desktop.filePath(QStringLiteral("data"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(desktop.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(desktop.filePath(QStringLiteral("config"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(desktop.filePath(QStringLiteral("config"))));

    const QString setupFile = f.download(UpdateKind::Komplett, QStringLiteral("4.0"));
    f.downloaded(UpdateKind::Komplett, "installer");
    SystemProcessStarter starter;
    TUpdateInstaller installer(f.updateSlots, f.versions, f.settings, f.tables, starter, f.context());
    installer.InstallUpdates();

    QCOMPARE(installer.SetupStarted, handled);
    QCOMPARE(installer.closeManager(), handled);
    QCOMPARE(ProcessFlags::terminationRequested, handled);
    QCOMPARE(ProcessFlags::quitWithoutAsking, handled);
    if (handled) {
        // The handler runs in a separate process; QTRY_VERIFY polls until its file appears or the
        // timeout ends.
        QTRY_VERIFY(QFile::exists(opened));
        QCOMPARE(QFile::decodeName(desktop.read(QStringLiteral("opened.txt")).trimmed()),
                 QFileInfo(setupFile).absoluteFilePath());
        QCOMPARE(f.messages.texts().size(), 1); // only the notice before the start
    } else {
        // When nothing took the file, the notice is followed by the warning, and the same text
        // fills the error page.
        QCOMPARE(f.messages.texts().size(), 2);
        QCOMPARE(f.messages.texts().last(), QStringLiteral("Installation utility cannot be started!"));
        QCOMPARE(f.messages.shown().last().kind, Messages::Kind::Warning);
        QCOMPARE(installer.errorPage(), QStringList { QStringLiteral("Installation utility cannot be started!") });
    }
}

// Each expected message is the file's problem followed by the common "discarded" sentence. The
// folder row expects the same text as a replaced archive.
void TestUpdateInstaller::changedAfterDownload_data()
{
    QTest::addColumn<UpdateKind>("kind");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    const QString nothing
        = QStringLiteral(" The download has been discarded; nothing has been installed.");
    const QString changed = QStringLiteral(
        " does not match its signature: it was changed after it was signed.") + nothing;
    QTest::newRow("database replaced") << UpdateKind::Datenbank << "replaced" << "DB.ZIP" + changed;
    QTest::newRow("help replaced") << UpdateKind::Hilfe << "replaced" << "HILFE.ZIP" + changed;
    QTest::newRow("program replaced") << UpdateKind::Programm << "replaced" << "SENDORA.ZIP" + changed;
    QTest::newRow("setup replaced") << UpdateKind::Komplett << "replaced" << "SETUP.EXE" + changed;
    QTest::newRow("database without its signature")
        << UpdateKind::Datenbank << "unsigned"
        << "DB.ZIP in the Updates folder has no signature: it was not downloaded by the update "
           "manager."
            + nothing;
    QTest::newRow("help signed for another version")
        << UpdateKind::Hilfe << "other version"
        << "HILFE.ZIP is signed as version 3.2.1, but version 3.3 was announced." + nothing;
    QTest::newRow("a folder in place of the program")
        << UpdateKind::Programm << "folder"
        << "SENDORA.ZIP does not match its signature: it was changed after it was signed." + nothing;
}

// The installation unpacks or starts a file from Updates only when the signature that came
// with the download still verifies; a file put there or changed afterwards is reported,
// removed, and installs nothing.
void TestUpdateInstaller::changedAfterDownload()
{
    QFETCH(UpdateKind, kind);
    QFETCH(QString, change);
    QFETCH(QString, message);
    Fixture f;
    // Old help is written first so the test can check that no forged help replaced it.
    f.folder.write(QStringLiteral("help/en/index.html"), "old help");
    const QString version = kind == UpdateKind::Komplett ? QStringLiteral("4.0")
                                                         : QStringLiteral("3.3");
    // The archive holds a program, help and tables at once, so any extraction of it, whatever the
    // kind, would show in the checks below.
    const QString file = f.download(kind, version,
                                    { { QStringLiteral("sendora"), "new program" },
                                      { QStringLiteral("help/en/index.html"), "new help" },
                                      { QStringLiteral("sendora.db"), "new tables" } });
    if (change == QLatin1String("replaced")) {
        // Rewrites the archive after signing, so the stored signature no longer matches its bytes.
        QVERIFY(writeZip(file, { { QStringLiteral("sendora"), "forged program" },
                                 { QStringLiteral("help/en/index.html"), "forged help" },
                                 { QStringLiteral("sendora.db"), "forged tables" } }));
    } else if (change == QLatin1String("unsigned")) {
        QVERIFY(QFile::remove(file + QStringLiteral(".sig")));
    } else if (change == QLatin1String("other version")) {
        // Signs for 3.2.1 and then restores the announced 3.3, so the signature names the wrong
        // version.
        f.updateSlots[std::size_t(kind)].Version = QStringLiteral("3.2.1");
        f.sign(kind);
        f.updateSlots[std::size_t(kind)].Version = version;
    } else {
        // Replaces the archive with a folder of the same name that holds a forged executable.
        QVERIFY(QFile::remove(file));
        f.folder.write(QStringLiteral("Updates/SENDORA.ZIP/sendora"), "forged program");
    }
    TUpdateInstaller installer = f.install();

    QVERIFY(!f.messages.texts().isEmpty());
    QCOMPARE(f.messages.texts().first(), message);
    QCOMPARE(f.messages.shown().first().kind, Messages::Kind::Error);
    QVERIFY(!installer.DatabaseInstalled && !installer.HelpInstalled && !installer.ProgramInstalled
            && !installer.SetupStarted);
    QVERIFY(f.starter.opened.isEmpty());
    QVERIFY(f.starter.started.isEmpty());
    QVERIFY(!ProcessFlags::terminationRequested);
    QCOMPARE(f.folder.read(QStringLiteral("DATEN/sendora.db")), QByteArray("old tables"));
    QCOMPARE(f.folder.read(QStringLiteral("help/en/index.html")), QByteArray("old help"));
    QVERIFY(!QFile::exists(f.folder.filePath(QStringLiteral("Updates/sendora"))));
    QCOMPARE(f.settings.verSD, QStringLiteral("3.0.0.0"));
    QCOMPARE(f.settings.verOH, QStringLiteral("3.2.0.0"));
    // In the folder row the path is a folder, so its removal is not checked; the signature is
    // expected gone in every row.
    if (change != QLatin1String("folder"))
        QVERIFY(!QFile::exists(file));
    QVERIFY(!QFile::exists(file + QStringLiteral(".sig")));
}

// Runs the tests with a core application only, without a GUI.
QTEST_GUILESS_MAIN(TestUpdateInstaller)
#include "tst_UpdateInstaller.moc"
