#include "gui/evaluation/TfrmAuswertung.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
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

    auto* column = new QVBoxLayout(pnlMain());
    m_intro = new QLabel(pnlMain());
    m_intro->setObjectName(QStringLiteral("lblEinleitung"));
    m_intro->setWordWrap(true);
    column->addWidget(m_intro);

    auto* splitter = new QSplitter(Qt::Vertical, pnlMain());
    m_list = new QTreeWidget(splitter);
    m_list->setObjectName(QStringLiteral("StatusReport"));
    m_list->setColumnCount(3);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            showDetails(m_list->indexOfTopLevelItem(item));
    });
    connect(m_list, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { showDetails(m_list->indexOfTopLevelItem(item)); });
    m_details = new QTextEdit(splitter);
    m_details->setObjectName(QStringLiteral("RichEdit1"));
    m_details->setReadOnly(true);
    m_details->setAcceptRichText(false);
    column->addWidget(splitter, 1);

    m_status = new QLabel(pnlMain());
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->setAutoFillBackground(true);
    m_status->setMargin(4);
    column->addWidget(m_status);

    resize(520, 460);
    retranslate();
}

void TfrmAuswertung::evaluate()
{
    m_result
        = SiteEvaluation::evaluate(m_title, m_keywords, m_description, m_refreshDelay, locale());
    m_list->clear();
    for (int i = 0; i < m_result.elements.size(); ++i) {
        const SiteEvaluation::ElementResult& element = m_result.elements.at(i);
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, element.name);
        item->setText(1, element.rating);
        item->setText(2, m_result.rowValues.value(i));
    }
    fitColumns();
    m_status->setText(m_result.statusText);
    QPalette palette = m_status->palette();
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
    if (m_shown >= 0)
        showDetails(m_shown);
    else
        m_details->clear();
}

void TfrmAuswertung::fitColumns()
{
    // The design widths, widened where a text of the language would be cut.
    static constexpr int kDesignWidths[3] = { 113, 100, 119 };
    const int margin = 2 * m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 8;
    for (int column = 0; column < 3; ++column) {
        int width = m_list->header()->sectionSizeHint(column);
        for (int row = 0; row < m_list->topLevelItemCount(); ++row)
            width = qMax(width, m_list->fontMetrics().horizontalAdvance(m_list->topLevelItem(row)->text(column)) + margin);
        m_list->setColumnWidth(column, qMax(kDesignWidths[column], width));
    }
}

void TfrmAuswertung::showDetails(int index)
{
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
        if (!first)
            cursor.insertBlock();
        first = false;
        const QTextCharFormat& format = part.style == SiteEvaluation::DetailPart::Style::Heading
            ? heading
            : part.style == SiteEvaluation::DetailPart::Style::BoldUnderlined ? strong
                                                                              : plain;
        // insertText never interprets markup: a title "<b>" stays visible as it is.
        QString text = part.text;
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
    TfrmSdDialogfeld::changeEvent(event);
}

void TfrmAuswertung::retranslate()
{
    setWindowTitle(tr("Ranking"));
    m_intro->setText(tr("Here is the evaluation of your website. You can decide whether it is "
                        "ready for submission or not."));
    setWndDescription(m_intro->text());
    m_list->setHeaderLabels({ tr("Element"), tr("Status"), tr("Rating") });
    evaluate();
}
