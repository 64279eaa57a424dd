/*
 * Drives the update wizard TfrmUPManager page by page against a local HTTP server that serves a
 * signed INFO.DAT and signed update files. It then checks what ends up in the program folder, the
 * database, the settings and the process starter. Fixture ties the pieces together: it owns a
 * temporary program folder, the server, settings and version info pointed at that server, fake
 * table and process hooks and scripted message boxes, and it builds a shown wizard over them.
 * Tests click btnWeiter from page to page, tick entries with tickAll, and read the outcome from
 * named labels, memos and the recorded boxes. Further tests check page layout in each language,
 * the download progress window, the close question, the main window's save question and the
 * start-up update check.
 */
#include "../../core/update/ZipWriter.h"
#include "core/app/ProcessFlags.h"
#include "core/app/TdmStorage.h"
#include "core/platform/HttpClient.h"
#include "core/project/TSdProjectContainer.h"
#include "core/services/ServiceFixture.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/StringCipher.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/update/TAktuelleVersionInfo.h"
#include "core/update/TDatenmodulTableStore.h"
#include "core/update/TUpmngWebFileInfo.h"
#include "core/update/UpdateServer.h"
#include "core/update/UpdateTexts.h"
#include "gui/app/HelpSystem.h"
#include "gui/app/HelpViewer.h"
#include "gui/app/TfrmDetailErklaerung.h"
#include "gui/app/TfrmHauptFormular.h"
#include "gui/platform/GuiMessages.h"
#include "gui/update/TWebDlProgress.h"
#include "gui/update/TfrmUPManager.h"
#include "support/HttpTestServer.h"
#include "support/TlsTestFront.h"
#include "support/UpdateServerReplies.h"
#include "support/UpdateSigning.h"
#include "support/MnemonicCheck.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>

namespace {

// The account the server protects its files with. databaseUpdateEndToEnd expects every request the
// wizard sends to carry it as Basic authorization.
const QByteArray kUser = UpdateServerReplies::user();
const QByteArray kPassword = UpdateServerReplies::password();
using UpdateServerReplies::protectedReply;

// Builds an INFO.DAT body by passing each plain line through EncryptText and ending it with CRLF,
// keeping the given order. An empty list gives an empty body, which nothingNew and
// closeQuestionAndBusyRefusal serve as a file without entries.
QByteArray infoFile(const QStringList& plainLines)
{
    QByteArray body;
    for (const QString& line : plainLines)
        body += EncryptText(line).toLatin1() + "\r\n";
    return body;
}

// Builds one entry line of the information file. Split at ';', the kind is field 2, the version
// field 4, the minimum version field 5, the file name field 8 and the size field 9, and serveInfo
// reads fields 4 and 8 back. For kind DATENBANK the entry's title and detail texts become "New
// DATENBANK" and "Details of DATENBANK", which databaseUpdateEndToEnd finds in the list and in
// Memo1.
QString line(const QString& kind, const QString& version, const QString& minVersion,
             const QString& file, qint64 size)
{
    return QStringLiteral("SDSE-STD;ENGLISCH;%1;VOLL;%2;%3;New %1;Details of %1;%4;%5;45000.5;")
        .arg(kind, version, minVersion, file)
        .arg(size);
}

// Table store for tests that need no database. Closing and opening always report success and
// nothing else happens, so the wizard can run its table steps without a data module behind them.
class FakeTables final : public ServiceTableStore
{
public:
    bool CloseServiceTables() override { return true; }
    bool OpenServiceTables() override { return true; }
    void clearSelectedOnlyViewFlag() override { }
};

// Process starter that records instead of acting. Shell opens and detached starts are appended to
// lists and quit requests are counted, so tests can check what the wizard would have launched or
// ended without anything really starting.
class FakeStarter final : public ProcessStarter
{
public:
    bool openWithShell(const QString& path) override
    {
        opened.append(path);
        return true;
    }
    bool startDetached(const Command& command) override
    {
        started.append(command);
        return true;
    }
    void requestQuit() override { ++quitRequests; }

    // Filled only by the wizard through the overrides above; tests read them after the last click.
    QStringList opened;
    QList<Command> started;
    int quitRequests = 0;
};

// A program folder, a local update server and the wizard over both.
struct Fixture
{
    // Temporary program folder. The wizard's context, the settings store and the upgrader script
    // all live in it, and snapshot compares it before and after.
    TestFolder folder;
    // Plain HTTP server on a local port. The constructor points versions.serverRoot at its
    // /updates/ path, so every fetch of the wizard lands here unless a test points it elsewhere.
    HttpTestServer server;
    TRegistryEintraege settings;
    TAktuelleVersionInfo versions;
    FakeTables fakeTables;
    FakeStarter starter;
    // Catches the message boxes the wizard shows. Tests read their texts and kinds and script the
    // answer given to questions.
    ScriptedMessages messages;

