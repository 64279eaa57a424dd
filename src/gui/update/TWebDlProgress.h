#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;
class TUpmngWebFileInfo;

// The progress window of one update download: "New version is being downloaded", the
// bar, the bytes received, and Cancel. It follows the download component it is bound to
// and is shown while that component downloads; it cannot be closed otherwise.
class TWebDlProgress final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TWebDlProgress)

public:
    TWebDlProgress(TUpmngWebFileInfo& download, QWidget* parent = nullptr);

    QLabel* lblDownloading() const { return m_lblDownloading; }
    QLabel* lblProgress() const { return m_lblProgress; }
    QProgressBar* pbarProgress() const { return m_pbarProgress; }
    QPushButton* btnCancel() const { return m_btnCancel; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void retranslateUi();
    void fitTexts();
    void started();
    void progressed();
    void finished();

    QPointer<TUpmngWebFileInfo> m_download;
    QLabel* m_lblDownloading = nullptr;
    QProgressBar* m_pbarProgress = nullptr;
    QLabel* m_lblProgress = nullptr;
    QPushButton* m_btnCancel = nullptr;
    bool m_closing = false;
};
