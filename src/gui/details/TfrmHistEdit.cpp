/*
 * A dialog for editing a list of remembered text entries. The button row's commands add, remove,
 * edit, reorder, pick or clear rows of a list widget, and the status line shows the row count
 * against the maximum. Each row keeps the text it last accepted under a private data role, so an
 * edit that duplicates another row can be undone. The m_filling flag marks changes the code makes
 * itself, so that itemEdited ignores them. done() gathers the non-blank rows into m_entries
 * however the dialog ends, and Select stores the picked text before it accepts.
 */
#include "gui/details/TfrmHistEdit.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/TextLines.h"
#include "gui/app/HelpSystem.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Item data role that holds a row's last accepted text. itemEdited restores this text when a new
// text duplicates another row, and updates it otherwise.
constexpr int kOldTextRole = Qt::UserRole + 1;

// Draws the button icons from text glyphs at run time: one bold 15-pixel character centred on a
// transparent 20×20 pixmap.
QIcon glyphIcon(const QString& glyph)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(40, 70, 130));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}
} // namespace

// Builds the dialog from top to bottom: the button row, the list (the only part given stretch) and
// the status bar. It then wires the commands and fills one editable row per entry, in the given
// order.
TfrmHistEdit::TfrmHistEdit(const QStringList& entries, int maxCount, QWidget* parent)
    : QDialog(parent)
    , m_entries(entries)
    , m_maxCount(maxCount)
{
    setObjectName(QStringLiteral("TfrmHistEdit"));
    setMinimumSize(205, 200);
    resize(300, 320);
    HelpSystem::setHelpContext(this, kHelpContext);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("pnlButtons"));
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);
    m_add = makeButton("btnAdd", QStringLiteral("+"));
    m_remove = makeButton("btnRemove", QStringLiteral("\u2212"));
    m_change = makeButton("btnChange", QStringLiteral("\u270E"));
    m_up = makeButton("btnUp", QStringLiteral("\u25B2"));
    m_down = makeButton("btnDown", QStringLiteral("\u25BC"));
    m_select = makeButton("btnSelect", QStringLiteral("\u2713"));
    m_delete = makeButton("btnDelete", QStringLiteral("\u2715"));
    m_help = makeButton("btnHelp", QStringLiteral("?"));
    for (QToolButton* b : {m_add, m_remove, m_change, m_up, m_down, m_select, m_delete, m_help})
        row->addWidget(b);
    row->addStretch(1);
    column->addWidget(buttons);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("HistListView"));
    // ExtendedSelection lets several rows be removed or moved together. EditKeyPressed starts
    // editing only from the platform edit key or from editItem(), which leaves a double-click free
    // to pick the entry.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::EditKeyPressed);
    column->addWidget(m_list, 1);

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    m_status = new QLabel(bar);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    bar->addWidget(m_status, 1);
    column->addWidget(bar);

    connect(m_add, &QToolButton::clicked, this, &TfrmHistEdit::addEntry);
    connect(m_remove, &QToolButton::clicked, this, &TfrmHistEdit::removeSelected);
    connect(m_change, &QToolButton::clicked, this, &TfrmHistEdit::changeSelected);
    connect(m_up, &QToolButton::clicked, this, &TfrmHistEdit::moveUp);
    connect(m_down, &QToolButton::clicked, this, &TfrmHistEdit::moveDown);
    connect(m_select, &QToolButton::clicked, this, &TfrmHistEdit::selectEntry);
    connect(m_delete, &QToolButton::clicked, this, &TfrmHistEdit::deleteAll);
    connect(m_help, &QToolButton::clicked, this,
            [] { HelpSystem::instance().showTopic(kHelpContext); });
    connect(m_list, &QListWidget::itemSelectionChanged, this, &TfrmHistEdit::updateButtons);
    // A double-click picks the row and closes the dialog through selectEntry.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { selectEntry(); });
    connect(m_list, &QListWidget::itemChanged, this, &TfrmHistEdit::itemEdited);

    // Creating and flagging the items emits itemChanged; the flag keeps itemEdited from running
    // its duplicate check on the initial rows.
    m_filling = true;
    for (const QString& entry : entries) {
        auto* item = new QListWidgetItem(entry, m_list);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setData(kOldTextRole, entry);
    }
    m_filling = false;
    // Nothing is selected yet, so the five selection-dependent buttons start disabled; Add, Delete
    // and Help are never disabled.
    updateButtons();
    updateStatus();
    retranslate();
}

// Creates a flat (auto-raised) tool button whose parent is the dialog. The row layout reparents it
// into the button panel when it is added there.
QToolButton* TfrmHistEdit::makeButton(const char* name, const QString& glyph)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setIcon(glyphIcon(glyph));
    button->setIconSize(QSize(20, 20));
    return button;
}

void TfrmHistEdit::retranslate()
{
    setWindowTitle(tr("Auto-fill"));
    // Each button takes its tooltip, accessible name and status tip from one translated text.
    const struct
    {
        QToolButton* button;
        QString hint;
    } hints[] = {
        {m_add, tr("Add")},       {m_remove, tr("Remove")}, {m_change, tr("Change")},
        {m_up, tr("Up")},         {m_down, tr("Down")},     {m_select, tr("Select")},
        {m_delete, tr("Delete")}, {m_help, tr("Help")},
    };
    for (const auto& h : hints) {
        h.button->setToolTip(h.hint);
        h.button->setAccessibleName(h.hint);
        h.button->setStatusTip(h.hint);
    }
    m_list->setAccessibleName(tr("History"));
    updateStatus();
}

