/*
 * Declares the options dialog as a TfrmSdDialogfeld that works on a borrowed TRegistryEintraege.
 * It has one builder method per tab, a step that fills the widgets from the settings and a step
 * that stores them back, plus handlers for the proxy box, the hint tree, the folder choosers and
 * the folder order. The two FolderGroup members m_html and m_rtf hold identical widget sets, each
 * built by createFolderGroup with its own prefix. The tabs, the hint tree and the single hint
 * entries are public, and the static texts let callers match the messages the dialog shows.
 */
#pragma once

#include "gui/app/TfrmSdDialogfeld.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TRegistryEintraege;

// The program options: transfer and start-up settings, the hint switches, the proxy,
// the info window and the folders of reply pages and reports. The hint switches change
// at once; everything else reaches the settings only with OK, which also saves sd.ini.
class tfrmoptionendlg final : public TfrmSdDialogfeld
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(tfrmoptionendlg)

public:
    // Help topic number of this dialog; the IndexNow dialog uses 95 for its own topic.
    static constexpr int kHelpContext = 90;

    explicit tfrmoptionendlg(TRegistryEintraege& settings, QWidget* parent = nullptr);

    // Overrides QDialog::done, the point through which both accept and reject pass.
    void done(int result) override;

    QTabWidget* tabs() const { return m_tabs; }
    QTreeWidget* hintTree() const { return m_tree; }
    // The tree entry of a hint kind (1 to 15).
    QTreeWidgetItem* hintItem(int kind) const;

    // "Use system settings" (the environment's proxy).
    void useSystemSettings();

    static QString noSystemProxyText();
    static QString saveFailedText(const QString& reason);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The widgets of one folder setting, kept together so that createFolderGroup, chooseFolder and
    // setFolderOrder can work on either folder row through a reference.
    struct FolderGroup
    {
        QGroupBox* box = nullptr;
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
        QToolButton* button = nullptr;
        QComboBox* first = nullptr;
        QComboBox* second = nullptr;
        QLabel* orderLabel = nullptr;
    };

    QWidget* createGeneralTab();
    QWidget* createHintsTab();
    QWidget* createProxyTab();
    QWidget* createInfoTab();
    QWidget* createPathsTab();
    void createFolderGroup(FolderGroup& group, const char* prefix, QWidget* parent);
    void retranslate();
    void fillFromSettings();
    void buildHintTree();
    void storeSettings();
    void proxyBoxChanged();
    void hintItemChanged(QTreeWidgetItem* item);
    void setAllHints(bool show);
    void chooseFolder(FolderGroup& group);
    void chooseTemplate();
    void setFolderOrder(FolderGroup& group, int code);

    // Borrowed, not owned: the dialog reads and writes this object, so the object must outlive the
    // dialog.
    TRegistryEintraege& m_settings;
    bool m_filled = false;
    bool m_buildingTree = false;

    QTabWidget* m_tabs = nullptr;
    // General
    QGroupBox* m_gbTransfer = nullptr;
    QLabel* m_lblThreads = nullptr;
    QSpinBox* m_spThreads = nullptr;
    QLabel* m_lblTimeOut = nullptr;
    QSpinBox* m_spTimeOut = nullptr;
    QGroupBox* m_gbStart = nullptr;
    QCheckBox* m_chkBrowserIdentity = nullptr;
    QCheckBox* m_chkTdt = nullptr;
    QCheckBox* m_chkAssi = nullptr;
    QCheckBox* m_chkAutoUpdates = nullptr;
    QGroupBox* m_gbAutoFill = nullptr;
    QLabel* m_lblAutoV = nullptr;
    QSpinBox* m_spAutoV = nullptr;
    QLabel* m_lblDropDown = nullptr;
    QSpinBox* m_spDropDown = nullptr;
    // Hints
    QLabel* m_lblHints = nullptr;
    QTreeWidget* m_tree = nullptr;
    QPushButton* m_btnAllOn = nullptr;
    QPushButton* m_btnAllOff = nullptr;
    // Proxy
    QGroupBox* m_gbProxy = nullptr;
    QCheckBox* m_chkProxy = nullptr;
    QLabel* m_lblProxy = nullptr;
    QLineEdit* m_edtProxy = nullptr;
    QLabel* m_lblPort = nullptr;
    QLineEdit* m_edtPort = nullptr;
    QLabel* m_lblUser = nullptr;
    QLineEdit* m_edtUser = nullptr;
    QLabel* m_lblPassword = nullptr;
    QLineEdit* m_edtPassword = nullptr;
    QPushButton* m_btnSystem = nullptr;
    // Info window
    QGroupBox* m_gbInfo = nullptr;
    QCheckBox* m_chkInfo = nullptr;
    QRadioButton* m_rbMouse = nullptr;
    QRadioButton* m_rbFocus = nullptr;
    QButtonGroup* m_positions = nullptr;
    QLabel* m_lblPosition = nullptr;
    // Paths
    FolderGroup m_html;
    FolderGroup m_rtf;
    QLabel* m_lblTemplate = nullptr;
    QLineEdit* m_edtTemplate = nullptr;
    QToolButton* m_btnTemplate = nullptr;
};
