/*
 * Builds the two-tab ranking dialog and fills it. The classic tab rates title, keywords,
 * description and refresh delay through SiteEvaluation; the second tab lists a TodaysChecks
 * report. The constructor fills neither tab itself: retranslate sets the texts and then calls
 * evaluate and fillChecks, so each language change re-rates the page under the current locale and
 * rebuilds both lists. The remembered selections m_shown and m_checkShown survive these rebuilds,
 * so the element or check the user was reading is shown again in the new language.
 */
#include "gui/evaluation/TfrmAuswertung.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmAuswertung::TfrmAuswertung(const QString& title, int refreshDelay, const QString& keywords,
                               const QString& description, QWidget* parent)
    : TfrmSdDialogfeld(parent)
    , m_title(title)
    , m_refreshDelay(refreshDelay)
    , m_keywords(keywords)
    , m_description(description)
{
    setObjectName(QStringLiteral("tfrmauswertung"));
    setHelpContext(kHelpContext);
    setModal(true);
    // Only OK closes the window (Esc too); there is nothing to cancel.
    btnAbbruch()->hide();

    // Zero margins let the tab widget fill the main panel up to its edges.
    auto* outer = new QVBoxLayout(pnlMain());
    outer->setContentsMargins(0, 0, 0, 0);
    m_parts = new QTabWidget(pnlMain());
    m_parts->setObjectName(QStringLiteral("tabTeile"));
    outer->addWidget(m_parts);
    auto* classic = new QWidget(m_parts);
    classic->setObjectName(QStringLiteral("tabKlassisch"));
    m_parts->addTab(classic, QString());
    auto* column = new QVBoxLayout(classic);
    m_intro = new QLabel(classic);
    m_intro->setObjectName(QStringLiteral("lblEinleitung"));
    m_intro->setWordWrap(true);
    column->addWidget(m_intro);

    auto* splitter = new QSplitter(Qt::Vertical, classic);
    m_list = new QTreeWidget(splitter);
    m_list->setObjectName(QStringLiteral("StatusReport"));
    m_list->setColumnCount(3);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    // currentItemChanged covers moves by keyboard. It also fires with a null item when the list is
    // cleared, hence the guard.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            showDetails(m_list->indexOfTopLevelItem(item));
    });
    // A click on the item that is already current sends no change signal; this connection shows
    // its details again anyway.
    connect(m_list, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { showDetails(m_list->indexOfTopLevelItem(item)); });
    m_details = new QTextEdit(splitter);
    m_details->setObjectName(QStringLiteral("RichEdit1"));
    m_details->setReadOnly(true);
    m_details->setAcceptRichText(false);
    column->addWidget(splitter, 1);

    m_status = new QLabel(classic);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->setAutoFillBackground(true);
    m_status->setMargin(4);
    column->addWidget(m_status);

    auto* today = new QWidget(m_parts);
    today->setObjectName(QStringLiteral("tabHeute"));
    m_parts->addTab(today, QString());
    auto* todayColumn = new QVBoxLayout(today);
    m_checksIntro = new QLabel(today);
    m_checksIntro->setObjectName(QStringLiteral("lblHeuteEinleitung"));
    m_checksIntro->setWordWrap(true);
    todayColumn->addWidget(m_checksIntro);
    auto* todaySplitter = new QSplitter(Qt::Vertical, today);
    m_checks = new QTreeWidget(todaySplitter);
    m_checks->setObjectName(QStringLiteral("lstHeutigePruefungen"));
    m_checks->setColumnCount(3);
    m_checks->setUniformRowHeights(true);
    m_checks->setAllColumnsShowFocus(true);
    connect(m_checks, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Group header rows carry no UserRole data, so selecting them leaves the details as they
        // are. Check rows store their index into the report.
        if (item && item->data(0, Qt::UserRole).isValid())
            showCheck(item->data(0, Qt::UserRole).toInt());
    });
    connect(m_checks, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (item && item->data(0, Qt::UserRole).isValid())
            showCheck(item->data(0, Qt::UserRole).toInt());
    });
    m_checkDetails = new QTextEdit(todaySplitter);
    m_checkDetails->setObjectName(QStringLiteral("txtPruefungDetails"));
    m_checkDetails->setReadOnly(true);
    m_checkDetails->setAcceptRichText(false);
    // With stretch factors of 3 and 1, the check list gets three quarters of any extra height and
    // the details one quarter.
    todaySplitter->setStretchFactor(0, 3);
    todaySplitter->setStretchFactor(1, 1);
    todayColumn->addWidget(todaySplitter, 1);
    m_checkSummary = new QLabel(today);
    m_checkSummary->setObjectName(QStringLiteral("lblHeuteErgebnis"));
    m_checkSummary->setTextFormat(Qt::PlainText);
    m_checkSummary->setWordWrap(true);
    m_checkSummary->setAutoFillBackground(true);
    m_checkSummary->setMargin(4);
    todayColumn->addWidget(m_checkSummary);
    // Help tells about the part that is shown.
    connect(m_parts, &QTabWidget::currentChanged, this, [this](int index) {
        setHelpContext(index == 1 ? kTodaysChecksHelpContext : kHelpContext);
    });

    resize(720, 560);
    // Runs last because it needs every widget. It also performs the first evaluation and the first
    // fill of the checks list.
    retranslate();
}

