/*
 * Builds a modal dialog with two file browsers side by side. The left side offers meta tag files
 * or pages, either from a folder tree or from a list of project files. The right side shows the
 * HTML files of a chosen folder. On each side a folder-only QFileSystemModel feeds a tree, a file
 * model feeds a list, and choosing a folder in the tree re-roots the list. An event filter on the
 * right list's viewport checks every drag against acceptsDrop and passes an accepted drop to
 * dropOnto. The width of the target pane is read from the window settings when the dialog is built
 * and stored again in done().
 */
#include "gui/metatags/TfrmMTExplorer.h"

#include "core/metatags/MetaTagCommands.h"
#include "core/metatags/MetaTagInsertion.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/platform/WindowChoices.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/HelpSystem.h"

#include <QButtonGroup>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The section and key under which the target group's width is kept in the window settings file;
// the constructor reads them and done() writes them.
const QString kSection = QStringLiteral("TfrmMTExplorer");
const QString kWidthKey = QStringLiteral("grpZiel.Width");
// Item data role on project tree entries that holds the full file path, read back by
// draggedSource; it is offset from Qt::UserRole so it cannot clash with Qt's own roles.
constexpr int kPathRole = Qt::UserRole + 1;

// A model of directories and drives only, watched from the file system root, so the tree can reach
// any folder while files stay hidden.
QFileSystemModel* folderModel(QObject* parent)
{
    auto* model = new QFileSystemModel(parent);
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model->setRootPath(QDir::rootPath());
    return model;
}

QFileSystemModel* fileModel(QObject* parent, const QStringList& patterns)
{
    auto* model = new QFileSystemModel(parent);
    // With CaseSensitive set, a pattern matches only its exact case, so each pattern is added a
    // second time below in upper case: "*.mtg" and "*.MTG".
    model->setFilter(QDir::Files | QDir::CaseSensitive);
    // Patterns match without regard to case: "*.htm" lists "INDEX.HTM" too.
    QStringList both;
    for (const QString& p : patterns)
        both << p << p.toUpper();
    model->setNameFilters(both);
    // Files that match no pattern are hidden instead of shown greyed out.
    model->setNameFilterDisables(false);
    return model;
}

// Keeps one side's file list following its folder tree: when the tree's current item changes, the
// list is re-rooted at that folder and the status label shows the path with native separators.
void connectFolders(QTreeView* tree, QFileSystemModel* folders, QListView* list, QFileSystemModel* files,
                    QLabel* status)
{
    // The list is the context object, so the connection ends when the list is destroyed.
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, list,
                     [folders, list, files, status](const QModelIndex& index) {
                         const QString path = folders->filePath(index);
                         // An index that doesn't name a directory, such as the invalid index left
                         // after the selection is cleared, gives an empty path and changes
                         // nothing.
                         if (!QFileInfo(path).isDir())
                             return;
                         // setRootPath makes the file model watch the folder and returns its
                         // index, which becomes the list's root.
                         list->setRootIndex(files->setRootPath(path));
                         status->setText(QDir::toNativeSeparators(path));
                     });
}

} // namespace

