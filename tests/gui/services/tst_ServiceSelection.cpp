// The selection view over a small service database: the item model under view changes
// with QAbstractItemModelTester attached, ticks stored at once and kept after reopening,
// the Selection and Filter switches, the search field, bulk ticks, and saving and
// loading selection files including damaged, unwritable and oversized cases.

#include "../../core/services/ServiceFixture.h"
#include "core/platform/Platform.h"
#include "core/platform/ProgramFolder.h"
#include "core/services/SelectionBlock.h"
#include "core/services/SubmissionStart.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/TfrmDetailErklaerung.h"
#include "gui/services/ServiceTableModel.h"
#include "gui/services/TfrmSuchdiensteAuswahl.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedWaitIndicator.h"
#include "support/TestFolder.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <memory>

using F = ServiceField;
using R = Messages::Result;

namespace {

// The ticked numbers as stored in the database file, read with a connection of its own.
QList<int> storedTicks(const QString& dbPath)
{
    // A list holding only -1 marks a failed open, so the caller's comparison with any real list of
    // tick numbers fails instead of quietly matching an empty result.
    QList<int> ticked;
    {
        // The connection gets its own name, "check", so it does not touch the data module's
        // connection; the inner block destroys db and q before removeDatabase runs, because Qt
        // warns when a connection is removed while QSqlDatabase or QSqlQuery objects still use it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(dbPath);
        if (!db.open())
            return {-1};
        QSqlQuery q(db);
        // Sorting by Nr lets the result be compared directly with ascending expected lists such as
        // {1, 3}.
        q.exec(QStringLiteral("SELECT Nr FROM dba WHERE Ausgewaehlt = 1 ORDER BY Nr"));
        while (q.next())
            ticked << q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return ticked;
}

// Counts the calls to each start kind, so a test can tell which path SetPage(2) took for the
// current submission kind.
class CountingStart final : public SubmissionStart
{
public:
    void submitAutomatic() override { ++automatic; }
    void submitManual() override { ++manual; }
    int automatic = 0;
    int manual = 0;
};

} // namespace

class TestServiceSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void defaultDatabaseTicksAndSelectionFile();

    void modelFollowsViewChanges();
    void tickStoredAtOnceAndAfterReopen();
    void switches_selectionAndFilter();
    void selectionBoxHint_onlyOnUsersSecondClick();
    void searchField_needsNameOrderAndFindsPrefix();
    void bulkTicks_storedAndShown();
    void saveSelection_roundTripThroughFile();
    void saveSelection_unwritableShowsError();
    void saveSelection_moreThan700Warns();
    void loadSelection_refusesWrongSize_data();
    void loadSelection_refusesWrongSize();
    void submitPage_callsSeamAndReturnsToPage1();
    void contextMenu_disabledOnEmptyView();

private:
    void openView(int services = 0);
    void closeView();

    // The fields are created in init and openView and released in closeView and cleanup, whose
    // order matters because later objects refer to earlier ones.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedMessages> m_messages;
    std::unique_ptr<ScriptedFileDialogs> m_dialogs;
    std::unique_ptr<ScriptedWaitIndicator> m_wait;
    std::unique_ptr<TRegistryEintraege> m_settings;
    std::unique_ptr<TDatenmodul> m_data;
    std::unique_ptr<TfrmSuchdiensteAuswahl> m_view;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    QString m_dbPath;
    // Status texts per panel as sent by the view through host.statusText: panel 0 gets the counter
    // text such as "No. 0", panel 1 the file message after saving.
    QStringList m_status[2];
};

