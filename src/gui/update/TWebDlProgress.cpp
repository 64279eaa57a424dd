/*
 * Builds and drives the progress window of one update download. The constructor lays out a
 * caption, a 0 to 100 bar, a progress line and Cancel, then subscribes to the download component's
 * start, progress and finish signals. Start resets the widgets and shows the window, progress
 * copies the component's text and position, and finish hides it. Cancel and Escape both ask the
 * component to cancel rather than closing the window, and closeEvent lets a close through only
 * while finished has m_closing set.
 */
#include "gui/update/TWebDlProgress.h"

#include "core/update/TUpmngWebFileInfo.h"
#include "core/update/UpdateTexts.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the system buttons.
// m_download is a QPointer, so it reads null once the component is destroyed.
TWebDlProgress::TWebDlProgress(TUpmngWebFileInfo& download, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_download(&download)
{
    setObjectName(QStringLiteral("TWebDlProgress"));
    setWindowModality(Qt::ApplicationModal);

    m_lblDownloading = new QLabel(this);
    m_lblDownloading->setObjectName(QStringLiteral("lblDownloading"));
    m_lblDownloading->setAlignment(Qt::AlignCenter);

    m_pbarProgress = new QProgressBar(this);
    m_pbarProgress->setObjectName(QStringLiteral("pbarProgress"));
    // progressed writes progressPosition straight into the bar, so positions are read on this 0 to
    // 100 scale.
    m_pbarProgress->setRange(0, 100);
    m_pbarProgress->setTextVisible(false);
    m_pbarProgress->setFixedSize(200, 14);

    m_lblProgress = new QLabel(this);
    m_lblProgress->setObjectName(QStringLiteral("lblProgress"));
    m_lblProgress->setAlignment(Qt::AlignCenter);

    m_btnCancel = new QPushButton(this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setMinimumWidth(88);
    // Keeps Enter from pressing Cancel as the dialog's automatic default button.
    m_btnCancel->setAutoDefault(false);
    connect(m_btnCancel, &QPushButton::clicked, this, [this] {
        // The component may already be gone; the QPointer is then null and the click does nothing.
        if (m_download)
            m_download->cancel();
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 10, 8, 6);
    column->setSpacing(8);
    column->addWidget(m_lblDownloading);
    column->addWidget(m_pbarProgress, 0, Qt::AlignHCenter);
    column->addWidget(m_lblProgress);
    column->addWidget(m_btnCancel, 0, Qt::AlignHCenter);
    // The window keeps one size during a download: the texts get the room of their
    // longest form in the language (fitTexts).
    column->setSizeConstraint(QLayout::SetFixedSize);

    // Runs before the signals are connected, so the texts and the fixed widths from fitTexts are
    // in place before the first start.
    retranslateUi();

    connect(&download, &TUpmngWebFileInfo::downloadStarted, this, &TWebDlProgress::started);
    connect(&download, &TUpmngWebFileInfo::OnDownloadProgress, this, &TWebDlProgress::progressed);
    connect(&download, &TUpmngWebFileInfo::downloadFinished, this, &TWebDlProgress::finished);
}

void TWebDlProgress::retranslateUi()
{
    setWindowTitle(UpdateTexts::progressCaption());
    m_lblDownloading->setText(UpdateTexts::progressDownloading());
    m_btnCancel->setText(UpdateTexts::progressCancel());
    fitTexts();
}

void TWebDlProgress::fitTexts()
{
    // The longest progress line: the largest sizes a download can announce.
    constexpr qint64 kLargest = 2147483647;
    // Worked example: if the line for 2147483647 of 2147483647 bytes is 300 px wide and the
    // caption 180 px, both labels get max(256, 300, 180) + 12 = 312 px. With short texts they get
    // 268 px.
    const QFontMetrics metrics = m_lblProgress->fontMetrics();
    const int width = std::max({ 256, metrics.horizontalAdvance(UpdateTexts::bytesReceived(kLargest, kLargest)),
                                 m_lblDownloading->fontMetrics().horizontalAdvance(m_lblDownloading->text()) })
        + 12;
    m_lblDownloading->setFixedWidth(width);
    m_lblProgress->setFixedWidth(width);
    // Leaves room for one line of text, so the window does not grow when the first progress text
    // arrives.
    m_lblProgress->setMinimumHeight(metrics.height() + 4);
}

void TWebDlProgress::started()
{
    m_pbarProgress->setValue(0);
    m_lblProgress->clear();
    m_btnCancel->setEnabled(true);
    // The window appears only when a download begins. Application modality blocks the program's
    // other windows meanwhile.
    show();
}

void TWebDlProgress::progressed()
{
    // Once the user has cancelled, the bar and text stay where they were.
    if (!m_download || m_download->userCancel())
        return;
    m_lblProgress->setText(m_download->progressText());
    m_pbarProgress->setValue(m_download->progressPosition());
}

void TWebDlProgress::finished()
{
    // closeEvent reads m_closing, so the flag is set just for the duration of the hide.
    m_closing = true;
    hide();
    m_closing = false;
}

void TWebDlProgress::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TWebDlProgress::closeEvent(QCloseEvent* event)
{
    // Only the end of the download closes the window; Cancel ends the download.
    if (!m_closing)
        event->ignore();
}

void TWebDlProgress::keyPressEvent(QKeyEvent* event)
{
    // The base handler would treat Escape as reject and hide the window mid-download; here Escape
    // only cancels, and the window hides when the download reports its end.
    if (event->key() == Qt::Key_Escape) {
        if (m_download)
            m_download->cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}