    Fixture()
        : settings(folder.path())
    {
        settings.verSD = QStringLiteral("3.0.0.0");
        settings.verOH = QStringLiteral("3.2.0.0");
        settings.verDK = QStringLiteral("3.2.0.0");
        settings.verGS = QStringLiteral("3.2");
        // The version info is derived from the settings first and then pointed at the local
        // server. This way the wizard fetches INFO.DAT from this fixture's server and never from a
        // configured address.
        versions = TAktuelleVersionInfo::fromSettings(settings, 1);
        versions.serverRoot = server.url(QStringLiteral("/updates/"));
        versions.infoFileUrl = versions.serverRoot + QStringLiteral("INFO.DAT");
        versions.programVersion = QStringLiteral("3.2.9.4");
        // An executable placeholder for the upgrader, with owner read, write and execute
        // permissions. The context hands its path to the starter, and programUpdateHandsOver
        // expects exactly that path as the started program.
        folder.write(QStringLiteral("upgrader"), "#!/bin/sh\n");
        QFile::setPermissions(folder.filePath(QStringLiteral("upgrader")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // INFO.DAT signed with the test key; the versions its lines give the files are what
    // serveFile signs them with.
    void serveInfo(const QStringList& lines)
    {
        // The signature is made with the test key over exactly the encrypted body served here. A
        // later setReply on the same path therefore makes body and signature disagree.
        UpdateSigning::serveSigned(server, "/updates/INFO.DAT", infoFile(lines),
                                   QStringLiteral("-"), "text/plain");
        // Records, for each file a line names, the version it announces, keyed by the upper-cased
        // name. For "db-3.1.zip" with version 3.1 the key DB-3.1.ZIP maps to "3.1". Lines with
        // fewer than ten fields are skipped; those built by line() have twelve.
        for (const QString& plainLine : lines) {
            const QStringList fields = plainLine.split(u';');
            if (fields.size() > 9)
                versionOf.insert(fields.at(8).toUpper().toUtf8(), fields.at(4).trimmed());
        }
    }
    // Serves an update file with a signature that carries the version serveInfo recorded for that
    // name. The name must be given upper-cased, as the wizard requests it, and serveInfo must have
    // run first. A name that no served line announces is signed with "-".
    void serveFile(const QByteArray& name, const QByteArray& bytes)
    {
        UpdateSigning::serveSigned(server, "/updates/" + name, bytes,
                                   versionOf.value(name, QStringLiteral("-")), "application/zip");
    }

    // Maps each upper-cased file name to its announced version. Each serveInfo call only adds or
    // overwrites keys, so versions from earlier calls stay.
    QHash<QByteArray, QString> versionOf;

    // Builds and shows the wizard over this fixture and hands ownership to the caller. The context
    // gives the program folder, the program path folder + "sendora", the upgrader script and 4242;
    // programUpdateHandsOver finds 4242 again after --wait-pid. Without tables the fake store is
    // used, while databaseUpdateEndToEnd passes a store over a real data module.
    std::unique_ptr<TfrmUPManager> wizard(ServiceTableStore* tables = nullptr)
    {
        TUpdateInstaller::Context context { folder.path(),
                                            folder.path() + QStringLiteral("sendora"),
                                            folder.filePath(QStringLiteral("upgrader")), 4242 };
        auto window = std::make_unique<TfrmUPManager>(
            settings, versions, tables ? *tables : fakeTables, starter, context);
        window->show();
        return window;
    }
};

// With SENDORA_SHOT_DIR set, a picture of the window for a look at its layout.
void saveShot(QWidget* window, const QString& name)
{
    // Does nothing unless SENDORA_SHOT_DIR is set. Otherwise the picture goes into that folder
    // under name, and a failed save is ignored.
    const QString dir = qEnvironmentVariable("SENDORA_SHOT_DIR");
    if (!dir.isEmpty())
        window->grab().save(QDir(dir).filePath(name));
}

// Returns the text of the named label, or an empty string when no such label exists or it is
// hidden within the window. Comparing the result with QString() therefore checks that a result
// line is not shown.
QString shownText(QWidget* window, const char* name)
{
    auto* label = window->findChild<QLabel*>(QLatin1String(name));
    return label && label->isVisibleTo(window) ? label->text() : QString();
}

// Ticks every entry under the root of the update list.
void tickAll(TfrmUPManager& window)
{
    // The single top item of the list is the "Available updates" node, and its children are the
    // entries. Each entry is set Checked through the model, which turns Exit into Next, as
    // databaseUpdateEndToEnd checks. With no children nothing is ticked.
    QAbstractItemModel* model = window.updateList()->model();
    const QModelIndex root = model->index(0, 0);
    for (int row = 0; row < model->rowCount(root); ++row)
        model->setData(model->index(row, 0, root), Qt::Checked, Qt::CheckStateRole);
}

} // namespace

// QtTest runs these slots in declaration order. Each *_data slot supplies the rows for the slot of
// the same name without the suffix, and each row runs that slot once with a fresh Fixture.
class TestUpdateWizard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void nothingNew_data();
    void nothingNew();
    void databaseUpdateEndToEnd();
    void untrustedUpdatesInstallNothing_data();
    void untrustedUpdatesInstallNothing();
    void programUpdateHandsOver_data();
    void programUpdateHandsOver();
    void setupCancelledAtSaveQuestion();
    void sizeMismatchRefused();
    void helpUpdateReachesTheViewer_data();
    void downloadWindowHoldsItsTexts_data();
    void pagesHoldTheirTexts_data();
    void pagesHoldTheirTexts();
    void downloadWindowHoldsItsTexts();
    void helpUpdateReachesTheViewer();
    void downloadCancelled();
    void serverDownShowsErrorPage();
    void closeQuestionAndBusyRefusal();
    void mnemonics();
    void saveBeforeProgramEnds_data();
    void saveBeforeProgramEnds();
    void startUpCheckDoesNotDelayStart_data();
    void startUpCheckDoesNotDelayStart();
    void screenshots();
};

// Runs once before all tests. It initializes the HTTP layer and trusts the test signing keys so
// that served signatures verify. The wizard's pause between steps is set to zero so each click
// finishes without waiting. The detail explanation and the help system are kept record-only;
// helpUpdateReachesTheViewer leaves that only for its viewer check, and its scope guard turns it
// back on.
void TestUpdateWizard::initTestCase()
{
    HttpClient::globalInit();
    UpdateSigning::trustTestKeys();
    TfrmUPManager::s_stepPauseMs = 0;
    TfrmDetailErklaerung::s_recordOnly = true;
    HelpSystem::instance().setRecordOnly(true);
}

// Runs before every test row. The process flags are global: programUpdateHandsOver sets both,
// while later rows check that they stay false.
void TestUpdateWizard::init()
{
    ProcessFlags::terminationRequested = false;
    ProcessFlags::quitWithoutAsking = false;
}

// Three information files that must offer nothing. The first has no lines at all. The second has a
// database entry at exactly the installed 3.0.0.0. The third has a help line for DEUTSCH, while
// every line the other tests expect to be offered is written for ENGLISCH.
void TestUpdateWizard::nothingNew_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty file") << QStringList();
    QTest::newRow("installed version again")
        << QStringList { line(QStringLiteral("DATENBANK"), QStringLiteral("3.0.0.0"),
                              QStringLiteral("2.0"), QStringLiteral("db.zip"), 10) };
    QTest::newRow("another language") << QStringList { QStringLiteral(
        "SDSE-STD;DEUTSCH;HILFE;VOLL;3.3;3.0;t;d;h.zip;10;45000;") };
}

// Walks the welcome, information and choice pages. With nothing offered, the list holds only a
// placeholder row, Next becomes Exit and Cancel is disabled. Leaving accepts the dialog without a
// close question and without creating an Updates folder.
void TestUpdateWizard::nothingNew()
{
    QFETCH(QStringList, lines);
    Fixture f;
    f.serveInfo(lines);
    auto window = f.wizard();
    QCOMPARE(window->currentPage(), int(TfrmUPManager::Willkommen));
    QCOMPARE(window->btnWeiter()->text(), QStringLiteral("&Next >"));
    QVERIFY(window->btnCancel()->isEnabled());

    window->btnWeiter()->click();
    QCOMPARE(window->currentPage(), int(TfrmUPManager::Infosabrufen));
    QCOMPARE(shownText(window.get(), "LabelOK1"),
             QStringLiteral("Required data has been found. Click \"Next >\"."));
    // All three steps of the information page must end in the same state, 2, once the file has
    // been fetched.
    for (int step = 1; step <= 3; ++step)
        QCOMPARE(window->stepState(TfrmUPManager::Infosabrufen, step), 2);

    window->btnWeiter()->click();
    QCOMPARE(window->currentPage(), int(TfrmUPManager::Updatesauswaehlen));
    QAbstractItemModel* model = window->updateList()->model();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("No updates available!"));
    QCOMPARE(window->btnWeiter()->text(), QStringLiteral("&Exit"));
    QVERIFY(!window->btnCancel()->isEnabled());

    window->btnWeiter()->click();
    QCOMPARE(window->result(), int(QDialog::Accepted));
    QVERIFY(f.messages.texts().isEmpty()); // no close question: nothing to do
    QVERIFY(!QDir(f.folder.filePath(QStringLiteral("Updates"))).exists());
}

