/*
 * Presents the entries of a status report as an item model for the report view. fill copies each
 * entry of a TStatusbericht into a StatusReportRow. Depending on the view, the model is a flat
 * list of these rows or, in the Statuscode and Erfolg views, a two-level tree whose top rows are
 * groups of row indices built by regroup. Each change of rows, view or language resets the model
 * and rebuilds the groups. StatusReportFilter sits on top to keep only successful or failed rows
 * and to sort by SortRole; decideReplyPage judges a row's reply page, and statusReportHtml prints
 * whatever rows a model exposes as an HTML table.
 */
#include "core/report/StatusReportModel.h"

#include "core/platform/TDateTime.h"
#include "core/project/TStatusbericht.h"
#include "core/submit/ResultCodes.h"

#include <QFileInfo>
#include <QMap>

bool StatusReportRow::success() const
{
    // The Yes/No text, the success groups and the filter all follow this test; BuildLists in the
    // formatted report uses ResultCodes::isSuccessInFormattedReport instead.
    return ResultCodes::isSuccessInReportView(code);
}

StatusReportModel::StatusReportModel(QObject* parent)
    : QAbstractItemModel(parent)
{
}

void StatusReportModel::fill(const TStatusbericht& report)
{
    QList<StatusReportRow> rows;
    rows.reserve(report.Count());
    for (int i = 0; i < report.Count(); ++i) {
        const TStatusberichtItem* item = report.Items(i);
        rows.append({item->Suchdienst(), item->Date(), item->Details().Fehlercode(),
                     item->Details().Fehlermeldung(), item->Details().PfadAntwortSeite()});
    }
    setRows(rows);
}

void StatusReportModel::setRows(const QList<StatusReportRow>& rows)
{
    beginResetModel();
    m_rows = rows;
    // Groups are rebuilt between the begin and end of the reset, so views never see indices of the
    // old grouping.
    regroup();
    endResetModel();
}

void StatusReportModel::setView(View view)
{
    // Setting the same view again causes no reset, so the view keeps its expansion and selection.
    if (view == m_view)
        return;
    beginResetModel();
    m_view = view;
    regroup();
    endResetModel();
}

void StatusReportModel::setLocale(const QLocale& locale)
{
    m_locale = locale;
    // The reset is needed because the date texts and the Erfolg group labels come from fieldText.
    retranslate();
}

void StatusReportModel::retranslate()
{
    beginResetModel();
    // The Erfolg groups carry translated Yes/No labels, so they are rebuilt in the new language.
    regroup();
    endResetModel();
}

bool StatusReportModel::grouped() const
{
    return m_view == View::Statuscode || m_view == View::Erfolg;
}

void StatusReportModel::regroup()
{
    m_groups.clear();
    if (!grouped())
        return;
    // Codes in numeric order, the success texts in text order.
    QMap<qint64, Group> byKey;
    for (int i = 0; i < m_rows.size(); ++i) {
        const StatusReportRow& row = m_rows.at(i);
        // In the Erfolg view the key is 1 or 0; each row writes the label its group already has,
        // so repeating the write changes nothing.
        const qint64 key = m_view == View::Statuscode ? qint64(row.code) : (row.success() ? 1 : 0);
        Group& group = byKey[key];
        group.key = m_view == View::Statuscode ? QString::number(row.code) : fieldText(row, Field::Success);
        group.rows.append(i);
    }
    // QMap yields the groups in key order, so codes come as 200 before 404 whatever the row order;
    // within a group, rows keep their report order.
    for (const Group& group : std::as_const(byKey))
        m_groups.append(group);
    // Success groups are sorted again by their translated labels, so their order follows the words
    // of the language.
    if (m_view == View::Erfolg)
        std::sort(m_groups.begin(), m_groups.end(),
                  [](const Group& a, const Group& b) { return a.key.localeAwareCompare(b.key) < 0; });
}

QString StatusReportModel::viewTitle(View view)
{
    switch (view) {
    case View::Statuscode: return tr("Status code", "IDS_30");
    case View::Standard: return tr("Standard", "IDS_31");
    case View::Erfolg: return tr("Success", "IDS_32");
    case View::OnlySuccessful: return tr("Only successful submissions", "IDS_33");
    case View::OnlyFailed: return tr("Only failed submissions", "IDS_34");
    }
    return {};
}

