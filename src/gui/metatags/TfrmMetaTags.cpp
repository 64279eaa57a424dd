#include "gui/metatags/TfrmMetaTags.h"

#include "core/details/CodeTables.h"
#include "core/metatags/FromDetails.h"
#include "core/metatags/MetaTagCommands.h"
#include "core/platform/HtmlReader.h"
#include "core/platform/FileDialogs.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/platform/TextLines.h"
#include "core/platform/Windows1252.h"
#include "core/project/TSdProjectContainer.h"
#include "core/project/TSdProjectData.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/HelpSystem.h"
#include "gui/details/THistoryEdit.h"
#include "gui/details/TSdKategorien.h"
#include "gui/metatags/TfrmFetchURL.h"
#include "gui/metatags/TfrmMTExplorer.h"
#include "gui/metatags/TfrmMetaTagsImportieren.h"
#include "gui/metatags/TfrmOpenURLDlg.h"
#include "gui/platform/LimitedLineEdit.h"
#include "gui/platform/LimitedPlainTextEdit.h"
#include "gui/platform/DateFormat.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The help topic for the page, its toolbar and the Help action; the two limits cap the editable
// combos and the two memos.
constexpr int kHelpToolbar = 740;
constexpr int kTextLimit = 64;
constexpr int kMemoLimit = 256;

// An editable combo whose line edit is a LimitedLineEdit capped at kTextLimit. NoInsert keeps
// typed text out of the item list, so the list holds only the items fillLists puts in.
QComboBox* editableCombo(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    auto* edit = new LimitedLineEdit(combo);
    edit->setLimit(kTextLimit);
    combo->setLineEdit(edit);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

} // namespace