void TestUpdateWizard::databaseUpdateEndToEnd()
{
    Fixture f;
    // Puts a standard service database in the program folder and opens it through a real data
    // module. Its row count before the update must differ from 3, so that a count of 3 afterwards
    // proves the file was really replaced.
    ServiceFixture::create(f.folder.path(), ServiceFixture::standard());
    TDatenmodul dataModule;
    QVERIFY(dataModule.DataModuleCreate(f.folder.path()));
    const int oldCount = dataModule.rowCount();

    TestFolder source;
    // A second database with 3 generated rows is zipped under the database file name and offered
    // by the server. The line announces archive.size() because the wizard refuses a file whose
    // size differs from the announced one, as sizeMismatchRefused shows.
    QFile generated(ServiceFixture::createGenerated(source.path(), 3));
    QVERIFY(generated.open(QIODevice::ReadOnly));
    const QString archivePath = source.filePath(QStringLiteral("DB.ZIP"));
    QVERIFY(writeZip(archivePath, { { TDatenmodul::databaseFileName(), generated.readAll() } }));
    QFile archiveFile(archivePath);
    QVERIFY(archiveFile.open(QIODevice::ReadOnly));
    const QByteArray archive = archiveFile.readAll();
    QVERIFY(oldCount != 3);

    f.serveInfo({ line(QStringLiteral("DATENBANK"), QStringLiteral("3.1"), QStringLiteral("3.0"),
                       QStringLiteral("db-3.1.zip"), archive.size()) });
    // The name is upper-case because the wizard requests DB-3.1.ZIP for the announced db-3.1.zip,
    // as the request paths checked below show, and serveFile looks up the signed version under
    // that key.
    f.serveFile("DB-3.1.ZIP", archive);
    // Table store over the real data module, so the wizard's table steps act on the same database
    // the test counts afterwards.
    TDatenmodulTableStore tables(dataModule);
    auto window = f.wizard(&tables);

    window->btnWeiter()->click(); // information
    window->btnWeiter()->click(); // choice
    QCOMPARE(window->currentPage(), int(TfrmUPManager::Updatesauswaehlen));
    QAbstractItemModel* model = window->updateList()->model();
    const QModelIndex root = model->index(0, 0);
    QCOMPARE(root.data().toString(), QStringLiteral("Available updates"));
    QCOMPARE(model->rowCount(root), 1);
    QVERIFY(model->index(0, 0, root).data().toString().endsWith(QStringLiteral(": New DATENBANK")));
    QCOMPARE(window->btnWeiter()->text(), QStringLiteral("&Exit")); // nothing ticked yet
    // clicked is emitted directly, as a mouse click on the entry would emit it, and it fills Memo1
    // with the entry's detail text.
    window->updateList()->clicked(model->index(0, 0, root));
    QCOMPARE(window->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText(),
             QStringLiteral("Details of DATENBANK"));
    tickAll(*window);
    QCOMPARE(window->btnWeiter()->text(), QStringLiteral("&Next >"));

    window->btnWeiter()->click(); // download
    QCOMPARE(window->currentPage(), int(TfrmUPManager::AnfrageBearbeiten));
    // On failure the texts of all boxes, joined with '|', show which box appeared.
    QVERIFY2(f.messages.texts().isEmpty(), qPrintable(f.messages.texts().join(u'|')));
    QCOMPARE(
        shownText(window.get(), "LabelOK2"),
        QStringLiteral("Selected updates have been successfully installed. Click \"Next >\"."));
    // The archive, then its signature, both with the update account.
    const QList<HttpTestServer::Received> requests = f.server.received();
    // INFO.DAT and its signature are fetched first, so the last two requests must be the archive
    // and then its signature. Every request, the information file's included, must carry the
    // update account.
    QVERIFY(requests.size() >= 2);
    QCOMPARE(requests.at(requests.size() - 2).path, QByteArray("/updates/DB-3.1.ZIP"));
    QCOMPARE(requests.last().path, QByteArray("/updates/DB-3.1.ZIP.sig"));
    for (const HttpTestServer::Received& request : requests)
        QCOMPARE(request.header("Authorization"),
                 "Basic " + QByteArray(kUser + ':' + kPassword).toBase64());

    window->btnWeiter()->click(); // installation
    QCOMPARE(window->currentPage(), int(TfrmUPManager::UpdatesInstallieren));
    QVERIFY(!shownText(window.get(), "LabelOK3").isEmpty());
    window->btnWeiter()->click(); // summary
    QCOMPARE(window->currentPage(), int(TfrmUPManager::UpdateAbgeschlossen));
    QCOMPARE(window->findChild<QPlainTextEdit*>(QStringLiteral("MemoInstalliert"))->toPlainText(),
             QStringLiteral("The database update has been installed successfully."));
    QCOMPARE(window->btnWeiter()->text(), QStringLiteral("&Exit"));
    window->btnWeiter()->click();
    QCOMPARE(window->result(), int(QDialog::Accepted));

    // After the update the module must be open again and show the 3 rows of the served database.
    // The new version 3.1 must reach both the settings and the version info the wizard was given,
    // and the archive must not be left in Updates.
    QVERIFY(dataModule.isOpen());
    dataModule.SetViewFlags(0);
    QCOMPARE(dataModule.rowCount(), 3);
    QCOMPARE(f.settings.verSD, QStringLiteral("3.1"));
    QCOMPARE(f.versions.verSD, QStringLiteral("3.1"));
    QVERIFY(!QFile::exists(f.folder.filePath(QStringLiteral("Updates/DB.ZIP"))));
    QVERIFY(f.messages.texts().isEmpty());
}

namespace {

// Every file below folder with its bytes, except what the wizard itself keeps in Updates.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // Maps each file's full path to its contents, hidden files and subfolders included. Paths
    // containing /Updates/ and files ending in -journal are left out. A file that cannot be opened
    // is recorded as "?" so that it still takes part in the comparison.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QStringLiteral("/Updates/")) || path.endsWith(QStringLiteral("-journal")))
            continue;
        QFile file(path);
        files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return files;
}

} // namespace

// fault selects how the server misbehaves. onErrorPage tells whether the refusal already comes
// with INFO.DAT instead of at the download. message is the expected start of the text, and an
// empty message means the update installs. For texts ending in "(" only the fixed part up to the
// parenthesis is compared.
void TestUpdateWizard::untrustedUpdatesInstallNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("onErrorPage"); // refused with the information file: page 7
    QTest::addColumn<QString>("message");
    const QString nothing = QStringLiteral(" The download has been discarded; nothing has been installed.");
    QTest::newRow("signed: installed") << "none" << false << QString();
    QTest::newRow("signed over https: installed") << "https" << false << QString();
    QTest::newRow("signed with the next key: installed") << "next key" << false << QString();
    QTest::newRow("archive changed after signing")
        << "changed" << false
        << "DB-3.1.ZIP does not match its signature: it was changed after it was signed." + nothing;
    QTest::newRow("archive signed by another key")
        << "stranger" << false
        << "DB-3.1.ZIP is signed with a key that this program does not trust." + nothing;
    QTest::newRow("archive without signature")
        << "unsigned" << false
        << "The update server holds no signature for DB-3.1.ZIP, so it cannot be shown to come "
           "from the maker."
            + nothing;
    QTest::newRow("an older archive, signed")
        << "older" << false
        << "DB-3.1.ZIP holds version 2.9, which is not newer than the installed version 3.0.0.0."
            + nothing;
    QTest::newRow("archive redirected to another host")
        << "redirect" << false << "The update server sent the request on to another server (";
    QTest::newRow("information changed after signing")
        << "info changed" << true
        << "INFO.DAT does not match its signature: it was changed after it was signed." + nothing;
    QTest::newRow("https, certificate expired")
        << "expired" << true << "The certificate of the update server could not be verified (";
    QTest::newRow("https, certificate of another host")
        << "otherhost" << true << "The certificate of the update server could not be verified (";
}

