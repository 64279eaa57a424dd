#pragma once

#include "gui/app/TfrmSd.h"

#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolBar;
class QToolButton;
class QPushButton;
class TCodeComboBox;
class TGrafikButton;
class THistoryEdit;
class TLaenderComboBox;
class TRegistryEintraege;
class TSdKategorien;
class TSdProjectData;
class TSprachenCombobox;
class TWebtypeCombobox;
class TfrmKeywords;

// The site details editor, module 1 of the main window: the details of the current
// project in four sections (website, person, webmaster, company). Every input carries its
// field number as the property "Tag"; entering, changing and leaving an input dispatch on
// it. The project is the store: the form keeps no copy of the details.
class TfrmKenndaten final : public QWidget, public TfrmSd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmKenndaten)

public:
    // What the editor needs of the main window.
    struct Host
    {
        std::function<TSdProjectData*()> project;
        std::function<void(const QString&)> statusText; // the status bar's text panel
        std::function<void(const QString&)> describe; // the main window's description
        std::function<int()> currentModule;
        std::function<void()> showDetailsModule;
    };

    static constexpr int kHelpToolbar = 40;
    static constexpr int kFieldCount = 30; // field numbers 0 to 29 (10 is unused)
    static constexpr int kKeyButtonTag = 29;
    // The first-time hint kinds.
    static constexpr int kHintEmail = 9;
    static constexpr int kHintPassword = 13;
    static constexpr int kHintUrl = 14;
    static constexpr int kHintCategory = 15;

    TfrmKenndaten(TRegistryEintraege& settings, Host host, QWidget* parent = nullptr);
    ~TfrmKenndaten() override;

    // The main window's New, Save and Open commands on the editor's toolbar.
    void setProjectActions(QAction* newAction, QAction* saveAction, QAction* openAction);

    void FormToProject(TSdProjectData& project);
    void FormToProject();
    void ProjectToForm(TSdProjectData& project, bool keywordsOnly = false);
    void ShowSection(int section);
    void ApplyLanguage(int uiLanguage);

    int CurrentSection() const { return m_currentSection; }
    bool ChecksActive() const { return m_checksActive; }

    // The check that runs when the user leaves the input of field number tag.
    void InputLeft(int tag);
    // What entering the input of field number tag shows (hint dialog, texts).
    void InputEntered(int tag);
    // Runs the check of the input the user left and then what entering the next input
    // shows, in that order, unless they are running already. False when the check sent
    // the user back to the input (or the editor is gone, or the steps are running): the
    // command that asked should not go on.
    bool runPendingFocusSteps();
    // The key button: the keyword editor, then the keywords into the project.
    void editKeywords();
    // The Site Checker button.
    void checkSite();

    QWidget* input(int tag) const;
    QWidget* sectionBox(int section) const;
    TGrafikButton* sectionButton(int section) const;
    TfrmKeywords* keywordEditor() const { return m_keywordEditor; }
    QToolBar* toolBar() const { return m_toolBar; }

    // The texts shown when the input of field number tag is entered: status bar, description.
    static QString statusTextFor(int tag);
    static QString descriptionFor(int tag);
    static QString sectionText(int section);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createSections();
    void retranslateUi();
    void loadSectionPictures();
    void fillGreetings();
    void markChanged();
    void focusBack(int section, QWidget* input);
    void checkAge(bool fromEnter);
    void showFirstTimeHint(int tag);
    bool filterKey(int tag, QKeyEvent* event);
    void trimInput(int tag);

    TRegistryEintraege& m_settings;
    Host m_host;
    int m_uiLanguage = 1;
    bool m_checksActive = true;
    int m_pendingLeave = -1; // the input whose check is due
    int m_pendingEnter = -1; // the input whose entering is due
    bool m_focusStepsRunning = false;
    bool m_sentBack = false; // the last check moved the focus back
    int m_currentSection = 0;
    // The input a section choice put the focus in: entering it so shows the section's
    // text, not the input's.
    int m_sectionEntryTag = -1;
    std::array<bool, 4> m_hintShown {}; // URL, category, e-mail, password

    // Codes from the project that a list cannot show: kept until the user chooses.
    int m_foreignGreeting = -1;
    int m_foreignCodes[3] = { 0, 0, 0 }; // language, web type, country
    bool m_hasForeignCode[3] = { false, false, false };
    bool m_hasForeignGreeting = false;
    QString m_loadedDescription;

    std::array<QWidget*, kFieldCount> m_inputs {};
    std::array<QGroupBox*, 4> m_sections {};
    std::array<TGrafikButton*, 4> m_sectionButtons {};
    QWidget* m_buttonPanel = nullptr;
    QList<QLabel*> m_labels; // by field number order of creation
    QPushButton* m_siteChecker = nullptr;
    QToolButton* m_keyButton = nullptr;
    QToolBar* m_toolBar = nullptr;
    QAction* m_helpAction = nullptr;
    TfrmKeywords* m_keywordEditor = nullptr;

    THistoryEdit* m_title = nullptr;
    THistoryEdit* m_url = nullptr;
    QPlainTextEdit* m_description = nullptr;
    QPlainTextEdit* m_keywords = nullptr;
    TSprachenCombobox* m_language = nullptr;
    TWebtypeCombobox* m_webtype = nullptr;
    TSdKategorien* m_category = nullptr;
    QComboBox* m_greeting = nullptr;
    QLineEdit* m_age = nullptr;
    TLaenderComboBox* m_country = nullptr;
};