TfrmMetaTags::TfrmMetaTags(const TRegistryEintraege& settings, QWidget* parent)
    : QWidget(parent)
    , TfrmSd(this)
    , m_settings(settings)
    , m_data(this)
{
    setObjectName(QStringLiteral("TfrmMetaTags"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBarMetaTags"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // F1 anywhere in the module opens its topic.
    HelpSystem::setHelpContext(this, kHelpToolbar);
    HelpSystem::setHelpContext(m_toolBar, kHelpToolbar);
    // Creates an action, connects it, adds it to the toolbar and gives its tool button the object
    // name "btn" plus the action's name, so each button can be found by name.
    auto action = [this](const char* name, auto&& handler) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, std::forward<decltype(handler)>(handler));
        m_toolBar->addAction(a);
        if (QWidget* w = m_toolBar->widgetForAction(a))
            w->setObjectName(QStringLiteral("btn") + QLatin1String(name));
        return a;
    };
    // The order of these calls is the order of the toolbar buttons.
    m_save = action("Speichern", [this] { save(); });
    m_load = action("Laden", [this] { load(); });
    m_import = action("Importieren", [this] { importMetaTags(); });
    m_generate = action("Generieren", [this] { generate(); });
    m_paste = action("Einfuegen", [this] { paste(); });
    m_toolBar->addSeparator();
    m_help = action("Hilfe", [] { HelpSystem::instance().showTopic(kHelpToolbar); });
    outer->addWidget(m_toolBar);

    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("GroupBoxMetaTags"));
    auto* grid = new QGridLayout(m_group);
    auto label = [this, grid](QWidget* buddy, int row, int column) {
        auto* l = new QLabel(m_group);
        l->setBuddy(buddy);
        m_labels << l;
        grid->addWidget(l, row, column);
        return l;
    };
    auto history = [this](const char* name, const char* section) {
        auto* edit = new THistoryEdit(m_group);
        edit->setObjectName(QLatin1String(name));
        edit->setupHistory(m_settings, QLatin1String(section), false);
        return edit;
    };
    m_author = history("EditAutor", "MTAutorEdit");
    m_publisher = history("EditHerausgeber", "MTHrsgEdit");
    m_copyright = history("EditCopyright", "MTCoEdit");
    m_topic = new TSdKategorien(m_group);
    m_topic->setObjectName(QStringLiteral("ComboBoxThema"));
    m_topic->setDirektAendern(true);
    m_keywords = new LimitedPlainTextEdit(kMemoLimit, m_group);
    m_keywords->setObjectName(QStringLiteral("MemoKeys"));
    m_description = new LimitedPlainTextEdit(kMemoLimit, m_group);
    m_description->setObjectName(QStringLiteral("MemoBeschreibung"));
    for (QPlainTextEdit* memo : {m_keywords, m_description}) {
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setFixedHeight(56);
    }
    m_pageType = editableCombo(m_group, "ComboBoxSeitentyp");
    m_robots = new QComboBox(m_group);
    m_robots->setObjectName(QStringLiteral("ComboBoxIndizierung"));
    m_audience = editableCombo(m_group, "ComboBoxZielgruppe");
    m_expires = new QGroupBox(m_group);
    m_expires->setObjectName(QStringLiteral("DateBox1"));
    auto* expiryLayout = new QHBoxLayout(m_expires);
    // Button ids 0 to 2 are "Never", "Immediately" and "Date" as retranslateUi captions them; only
    // id 2 enables the date editor.
    m_expiryGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        m_expiryButtons[i] = new QRadioButton(m_expires);
        m_expiryButtons[i]->setObjectName(QStringLiteral("rbExpires%1").arg(i));
        m_expiryGroup->addButton(m_expiryButtons[i], i);
        expiryLayout->addWidget(m_expiryButtons[i]);
    }
    m_expiryDate = new QDateEdit(QDate::currentDate(), m_expires);
    m_expiryDate->setObjectName(QStringLiteral("dtpExpires"));
    m_expiryDate->setCalendarPopup(true);
    m_expiryDate->setEnabled(false);
    expiryLayout->addSpacing(8);
    expiryLayout->addWidget(m_expiryDate);
    expiryLayout->addStretch(1);
    // This reacts to clicks only; setItemIndex handles enabling the date editor when the choice is
    // set from code.
    connect(m_expiryGroup, &QButtonGroup::idClicked, this,
            [this](int id) { m_expiryDate->setEnabled(id == 2); });

    label(m_author, 0, 0);
    grid->addWidget(m_author, 0, 1, 1, 3);
    label(m_publisher, 1, 0);
    grid->addWidget(m_publisher, 1, 1);
    label(m_copyright, 1, 2);
    grid->addWidget(m_copyright, 1, 3);
    label(m_topic, 2, 0);
    grid->addWidget(m_topic, 2, 1, 1, 3);
    label(m_keywords, 3, 0)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(m_keywords, 3, 1, 1, 3);
    label(m_description, 4, 0)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(m_description, 4, 1, 1, 3);
    label(m_pageType, 5, 0);
    grid->addWidget(m_pageType, 5, 1);
    // The indexing choices are whole sentences: they get the full width of a row.
    label(m_robots, 6, 0);
    grid->addWidget(m_robots, 6, 1, 1, 3);
    label(m_audience, 5, 2);
    grid->addWidget(m_audience, 5, 3);
    // Audience sits beside page type in row 5 and indexing below them in row 6, so the tab order
    // is set to run page type, audience, indexing.
    setTabOrder(m_pageType, m_audience);
    setTabOrder(m_audience, m_robots);
    // The expiry choice on a row of its own: its three captions and the date need the
    // room in French and German.
    grid->addWidget(m_expires, 7, 0, 1, 4);
    // Only the two input columns stretch, so the labels in columns 0 and 2 keep their natural
    // width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    outer->addWidget(m_group);

    m_outputGroup = new QGroupBox(this);
    m_outputGroup->setObjectName(QStringLiteral("grpBoxAusgabe"));
    auto* outputLayout = new QVBoxLayout(m_outputGroup);
    m_output = new QPlainTextEdit(m_outputGroup);
    m_output->setObjectName(QStringLiteral("MemoAusgabe"));
    m_output->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_output->setLineWrapMode(QPlainTextEdit::NoWrap);
    outputLayout->addWidget(m_output);
    outer->addWidget(m_outputGroup, 1);

    // Drives the repeated length check while any input is over its limit; see startLengthCheck.
    m_lengthTimer = new QTimer(this);
    m_lengthTimer->setInterval(1000);
    connect(m_lengthTimer, &QTimer::timeout, this, &TfrmMetaTags::checkLengths);

    fillLists();
    // Sets every caption and refills the three lists; every action, label and button must exist by
    // now.
    retranslateUi();
}