// Through the wizard, a database update from a local server: only signed files from the
// server itself install; everything else leaves program folder, database and settings
// as they were and says why.
void TestUpdateWizard::untrustedUpdatesInstallNothing()
{
    // Every row builds the same starting point as databaseUpdateEndToEnd, so a refused row can be
    // compared against a known database and folder.
    QFETCH(QString, fault);
    QFETCH(bool, onErrorPage);
    QFETCH(QString, message);

    Fixture f;
    ServiceFixture::create(f.folder.path(), ServiceFixture::standard());
    TDatenmodul dataModule;
    QVERIFY(dataModule.DataModuleCreate(f.folder.path()));
    const int oldCount = dataModule.rowCount();
    TestFolder source;
    QFile generated(ServiceFixture::createGenerated(source.path(), 3));
    QVERIFY(generated.open(QIODevice::ReadOnly));
    const QString archivePath = source.filePath(QStringLiteral("DB.ZIP"));
    QVERIFY(writeZip(archivePath, { { TDatenmodul::databaseFileName(), generated.readAll() } }));
    QFile archiveFile(archivePath);
    QVERIFY(archiveFile.open(QIODevice::ReadOnly));
    const QByteArray archive = archiveFile.readAll();
    QVERIFY(oldCount != 3);

    // Kept as a variable because the "info changed" row serves this same line twice.
    const QString dbLine = line(QStringLiteral("DATENBANK"), QStringLiteral("3.1"),
                                QStringLiteral("3.0"), QStringLiteral("db-3.1.zip"), archive.size());
    f.serveInfo({ dbLine });
    f.serveFile("DB-3.1.ZIP", archive);
    // A second server that holds a correctly signed copy of the archive, so a followed redirect
    // would lead to a file that verifies. A requestCount of 0 at the end shows the wizard never
    // asked it, in every row.
    HttpTestServer elsewhere;
    UpdateSigning::serveSigned(elsewhere, "/updates/DB-3.1.ZIP", archive, QStringLiteral("3.1"));
    // Replaces the reply for one path with a plain protected body and leaves whatever was served
    // earlier on the other path untouched. That is how the archive and its signature are made to
    // disagree.
    auto serveRaw = [&f](const QByteArray& path, const QByteArray& body) {
        f.server.setReply(path, protectedReply(HttpTestServer::Reply::ok(body)));
    };
    const QByteArray db = "/updates/DB-3.1.ZIP";
    // A signature made with the "test-next" key. This row expects the update to install.
    if (fault == QLatin1String("next key")) {
        serveRaw(db + ".sig", UpdateSigning::signatureFile(archive, QStringLiteral("DB-3.1.ZIP"),
                                                           QStringLiteral("3.1"),
                                                           QStringLiteral("test-next")));
    } else if (fault == QLatin1String("changed")) {
        // Flips the lowest bit of the middle byte; for a 1000-byte archive that is byte 500. The
        // size stays the same, so only the signature, still made over the original bytes, shows
        // the change.
        QByteArray changed = archive;
        changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 1);
        serveRaw(db, changed);
    } else if (fault == QLatin1String("stranger")) {
        serveRaw(db + ".sig", UpdateSigning::signatureFile(archive, QStringLiteral("DB-3.1.ZIP"),
                                                           QStringLiteral("3.1"),
                                                           QStringLiteral("stranger")));
    } else if (fault == QLatin1String("unsigned")) {
        // With a 404 for the .sig path the archive arrives but has no signature at all.
        f.server.setReply(db + ".sig", HttpTestServer::Reply::withStatus(404, "Not Found"));
    } else if (fault == QLatin1String("older")) {
        serveRaw(db + ".sig", UpdateSigning::signatureFile(archive, QStringLiteral("DB-3.1.ZIP"),
                                                           QStringLiteral("2.9")));
    } else if (fault == QLatin1String("redirect")) {
        // Both the archive and its signature answer with a redirect to the other server's matching
        // paths.
        const QByteArray target = elsewhere.url(QString::fromUtf8(db)).toUtf8();
        f.server.setReply(db, HttpTestServer::Reply::redirect(target));
        f.server.setReply(db + ".sig", HttpTestServer::Reply::redirect(target + ".sig"));
    } else if (fault == QLatin1String("info changed")) {
        // INFO.DAT now holds the entry twice, while its signature was made over the one-line file
        // served by serveInfo.
        serveRaw("/updates/INFO.DAT", infoFile({ dbLine, dbLine }));
    }
    // For the TLS rows a TLS front forwards to the plain server's port, and the wizard is pointed
    // at the front. "server" picks the certificate that should verify; the fault name picks the
    // expired or other-host certificate.
    std::unique_ptr<TlsTestFront> front;
    if (fault == QLatin1String("https") || fault == QLatin1String("expired")
        || fault == QLatin1String("otherhost")) {
        front = std::make_unique<TlsTestFront>(
            f.server.port(), fault == QLatin1String("https") ? QStringLiteral("server") : fault);
        f.versions.serverRoot = front->url(QStringLiteral("/updates/"));
        f.versions.infoFileUrl = f.versions.serverRoot + QStringLiteral("INFO.DAT");
    }
    // The test authority is set for every row, and the scope guard clears it even when a failed
    // QVERIFY leaves the function early.
    UpdateServer::setCertificateAuthorityFileForTesting(TlsTestFront::authorityFile());
    auto restore = qScopeGuard([] { UpdateServer::setCertificateAuthorityFileForTesting({}); });

    // Taken before the wizard is built, to be compared with the folder after the wizard closes.
    const QMap<QString, QByteArray> before = snapshot(f.folder.path());
    TDatenmodulTableStore tables(dataModule);
    auto window = f.wizard(&tables);
    window->btnWeiter()->click(); // information
    if (onErrorPage) {
        QCOMPARE(window->currentPage(), int(TfrmUPManager::Fehler));
        const QString first
            = window->findChild<QPlainTextEdit*>(QStringLiteral("MemoFehler1"))->toPlainText();
        QVERIFY2(first.startsWith(message), qPrintable(first));
        QCOMPARE(window->findChild<QPlainTextEdit*>(QStringLiteral("MemoFehler3"))->toPlainText(),
                 QStringLiteral("Update manager is being terminated."));
        QCOMPARE(window->btnWeiter()->text(), QStringLiteral("&Exit"));
        window->btnWeiter()->click();
    } else {
        window->btnWeiter()->click(); // choice
        tickAll(*window);
        window->btnWeiter()->click(); // download
        QCOMPARE(window->currentPage(), int(TfrmUPManager::AnfrageBearbeiten));
        // Rows that install return here after checking the summary, the 3 rows and the new
        // version. The unchanged-state checks below apply only to refused rows.
        if (message.isEmpty()) {
            QVERIFY2(f.messages.texts().isEmpty(), qPrintable(f.messages.texts().join(u'|')));
            window->btnWeiter()->click(); // installation
            window->btnWeiter()->click(); // summary
            QCOMPARE(window->findChild<QPlainTextEdit*>(QStringLiteral("MemoInstalliert"))
                         ->toPlainText(),
                     QStringLiteral("The database update has been installed successfully."));
            window->btnWeiter()->click();
            dataModule.SetViewFlags(0);
            QCOMPARE(dataModule.rowCount(), 3);
            QCOMPARE(f.settings.verSD, QStringLiteral("3.1"));
            return;
        }
        // A refusal at the download brings up exactly one error box. Its text ends with two
        // carriage returns and the termination line, and the page then shows its error label with
        // Next turned into Exit.
        QCOMPARE(f.messages.texts().size(), 1);
        QVERIFY2(f.messages.texts().first().startsWith(message),
                 qPrintable(f.messages.texts().first()));
        QVERIFY(f.messages.texts().first().endsWith(
            QStringLiteral("\r\rUpdate manager is being terminated.")));
        QCOMPARE(f.messages.shown().first().kind, Messages::Kind::Error);
        QVERIFY(!shownText(window.get(), "LabelFehler").isEmpty());
        QCOMPARE(window->btnWeiter()->text(), QStringLiteral("&Exit"));
        window->btnWeiter()->click();
    }
    QCOMPARE(window->result(), int(QDialog::Accepted));

    // Nothing changed: no download kept, the database and every other file as before,
    // the installed version as before, and nothing started.
    QVERIFY(!QFile::exists(f.folder.filePath(QStringLiteral("Updates/DB-3.1.ZIP"))));
    QVERIFY(!QFile::exists(f.folder.filePath(QStringLiteral("Updates/DB.ZIP"))));
    // Apart from Updates and journal files the folder must be byte for byte as before, which
    // covers the database file as well.
    QCOMPARE(snapshot(f.folder.path()), before);
    QVERIFY(dataModule.isOpen());
    dataModule.SetViewFlags(0);
    QCOMPARE(dataModule.rowCount(), oldCount);
    QCOMPARE(f.settings.verSD, QStringLiteral("3.0.0.0"));
    QVERIFY(f.starter.opened.isEmpty() && f.starter.started.isEmpty());
    QCOMPARE(elsewhere.requestCount(), 0);
}

void TestUpdateWizard::programUpdateHandsOver_data()
{
    QTest::addColumn<bool>("mayEnd");
    QTest::newRow("project saved or not modified") << true;
    QTest::newRow("user cancels the save question") << false;
}

