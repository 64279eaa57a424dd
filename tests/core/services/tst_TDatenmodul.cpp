// The data module on small databases: opening (also of bad files and from two
// processes), the view, editing, the bulk operations, selections and the detail tables.

#include "ServiceFixture.h"

#include "core/platform/SdError.h"
#include "core/services/SelectionBlock.h"
#include "core/services/TDatenmodul.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <QDir>
#include <QScopeGuard>

#include <cstdio>
#include <sys/mount.h>

using F = ServiceField;
using Nrs = QList<int>;

namespace {

// When this environment variable is set, main() runs lockChild() on the folder it names instead of
// the tests. That is how the test binary serves as its own second process.
const char kLockChildVariable[] = "SENDORA_TEST_LOCK_CHILD";

// The exact error text expected when opening fails, with CR as the line separator.
const QString kOpenError = QStringLiteral(
    "Error no. 12911\r\rPossible causes for this error: \r"
    "   - Application has not been closed properly.\r"
    "   - Database files have been deleted or damaged.\r"
    "   - Incorrect installation.\r\r"
    "Restart your computer and then restart Sendora! Special Edition.\r"
    "If this error persists, please contact our technical support!\r\r"
    "This application is now being terminated!");

// The warning ApplySelection shows when the selection names services the table lacks. It appears
// once per call, however many numbers are missing.
const QString kMissingWarning = QStringLiteral(
    "The number of search engines has changed.\r\r"
    "This problem can be solved as follows: \r"
    "Save the file and load it again.\r"
    "IMPORTANT: Save with command F i l e | S a v e   a s . . . (NOT: File|Save)!\r\r"
    "If this error persists, the SIT file is damaged/invalid.");

// Reads the numbers row by row through the view. They are sorted by default so that checks ignore
// the current index; pass false to see the index order.
Nrs viewNumbers(const TDatenmodul& data, bool sorted = true)
{
    Nrs numbers;
    for (int row = 0; row < data.rowCount(); ++row)
        numbers << data.viewRecord(row).nr();
    if (sorted)
        std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Walks the whole table, not the view, so services hidden by the current mode or flags still
// count. The result comes out in table order.
Nrs ticked(const TDatenmodul& data)
{
    Nrs numbers;
    for (int i = 0; i < data.tableRowCount(); ++i) {
        if (data.tableRecord(i).boolean(F::Ausgewaehlt))
            numbers << data.tableRecord(i).nr();
    }
    return numbers;
}

// The child process of the exclusive-opening test: opens the folder and reports.
int lockChild(const QString& folder)
{
    QElapsedTimer timer;
    timer.start();
    ScriptedMessages messages;
    TDatenmodul data;
    const bool opened = data.DataModuleCreate(folder);
    std::printf("%s %lld\n", opened ? "opened" : "failed", qlonglong(timer.elapsed()));
    std::fflush(stdout);
    return opened ? 0 : 3;
}

} // namespace

class TestDatenmodul : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fullDatabaseReportsAndKeepsStored_data();
    void fullDatabaseReportsAndKeepsStored();
    void opensTheTables();
    void staleAliasListIsRemoved();
    void unusableDatabase_data();
    void unusableDatabase();
    void secondProcessIsLockedOut();
    void newRowsAreRefused();

    void navigationAndSortOrders();
    void bookmarkKeptAcrossRefilter();
    void editAndPost();
    void onlyEditableFieldsChange();
    void lookups();

    void bulkOperations_data();
    void bulkOperations();
    void countAutomaticInView();

    void selectionBlockBytes();
    void selectionFileLengths_data();
    void selectionFileLengths();
    void applySelection();
    void applySelectionBeyond700();
    void snapshotMissing();
    void snapshotRoundTrip();

    void detailTables();
    void closeAndReopen();
    void defaultDatabase();

private:
    struct Opened
    {
        TestFolder folder;
        ScriptedMessages messages;
        TDatenmodul data;
        QString path;
    };
    // A non-zero count builds a generated database with that many services instead of the six-row
    // standard fixture. The English locale fixes date formats, and a failed open aborts the run
    // with the module's error text.
    static std::unique_ptr<Opened> open(int generated = 0);
};

std::unique_ptr<TestDatenmodul::Opened> TestDatenmodul::open(int generated)
{
    auto o = std::make_unique<Opened>();
    o->path = generated ? ServiceFixture::createGenerated(o->folder.path(), generated)
                        : ServiceFixture::create(o->folder.path(), ServiceFixture::standard());
    o->data.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    if (!o->data.DataModuleCreate(o->folder.path()))
        qFatal("fixture database does not open: %s", qPrintable(o->data.lastOpenError()));
    return o;
}

// A fresh open shows all six rows: mode 0, no view flags, no filter, the cursor on row 0 and no
// messages.
void TestDatenmodul::opensTheTables()
{
    auto o = open();
    QVERIFY(o->data.isReady());
    QVERIFY(o->messages.shown().isEmpty());
    QCOMPARE(o->data.tableRowCount(), 6);
    QCOMPARE(viewNumbers(o->data), (Nrs {1, 2, 3, 4, 5, 6}));
    QCOMPARE(o->data.SubmissionMode(), 0);
    QCOMPARE(o->data.ViewFlags(), 0);
    QCOMPARE(o->data.filterText(), QString());
    QCOMPARE(o->data.currentRow(), 0);
}