TfrmMetaTags::~TfrmMetaTags()
{
    // Clears m_data's link to this widget before the child controls the accessors reach are
    // destroyed.
    m_data.setInputs(nullptr);
}

void TfrmMetaTags::setUiLanguage(int language)
{
    m_uiLanguage = language;
    // The topic box is switched to the list language that matches the interface language.
    m_topic->setSprache(CodeTables::listLanguageForUi(language));
}

// --- TMetaTagInputs ------------------------------------------------------------------------

QWidget* TfrmMetaTags::inputWidget(Input input) const
{
    // Maps each input to its control. The nullptr after the switch covers values outside the named
    // cases, and isAssigned and isMarkedOverLimit rely on it.
    switch (input) {
    case Input::MTauthor: return m_author;
    case Input::MTpublisher: return m_publisher;
    case Input::MTcopyright: return m_copyright;
    case Input::MTkeywords: return m_keywords;
    case Input::MTdescription: return m_description;
    case Input::MTpagetopic: return m_topic;
    case Input::MTaudience: return m_audience;
    case Input::MTpagetype: return m_pageType;
    case Input::MTrobots: return m_robots;
    case Input::MTexpiresInfo: return m_expires;
    }
    return nullptr;
}

bool TfrmMetaTags::isAssigned(Input input) const
{
    return inputWidget(input) != nullptr;
}

QString TfrmMetaTags::text(Input input) const
{
    switch (input) {
    case Input::MTauthor: return m_author->text();
    case Input::MTpublisher: return m_publisher->text();
    case Input::MTcopyright: return m_copyright->text();
    case Input::MTkeywords: return m_keywords->toPlainText();
    case Input::MTdescription: return m_description->toPlainText();
    case Input::MTpagetopic: return m_topic->text();
    case Input::MTaudience: return m_audience->currentText();
    case Input::MTpagetype: return m_pageType->currentText();
    case Input::MTrobots: return m_robots->currentText();
    // The expiry box has no text; its state is read through itemIndex and date.
    case Input::MTexpiresInfo: return QString();
    }
    return {};
}

void TfrmMetaTags::setText(Input input, const QString& text)
{
    // Indexing and expiry are ignored here; they are set through setItemIndex. The combos get edit
    // text, so a value missing from their lists is still shown.
    switch (input) {
    case Input::MTauthor: m_author->setText(text); break;
    case Input::MTpublisher: m_publisher->setText(text); break;
    case Input::MTcopyright: m_copyright->setText(text); break;
    case Input::MTkeywords: m_keywords->setPlainText(text); break;
    case Input::MTdescription: m_description->setPlainText(text); break;
    case Input::MTpagetopic: m_topic->setText(text); break;
    case Input::MTaudience: m_audience->setEditText(text); break;
    case Input::MTpagetype: m_pageType->setEditText(text); break;
    default: break;
    }
}

int TfrmMetaTags::itemIndex(Input input) const
{
    // Only indexing and expiry are index-based; every other input gives -1.
    if (input == Input::MTrobots)
        return m_robots->currentIndex();
    if (input == Input::MTexpiresInfo)
        return m_expiryGroup->checkedId();
    return -1;
}

void TfrmMetaTags::setItemIndex(Input input, int index)
{
    if (input == Input::MTrobots) {
        // An index out of range clears the selection instead of keeping the old one.
        m_robots->setCurrentIndex(index >= 0 && index < m_robots->count() ? index : -1);
    } else if (input == Input::MTexpiresInfo) {
        // Exclusivity is switched off so that every button can be unchecked; an index such as -1
        // or 3 leaves none checked. Switching it back on afterwards restores single choice for
        // clicks.
        m_expiryGroup->setExclusive(false);
        for (int i = 0; i < 3; ++i)
            m_expiryButtons[i]->setChecked(i == index);
        m_expiryGroup->setExclusive(true);
        m_expiryDate->setEnabled(index == 2);
    }
}

QDateTime TfrmMetaTags::date() const
{
    // Only the date is kept; the time is always midnight.
    return QDateTime(m_expiryDate->date(), QTime(0, 0));
}

void TfrmMetaTags::setDate(const QDateTime& date)
{
    // An invalid date leaves the editor's current date unchanged.
    if (date.isValid())
        m_expiryDate->setDate(date.date());
}

// --- commands ------------------------------------------------------------------------------