void TestUpdateWizard::programUpdateHandsOver()
{
    QFETCH(bool, mayEnd);
    Fixture f;
    const QString archivePath = f.folder.filePath(QStringLiteral("source.zip"));
    // A program archive with the single entry sendora holding "new program". After a handover it
    // must reappear unpacked as Updates/sendora.
    QVERIFY(writeZip(archivePath,
                     { { QStringLiteral("sendora"), "new program", ZipEntry::File, true } }));
    QFile archiveFile(archivePath);
    QVERIFY(archiveFile.open(QIODevice::ReadOnly));
    const QByteArray archive = archiveFile.readAll();
    f.serveInfo({ line(QStringLiteral("PROGRAMM"), QStringLiteral("3.3"), QStringLiteral("3.0"),
                       QStringLiteral("sendora.zip"), archive.size()) });
    f.serveFile("SENDORA.ZIP", archive);

    auto window = f.wizard();
    int asked = 0;
    // Stands in for the main window's save question. It must be asked exactly once, when the
    // installation step is reached, and its answer decides whether the program is handed over.
    window->setEndProgramCheck([&] {
        ++asked;
        return mayEnd;
    });
    window->btnWeiter()->click();
    window->btnWeiter()->click();
    tickAll(*window);
    window->btnWeiter()->click();
    QCOMPARE(shownText(window.get(), "LabelFehler"), QString());
    window->btnWeiter()->click(); // installation

    QCOMPARE(asked, 1);
    const QString archiveInUpdates = f.folder.filePath(QStringLiteral("Updates/SENDORA.ZIP"));
    // On a handover the dialog accepts and hides, and the upgrader is started once with the
    // context's process id after --wait-pid, a result file in Updates and the paths of the
    // unpacked program. A quit is then requested with both process flags set, and one information
    // box announces the restart.
    if (mayEnd) {
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(!window->isVisible());
        QCOMPARE(f.starter.started.size(), 1);
        const ProcessStarter::Command command = f.starter.started.first();
        QCOMPARE(command.program, f.folder.filePath(QStringLiteral("upgrader")));
        QCOMPARE(command.arguments,
                 (QStringList { QStringLiteral("--wait-pid"), QStringLiteral("4242"),
                                QStringLiteral("--result"),
                                f.folder.filePath(QStringLiteral("Updates/upgrade-result.txt")),
                                QStringLiteral("sendora"), QStringLiteral("Updates/sendora"),
                                QStringLiteral("sendora") }));
        QCOMPARE(f.folder.read(QStringLiteral("Updates/sendora")), QByteArray("new program"));
        QCOMPARE(f.starter.quitRequests, 1);
        QVERIFY(ProcessFlags::terminationRequested);
        QVERIFY(ProcessFlags::quitWithoutAsking);
        QCOMPARE(f.messages.texts(),
                 QStringList { QStringLiteral("Update of program files successfully completed. "
                                              "Sendora! Special Edition is being restarted.") });
    } else {
        // Nothing ends the program, and the download waits for a later installation.
        QVERIFY(f.starter.started.isEmpty());
        QCOMPARE(f.starter.quitRequests, 0);
        QVERIFY(!ProcessFlags::terminationRequested);
        QVERIFY(!ProcessFlags::quitWithoutAsking);
        QVERIFY(QFile::exists(archiveInUpdates));
        QVERIFY(window->isVisible());
        window->btnWeiter()->click();
        QCOMPARE(window->currentPage(), int(TfrmUPManager::UpdateAbgeschlossen));
        QCOMPARE(
            window->findChild<QPlainTextEdit*>(QStringLiteral("MemoInstalliert"))->toPlainText(),
            QStringLiteral("The installation of the update has been cancelled.\nThe "
                           "downloaded file stays in %1.")
                .arg(archiveInUpdates));
    }
}

void TestUpdateWizard::setupCancelledAtSaveQuestion()
{
    Fixture f;
    // A full setup of 5 bytes, matching the served "setup". With the end-program check answering
    // false at the installation step nothing is opened or started, the process keeps running and
    // the downloaded SETUP.EXE stays in Updates.
    f.serveInfo({ line(QStringLiteral("KOMPLETT"), QStringLiteral("4.0"), QStringLiteral("3.0"),
                       QStringLiteral("setup.exe"), 5) });
    f.serveFile("SETUP.EXE", "setup");
    auto window = f.wizard();
    window->setEndProgramCheck([] { return false; });
    window->btnWeiter()->click();
    window->btnWeiter()->click();
    tickAll(*window);
    window->btnWeiter()->click();
    window->btnWeiter()->click();
    QVERIFY(f.starter.opened.isEmpty());
    QVERIFY(f.starter.started.isEmpty());
    QVERIFY(!ProcessFlags::terminationRequested);
    QVERIFY(window->isVisible());
    QVERIFY(QFile::exists(f.folder.filePath(QStringLiteral("Updates/SETUP.EXE"))));
}

void TestUpdateWizard::sizeMismatchRefused()
{
    Fixture f;
    f.serveInfo({ line(QStringLiteral("HILFE"), QStringLiteral("3.3"), QStringLiteral("3.0"),
                       QStringLiteral("hilfe.zip"), 10) });
    f.serveFile("HILFE.ZIP", "twelve bytes"); // 12 bytes instead of the announced 10
    auto window = f.wizard();
    window->btnWeiter()->click();
    window->btnWeiter()->click();
    tickAll(*window);
    window->btnWeiter()->click();

    // Exactly one box appears, the download failure for the size error code with both sizes in its
    // text. The short file is not kept, and the help version stays at 3.2.0.0.
    QCOMPARE(f.messages.texts(),
             QStringList { UpdateTexts::downloadFailed(
                 TUpmngWebFileInfo::kErrorSize,
                 QStringLiteral("The file received has 12 bytes instead of the announced 10 "
                                "bytes.")) });
    QVERIFY(!QFile::exists(f.folder.filePath(QStringLiteral("Updates/HILFE.ZIP"))));
    QCOMPARE(shownText(window.get(), "LabelFehler"),
             QStringLiteral("Download not completed. Click \"Close\" to exit Update Manager."));
    QCOMPARE(window->btnWeiter()->text(), QStringLiteral("&Exit"));
    QVERIFY(!window->btnCancel()->isEnabled());
    window->btnWeiter()->click();
    QCOMPARE(window->result(), int(QDialog::Accepted));
    QCOMPARE(f.settings.verOH, QStringLiteral("3.2.0.0"));
}

void TestUpdateWizard::helpUpdateReachesTheViewer_data()
{
    // Two languages, each with a working and a broken archive.
    QTest::addColumn<bool>("archiveWorks");
    QTest::addColumn<int>("language");
    QTest::newRow("installed, English") << true << int(TdmStorage::English);
    QTest::newRow("installed, German") << true << int(TdmStorage::German);
    QTest::newRow("archive broken, English") << false << int(TdmStorage::English);
    QTest::newRow("archive broken, German") << false << int(TdmStorage::German);
}