// The alias file is deleted on open. The database path is always the folder followed by
// DATEN/services.db, so the alias's other target is ignored.
void TestDatenmodul::staleAliasListIsRemoved()
{
    TestFolder folder;
    ServiceFixture::create(folder.path(), ServiceFixture::standard());
    folder.write(QStringLiteral("ffsalias.ff2"), "MyDatabase=/elsewhere");
    ScriptedMessages messages;
    TDatenmodul data;
    QVERIFY(data.DataModuleCreate(folder.path()));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("ffsalias.ff2"))));
    QCOMPARE(data.databasePath(), folder.path() + QStringLiteral("DATEN/services.db"));
}

// Each kind yields a file the module must refuse: none at all, zero bytes, noise, a valid SQLite
// header followed by junk, a database with unrelated tables, the right schema short of one dba
// column, and a folder in the database's place.
void TestDatenmodul::unusableDatabase_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("missing") << QByteArray("missing");
    QTest::newRow("zero bytes") << QByteArray("empty");
    QTest::newRow("random bytes") << QByteArray("random");
    QTest::newRow("sqlite header, then garbage") << QByteArray("header");
    QTest::newRow("other tables") << QByteArray("foreign");
    QTest::newRow("dba without a field") << QByteArray("short");
    QTest::newRow("a folder") << QByteArray("folder");
}

void TestDatenmodul::unusableDatabase()
{
    QFETCH(QByteArray, kind);
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("DATEN/services.db"));
    QDir().mkpath(folder.filePath(QStringLiteral("DATEN")));
    if (kind == "empty") {
        folder.write(QStringLiteral("DATEN/services.db"), QByteArray());
    } else if (kind == "random") {
        // The seed 42 makes the noise the same on every run.
        QByteArray bytes(8192, '\0');
        QRandomGenerator gen(42);
        for (char& c : bytes)
            c = char(gen.bounded(256));
        folder.write(QStringLiteral("DATEN/services.db"), bytes);
    } else if (kind == "header") {
        // The SQLite magic string and its terminating zero, padded to 4096 bytes, so that only the
        // content after the header is invalid.
        folder.write(QStringLiteral("DATEN/services.db"),
                     QByteArray("SQLite format 3") + '\0' + QByteArray(4080, '\x5a'));
    } else if (kind == "foreign" || kind == "short") {
        {
            // A separate named connection is used and removed once its scope ends, so it cannot
            // clash with the connection the module opens later.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            if (kind == "foreign") {
                QVERIFY(q.exec(QStringLiteral("CREATE TABLE other (a INTEGER)")));
            } else {
                ServiceSchema::createTables(db);
                QVERIFY(q.exec(QStringLiteral("ALTER TABLE dba DROP COLUMN IncludeInHomeEdition")));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    } else if (kind == "folder") {
        QDir().mkpath(path);
    }
    // The bytes are kept so the later check can prove that a failed open leaves the file
    // unchanged.
    QByteArray before;
    if (QFileInfo(path).isFile())
        before = folder.read(QStringLiteral("DATEN/services.db"));

    ScriptedMessages messages;
    TDatenmodul data;
    // Every kind must fail the same way: false, not ready, exactly one error message with
    // kOpenError, a non-empty lastOpenError and an empty view.
    QVERIFY(!data.DataModuleCreate(folder.path()));
    QVERIFY(!data.isReady());
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().first().kind, Messages::Kind::Error);
    QCOMPARE(messages.shown().first().text, kOpenError);
    QVERIFY(!data.lastOpenError().isEmpty());
    QCOMPARE(data.rowCount(), 0);

    if (kind == "missing") {
        QVERIFY2(!QFileInfo::exists(path), "a missing database is not created");
    } else if (kind != "folder") {
        QCOMPARE(folder.read(QStringLiteral("DATEN/services.db")), before);
    }
    // A module that did not open refuses work instead of crashing.
    QVERIFY_THROWS_EXCEPTION(SdError, data.SelectAll());
    QCOMPARE(data.CountAutomaticInView(), 0);
}

void TestDatenmodul::secondProcessIsLockedOut()
{
    auto o = open();
    // The test binary is started again with kLockChildVariable set, so main() sends the child into
    // lockChild() on the same folder while this process holds it open.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kLockChildVariable), o->folder.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray out = child.readAllStandardOutput();
    QCOMPARE(child.exitCode(), 3);
    QVERIFY2(out.startsWith("failed "), out.constData());
    // It waited for the lock before it gave up.
    QVERIFY2(out.mid(7).trimmed().toLongLong() >= TDatenmodul::kLockTimeoutMs - 500, out.constData());
    // Nothing was harmed: this process still works on its tables...
    o->data.SelectAll();
    QCOMPARE(ticked(o->data).size(), 6);
    // ...and once it lets go, the other process gets in.
    QVERIFY(o->data.CloseServiceTables());
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
}