int StatusReportModel::filterOf(View view)
{
    // The numbers match StatusReportFilter: 1 keeps successes, 2 keeps failures and 0 keeps all
    // rows.
    return view == View::OnlySuccessful ? 1 : view == View::OnlyFailed ? 2 : 0;
}

QList<std::pair<StatusReportModel::Field, int>> StatusReportModel::columnsOf(View view)
{
    // In the Statuscode view the code comes first; in every view the group label goes into column
    // 0.
    if (view == View::Statuscode)
        return {{Field::Code, 0}, {Field::Success, 0}, {Field::Service, 200}, {Field::Date, 130},
                {Field::Message, 200}};
    return {{Field::Success, 0}, {Field::Service, 200}, {Field::Date, 130}, {Field::Code, 0},
            {Field::Message, 200}};
}

QString StatusReportModel::fieldCaption(Field field)
{
    switch (field) {
    case Field::Success: return tr("Success", "IDS_25");
    case Field::Service: return tr("Search service", "IDS_26");
    case Field::Date: return tr("Date", "IDS_27");
    case Field::Code: return tr("Code", "IDS_28");
    case Field::Message: return tr("Message", "IDS_29");
    }
    return {};
}

QString StatusReportModel::fieldText(const StatusReportRow& row, Field field) const
{
    switch (field) {
    case Field::Success: return row.success() ? tr("Yes", "IDS_84") : tr("No", "IDS_85");
    case Field::Service: return row.service;
    case Field::Date: {
        // A date that TDateTime cannot convert shows as empty text.
        const QDateTime date = TDateTime::toDateTime(row.date);
        return date.isValid() ? m_locale.toString(date, QLocale::ShortFormat) : QString();
    }
    case Field::Code: return QString::number(row.code);
    case Field::Message: return row.message;
    }
    return {};
}

const StatusReportRow* StatusReportModel::rowAt(const QModelIndex& index) const
{
    // Indices of other models, such as a proxy's, are refused; they must first be mapped to this
    // model.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    if (!grouped())
        return index.row() < m_rows.size() ? &m_rows.at(index.row()) : nullptr;
    const quintptr group = index.internalId();
    // internalId 0 is a group row itself, which has no report row.
    if (group == 0 || group > quintptr(m_groups.size()))
        return nullptr;
    const QList<int>& rows = m_groups.at(int(group - 1)).rows;
    return index.row() < rows.size() ? &m_rows.at(rows.at(index.row())) : nullptr;
}

QModelIndex StatusReportModel::index(int row, int column, const QModelIndex& parent) const
{
    // Checking against rowCount(parent) also refuses children of child rows, since those have no
    // rows.
    if (row < 0 || column < 0 || column >= columnCount(parent) || row >= rowCount(parent))
        return {};
    // internalId 0: a top-level row; n > 0: a row of group n - 1.
    return createIndex(row, column, parent.isValid() ? quintptr(parent.row() + 1) : quintptr(0));
}

QModelIndex StatusReportModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return {};
    // The parent is group row internalId - 1, always in column 0, the only column for which
    // rowCount gives children.
    return createIndex(int(child.internalId() - 1), 0, quintptr(0));
}

int StatusReportModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return grouped() ? int(m_groups.size()) : int(m_rows.size());
    // Only column 0 of a group row has children; a child row, whose internalId is not 0, has none.
    if (parent.column() != 0 || !grouped() || parent.internalId() != 0 || parent.row() >= m_groups.size())
        return 0;
    return int(m_groups.at(parent.row()).rows.size());
}

int StatusReportModel::columnCount(const QModelIndex&) const
{
    return int(columnsOf(m_view).size());
}

