/*
 * Shows a small application-modal window around one FetchURL call. fetchWithWindow builds the
 * window unless hidden and marks it running, so closeEvent and reject refuse to close it. It then
 * hands FetchURL callbacks that move the progress bar and poll the cancel flag. After the fetch it
 * clears running and deletes the window. The Cancel button only sets that flag; when the fetch
 * stops is decided by FetchURL.
 */
#include "gui/metatags/TfrmFetchURL.h"

#include "gui/app/HelpSystem.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// Has no parent; owner is used only to centre the window below.
TfrmFetchURL::TfrmFetchURL(QWidget* owner)
    : QDialog(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                           | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TfrmFetchURL"));
    setWindowModality(Qt::ApplicationModal);
    HelpSystem::setHelpContext(this, kHelpContext);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("Label1"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    column->addWidget(m_text);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(14);
    column->addWidget(m_bar);
    auto* row = new QHBoxLayout;
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btnAbbruch"));
    m_cancel->setAutoDefault(false);
    row->addStretch(1);
    row->addWidget(m_cancel);
    row->addStretch(1);
    column->addLayout(row);
    // Only records the request for the cancelRequested callback to report. Disabling the button
    // signals that the click was taken.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_cancelled = true;
        m_cancel->setEnabled(false);
    });
    retranslate();
    setMinimumWidth(216);
    adjustSize();
    if (owner) {
        const QRect frame = owner->window()->frameGeometry();
        move(frame.center() - rect().center());
    }
}

void TfrmFetchURL::setPosition(int percent)
{
    // Out-of-range values are clamped, so 130 shows as 100 and -5 as 0.
    m_bar->setValue(qBound(0, percent, 100));
}

int TfrmFetchURL::position() const
{
    return m_bar->value();
}

void TfrmFetchURL::closeEvent(QCloseEvent* event)
{
    if (m_running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmFetchURL::reject()
{
    // Esc while the fetch runs: only "&Cancel" stops it.
    if (m_running)
        return;
    QDialog::reject();
}

void TfrmFetchURL::retranslate()
{
    setWindowTitle(tr("Retrieve data"));
    m_text->setText(tr("Please wait. The data is being retrieved"));
    m_cancel->setText(tr("&Cancel"));
}

void TfrmFetchURL::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

FetchURLResult fetchWithWindow(bool hidden, const QString& url, const QString& user,
                               const QString& password, QStringList* list,
                               const TRegistryEintraege& settings, QWidget* owner,
                               int idleTimeoutMs)
{
    // A QPointer, so the callbacks and the cleanup see null if the window is destroyed while
    // FetchURL keeps the event loop running.
    QPointer<TfrmFetchURL> window;
    if (!hidden) {
        window = new TfrmFetchURL(owner);
        // Closing must not delete the window; only the explicit delete below does.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->setRunning(true);
        window->show();
        window->raise();
    }
    FetchURLOptions options;
    options.idleTimeoutMs = idleTimeoutMs;
    options.onProgress = [&window](int percent) {
        if (window)
            window->setPosition(percent);
    };
    // When hidden there is no window, so this always returns false and the fetch cannot be
    // cancelled from here.
    options.cancelRequested = [&window] { return window && window->cancelRequested(); };
    // The window above stands in for the shared wait indicator.
    const FetchURLResult result = FetchURL(true, url, user, password, list, settings, options);
    if (window) {
        // Cleared before the window goes away so that the close refusal no longer applies.
        window->setRunning(false);
        window->hide();
        delete window.data();
    }
    return result;
}
