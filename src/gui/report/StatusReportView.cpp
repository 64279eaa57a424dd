/*
 * Shows a StatusReportModel through a StatusReportFilter proxy in a tree view. The combo box picks
 * the view, which sets both the model's view and the filter's number. The check box picks which of
 * the two stored report pointers fill() reads. setReports() only stores the pointers; rows appear
 * when fill() runs. A double-click or Enter maps the proxy row back to the model and lets
 * decideReplyPage choose a message or OpenLocalPage. Every change of view, data, locale or
 * language ends in applyColumns().
 */
#include "gui/report/StatusReportView.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/project/TStatusbericht.h"
#include "gui/platform/OpenWebAddress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTreeView>
#include <QVBoxLayout>


StatusReportView::StatusReportView(QWidget* parent)
    : QWidget(parent)
    , m_model(new StatusReportModel(this))
    , m_filter(new StatusReportFilter(this))
{
    setObjectName(QStringLiteral("StatusReportView"));
    // The tree sees the filter, so its indexes are proxy indexes and must go through mapToSource
    // before the model can use them.
    m_filter->setSourceModel(m_model);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("grpStatusbericht"));
    outer->addWidget(m_group);
    auto* layout = new QVBoxLayout(m_group);

    auto* top = new QHBoxLayout;
    m_viewLabel = new QLabel(m_group);
    m_viewLabel->setObjectName(QStringLiteral("lblAnsicht"));
    m_viewChooser = new QComboBox(m_group);
    m_viewChooser->setObjectName(QStringLiteral("cbAnsicht"));
    m_viewChooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_viewLabel->setBuddy(m_viewChooser);
    // Items are added with empty texts, which retranslateUi() fills in; item i stands for View(i),
    // an order that setView() and the activated handler rely on.
    for (int i = 0; i < StatusReportModel::kViewCount; ++i)
        m_viewChooser->addItem(QString(), i);
    m_onlyCurrent = new QCheckBox(m_group);
    m_onlyCurrent->setObjectName(QStringLiteral("chkNurAktuelleAnmeldungenImStatusZeigen"));
    top->addWidget(m_viewLabel);
    top->addWidget(m_viewChooser);
    top->addSpacing(16);
    top->addWidget(m_onlyCurrent);
    top->addStretch(1);
    layout->addLayout(top);

    m_tree = new QTreeView(m_group);
    m_tree->setObjectName(QStringLiteral("OvcDataReportViewStatus"));
    m_tree->setModel(m_filter);
    m_tree->setRootIsDecorated(false);
    m_tree->setUniformRowHeights(true);
    m_tree->setSortingEnabled(true);
    // Column -1 keeps the model's own row order until the user clicks a header.
    m_tree->sortByColumn(-1, Qt::AscendingOrder);
    m_tree->setAlternatingRowColors(true);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->header()->setStretchLastSection(true);
    layout->addWidget(m_tree, 1);

    // setCurrentIndex does not emit activated, so only the combo box changes here and setView() is
    // not called.
    m_viewChooser->setCurrentIndex(int(StatusReportModel::View::Standard));
    applyColumns();
    // activated fires only for the user's choice, so the program's own setCurrentIndex in
    // setView() does not loop back.
    connect(m_viewChooser, &QComboBox::activated, this,
            [this](int index) { setView(StatusReportModel::View(index)); });
    // A user click rebuilds the list from the other report at once.
    connect(m_onlyCurrent, &QCheckBox::clicked, this, &StatusReportView::fill);
    connect(m_tree, &QTreeView::doubleClicked, this, &StatusReportView::openReplyPage);
    // Enter on a row does what a double-click does (activated() would also come with the
    // double-click itself, and on some desktops with a single click).
    m_tree->installEventFilter(this);
    retranslateUi();
}

void StatusReportView::setReports(const TStatusbericht* projectReport,
                                  const TStatusbericht* currentRunReport)
{
    // The pointers are stored, not owned; they must outlive every later fill().
    m_projectReport = projectReport;
    m_currentRunReport = currentRunReport;
}

void StatusReportView::setLocale(const QLocale& locale)
{
    // The model formats its values by the locale, so column widths are fitted again afterwards.
    m_model->setLocale(locale);
    applyColumns();
}

bool StatusReportView::onlyCurrentRun() const
{
    return m_onlyCurrent->isChecked();
}