TfrmMTExplorer::TfrmMTExplorer(const TRegistryEintraege& settings, QWidget* parent)
    : QDialog(parent)
    , TfrmSd(this)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TfrmMTExplorer"));
    setModal(true);
    setSizeGripEnabled(true);
    HelpSystem::setHelpContext(this, kHelpContext);
    resize(820, 520);

    // Each side has its own folder and file models, so browsing one side never moves the other;
    // the source list shows .mtg and HTML files, the target list only HTML files.
    m_sourceFolders = folderModel(this);
    m_sourceFiles = fileModel(this, {QStringLiteral("*.mtg"), QStringLiteral("*.htm"), QStringLiteral("*.html")});
    m_targetFolders = folderModel(this);
    m_targetFiles = fileModel(this, {QStringLiteral("*.htm"), QStringLiteral("*.html")});

    m_splitter = new QSplitter(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_splitter);

    // Source.
    m_sourceGroup = new QGroupBox(m_splitter);
    m_sourceGroup->setObjectName(QStringLiteral("grpQuelle"));
    auto* source = new QVBoxLayout(m_sourceGroup);
    m_choiceGroup = new QGroupBox(m_sourceGroup);
    m_choiceGroup->setObjectName(QStringLiteral("rdgrpAuswahlQuelle"));
    auto* choiceLayout = new QHBoxLayout(m_choiceGroup);
    m_choiceButtons = new QButtonGroup(this);
    // The button ids 0 and 1 match the stacked widget's page indices (0 folder browser, 1 project
    // tree), and the idClicked connection below relies on that.
    for (int i = 0; i < 2; ++i) {
        m_choices[i] = new QRadioButton(m_choiceGroup);
        m_choiceButtons->addButton(m_choices[i], i);
        choiceLayout->addWidget(m_choices[i]);
    }
    source->addWidget(m_choiceGroup);
    m_sourcePanels = new QStackedWidget(m_sourceGroup);
    auto* explorer = new QWidget(m_sourcePanels);
    explorer->setObjectName(QStringLiteral("pnlQuelleExplorer"));
    auto* explorerLayout = new QVBoxLayout(explorer);
    explorerLayout->setContentsMargins(0, 0, 0, 0);
    m_sourceTree = new QTreeView(explorer);
    m_sourceTree->setObjectName(QStringLiteral("StShellTreeViewQuelle"));
    m_sourceTree->setModel(m_sourceFolders);
    m_sourceList = new QListView(explorer);
    m_sourceList->setObjectName(QStringLiteral("FileListQuelle"));
    m_sourceList->setModel(m_sourceFiles);
    m_sourceList->setDragEnabled(true);
    m_sourceList->setDragDropMode(QAbstractItemView::DragOnly);
    m_sourceStatus = new QLabel(explorer);
    m_sourceStatus->setObjectName(QStringLiteral("StatusBarQuelle"));
    explorerLayout->addWidget(m_sourceTree, 1);
    explorerLayout->addWidget(m_sourceList, 1);
    explorerLayout->addWidget(m_sourceStatus);
    m_projectTree = new QTreeWidget(m_sourcePanels);
    m_projectTree->setObjectName(QStringLiteral("tvTextItems"));
    m_projectTree->setHeaderHidden(true);
    m_projectTree->setDragEnabled(true);
    m_projectTree->setDragDropMode(QAbstractItemView::DragOnly);
    // The order of these two calls fixes the page indices that setSourceChoice and the radio
    // buttons use.
    m_sourcePanels->addWidget(explorer);
    m_sourcePanels->addWidget(m_projectTree);
    source->addWidget(m_sourcePanels, 1);
    connect(m_choiceButtons, &QButtonGroup::idClicked, m_sourcePanels, &QStackedWidget::setCurrentIndex);

    // Target.
    m_targetGroup = new QGroupBox(m_splitter);
    m_targetGroup->setObjectName(QStringLiteral("grpZiel"));
    auto* target = new QVBoxLayout(m_targetGroup);
    m_targetText = new QLabel(m_targetGroup);
    m_targetText->setWordWrap(true);
    m_targetTree = new QTreeView(m_targetGroup);
    m_targetTree->setObjectName(QStringLiteral("StShellTreeViewZiel"));
    m_targetTree->setModel(m_targetFolders);
    m_targetList = new QListView(m_targetGroup);
    m_targetList->setObjectName(QStringLiteral("FileListZiel"));
    m_targetList->setModel(m_targetFiles);
    // Drops are enabled on the viewport as well, because the event filter installed next on the
    // viewport takes them in place of the view's own drop handling.
    m_targetList->setAcceptDrops(true);
    m_targetList->viewport()->setAcceptDrops(true);
    m_targetList->setDropIndicatorShown(true);
    m_targetList->viewport()->installEventFilter(this);
    m_targetStatus = new QLabel(m_targetGroup);
    m_targetStatus->setObjectName(QStringLiteral("StatusBarZiel"));
    target->addWidget(m_targetText);
    target->addWidget(m_targetTree, 1);
    target->addWidget(m_targetList, 1);
    target->addWidget(m_targetStatus);

    // QFileSystemModel columns 1 to 3 hold size, type and date; hiding them and the header leaves
    // a tree of bare folder names.
    for (QTreeView* tree : {m_sourceTree, m_targetTree}) {
        for (int c = 1; c < 4; ++c)
            tree->hideColumn(c);
        tree->header()->hide();
    }
    connectFolders(m_sourceTree, m_sourceFolders, m_sourceList, m_sourceFiles, m_sourceStatus);
    connectFolders(m_targetTree, m_targetFolders, m_targetList, m_targetFiles, m_targetStatus);

    // The folders start in the user's home folder.
    setSourceFolder(QDir::homePath());
    setTargetFolder(QDir::homePath());
    setSourceChoice(0);
    // A width of 0 means none is stored, and the splitter keeps its default split. For example, a
    // stored 300 gives sizes {520, 300}, while a stored 700 gives {200, 700} because the source
    // pane is kept at 200 or more.
    const int width = WindowChoices(m_settings.iniPath(), kSection).integer(kWidthKey, 0);
    if (width > 0)
        m_splitter->setSizes({qMax(200, 820 - width), width});
    // Runs last because it sets the texts of widgets created above.
    retranslate();
}

