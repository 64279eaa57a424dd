#pragma once

#include "gui/app/TfrmSd.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class LimitedLineEdit;
class LimitedPlainTextEdit;
class TfrmHauptFormular;
class TProjektDetails;
class TRegistryEintraege;
class WizardPicture;

// The One-Minute Assistant: four pages that ask for the least a submission needs (the
// website, the person) and whether to submit to the spider search engines at once.
class TfrmAssistent final : public QDialog, public TfrmSd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmAssistent)

public:
    static constexpr int kHintAssistant = 1;

    // The answers, as the window closes with "&Finish".
    struct Answers
    {
        QString title;
        QString url;
        QString descriptionShort;
        QString descriptionLong;
        QString firstName;
        QString lastName;
        QString address;
        QString postcode;
        QString city;
        QString email;
        QString company;
        bool startSubmission = false; // "Start Automatic Submission immediately"

        // Copies the answers into the details (the person is the webmaster as well).
        void applyTo(TProjektDetails& details) const;
    };

    TfrmAssistent(TRegistryEintraege& settings, QWidget* parent = nullptr);

    // CB_Start: whether the assistant opens at the next start.
    void setStartBox(bool ticked);
    bool startBox() const;

    void ShowPage(int page);
    int currentPage() const { return m_page; }
    Answers answers() const;

    QPushButton* btnZurueck() const { return m_btnBack; }
    QPushButton* btnWeiter() const { return m_btnNext; }
    QPushButton* btnAbbrechen() const { return m_btnAbort; }

    // The whole command of the main window: the assistant, the answers into the project,
    // and the submission to the spider search engines when asked for.
    static void run(TfrmHauptFormular& mainWindow, TRegistryEintraege& settings);
    // How run() starts the submission; tests put an observer here.
    static std::function<void(TfrmHauptFormular&)>& submissionStarter();
    // Whether the assistant's submission is running (the submit command asks).
    static bool submissionRunning() { return s_running; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* createPage(int page);
    void retranslateUi();
    static void startSpiderSubmission(TfrmHauptFormular& mainWindow);

    TRegistryEintraege& m_settings;
    int m_page = 1;
    static inline bool s_running = false;
    static inline bool s_hintShown = false;

    WizardPicture* m_picture = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_titles[4] = {};
    QList<QLabel*> m_texts[4];
    QCheckBox* m_cbStart = nullptr;
    QLabel* m_lblTitel = nullptr;
    LimitedLineEdit* m_edTitel = nullptr;
    QLabel* m_lblUrl = nullptr;
    LimitedLineEdit* m_edUrl = nullptr;
    QLabel* m_lblBeschr = nullptr;
    LimitedPlainTextEdit* m_edBeschr = nullptr;
    QLabel* m_lblBeschrLang = nullptr;
    LimitedPlainTextEdit* m_edBeschrLang = nullptr;
    QList<QLabel*> m_personLabels;
    QList<LimitedLineEdit*> m_personEdits;
    QRadioButton* m_rbStart = nullptr;
    QRadioButton* m_rbReturn = nullptr;
    QPushButton* m_btnBack = nullptr;
    QPushButton* m_btnNext = nullptr;
    QPushButton* m_btnAbort = nullptr;
};