// A help update from the server to the help window: its page is what the viewer shows.
// A broken archive: the last pages say so and the archive stays for the user to copy.
void TestUpdateWizard::helpUpdateReachesTheViewer()
{
    QFETCH(bool, archiveWorks);
    QFETCH(int, language);
    TdmStorage storage;
    storage.setLanguage(language);
    HelpSystem::instance().setLanguage(language);
    Fixture f;
    const QString code = HelpSystem::languageFolder(language);
    TestFolder source;
    const QString archivePath = source.filePath(QStringLiteral("HILFE.ZIP"));
    QVERIFY(writeZip(archivePath,
                     { { QStringLiteral("help/%1/1.html").arg(code), "<html><body>Help of version 3.3</body></html>" },
                       { QStringLiteral("help/%1/9999.html").arg(code), "<html><body>A new topic</body></html>" } }));
    QByteArray archive = source.read(QStringLiteral("HILFE.ZIP"));
    // Keeps the "PK" start and the length, and serveFile signs these broken bytes. So the
    // announced size and the signature still match, and the failure only shows when the archive is
    // unpacked.
    if (!archiveWorks)
        archive = "PK" + QByteArray(archive.size() - 2, 'x');
    f.serveInfo({ line(QStringLiteral("HILFE"), QStringLiteral("3.3"), QStringLiteral("3.0"),
                       QStringLiteral("hilfe.zip"), archive.size()) });
    f.serveFile("HILFE.ZIP", archive);
    // The viewer reads installed help from folder/help, where the archive's help/<code>/ pages
    // land. The scope guard undoes this, closes the viewer and resets the help system to
    // record-only and language 1, whatever the outcome.
    HelpViewer::setInstalledHelpFolder(f.folder.filePath(QStringLiteral("help")));
    auto forget = qScopeGuard([] {
        HelpViewer::setInstalledHelpFolder({});
        HelpSystem::instance().closeViewer();
        HelpSystem::instance().setRecordOnly(true);
        HelpSystem::instance().setLanguage(1);
    });

    auto window = f.wizard();
    window->btnWeiter()->click(); // information
    window->btnWeiter()->click(); // choice
    tickAll(*window);
    window->btnWeiter()->click(); // download
    window->btnWeiter()->click(); // installation
    QCOMPARE(window->currentPage(), int(TfrmUPManager::UpdatesInstallieren));
    // LabelOK3 shows only when unpacking worked, and LabelFehler3 only when it failed.
    QCOMPARE(shownText(window.get(), "LabelOK3").isEmpty(), !archiveWorks);
    QCOMPARE(shownText(window.get(), "LabelFehler3"), archiveWorks ? QString() : UpdateTexts::labelErrors3());
    window->btnWeiter()->click(); // summary
    QCOMPARE(window->currentPage(), int(TfrmUPManager::UpdateAbgeschlossen));
    QWidget* completion = window->findChild<QWidget*>(QStringLiteral("PN6_UpdateAbgeschlossen"));
    QCOMPARE(completion->findChild<QLabel*>(QStringLiteral("LabelTitle"))->text(),
             archiveWorks ? UpdateTexts::pageTitle(6) : UpdateTexts::completedWithErrorsTitle());
    const QString summary = window->findChild<QPlainTextEdit*>(QStringLiteral("MemoInstalliert"))->toPlainText();
    const QString zip = f.folder.filePath(QStringLiteral("Updates/HILFE.ZIP"));
    if (archiveWorks) {
        QCOMPARE(summary, UpdateTexts::helpInstalled());
        QVERIFY(!QFile::exists(zip));
        QVERIFY(f.messages.texts().isEmpty());
    } else {
        // The summary names the archive with native separators, and the file must exist, so the
        // user can copy what the text points to.
        QVERIFY2(summary.contains(QDir::toNativeSeparators(zip)), qPrintable(summary));
        QVERIFY(QFile::exists(zip)); // what the summary tells the user to copy is there
        QCOMPARE(f.messages.texts(), QStringList { UpdateTexts::errorsOccurred() });
        // Nothing visible claims the success that did not happen.
        const QStringList claims { UpdateTexts::labelOk3(), UpdateTexts::pageLines(6).value(0) };
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->isVisibleTo(window.get()))
                QVERIFY2(!claims.contains(label->text()), qPrintable(label->text()));
        }
        saveShot(window.get(), QStringLiteral("upmanager_%1_page6_errors.png").arg(TdmStorage::languageCode(language)));
    }
    window->btnWeiter()->click();
    // The help version moves to 3.3 only when the archive was really installed.
    QCOMPARE(f.settings.verOH, archiveWorks ? QStringLiteral("3.3") : QStringLiteral("3.2.0.0"));

    // The help window shows the installed page, and a topic only the update brings.
    HelpSystem::instance().setRecordOnly(false);
    // With record-only off, showTopic opens a real viewer for topic 1. It must use the chosen
    // language's folder, show the 3.3 text only after a working update, and topic 9999 must exist
    // only then.
    HelpSystem::instance().showTopic(1);
    HelpViewer* viewer = HelpSystem::instance().viewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->languageFolder(), code);
    QCOMPARE(viewer->browser()->toPlainText().contains(QStringLiteral("Help of version 3.3")), archiveWorks);
    QCOMPARE(HelpViewer::pageExists(code, QStringLiteral("9999.html")), archiveWorks);
}

void TestUpdateWizard::pagesHoldTheirTexts_data()
{
    // Reuses the three language rows of the download window test.
    downloadWindowHoldsItsTexts_data();
}

// Every page, with its result lines shown, holds its texts whole and stays above the
// buttons, in every language.
void TestUpdateWizard::pagesHoldTheirTexts()
{
    QFETCH(int, language);
    TdmStorage storage;
    storage.setLanguage(language);
    Fixture f;
    auto window = f.wizard();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* pages = window->findChild<QStackedWidget*>();
    QVERIFY(pages);
    // The stacked pages must end above the button row, and Cancel must share its top edge with
    // Next.
    const int buttonsTop = window->btnWeiter()->geometry().top();
    QVERIFY(pages->geometry().bottom() < buttonsTop);
    QVERIFY(window->btnCancel()->geometry().top() == buttonsTop);
    for (int index = 0; index < pages->count(); ++index) {
        QWidget* page = pages->widget(index);
        pages->setCurrentIndex(index);
        for (QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            label->show(); // the result lines of the page too
        // The layout is activated and events processed so that the labels just shown have their
        // final geometry before they are measured.
        page->layout()->activate();
        QApplication::processEvents();
        for (QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->text().isEmpty())
                continue;
            const QByteArray what = (page->objectName() + QStringLiteral(": ") + label->text()).toUtf8();
            // A label must lie inside its page. A wrapping label must be at least as tall as its
            // text needs at its width, and a single-line label at least as wide as its text.
            QVERIFY2(page->rect().contains(label->geometry()), what.constData());
            if (label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()), what.constData());
            else
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), what.constData());
        }
        // One picture per page, numbered from 1, when SENDORA_SHOT_DIR is set.
        saveShot(window.get(), QStringLiteral("upmanager_%1_page%2.png").arg(TdmStorage::languageCode(language)).arg(index + 1));
    }
}

void TestUpdateWizard::downloadWindowHoldsItsTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(TdmStorage::English);
    QTest::newRow("German") << int(TdmStorage::German);
    QTest::newRow("French") << int(TdmStorage::French);
}

// The progress window of a download keeps its size, and its lines are never cut, however
// large the file.
void TestUpdateWizard::downloadWindowHoldsItsTexts()
{
    QFETCH(int, language);
    TdmStorage storage;
    storage.setLanguage(language);
    // A download object for an address on port 1 that is never started; it only gives the progress
    // window something to belong to.
    TUpmngWebFileInfo download(QStringLiteral("http://127.0.0.1:1/"), {});
    TWebDlProgress progress(download);
    progress.show();
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    const QSize size = progress.size();
    // The longest text comes with 2147483647 of 2147483647 bytes. After each text the window must
    // keep the size it had when first shown, and both lines must fit their content width.
    for (const qint64 bytes : { qint64(0), qint64(1234567), qint64(2147483647) }) {
        progress.lblProgress()->setText(UpdateTexts::bytesReceived(bytes, 2147483647));
        QApplication::processEvents();
        QCOMPARE(progress.size(), size);
        for (QLabel* label : { progress.lblDownloading(), progress.lblProgress() }) {
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->text()));
            QVERIFY(progress.rect().contains(label->geometry()));
        }
    }
    QVERIFY(progress.rect().contains(progress.btnCancel()->geometry()));
    saveShot(&progress, QStringLiteral("webdlprogress_%1.png").arg(TdmStorage::languageCode(language)));
}

void TestUpdateWizard::downloadCancelled()
{
    Fixture f;
    // 400000 bytes dripped 20000 at a time every 30 ms take 20 chunks, about 600 ms, which leaves
    // time for the cancel below. The help file is small and is served at once.
    QByteArray big(400000, 'x');
    f.serveInfo({ line(QStringLiteral("DOKU"), QStringLiteral("3.3"), QStringLiteral("3.0"),
                       QStringLiteral("doku.zip"), big.size()),
                  line(QStringLiteral("HILFE"), QStringLiteral("3.3"), QStringLiteral("3.0"),
                       QStringLiteral("hilfe.zip"), 5) });
    HttpTestServer::Reply slow = protectedReply(HttpTestServer::Reply::ok(big, "application/zip"));
    slow.dripBytes = 20000;
    slow.dripIntervalMs = 30;
    f.server.setReply("/updates/DOKU.ZIP", slow);
    f.serveFile("HILFE.ZIP", "hilfe");

    auto window = f.wizard();
    bool progressShown = false;
    // downloadCreated hands over each download object as it is created, so the progress handler is
    // attached before any bytes arrive.
    connect(window.get(), &TfrmUPManager::downloadCreated, this, [&](TUpmngWebFileInfo* download) {
        connect(download, &TUpmngWebFileInfo::OnDownloadProgress, this,
                [&, download](qint64 received) {
                    TWebDlProgress* progress = window->progressWindow();
                    // Cancels once at least 60000 bytes have come, which happens with the third
                    // chunk of 20000, and only while the progress window exists and the download
                    // is not already cancelled. So the button is clicked once, and the window's
                    // visibility is recorded at that moment. The 5-byte help download never
                    // reaches that count.
                    if (received < 60000 || download->userCancel() || !progress)
                        return;
                    progressShown = progress->isVisible();
                    progress->btnCancel()->click();
                });
    });
    window->btnWeiter()->click();
    window->btnWeiter()->click();
    tickAll(*window);
    window->btnWeiter()->click();

    QVERIFY(progressShown);
    // The cancel brings up exactly one information box, not an error box, starting with "Process
    // has been terminated".
    QCOMPARE(f.messages.texts().size(), 1);
    QVERIFY2(f.messages.texts().first().startsWith(QStringLiteral("Process has been terminated")),
             qPrintable(f.messages.texts().first()));
    QCOMPARE(f.messages.shown().first().kind, Messages::Kind::Information);
    // Help comes before documentation in slot order; the cancelled documentation is the
    // last one and leaves nothing behind.
    QVERIFY(QFile::exists(f.folder.filePath(QStringLiteral("Updates/HILFE.ZIP"))));
    QVERIFY(!QFile::exists(f.folder.filePath(QStringLiteral("Updates/DOKU.ZIP"))));
    QVERIFY(!shownText(window.get(), "LabelFehler").isEmpty());
    QCOMPARE(window->btnWeiter()->text(), QStringLiteral("&Exit"));
}