void TestDatenmodul::newRowsAreRefused()
{
    auto o = open();
    // Runs one call and returns the text of the SdError it throws. It returns an empty string if
    // nothing is thrown, so a missing refusal fails the comparison.
    const auto textOf = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const SdError& e) {
            return e.text();
        }
        return QString();
    };
    // Each of the three tables refuses new rows with its own error number, and the row count stays
    // at six.
    QCOMPARE(textOf([&] { o->data.ffHauptTabelleNewRecord(); }),
             QStringLiteral("Non-critical error! Error no. 890001"));
    QCOMPARE(textOf([&] { o->data.ffTableFelderNewRecord(); }),
             QStringLiteral("Non-critical error! Error no. 890002"));
    QCOMPARE(textOf([&] { o->data.ffTableKategorienNewRecord(); }),
             QStringLiteral("Non-critical error! Error no. 890003"));
    QCOMPARE(o->data.tableRowCount(), 6);
}

void TestDatenmodul::navigationAndSortOrders()
{
    auto o = open();
    TDatenmodul& d = o->data;
    // Index names are matched without regard to case and then reported in their stored spelling.
    // Name order ignores case too, which is why "beta" sorts between Alpha and Delta.
    QVERIFY(d.setIndexName(QStringLiteral("idxname")));
    QCOMPARE(d.indexName(), QStringLiteral("IdxName"));
    QCOMPARE(viewNumbers(d, false), (Nrs {1, 2, 4, 5, 3, 6})); // Alpha beta Delta Epsilon Gamma Zeta
    QVERIFY(d.setIndexName(QStringLiteral("IdxBewertung")));
    QCOMPARE(viewNumbers(d, false), (Nrs {3, 6, 2, 5, 1, 4})); // empty rating first
    QVERIFY(d.setIndexName(QStringLiteral("IdxKategorie")));
    QCOMPARE(viewNumbers(d, false), (Nrs {3, 1, 4, 5, 2, 6}));
    QVERIFY(d.setIndexName(QStringLiteral("IdxLand")));
    QCOMPARE(viewNumbers(d, false), (Nrs {3, 6, 1, 5, 2, 4}));
    QVERIFY(d.setIndexName(QStringLiteral("FF$PRIMARY")));
    QCOMPARE(viewNumbers(d, false), (Nrs {1, 2, 3, 4, 5, 6}));
    // An unknown index is refused with false and the previous order stays in force.
    QVERIFY(!d.setIndexName(QStringLiteral("IdxNope")));
    QCOMPARE(d.indexName(), QStringLiteral("FF$PRIMARY"));

    // Last already sets Eof on the last row, and Next there keeps the cursor on row 5. In the same
    // way Prior on row 0 stays on row 0.
    d.Last();
    QCOMPARE(d.currentRecord()->nr(), 6);
    QVERIFY(d.isEof());
    d.Next();
    QCOMPARE(d.currentRow(), 5);
    d.Prior();
    QCOMPARE(d.currentRecord()->nr(), 5);
    d.First();
    QVERIFY(d.isBof());
    d.Prior();
    QCOMPARE(d.currentRow(), 0);
}

// The current record survives a change of mode or index as long as it is still in the view. Once
// it drops out, the cursor goes to row 0. With an empty view, the row is -1 and there is no
// record.
void TestDatenmodul::bookmarkKeptAcrossRefilter()
{
    auto o = open();
    TDatenmodul& d = o->data;
    QVERIFY(d.locate(5));
    d.SetSubmissionMode(1); // 1 3 5 6
    QCOMPARE(d.currentRecord()->nr(), 5);
    QVERIFY(d.setIndexName(QStringLiteral("IdxName")));
    QCOMPARE(d.currentRecord()->nr(), 5);
    d.SetSubmissionMode(2); // 2 4: 5 is gone, the view starts at its first row
    QCOMPARE(d.currentRow(), 0);
    QCOMPARE(d.currentRecord()->nr(), 2);
    QVERIFY(!d.locate(5));
    d.SetViewFlags(TDatenmodul::OnlyTicked); // manual and ticked: none
    QCOMPARE(d.rowCount(), 0);
    QCOMPARE(d.currentRow(), -1);
    QVERIFY(d.currentRecord() == nullptr);
    d.Next(); // nothing to move to, and no crash
}

