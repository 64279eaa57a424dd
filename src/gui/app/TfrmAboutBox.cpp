/*
 * Builds a fixed-size about dialog on the shared dialog frame. Its cancel and help buttons are
 * hidden, and four widgets stacked in the main panel show the program name, the version, a
 * description and a clickable maker address. All texts come from retranslate(), which the
 * constructor calls once the labels exist and changeEvent() calls again on every language change.
 */
#include "gui/app/TfrmAboutBox.h"

#include "gui/app/TSdURL.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAboutBox::TfrmAboutBox(QWidget* parent)
    : TfrmSdDialogfeld(parent)
{
    setObjectName(QStringLiteral("TfrmAboutBox"));
    btnAbbruch()->hide();
    btnHilfe()->hide();

    auto* column = new QVBoxLayout(pnlMain());
    column->setContentsMargins(24, 20, 24, 12);
    column->setSpacing(8);
    m_name = new QLabel(pnlMain());
    m_name->setObjectName(QStringLiteral("LB_Name"));
    QFont big = m_name->font();
    big.setBold(true);
    // The name is bold and 1.5 times the inherited size, e.g. a 9-point font becomes 13.5 points.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    m_name->setFont(big);
    m_version = new QLabel(pnlMain());
    m_version->setObjectName(QStringLiteral("LB_Version"));
    m_description = new QLabel(pnlMain());
    m_description->setObjectName(QStringLiteral("LB_Description"));
    m_description->setWordWrap(true);
    m_address = new TSdURL(pnlMain());
    m_address->setObjectName(QStringLiteral("URL_Maker"));
    m_address->setUrl(QLatin1String(kMakerAddress));
    for (QWidget* w : {static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_version),
                       static_cast<QWidget*>(m_description), static_cast<QWidget*>(m_address)})
        column->addWidget(w);
    // The stretch keeps the four widgets at the top of the fixed-height panel instead of spreading
    // them out.
    column->addStretch(1);
    retranslate();
    setFixedSize(380, 230);
}

void TfrmAboutBox::retranslate()
{
    setWindowTitle(tr("About Sendora"));
    setWndDescription(tr("The version of Sendora and how to reach its maker."));
    m_name->setText(tr("Sendora! Special Edition"));
    // Only the words around the number are translated; the number itself comes from a build-time
    // macro.
    m_version->setText(tr("Version %1").arg(QStringLiteral(SENDORA_VERSION)));
    m_description->setText(tr("Submits your website to search engines and directories, keeps "
                              "your site details and meta tags, and reports the result of "
                              "every submission."));
}

void TfrmAboutBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TfrmSdDialogfeld::changeEvent(event);
}
