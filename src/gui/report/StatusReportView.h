#pragma once

#include "core/report/StatusReportModel.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPrinter;
class QTreeView;
class TStatusbericht;

// The status report module: the submission results of the open project, or of the
// latest automatic run only, in one of five views; a double-click opens a stored reply
// page with the desktop's browser. The main window owns the Print, RTF report and Help
// commands beside it and calls fill() whenever the module is entered.
class StatusReportView final : public QWidget
{
    Q_OBJECT

public:
    explicit StatusReportView(QWidget* parent = nullptr);

    // The two reports the view can show; either may be null (no project open).
    void setReports(const TStatusbericht* projectReport, const TStatusbericht* currentRunReport);
    void setLocale(const QLocale& locale);

    // Rebuilds the list from the chosen report.
    void fill();

    void setView(StatusReportModel::View view);
    StatusReportModel::View view() const { return m_model->view(); }
    bool onlyCurrentRun() const;

    StatusReportModel* model() const { return m_model; }
    StatusReportFilter* filter() const { return m_filter; }
    QTreeView* tree() const { return m_tree; }

    // The active view as printed, into printer (the caller chose it).
    void print(QPrinter& printer) const;
    // The print dialog, then printing.
    void printWithDialog();

    // What a double-click on the current row does (messages go through Platform).
    void openReplyPage(const QModelIndex& proxyIndex);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslateUi();
    void applyColumns();

    const TStatusbericht* m_projectReport = nullptr;
    const TStatusbericht* m_currentRunReport = nullptr;
    StatusReportModel* m_model;
    StatusReportFilter* m_filter;
    QGroupBox* m_group;
    QLabel* m_viewLabel;
    QComboBox* m_viewChooser;
    QCheckBox* m_onlyCurrent;
    QTreeView* m_tree;
};