// Changes made after Edit are buffered: the stored record still shows the old value until a move
// or a post writes it. Cancel throws the buffer away.
void TestDatenmodul::editAndPost()
{
    auto o = open();
    TDatenmodul& d = o->data;
    QVERIFY(d.locate(2));
    d.Edit();
    d.setFieldValue(F::Ausgewaehlt, true);
    d.setFieldValue(F::ZuletztRegistriert, ServiceFixture::day(2024, 5, 1));
    QVERIFY(d.isEditing());
    QCOMPARE(d.recordByNr(2)->boolean(F::Ausgewaehlt), false); // not yet posted
    d.Next(); // moving posts the pending edit
    QVERIFY(!d.isEditing());
    QCOMPARE(d.recordByNr(2)->boolean(F::Ausgewaehlt), true);

    // setRowValue writes directly without Edit. That is why service 4 appears among the written
    // rows while its later cancelled tick does not.
    d.setRowValue(d.viewRowOf(4), F::NurManuell, false);
    d.Edit();
    d.setFieldValue(F::Ausgewaehlt, true);
    d.Cancel();
    QVERIFY(d.CloseServiceTables());
    QCOMPARE(ServiceFixture::writtenRows(o->path), (Nrs {2, 4}));
    QVERIFY(d.OpenServiceTables());
    QCOMPARE(d.recordByNr(2)->boolean(F::Ausgewaehlt), true);
    QCOMPARE(*d.recordByNr(2)->date(F::ZuletztRegistriert), ServiceFixture::day(2024, 5, 1));
    QCOMPARE(d.recordByNr(4)->boolean(F::NurManuell), false);
    QCOMPARE(d.recordByNr(4)->boolean(F::Ausgewaehlt), false);

    // Posting what the row already holds writes nothing.
    QVERIFY(d.locate(1));
    d.setFieldValue(F::Ausgewaehlt, true);
    d.PostPendingEdit();
    QVERIFY(d.CloseServiceTables());
    QCOMPARE(ServiceFixture::writtenRows(o->path), Nrs {});
}

