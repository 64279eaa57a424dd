/*
 * Keeps every row of the SQLite table dba in memory (m_rows, in rowid order), with lookups by
 * number and by lower-cased name, plus a filtered and ordered view of those rows with one current
 * row. A filter text becomes a WHERE clause with bound values; refreshView asks the database for
 * the numbers in index order and rebuilds the view from positions in m_rows. Single-row edits are
 * buffered and written by Post, and bulk tick or date changes run in one transaction before the
 * view is rebuilt. Every view change and every move posts a pending edit first. DataModuleCreate
 * must succeed before anything else; CloseServiceTables and OpenServiceTables wrap a swap of the
 * database file.
 */
#include "core/services/TDatenmodul.h"

#include "core/platform/Messages.h"
#include "core/platform/TDateTime.h"
#include "core/project/TSDAnmeldeStatus.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

using F = ServiceField;

namespace {

constexpr int kErrorOpen = 12911;

// Shared by all instances of the process, so each instance gets its own Qt connection name and two
// modules never share or replace one connection.
std::atomic<int> g_connectionCounter {0};

// Wraps the schema name in double quotes so SQLite reads it as an identifier.
QString column(ServiceField f)
{
    return QLatin1Char('"') + ServiceSchema::fieldName(f) + QLatin1Char('"');
}

// Turns a failed statement into an SdError that carries the driver's text. Callers rely on this
// throw to abort what they are doing.
void execOrThrow(QSqlQuery& q)
{
    if (!q.exec())
        throw SdError(q.lastError().text());
}

void execOrThrow(QSqlQuery& q, const QString& sql)
{
    if (!q.exec(sql))
        throw SdError(q.lastError().text());
}

// name is what callers pass in, matched without regard to case; orderBy is the ORDER BY clause.
// Every clause except the two numeric keys ends in Nr, so rows with equal keys keep a fixed order.
struct IndexDef
{
    const char* name;
    const char* orderBy;
};

const IndexDef kIndexes[] = {
    {"Sequential Access Index", "rowid"},
    {"FF$PRIMARY", "\"Nr\""},
    {"IdxName", "\"Name\" COLLATE NOCASE, \"Nr\""},
    {"IdxBewertung", "\"Bewertung\", \"Nr\""},
    {"IdxKategorie", "\"Kategorie\", \"Nr\""},
    {"IdxLand", "\"Land\", \"Nr\""},
};

// An empty name means the rowid order, and an unknown name gives nullptr. orderBy then falls back
// to rowid, setIndexName returns false, showWholeTable throws, and restoreViewState keeps the
// index it has.
const IndexDef* findIndex(const QString& name)
{
    if (name.isEmpty())
        return &kIndexes[0];
    for (const IndexDef& def : kIndexes) {
        if (name.compare(QLatin1String(def.name), Qt::CaseInsensitive) == 0)
            return &def;
    }
    return nullptr;
}

} // namespace

// Names come back in the order of kIndexes.
QStringList TDatenmodul::indexNames()
{
    QStringList names;
    for (const IndexDef& def : kIndexes)
        names << QLatin1String(def.name);
    return names;
}

// No connection exists yet. Example: the first instance uses the connection name MyDatabase-1 and
// the second uses MyDatabase-2.
TDatenmodul::TDatenmodul(QObject* parent)
    : QObject(parent)
    , m_connectionName(QStringLiteral("MyDatabase-%1").arg(++g_connectionCounter))
    , m_locale(QLocale())
    , m_indexName(sequentialIndex())
{
}

// Closes the connection and removes it from Qt's connection list.
TDatenmodul::~TDatenmodul()
{
    closeDatabase();
}

QString TDatenmodul::databasePath() const
{
    // m_programFolder already ends in a slash, so this is the folder, then DATEN/, then the file
    // name.
    return m_programFolder + QStringLiteral("DATEN/") + databaseFileName();
}

bool TDatenmodul::DataModuleCreate(const QString& programFolder)
{
    // m_ready stays false until the open and the first view build have both succeeded.
    m_ready = false;
    m_programFolder = programFolder;
    // Example: C:/App becomes C:/App/. An empty folder stays empty, so the paths become relative.
    if (!m_programFolder.isEmpty() && !m_programFolder.endsWith(u'/'))
        m_programFolder += u'/';
    // The alias list of the old table store could point the database elsewhere; the
    // database here is always DATEN/services.db, and a leftover list is removed.
    const QString alias = m_programFolder + QStringLiteral("ffsalias.ff2");
    if (QFileInfo::exists(alias))
        QFile::remove(alias);

    bool opened = openDatabase();
    if (opened) {
        try {
            // A view that cannot be built counts as a failed open, so the connection is closed
            // again and m_openError keeps the reason.
            refreshView();
        } catch (const SdError& e) {
            m_openError = e.text();
            closeDatabase();
            opened = false;
        }
    }
    if (!opened) {
        // The message uses \r for its line breaks and names the error by kErrorOpen. It is the
        // only failure report here, and the caller gets false.
        Platform::messages().error(
            tr("Error no. %1\r\rPossible causes for this error: \r"
               "   - Application has not been closed properly.\r"
               "   - Database files have been deleted or damaged.\r"
               "   - Incorrect installation.\r\r"
               "Restart your computer and then restart %2.\r"
               "If this error persists, please contact our technical support!\r\r"
               "This application is now being terminated!",
               "IDS_DatenbankFehler")
                .arg(kErrorOpen)
                .arg(QStringLiteral("Sendora! Special Edition")));
        return false;
    }
    m_ready = true;
    return true;
}