void TfrmMetaTags::generate()
{
    // The output is cleared first, so a failed generation leaves it empty rather than showing the
    // previous result.
    m_output->clear();
    QStringList lines;
    if (m_data.GenerateFromControls(lines))
        m_output->setPlainText(lines.join(QLatin1Char('\n')));
}

namespace {

QString mtgFilter()
{
    return TfrmMetaTags::tr("Meta tag files|*.mtg|All files|*.*");
}

} // namespace

bool TfrmMetaTags::save()
{
    FileDialogs::Options options;
    options.title = tr("Save meta tags to file");
    options.filter = mtgFilter();
    options.defaultSuffix = QStringLiteral("mtg");
    options.confirmOverwrite = true;
    // The file dialog runs its own event loop, during which this widget may be destroyed; self is
    // then null and the method returns without touching members.
    const QPointer<TfrmMetaTags> self(this);
    const QString path = Platform::fileDialogs().saveFile(options);
    if (!self || path.isEmpty())
        return false;
    // Without a project callback, or when it yields none, the file is saved with no project.
    return MetaTagCommands::saveToFile(m_data, m_project ? m_project() : nullptr, path);
}

bool TfrmMetaTags::load()
{
    FileDialogs::Options options;
    options.title = tr("Load meta tag file");
    options.filter = mtgFilter();
    options.defaultSuffix = QStringLiteral("mtg");
    options.mustExist = true;
    const QPointer<TfrmMetaTags> self(this);
    const QString path = Platform::fileDialogs().openFile(options);
    if (!self || path.isEmpty())
        return false;
    return MetaTagCommands::loadFromFile(m_data, path);
}

void TfrmMetaTags::paste()
{
    // A local modal dialog that lists the project's text files in project order; any entry added
    // switches its source side to the project page.
    TfrmMTExplorer explorer(m_settings, this);
    if (TSdProjectData* project = m_project ? m_project() : nullptr) {
        for (int i = 0; i < project->TextFiles().Count(); ++i) {
            const TTextFileItem* item = project->TextFiles().Items(i);
            explorer.addProjectFile(item->Title(), item->FilePath());
        }
    }
    explorer.exec();
}

void TfrmMetaTags::importMetaTags()
{
    const QPointer<TfrmMetaTags> self(this);
    TfrmMetaTagsImportieren dialog(m_settings, this);
    // Cancelling, or the widget being destroyed while the dialog runs, returns before anything is
    // cleared.
    if (dialog.exec() != QDialog::Accepted || !self)
        return;
    const int source = dialog.source();
    // m_data is cleared before any file or URL is asked for, so cancelling that later prompt still
    // leaves it cleared.
    m_data.Clear();
    // Source 0 is the current project's details, 1 a .sit file, 2 a local HTML file and 3 a URL;
    // any other value imports nothing.
    switch (source) {
    case 0:
        importFromDetails();
        break;
    case 1: {
        FileDialogs::Options options;
        options.title = tr("Load website details file");
        options.filter = tr("Site details files|*.sit|All files|*.*");
        options.defaultSuffix = QStringLiteral("sit");
        const QString path = Platform::fileDialogs().openFile(options);
        if (self && !path.isEmpty())
            importFromDetailsFile(path);
        break;
    }
    case 2: {
        FileDialogs::Options options;
        options.title = tr("Read meta tags from local HTML file");
        options.filter = tr("HTML files|*.htm *.html|All files|*.*");
        const QString path = Platform::fileDialogs().openFile(options);
        if (self && !path.isEmpty())
            importFromHtmlFile(path);
        break;
    }
    case 3: {
        const QString url = AskURL(m_settings, QStringLiteral("MT"), this);
        // The URL is trimmed, so an entry of only spaces counts as none.
        if (self && !url.trimmed().isEmpty())
            importFromUrl(url.trimmed());
        break;
    }
    default:
        break;
    }
}

void TfrmMetaTags::importFromDetails()
{
    // Without a project, nothing is imported.
    if (TSdProjectData* project = m_project ? m_project() : nullptr)
        fromDetails(project->ProjektDetails());
}

bool TfrmMetaTags::importFromDetailsFile(const QString& path)
{
    try {
        TSdProjectContainer container(path, true);
        // Only the container's first project is used. An empty container gives false without
        // reading details, and an SdError from reading the file is shown as a message.
        return container.ProjectCount() >= 1 && fromDetails(container.Project(0)->ProjektDetails());
    } catch (const SdError& e) {
        Platform::messages().error(e.text());
        return false;
    }
}