// Exactly three fields may be edited: the tick, the last submission date and the manual flag.
// Writing any other field throws SdError and leaves nothing to post, so Name keeps its old value.
void TestDatenmodul::onlyEditableFieldsChange()
{
    auto o = open();
    for (const auto& def : ServiceSchema::fields()) {
        const bool editable = def.field == F::Ausgewaehlt || def.field == F::ZuletztRegistriert
                           || def.field == F::NurManuell;
        QCOMPARE(TDatenmodul::isEditable(def.field), editable);
    }
    QVERIFY_THROWS_EXCEPTION(SdError, o->data.setFieldValue(F::Name, QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(SdError, o->data.setFieldValue(F::Nr, 99));
    o->data.PostPendingEdit();
    QCOMPARE(o->data.recordByNr(1)->text(F::Name), QStringLiteral("Alpha"));
}

// recordByName matches whole names without regard to case, so "bet" finds nothing. numbersInOrder
// covers the whole table, or only the view when its second argument is true.
void TestDatenmodul::lookups()
{
    auto o = open();
    QCOMPARE(o->data.recordByNr(3)->text(F::Name), QStringLiteral("Gamma"));
    QVERIFY(o->data.recordByNr(99) == nullptr);
    QCOMPARE(o->data.recordByName(QStringLiteral("BETA"))->nr(), 2);
    QVERIFY(o->data.recordByName(QStringLiteral("bet")) == nullptr);
    QCOMPARE(o->data.numbersInOrder(TDatenmodul::nameIndex(), false), (QList<qint32> {1, 2, 4, 5, 3, 6}));
    o->data.SetSubmissionMode(2);
    QCOMPARE(o->data.numbersInOrder(TDatenmodul::nameIndex(), true), (QList<qint32> {2, 4}));
}

void TestDatenmodul::bulkOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("flags");
    QTest::addColumn<Nrs>("tickedAfter");
    QTest::addColumn<Nrs>("written");
    QTest::addColumn<Nrs>("viewAfter");
    // Before: ticked 1 3; automatic list 1 3 5 6; manual list 2 4.
    QTest::newRow("SelectAllInView") << "SelectAllInView" << 1 << 0 << Nrs {1, 3, 5, 6} << Nrs {5, 6} << Nrs {1, 3, 5, 6};
    QTest::newRow("SelectAllInView, manual") << "SelectAllInView" << 2 << 0 << Nrs {1, 2, 3, 4} << Nrs {2, 4} << Nrs {2, 4};
    QTest::newRow("DeselectAllInView") << "DeselectAllInView" << 2 << 0 << Nrs {1, 3} << Nrs {} << Nrs {2, 4};
    QTest::newRow("DeselectAllInView, ticked view") << "DeselectAllInView" << 1 << 1 << Nrs {} << Nrs {1, 3} << Nrs {};
    QTest::newRow("SelectAll") << "SelectAll" << 2 << 1 << Nrs {1, 2, 3, 4, 5, 6} << Nrs {2, 4, 5, 6} << Nrs {2, 4};
    // Service 5 is written although it was not ticked. Its stored null is replaced by false, as
    // the comment in bulkOperations describes.
    QTest::newRow("DeselectAll") << "DeselectAll" << 1 << 1 << Nrs {} << Nrs {1, 3, 5} << Nrs {};
    // The automatic selection leaves 1 and 5 ticked: it ticks 5 and unticks 3, so those two rows
    // are written. In the manual view the same call changes nothing.
    QTest::newRow("SelectAutomaticSearchEngines") << "SelectAutomaticSearchEngines" << 0 << 0 << Nrs {1, 5} << Nrs {3, 5} << Nrs {1, 2, 3, 4, 5, 6};
    QTest::newRow("SelectAutomaticSearchEngines, manual view") << "SelectAutomaticSearchEngines" << 2 << 0 << Nrs {1, 3} << Nrs {} << Nrs {2, 4};
    // The assistant's spider selection and the return of the user's ticks work on the whole
    // table, whatever the view shows.
    QTest::newRow("SelectOnlySpiderSearchEngines, manual view") << "SelectOnlySpiderSearchEngines" << 2 << 0 << Nrs {1, 5} << Nrs {3, 5} << Nrs {2, 4};
    // SetTicked makes the given numbers the only ticked ones. 1 and 3 lose their ticks, 2 and 4
    // gain one, and 5's null becomes false. The automatic ticked view then shows nothing, because
    // 2 and 4 are manual.
    QTest::newRow("SetTicked 2 4, ticked automatic view") << "SetTicked 2 4" << 1 << 1 << Nrs {2, 4} << Nrs {1, 2, 3, 4, 5} << Nrs {};
    // Only the rows that held a date are written (1, 3, 4 and 6). Rows 2 and 5 were already empty.
    QTest::newRow("ClearAllLastSubmitted") << "ClearAllLastSubmitted" << 2 << 0 << Nrs {1, 3} << Nrs {1, 3, 4, 6} << Nrs {2, 4};
    // Row 1 is not written, so it must already hold this stamp. The other five get the new date.
    QTest::newRow("SetAllLastSubmitted") << "SetAllLastSubmitted" << 1 << 1 << Nrs {1, 3} << Nrs {2, 3, 4, 5, 6} << Nrs {1, 3};
}

void TestDatenmodul::bulkOperations()
{
    QFETCH(QString, operation);
    QFETCH(int, mode);
    QFETCH(int, flags);
    QFETCH(Nrs, tickedAfter);
    QFETCH(Nrs, written);
    QFETCH(Nrs, viewAfter);
    auto o = open();
    TDatenmodul& d = o->data;
    // Nulls count as "not ticked" but are written as false when they are changed.
    d.SetSubmissionMode(mode);
    d.SetViewFlags(flags);
    // A fixed non-default index lets the checks below prove that the operation keeps index,
    // filter, mode and flags unchanged.
    QVERIFY(d.setIndexName(QStringLiteral("IdxName")));
    const QString filter = d.filterText();
    const double stamp = ServiceFixture::day(2024, 3, 10);

    if (operation == QLatin1String("SelectAllInView"))
        d.SelectAllInView();
    else if (operation == QLatin1String("DeselectAllInView"))
        d.DeselectAllInView();
    else if (operation == QLatin1String("SelectAll"))
        d.SelectAll();
    else if (operation == QLatin1String("DeselectAll"))
        d.DeselectAll();
    else if (operation == QLatin1String("SelectAutomaticSearchEngines"))
        d.SelectAutomaticSearchEngines();
    else if (operation == QLatin1String("SelectOnlySpiderSearchEngines"))
        d.SelectOnlySpiderSearchEngines();
    else if (operation == QLatin1String("SetTicked 2 4"))
        d.SetTicked({2, 4});
    else if (operation == QLatin1String("ClearAllLastSubmitted"))
        d.ClearAllLastSubmitted();
    else if (operation == QLatin1String("SetAllLastSubmitted"))
        d.SetAllLastSubmitted(stamp);

    QCOMPARE(ticked(d), tickedAfter);
    QCOMPARE(d.TickedNumbers(), tickedAfter);
    QCOMPARE(viewNumbers(d), viewAfter);
    QCOMPARE(d.filterText(), filter);
    QCOMPARE(d.SubmissionMode(), mode);
    QCOMPARE(d.ViewFlags(), flags);
    QCOMPARE(d.indexName(), QStringLiteral("IdxName"));

    // Closing flushes the module, so writtenRows reflects this run. Reopening then proves that the
    // ticks and dates were stored and not only held in memory.
    QVERIFY(d.CloseServiceTables());
    Nrs rows = ServiceFixture::writtenRows(o->path);
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, written);
    QVERIFY(d.OpenServiceTables());
    QCOMPARE(ticked(d), tickedAfter);
    for (int i = 0; i < d.tableRowCount(); ++i) {
        const TServiceRecord& r = d.tableRecord(i);
        if (operation == QLatin1String("ClearAllLastSubmitted"))
            QVERIFY(r.value(F::ZuletztRegistriert).isNull());
        else if (operation == QLatin1String("SetAllLastSubmitted"))
            QCOMPARE(*r.date(F::ZuletztRegistriert), stamp);
    }
}

// Counting walks the view and leaves the cursor on its last row: row 5 of six in mode 0, row 1 of
// two in mode 2. In mode 2 the manual list holds no automatic service.
void TestDatenmodul::countAutomaticInView()
{
    auto o = open();
    QCOMPARE(o->data.CountAutomaticInView(), 4); // 5 has an empty NurManuell
    QCOMPARE(o->data.currentRow(), 5);
    o->data.SetSubmissionMode(2);
    QCOMPARE(o->data.CountAutomaticInView(), 0);
    QCOMPARE(o->data.currentRow(), 1);
}