bool TDatenmodul::openDatabase()
{
    // Each attempt starts with an empty reason; every failure path below sets a new one.
    m_openError.clear();
    const QString path = databasePath();
    // SQLite would create a missing file; a missing database is an error here.
    if (!QFileInfo(path).isFile()) {
        m_openError = QStringLiteral("%1 does not exist").arg(QDir::toNativeSeparators(path));
        return false;
    }
    {
        // SQLite takes an empty file for a new database and writes into it on the first
        // lock; anything without the header of a database file is refused unopened.
        QFile file(path);
        // The 16 bytes compared are the 15 letters plus the terminating zero byte. A file shorter
        // than 16 bytes reads fewer bytes and never matches.
        if (!file.open(QIODevice::ReadOnly) || file.read(16) != QByteArray("SQLite format 3", 16)) {
            m_openError = QStringLiteral("%1 is not a database").arg(QDir::toNativeSeparators(path));
            return false;
        }
    }
    // The connection is registered only after both file checks pass, so a refused file never
    // leaves a connection to remove.
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(path);
    // kLockTimeoutMs is how long this connection waits on a lock held by another process before
    // the statement fails.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kLockTimeoutMs));
    try {
        if (!m_db.open())
            throw SdError(m_db.lastError().text());
        QSqlQuery q(m_db);
        // Exclusive mode keeps the lock taken below until the connection closes: a
        // second process waits for the busy time-out and then fails.
        execOrThrow(q, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        // This takes the exclusive lock. Because of the locking mode above, COMMIT keeps the lock,
        // so the table check and everything after it run on a database no other process can reach.
        execOrThrow(q, QStringLiteral("BEGIN EXCLUSIVE"));
        const QString missing = ServiceSchema::checkTables(m_db);
        // The transaction is committed before the missing-table error is raised, so the throw
        // leaves no open transaction behind when closeDatabase runs.
        execOrThrow(q, QStringLiteral("COMMIT"));
        if (!missing.isEmpty())
            throw SdError(QStringLiteral("missing: ") + missing);
        // Only now that the file is known to be ours: a write-ahead log makes a bulk
        // change one sequential write, and with it NORMAL syncing cannot corrupt the
        // file (a power cut loses at most the last change). Exclusive mode needs no
        // shared-memory file; closing folds the log back into the database.
        execOrThrow(q, QStringLiteral("PRAGMA journal_mode = WAL"));
        execOrThrow(q, QStringLiteral("PRAGMA synchronous = NORMAL"));
        // Rows are loaded last, once journaling is set. A failure here also closes the database
        // and returns false.
        loadRows();
    } catch (const SdError& e) {
        m_openError = e.text();
        closeDatabase();
        return false;
    }
    return true;
}

// Does nothing when there is no connection, so it can run again from the destructor after a failed
// open or a close.
void TDatenmodul::closeDatabase()
{
    if (m_db.isValid()) {
        m_db.close();
        // The handle is reset before removeDatabase so that no QSqlDatabase copy in this object
        // still refers to the connection being removed.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

void TDatenmodul::loadRows()
{
    QStringList columns;
    // Column i of the SELECT is field i of the schema, which the loop below copies into values[i].
    for (const auto& def : ServiceSchema::fields())
        columns << column(def.field);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // Rowid order fixes what a position means: an index into m_rows, which m_view, the selection
    // block and FillSubmissionState all use.
    execOrThrow(q, QStringLiteral("SELECT ") + columns.join(u',') + QStringLiteral(" FROM dba ORDER BY rowid"));
    std::vector<TServiceRecord> rows;
    while (q.next()) {
        TServiceRecord r;
        for (int i = 0; i < kServiceFieldCount; ++i)
            r.values[size_t(i)] = q.value(i);
        rows.push_back(std::move(r));
    }
    // The old rows are replaced only after every row has been read, so a failed query throws and
    // leaves m_rows and both lookups as they were.
    m_rows = std::move(rows);
    m_positionByNr.clear();
    m_positionByName.clear();
    // QHash::insert overwrites, so when two rows share a number or a name (ignoring case), the
    // later row in rowid order wins.
    for (int i = 0; i < int(m_rows.size()); ++i) {
        m_positionByNr.insert(m_rows[size_t(i)].nr(), i);
        m_positionByName.insert(m_rows[size_t(i)].text(F::Name).toLower(), i);
    }
}

// --- view state ------------------------------------------------------------------------

QString TDatenmodul::viewFilterText(int mode, int flags, const QString& userExpression)
{
    // Mode 1 keeps services that are not manual-only, mode 2 keeps only manual-only services, and
    // any other mode adds no condition.
    QString a;
    if (mode == 1)
        a = QStringLiteral("(NurManuell <> 'True')");
    else if (mode == 2)
        a = QStringLiteral("(NurManuell = 'True')");
    const QString b = (flags & OnlyTicked) ? QStringLiteral("(Ausgewaehlt = 'True')") : QString();
    const QString c = (flags & UserFilter) ? userExpression : QString();
    QString result;
    // Blank parts, including a user expression of only spaces, are skipped. With a and b set the
    // result is ((NurManuell <> 'True') AND (Ausgewaehlt = 'True')). When no part is set the
    // result is empty, and the view shows the whole table.
    for (const QString& part : {a, b, c}) {
        if (part.trimmed().isEmpty())
            continue;
        result = result.isEmpty() ? part : u'(' + result + QStringLiteral(" AND ") + part + u')';
    }
    return result;
}

void TDatenmodul::SetSubmissionMode(int mode)
{
    m_submissionMode = mode;
    ApplyViewFilter();
}

void TDatenmodul::SetViewFlags(int flags)
{
    // Bits other than OnlyTicked and UserFilter are dropped, so viewFilterText only ever sees
    // those two.
    m_viewFlags = flags & (OnlyTicked | UserFilter);
    ApplyViewFilter();
}

void TDatenmodul::ApplyViewFilter()
{
    applyFilterText(viewFilterText(m_submissionMode, m_viewFlags, m_userFilterExpression));
}

void TDatenmodul::applyFilterText(const QString& text)
{
    // Parsed first: a rejected expression leaves the view as it was.
    FilterExpression::Sql sql = FilterExpression::toSql(text, m_locale);
    // The pending edit is posted while the old view and current row still point at the row it
    // belongs to.
    PostPendingEdit();
    m_filterText = text;
    m_filterSql = std::move(sql);
    refreshView();
}

QString TDatenmodul::orderBy(const QString& index) const
{
    // An unknown index name orders by rowid instead of failing.
    const IndexDef* def = findIndex(index);
    return QLatin1String(def ? def->orderBy : kIndexes[0].orderBy);
}

void TDatenmodul::refreshView()
{
    // The current record's number is kept so the same service stays current after the rebuild. A
    // number of 0 counts as no bookmark.
    const qint32 bookmark = currentRecord() ? currentRecord()->nr() : 0;
    // Attached views are told before the rebuild and again after it, so they never read a
    // half-built view.
    Q_EMIT viewAboutToBeReset();
    m_view.clear();
    // Every position starts as not in the view (-1), so viewRowOf can answer for any row in
    // m_rows.
    m_viewRowOfPosition.fill(-1, qsizetype(m_rows.size()));
    const QList<qint32> numbers = numbersInOrder(m_indexName, true);
    m_view.reserve(numbers.size());
    for (qint32 nr : numbers) {
        const int position = m_positionByNr.value(nr, -1);
        // A number the query returns but the in-memory rows do not know is left out of the view.
        if (position < 0)
            continue;
        m_viewRowOfPosition[position] = int(m_view.size());
        m_view.append(position);
    }
    // If the bookmarked service is no longer in the view, the first row becomes current, or -1
    // when the view is empty.
    m_current = m_view.isEmpty() ? -1 : 0;
    if (bookmark) {
        const int row = viewRowOf(bookmark);
        if (row >= 0)
            m_current = row;
    }
    Q_EMIT viewReset();
    emitCurrentChanged();
}

// --- navigation --------------------------------------------------------------------------

const TServiceRecord* TDatenmodul::currentRecord() const
{
    // Returns nullptr when m_current is -1 or lies past the view, for example after a close.
    if (m_current < 0 || m_current >= rowCount())
        return nullptr;
    return &viewRecord(m_current);
}

void TDatenmodul::setCurrentRow(int row)
{
    // An empty view is left alone, and no signal is sent.
    if (rowCount() == 0)
        return;
    // The row is clamped into the view. Example: with 10 rows, 12 becomes 9 and -1 becomes 0, so
    // Prior on the first row and Next on the last row change nothing and send nothing.
    row = qBound(0, row, rowCount() - 1);
    if (row == m_current)
        return;
    // Post writes to the row at m_current, so the edit has to land before the current row moves.
    PostPendingEdit();
    m_current = row;
    emitCurrentChanged();
}

void TDatenmodul::First()
{
    setCurrentRow(0);
}

void TDatenmodul::Prior()
{
    // Calls from Next and Prior reach the clamp in setCurrentRow, so they never step outside the
    // view.
    setCurrentRow(m_current - 1);
}

void TDatenmodul::Next()
{
    setCurrentRow(m_current + 1);
}

void TDatenmodul::Last()
{
    setCurrentRow(rowCount() - 1);
}

void TDatenmodul::emitCurrentChanged()
{
    Q_EMIT currentRowChanged(m_current);
}

bool TDatenmodul::setIndexName(const QString& name)
{
    const IndexDef* def = findIndex(name);
    if (!def)
        return false;
    PostPendingEdit();
    // The spelling stored is the one from kIndexes, not the caller's, so viewState returns a name
    // that findIndex always matches.
    m_indexName = QLatin1String(def->name);
    refreshView();
    return true;
}

const TServiceRecord* TDatenmodul::recordByNr(qint32 nr) const
{
    const int position = m_positionByNr.value(nr, -1);
    // The pointer points into m_rows and stays valid only until loadRows or CloseServiceTables
    // replaces the rows.
    return position < 0 ? nullptr : &m_rows[size_t(position)];
}

const TServiceRecord* TDatenmodul::recordByName(const QString& name) const
{
    // The match ignores case because the keys were lower-cased in loadRows. Where two rows share a
    // name, the later row is found.
    const int position = m_positionByName.value(name.toLower(), -1);
    return position < 0 ? nullptr : &m_rows[size_t(position)];
}

int TDatenmodul::viewRowOf(qint32 nr) const
{
    const int position = m_positionByNr.value(nr, -1);
    // Returns -1 for an unknown number, for a row the filter hides, and after a close, when the
    // position table is empty.
    return position < 0 || position >= m_viewRowOfPosition.size() ? -1
                                                                   : m_viewRowOfPosition[position];
}

bool TDatenmodul::locate(qint32 nr)
{
    const int row = viewRowOf(nr);
    if (row < 0)
        return false;
    // Moving to the row posts any pending edit, just as navigation does.
    setCurrentRow(row);
    return true;
}

TDatenmodul::ViewState TDatenmodul::viewState() const
{
    const TServiceRecord* record = currentRecord();
    // The number is 0 when there is no current row, and restoreViewState treats 0 as nothing to
    // locate.
    return {m_indexName, m_filterText, record ? record->nr() : 0};
}

void TDatenmodul::showWholeTable(const QString& index)
{
    const IndexDef* def = findIndex(index);
    // The index is checked before anything changes, so an unknown name throws and leaves the view
    // and any pending edit untouched.
    if (!def)
        throw SdError(QStringLiteral("Unknown index %1").arg(index));
    PostPendingEdit();
    m_indexName = QLatin1String(def->name);
    // An empty filter text removes every condition, including the mode and the ticked-only part,
    // until ApplyViewFilter runs again.
    applyFilterText(QString());
}

void TDatenmodul::restoreViewState(const ViewState& state)
{
    PostPendingEdit();
    // An unknown stored index name keeps the current index rather than failing the restore.
    if (const IndexDef* def = findIndex(state.indexName))
        m_indexName = QLatin1String(def->name);
    applyFilterText(state.filterText);
    // When the saved service has left the view, the current row stays where refreshView put it.
    if (state.currentNr)
        locate(state.currentNr);
}

QList<qint32> TDatenmodul::numbersInOrder(const QString& index, bool filtered) const
{
    QList<qint32> numbers;
    // A closed database gives an empty list rather than an error, so refreshView then builds an
    // empty view.
    if (!m_db.isOpen())
        return numbers;
    QString sql = QStringLiteral("SELECT Nr FROM dba");
    // Unfiltered callers get every number and bind no values, because m_filterSql.values belong to
    // the WHERE clause alone.
    if (filtered && !m_filterSql.where.isEmpty())
        sql += QStringLiteral(" WHERE ") + m_filterSql.where;
    sql += QStringLiteral(" ORDER BY ") + orderBy(index);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(sql);
    if (filtered) {
        for (const QVariant& v : m_filterSql.values)
            q.addBindValue(v);
    }
    // A bad statement or a failed bind shows up here as an SdError that carries the driver's text.
    execOrThrow(q);
    while (q.next())
        numbers << q.value(0).toInt();
    return numbers;
}

// --- editing -------------------------------------------------------------------------------

bool TDatenmodul::isEditable(ServiceField field)
{
    // These are the same three fields that Post compares and writes; every other field is
    // read-only.
    return field == F::Ausgewaehlt || field == F::ZuletztRegistriert || field == F::NurManuell;
}

void TDatenmodul::Edit()
{
    const TServiceRecord* record = currentRecord();
    // Without a current record there is nothing to edit, so an error is thrown.
    if (!record)
        throw SdError(tr("There is no search service to edit.", "IDS_KeinDatensatz"));
    // A second Edit keeps the buffer it already has, so changes made so far are not lost.
    if (m_editing)
        return;
    m_editBuffer = *record;
    m_editing = true;
}

void TDatenmodul::setFieldValue(ServiceField field, const QVariant& value)
{
    // A first change starts the edit by itself, which is how setRowValue works without calling
    // Edit.
    if (!m_editing)
        Edit();
    if (!isEditable(field))
        throw SdError(tr("The field %1 of a search service cannot be changed.", "IDS_NurLesen")
                          .arg(ServiceSchema::fieldName(field)));
    QVariant stored = value;
    // Null stays null and clears the field. Booleans are stored as 1 or 0, and other fields as
    // doubles. Example: true becomes 1, and "45000.5" becomes 45000.5.
    if (!value.isNull()) {
        if (ServiceSchema::field(field).kind == ServiceSchema::Kind::Boolean)
            stored = value.toBool() ? 1 : 0;
        else
            stored = value.toDouble();
    }
    m_editBuffer.setValue(field, stored);
}

void TDatenmodul::Post()
{
    if (!m_editing)
        return;
    // m_current is a valid view row here: an edit starts only on a current record, and every move
    // or view rebuild posts first.
    const int position = m_view[m_current];
    TServiceRecord& row = m_rows[size_t(position)];
    QStringList sets;
    QVariantList values;
    for (ServiceField f : {F::NurManuell, F::Ausgewaehlt, F::ZuletztRegistriert}) {
        const QVariant& before = row.value(f);
        const QVariant& after = m_editBuffer.value(f);
        // A field counts as changed when only one side is null, or when both are set and differ as
        // doubles. Example: a tick of 0 becoming 1, with the date unchanged, gives one SET part.
        if (before.isNull() == after.isNull() && (before.isNull() || before.toDouble() == after.toDouble()))
            continue;
        sets << column(f) + QStringLiteral(" = ?");
        values << after;
    }
    // An edit that changes nothing sends no statement and emits no rowChanged.
    if (!sets.isEmpty()) {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("UPDATE dba SET ") + sets.join(QStringLiteral(", "))
                  + QStringLiteral(" WHERE Nr = ?"));
        for (const QVariant& v : values)
            q.addBindValue(v);
        q.addBindValue(row.nr());
        if (!q.exec()) {
            // The edit is dropped: the row shows again what the table holds.
            m_editing = false;
            Q_EMIT rowChanged(m_current);
            throw SdError(q.lastError().text());
        }
        // The whole buffer is copied over the row only after the UPDATE succeeds, so memory and
        // table agree.
        row = m_editBuffer;
    }
    m_editing = false;
    if (!sets.isEmpty())
        Q_EMIT rowChanged(m_current);
}

void TDatenmodul::Cancel()
{
    // Only the buffer is dropped; the row itself never held the edited values.
    m_editing = false;
}

void TDatenmodul::PostPendingEdit()
{
    if (m_editing)
        Post();
}

void TDatenmodul::setRowValue(int row, ServiceField field, const QVariant& value)
{
    // This posts any edit pending on another row first. An out-of-range row is clamped, so the
    // value goes to the clamped row.
    setCurrentRow(row);
    setFieldValue(field, value);
    Post();
}

void TDatenmodul::ffHauptTabelleNewRecord()
{
    // Adding a service row is always refused with a numbered error, and the same holds for the two
    // tables below.
    throw SdError(tr("Non-critical error! Error no. %1", "IDS_NeuerDatensatz").arg(890001));
}

void TDatenmodul::ffTableFelderNewRecord()
{
    throw SdError(tr("Non-critical error! Error no. %1", "IDS_NeuerDatensatz").arg(890002));
}

void TDatenmodul::ffTableKategorienNewRecord()
{
    throw SdError(tr("Non-critical error! Error no. %1", "IDS_NeuerDatensatz").arg(890003));
}

// --- bulk operations -------------------------------------------------------------------------

void TDatenmodul::writeRows(ServiceField field, const QList<int>& positions, const QVariant& value)
{
    // An empty set sends no statement, so callers can pass a list that nothing matched.
    if (positions.isEmpty())
        return;
    // Example: positions holding numbers 3, 17 and 42 bind the text [3,17,42], and json_each turns
    // it back into the three numbers.
    QJsonArray numbers;
    for (int position : positions)
        numbers.append(m_rows[size_t(position)].nr());
    // One statement for the whole set: the numbers travel as one bound JSON array.
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE dba SET ") + column(field)
              + QStringLiteral(" = ? WHERE Nr IN (SELECT value FROM json_each(?))"));
    q.addBindValue(value);
    q.addBindValue(QString::fromUtf8(QJsonDocument(numbers).toJson(QJsonDocument::Compact)));
    execOrThrow(q);
    // The memory rows change only after the UPDATE succeeded, so a throw leaves them as they were.
    for (int position : positions)
        m_rows[size_t(position)].setValue(field, value);
}

void TDatenmodul::runBulk(const std::function<void()>& body)
{
    if (!m_db.isOpen())
        throw SdError(tr("The search-service database is not open.", "IDS_NichtOffen"));
    PostPendingEdit();
    // Every write inside body shares this one transaction.
    beginTransaction();
    // What was written before an error stays written.
    try {
        body();
    } catch (...) {
        // Committing instead of rolling back keeps earlier writes in the table and in memory
        // together.
        commitTransaction();
        refreshView();
        throw;
    }
    const QString error = commitTransaction();
    // The view is rebuilt whether or not the commit failed, because a failed commit reloads the
    // rows.
    refreshView();
    if (!error.isEmpty())
        throw SdError(error);
}

void TDatenmodul::beginTransaction()
{
    if (!m_db.transaction())
        throw SdError(m_db.lastError().text());
}

// Returns an empty string on success; otherwise it returns the driver's text for the caller to
// report.
QString TDatenmodul::commitTransaction()
{
    if (m_db.commit())
        return {};
    const QString error = m_db.lastError().text();
    // SQLite may have rolled back by itself already (a full disk does that); then this
    // finds no transaction, which is fine.
    m_db.rollback();
    try {
        // writeRows has already changed m_rows, so after a failed commit the rows are read back to
        // match what the table really holds.
        loadRows();
    } catch (const SdError&) {
        // The rows stay as they were; the error above is what the caller reports.
    }
    return error;
}

void TDatenmodul::setTickWhere(const std::function<bool(const TServiceRecord&)>& wanted,
                               bool wholeTable)
{
    runBulk([&] {
        QList<int> tick;
        QList<int> untick;
        const auto visit = [&](int position) {
            const TServiceRecord& r = m_rows[size_t(position)];
            const bool want = wanted(r);
            // Only rows that change are written. A null tick counts as changed, so it always gets
            // an explicit 1 or 0. Example: wanting false on a null tick adds the row to untick.
            if (want != r.boolean(F::Ausgewaehlt) || r.value(F::Ausgewaehlt).isNull())
                (want ? tick : untick) << position;
        };
        if (wholeTable) {
            for (int i = 0; i < int(m_rows.size()); ++i)
                visit(i);
        } else {
            // View rows are positions in m_rows, so both loops visit the same kind of index.
            for (int position : std::as_const(m_view))
                visit(position);
        }
        // Ticks and unticks are two statements inside the transaction that runBulk opened.
        writeRows(F::Ausgewaehlt, tick, 1);
        writeRows(F::Ausgewaehlt, untick, 0);
    });
}

void TDatenmodul::SelectAllInView()
{
    // Only rows in the view are touched; hidden rows keep their ticks.
    setTickWhere([](const TServiceRecord&) { return true; }, false);
}

void TDatenmodul::DeselectAllInView()
{
    setTickWhere([](const TServiceRecord&) { return false; }, false);
}

void TDatenmodul::SelectAll()
{
    setTickWhere([](const TServiceRecord&) { return true; }, true);
}

void TDatenmodul::DeselectAll()
{
    setTickWhere([](const TServiceRecord&) { return false; }, true);
}

void TDatenmodul::SelectAutomaticSearchEngines()
{
    setTickWhere(
        [](const TServiceRecord& r) {
            // Ticks service category S rows that are not manual-only, and unticks every other view
            // row.
            return r.text(F::Kategorie) == QLatin1String("S") && !r.boolean(F::NurManuell);
        },
        false);
}

void TDatenmodul::SelectOnlySpiderSearchEngines()
{
    setTickWhere(
        [](const TServiceRecord& r) {
            // Same test as the view version, but every row of the table is ticked or unticked,
            // whatever the filter shows.
            return r.text(F::Kategorie) == QLatin1String("S") && !r.boolean(F::NurManuell);
        },
        true);
}

QList<qint32> TDatenmodul::TickedNumbers() const
{
    QList<qint32> numbers;
    // Numbers come in table order from every row, whatever the filter shows.
    for (const TServiceRecord& row : m_rows) {
        if (row.boolean(F::Ausgewaehlt))
            numbers.append(row.nr());
    }
    return numbers;
}

void TDatenmodul::SetTicked(const QList<qint32>& numbers)
{
    // Duplicate numbers collapse and numbers unknown to the table are ignored. Every row not in
    // the list is unticked.
    const QSet<qint32> wanted(numbers.cbegin(), numbers.cend());
    setTickWhere([&wanted](const TServiceRecord& r) { return wanted.contains(r.nr()); }, true);
}

void TDatenmodul::ClearAllLastSubmitted()
{
    runBulk([this] {
        QList<int> changed;
        for (int i = 0; i < int(m_rows.size()); ++i) {
            // Only rows that have a date are written, and each is set to NULL.
            if (!m_rows[size_t(i)].value(F::ZuletztRegistriert).isNull())
                changed << i;
        }
        writeRows(F::ZuletztRegistriert, changed, QVariant());
    });
}

void TDatenmodul::SetAllLastSubmitted(double date)
{
    runBulk([this, date] {
        QList<int> changed;
        for (int i = 0; i < int(m_rows.size()); ++i) {
            const QVariant& v = m_rows[size_t(i)].value(F::ZuletztRegistriert);
            // Rows that already hold this exact date are left out, so an unchanged table sends no
            // statement.
            if (v.isNull() || v.toDouble() != date)
                changed << i;
        }
        writeRows(F::ZuletztRegistriert, changed, date);
    });
}

int TDatenmodul::CountAutomaticInView()
{
    PostPendingEdit();
    int count = 0;
    for (int position : std::as_const(m_view)) {
        if (!m_rows[size_t(position)].boolean(F::NurManuell))
            ++count;
    }
    // Counting also moves the current row to the last row of the view.
    Last();
    return count;
}

// --- selections ---------------------------------------------------------------------------

SelectionBlock TDatenmodul::currentSelection() const
{
    SelectionBlock block;
    // The first kEntries rows in table order fill the block. With fewer rows, the remaining
    // entries keep the block's default values.
    const int n = qMin(int(m_rows.size()), SelectionBlock::kEntries);
    for (int i = 0; i < n; ++i) {
        block[i].nr = m_rows[size_t(i)].nr();
        block[i].tick = m_rows[size_t(i)].boolean(F::Ausgewaehlt) ? 1 : 0;
    }
    return block;
}

bool TDatenmodul::ApplySelection(const SelectionBlock& selection)
{
    bool missing = false;
    bool failed = false;
    // Later entries for the same number win, as if each were applied in turn.
    QHash<int, bool> wanted;
    QList<int> order;
    for (int i = 0; i < SelectionBlock::kEntries; ++i) {
        const SelectionBlock::Entry& e = selection[i];
        // Number 0 marks an unused entry. An unknown number is not an error here, but it raises
        // the warning below.
        if (e.nr == 0)
            continue;
        const int position = m_positionByNr.value(e.nr, -1);
        if (position < 0) {
            missing = true;
            continue;
        }
        if (!wanted.contains(position))
            order << position;
        // Only a tick byte of exactly 1 ticks a row; 0, 2 or any other value unticks it.
        wanted.insert(position, e.tick == 1);
    }
    QList<int> tick;
    QList<int> untick;
    for (int position : std::as_const(order)) {
        const TServiceRecord& r = m_rows[size_t(position)];
        const bool want = wanted.value(position);
        if (want != r.boolean(F::Ausgewaehlt) || r.value(F::Ausgewaehlt).isNull())
            (want ? tick : untick) << position;
    }
    if (m_db.isOpen()) {
        PostPendingEdit();
        beginTransaction();
        // Ticks and unticks are tried on their own, so a failure in one still lets the other be
        // written and committed.
        for (const auto& [positions, value] : {std::pair {&tick, 1}, std::pair {&untick, 0}}) {
            try {
                writeRows(F::Ausgewaehlt, *positions, value);
            } catch (const SdError&) {
                failed = true;
            }
        }
        // A failed commit reloads the rows from the table, and the rebuild below then shows what
        // was really stored.
        if (!commitTransaction().isEmpty())
            failed = true;
        try {
            refreshView();
        } catch (const SdError&) {
            failed = true;
        }
    } else if (!tick.isEmpty() || !untick.isEmpty()) {
        failed = true;
    }

    Messages& messages = Platform::messages();
    if (missing)
        messages.warning(tr("The number of search engines has changed.\r\r"
                            "This problem can be solved as follows: \r"
                            "Save the file and load it again.\r"
                            "IMPORTANT: Save with command F i l e | S a v e   a s . . . (NOT: "
                            "File|Save)!\r\r"
                            "If this error persists, the SIT file is damaged/invalid.",
                            "IDS_AnzahlGeaendert"));
    if (failed)
        messages.error(tr("Exception error during reading", "IDS_FehlerBeimLesen"));
    // Unknown numbers only warn; the result is false only when a write, the commit or the rebuild
    // failed.
    return !failed;
}

QString TDatenmodul::snapshotPath() const
{
    // The program folder already ends in a slash, so the file sits right beside the program.
    return m_programFolder + QStringLiteral("aktuell.suc");
}

void TDatenmodul::LoadSelectionSnapshot()
{
    SelectionBlock block;
    // Any size is accepted here: a short file is padded with zeros and extra bytes are ignored,
    // unlike SelectionFiles::read.
    if (!block.readFile(snapshotPath())) {
        Platform::messages().warning(
            tr("Search engine selection file not found!", "IDS_AuswahlDateiFehlt"));
        return;
    }
    // ApplySelection has already shown its own error; this adds the internal-error message with a
    // fixed code.
    if (!ApplySelection(block))
        Platform::messages().error(
            QCoreApplication::translate("Common",
                                        "Internal error: %1  - Please contact our support team "
                                        "at %2!",
                                        "IDS_InternerFehler")
                .arg(QStringLiteral("xxya11"), QStringLiteral("support@sendora.example")));
}

bool TDatenmodul::SaveSelectionSnapshot(QString* error) const
{
    return currentSelection().writeFile(snapshotPath(), error);
}

// --- the open project's submission state ----------------------------------------------------

void TDatenmodul::FillSubmissionState(TSDAnmeldeStatus& status)
{
    PostPendingEdit();
    // One item per table row is appended after the items already in status, so the reservation
    // grows the list by the row count.
    status.Reserve(status.Count() + int(m_rows.size()));
    for (const TServiceRecord& row : m_rows) {
        TSDAnmeldeStatusItem* item = status.Add();
        item->SetText(row.text(F::Name));
        item->SetNumber(row.nr());
        const QVariant& date = row.value(F::ZuletztRegistriert);
        // A service that was never submitted gets date 0.0, the same value
        // WriteBackSubmissionState turns back into NULL.
        item->SetDate(date.isNull() ? 0.0 : date.toDouble());
    }
}

int TDatenmodul::WriteBackSubmissionState(const TSDAnmeldeStatus& status)
{
    if (!m_db.isOpen())
        throw SdError(tr("The search-service database is not open.", "IDS_NichtOffen"));
    PostPendingEdit();
    int skipped = 0;
    beginTransaction();
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE dba SET ") + column(F::ZuletztRegistriert)
              + QStringLiteral(" = ? WHERE Nr = ?"));
    for (int i = 0; i < status.Count(); ++i) {
        const TSDAnmeldeStatusItem& item = *status.Items(i);
        // Items with number 0 or with a number the table does not know are skipped without being
        // counted.
        if (item.Number() == 0)
            continue;
        const int position = m_positionByNr.value(item.Number(), -1);
        if (position < 0)
            continue;
        // A file can carry any bit pattern as a date; only a real date goes in the table.
        const double date = item.Date();
        if (date != 0.0 && !TDateTime::toDateTime(date).isValid()) {
            ++skipped;
            continue;
        }
        // A date of 0.0 is stored as NULL, so never submitted round-trips through
        // FillSubmissionState.
        const QVariant value = date == 0.0 ? QVariant() : QVariant(date);
        q.addBindValue(value);
        q.addBindValue(item.Number());
        // A failed row is counted and the loop goes on, so one bad item does not stop the rest.
        if (!q.exec()) {
            ++skipped;
            continue;
        }
        // Memory changes only for rows whose UPDATE succeeded.
        m_rows[size_t(position)].setValue(F::ZuletztRegistriert, value);
    }
    // The prepared statement is released before the transaction ends, so no statement of this
    // connection is still active at the commit.
    q.finish();
    const QString error = commitTransaction();
    refreshView();
    if (!error.isEmpty())
        throw SdError(error);
    // Returns the number of items with an invalid date or a failed write.
    return skipped;
}