bool TfrmMetaTags::fromDetails(const TProjektDetails& details)
{
    // Category ids from the details are turned into names in the topic box's current list
    // language.
    const CodeTables::ListLanguage language = m_topic->Sprache();
    const auto result = MetaTagImport::FromDetails(details, *this, [language](int id) {
        return CodeTables::name(CodeTables::Table::Category, id, language);
    });
    // When the import asks for details to be entered and a callback is set, the details are
    // opened; only a real import returns true.
    if (result == MetaTagImport::FromDetailsResult::EnterDetails && m_showDetails)
        m_showDetails();
    return result == MetaTagImport::FromDetailsResult::Imported;
}

bool TfrmMetaTags::importLines(const QStringList& lines)
{
    // The page's meta elements as the parser finds them: a tag inside a comment or a
    // script is not one of the page.
    const bool read = m_data.ReadFromList(
        HtmlReader::metaTagLines(HtmlReader::read(TextLines::join(lines))));
    // The length check runs after every page import, whether reading succeeded or not, so inputs
    // filled even partly are marked.
    startLengthCheck();
    return read;
}

bool TfrmMetaTags::importFromHtmlFile(const QString& path)
{
    QFile file(path);
    // A file that can't be opened is reported with its path and the system's error text.
    if (!file.open(QIODevice::ReadOnly)) {
        Platform::messages().error(path + QLatin1String(": ") + file.errorString());
        return false;
    }
    // The bytes are decoded to text and split into lines for importLines.
    return importLines(TextLines::split(Windows1252::decodeUtf8OrWindows1252(file.readAll())));
}

bool TfrmMetaTags::importFromUrl(const QString& url)
{
    const QPointer<TfrmMetaTags> self(this);
    QStringList lines;
    const FetchURLResult r = fetchWithWindow(false, url, {}, {}, &lines, m_settings, this);
    // The fetch window may run an event loop, so this widget may no longer exist by the time it
    // returns.
    if (!self)
        return false;
    if (!r.success) {
        // The message joins the connection hint and the status code with reason by '\r', then adds
        // the failure detail.
        Platform::messages().error(tr("Please ensure that you are connected to the Internet.", "IDS_5")
                                   + QLatin1Char('\r')
                                   + tr("Error code: %1 (%2).", "IDS_6").arg(r.statusCode).arg(r.reasonText)
                                   + fetchFailureDetail(r));
        return false;
    }
    return importLines(lines);
}

// --- length check --------------------------------------------------------------------------

bool TfrmMetaTags::lengthCheckRunning() const
{
    return m_lengthTimer->isActive();
}

void TfrmMetaTags::startLengthCheck()
{
    // One check runs at once. The timer is started only when an input is over its limit, and
    // checkLengths stops it once every input is within.
    checkLengths();
    if (!m_lengthTimer->isActive() && property("anyOver").toBool())
        m_lengthTimer->start();
}

void TfrmMetaTags::markOverLimit(QWidget* widget, bool over)
{
    // The property is what isMarkedOverLimit reads back; the style sheet gives the control a
    // marking colour, and an empty sheet restores the default look.
    widget->setProperty("overLimit", over);
    widget->setStyleSheet(over ? QStringLiteral("background: #ff0000; color: #ffffff;") : QString());
}

bool TfrmMetaTags::isMarkedOverLimit(Input input) const
{
    const QWidget* w = inputWidget(input);
    return w && w->property("overLimit").toBool();
}

void TfrmMetaTags::checkLengths()
{
    bool anyOver = false;
    // Visits the enum values from 0 up to but not including MTexpiresInfo, since the expiry box
    // has no text to measure.
    for (int i = 0; i < int(Input::MTexpiresInfo); ++i) {
        const auto input = Input(i);
        const bool over = MetaTagCommands::overLimit(input, text(input));
        markOverLimit(inputWidget(input), over);
        anyOver = anyOver || over;
    }
    // The result is kept as a property so that startLengthCheck can decide whether to start the
    // timer.
    setProperty("anyOver", anyOver);
    if (!anyOver)
        m_lengthTimer->stop();
}