// TfrmDetailErklaerung::s_shown is static and shared by every test, so it is emptied here;
// otherwise a hint from an earlier test would spoil the list comparisons.
void TestServiceSelection::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_messages = std::make_unique<ScriptedMessages>();
    m_dialogs = std::make_unique<ScriptedFileDialogs>();
    m_wait = std::make_unique<ScriptedWaitIndicator>();
    // The wait indicator is registered globally, so cleanup must unregister it before m_wait is
    // destroyed.
    Platform::setWaitIndicator(m_wait.get());
    m_settings = std::make_unique<TRegistryEintraege>(m_folder->path());
    TfrmDetailErklaerung::s_shown.clear();
    TfrmDetailErklaerung::s_recordOnly = true;
    m_status[0].clear();
    m_status[1].clear();
}

// With services at zero the standard six-service fixture is used; any other count generates that
// many services, as saveSelection_moreThan700Warns does with 701.
void TestServiceSelection::openView(int services)
{
    m_dbPath = services ? ServiceFixture::createGenerated(m_folder->path(), services)
                        : ServiceFixture::create(m_folder->path(), ServiceFixture::standard());
    m_data = std::make_unique<TDatenmodul>();
    QVERIFY(m_data->DataModuleCreate(m_folder->path()));
    TfrmSuchdiensteAuswahl::Host host;
    host.statusText = [this](int panel, const QString& text) { m_status[panel] << text; };
    m_view = std::make_unique<TfrmSuchdiensteAuswahl>(*m_data, *m_settings, host);
    // The tester is attached once the view owns its model, so every later reset, insert or data
    // change is checked, and its failures count as QtTest failures.
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_view->resize(700, 500);
    m_view->show();
    // Each test starts on the automatic list; tests that need the manual list switch with
    // SetSubmissionKind(false).
    m_view->SetSubmissionKind(true);
}

// The tester goes first since it watches the view's model, and the view before the data module it
// holds by reference; once the data module is gone, storedTicks reads the database file as it was
// left.
void TestServiceSelection::closeView()
{
    m_tester.reset();
    m_view.reset();
    m_data.reset();
}

// Unregistering the wait indicator before resetting m_wait leaves no pointer to a destroyed
// object.
void TestServiceSelection::cleanup()
{
    closeView();
    Platform::setWaitIndicator(nullptr);
    m_settings.reset();
    m_wait.reset();
    m_dialogs.reset();
    m_messages.reset();
    m_folder.reset();
}

// Reads the service number of every row through NrRole, so it can be compared with the data
// module's own row order.
static QList<int> modelNumbers(const ServiceTableModel* model)
{
    QList<int> numbers;
    for (int r = 0; r < model->rowCount(); ++r)
        numbers << model->index(r, 0).data(ServiceTableModel::NrRole).toInt();
    return numbers;
}

static QList<int> viewNumbers(const TDatenmodul& data)
{
    QList<int> numbers;
    for (int r = 0; r < data.rowCount(); ++r)
        numbers << data.viewRecord(r).nr();
    return numbers;
}