// --- detail tables -------------------------------------------------------------------------

QList<TDatenmodul::CategoryPair> TDatenmodul::categoryPairs(qint32 nr) const
{
    // Rows come back in Pos order for the one service, pairing the number column with the text
    // column.
    QList<CategoryPair> pairs;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT kategorienrinvelkar, kategorieinengine FROM dbc "
                             "WHERE EngineID = ? ORDER BY EngineID, Pos"));
    q.addBindValue(nr);
    execOrThrow(q);
    while (q.next())
        pairs.append({q.value(0).toInt(), q.value(1).toString()});
    return pairs;
}

QList<TDatenmodul::FieldPair> TDatenmodul::fieldPairs(qint32 nr) const
{
    // Same as categoryPairs, but read from dbd, with the text first and the number second.
    QList<FieldPair> pairs;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT feldnameinengine, feldnrinvelkar FROM dbd "
                             "WHERE EngineID = ? ORDER BY EngineID, Pos"));
    q.addBindValue(nr);
    execOrThrow(q);
    while (q.next())
        pairs.append({q.value(0).toString(), q.value(1).toInt()});
    return pairs;
}

TDetailEngine TDatenmodul::detailEngine(const TServiceRecord& record) const
{
    TDetailEngine e;
    e.Name = record.text(F::Name);
    e.Methode = record.text(F::Methode);
    e.Action = record.text(F::Action);
    e.ManuellURL = record.text(F::ManuellURL);
    e.Nr = record.nr();
    e.Ref = record.boolean(F::Ref);
    e.Parameter1 = record.text(F::Parameter1);
    // Each list is appended in step with its partner, so text i and number i always belong to the
    // same detail row.
    for (const CategoryPair& p : categoryPairs(e.Nr)) {
        e.CategoryTexts << p.valueInEngine;
        e.CategoryNumbers << p.number;
    }
    for (const FieldPair& p : fieldPairs(e.Nr)) {
        e.FieldNames << p.nameInEngine;
        e.FieldNumbers << p.detailNumber;
    }
    return e;
}