// The count includes blank rows, which done() drops later. For example, 12 rows against a maximum
// of 10 shows "Entry: 12 / 10" in bold. Nothing here removes the rows beyond the maximum.
void TfrmHistEdit::updateStatus()
{
    const int rows = m_list->count();
    m_status->setText(tr("Entry") + QStringLiteral(": %1 / %2").arg(rows).arg(m_maxCount));
    QFont font = m_status->font();
    font.setBold(rows > m_maxCount);
    m_status->setFont(font);
}

void TfrmHistEdit::updateButtons()
{
    const bool any = !m_list->selectedItems().isEmpty();
    for (QToolButton* b : {m_remove, m_change, m_up, m_down, m_select})
        b->setEnabled(any);
}

// Rows are sorted ascending so callers can rely on their order: removeSelected walks them from the
// bottom, while changeSelected and selectEntry take the topmost.
QList<int> TfrmHistEdit::selectedRows() const
{
    QList<int> rows;
    for (QListWidgetItem* item : m_list->selectedItems())
        rows << m_list->row(item);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Rows that are blank after trimBlanks are removed first, walking from the bottom so the remaining
// indices stay valid. This also drops an unfinished row left by an earlier Add. An empty editable
// row is then appended, made the only selection, and opened for editing.
void TfrmHistEdit::addEntry()
{
    for (int i = m_list->count() - 1; i >= 0; --i) {
        if (TextLines::trimBlanks(m_list->item(i)->text()).isEmpty())
            delete m_list->takeItem(i);
    }
    // The flag keeps the new empty row's itemChanged away from the duplicate check.
    m_filling = true;
    auto* item = new QListWidgetItem(QString(), m_list);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setData(kOldTextRole, QString());
    m_filling = false;
    m_list->clearSelection();
    m_list->setCurrentItem(item);
    item->setSelected(true);
    m_list->editItem(item);
    updateStatus();
}

// Deletes from the highest row down so each takeItem leaves the smaller indices unchanged. For
// selected rows 1 and 3, row 3 goes first; taking row 1 first would have moved the old row 3 to
// index 2.
void TfrmHistEdit::removeSelected()
{
    const QList<int> rows = selectedRows();
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        delete m_list->takeItem(*it);
    updateButtons();
    updateStatus();
}

// Only the topmost selected row is opened for editing.
void TfrmHistEdit::changeSelected()
{
    const QList<int> rows = selectedRows();
    if (!rows.isEmpty())
        m_list->editItem(m_list->item(rows.first()));
}

// Swaps the contents, not the items, and the old-text roles along with them. The flag is needed
// because after the first setText both rows briefly hold the same text, and itemEdited would take
// that as a duplicate and revert it.
void TfrmHistEdit::swapRows(int a, int b)
{
    // Text and selection travel together.
    QListWidgetItem* first = m_list->item(a);
    QListWidgetItem* second = m_list->item(b);
    m_filling = true;
    const QString text = first->text();
    first->setText(second->text());
    first->setData(kOldTextRole, first->text());
    second->setText(text);
    second->setData(kOldTextRole, text);
    const bool selected = first->isSelected();
    first->setSelected(second->isSelected());
    second->setSelected(selected);
    m_filling = false;
}

// Works from the top: a selected row trades places with its unselected neighbour above. With rows
// 2 and 3 selected, i=2 moves the selection to rows 1 and 3, then i=3 moves it to rows 1 and 2, so
// the block moves as one. A selected block already at row 0 stays where it is.
void TfrmHistEdit::moveUp()
{
    for (int i = 1; i < m_list->count(); ++i) {
        if (m_list->item(i)->isSelected() && !m_list->item(i - 1)->isSelected())
            swapRows(i, i - 1);
    }
}

// Mirrors moveUp, working from the second-to-last row upward so a selected block moves down as
// one. A block at the last row stays.
void TfrmHistEdit::moveDown()
{
    for (int i = m_list->count() - 2; i >= 0; --i) {
        if (m_list->item(i)->isSelected() && !m_list->item(i + 1)->isSelected())
            swapRows(i, i + 1);
    }
}

// Takes the topmost selected row's text. accept() then goes through done(), which also collects
// the entries.
void TfrmHistEdit::selectEntry()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    m_picked = m_list->item(rows.first())->text();
    accept();
}

// Clears the rows only after a Yes. m_picked stays unchanged, and done() later stores an empty
// list.
void TfrmHistEdit::deleteAll()
{
    if (Platform::messages().confirm(tr("Delete content of Auto-fill?"), Messages::Buttons::YesNo)
        != Messages::Result::Yes)
        return;
    m_list->clear();
    updateButtons();
    updateStatus();
}

// Compares the exact, untrimmed, case-sensitive text with every other row. On a match, the row
// gets back the text stored under kOldTextRole and the user is told. Otherwise the new text
// becomes the stored one. Both writes emit itemChanged again, hence the flag around them.
void TfrmHistEdit::itemEdited(QListWidgetItem* item)
{
    if (m_filling)
        return;
    const QString text = item->text();
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* other = m_list->item(i);
        if (other != item && other->text() == text) {
            m_filling = true;
            item->setText(item->data(kOldTextRole).toString());
            m_filling = false;
            Platform::messages().information(tr("Entry already exists!"));
            return;
        }
    }
    m_filling = true;
    item->setData(kOldTextRole, text);
    m_filling = false;
}

// Every way of ending the dialog passes through done(), so m_entries is rebuilt here before the
// base class closes. Rows that are blank after trimBlanks are dropped; kept rows keep their text
// untrimmed and stay in row order.
void TfrmHistEdit::done(int result)
{
    m_entries.clear();
    for (int i = 0; i < m_list->count(); ++i) {
        const QString text = m_list->item(i)->text();
        if (!TextLines::trimBlanks(text).isEmpty())
            m_entries << text;
    }
    QDialog::done(result);
}

// On a language change, the title, hints and status line are translated again.
void TfrmHistEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
