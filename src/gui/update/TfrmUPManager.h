#pragma once

#include "core/update/TUpdateInstaller.h"
#include "core/update/TUpdateManager.h"
#include "gui/app/TfrmSd.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTreeView;
class ProcessStarter;
class ServiceTableStore;
class TRegistryEintraege;
class TUpmngWebFileInfo;
class TWebDlProgress;
class WizardPicture;
struct TAktuelleVersionInfo;

// The update manager's wizard: welcome, fetching the information file, choosing the
// updates, downloading them, installing them, the summary, and the error page. A thin
// view over TUpdateManager (information and downloads) and TUpdateInstaller.
class TfrmUPManager final : public QDialog, public TfrmSd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmUPManager)

public:
    enum Page
    {
        Willkommen = 1,
        Infosabrufen,
        Updatesauswaehlen,
        AnfrageBearbeiten,
        UpdatesInstallieren,
        UpdateAbgeschlossen,
        Fehler
    };

    // versions: the main window's record, whose installed versions the installation
    // updates; settings: the version keys change in memory.
    TfrmUPManager(TRegistryEintraege& settings, TAktuelleVersionInfo& versions,
                  ServiceTableStore& tables, ProcessStarter& starter,
                  TUpdateInstaller::Context context, QWidget* parent = nullptr);
    ~TfrmUPManager() override;

    // Asked before a setup or a program update ends the program; false cancels it.
    void setEndProgramCheck(std::function<bool()> check) { m_endProgramCheck = std::move(check); }

    // The pause of each step of the busy pages (tests make it 0).
    static inline int s_stepPauseMs = 100;

    void ShowPage(int page);
    int currentPage() const { return m_page; }
    // Fills the error page's three texts and shows it; the window may then close.
    void ShowError(const QStringList& texts);

    TUpdateManager& manager() { return m_manager; }
    // After page 5: what was installed.
    const TUpdateInstaller* installer() const { return m_installer.get(); }
    // A step picture (page 2, 4 or 5; step 1 to 3): 0 hidden, 1 running, 2 done.
    int stepState(int page, int step) const;
    // The progress window of the download running now; nullptr between downloads.
    TWebDlProgress* progressWindow() const;
    // While a page is busy (fetching, downloading, installing) the window cannot close.
    bool isBusy() const { return m_busy > 0; }

    QPushButton* btnWeiter() const { return m_btnWeiter; }
    QPushButton* btnCancel() const { return m_btnCancel; }
    QTreeView* updateList() const { return m_outline; }

Q_SIGNALS:
    // A download component was created for the next file (tests reach its signals).
    void downloadCreated(TUpmngWebFileInfo* download);

public Q_SLOTS:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int kPageWidth = 410;
    static constexpr int kPageMinimumHeight = 340;
    struct Step;
    QWidget* createPage(int page, const char* objectName);
    void retranslateUi();
    void fitPages();
    void applyButtons(TUpdateManager::ButtonState state);
    void weiterClicked();
    bool pause();
    void setStep(int page, int step, int state);
    void runInformationStage();
    void runDownloadStage();
    void runInstallation();
    void runCompletion();
    void entryClicked(const QModelIndex& index);
    QString updatesFolder() const;

    TRegistryEintraege& m_settings;
    TAktuelleVersionInfo& m_versions;
    ServiceTableStore& m_tables;
    ProcessStarter& m_starter;
    TUpdateInstaller::Context m_context;
    TUpdateManager m_manager;
    std::unique_ptr<TUpdateInstaller> m_installer;
    std::function<bool()> m_endProgramCheck;
    TUpmngWebFileInfo* m_download = nullptr;
    TWebDlProgress* m_progress = nullptr;

    int m_page = 0;
    int m_busy = 0;
    bool m_shown = false;
    bool m_installed = false;

    WizardPicture* m_imgPanel = nullptr;
    QStackedWidget* m_pages = nullptr;
    QWidget* m_pageWidgets[7] = {};
    QLabel* m_headings[7] = {};
    QLabel* m_titles[7] = {};
    QList<QLabel*> m_lines[7];
    QList<Step*> m_steps[7];
    QLabel* m_labelOk1 = nullptr;
    QLabel* m_labelOk2 = nullptr;
    QLabel* m_labelFehler = nullptr;
    QLabel* m_labelOk3 = nullptr;
    QLabel* m_labelFehler3 = nullptr;
    QTreeView* m_outline = nullptr;
    QLabel* m_detailsLabel = nullptr;
    QPlainTextEdit* m_memo1 = nullptr;
    QPlainTextEdit* m_memoFehler[3] = {};
    QPlainTextEdit* m_memoInstalliert = nullptr;
    QPushButton* m_btnWeiter = nullptr;
    QPushButton* m_btnCancel = nullptr;
};