// --- database update ------------------------------------------------------------------------

bool TDatenmodul::CloseServiceTables()
{
    // A pending edit that cannot be written is dropped, so closing never fails because of it.
    try {
        PostPendingEdit();
    } catch (const SdError&) {
        m_editing = false;
    }
    Q_EMIT viewAboutToBeReset();
    closeDatabase();
    // Every in-memory structure is cleared along with the connection, so no pointer or view row
    // refers to the old file.
    m_rows.clear();
    m_positionByNr.clear();
    m_positionByName.clear();
    m_view.clear();
    m_viewRowOfPosition.clear();
    m_current = -1;
    Q_EMIT viewReset();
    emitCurrentChanged();
    // Always returns true; attached views see an empty view with no current row.
    return true;
}

bool TDatenmodul::OpenServiceTables()
{
    // An open database is left as it is, and true is returned at once.
    if (m_db.isOpen())
        return true;
    if (!openDatabase())
        return false;
    try {
        refreshView();
    } catch (const SdError&) {
        // The filter is ours and was valid before; if the new tables reject it, show all.
        m_filterSql = {};
        m_filterText.clear();
        try {
            // If the second build also fails, the new file is closed again and the reason is kept
            // in m_openError.
            refreshView();
        } catch (const SdError& e) {
            m_openError = e.text();
            closeDatabase();
            return false;
        }
    }
    return true;
}

