#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QString>

class TStatusbericht;

// One submission result as the status report view lists it.
struct StatusReportRow
{
    QString service;
    double date = 0.0; // TDateTime
    int code = 0;
    QString message;
    QString replyPath;

    // Success is decided by the code (0 to 399), never by a translated text.
    bool success() const;
};

// The results of a report as a tree: plain rows, or rows below one group row per value
// of the view's grouping field (the code, or success). Columns and grouping follow the
// chosen view; the filter of the last two views is StatusReportFilter's.
class StatusReportModel final : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum class View { Statuscode, Standard, Erfolg, OnlySuccessful, OnlyFailed };
    static constexpr int kViewCount = 5;
    enum class Field { Success, Service, Date, Code, Message };
    enum Role { CodeRole = Qt::UserRole + 1, SuccessRole, ReplyPathRole, GroupRole, SortRole };

    explicit StatusReportModel(QObject* parent = nullptr);

    // Replaces the rows with copies of the report's entries, in report order.
    void fill(const TStatusbericht& report);
    void setRows(const QList<StatusReportRow>& rows);
    const QList<StatusReportRow>& rows() const { return m_rows; }

    void setView(View view);
    View view() const { return m_view; }
    // Texts and dates in the user-interface language; headers and "Yes"/"No" follow.
    void setLocale(const QLocale& locale);
    void retranslate();

    static QString viewTitle(View view);
    // The filter number of a view: 1 only successful, 2 only failed, 0 none.
    static int filterOf(View view);
    // The fields of a view, in column order, with the widths in pixels (0: fit).
    static QList<std::pair<Field, int>> columnsOf(View view);

    // The row behind an index of this model (nullptr for a group row or an invalid one).
    const StatusReportRow* rowAt(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Group
    {
        QString key;
        QList<int> rows; // indexes into m_rows
    };
    void regroup();
    bool grouped() const;
    QString fieldText(const StatusReportRow& row, Field field) const;
    static QString fieldCaption(Field field);

    QList<StatusReportRow> m_rows;
    QList<Group> m_groups;
    View m_view = View::Standard;
    QLocale m_locale;
};

// The filter of the views "Only successful submissions" and "Only failed submissions",
// by result code; groups without a visible row are hidden.
class StatusReportFilter final : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit StatusReportFilter(QObject* parent = nullptr);
    void setFilterNumber(int number);
    int filterNumber() const { return m_filter; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_filter = 0;
};

// What a double-click on a report row leads to.
struct ReplyPageDecision
{
    enum class Kind { NoSelection, NotSuccessful, NoPage, Missing, NotAPage, Open };
    Kind kind = Kind::NoSelection;
    QString path; // trimmed; for Missing, NotAPage and Open
};

// A page is opened only when the entry succeeded, names a path, and that path is an
// existing .htm or .html file (a path from a project file could name anything).
ReplyPageDecision decideReplyPage(const StatusReportRow* row);

// The rows of the view as the filter shows them, as an HTML table for printing.
QString statusReportHtml(const QAbstractItemModel& model, const QString& title);
