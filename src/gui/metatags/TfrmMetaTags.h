#pragma once

#include "core/metatags/TMetaTagData.h"
#include "gui/app/TfrmSd.h"

#include <QWidget>

#include <functional>

class QAction;
class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTimer;
class QToolBar;
class THistoryEdit;
class TRegistryEintraege;
class TSdKategorien;
class TProjektDetails;
class TSdProjectData;

// The meta tag generator, module 2 of the main window: one input per meta tag, the
// generated lines, and the commands Save, Load, Import, Generate and Paste.
class TfrmMetaTags final : public QWidget, public TfrmSd, public TMetaTagInputs
{
    Q_OBJECT

public:
    TfrmMetaTags(const TRegistryEintraege& settings, QWidget* parent = nullptr);
    ~TfrmMetaTags() override;

    // The open project (its list of meta tag files and its details); may be null.
    void setProjectSource(std::function<TSdProjectData*()> project) { m_project = std::move(project); }
    // Called when an import finds no details and the user wants to enter them.
    void setShowDetails(std::function<void()> show) { m_showDetails = std::move(show); }
    void setUiLanguage(int language);

    TMetaTagData& data() { return m_data; }

    // The commands.
    void generate();
    bool save();
    bool load();
    void importMetaTags();
    void paste();

    // Imports (the source dialog's four choices).
    void importFromDetails();
    bool importFromDetailsFile(const QString& path);
    bool importFromHtmlFile(const QString& path);
    bool importFromUrl(const QString& url);

    // The length check: true while it runs; checkLengths() is one tick.
    bool lengthCheckRunning() const;
    void startLengthCheck();
    void checkLengths();
    bool isMarkedOverLimit(Input input) const;

    QPlainTextEdit* output() const { return m_output; }
    QWidget* inputWidget(Input input) const;

    // TMetaTagInputs
    bool isAssigned(Input input) const override;
    QString text(Input input) const override;
    void setText(Input input, const QString& text) override;
    int itemIndex(Input input) const override;
    void setItemIndex(Input input, int index) override;
    QDateTime date() const override;
    void setDate(const QDateTime& date) override;

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void retranslateUi();
    void fillLists();
    void markOverLimit(QWidget* widget, bool over);
    bool importLines(const QStringList& lines);
    // Fills the inputs from site details (the question, the topic in the chooser's
    // language); true when something was taken over.
    bool fromDetails(const TProjektDetails& details);

    const TRegistryEintraege& m_settings;
    TMetaTagData m_data;
    std::function<TSdProjectData*()> m_project;
    std::function<void()> m_showDetails;
    int m_uiLanguage = 1;

    QToolBar* m_toolBar = nullptr;
    QGroupBox* m_group = nullptr;
    QGroupBox* m_outputGroup = nullptr;
    THistoryEdit* m_author = nullptr;
    THistoryEdit* m_publisher = nullptr;
    THistoryEdit* m_copyright = nullptr;
    TSdKategorien* m_topic = nullptr;
    QPlainTextEdit* m_keywords = nullptr;
    QPlainTextEdit* m_description = nullptr;
    QComboBox* m_pageType = nullptr;
    QComboBox* m_robots = nullptr;
    QComboBox* m_audience = nullptr;
    QGroupBox* m_expires = nullptr;
    QRadioButton* m_expiryButtons[3] = {};
    QButtonGroup* m_expiryGroup = nullptr;
    QDateEdit* m_expiryDate = nullptr;
    QPlainTextEdit* m_output = nullptr;
    QList<QLabel*> m_labels;
    QTimer* m_lengthTimer = nullptr;
    QAction* m_save = nullptr;
    QAction* m_load = nullptr;
    QAction* m_import = nullptr;
    QAction* m_generate = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_help = nullptr;
};