TfrmMTExplorer::~TfrmMTExplorer() = default;

// Closing by OK, Cancel or Escape all passes through done(), so the target pane's width is saved
// whichever way the dialog ends.
void TfrmMTExplorer::done(int result)
{
    WindowChoices choices(m_settings.iniPath(), kSection);
    choices.setInteger(kWidthKey, m_targetGroup->width());
    choices.save();
    QDialog::done(result);
}

// Each call appends a top-level entry that keeps the path under kPathRole and shows it as a
// tooltip.
void TfrmMTExplorer::addProjectFile(const QString& title, const QString& path)
{
    auto* item = new QTreeWidgetItem(m_projectTree, QStringList {title});
    item->setData(0, kPathRole, path);
    item->setToolTip(0, QDir::toNativeSeparators(path));
    setSourceChoice(1);
}

void TfrmMTExplorer::setSourceFolder(const QString& folder)
{
    const QModelIndex index = m_sourceFolders->index(folder);
    // Setting the tree's current index also fires the currentChanged handler. The list root and
    // status are set directly as well, so they follow the given folder even when the tree yields
    // no valid index for it.
    m_sourceTree->setCurrentIndex(index);
    m_sourceTree->scrollTo(index);
    m_sourceList->setRootIndex(m_sourceFiles->setRootPath(folder));
    m_sourceStatus->setText(QDir::toNativeSeparators(folder));
}

void TfrmMTExplorer::setTargetFolder(const QString& folder)
{
    const QModelIndex index = m_targetFolders->index(folder);
    m_targetTree->setCurrentIndex(index);
    m_targetTree->scrollTo(index);
    m_targetList->setRootIndex(m_targetFiles->setRootPath(folder));
    m_targetStatus->setText(QDir::toNativeSeparators(folder));
}

QString TfrmMTExplorer::sourceFolder() const
{
    // The file model's root path, i.e. the folder the list was last rooted at, not the tree's
    // selection.
    return m_sourceFiles->rootPath();
}

QString TfrmMTExplorer::targetFolder() const
{
    return m_targetFiles->rootPath();
}

int TfrmMTExplorer::sourceChoice() const
{
    // -1 when neither radio button is checked.
    return m_choiceButtons->checkedId();
}

