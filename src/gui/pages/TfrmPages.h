#pragma once

#include "core/pages/IndexNowBatch.h"
#include "core/pages/PageSubmission.h"
#include "core/pages/SiteReader.h"
#include "gui/app/TfrmSdDialogfeld.h"

#include <QString>

#include <functional>
#include <memory>

class PagesFilter;
class PagesModel;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class TDatenmodul;
class TRegistryEintraege;
class TSdProjectData;

// The pages of the current project's site: what the page store knows of each (where it
// was found, its date, its last submission and the answer), filtered by state; reading
// the site's sitemaps and feeds, sending the changed pages to the ticked IndexNow
// service, and sending the failed ones again. Reading and sending run on a thread of
// their own; the window shows their progress, can stop them, and refuses to close while
// they run.
class TfrmPages final : public TfrmSdDialogfeld
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmPages)

public:
    static constexpr int kHelpTopic = 3100;

    // project and data may be null: the window then says what is missing.
    TfrmPages(TRegistryEintraege& settings, TSdProjectData* project, TDatenmodul* data,
              QString programFolder, QWidget* parent = nullptr);
    ~TfrmPages() override;

    QString host() const { return m_host; }
    bool isWorking() const { return m_working; }
    // The last line of the status under the list.
    QString statusText() const;
    const PagesModel& model() const { return *m_model; }

    // For tests: how the sender waits between tries.
    void setBatchPolicy(const IndexNowBatch::Policy& policy) { m_policy = policy; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void reload();
    void updateState();
    void readSitemaps();
    void submit(PageSubmission::Choice choice);
    void stop();
    // Runs work on a thread of its own and waits for it with the window responsive.
    void runWorker(const std::function<void()>& work);
    void setStatus(const QString& text);

    TRegistryEintraege& m_settings;
    TSdProjectData* m_project;
    TDatenmodul* m_data;
    QString m_programFolder;
    QString m_host;
    QString m_siteUrl;
    IndexNowBatch::Policy m_policy;
    bool m_working = false;
    std::shared_ptr<SiteReader> m_reader;
    std::shared_ptr<IndexNowBatch::Sender> m_sender;

    PagesModel* m_model = nullptr;
    PagesFilter* m_filter = nullptr;
    QLabel* m_lblHostCaption = nullptr;
    QLabel* m_lblHost = nullptr;
    QLabel* m_lblFilter = nullptr;
    QComboBox* m_cboFilter = nullptr;
    QLabel* m_lblCounts = nullptr;
    QTableView* m_table = nullptr;
    QPushButton* m_btnRead = nullptr;
    QPushButton* m_btnSubmit = nullptr;
    QPushButton* m_btnRetry = nullptr;
    QPushButton* m_btnStop = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_lblStatus = nullptr;
};