// Each entry takes 8 bytes: a little-endian 32-bit number, then a 32-bit tick. 700 entries make
// 5600 bytes, and entry 699 fills the last 8 bytes. Negative numbers and tick values other than 0
// and 1 survive the round trip.
void TestDatenmodul::selectionBlockBytes()
{
    SelectionBlock block;
    block[0] = {1, 1};
    block[1] = {-2, 2};
    block[699] = {0x01020304, 1};
    const QByteArray bytes = block.toBytes();
    QCOMPARE(bytes.size(), 5600);
    QCOMPARE(bytes.left(16), QByteArray::fromHex("0100000001000000feffffff02000000"));
    QCOMPARE(bytes.right(8), QByteArray::fromHex("0403020101000000"));
    const SelectionBlock back = SelectionBlock::fromBytes(bytes);
    QCOMPARE(back[1].nr, -2);
    QCOMPARE(back[1].tick, 2);
    QCOMPARE(back[699].nr, 0x01020304);
}

void TestDatenmodul::selectionFileLengths_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << 0;
    QTest::newRow("half an entry") << 13;
    QTest::newRow("short") << 800;
    QTest::newRow("exact") << 5600;
    QTest::newRow("long") << 9000;
}

void TestDatenmodul::selectionFileLengths()
{
    QFETCH(int, length);
    // Entry i gets the number i % 100 + 1 in its first byte and a tick of 1 in its fifth byte,
    // with every other byte zero.
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char(i % 8 == 0 ? (i / 8) % 100 + 1 : i % 8 == 4 ? 1 : 0);
    TestFolder folder;
    SelectionBlock block;
    // A file of any length is accepted. Whole entries are read, a trailing partial entry keeps the
    // bytes that were there, and the rest stays zero. With 13 bytes, entry 0 is whole, entry 1 has
    // 5 bytes (its full number), and entries 2 onward are zero.
    QVERIFY(block.readFile(folder.write(QStringLiteral("x.suc"), bytes)));
    for (int i = 0; i < SelectionBlock::kEntries; ++i) {
        const int end = (i + 1) * 8;
        if (end <= length) {
            QCOMPARE(block[i].nr, i % 100 + 1);
            QCOMPARE(block[i].tick, 1);
        } else if (i * 8 < length) {
            QCOMPARE(block[i].nr, length - i * 8 >= 4 ? i % 100 + 1 : (i % 100 + 1) & 0xff);
        } else {
            QCOMPARE(block[i].nr, 0);
            QCOMPARE(block[i].tick, 0);
        }
    }
    // Whatever length was read, the written file always has the full 5600 bytes.
    QVERIFY(block.writeFile(folder.filePath(QStringLiteral("y.suc"))));
    QCOMPARE(QFileInfo(folder.filePath(QStringLiteral("y.suc"))).size(), 5600);
}

// A tick byte of 1 ticks a service, while 2 and 0 untick it. Number 0 marks an unused entry, and
// unknown numbers are skipped with a single warning. From the ticks 1 and 3, the result is 1, 2
// and 5.
void TestDatenmodul::applySelection()
{
    auto o = open();
    TDatenmodul& d = o->data;
    d.SetViewFlags(TDatenmodul::OnlyTicked);
    SelectionBlock block;
    block[0] = {2, 1};   // ticks
    block[1] = {77, 1};  // no such service
    block[2] = {3, 2};   // tick byte 2 unticks
    block[3] = {0, 1};   // unused entry
    block[4] = {78, 0};  // a second missing one: still one warning
    block[5] = {5, 1};
    block[6] = {4, 0};   // already unticked: not written
    // 1 and 6 have no entry and keep their ticks.
    QVERIFY(d.ApplySelection(block));
    QCOMPARE(ticked(d), (Nrs {1, 2, 5}));
    QCOMPARE(o->messages.texts(), QStringList {kMissingWarning});
    QCOMPARE(o->messages.shown().first().kind, Messages::Kind::Warning);
    QCOMPARE(viewNumbers(d), (Nrs {1, 2, 5})); // the filter is applied again
    QVERIFY(d.CloseServiceTables());
    Nrs rows = ServiceFixture::writtenRows(o->path);
    std::sort(rows.begin(), rows.end());
    // Only rows whose tick changed are written: 2 and 5 gain a tick and 3 loses one. Service 4 was
    // already unticked.
    QCOMPARE(rows, (Nrs {2, 3, 5}));
}

// A block holds only 700 entries, so services 701 to 750 are outside it and keep their ticks.
// Clearing the first 700 leaves exactly 50 ticked. The snapshot still has the fixed size of 5600
// bytes.
void TestDatenmodul::applySelectionBeyond700()
{
    auto o = open(750);
    TDatenmodul& d = o->data;
    d.SelectAll();
    const SelectionBlock all = d.currentSelection();
    QCOMPARE(all[699].nr, 700);
    SelectionBlock none;
    for (int i = 0; i < SelectionBlock::kEntries; ++i)
        none[i] = {all[i].nr, 0};
    QVERIFY(d.ApplySelection(none));
    QVERIFY(o->messages.shown().isEmpty());
    QCOMPARE(ticked(d).size(), 50);
    QCOMPARE(ticked(d).first(), 701);
    QVERIFY(d.SaveSelectionSnapshot());
    QCOMPARE(QFileInfo(d.snapshotPath()).size(), 5600);
}