void TfrmAuswertung::setTodaysChecks(const TodaysChecks::Report& report)
{
    m_report = report;
    // Reset before refilling, so an index that belonged to the previous report is not shown again
    // from the new one.
    m_checkShown = -1;
    fillChecks();
}

void TfrmAuswertung::fillChecks()
{
    m_checks->clear();
    m_checkDetails->clear();
    QPalette palette = m_checkSummary->palette();
    // Without a report, both lists stay empty and the summary keeps its palette, only with the
    // "not run" text.
    if (!m_report) {
        m_checkSummary->setText(tr("Today's checks were not run."));
        m_checkSummary->setPalette(palette);
        return;
    }
    QTreeWidgetItem* groupItem = nullptr;
    std::optional<TodaysChecks::Group> group;
    int counts[3] = { 0, 0, 0 };
    for (int i = 0; i < m_report->checks.size(); ++i) {
        const TodaysChecks::Check& check = m_report->checks.at(i);
        // A header is started whenever a check's group differs from the one before it. If a group
        // appears again after another group, it gets a second header.
        if (!group || *group != check.group) {
            group = check.group;
            groupItem = new QTreeWidgetItem(m_checks);
            groupItem->setText(0, TodaysChecks::groupName(check.group));
            QFont bold = groupItem->font(0);
            bold.setBold(true);
            groupItem->setFont(0, bold);
            groupItem->setFirstColumnSpanned(true);
            groupItem->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(groupItem);
        item->setText(0, TodaysChecks::checkName(check.id));
        item->setText(1, TodaysChecks::outcomeName(check.outcome));
        item->setText(2, check.message);
        item->setToolTip(2, check.message);
        // Stores the index into m_report->checks, not the tree row, because the header rows shift
        // the row numbers.
        item->setData(0, Qt::UserRole, i);
        // The Result cell is light green by default, yellow for a warning and red for a failure.
        QColor background = QColor(0xc8, 0xf0, 0xc8);
        if (check.outcome == TodaysChecks::Outcome::Warning)
            background = QColor(0xff, 0xf0, 0x99);
        else if (check.outcome == TodaysChecks::Outcome::Failed)
            background = QColor(0xf4, 0xb4, 0xb4);
        item->setBackground(1, background);
        item->setForeground(1, Qt::black);
        // Counted by the outcome's value. The summary reads slot 0 as passed, slot 1 as warning
        // and slot 2 as failed.
        ++counts[int(check.outcome)];
    }
    m_checks->expandAll();
    m_checks->resizeColumnToContents(0);
    m_checks->resizeColumnToContents(1);
    m_checkSummary->setText(tr("%1 passed, %2 with a warning, %3 failed.")
                                .arg(counts[0])
                                .arg(counts[1])
                                .arg(counts[2]));
    // The summary takes the colour of the worst outcome. Counts {5,1,0} give yellow on black,
    // {5,1,1} give red with white text. An empty report reads "0 passed, 0 with a warning, 0
    // failed." on green.
    QColor background = Qt::green;
    QColor foreground = Qt::black;
    if (counts[2] > 0) {
        background = Qt::red;
        foreground = Qt::white;
    } else if (counts[1] > 0) {
        background = Qt::yellow;
    }
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, foreground);
    m_checkSummary->setPalette(palette);
    // Only after a retranslate is an index still set here: the same check is shown again with its
    // texts in the new language.
    if (m_checkShown >= 0)
        showCheck(m_checkShown);
}

void TfrmAuswertung::showCheck(int index)
{
    // Ignores indices from a missing report or out of range, so a stale index does nothing.
    if (!m_report || index < 0 || index >= m_report->checks.size())
        return;
    m_checkShown = index;
    const TodaysChecks::Check& check = m_report->checks.at(index);
    m_checkDetails->clear();
    QTextCursor cursor(m_checkDetails->document());
    QTextCharFormat heading;
    heading.setForeground(Qt::blue);
    heading.setFontWeight(QFont::Bold);
    heading.setFontUnderline(true);
    QTextCharFormat plain;
    cursor.insertText(TodaysChecks::checkName(check.id) + QStringLiteral(": ")
                          + TodaysChecks::outcomeName(check.outcome),
                      heading);
    cursor.insertBlock();
    cursor.insertText(check.message, plain);
    if (!check.advice.isEmpty()) {
        // Two block breaks leave one empty line between the message and the Advice heading.
        cursor.insertBlock();
        cursor.insertBlock();
        cursor.insertText(tr("Advice"), heading);
        cursor.insertBlock();
        cursor.insertText(check.advice, plain);
    }
    // Moves the cursor back to the start so the view opens at the heading, not at the end of the
    // inserted text.
    m_checkDetails->moveCursor(QTextCursor::Start);
}

