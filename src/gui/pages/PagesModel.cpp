/*
 * A table model with one row per known page of a site, plus a proxy that keeps only the rows of
 * one state. setPages() replaces all rows with a model reset. The locale and the language decide
 * only how cells are shown, so changing either re-announces every cell. The page's state is
 * computed for each data() call with StateOf, and is also published as kStateRole, which
 * PagesFilter compares against.
 */
#include "gui/pages/PagesModel.h"

#include "core/pages/PageSubmission.h"

#include <QBrush>
#include <QColor>
#include <QDateTime>
#include <QUrl>

PagesModel::PagesModel(QObject* parent)
    : QAbstractTableModel(parent)
{ }

void PagesModel::setPages(const QList<PageStore::Page>& pages)
{
    beginResetModel();
    m_pages = pages;
    endResetModel();
}

void PagesModel::setLocale(const QLocale& locale)
{
    m_locale = locale;
    // Every cell is re-announced because the date columns are formatted with the locale. An empty
    // model is skipped, since index(-1, …) would be invalid.
    if (!m_pages.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int PagesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_pages.size());
}

int PagesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString PagesModel::dateText(qint64 ms) const
{
    // A time of zero or less means no date and shows as an empty cell.
    return ms > 0 ? m_locale.toString(QDateTime::fromMSecsSinceEpoch(ms).toLocalTime(), QLocale::ShortFormat)
                  : QString();
}

QVariant PagesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pages.size())
        return {};
    const PageStore::Page& page = m_pages.at(index.row());
    // The state is computed for every role, because the state role, the colours and the state text
    // all depend on it.
    const PageStore::State state = StateOf(page);
    // The state role answers for any column; PagesFilter asks column 0.
    if (role == kStateRole)
        return int(state);
    // Only the State column is coloured: dark red for failed pages, blue for new and changed ones,
    // and the view's default for every other state.
    if (role == Qt::ForegroundRole && index.column() == State) {
        switch (state) {
        case PageStore::State::Failed: return QBrush(QColor(0xb0, 0x00, 0x00));
        case PageStore::State::New:
        case PageStore::State::Changed: return QBrush(QColor(0x00, 0x55, 0xaa));
        default: return {};
        }
    }
    if (role == Qt::ToolTipRole && index.column() == Result)
        return page.lastMessage;
    if (role == Qt::ToolTipRole && (index.column() == Source || index.column() == Address))
        return index.column() == Source ? page.source : page.url;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Address: return page.url;
    case State: return PageSubmission::StateText(state);
    case Source: {
        // The sitemap's own name says enough; the whole address is in the tool tip.
        const QUrl url(page.source);
        // A source whose path is, say, "/sitemap.xml" shows only that path. An invalid address, or
        // one whose path is empty or "/", shows the whole source.
        return url.isValid() && !url.path().isEmpty() && url.path() != QLatin1String("/") ? url.path() : page.source;
    }
    case Lastmod: return dateText(page.lastmodMs);
    case LastSubmission: return dateText(page.lastAttemptMs);
    case Result:
        // A page never submitted shows no answer at all. A status of 0 after an attempt shows "no
        // reply", and any other status shows its number.
        if (page.lastAttemptMs == 0)
            return QString();
        return page.lastStatus == 0 ? tr("no reply") : QString::number(page.lastStatus);
    default: return {};
    }
}

QVariant PagesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Address: return tr("Address");
    case State: return tr("State");
    case Source: return tr("Found in");
    case Lastmod: return tr("Last modified");
    case LastSubmission: return tr("Last submitted");
    case Result: return tr("Answer");
    default: return {};
    }
}

void PagesModel::retranslate()
{
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // Cells are re-announced too, because the state texts and "no reply" are translated.
    if (!m_pages.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

PagesFilter::PagesFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

void PagesFilter::setState(int state)
{
    m_state = state;
    // The filter is re-run over every row with the new state.
    invalidateFilter();
}

bool PagesFilter::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    // A negative state accepts every row.
    if (m_state < 0)
        return true;
    return sourceModel()->index(row, 0, parent).data(PagesModel::kStateRole).toInt() == m_state;
}