// After each change of kind, index or flags the model must list the same numbers in the same order
// as the data module's view.
void TestServiceSelection::modelFollowsViewChanges()
{
    openView();
    ServiceTableModel* model = m_view->model();
    QCOMPARE(modelNumbers(model), viewNumbers(*m_data));
    const int automaticRows = model->rowCount();
    m_view->SetSubmissionKind(false);
    QCOMPARE(modelNumbers(model), viewNumbers(*m_data));
    // Each of the six fixture services is in exactly one of the automatic and manual lists, so the
    // two row counts add up to 6.
    QCOMPARE(model->rowCount() + automaticRows, 6);
    m_data->setIndexName(TDatenmodul::nameIndex());
    QCOMPARE(modelNumbers(model), viewNumbers(*m_data));
    m_data->setUserFilterExpression(QStringLiteral("kategorie = 'S'"));
    m_data->SetSubmissionMode(0);
    m_data->SetViewFlags(TDatenmodul::UserFilter);
    QCOMPARE(modelNumbers(model), (QList<int> {1, 4, 5}) /* Alpha, Delta, Epsilon by name */);
    m_data->SelectAllInView();
    for (int r = 0; r < model->rowCount(); ++r)
        QCOMPARE(model->index(r, ServiceTableModel::Ausgewaehlt).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    m_data->SetViewFlags(TDatenmodul::OnlyTicked);
    QCOMPARE(modelNumbers(model), viewNumbers(*m_data));
    // Shown columns: name, kind letter, rating and flag pictures, the date.
    const QModelIndex first = model->index(0, 0);
    QCOMPARE(first.data().toString(), m_data->viewRecord(0).text(F::Name));
    QVERIFY(model->index(0, ServiceTableModel::Bewertung).data(Qt::DecorationRole).isValid());
}

// With mode 0 and the primary index the rows are in number order, so row 1 is service 2 and row 2
// is service 3; the fixture ticks 1 and 3, so the expected result is {1, 2}.
void TestServiceSelection::tickStoredAtOnceAndAfterReopen()
{
    openView();
    m_data->SetSubmissionMode(0);
    m_data->setIndexName(QStringLiteral("FF$PRIMARY"));
    ServiceTableModel* model = m_view->model();
    // Service 2 unticked, 3 ticked in the fixture: tick 2 through the check box, untick 3
    // by a double click on its name.
    QVERIFY(model->setData(model->index(1, ServiceTableModel::Ausgewaehlt), Qt::Checked, Qt::CheckStateRole));
    Q_EMIT m_view->grid()->doubleClicked(model->index(2, 0));
    QCOMPARE(model->index(2, ServiceTableModel::Ausgewaehlt).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(TfrmDetailErklaerung::s_shown, (QList<int> {2})); // hint 2 once
    closeView();
    QCOMPARE(storedTicks(m_dbPath), (QList<int> {1, 2}));
}

// DeselectAll first makes the OnlyTicked view empty, which is what gives the zero row count and
// the "No. 0" counter text.
void TestServiceSelection::switches_selectionAndFilter()
{
    openView();
    QCheckBox* selection = m_view->findChild<QCheckBox*>(QStringLiteral("CheckBoxNurAuswahl"));
    QCheckBox* filter = m_view->findChild<QCheckBox*>(QStringLiteral("CheckBoxFilterAktivieren"));
    QVERIFY(selection && filter);
    m_data->DeselectAll();
    selection->click();
    QCOMPARE(m_data->ViewFlags(), int(TDatenmodul::OnlyTicked));
    QCOMPARE(m_view->model()->rowCount(), 0);
    QCOMPARE(m_status[0].last(), QStringLiteral("No. 0"));
    selection->click();
    const QList<int> before = viewNumbers(*m_data);
    // With no filter defined the click only brings a message and leaves the view's rows as they
    // were.
    filter->click(); // no filter defined
    QCOMPARE(m_messages->texts().size(), 1);
    QVERIFY(m_messages->texts().first().startsWith(QStringLiteral("You have not defined a filter.")));
    QCOMPARE(viewNumbers(*m_data), before);
    // Hint 6 comes from the second user click on the selection box, hint 7 from the filter switch.
    QCOMPARE(TfrmDetailErklaerung::s_shown, (QList<int> {6, 7}));
}

// Setting the box from code through RefreshCounters must not count as a click; only the user's
// second click shows hint 6.
void TestServiceSelection::selectionBoxHint_onlyOnUsersSecondClick()
{
    openView();
    QCheckBox* selection = m_view->findChild<QCheckBox*>(QStringLiteral("CheckBoxNurAuswahl"));
    // The program sets the box (counters, switches from elsewhere): no hint, no use.
    m_data->SetViewFlags(TDatenmodul::OnlyTicked);
    m_view->RefreshCounters();
    m_data->SetViewFlags(0);
    m_view->RefreshCounters();
    QVERIFY(TfrmDetailErklaerung::s_shown.isEmpty());
    selection->click();
    QVERIFY(TfrmDetailErklaerung::s_shown.isEmpty());
    selection->click();
    QCOMPARE(TfrmDetailErklaerung::s_shown, (QList<int> {6}));
}

// While the rating index is active the search field takes no text and explains why in a message.
void TestServiceSelection::searchField_needsNameOrderAndFindsPrefix()
{
    openView();
    m_data->SetSubmissionMode(0);
    QLineEdit* search = m_view->findChild<QLineEdit*>(QStringLiteral("SearchEditSuchdienste"));
    QComboBox* sort = m_view->findChild<QComboBox*>(QStringLiteral("OvcDbIndexSelect1"));
    m_data->setIndexName(QStringLiteral("IdxBewertung"));
    QTest::keyClick(search, Qt::Key_E);
    QVERIFY(search->text().isEmpty());
    QCOMPARE(m_messages->texts(), QStringList {QStringLiteral("Select sorting order by 'Name' to enable this field.")});
    const int nameItem = sort->findData(TDatenmodul::nameIndex());
    QVERIFY(nameItem >= 0);
    sort->setCurrentIndex(nameItem);
    // QComboBox emits activated only on user interaction, not on setCurrentIndex, so the signal is
    // sent by hand to make the view switch the order.
    Q_EMIT sort->activated(nameItem);
    QVERIFY(!search->isReadOnly());
    // Typing "ep" must move the current record to the first name with that prefix, Epsilon, and
    // the grid's current row must follow the data module.
    QTest::keyClicks(search, QStringLiteral("ep"));
    QCOMPARE(m_data->currentRecord()->text(F::Name), QStringLiteral("Epsilon"));
    QCOMPARE(m_view->grid()->currentIndex().row(), m_data->currentRow());
}

// The bulk tick shows the wait indicator with the resorting text and must hide it again when done.
void TestServiceSelection::bulkTicks_storedAndShown()
{
    openView();
    m_view->selectAll();
    QCOMPARE(m_wait->text(), QStringLiteral("Resorting table, please wait ..."));
    QVERIFY(!m_wait->visible());
    m_data->SetViewFlags(TDatenmodul::OnlyTicked);
    m_view->RefreshCounters();
    // The view is still on the automatic list from openView, so only the ticked automatic services
    // lose their tick.
    m_view->deselectAllInView(); // the automatic ticked ones
    m_data->SetSubmissionMode(0);
    m_data->SetViewFlags(0);
    closeView();
    // Only the manual services (2 and 4) keep their tick.
    QCOMPARE(storedTicks(m_dbPath), (QList<int> {2, 4}));
}

// The fixture ticks services 1 and 3, so slot 0 holds service 1 ticked and slot 1 holds service 2
// unticked.
void TestServiceSelection::saveSelection_roundTripThroughFile()
{
    openView();
    const QString path = m_folder->filePath(QStringLiteral("mine.suc"));
    m_dialogs->answer(path);
    m_view->saveSelection();
    QVERIFY(m_messages->texts().isEmpty());
    QVERIFY(m_status[1].last().startsWith(QStringLiteral("File ")));
    const QByteArray bytes = m_folder->read(QStringLiteral("mine.suc"));
    QCOMPARE(bytes.size(), SelectionBlock::kSize);
    const SelectionBlock block = SelectionBlock::fromBytes(bytes);
    QCOMPARE(block[0].nr, 1);
    QCOMPARE(int(block[0].tick), 1);
    QCOMPARE(int(block[1].tick), 0);
    // Change the ticks, load the file: the saved ticks come back, also in the database.
    m_data->SelectAll();
    m_dialogs->answer(path);
    m_view->loadSelection();
    QVERIFY(m_messages->texts().isEmpty());
    closeView();
    QCOMPARE(storedTicks(m_dbPath), (QList<int> {1, 3}));
}

// The folder in the path does not exist, so writing fails: one error message, no file message in
// panel 1, and the wait indicator hidden again.
void TestServiceSelection::saveSelection_unwritableShowsError()
{
    openView();
    m_dialogs->answer(m_folder->filePath(QStringLiteral("no such folder/mine.suc")));
    m_view->saveSelection();
    QCOMPARE(m_messages->texts().size(), 1);
    QVERIFY(m_messages->texts().first().startsWith(QStringLiteral("The selection could not be saved")));
    QVERIFY(m_status[1].isEmpty());
    QVERIFY(!m_wait->visible());
}

// 701 services exceed the 700 slots of a block by one, hence "the other 1" in the warning; slot
// 699, the last one, must still hold table record 699.
void TestServiceSelection::saveSelection_moreThan700Warns()
{
    openView(701);
    const QString path = m_folder->filePath(QStringLiteral("big.suc"));
    m_dialogs->answer(path);
    m_view->saveSelection();
    QCOMPARE(m_messages->texts().size(), 1);
    QCOMPARE(m_messages->texts().first(),
             QStringLiteral("A selection file holds the first 700 search services only. The ticks of "
                            "the other 1 search services have not been saved."));
    const SelectionBlock block = SelectionBlock::fromBytes(m_folder->read(QStringLiteral("big.suc")));
    QCOMPARE(block[699].nr, m_data->tableRecord(699).nr());
}

// Every row gives a length other than SelectionBlock::kSize, including an empty file.
void TestServiceSelection::loadSelection_refusesWrongSize_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("one short") << SelectionBlock::kSize - 1;
    QTest::newRow("one long") << SelectionBlock::kSize + 1;
    QTest::newRow("a project file") << 13195;
}

void TestServiceSelection::loadSelection_refusesWrongSize()
{
    QFETCH(int, size);
    openView();
    // Bytes that would tick services 2, 4, 5 and 6 if read as a block.
    SelectionBlock block;
    for (int i = 0; i < 4; ++i)
        block[i] = {std::int32_t(QList<int> {2, 4, 5, 6}[i]), 1};
    // leftJustified with truncation pads with zero bytes or cuts to exactly size bytes; for
    // example kSize - 1 drops the last byte of an otherwise valid block.
    QByteArray bytes = block.toBytes().leftJustified(size, '\0', true);
    const QString path = m_folder->write(QStringLiteral("odd.suc"), bytes);
    m_dialogs->answer(path);
    m_view->loadSelection();
    // The file is refused whole, so the fixture's ticks {1, 3} stay in the database instead of 2,
    // 4, 5 and 6.
    QCOMPARE(m_messages->texts().size(), 1);
    QVERIFY(m_messages->texts().first().contains(QStringLiteral("is not a search service selection")));
    closeView();
    QCOMPARE(storedTicks(m_dbPath), (QList<int> {1, 3}));
}

// SetPage(2) starts a submission and goes back to page 1; the first call, with no start object
// set, only goes back.
void TestServiceSelection::submitPage_callsSeamAndReturnsToPage1()
{
    openView();
    m_view->SetPage(2);
    QCOMPARE(m_view->page(), 1); // no submission yet: straight back
    CountingStart start;
    m_view->setSubmissionStart(&start);
    m_view->SetPage(2);
    m_view->SetSubmissionKind(false);
    m_view->SetPage(2);
    // One call with the automatic kind from openView and one after switching to manual give one
    // count each.
    QCOMPARE(start.automatic, 1);
    QCOMPARE(start.manual, 1);
    QCOMPARE(m_view->page(), 1);
}

// With nothing ticked and only ticked rows shown the view is empty, so record actions such as
// details and status are disabled while select all stays usable.
void TestServiceSelection::contextMenu_disabledOnEmptyView()
{
    openView();
    m_data->DeselectAll();
    m_data->SetViewFlags(TDatenmodul::OnlyTicked);
    const QList<QAction*> actions = m_view->contextMenu()->actions();
    QVERIFY(!actions.at(0)->isEnabled()); // details
    QVERIFY(!actions.at(2)->isEnabled()); // status
    QVERIFY(actions.at(8)->isEnabled());  // select all
    m_data->SetViewFlags(0);
    // Clearing the flags fills the view again, and the menu follows without any refresh call.
    QVERIFY(actions.at(0)->isEnabled());
}

// The road whole: the default database the build makes, seeded as at a first start; a
// tick given through the view is in the database after reopening, and a selection saved
// to a file and loaded again brings back exactly the ticks it held.
void TestServiceSelection::defaultDatabaseTicksAndSelectionFile()
{
    // QVERIFY2 prints the folder from the environment variable when the default database is
    // missing there.
    const QString defaults = qEnvironmentVariable("SENDORA_DEFAULTS_DIR");
    QVERIFY2(QFile::exists(defaults + QStringLiteral("/DATEN/services.db")), qPrintable(defaults));
    // Seeding must report an empty list; any entry makes the comparison fail and shows in the
    // output.
    QCOMPARE(ProgramFolder::seed(defaults, m_folder->path()), QStringList());
    ScriptedFileDialogs dialogs;
    // Zero means no unticked row was found; checked right after the loop.
    qint32 tickedNr = 0;
    QList<qint32> before;
    {
        TDatenmodul data;
        QVERIFY(data.DataModuleCreate(m_folder->path()));
        TfrmSuchdiensteAuswahl view(data, *m_settings, TfrmSuchdiensteAuswahl::Host {});
        view.SetSubmissionKind(false); // the manual list holds most of the shipped services
        QVERIFY(view.model()->rowCount() > 1);
        // Ticks the first unticked row of the manual list and stops, so exactly one tick is added.
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            const QModelIndex tick = view.model()->index(row, ServiceTableModel::Ausgewaehlt);
            if (tick.data(Qt::CheckStateRole).toInt() == Qt::Unchecked) {
                QVERIFY(view.model()->setData(tick, Qt::Checked, Qt::CheckStateRole));
                tickedNr = data.viewRecord(row).nr();
                break;
            }
        }
        QVERIFY(tickedNr > 0);
        // Collects the ticked numbers over the whole table, not just the view, after the new tick;
        // the saved file must bring back exactly these.
        for (int i = 0; i < data.tableRowCount(); ++i) {
            if (data.tableRecord(i).boolean(ServiceField::Ausgewaehlt))
                before << data.tableRecord(i).nr();
        }
        dialogs.answer(m_folder->filePath(QStringLiteral("mine.suc")));
        view.saveSelection();
        view.deselectAll();
        // deselectAll must clear the new tick in memory too, before the database is reopened.
        QVERIFY(!data.recordByNr(tickedNr)->boolean(ServiceField::Ausgewaehlt));
    }
    // The saved file must be exactly one block long.
    QCOMPARE(QFileInfo(m_folder->filePath(QStringLiteral("mine.suc"))).size(), qint64(SelectionBlock::kSize));
    TDatenmodul reopened;
    QVERIFY(reopened.DataModuleCreate(m_folder->path()));
    QVERIFY(!reopened.recordByNr(tickedNr)->boolean(ServiceField::Ausgewaehlt)); // stored at once
    TfrmSuchdiensteAuswahl view(reopened, *m_settings, TfrmSuchdiensteAuswahl::Host {});
    dialogs.answer(m_folder->filePath(QStringLiteral("mine.suc")));
    view.loadSelection();
    QList<qint32> after;
    // The loaded ticks are read over the whole table as well, to match the way before was built.
    for (int i = 0; i < reopened.tableRowCount(); ++i) {
        if (reopened.tableRecord(i).boolean(ServiceField::Ausgewaehlt))
            after << reopened.tableRecord(i).nr();
    }
    QCOMPARE(after, before);
    QVERIFY(after.contains(tickedNr));
}

// QTEST_MAIN builds the application object and runs every private slot as a test; the moc include
// is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestServiceSelection)
#include "tst_ServiceSelection.moc"
