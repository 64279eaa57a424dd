/*
 * Keeps one frameless, always-on-top tool window that shows hint text beside an anchor window. The
 * instance, the side number and the anchor live in file-level statics shared by the static
 * functions. create() makes the instance; closing it or release() removes it. place() hands the
 * anchor's frame, its screen's available area and any visible modal dialog to placement(). The
 * application-wide event filter calls place() again when a modal window or the anchor shows,
 * hides, moves or resizes, and setFittedText() shrinks the type until the text fits the fixed
 * label.
 */
#include "gui/app/TfrmInfoFenster.h"

#include "core/settings/TRegistryEintraege.h"
#include "gui/app/SkinPictures.h"
#include "gui/app/TGrafikButton.h"
#include "gui/app/TGrafikPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {
// Set by create(), cleared by the destructor and by closeEvent(); null means no info window
// exists.
TfrmInfoFenster* s_instance = nullptr;
// Positions 1 and 3 put the window right of the anchor, 2 and 3 align its bottom edge with the
// anchor's; setPosition() keeps the value in 0..3.
int s_position = 0;
// A QPointer turns null when the anchor is destroyed, so place() then uses m_lastFallback.
QPointer<QWidget> s_anchor;

// The part of `wanted` that lies on `screen`, keeping its size where the screen allows.
QRect clampedTo(QRect wanted, const QRect& screen)
{
    // Right is checked before left, so a rectangle wider than the screen ends with its left edge
    // on the screen's left. Example: screen right 1919, wanted x 1800 width 200 moves to x 1720.
    if (wanted.right() > screen.right())
        wanted.moveRight(screen.right());
    if (wanted.left() < screen.left())
        wanted.moveLeft(screen.left());
    if (wanted.bottom() > screen.bottom())
        wanted.moveBottom(screen.bottom());
    if (wanted.top() < screen.top())
        wanted.moveTop(screen.top());
    return wanted;
}

bool fitsAcross(int x, int width, const QRect& screen)
{
    // QRect::right() is inclusive, hence the -1: x 1720 width 200 ends at 1919 and fits a screen
    // whose right is 1919.
    return x >= screen.left() && x + width - 1 <= screen.right();
}

} // namespace

void TfrmInfoFenster::setAnchor(QWidget* anchor)
{
    s_anchor = anchor;
}

QWidget* TfrmInfoFenster::anchor()
{
    return s_anchor.data();
}

QRect TfrmInfoFenster::placement(int position, const QRect& anchor, const QSize& info,
                                 const QRect& screen, const QRect& avoid)
{
    const bool right = position == 1 || position == 3;
    const bool bottom = position == 2 || position == 3;
    // Example: anchor x 100 width 800, info width 193 gives leftX -93 and rightX 900.
    const int leftX = anchor.x() - info.width();
    const int rightX = anchor.x() + anchor.width();
    int x = right ? rightX : leftX;
    // An empty screen rectangle skips every screen check. If neither side fits, the asked side
    // stays and clampedTo() pulls it onto the screen.
    if (!screen.isEmpty() && !fitsAcross(x, info.width(), screen)) {
        const int other = right ? leftX : rightX;
        if (fitsAcross(other, info.width(), screen))
            x = other;
    }
    // Example: anchor y 50 height 600, info height 223 gives y 427 for a bottom position.
    const int y = bottom ? anchor.y() + anchor.height() - info.height() : anchor.y();
    QRect place(QPoint(x, y), info);
    if (!screen.isEmpty())
        place = clampedTo(place, screen);
    if (avoid.isEmpty() || !place.intersects(avoid))
        return place;

    // In a modal dialog's way: against the dialog's edge on the same side, then the other,
    // at the height the position asks for, kept on the screen.
    const int besideLeft = avoid.x() - info.width();
    const int besideRight = avoid.x() + avoid.width();
    // The dialog edge on the same side as the position is tried first.
    for (const int candidate : {right ? besideRight : besideLeft, right ? besideLeft : besideRight}) {
        if (!screen.isEmpty() && !fitsAcross(candidate, info.width(), screen))
            continue;
        QRect aside(QPoint(candidate, place.y()), info);
        if (!screen.isEmpty())
            aside = clampedTo(aside, screen);
        if (!aside.intersects(avoid))
            return aside;
    }
    // An empty result makes place() hide the window.
    return {};
}

void TfrmInfoFenster::place(QWidget* fallback)
{
    if (fallback)
        m_lastFallback = fallback;
    QWidget* against = s_anchor ? s_anchor.data() : m_lastFallback.data();
    // Without a visible window to stand against, the window stays where it is.
    if (!against || !against->isVisible())
        return;
    QRect avoid;
    QWidget* modal = QApplication::activeModalWidget();
    // A modal anchor is not avoided; the window just stands beside it.
    if (modal && modal != against && modal->isVisible())
        avoid = modal->frameGeometry();
    QRect screen;
    if (const QScreen* s = against->screen())
        screen = s->availableGeometry();
    const QRect target = placement(s_position, against->frameGeometry(), frameGeometry().size(),
                                   screen, avoid);
    // The flag is set only when the window was visible, so a window hidden for another reason is
    // not shown again later.
    if (target.isEmpty()) {
        if (isVisible()) {
            m_hiddenForDialog = true;
            hide();
        }
        return;
    }
    move(target.topLeft());
    if (m_hiddenForDialog) {
        m_hiddenForDialog = false;
        show();
    }
}

TfrmInfoFenster* TfrmInfoFenster::instance()
{
    return s_instance;
}