// --- forms taught by the user ------------------------------------------------------------

namespace {

void ensureLearnedTable(QSqlDatabase& db)
{
    QSqlQuery q(db);
    // One row per service, because EngineID is the primary key. The INSERT OR REPLACE below
    // therefore only updates the time on a repeat.
    execOrThrow(q, QStringLiteral("CREATE TABLE IF NOT EXISTS learned "
                                  "(EngineID INTEGER PRIMARY KEY, LearnedAt DOUBLE)"));
}

} // namespace

// Sets the form number, replaces all field pairs of the service, and records the time. The
// caller's transaction makes these four steps take effect together or not at all.
void TDatenmodul::writeLearnedForm(qint32 nr, int formNumber, const QList<FieldPair>& pairs,
                                   double when)
{
    ensureLearnedTable(m_db);
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE dba SET ") + column(F::FormNumber)
              + QStringLiteral(" = ? WHERE Nr = ?"));
    q.addBindValue(formNumber);
    q.addBindValue(nr);
    execOrThrow(q);
    q.prepare(QStringLiteral("DELETE FROM dbd WHERE EngineID = ?"));
    q.addBindValue(nr);
    execOrThrow(q);
    for (const FieldPair& pair : pairs)
        ServiceSchema::insertFieldPair(m_db, nr, pair.nameInEngine, pair.detailNumber);
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO learned (EngineID, LearnedAt) VALUES (?, ?)"));
    q.addBindValue(nr);
    q.addBindValue(when);
    execOrThrow(q);
}