// A missing snapshot file gives one message and leaves the ticks untouched.
void TestDatenmodul::snapshotMissing()
{
    auto o = open();
    o->data.LoadSelectionSnapshot();
    QCOMPARE(o->messages.texts(), QStringList {QStringLiteral("Search engine selection file not found!")});
    QCOMPARE(ticked(o->data), (Nrs {1, 3}));
}

// The snapshot path is the folder followed by aktuell.suc. Loading replaces the ticks made after
// saving (the deselection and the tick on 6) with the saved 1 and 3.
void TestDatenmodul::snapshotRoundTrip()
{
    auto o = open();
    TDatenmodul& d = o->data;
    QCOMPARE(d.snapshotPath(), o->folder.path() + QStringLiteral("aktuell.suc"));
    QVERIFY(d.SaveSelectionSnapshot());
    d.DeselectAll();
    QVERIFY(d.locate(6));
    d.setRowValue(d.currentRow(), F::Ausgewaehlt, true);
    d.LoadSelectionSnapshot();
    QCOMPARE(ticked(d), (Nrs {1, 3}));
    QVERIFY(o->messages.shown().isEmpty());

    // A short snapshot (one entry) touches only that service.
    o->folder.write(QStringLiteral("aktuell.suc"), QByteArray::fromHex("0400000001"));
    d.LoadSelectionSnapshot();
    QCOMPARE(ticked(d), (Nrs {1, 3, 4}));
}

void TestDatenmodul::detailTables()
{
    auto o = open();
    const TDetailEngine e = o->data.detailEngine(*o->data.recordByNr(1));
    QCOMPARE(e.Nr, 1);
    QCOMPARE(e.Name, QStringLiteral("Alpha"));
    QCOMPARE(e.Methode, QStringLiteral("G"));
    // The stored names go out whole: the request builder alone takes the form field's
    // name from them, and a second cut here would leave "q" without a name.
    QCOMPARE(e.FieldNames, (QStringList {QStringLiteral("q;x"), QStringLiteral("noSemicolon")}));
    QCOMPARE(e.FieldNumbers, (QList<qint32> {1, 2}));
    QCOMPARE(e.CategoryTexts, QStringList {QStringLiteral("Computers")});
    QCOMPARE(e.CategoryNumbers, QList<qint32> {7});
    // Service 3 has no field or category rows, and then both lists are empty.
    const TDetailEngine none = o->data.detailEngine(*o->data.recordByNr(3));
    QVERIFY(none.FieldNames.isEmpty() && none.CategoryTexts.isEmpty());
}

// Closing empties the view. Reopening restores mode 1 with its four rows, so the mode is kept
// across a close.
void TestDatenmodul::closeAndReopen()
{
    auto o = open();
    TDatenmodul& d = o->data;
    d.SetSubmissionMode(1);
    QVERIFY(d.locate(5));
    QVERIFY(d.CloseServiceTables());
    QVERIFY(!d.isOpen());
    QCOMPARE(d.rowCount(), 0);
    QVERIFY(d.OpenServiceTables());
    QCOMPARE(viewNumbers(d), (Nrs {1, 3, 5, 6}));
    // A replaced file that is no database: false, no crash, the module stays closed.
    QVERIFY(d.CloseServiceTables());
    o->folder.write(QStringLiteral("DATEN/services.db"), "not a database");
    // Unlike DataModuleCreate, a failed OpenServiceTables shows no message and only returns false.
    QVERIFY(!d.OpenServiceTables());
    QVERIFY(!d.isOpen());
    QVERIFY(o->messages.shown().isEmpty());
}

// The path is resolved from an environment variable that names the built executable. The test
// fails, rather than skips, when that database is missing.
void TestDatenmodul::defaultDatabase()
{
    // The database the build makes from data/ and a program folder is seeded with.
    const QString built = QFileInfo(qEnvironmentVariable("SENDORA_EXECUTABLE")).absolutePath()
                        + QStringLiteral("/../share/sendora/DATEN/services.db");
    QVERIFY2(QFileInfo(built).isFile(), qPrintable(built));
    TestFolder folder;
    QDir().mkpath(folder.filePath(QStringLiteral("DATEN")));
    QVERIFY(QFile::copy(built, folder.filePath(QStringLiteral("DATEN/services.db"))));
    ScriptedMessages messages;
    TDatenmodul data;
    QVERIFY(data.DataModuleCreate(folder.path()));
    // Each shipped row must have a known kind, a manual URL and no name containing DEAD. Each
    // automatic row must also be free, have status 0, and have an action, a method and field
    // pairs.
    QVERIFY(data.tableRowCount() >= 40);
    int automatic = 0;
    for (int i = 0; i < data.tableRowCount(); ++i) {
        const TServiceRecord& r = data.tableRecord(i);
        const QString name = r.text(F::Name);
        QVERIFY2(!name.contains(QLatin1String("DEAD")), qPrintable(name));
        QVERIFY2(QStringList({"S", "V", "A"}).contains(r.text(F::Kategorie)), qPrintable(name));
        QVERIFY2(!r.text(F::ManuellURL).isEmpty(), qPrintable(name));
        if (name.contains(QLatin1String("IndexNow"))) {
            // Automatic with the site's key (detail 47) from the settings; only the global
            // endpoint is ticked, as it passes every URL on to the other engines.
            QVERIFY2(!r.boolean(F::NurManuell) && r.integer(F::Status) == 0, qPrintable(name));
            bool needsKey = false;
            for (const auto& pair : data.fieldPairs(r.nr()))
                needsKey = needsKey || pair.detailNumber == 47;
            QVERIFY2(needsKey, qPrintable(name));
            // Only service 1 among these endpoints is shipped ticked.
            QCOMPARE(r.boolean(F::Ausgewaehlt), r.nr() == 1);
        }
        if (!r.boolean(F::NurManuell)) {
            ++automatic;
            QVERIFY2(r.integer(F::Status) == 0 && !r.boolean(F::KostetGeld)
                         && !r.text(F::Action).isEmpty() && !r.text(F::Methode).isEmpty()
                         && !data.fieldPairs(r.nr()).isEmpty(),
                     qPrintable(name));
        }
    }
    QVERIFY(automatic >= 2);
}