void TestUpdateWizard::serverDownShowsErrorPage()
{
    Fixture f;
    const QString address = f.versions.infoFileUrl;
    // A server that is started and destroyed at once leaves a local address where nothing listens.
    // Fetching INFO.DAT then fails with a connection error, and the wizard goes straight to the
    // error page.
    auto server = std::make_unique<HttpTestServer>();
    f.versions.infoFileUrl = server->url(QStringLiteral("/updates/INFO.DAT"));
    server.reset(); // nothing listens there any more
    auto window = f.wizard();
    window->btnWeiter()->click();
    QCOMPARE(window->currentPage(), int(TfrmUPManager::Fehler));
    const QString first
        = window->findChild<QPlainTextEdit*>(QStringLiteral("MemoFehler1"))->toPlainText();
    QVERIFY2(first.startsWith(QStringLiteral(
                 "The update manager was unable to load the available update (error code: "
                 "Connection error: 7 ")),
             qPrintable(first));
    QCOMPARE(window->findChild<QPlainTextEdit*>(QStringLiteral("MemoFehler3"))->toPlainText(),
             QStringLiteral("Update manager is being terminated."));
    QCOMPARE(window->btnWeiter()->text(), QStringLiteral("&Exit"));
    window->btnWeiter()->click();
    QCOMPARE(window->result(), int(QDialog::Accepted));
    Q_UNUSED(address);
}

void TestUpdateWizard::closeQuestionAndBusyRefusal()
{
    Fixture f;
    // The same empty information file that serveInfo signs, held back for 400 ms. Because the
    // bytes equal the signed ones, the delay is the only difference.
    HttpTestServer::Reply stalled = protectedReply(HttpTestServer::Reply::ok(infoFile({})));
    stalled.delayMs = 400;
    // serveInfo serves the signature first, and then the INFO.DAT reply is replaced by the delayed
    // one.
    f.serveInfo({});
    f.server.setReply("/updates/INFO.DAT", stalled);
    auto window = f.wizard();

    // Page 1: leaving asks, and No keeps the window.
    f.messages.answer(Messages::Result::No);
    window->btnCancel()->click();
    QVERIFY(window->isVisible());
    QCOMPARE(f.messages.texts(),
             QStringList { QStringLiteral("Would you like to terminate the update manager now?") });
    f.messages.clear();

    // While the information file is on its way the window refuses to close.
    bool triedWhileBusy = false;
    // Fires 50 ms into the 400 ms wait, before the click on Next returns, as triedWhileBusy being
    // true afterwards shows. It tries every way out: close, Escape and reject. None may hide the
    // window or bring up a question.
    QTimer::singleShot(50, window.get(), [&] {
        triedWhileBusy = window->isBusy();
        window->close();
        QTest::keyClick(window.get(), Qt::Key_Escape);
        window->reject();
    });
    window->btnWeiter()->click();
    QVERIFY(triedWhileBusy);
    QVERIFY(window->isVisible());
    QVERIFY(f.messages.texts().isEmpty());
    QCOMPARE(window->currentPage(), int(TfrmUPManager::Infosabrufen));

    // Once the information page is reached, Yes to the close question hides the window and rejects
    // the dialog.
    f.messages.answer(Messages::Result::Yes);
    window->btnCancel()->click();
    QVERIFY(!window->isVisible());
    QCOMPARE(window->result(), int(QDialog::Rejected));
}

void TestUpdateWizard::mnemonics()
{
    Fixture f;
    auto window = f.wizard();
    // Collects every text of the dialog and reports any access-key letter used twice; the list
    // must be empty.
    QVERIFY(MnemonicCheck::clashes(QStringLiteral("TfrmUPManager"),
                                   MnemonicCheck::dialogTexts(window.get()))
                .isEmpty());
}

void TestUpdateWizard::saveBeforeProgramEnds_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("mayEnd");
    QTest::addColumn<int>("questions");
    QTest::newRow("unmodified: no question") << false << int(Messages::Result::Cancel) << true << 0;
    QTest::newRow("modified, No") << true << int(Messages::Result::No) << true << 1;
    QTest::newRow("modified, Cancel") << true << int(Messages::Result::Cancel) << false << 1;
}

void TestUpdateWizard::saveBeforeProgramEnds()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, mayEnd);
    QFETCH(int, questions);

    // A main window over an empty settings folder, with tdt, assi and autoUpdatesSuche set to
    // false.
    TestFolder folder;
    TRegistryEintraege settings(folder.path());
    settings.tdt = false;
    settings.assi = false;
    settings.autoUpdatesSuche = false;
    TdmStorage storage;
    TfrmHauptFormular window(settings, storage, QSize(790, 595));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // SetAllModified marks the project modified, which is what makes saveBeforeProgramEnds ask.
    // When unmodified it returns true without a box, even though the scripted answer is Cancel.
    if (modified)
        window.container().SetAllModified(true);

    ScriptedMessages messages;
    messages.answer(Messages::Result(answer));
    // The scripted answer decides the result: No lets the program end, Cancel keeps it. When
    // asked, the question offers Yes, No and Cancel.
    QCOMPARE(window.projectCommands().saveBeforeProgramEnds(), mayEnd);
    QCOMPARE(messages.shown().size(), questions);
    if (questions > 0)
        QCOMPARE(messages.shown().first().buttons, Messages::Buttons::YesNoCancel);
}

void TestUpdateWizard::startUpCheckDoesNotDelayStart_data()
{
    QTest::addColumn<QString>("server");
    // asked tells whether the new-versions question must appear once the check has finished.
    QTest::addColumn<bool>("asked");
    QTest::newRow("server down") << QStringLiteral("down") << false;
    QTest::newRow("server silent") << QStringLiteral("silent") << false;
    QTest::newRow("update available") << QStringLiteral("update") << true;
    QTest::newRow("update available over https") << QStringLiteral("https") << true;
    // A line the evaluation refuses (release date 0) shows no box at start-up either.
    QTest::newRow("unusable line") << QStringLiteral("bad date") << false;
    // Information that cannot be trusted offers nothing.
    QTest::newRow("information changed after signing") << QStringLiteral("changed") << false;
    QTest::newRow("information signed by a stranger") << QStringLiteral("stranger") << false;
    QTest::newRow("information without signature") << QStringLiteral("unsigned") << false;
    QTest::newRow("https, certificate expired") << QStringLiteral("expired") << false;
    QTest::newRow("https, certificate of another host") << QStringLiteral("otherhost") << false;
    QTest::newRow("redirect to another host") << QStringLiteral("elsewhere") << false;
}