QVariant StatusReportModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= columnCount())
        return {};
    const Field field = columnsOf(m_view).at(index.column()).first;
    // A group "404" with two rows shows "404 (2)" in column 0 and nothing in the other columns;
    // SortRole gives the same text.
    if (grouped() && index.internalId() == 0) {
        if (index.row() >= m_groups.size())
            return {};
        const Group& group = m_groups.at(index.row());
        if (role == GroupRole)
            return true;
        if ((role == Qt::DisplayRole || role == SortRole) && index.column() == 0)
            return QStringLiteral("%1 (%2)").arg(group.key).arg(group.rows.size());
        return {};
    }
    const StatusReportRow* row = rowAt(index);
    if (!row)
        return {};
    switch (role) {
    case Qt::DisplayRole: return fieldText(*row, field);
    case Qt::ToolTipRole: return field == Field::Message ? row->message : QVariant();
    case CodeRole: return row->code;
    case SuccessRole: return row->success();
    case ReplyPathRole: return row->replyPath;
    case GroupRole: return false;
    case SortRole:
        // Codes sort as numbers, so 9 comes before 10, and dates sort by their stored value rather
        // than by the locale's text.
        if (field == Field::Date)
            return row->date;
        if (field == Field::Code)
            return row->code;
        return fieldText(*row, field);
    default: return {};
    }
}

QVariant StatusReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return fieldCaption(columnsOf(m_view).at(section).first);
}

// --- filter ----------------------------------------------------------------------------------

StatusReportFilter::StatusReportFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // With recursive filtering a group row is kept whenever a row below it passes, even though
    // filterAcceptsRow refuses group rows under filters 1 and 2.
    setRecursiveFilteringEnabled(true);
    setSortRole(StatusReportModel::SortRole);
}

void StatusReportFilter::setFilterNumber(int number)
{
    m_filter = number;
    // Runs the filter again over all rows with the new number.
    invalidateFilter();
}

bool StatusReportFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (index.data(StatusReportModel::GroupRole).toBool())
        return m_filter == 0; // shown by the recursive filter when a row below is
    if (m_filter == 0)
        return true;
    const bool success = index.data(StatusReportModel::SuccessRole).toBool();
    return m_filter == 1 ? success : !success;
}

// --- double-click and printing --------------------------------------------------------------

ReplyPageDecision decideReplyPage(const StatusReportRow* row)
{
    ReplyPageDecision d;
    if (!row)
        return d;
    // The checks go from the row to the file: a failed submission, no path, a path that does not
    // exist, then anything that is not an .htm or .html file; only a row that passes all of them
    // gives Open.
    if (!row->success()) {
        d.kind = ReplyPageDecision::Kind::NotSuccessful;
        return d;
    }
    d.path = row->replyPath.trimmed();
    if (d.path.isEmpty()) {
        d.kind = ReplyPageDecision::Kind::NoPage;
        return d;
    }
    const QFileInfo info(d.path);
    if (!info.exists()) {
        d.kind = ReplyPageDecision::Kind::Missing;
        return d;
    }
    // The suffix is compared without case, so REPLY.HTML gives Open, while a folder named x.htm
    // gives NotAPage.
    const QString suffix = info.suffix().toLower();
    d.kind = info.isFile() && (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        ? ReplyPageDecision::Kind::Open
        : ReplyPageDecision::Kind::NotAPage;
    return d;
}

namespace {

void appendRows(const QAbstractItemModel& model, const QModelIndex& parent, int columns, QString& html)
{
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex first = model.index(r, 0, parent);
        // A group becomes one bold row spanning all columns, followed by its own rows.
        if (first.data(StatusReportModel::GroupRole).toBool()) {
            html += QStringLiteral("<tr><td colspan=\"%1\"><b>%2</b></td></tr>")
                        .arg(columns)
                        .arg(first.data().toString().toHtmlEscaped());
            appendRows(model, first, columns, html);
            continue;
        }
        html += QStringLiteral("<tr>");
        for (int c = 0; c < columns; ++c)
            html += QStringLiteral("<td>") + model.index(r, c, parent).data().toString().toHtmlEscaped()
                + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
}

} // namespace

QString statusReportHtml(const QAbstractItemModel& model, const QString& title)
{
    // Column count, captions and rows come from the given model, so a StatusReportFilter prints
    // exactly the rows it shows, in its sort order.
    const int columns = model.columnCount();
    QString html = QStringLiteral("<html><body><h2>") + title.toHtmlEscaped()
        + QStringLiteral("</h2><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    for (int c = 0; c < columns; ++c)
        html += QStringLiteral("<th>") + model.headerData(c, Qt::Horizontal).toString().toHtmlEscaped()
            + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    appendRows(model, {}, columns, html);
    html += QStringLiteral("</table></body></html>");
    return html;
}