// A database that cannot grow: the page limit at its size (a date takes room in the rows
// that had none), or the whole device full (the log of a commit needs room even for
// ticks, which take none in the rows). The operation reports the error, memory shows
// what is stored, and after reopening the old values are there.
void TestDatenmodul::fullDatabaseReportsAndKeepsStored_data()
{
    QTest::addColumn<bool>("fullDevice");
    QTest::addColumn<int>("operation"); // 0 select all, 1 set all dates
    QTest::newRow("page limit, set all dates") << false << 1;
    QTest::newRow("page limit, select all") << false << 0;
    QTest::newRow("full device, select all") << true << 0;
    QTest::newRow("full device, set all dates") << true << 1;
}

// The operation must either leave the ticks alone or fail with an error that mentions "full". In
// that case both memory and the file keep the values stored before.
void TestDatenmodul::fullDatabaseReportsAndKeepsStored()
{
    QFETCH(bool, fullDevice);
    QFETCH(int, operation);
    TestFolder base;
    const QString folder = base.filePath(QStringLiteral("program/"));
    QVERIFY(QDir().mkpath(folder));
    bool mounted = false;
    if (fullDevice) {
        // Mounting tmpfs needs privileges. Without them the device cases are skipped, not failed.
        mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=2m") == 0;
        if (!mounted)
            QSKIP("no tmpfs can be mounted here");
    }
    // MNT_DETACH unmounts lazily, so the guard still works while files on the mount are open.
    const auto unmount = qScopeGuard([&] {
        if (mounted)
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    });
    ServiceFixture::createGenerated(folder, 400);
    Nrs storedTicks;
    QList<QVariant> storedDates;
    {
        TDatenmodul data;
        QVERIFY(data.DataModuleCreate(folder));
        storedTicks = ticked(data);
        for (int i = 0; i < data.tableRowCount(); ++i)
            storedDates << data.tableRecord(i).value(F::ZuletztRegistriert);
        // At least one service must start unticked, so that select all has something to change.
        QVERIFY(storedTicks.size() < 400);

        if (fullDevice) {
            // The filler is written unbuffered in 4096-byte blocks until a write comes up short,
            // which leaves the device full.
            QFile filler(folder + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'F');
            while (filler.write(block) == block.size()) {
            }
        } else {
            const QStringList names = QSqlDatabase::connectionNames();
            QCOMPARE(names.size(), 1);
            QSqlQuery q(QSqlDatabase::database(names.first()));
            QVERIFY(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
            const int pages = q.value(0).toInt();
            QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
        }

        QString error;
        try {
            if (operation == 0)
                data.SelectAll();
            else
                data.SetAllLastSubmitted(ServiceFixture::day(2024, 5, 1));
        } catch (const SdError& e) {
            error = e.text();
        }
        // Select all under the page limit is expected to succeed, and the case ends here without
        // reopening.
        if (!fullDevice && operation == 0) {
            // Ticks take no room in a row: the limit does not touch them.
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(ticked(data).size(), 400);
            return;
        }
        QVERIFY2(error.contains(QLatin1String("full"), Qt::CaseInsensitive), qPrintable(error));
        // Memory shows what is stored.
        QCOMPARE(ticked(data), storedTicks);
        for (int i = 0; i < data.tableRowCount(); ++i)
            QCOMPARE(data.tableRecord(i).value(F::ZuletztRegistriert), storedDates.at(i));
        // The filler is removed before the module closes at the end of this scope, so the reopen
        // below has room to work.
        QFile::remove(folder + QStringLiteral("/filler"));
    }
    TDatenmodul reopened;
    QVERIFY(reopened.DataModuleCreate(folder));
    QCOMPARE(ticked(reopened), storedTicks);
    for (int i = 0; i < reopened.tableRowCount(); ++i)
        QCOMPARE(reopened.tableRecord(i).value(F::ZuletztRegistriert), storedDates.at(i));
}

// A hand-written main is needed so the child process of secondProcessIsLockedOut can branch off
// before QTest runs. The QCoreApplication is created first because applicationFilePath and the SQL
// driver need it.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kLockChildVariable))
        return lockChild(qEnvironmentVariable(kLockChildVariable));
    TestDatenmodul test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TDatenmodul.moc"