void TfrmMetaTags::hideEvent(QHideEvent* event)
{
    // Hiding the page stops the repeated check; only a later startLengthCheck starts it again.
    m_lengthTimer->stop();
    QWidget::hideEvent(event);
}

// --- texts ---------------------------------------------------------------------------------

void TfrmMetaTags::fillLists()
{
    // The current choices are saved before each list is cleared. Indexing keeps its index, because
    // the items stay in the same order in every language. Page type and audience keep the typed
    // text, which stays as entered.
    const int robots = m_robots->currentIndex();
    m_robots->clear();
    m_robots->addItems({tr("Index, follow all links"), tr("Index, do not follow links"),
                        tr("Do not index, follow all links"), tr("Do not index, do not follow links")});
    m_robots->setCurrentIndex(robots);

    const QString pageType = m_pageType->currentText();
    m_pageType->clear();
    m_pageType->addItems({tr("Educational"), tr("Commercial"), tr("Non-profit"), tr("Private homepage"),
                          tr("Government/authorities"), tr("Instruction"), tr("Advertisement/small advertisement"),
                          tr("Report"), tr("Pictures/photos"), tr("Book"), tr("E-mail archive"), tr("FAQ"),
                          tr("Research report"), tr("HTML form"), tr("Map/drawing"), tr("Catalogue/directory"),
                          tr("Link list"), tr("Private homepage", "second"), tr("Product information"),
                          tr("Software download"), tr("Sound"), tr("Statistics"), tr("Video")});
    m_pageType->setEditText(pageType);

    const QString audience = m_audience->currentText();
    m_audience->clear();
    m_audience->addItems({tr("Adults"), tr("Advanced users"), tr("All"), tr("Apprentices"), tr("Beginners"),
                          tr("Children"), tr("Experts"), tr("Fans"), tr("Men"), tr("Professionals"),
                          tr("Pupils"), tr("Students"), tr("Women"), tr("Youth")});
    m_audience->setEditText(audience);
}

void TfrmMetaTags::retranslateUi()
{
    m_save->setText(tr("&Save"));
    m_save->setToolTip(tr("Save meta tags to mtg file"));
    m_load->setText(tr("L&oad"));
    m_load->setToolTip(tr("Load meta tags from mtg file"));
    m_import->setText(tr("I&mport"));
    m_import->setToolTip(tr("Import meta tags from various sources"));
    m_generate->setText(tr("G&enerate"));
    m_generate->setToolTip(tr("Generates meta tags from entered data to include in HTML file(s)."));
    m_paste->setText(tr("P&aste"));
    m_paste->setToolTip(tr("Starts Meta Tag Explorer which allows pasting of meta tags into HTML files"));
    m_help->setText(tr("&Help"));
    m_help->setToolTip(tr("Click here for Help."));
    // Each status tip repeats its tooltip, so the status bar shows the same help text.
    for (QAction* a : {m_save, m_load, m_import, m_generate, m_paste, m_help})
        a->setStatusTip(a->toolTip());
    m_group->setTitle(tr("Meta Tag Generator"));
    m_outputGroup->setTitle(tr("Output"));
    const QStringList captions {tr("A&uthor:"), tr("Pu&blisher:"), tr("&Copyright:"), tr("T&opic:"),
                                tr("&Keywords:"), tr("&Description:"), tr("Page-t&ype:"), tr("&Indexing:"),
                                tr("Audie&nce:")};
    // Bounded by both sizes, so a missing label or caption is skipped instead of read out of
    // range.
    for (int i = 0; i < m_labels.size() && i < captions.size(); ++i)
        m_labels.at(i)->setText(captions.at(i));
    m_expires->setTitle(tr("Expires (valid until)"));
    m_expiryButtons[0]->setText(tr("Ne&ver"));
    m_expiryButtons[1]->setText(tr("I&mmediately", "expires"));
    m_expiryButtons[2]->setText(tr("Date", "expires"));
    applyInterfaceDateFormat(m_expiryDate);
    setWndDescription(tr("Meta Tag Generator enables you to generate meta tags from your website details "
                         "and paste them into your HTML files."));
    // The lists are refilled in the new language, keeping the current choices.
    fillLists();
}

void TfrmMetaTags::changeEvent(QEvent* event)
{
    // Captions and lists are rebuilt before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
