/*
 * Shows a category as its name in a line edit that is read-only by default. The trailing button,
 * F4, Space or Alt+Down opens the category chooser. m_id holds the category code, and the text is
 * rebuilt from it in the current list language. Only a choice confirmed in the chooser emits
 * categoryChosen. In direct mode the field is editable and keys pass through; otherwise keys that
 * would edit show a hint instead.
 */
#include "gui/details/TSdKategorien.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "gui/details/TfrmKategorieAuswahl.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace {
QIcon chooserIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 60, 60));
    // A downward triangle, drawn as the drop-down marker.
    const QPointF arrow[3] = {{4, 6}, {12, 6}, {8, 11}};
    painter.drawPolygon(arrow, 3);
    return QIcon(pixmap);
}
} // namespace

TSdKategorien::TSdKategorien(QWidget* parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    m_button = addAction(chooserIcon(), QLineEdit::TrailingPosition);
    m_button->setObjectName(QStringLiteral("btnKategorie"));
    connect(m_button, &QAction::triggered, this, [this] { chooseCategory(); });
    retranslate();
}

void TSdKategorien::setSprache(CodeTables::ListLanguage language)
{
    m_language = language;
    // In direct mode with no category, the text may be the user's own typing, so it is left alone.
    if (!m_direct || m_id > 0)
        setKategorieID(m_id);
}

void TSdKategorien::setKategorieID(int id)
{
    m_id = id;
    // Ids outside 1..kLastCategory are stored as given but show an empty field.
    setText(id >= 1 && id <= CodeTables::kLastCategory
                ? CodeTables::name(CodeTables::Table::Category, id, m_language)
                : QString());
}

void TSdKategorien::setDirektAendern(bool on)
{
    m_direct = on;
    setReadOnly(!on);
}

bool TSdKategorien::chooseCategory()
{
    QPointer<TSdKategorien> self(this);
    TfrmKategorieAuswahl dialog(m_language, window());
    dialog.selectCategory(m_id);
    // Cancel, and an accepted dialog with no category (id 0 or less), both count as no choice.
    const bool ok = dialog.exec() == QDialog::Accepted && dialog.selectedCategory() > 0;
    // exec runs a nested event loop; if this field was deleted meanwhile, nothing more is touched.
    if (!self)
        return false;
    if (ok) {
        m_id = dialog.selectedCategory();
        setText(CodeTables::name(CodeTables::Table::Category, m_id, m_language));
        Q_EMIT categoryChosen(m_id);
    }
    setFocus(Qt::OtherFocusReason);
    return ok;
}

void TSdKategorien::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Space opens the chooser only when the field is not directly editable, so in direct mode it
    // still types a space.
    const bool opens = key == Qt::Key_F4 || (key == Qt::Key_Space && !m_direct)
        || (key == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
    if (opens) {
        chooseCategory();
        event->accept();
        return;
    }
    if (!m_direct) {
        // Navigation, modifier keys, copy, select-all, Escape, Enter and any Alt combination keep
        // working in read-only mode; every other key gets the hint below.
        const bool passes = key == Qt::Key_F1 || key == Qt::Key_Tab || key == Qt::Key_Backtab
            || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
            || key == Qt::Key_Meta || key == Qt::Key_Escape || key == Qt::Key_Return
            || key == Qt::Key_Enter || key == Qt::Key_Left || key == Qt::Key_Right
            || key == Qt::Key_Home || key == Qt::Key_End || event->matches(QKeySequence::Copy)
            || event->matches(QKeySequence::SelectAll)
            || (event->modifiers() & Qt::AltModifier);
        if (!passes) {
            Platform::messages().information(
                tr("This field cannot be edited directly. Click the button beside it to make "
                   "a choice."));
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TSdKategorien::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QLineEdit::changeEvent(event);
}

void TSdKategorien::retranslate()
{
    m_button->setToolTip(tr("Select a category"));
}
