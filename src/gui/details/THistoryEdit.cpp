/*
 * Extends the length-limited line edit with a list of remembered entries, offered through a
 * case-insensitive prefix completer and editable in a modal history editor. m_entries is the only
 * list. Each change goes through setEntries, addToHistory or sorting, and syncModel then copies it
 * into the completer's model. HistoryStore reads and writes the entries as one section of a file:
 * setPersist loads when persistence and autoLoad are on, and the destructor saves. With
 * autoHistory on, Enter, leaving the input and picking a suggestion each add the current text.
 */
#include "gui/details/THistoryEdit.h"

#include "core/details/HistoryStore.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/details/TfrmHistEdit.h"
#include "gui/platform/InputSignals.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStringListModel>

namespace {
// Three dots: the button that opens the list of remembered entries.
QIcon historyIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 60, 60));
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QRectF(2.0 + i * 4.5, 10.0, 3.0, 3.0));
    return QIcon(pixmap);
}
} // namespace

THistoryEdit::THistoryEdit(QWidget* parent)
    : LimitedLineEdit(parent)
{
    m_model = new QStringListModel(this);
    m_completer = new QCompleter(m_model, this);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setFilterMode(Qt::MatchStartsWith);
    // UnsortedModel: suggestions appear in the order of m_entries.
    m_completer->setModelSorting(QCompleter::UnsortedModel);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_completer->setWrapAround(false);
    m_completer->setMaxVisibleItems(8);
    setCompleter(m_completer);
    connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& text) {
                // With autoHistory on, a picked suggestion is recorded first and then reported
                // through entryPicked.
                if (m_autoHistory)
                    addToHistory(text);
                Q_EMIT entryPicked(text);
            });

    m_button = addAction(historyIcon(), QLineEdit::TrailingPosition);
    m_button->setObjectName(QStringLiteral("btnHistory"));
    connect(m_button, &QAction::triggered, this, &THistoryEdit::openHistoryEditor);

    // The text is added when the input is left, not on each keystroke.
    InputSignals::onLeave(this, [this] {
        if (m_autoHistory)
            addToHistory(text());
    });
    retranslate();
}

THistoryEdit::~THistoryEdit()
{
    // Saves on every destruction with persistence on, changed or not; a failure is reported
    // through Platform::messages().
    if (m_persist.enable)
        saveHistory();
}

QString THistoryEdit::historyFile(const TRegistryEintraege& settings)
{
    return QDir(settings.settingsFolder()).filePath(QStringLiteral("autoak.ini"));
}

void THistoryEdit::setupHistory(const TRegistryEintraege& settings, const QString& section,
                                bool autoHistory)
{
    m_autoHistory = autoHistory;
    // A stored row count of zero or less falls back to 8.
    setDropDownCount(settings.globDropDownAnzAutoV > 0 ? settings.globDropDownAnzAutoV : 8);
    QPalette pal = palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    Persist persist;
    persist.key = historyFile(settings);
    persist.section = section;
    persist.count = settings.globAnzAutoV;
    persist.maxCount = true;
    persist.autoLoad = true;
    persist.enable = true;
    // This loads the section at once, because enable and autoLoad are both set above.
    setPersist(persist);
}

void THistoryEdit::setPersist(const Persist& persist)
{
    m_persist = persist;
    if (m_persist.enable && m_persist.autoLoad)
        loadHistory();
}

void THistoryEdit::setAlphabetical(bool on)
{
    m_alphabetical = on;
    // Turning sorting off keeps the current order; the earlier order is not restored.
    if (on) {
        HistoryStore::sortAlphabetically(m_entries);
        syncModel();
    }
}

int THistoryEdit::dropDownCount() const
{
    return m_completer->maxVisibleItems();
}

void THistoryEdit::setDropDownCount(int rows)
{
    // Values below 1 become 1; for example 0 shows one row.
    m_completer->setMaxVisibleItems(qMax(1, rows));
}

void THistoryEdit::setEntries(const QStringList& entries)
{
    m_entries = entries;
    if (m_alphabetical)
        HistoryStore::sortAlphabetically(m_entries);
    syncModel();
}

void THistoryEdit::syncModel()
{
    m_model->setStringList(m_entries);
}

bool THistoryEdit::addToHistory(const QString& text)
{
    // When HistoryStore::add reports no change, the model is left untouched.
    if (!HistoryStore::add(m_entries, text, m_alphabetical))
        return false;
    syncModel();
    return true;
}

void THistoryEdit::loadHistory()
{
    if (!m_persist.enable)
        return;
    setEntries(HistoryStore::load(m_persist.key, m_persist.section));
}

bool THistoryEdit::saveHistory()
{
    // With persistence off nothing is written, and the call still counts as a success.
    if (!m_persist.enable)
        return true;
    QString error;
    if (HistoryStore::save(m_persist.key, m_persist.section, m_entries, m_persist.count,
                           m_persist.maxCount, &error))
        return true;
    Platform::messages().error(error);
    return false;
}

void THistoryEdit::openHistoryEditor()
{
    // exec runs a nested event loop; the QPointer shows whether this input was deleted meanwhile.
    QPointer<THistoryEdit> self(this);
    // Hides an open suggestion list so it does not stay above the editor.
    m_completer->popup()->hide();
    TfrmHistEdit editor(m_entries, m_persist.count, window());
    editor.exec();
    // The window that holds this input may have gone while the editor was open.
    if (!self)
        return;
    // The editor's list replaces the entries and is sorted again when alphabetical is on.
    setEntries(editor.entries());
    const QString picked = editor.picked();
    if (!picked.isEmpty()) {
        setText(picked);
        Q_EMIT entryPicked(picked);
    }
    setFocus(Qt::OtherFocusReason);
}

void THistoryEdit::keyPressEvent(QKeyEvent* event)
{
    // The key is read before the base class handles the event; the entry is added afterwards, from
    // the text the base class left.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    LimitedLineEdit::keyPressEvent(event);
    if (enter && m_autoHistory)
        addToHistory(text());
}

void THistoryEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    LimitedLineEdit::changeEvent(event);
}

void THistoryEdit::retranslate()
{
    m_button->setToolTip(tr("Auto-fill"));
}