void TfrmAuswertung::evaluate()
{
    // Passing the dialog's locale lets a language change re-rate with its formatting on the next
    // retranslate.
    m_result
        = SiteEvaluation::evaluate(m_title, m_keywords, m_description, m_refreshDelay, locale());
    m_list->clear();
    for (int i = 0; i < m_result.elements.size(); ++i) {
        const SiteEvaluation::ElementResult& element = m_result.elements.at(i);
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, element.name);
        item->setText(1, element.rating);
        // value(i) yields an empty string when there are fewer row values than elements, so such a
        // row stays blank in the third column.
        item->setText(2, m_result.rowValues.value(i));
    }
    // Must follow the filling, because the widths are measured from the row texts.
    fitColumns();
    m_status->setText(m_result.statusText);
    QPalette palette = m_status->palette();
    // Red on white is used for any band other than Yellow and Green.
    QColor background = Qt::red;
    QColor foreground = Qt::white;
    if (m_result.band == SiteEvaluation::Band::Yellow) {
        background = Qt::yellow;
        foreground = Qt::black;
    } else if (m_result.band == SiteEvaluation::Band::Green) {
        background = Qt::green;
        foreground = Qt::black;
    }
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, foreground);
    m_status->setPalette(palette);
    // Keeps the chosen element across a re-evaluation. With nothing chosen yet, the details box
    // stays empty.
    if (m_shown >= 0)
        showDetails(m_shown);
    else
        m_details->clear();
}

void TfrmAuswertung::fitColumns()
{
    // The design widths, widened where a text of the language would be cut.
    static constexpr int kDesignWidths[3] = { 113, 100, 119 };
    // Adds room for the focus frame on both sides plus 8 pixels. A frame margin of 1 gives a
    // margin of 10.
    const int margin = 2 * m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 8;
    for (int column = 0; column < 3; ++column) {
        int width = m_list->header()->sectionSizeHint(column);
        for (int row = 0; row < m_list->topLevelItemCount(); ++row)
            width = qMax(width, m_list->fontMetrics().horizontalAdvance(m_list->topLevelItem(row)->text(column)) + margin);
        // Example: a widest text of 150 pixels plus a margin of 10 gives 160, which beats the
        // design width of 113 for column 0. A column with short texts keeps its design width.
        m_list->setColumnWidth(column, qMax(kDesignWidths[column], width));
    }
}

void TfrmAuswertung::showDetails(int index)
{
    // indexOfTopLevelItem returns -1 for an item it does not find; this guard ignores such an
    // index along with any other out of range.
    if (index < 0 || index >= m_result.elements.size())
        return;
    m_shown = index;
    m_details->clear();
    QTextCursor cursor(m_details->document());
    QTextCharFormat plain;
    QTextCharFormat heading;
    heading.setForeground(Qt::blue);
    heading.setFontWeight(QFont::Bold);
    heading.setFontUnderline(true);
    QTextCharFormat strong;
    strong.setFontWeight(QFont::Bold);
    strong.setFontUnderline(true);
    bool first = true;
    for (const SiteEvaluation::DetailPart& part : SiteEvaluation::details(m_result, index)) {
        // Each part opens its own paragraph, except the first, which goes into the document's
        // existing empty block.
        if (!first)
            cursor.insertBlock();
        first = false;
        const QTextCharFormat& format = part.style == SiteEvaluation::DetailPart::Style::Heading
            ? heading
            : part.style == SiteEvaluation::DetailPart::Style::BoldUnderlined ? strong
                                                                              : plain;
        // insertText never interprets markup: a title "<b>" stays visible as it is.
        QString text = part.text;
        // CRLF is replaced first, so that one break becomes one separator and not two. Line
        // separators break the line inside the part's single paragraph.
        text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
        text.replace(QLatin1Char('\r'), QChar::LineSeparator);
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        cursor.insertText(text, format);
    }
    m_details->moveCursor(QTextCursor::Start);
}

void TfrmAuswertung::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base class still receives every event, including the language change.
    TfrmSdDialogfeld::changeEvent(event);
}

void TfrmAuswertung::retranslate()
{
    setWindowTitle(tr("Ranking"));
    m_intro->setText(tr("Here is the evaluation of your website. You can decide whether it is "
                        "ready for submission or not."));
    // The window description repeats the intro text, so it follows the language as well.
    setWndDescription(m_intro->text());
    m_list->setHeaderLabels({ tr("Element"), tr("Status"), tr("Rating") });
    m_parts->setTabText(0, tr("&Classic rating"));
    m_parts->setTabText(1, tr("&Today's checks"));
    m_checksIntro->setText(tr("Today's checks: can the page be indexed, will its snippet fit, will it "
                              "look right when shared. Click a check for its advice."));
    m_checks->setHeaderLabels({ tr("Check"), tr("Result"), tr("Message") });
    // Each retranslate also re-rates and refills. Both lists are therefore rebuilt on each
    // language change.
    evaluate();
    fillChecks();
}