TfrmInfoFenster* TfrmInfoFenster::create(TRegistryEintraege& settings)
{
    // A second call returns the existing window; its settings argument is ignored.
    if (!s_instance)
        s_instance = new TfrmInfoFenster(settings);
    return s_instance;
}

void TfrmInfoFenster::release()
{
    delete s_instance; // the destructor clears s_instance
}

int TfrmInfoFenster::position()
{
    return s_position;
}

void TfrmInfoFenster::setPosition(int position)
{
    // Example: 7 becomes 3, -1 becomes 0.
    s_position = qBound(0, position, 3);
}

TfrmInfoFenster::TfrmInfoFenster(TRegistryEintraege& settings)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TfrmInfoFenster"));
    // Showing it does not take focus from the window the user works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(193, 223);

    m_panel = new TGrafikPanel(this);
    m_panel->setObjectName(QStringLiteral("GP"));
    m_panel->setGeometry(rect());
    m_panel->setColor(QColor(139, 206, 254));

    m_text = new QLabel(m_panel);
    m_text->setObjectName(QStringLiteral("LB_Text"));
    m_text->setGeometry(11, 28, 172, 189);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setAttribute(Qt::WA_TranslucentBackground);
    QFont bold = m_text->font();
    bold.setBold(true);
    m_text->setFont(bold);
    // The full-size bold font is kept apart because setFittedText() changes the label's font; each
    // fitting pass starts from this size.
    m_textFont = bold;
    QPalette pal = m_text->palette();
    pal.setColor(QPalette::WindowText, QColor(16, 40, 72));
    m_text->setPalette(pal);
    setFittedText(tr("Welcome to Sendora! This window contains useful tips and hints"));

    m_close = new TGrafikButton(m_panel);
    m_close->setObjectName(QStringLiteral("GB"));
    m_close->setGeometry(167, 3, 24, 24);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setToolTip(tr("Close the info window"));
    connect(m_close, &TGrafikButton::clicked, this, &QWidget::close);
    loadPictures();
    // A dialog that opens, moves or closes may be in the way or free a place again.
    qApp->installEventFilter(this);
}

TfrmInfoFenster::~TfrmInfoFenster()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void TfrmInfoFenster::loadPictures()
{
    for (int i = 0; i < TGrafikPanel::PicBody; ++i)
        m_panel->setPicture(i, SkinPicture(QLatin1String(SkinPictures::kInfoFrame[i])));
    m_close->setPicNormal(SkinPicture(QStringLiteral("bmp_info_close")));
    m_close->setPicMouseOver(SkinPicture(QStringLiteral("bmp_info_close_ak")));
    m_close->setPicPressed(SkinPicture(QStringLiteral("bmp_info_close_ak")));
}

void TfrmInfoFenster::showText(const QString& text)
{
    // From now on a language change no longer replaces the text with the welcome text.
    m_textSet = true;
    setFittedText(text);
}

void TfrmInfoFenster::setFittedText(const QString& text)
{
    // A long text gets a smaller type until it fits the window, down to a size that is
    // still easy to read; what even that cannot hold is in the tooltip as a whole.
    QFont font = m_textFont;
    const QRect room(0, 0, m_text->width(), m_text->height());
    // Example: a 12 pt base tries 12, 11.5 … 8.5; a 9 pt base stops at 6.5, since 6.3 is lifted.
    const qreal smallest = qMax<qreal>(6.5, m_textFont.pointSizeF() * 0.7);
    bool fits = false;
    for (qreal size = m_textFont.pointSizeF(); size >= smallest; size -= 0.5) {
        font.setPointSizeF(size);
        const QRect needed = QFontMetrics(font).boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        if (needed.height() <= room.height() && needed.width() <= room.width()) {
            fits = true;
            break;
        }
    }
    m_text->setFont(font);
    m_text->setText(text);
    // When nothing fits, the label keeps the last size tried and the tooltip carries the whole
    // text.
    m_text->setToolTip(fits ? QString() : text);
}

bool TfrmInfoFenster::textFits() const
{
    const QRect room(0, 0, m_text->width(), m_text->height());
    // Measures with the label's current font, so it reports on the size setFittedText() ended at.
    const QRect needed = QFontMetrics(m_text->font())
                             .boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text->text());
    return needed.height() <= room.height() && needed.width() <= room.width();
}

QString TfrmInfoFenster::text() const
{
    return m_text->text();
}

void TfrmInfoFenster::closeEvent(QCloseEvent* event)
{
    // Any close switches the option off; release() deletes without a close event and so leaves the
    // switch alone.
    m_settings.infoFenster = false;
    event->accept();
    if (s_instance == this)
        s_instance = nullptr;
    // Deferred deletion lets the event finish; the destructor then finds s_instance already
    // cleared.
    deleteLater();
}

bool TfrmInfoFenster::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget == this || !widget->isWindow())
            break;
        // m_placePending folds a burst of events into a single place() call.
        if (!(widget->isModal() || widget == s_anchor.data()) || m_placePending)
            break;
        // Once the window system has the dialog where it goes.
        m_placePending = true;
        // A zero timer runs after the pending events, when the window system has applied the new
        // geometry.
        QTimer::singleShot(0, this, [this] {
            m_placePending = false;
            place();
        });
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmInfoFenster::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Only the welcome text is retranslated; a text given through showText() stays as it is.
        if (!m_textSet)
            setFittedText(tr("Welcome to Sendora! This window contains useful tips and hints"));
        m_close->setToolTip(tr("Close the info window"));
    }
    QWidget::changeEvent(event);
}
