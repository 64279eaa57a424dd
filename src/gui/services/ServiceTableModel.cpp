/*
 * Adapts the data module's view rows to a six-column Qt table. Each cell is read on demand through
 * viewRecord, and the tick column is the only cell the user can edit; its edits go back through
 * setRowValue. The module's reset signals are turned into one beginResetModel/endResetModel pair,
 * and while a reset is open rowCount reports zero, so views ask for no rows. A tick change made by
 * setData or toggleTick is announced with tickChangedByUser only after the store succeeded.
 */
#include "gui/services/ServiceTableModel.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/platform/TDateTime.h"
#include "core/services/TDatenmodul.h"
#include "gui/services/ServicePictures.h"

#include <QColor>

using F = ServiceField;

ServiceTableModel::ServiceTableModel(TDatenmodul& data, QObject* parent)
    : QAbstractTableModel(parent)
    , m_data(data)
{
    // m_resetting keeps begin and end paired. A second viewAboutToBeReset before viewReset opens
    // no second reset, and a viewReset without an announcement before it ends nothing.
    connect(&m_data, &TDatenmodul::viewAboutToBeReset, this, [this] {
        if (!m_resetting) {
            m_resetting = true;
            beginResetModel();
        }
    });
    connect(&m_data, &TDatenmodul::viewReset, this, [this] {
        if (m_resetting) {
            m_resetting = false;
            endResetModel();
        }
    });
    // Changes during a reset or outside the current row count are dropped, so no dataChanged names
    // a row the view does not have.
    connect(&m_data, &TDatenmodul::rowChanged, this, [this](int row) {
        if (!m_resetting && row >= 0 && row < rowCount())
            Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    });
}

void ServiceTableModel::setLocale(const QLocale& locale)
{
    m_locale = locale;
    // Only the date column depends on the locale, so only that column is refreshed. With no rows,
    // index(rowCount() - 1, …) would be invalid, hence the check.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, ZuletztRegistriert), index(rowCount() - 1, ZuletztRegistriert));
}

int ServiceTableModel::rowCount(const QModelIndex& parent) const
{
    // Zero while a reset is open, matching the bracket set up in the constructor.
    return parent.isValid() || m_resetting ? 0 : m_data.rowCount();
}

int ServiceTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ServiceTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Because rowCount is 0 during a reset, this also rejects every cell asked for in that time.
    if (index.row() >= rowCount())
        return {};
    const TServiceRecord& r = m_data.viewRecord(index.row());
    if (role == NrRole)
        return r.nr();
    // Every cell gets black text, whatever its column.
    if (role == Qt::ForegroundRole)
        return QColor(Qt::black);
    switch (index.column()) {
    case Name:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return r.text(F::Name);
        break;
    case Kategorie:
        if (role == Qt::DisplayRole)
            return r.text(F::Kategorie);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        break;
    case Bewertung:
        if (role == Qt::DecorationRole)
            return ServicePictures::rating(r.integer(F::Bewertung));
        break;
    case Ausgewaehlt:
        if (role == Qt::CheckStateRole)
            return r.boolean(F::Ausgewaehlt) ? Qt::Checked : Qt::Unchecked;
        break;
    case ZuletztRegistriert:
        if (role == Qt::DisplayRole) {
            // An empty date gives an empty cell. Otherwise the stored number goes through
            // TDateTime and is shown as the locale's short date.
            const std::optional<double> d = r.date(F::ZuletztRegistriert);
            return d ? m_locale.toString(TDateTime::toDateTime(*d).date(), QLocale::ShortFormat)
                     : QString();
        }
        break;
    case CodeFuerFlagge:
        if (role == Qt::DecorationRole) {
            const QPixmap flag = ServicePictures::flag(r.integer(F::CodeFuerFlagge));
            // A null picture (code 0 or outside the table) becomes an empty variant, so the view
            // draws no blank decoration.
            return flag.isNull() ? QVariant() : QVariant(flag);
        }
        break;
    default:
        break;
    }
    return {};
}

bool ServiceTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || index.column() != Ausgewaehlt || role != Qt::CheckStateRole)
        return false;
    // Any other check state, PartiallyChecked included, stores 0.
    const bool ticked = value.toInt() == Qt::Checked;
    if (!storeTick(index.row(), ticked))
        return false;
    Q_EMIT tickChangedByUser(index.row());
    return true;
}

bool ServiceTableModel::toggleTick(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    // Stores the opposite of the tick the record holds now.
    if (!storeTick(row, !m_data.viewRecord(row).boolean(F::Ausgewaehlt)))
        return false;
    Q_EMIT tickChangedByUser(row);
    return true;
}

bool ServiceTableModel::storeTick(int row, bool ticked)
{
    try {
        m_data.setRowValue(row, F::Ausgewaehlt, ticked ? 1 : 0);
    } catch (const SdError& e) {
        // The data module dropped the edit; the row shows what the table holds.
        Platform::messages().error(e.text());
        // Refreshes the row so the view shows the value the table still holds again, if the row
        // still exists.
        if (row < rowCount())
            Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
        return false;
    }
    return true;
}

Qt::ItemFlags ServiceTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == Ausgewaehlt)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ServiceTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    // The texts follow the order of the column enum and are not translated.
    static const char* const names[ColumnCount] = {"Name", "Kategorie", "Bewertung", "Ausgewaehlt",
                                                   "ZuletztRegistriert", "CodeFuerFlagge"};
    return QString::fromLatin1(names[section]);
}
