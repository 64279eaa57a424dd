#pragma once

#include "core/submit/IndexNow.h"
#include "gui/app/TfrmSdDialogfeld.h"

#include <QList>

#include <functional>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TRegistryEintraege;

// The IndexNow key of the current project's host: shown, generated or entered by hand,
// with an optional key location; the key file the site must publish, saved into a folder
// of the user's choice; and the check of the published file. The key goes into the
// settings (and sd.ini) only when the user confirms with OK.
class TfrmIndexNow final : public TfrmSdDialogfeld
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmIndexNow)

public:
    static constexpr int kHelpTopic = 95;

    TfrmIndexNow(TRegistryEintraege& settings, const QString& projectUrl, QWidget* parent = nullptr);

    // The host of the project's address; empty when it has none.
    QString host() const { return m_host; }
    // The address the engines fetch the key file from, for the key and location shown.
    QString keyFileUrl() const;
    // True while the key file is being fetched: the dialog then refuses to close.
    bool isVerifying() const { return m_verifying; }
    QList<IndexNow::Finding> findings() const { return m_findings; }

    // What "Pages of the site" opens; without it the button is not shown.
    void setPagesOpener(std::function<void()> opener);

    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void retranslateUi();
    void forgetVerdict();
    void generateKey();
    void saveKeyFile();
    void verify();
    void updateState();
    void showFindings();
    void setResult(const QString& text);
    // Why the key and location shown cannot be stored; empty when they can.
    QString inputProblem() const;
    QString currentKey() const;
    QString currentLocation() const;

    TRegistryEintraege& m_settings;
    QString m_projectUrl;
    QString m_host;
    bool m_verifying = false;
    bool m_verified = false;
    QList<IndexNow::Finding> m_findings;

    QLabel* m_lblHostCaption = nullptr;
    QLabel* m_lblHost = nullptr;
    QLabel* m_lblNoHost = nullptr;
    QLabel* m_lblKey = nullptr;
    QLineEdit* m_edKey = nullptr;
    QPushButton* m_btnGenerate = nullptr;
    QLabel* m_lblKeyLocation = nullptr;
    QLineEdit* m_edKeyLocation = nullptr;
    QLabel* m_lblProblem = nullptr;
    QLabel* m_lblFileCaption = nullptr;
    QLineEdit* m_edFileUrl = nullptr;
    QLabel* m_lblFileHint = nullptr;
    QPushButton* m_btnSaveFile = nullptr;
    QPushButton* m_btnVerify = nullptr;
    QPushButton* m_btnPages = nullptr;
    std::function<void()> m_pagesOpener;
    QLabel* m_lblResult = nullptr;
    QListWidget* m_lstFindings = nullptr;
};
