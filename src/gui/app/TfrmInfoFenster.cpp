#include "gui/app/TfrmInfoFenster.h"

#include "core/settings/TRegistryEintraege.h"
#include "gui/app/SkinPictures.h"
#include "gui/app/TGrafikButton.h"
#include "gui/app/TGrafikPanel.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>

namespace {
TfrmInfoFenster* s_instance = nullptr;
int s_position = 0;
} // namespace

TfrmInfoFenster* TfrmInfoFenster::instance()
{
    return s_instance;
}

TfrmInfoFenster* TfrmInfoFenster::create(TRegistryEintraege& settings)
{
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
    s_position = qBound(0, position, 3);
}

TfrmInfoFenster::TfrmInfoFenster(TRegistryEintraege& settings)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TfrmInfoFenster"));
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
    m_textSet = true;
    setFittedText(text);
}

void TfrmInfoFenster::setFittedText(const QString& text)
{
    // A long text gets a smaller type until it fits the window, down to a size that is
    // still easy to read; what even that cannot hold is in the tooltip as a whole.
    QFont font = m_textFont;
    const QRect room(0, 0, m_text->width(), m_text->height());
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
    m_text->setToolTip(fits ? QString() : text);
}

bool TfrmInfoFenster::textFits() const
{
    const QRect room(0, 0, m_text->width(), m_text->height());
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
    m_settings.infoFenster = false;
    event->accept();
    if (s_instance == this)
        s_instance = nullptr;
    deleteLater();
}

void TfrmInfoFenster::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (!m_textSet)
            setFittedText(tr("Welcome to Sendora! This window contains useful tips and hints"));
        m_close->setToolTip(tr("Close the info window"));
    }
    QWidget::changeEvent(event);
}