void StatusReportView::fill()
{
    // The check box decides which stored report is read.
    const TStatusbericht* source = onlyCurrentRun() ? m_currentRunReport : m_projectReport;
    // A missing current-run report empties the list; a missing project report returns without
    // touching the rows.
    if (!source) {
        if (onlyCurrentRun())
            m_model->setRows({});
        return;
    }
    try {
        // If the model throws while filling, the list is emptied and an error is reported; the
        // columns are fitted either way.
        m_model->fill(*source);
    } catch (const std::exception&) {
        m_model->setRows({});
        Platform::messages().error(tr("Error no. 779201 - Error during report generation!", "IDS_86"));
    }
    applyColumns();
}

void StatusReportView::setView(StatusReportModel::View view)
{
    m_model->setView(view);
    m_filter->setFilterNumber(StatusReportModel::filterOf(view));
    // The comparison skips setting an index the combo box already shows, as when the user's own
    // choice calls here.
    if (m_viewChooser->currentIndex() != int(view))
        m_viewChooser->setCurrentIndex(int(view));
    // Expand indicators are shown only for the Statuscode and Erfolg views.
    m_tree->setRootIsDecorated(view == StatusReportModel::View::Statuscode
                               || view == StatusReportModel::View::Erfolg);
    applyColumns();
}

void StatusReportView::applyColumns()
{
    const auto columns = StatusReportModel::columnsOf(m_model->view());
    // Each column pair carries a width: above 0 is a fixed width in pixels, otherwise the column
    // fits its contents. For {(a,120),(b,0)}, column 0 gets 120 px and column 1 is resized to its
    // contents.
    for (int c = 0; c < int(columns.size()); ++c) {
        if (columns.at(c).second > 0)
            m_tree->setColumnWidth(c, columns.at(c).second);
        else
            m_tree->resizeColumnToContents(c);
    }
    // Every nested row is shown open.
    m_tree->expandAll();
}

void StatusReportView::print(QPrinter& printer) const
{
    QTextDocument document;
    // The HTML is built from the filter, so the printout holds the rows the active view shows,
    // under that view's title.
    document.setHtml(statusReportHtml(*m_filter, StatusReportModel::viewTitle(m_model->view())));
    document.print(&printer);
}

void StatusReportView::printWithDialog()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print status report"));
    // Only an accepted dialog prints; cancelling leaves the printer unused.
    if (dialog.exec() == QDialog::Accepted)
        print(printer);
}

void StatusReportView::openReplyPage(const QModelIndex& proxyIndex)
{
    // The tree's proxy index is mapped to the model's row before the decision is made.
    const QModelIndex index = m_filter->mapToSource(proxyIndex);
    const ReplyPageDecision d = decideReplyPage(m_model->rowAt(index));
    Messages& messages = Platform::messages();
    switch (d.kind) {
    case ReplyPageDecision::Kind::NoSelection:
        // No message is shown when no row is chosen.
        break;
    case ReplyPageDecision::Kind::NotSuccessful:
        messages.information(tr("In case of  a failed submission, search services reply page cannot "
                                "be saved. Only reply pages of successfully completed submissions are "
                                "displayed upon double-click.",
                                "IDS_100"));
        break;
    case ReplyPageDecision::Kind::NoPage:
        messages.information(tr("There is no reply page for this file. Note that no reply page is "
                                "saved for manual submissions.",
                                "IDS_102"));
        break;
    case ReplyPageDecision::Kind::Missing:
        messages.information(tr("File %1 could not be found. File has probably been deleted.", "IDS_101")
                                 .arg(d.path));
        break;
    case ReplyPageDecision::Kind::NotAPage:
        messages.information(tr("File %1 is not a stored reply page (.htm or .html) and is not opened.",
                                "IDS_KeineAntwortseite")
                                 .arg(d.path));
        break;
    case ReplyPageDecision::Kind::Open:
        // OpenLocalPage itself warns when no browser can be started.
        OpenLocalPage(d.path);
        break;
    }
}

bool StatusReportView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter both open the current row; returning true keeps the tree from acting on
        // the key as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openReplyPage(m_tree->currentIndex());
            return true;
        }
    }
    // All other events take the normal path.
    return QWidget::eventFilter(watched, event);
}

void StatusReportView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void StatusReportView::retranslateUi()
{
    m_group->setTitle(tr("Status report"));
    m_viewLabel->setText(tr("&Show status report:"));
    m_onlyCurrent->setText(tr("&Only current submissions "));
    // Item texts are set by position, matching the View order the items were added in.
    for (int i = 0; i < StatusReportModel::kViewCount; ++i)
        m_viewChooser->setItemText(i, StatusReportModel::viewTitle(StatusReportModel::View(i)));
    // The model's texts change with the language, and so do the widths the columns need.
    m_model->retranslate();
    applyColumns();
}