void TfrmMTExplorer::setSourceChoice(int choice)
{
    // Values other than 0 and 1 are ignored. The page is switched here too because setChecked from
    // code doesn't emit idClicked.
    if (choice < 0 || choice > 1)
        return;
    m_choices[choice]->setChecked(true);
    m_sourcePanels->setCurrentIndex(choice);
}

bool TfrmMTExplorer::acceptsDrop(const QString& source, const QString& target)
{
    const QFileInfo to(target);
    const QString suffix = to.suffix().toLower();
    // The source may be any existing file; the target must be an existing file with an htm or html
    // suffix, compared in lower case. For example, "Page.HTML" passes, while a folder or an empty
    // path (no item under the cursor) fails.
    return !source.isEmpty() && QFileInfo(source).isFile() && to.isFile()
        && (suffix == QLatin1String("htm") || suffix == QLatin1String("html"));
}

bool TfrmMTExplorer::dropOnto(const QString& source, const QString& target)
{
    // The status line shows the target before any question or error appears.
    m_targetStatus->setText(QDir::toNativeSeparators(target));
    // Dropping a file onto itself is refused with a message before the insertion is asked for.
    if (MetaTagCommands::sameFile(source, target)) {
        Platform::messages().error(tr("Source and target file must not be identical!"));
        return false;
    }
    const QPointer<TfrmMTExplorer> self(this);
    try {
        return MetaTagInsertion::confirmAndInsert(source, target);
    } catch (const SdError& e) {
        Platform::messages().error(e.text());
        return false;
    }
}

// The dragged file is the current item of the widget where the drag began, not the drag's mime
// data. Any other origin, including a drag from outside the application with no source widget,
// gives an empty string that acceptsDrop refuses.
QString TfrmMTExplorer::draggedSource(const QObject* origin) const
{
    if (origin == m_sourceList) {
        return m_sourceFiles->filePath(m_sourceList->currentIndex());
    }
    if (origin == m_projectTree) {
        const QTreeWidgetItem* item = m_projectTree->currentItem();
        return item ? item->data(0, kPathRole).toString() : QString();
    }
    return {};
}

bool TfrmMTExplorer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_targetList->viewport())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        // The item under the cursor becomes current during the drag, so the user sees which file
        // would receive the tags.
        const QModelIndex index = m_targetList->indexAt(drag->position().toPoint());
        if (index.isValid())
            m_targetList->setCurrentIndex(index);
        const QString source = draggedSource(drag->source());
        if (acceptsDrop(source, m_targetFiles->filePath(index)))
            drag->acceptProposedAction();
        else
            drag->ignore();
        // Returning true consumes the event, so the list's default drag handling never runs on the
        // viewport.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QModelIndex index = m_targetList->indexAt(drop->position().toPoint());
        const QString source = draggedSource(drop->source());
        const QString target = m_targetFiles->filePath(index);
        // A refused drop is consumed as well, and nothing is written.
        if (!acceptsDrop(source, target))
            return true;
        m_targetList->setCurrentIndex(index);
        drop->acceptProposedAction();
        dropOnto(source, target);
        return true;
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

// Sets every caption; called from the constructor and again on each language change.
void TfrmMTExplorer::retranslate()
{
    setWindowTitle(tr("Insert meta tags"));
    setWndDescription(tr("Meta Tag Generator enables you to paste meta tags into existing HTML files with a few "
                         "mouse clicks."));
    m_sourceGroup->setTitle(tr("Source"));
    m_choiceGroup->setTitle(tr("Selection of source files"));
    m_choiceGroup->setToolTip(tr("Select meta tag source."));
    m_choices[0]->setText(tr("&Explorer"));
    m_choices[1]->setText(tr("&Project files"));
    m_targetGroup->setTitle(tr("Target"));
    m_targetText->setText(tr("Select directory containing the HTML file(s) in which you wish to insert meta tags."));
}

void TfrmMTExplorer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
