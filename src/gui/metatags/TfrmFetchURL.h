#pragma once

#include "core/metatags/FetchURL.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// "Retrieve data": the small window that shows the stages of one page fetch and lets the
// user cancel it. It is application-modal while the fetch runs, so nothing else of the
// program (a second check, another project, closing the main window) can run under the
// waiting caller; Esc and closing the window are refused then, "&Cancel" aborts the
// fetch. It has no parent: a main window disabled while busy must not disable it.
class TfrmFetchURL final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmFetchURL)

public:
    static constexpr int kHelpContext = 117;

    // owner: the window to centre on (may be nullptr).
    explicit TfrmFetchURL(QWidget* owner = nullptr);

    void setPosition(int percent);
    int position() const;
    bool cancelRequested() const { return m_cancelled; }
    // While running, closing and Esc are refused.
    void setRunning(bool running) { m_running = running; }

    QPushButton* btnAbbruch() const { return m_cancel; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* m_text = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_cancelled = false;
    bool m_running = false;
};

// FetchURL with the progress window. Unless hidden, the window is shown centred on owner
// while the page is fetched; the event loop keeps running, so the caller's own window may
// in principle be gone afterwards: guard it with a QPointer across this call.
//
//     QPointer<Self> self(this);
//     const FetchURLResult r = fetchWithWindow(false, url, {}, {}, &lines, settings, this);
//     if (!self) return;
FetchURLResult fetchWithWindow(bool hidden, const QString& url, const QString& user,
                               const QString& password, QStringList* list,
                               const TRegistryEintraege& settings, QWidget* owner,
                               int idleTimeoutMs = 0);