void TDatenmodul::storeLearnedForm(qint32 nr, int formNumber, const QList<FieldPair>& pairs)
{
    if (!m_db.isOpen())
        throw SdError(tr("The search-service database is not open.", "IDS_NichtOffen"));
    // The database state and the number are both checked before any write, so an unknown service
    // throws and changes nothing.
    const int position = m_positionByNr.value(nr, -1);
    if (position < 0)
        throw SdError(tr("Search service not found!", "IDS_7"));
    PostPendingEdit();
    beginTransaction();
    try {
        writeLearnedForm(nr, formNumber, pairs, TDateTime::now());
    } catch (const SdError&) {
        // Rolling back undoes every part of writeLearnedForm that had run, and the memory row
        // stays untouched.
        m_db.rollback();
        throw;
    }
    const QString error = commitTransaction();
    if (!error.isEmpty())
        throw SdError(error);
    // Only the form number lives in memory; the field pairs are always read fresh from dbd, so
    // nothing else needs updating.
    m_rows[size_t(position)].setValue(F::FormNumber, formNumber);
}

bool TDatenmodul::isLearned(qint32 nr) const
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT 1 FROM learned WHERE EngineID = ?"));
    q.addBindValue(nr);
    // False when the table does not exist yet, because the query fails, and false when the service
    // has no row in it.
    return q.exec() && q.next();
}