void TestUpdateWizard::startUpCheckDoesNotDelayStart()
{
    QFETCH(QString, server);
    QFETCH(bool, asked);

    // Held by pointer so that the down row can destroy it before anything connects.
    auto http = std::make_unique<HttpTestServer>();
    HttpTestServer elsewhere;
    std::unique_ptr<TlsTestFront> front;
    QString root = http->url(QStringLiteral("/updates/"));
    // One help entry at 9.9 with minimum 1.0, newer than anything a fresh settings folder holds,
    // as the rows expecting a question show.
    const QByteArray update = infoFile({ line(QStringLiteral("HILFE"), QStringLiteral("9.9"),
                                              QStringLiteral("1.0"), QStringLiteral("hilfe.zip"), 5) });
    const QByteArray info = "/updates/INFO.DAT";
    if (server == QLatin1String("down")) {
        http.reset();
    } else if (server == QLatin1String("silent")) {
        HttpTestServer::Reply stall;
        stall.stall = true;
        http->setReply(info, stall);
    } else if (server == QLatin1String("bad date")) {
        // A correctly signed file whose only line the evaluation refuses, so the check ends
        // without a box.
        UpdateSigning::serveSigned(*http, info, infoFile({ QStringLiteral(
                                       "SDSE-STD;ENGLISCH;HILFE;VOLL;9.9;1.0;t;d;h.zip;5;0;") }));
    } else if (server == QLatin1String("changed")) {
        // The signature is made over an empty information file, then the body is replaced by the
        // one-line update, so signature and body differ.
        UpdateSigning::serveSigned(*http, info, infoFile({}));
        http->setReply(info, protectedReply(HttpTestServer::Reply::ok(update)));
    } else if (server == QLatin1String("stranger")) {
        // The body is the update, and its signature is made with a key named "stranger".
        http->setReply(info, protectedReply(HttpTestServer::Reply::ok(update)));
        http->setReply(info + ".sig", protectedReply(HttpTestServer::Reply::ok(
                                          UpdateSigning::signatureFile(
                                              update, QStringLiteral("INFO.DAT"), QStringLiteral("-"),
                                              QStringLiteral("stranger")))));
    } else if (server == QLatin1String("unsigned")) {
        // Only the body is served; no signature reply is set for the .sig path.
        http->setReply(info, protectedReply(HttpTestServer::Reply::ok(update)));
    } else if (server == QLatin1String("elsewhere")) {
        // The signed file sits only on the other server, and the local one redirects both paths
        // there.
        UpdateSigning::serveSigned(elsewhere, info, update);
        const QByteArray target = elsewhere.url(QStringLiteral("/updates/INFO.DAT")).toUtf8();
        http->setReply(info, HttpTestServer::Reply::redirect(target));
        http->setReply(info + ".sig", HttpTestServer::Reply::redirect(target + ".sig"));
    } else {
        UpdateSigning::serveSigned(*http, info, update);
    }
    if (server == QLatin1String("https") || server == QLatin1String("expired")
        || server == QLatin1String("otherhost")) {
        // As in untrustedUpdatesInstallNothing, "server" picks the certificate that verifies and
        // the row name picks the failing one.
        front = std::make_unique<TlsTestFront>(
            http->port(), server == QLatin1String("https") ? QStringLiteral("server") : server);
        root = front->url(QStringLiteral("/updates/"));
    }
    UpdateServer::setCertificateAuthorityFileForTesting(TlsTestFront::authorityFile());
    // The environment variable points the main window's start-up check at this root. The guard
    // removes it and clears the test authority whatever the outcome.
    qputenv(UpdateServer::kEnvironmentVariable.data(), root.toUtf8());
    auto restore = qScopeGuard([] {
        qunsetenv(UpdateServer::kEnvironmentVariable.data());
        UpdateServer::setCertificateAuthorityFileForTesting({});
    });

    TestFolder folder;
    TRegistryEintraege settings(folder.path());
    settings.tdt = false;
    settings.assi = false;
    settings.infoFenster = false;
    // Only the automatic search is switched on, so the main window starts its check while it
    // starts up.
    settings.autoUpdatesSuche = true;
    TdmStorage storage;
    ScriptedMessages messages;
    // Any question the check brings up is answered No.
    messages.answer(Messages::Result::No);
    TfrmHauptFormular window(settings, storage, QSize(790, 595));
    window.show();

    // The start-up went on at once: the first module and the untitled project are there
    // while the server has not answered yet.
    QCOMPARE(window.currentModule(), int(TfrmHauptFormular::Details));
    QVERIFY(window.currentProject());
    // Except when the server is down, the check must still be running right after show, which
    // proves that start-up did not wait for it.
    if (server != QLatin1String("down"))
        QVERIFY(window.updateCheckRunning());

    if (server == QLatin1String("silent")) {
        QVERIFY(messages.texts().isEmpty());
        return; // closing the window leaves the silent request behind
    }
    // Waits up to 20 s for the check to end, then for exactly one box, the new-versions question,
    // when an update is offered, and none otherwise. The other server must never have been asked.
    QTRY_VERIFY_WITH_TIMEOUT(!window.updateCheckRunning(), 20000);
    QTRY_COMPARE(messages.texts().size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(messages.texts().first(), TfrmHauptFormular::newVersionsQuestion());
    QCOMPARE(elsewhere.requestCount(), 0);
}

// Pictures of the wizard in the three languages, for looking at the layout; only when
// SENDORA_SCREENSHOTS names a folder.
void TestUpdateWizard::screenshots()
{
    const QString target = qEnvironmentVariable("SENDORA_SCREENSHOTS");
    if (target.isEmpty())
        QSKIP("SENDORA_SCREENSHOTS is not set");
    TdmStorage storage;
    // Languages 1, 2 and 3, each with its own fixture offering two entries. Pictures of pages 1 to
    // 3 and of the error page with three kinds of error text are saved under names with the
    // language suffix.
    for (int language : { 1, 2, 3 }) {
        storage.setLanguage(language);
        Fixture f;
        f.serveInfo({ line(QStringLiteral("DATENBANK"), QStringLiteral("3.1"),
                           QStringLiteral("3.0"), QStringLiteral("db.zip"), 10),
                      line(QStringLiteral("HILFE"), QStringLiteral("3.3"), QStringLiteral("3.0"),
                           QStringLiteral("hilfe.zip"), 10) });
        auto window = f.wizard();
        const QString suffix = TdmStorage::languageSuffix(language).toLower();
        window->grab().save(target + QStringLiteral("/upmanager-1") + suffix
                            + QStringLiteral(".png"));
        window->btnWeiter()->click();
        window->grab().save(target + QStringLiteral("/upmanager-2") + suffix
                            + QStringLiteral(".png"));
        window->btnWeiter()->click();
        // The first entry is clicked so that its details fill the memo before the picture is
        // taken.
        window->updateList()->clicked(
            window->updateList()->model()->index(0, 0, window->updateList()->model()->index(0, 0)));
        tickAll(*window);
        window->grab().save(target + QStringLiteral("/upmanager-3") + suffix
                            + QStringLiteral(".png"));
        window->ShowError(UpdateTexts::fetchFailurePage(
            QStringLiteral("Connection error: 7 Couldn't connect to server")));
        window->grab().save(target + QStringLiteral("/upmanager-7") + suffix
                            + QStringLiteral(".png"));
        window->ShowError(UpdateTexts::refusedPage(
            UpdateTexts::signatureMismatch(QStringLiteral("INFO.DAT"))));
        window->grab().save(target + QStringLiteral("/upmanager-7-signature") + suffix
                            + QStringLiteral(".png"));
        window->ShowError(UpdateTexts::refusedPage(UpdateTexts::certificateRefused(
            QStringLiteral("SSL certificate problem: certificate has expired"))));
        window->grab().save(target + QStringLiteral("/upmanager-7-certificate") + suffix
                            + QStringLiteral(".png"));
        // The box a refused update file brings up on page 4.
        QTimer::singleShot(100, [target, suffix] {
            // The timer is set before the box is shown. If a modal widget is active 100 ms later,
            // it is saved and closed.
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->grab().save(target + QStringLiteral("/upmanager-refused-file") + suffix
                                 + QStringLiteral(".png"));
                box->close();
            }
        });
        GuiMessages().show(Messages::Kind::Error,
                           UpdateTexts::downloadRefused(UpdateTexts::olderThanInstalled(
                               QStringLiteral("SENDORA.ZIP"), QStringLiteral("3.2.9.0"),
                               QStringLiteral("3.2.9.4"))),
                           Messages::Buttons::Ok);
        f.messages.answer(Messages::Result::Yes);
    }
    // Language 1 is set again after the loop, the language the help system is also reset to
    // elsewhere.
    storage.setLanguage(1);
}

// Creates the application the widget tests need and runs every slot of TestUpdateWizard in order.
QTEST_MAIN(TestUpdateWizard)
#include "tst_UpdateWizard.moc"
