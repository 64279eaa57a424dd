#pragma once

#include "gui/app/TfrmSd.h"

#include <QDialog>

class QButtonGroup;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QListView;
class QRadioButton;
class QSplitter;
class QStackedWidget;
class QTreeView;
class QTreeWidget;
class TRegistryEintraege;

// Inserting meta tags into HTML files: a meta tag file or a page (from the folders on the
// left, or from the project's meta tag files) is dragged onto an HTML file on the right.
class TfrmMTExplorer final : public QDialog, public TfrmSd
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 32;

    explicit TfrmMTExplorer(const TRegistryEintraege& settings, QWidget* parent = nullptr);
    ~TfrmMTExplorer() override;

    // One entry of the project tree; the source choice becomes "Project files".
    void addProjectFile(const QString& title, const QString& path);

    void setSourceFolder(const QString& folder);
    void setTargetFolder(const QString& folder);
    QString sourceFolder() const;
    QString targetFolder() const;
    // 0 the folders, 1 the project's files.
    int sourceChoice() const;
    void setSourceChoice(int choice);

    // Whether a drag of source may end on target: an existing source file and an existing
    // HTML file (.htm or .html in any case) as the target.
    static bool acceptsDrop(const QString& source, const QString& target);
    // The drop: same file (also through links or ".."), else the question and insertion.
    // True when the target was written.
    bool dropOnto(const QString& source, const QString& target);

    QListView* sourceList() const { return m_sourceList; }
    QListView* targetList() const { return m_targetList; }
    QTreeWidget* projectTree() const { return m_projectTree; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    void retranslate();
    QString draggedSource(const QObject* origin) const;

    const TRegistryEintraege& m_settings;
    QFileSystemModel* m_sourceFolders = nullptr;
    QFileSystemModel* m_sourceFiles = nullptr;
    QFileSystemModel* m_targetFolders = nullptr;
    QFileSystemModel* m_targetFiles = nullptr;
    QSplitter* m_splitter = nullptr;
    QGroupBox* m_sourceGroup = nullptr;
    QGroupBox* m_targetGroup = nullptr;
    QGroupBox* m_choiceGroup = nullptr;
    QRadioButton* m_choices[2] = {};
    QButtonGroup* m_choiceButtons = nullptr;
    QStackedWidget* m_sourcePanels = nullptr;
    QTreeView* m_sourceTree = nullptr;
    QListView* m_sourceList = nullptr;
    QLabel* m_sourceStatus = nullptr;
    QTreeWidget* m_projectTree = nullptr;
    QLabel* m_targetText = nullptr;
    QTreeView* m_targetTree = nullptr;
    QListView* m_targetList = nullptr;
    QLabel* m_targetStatus = nullptr;
};