QList<TDatenmodul::LearnedForm> TDatenmodul::learnedForms() const
{
    QList<LearnedForm> forms;
    QSqlQuery q(m_db);
    // A database that was never taught anything has no such table.
    if (!q.exec(QStringLiteral("SELECT EngineID, LearnedAt FROM learned ORDER BY EngineID")))
        return forms;
    while (q.next()) {
        const TServiceRecord* record = recordByNr(q.value(0).toInt());
        // Learned rows whose service number is no longer in the table are left out.
        if (!record)
            continue;
        LearnedForm form;
        form.nr = record->nr();
        form.name = record->text(F::Name);
        // The form number comes from the memory row, and the pairs come fresh from dbd.
        form.formNumber = record->integer(F::FormNumber);
        form.pairs = fieldPairs(form.nr);
        form.learnedAt = q.value(1).toDouble();
        forms.append(form);
    }
    return forms;
}

int TDatenmodul::restoreLearnedForms(
    const QList<LearnedForm>& forms,
    const std::function<bool(const QList<LearnedForm>& shippedToo)>& replaceShipped)
{
    if (forms.isEmpty() || !m_db.isOpen())
        return 0;
    // Each learned form finds its service by number, or by name when the number now
    // belongs to another service.
    QList<std::pair<LearnedForm, qint32>> targets;
    QList<LearnedForm> shippedToo;
    for (const LearnedForm& form : forms) {
        const TServiceRecord* record = recordByNr(form.nr);
        // Example: a form learned for number 12 named Foo, where 12 now has another name, goes to
        // whichever service is now named Foo. A form whose service cannot be found either way is
        // dropped.
        if (!record || record->text(F::Name).compare(form.name, Qt::CaseInsensitive) != 0)
            record = recordByName(form.name);
        if (!record)
            continue;
        const qint32 nr = record->nr();
        const QList<FieldPair> shipped = fieldPairs(nr);
        bool same = record->integer(F::FormNumber) == form.formNumber
            && shipped.size() == form.pairs.size();
        // The forms count as the same only when the form number matches and every pair matches in
        // the same order.
        for (int i = 0; same && i < shipped.size(); ++i)
            same = shipped[i].nameInEngine == form.pairs[i].nameInEngine
                && shipped[i].detailNumber == form.pairs[i].detailNumber;
        // A service with no form number and no field pairs has nothing to lose, so its form is
        // written without asking.
        const bool ownForm = !record->value(F::FormNumber).isNull() || !shipped.isEmpty();
        if (ownForm && !same)
            shippedToo.append(form);
        targets.append({ form, nr });
    }
    // The callback is asked only when some learned form would overwrite a different existing form.
    // A missing callback counts as false.
    const bool replace = !shippedToo.isEmpty() && replaceShipped && replaceShipped(shippedToo);
    PostPendingEdit();
    beginTransaction();
    int restored = 0;
    try {
        for (const auto& [form, nr] : std::as_const(targets)) {
            bool wasShipped = false;
            // The match uses the form's stored number, not the number it was resolved to.
            for (const LearnedForm& s : std::as_const(shippedToo))
                wasShipped = wasShipped || s.nr == form.nr;
            // When the callback returned true, the forms it was shown are left out and those
            // services keep their current forms.
            if (replace && wasShipped)
                continue;
            writeLearnedForm(nr, form.formNumber, form.pairs, form.learnedAt);
            ++restored;
        }
    } catch (const SdError&) {
        m_db.rollback();
        throw;
    }
    const QString error = commitTransaction();
    if (!error.isEmpty())
        throw SdError(error);
    // Form numbers changed in the table, so the rows are reloaded and the view rebuilt before the
    // count of written forms is returned.
    loadRows();
    refreshView();
    return restored;
}
