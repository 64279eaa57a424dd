/*
 * The project-details form: four switchable sections (website, person, webmaster, company) of
 * inputs. Each input has a numeric tag that indexes m_inputs and selects its label, hints, key
 * filter and leave check. ProjectToForm loads a project's details into the inputs and
 * FormToProject writes them back, keeping any code or greeting the lists cannot show. Leaving and
 * entering inputs queue their tags, and runPendingFocusSteps handles them once the focus settles:
 * a leave check may ask a question and send the focus back, and only then do the first-time hint
 * and descriptions of the entered input appear. The Host callbacks supply the current project,
 * status texts and module switching.
 */
#include "gui/details/TfrmKenndaten.h"

#include "core/details/CodeTables.h"
#include "core/details/SiteChecker.h"
#include "core/evaluation/TodaysChecks.h"
#include "core/platform/WaitIndicator.h"
#include "core/details/SiteValidation.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/project/TProjektDetails.h"
#include "core/project/TSdProjectData.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/HelpSystem.h"
#include "gui/app/TGrafikButton.h"
#include "gui/app/TfrmDetailErklaerung.h"
#include "gui/details/CodeListControls.h"
#include "gui/details/THistoryEdit.h"
#include "gui/details/TSdKategorien.h"
#include "gui/evaluation/TfrmAuswertung.h"
#include "gui/metatags/TfrmFetchURL.h"
#include "gui/metatags/TfrmKeywords.h"
#include "gui/platform/InputSignals.h"
#include "gui/platform/LimitedPlainTextEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

using Field = TProjektDetails::Field;

namespace {

constexpr QRgb kFormColour = 0xFF77B0D9; // red 119, green 176, blue 217
// Character limit of the long-description memo, the same 255 the status text announces.
constexpr int kMemoLimit = 255;

// The history edits: field number, object name, history section, typing limit, detail.
struct TextInput
{
    int tag;
    const char* name;
    const char* history; // nullptr: no stored history
    int limit;
    Field field;
};

// Text-input slots 3 to 7, 11, 13 and 19 are filled by the memos, lists, category chooser,
// greeting and age field in createSections; tag 10 gets no input.
constexpr TextInput kTextInputs[] = {
    { 0, "TitleEdit", "TitleEdit", 150, Field::Title },
    { 1, "URLEdit", "URLEdit", 255, Field::URL },
    { 2, "DescriptionShortEdit", "DescriptionShortEdit", 60, Field::DescriptionShort },
    { 8, "FirstNameEdit", "FirstNameEdit", 30, Field::Firstname },
    { 9, "LastNameEdit", "LastNameEdit", 30, Field::Lastname },
    { 12, "title_personEdit", "title_personEdit", 30, Field::Title_person },
    { 14, "NameVornameWebMasterEdit", "FirstLastWebMasterEdit", 100,
      Field::FirstLastNameWebMaster },
    { 15, "WebmasterEmailEdit", "WebmasterEmailEdit", 60, Field::WebmasterEmail },
    // A stored history would keep every password in clear beside the program.
    { 16, "passwordedit", nullptr, 60, Field::Password },
    { 17, "CompanyEdit", "CompanyEdit", 50, Field::Company },
    { 18, "emailEdit", "emailEdit", 60, Field::GeneralEmail },
    { 20, "StateEdit", "StateEdit", 30, Field::State },
    { 21, "AddressEdit", "AddressEdit", 60, Field::Address },
    { 22, "PostcodeEdit", "PostcodeEdit", 15, Field::Postcode },
    { 23, "CityEdit", "CityEdit", 50, Field::City },
    { 24, "phoneEdit", "phoneEdit", 30, Field::phone },
    { 25, "FaxEdit", "FaxEdit", 30, Field::Fax },
    { 26, "mobileEdit", "mobileEdit", 30, Field::mobile },
    { 27, "tollfreeEdit", "tollfreeEdit", 30, Field::tollfree },
    { 28, "productsEdit", "productsEdit", 50, Field::products },
};

// The order in which FormToProject writes the texts.
constexpr int kWriteOrder[]
    = { 8, 9, 12, 26, 27, 25, 24, 22, 23, 21, 18, 17, 28, 20, 0, 1, 2, 14, 15, 16 };

// Linear search over kTextInputs; returns nullptr for a tag without a history edit. FormToProject
// dereferences the result only for kWriteOrder tags, and kWriteOrder holds each of the 20
// kTextInputs tags exactly once.
const TextInput* textInput(int tag)
{
    for (const TextInput& t : kTextInputs) {
        if (t.tag == tag)
            return &t;
    }
    return nullptr;
}

// Where each input stands: section, grid row, column (0 or 2: the label's column) and
// whether it takes the whole row.
struct Place
{
    int tag;
    int section;
    int row;
    int column;
    bool wide;
};

// Labels go in grid column 0 or 2, and their fields one column to the right; a wide field spans
// columns 1 to 3. For example, tags 5 and 6 share row 5 of section 1. Array order is also the tab
// order, so the general email (18) comes after the city (23) in row 3.
constexpr Place kPlaces[] = {
    { 0, 1, 0, 0, true },   { 1, 1, 1, 0, true },   { 2, 1, 2, 0, true },   { 3, 1, 3, 0, true },
    { 4, 1, 4, 0, true },   { 5, 1, 5, 0, false },  { 6, 1, 5, 2, false },  { 7, 1, 6, 0, true },
    { 8, 2, 0, 0, true },   { 9, 2, 1, 0, true },   { 11, 2, 2, 0, true },  { 12, 2, 3, 0, true },
    { 13, 2, 4, 0, true },  { 14, 3, 0, 0, true },  { 15, 3, 1, 0, true },  { 16, 3, 2, 0, true },
    { 17, 4, 0, 0, true },  { 19, 4, 1, 0, false }, { 20, 4, 1, 2, false }, { 21, 4, 2, 0, false },
    { 22, 4, 2, 2, false }, { 23, 4, 3, 0, false }, { 18, 4, 3, 2, false }, { 24, 4, 4, 0, false },
    { 25, 4, 4, 2, false }, { 26, 4, 5, 0, false }, { 27, 4, 5, 2, false }, { 28, 4, 6, 0, true },
};

constexpr const char* kSectionBoxes[4]
    = { "grpBoxWebsite", "grpBoxKenndaten", "grpBoxWebmaster", "grpBoxFirma" };
constexpr const char* kSectionButtons[4]
    = { "GB_Website", "GB_Person", "GB_Webmaster", "GB_Firma" };
// The tag focused when each section is shown: title, first name, webmaster name and company.
constexpr int kFirstInput[4] = { 0, 8, 14, 17 };

// The quoted example address, used in the URL status text and in the URL error message.
QString exampleUrl()
{
    return QStringLiteral("'http://www.example.com'");
}

// A key drawn for the key button.
QIcon keyIcon()
{
    // Draws the key-button icon on a 24×24 transparent pixmap: a ring for the bow, a shaft and two
    // bits.
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0x60, 0x10), 2));
    p.setBrush(QColor(0xE8, 0xC0, 0x30));
    p.drawEllipse(QRectF(2, 7, 10, 10));
    p.drawLine(QPointF(12, 12), QPointF(22, 12));
    p.drawLine(QPointF(18, 12), QPointF(18, 16));
    p.drawLine(QPointF(21, 12), QPointF(21, 16));
    return QIcon(pixmap);
}

// The picture of a section button: its caption on a rounded plate.
QPixmap sectionPicture(const QString& caption, bool highlighted, const QFont& font)
{
    // The plate is the bold caption's advance plus 28 pixels wide and 30 pixels high; a caption 60
    // pixels wide gives an 88×30 picture. The highlighted version uses the warmer gradient and
    // serves as both the hover and pressed picture.
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int width = metrics.horizontalAdvance(caption) + 28;
    QPixmap pixmap(width, 30);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, 30);
    gradient.setColorAt(0, highlighted ? QColor(0xFF, 0xF4, 0xC0) : QColor(0xF4, 0xF8, 0xFC));
    gradient.setColorAt(1, highlighted ? QColor(0xF0, 0xC8, 0x50) : QColor(0xB8, 0xD0, 0xE8));
    p.setPen(QPen(QColor(0x30, 0x50, 0x80), 1));
    p.setBrush(gradient);
    // The half-pixel offset puts the 1-pixel antialiased outline on whole pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, 29), 6, 6);
    p.setFont(bold);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, width, 30), Qt::AlignCenter, caption);
    return pixmap;
}

} // namespace

// Sets up the panel of four section buttons, the sections themselves and the toolbar with Help,
// then creates the keyword editor, which is reused for every edit. Only section 1 starts visible,
// and the texts are filled before ApplyLanguage(1) fills the lists and draws the section pictures.
TfrmKenndaten::TfrmKenndaten(TRegistryEintraege& settings, Host host, QWidget* parent)
    : QWidget(parent)
    , TfrmSd(this)
    , m_settings(settings)
    , m_host(std::move(host))
{
    setObjectName(QStringLiteral("TfrmKenndaten"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kFormColour));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    setPalette(palette);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    m_buttonPanel = new QWidget(this);
    m_buttonPanel->setObjectName(QStringLiteral("PanelDetailSchaltflaechen"));
    m_buttonPanel->setFixedHeight(30);
    auto* buttons = new QHBoxLayout(m_buttonPanel);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    // Each section button's Tag property is its section number, 1 to 4. The click lambda captures
    // the loop index to show that section.
    for (int i = 0; i < 4; ++i) {
        auto* button = new TGrafikButton(m_buttonPanel);
        button->setObjectName(QLatin1String(kSectionButtons[i]));
        button->setProperty("Tag", i + 1);
        connect(button, &TGrafikButton::clicked, this, [this, i] { ShowSection(i + 1); });
        buttons->addWidget(button);
        m_sectionButtons[i] = button;
    }
    buttons->addStretch(1);
    outer->addWidget(m_buttonPanel);

    createSections();
    for (QGroupBox* box : m_sections)
        outer->addWidget(box, 1);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBarKenndaten"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // F1 anywhere in the module opens its topic.
    HelpSystem::setHelpContext(this, kHelpToolbar);
    HelpSystem::setHelpContext(m_toolBar, kHelpToolbar);
    m_helpAction = new QAction(this);
    m_helpAction->setObjectName(QStringLiteral("HilfeCmd"));
    connect(m_helpAction, &QAction::triggered, this,
            [] { HelpSystem::instance().showTopic(kHelpToolbar); });
    m_toolBar->addAction(m_helpAction);
    // The toolbar creates a button for the action. That button is named and sized here the same
    // way as the project buttons that setProjectActions adds later.
    if (QWidget* w = m_toolBar->widgetForAction(m_helpAction)) {
        w->setObjectName(QStringLiteral("btnHilfe"));
        w->setMinimumSize(125, 36);
    }
    outer->addWidget(m_toolBar);

    m_keywordEditor = new TfrmKeywords(m_settings, this);

    for (int i = 1; i < 4; ++i)
        m_sections[i]->hide();

    retranslateUi();
    ApplyLanguage(1);
}

TfrmKenndaten::~TfrmKenndaten() = default;

// Creates four group boxes with a four-column grid (label, field, label, field, with both field
// columns stretching). It then makes every input and registers it in m_inputs by tag, hooks up the
// key and focus handling, places labels and fields from kPlaces, and finally chains the tab order.
void TfrmKenndaten::createSections()
{
    QGridLayout* grids[4] = {};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QGroupBox(this);
        box->setObjectName(QLatin1String(kSectionBoxes[i]));
        grids[i] = new QGridLayout(box);
        grids[i]->setColumnStretch(1, 1);
        grids[i]->setColumnStretch(3, 1);
        grids[i]->setHorizontalSpacing(6);
        m_sections[i] = box;
    }

    for (const TextInput& t : kTextInputs) {
        auto* edit = new THistoryEdit(this);
        edit->setObjectName(QLatin1String(t.name));
        // With a history section the entries are stored in the settings under that name. The
        // password input has neither automatic history nor a visible history button.
        if (t.history) {
            edit->setupHistory(m_settings, QLatin1String(t.history), true);
        } else {
            edit->setAutoHistory(false);
            edit->historyButton()->setVisible(false);
        }
        edit->setLimit(t.limit);
        // textEdited fires only on user edits, not on setText, so loading a project marks nothing
        // as changed. A new URL also clears the project's URL error flag.
        connect(edit, &QLineEdit::textEdited, this, [this, tag = t.tag] {
            if (tag == 1) {
                if (TSdProjectData* project = m_host.project ? m_host.project() : nullptr)
                    project->SetURLFehler(false);
            }
            markChanged();
        });
        connect(edit, &THistoryEdit::entryPicked, this, [this, tag = t.tag] {
            if (tag == 1) {
                if (TSdProjectData* project = m_host.project ? m_host.project() : nullptr)
                    project->SetURLFehler(false);
            }
            markChanged();
        });
        m_inputs[t.tag] = edit;
    }
    // Tags 0 and 1 are among the THistoryEdits made in the loop above.
    m_title = static_cast<THistoryEdit*>(m_inputs[0]);
    m_url = static_cast<THistoryEdit*>(m_inputs[1]);

    m_description = new LimitedPlainTextEdit(kMemoLimit, this);
    m_description->setObjectName(QStringLiteral("DescriptionMemo"));
    // textChanged also fires on setPlainText, so only a modified document marks the project
    // changed. ProjectToForm clears the modified state after loading.
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] {
        if (m_description->document()->isModified())
            markChanged();
    });
    m_inputs[3] = m_description;
    // The keywords memo only displays the project's keyword text. eventFilter turns away typing in
    // it, and Tab moves focus instead of inserting a tab.
    m_keywords = new QPlainTextEdit(this);
    m_keywords->setObjectName(QStringLiteral("KeywordsMemo"));
    m_keywords->setReadOnly(true);
    m_keywords->setTabChangesFocus(true);
    m_inputs[4] = m_keywords;
    for (QPlainTextEdit* memo : { m_description, m_keywords }) {
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setFixedHeight(64);
    }

    m_language = new TSprachenCombobox(this);
    m_language->setObjectName(QStringLiteral("LanguageCombo"));
    m_inputs[5] = m_language;
    m_webtype = new TWebtypeCombobox(this);
    m_webtype->setObjectName(QStringLiteral("webtypecombo"));
    m_inputs[6] = m_webtype;
    m_country = new TLaenderComboBox(this);
    m_country->setObjectName(QStringLiteral("countryCombo"));
    m_inputs[19] = m_country;
    // Index i is 0 for language, 1 for site type and 2 for country. A user's choice replaces a
    // loaded code that the list could not show.
    for (int i = 0; i < 3; ++i) {
        TCodeComboBox* list = i == 0 ? static_cast<TCodeComboBox*>(m_language)
            : i == 1                 ? static_cast<TCodeComboBox*>(m_webtype)
                                     : static_cast<TCodeComboBox*>(m_country);
        connect(list, &TCodeComboBox::codeChosen, this, [this, i] {
            m_hasForeignCode[i] = false;
            markChanged();
        });
    }

    m_category = new TSdKategorien(this);
    m_category->setObjectName(QStringLiteral("KategorienCombo"));
    m_category->setDirektAendern(false);
    connect(m_category, &TSdKategorien::categoryChosen, this, [this] { markChanged(); });
    m_inputs[7] = m_category;

    m_greeting = new QComboBox(this);
    m_greeting->setObjectName(QStringLiteral("GreetingCombo"));
    // activated fires only on a user's choice; it drops a greeting value that was loaded from
    // outside the list's range.
    connect(m_greeting, &QComboBox::activated, this, [this] {
        m_hasForeignGreeting = false;
        markChanged();
    });
    m_inputs[11] = m_greeting;

    m_age = new QLineEdit(this);
    m_age->setObjectName(QStringLiteral("ageEdit"));
    connect(m_age, &QLineEdit::textEdited, this, [this] { markChanged(); });
    m_inputs[13] = m_age;

    // Every input gets its tag as a property, which eventFilter reads; objects without the
    // property are passed through. The leave callback queues the tag only while m_checksActive is
    // set, and the code clears that flag around its own focus moves so those moves queue no check.
    for (int tag = 0; tag < kFieldCount; ++tag) {
        QWidget* w = m_inputs[tag];
        if (!w)
            continue;
        w->setProperty("Tag", tag);
        w->installEventFilter(this);
        InputSignals::onLeave(w, [this, tag] {
            // Checks run once the focus has settled; whether they run at all is decided
            // now, while the focus moves.
            if (!m_checksActive)
                return;
            m_pendingLeave = tag;
            QTimer::singleShot(0, this, &TfrmKenndaten::runPendingFocusSteps);
        });
    }
    // Key presses that reach either the memo or its viewport are caught in eventFilter.
    m_keywords->viewport()->installEventFilter(this);

    m_siteChecker = new QPushButton(this);
    m_siteChecker->setObjectName(QStringLiteral("btnURLPruefen"));
    connect(m_siteChecker, &QPushButton::clicked, this, &TfrmKenndaten::checkSite);
    m_keyButton = new QToolButton(this);
    m_keyButton->setObjectName(QStringLiteral("btnkeywoerter"));
    // The key button has a Tag, so entering it takes part in the enter step; it gets no leave
    // callback, so leaving it runs no check.
    m_keyButton->setProperty("Tag", kKeyButtonTag);
    m_keyButton->setIcon(keyIcon());
    m_keyButton->setIconSize(QSize(24, 24));
    m_keyButton->installEventFilter(this);
    connect(m_keyButton, &QToolButton::clicked, this, &TfrmKenndaten::editKeywords);

    // Each label is named "lbl" plus its input's name and has the input as buddy; the labels of
    // the two memos align to the top. The URL and keywords inputs are wrapped in a row widget
    // together with the Site Checker and key buttons. For the title, the label goes to (0,0) and
    // the field to (0,1), spanning three columns.
    for (const Place& place : kPlaces) {
        QGridLayout* grid = static_cast<QGridLayout*>(m_sections[place.section - 1]->layout());
        QWidget* w = m_inputs[place.tag];
        auto* label = new QLabel(m_sections[place.section - 1]);
        label->setObjectName(QStringLiteral("lbl") + w->objectName());
        label->setBuddy(w);
        label->setProperty("Tag", place.tag);
        const bool memo = place.tag == 3 || place.tag == 4;
        label->setAlignment(Qt::AlignRight | (memo ? Qt::AlignTop : Qt::AlignVCenter));
        m_labels << label;
        grid->addWidget(label, place.row, place.column);
        QWidget* field = w;
        if (place.tag == 1 || place.tag == 4) {
            field = new QWidget(m_sections[place.section - 1]);
            auto* row = new QHBoxLayout(field);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(4);
            w->setParent(field);
            row->addWidget(w, 1);
            QWidget* button = place.tag == 1 ? static_cast<QWidget*>(m_siteChecker) : m_keyButton;
            button->setParent(field);
            row->addWidget(button, 0, place.tag == 1 ? Qt::Alignment() : Qt::AlignTop);
        } else {
            w->setParent(m_sections[place.section - 1]);
        }
        grid->addWidget(field, place.row, place.column + 1, 1, place.wide ? 3 : 1);
    }
    for (QGroupBox* box : m_sections) {
        auto* grid = static_cast<QGridLayout*>(box->layout());
        // An empty stretching row below the last one keeps the inputs packed at the top of the
        // box.
        grid->setRowStretch(grid->rowCount(), 1);
    }
    // Tab follows the places on the form, row by row, not the order the inputs were made.
    QWidget* previous = nullptr;
    // For tags 1 and 4, the button follows its input in the chain, so tabbing moves from the URL
    // to Site Checker, then to the next input.
    for (const Place& place : kPlaces) {
        QWidget* chain[2] = { m_inputs[place.tag],
                              place.tag == 1 ? static_cast<QWidget*>(m_siteChecker)
                                  : place.tag == 4 ? static_cast<QWidget*>(m_keyButton)
                                                   : nullptr };
        for (QWidget* w : chain) {
            if (!w)
                continue;
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
}

// Inserts each given action before Help, which gives the order New, Save, Open, Help; a null
// action is skipped.
void TfrmKenndaten::setProjectActions(QAction* newAction, QAction* saveAction, QAction* openAction)
{
    QAction* before = m_helpAction;
    for (QAction* action : { newAction, saveAction, openAction }) {
        if (!action)
            continue;
        m_toolBar->insertAction(before, action);
        if (QWidget* w = m_toolBar->widgetForAction(action)) {
            w->setObjectName(QStringLiteral("btn") + action->objectName());
            w->setMinimumSize(125, 36);
        }
    }
}

// Tags outside the field range give nullptr, except the key button's tag; tags without an input,
// such as 10, also give nullptr.
QWidget* TfrmKenndaten::input(int tag) const
{
    if (tag == kKeyButtonTag)
        return m_keyButton;
    return tag >= 0 && tag < kFieldCount ? m_inputs[tag] : nullptr;
}

// Sections are numbered 1 to 4; any other number gives nullptr.
QWidget* TfrmKenndaten::sectionBox(int section) const
{
    return section >= 1 && section <= 4 ? m_sections[section - 1] : nullptr;
}

TGrafikButton* TfrmKenndaten::sectionButton(int section) const
{
    return section >= 1 && section <= 4 ? m_sectionButtons[section - 1] : nullptr;
}

// Only ever sets the changed flag; without a project it does nothing.
void TfrmKenndaten::markChanged()
{
    if (TSdProjectData* project = m_host.project ? m_host.project() : nullptr)
        project->SetGeaendert(true);
}

// --- project ---------------------------------------------------------------------------------

void TfrmKenndaten::FormToProject()
{
    // Without a current project, nothing is written.
    if (TSdProjectData* project = m_host.project ? m_host.project() : nullptr)
        FormToProject(*project);
}

// Writes the text inputs in kWriteOrder. The age is written only when it parses as a number, so an
// empty or unparsable age leaves the stored age as it was. An edited description has each "\n"
// turned into "\r\n", so "a\nb" is stored as "a\r\nb". Codes, category, greeting and keys follow,
// and each key missing from the editor's list is written as an empty string.
void TfrmKenndaten::FormToProject(TSdProjectData& project)
{
    TProjektDetails& details = project.ProjektDetails();
    for (int tag : kWriteOrder)
        details.SetText(textInput(tag)->field, static_cast<QLineEdit*>(m_inputs[tag])->text());
    if (!m_age->text().isEmpty()) {
        bool ok = false;
        const int age = m_age->text().toInt(&ok);
        if (ok)
            details.SetAge(age);
    }
    // The stored text stays exactly as loaded until the user edits the memo (its line
    // breaks included).
    if (m_description->document()->isModified())
        details.SetDescriptionLong(
            m_description->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    else
        details.SetDescriptionLong(m_loadedDescription);
    // A code that the list could not show at load time is written back unchanged; otherwise the
    // list's current code is written.
    auto code = [this](int i, TCodeComboBox* list) {
        if (m_hasForeignCode[i])
            return m_foreignCodes[i];
        return list->LandID();
    };
    details.SetLanguage(code(0, m_language));
    details.SetWebtype(code(1, m_webtype));
    details.SetCountry(code(2, m_country));
    details.SetCategory(m_category->KategorieID() <= 0 ? CodeTables::kNoCategory
                                                       : m_category->KategorieID());
    details.SetGreeting(m_hasForeignGreeting ? m_foreignGreeting : m_greeting->currentIndex());
    const QStringList keys = m_keywordEditor->keywords();
    for (int n = 1; n <= TProjektDetails::KeyCount; ++n)
        details.SetKey(n, keys.value(n - 1));
}

// With keywordsOnly, only the keyword list and the keywords memo are loaded, which editKeywords
// uses before it opens the editor. Otherwise every input is filled, and setText emits no
// textEdited, so nothing is marked changed.
void TfrmKenndaten::ProjectToForm(TSdProjectData& project, bool keywordsOnly)
{
    const TProjektDetails& details = project.ProjektDetails();
    if (!keywordsOnly) {
        for (const TextInput& t : kTextInputs)
            static_cast<QLineEdit*>(m_inputs[t.tag])->setText(details.Text(t.field));
        m_age->setText(QString::number(details.Age()));
        m_loadedDescription = details.DescriptionLong();
        {
            // With signals blocked and the modified state cleared, FormToProject writes
            // m_loadedDescription back exactly until the user types in the memo.
            const QSignalBlocker block(m_description);
            QString shown = m_loadedDescription;
            shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            m_description->setPlainText(shown);
            m_description->document()->setModified(false);
        }
        {
            const QSignalBlocker block(m_greeting);
            const int greeting = details.Greeting();
            // Valid greetings are -1 (no selection) up to count-1. For example, 5 with two items
            // counts as foreign: the box shows nothing and FormToProject writes 5 back.
            m_hasForeignGreeting = greeting < -1 || greeting >= m_greeting->count();
            m_foreignGreeting = greeting;
            m_greeting->setCurrentIndex(m_hasForeignGreeting ? -1 : greeting);
        }
        const int codes[3] = { details.Language(), details.webtype(), details.country() };
        TCodeComboBox* lists[3] = { m_language, m_webtype, m_country };
        for (int i = 0; i < 3; ++i) {
            const QSignalBlocker block(lists[i]);
            // A code missing from the list leaves it blank, and FormToProject keeps the loaded
            // code.
            m_hasForeignCode[i] = lists[i]->indexOfCode(codes[i]) < 0;
            m_foreignCodes[i] = codes[i];
            if (m_hasForeignCode[i])
                lists[i]->setCurrentIndex(-1);
            else
                lists[i]->setLandID(codes[i]);
        }
        // A negative category is shown as kNoCategory.
        m_category->setKategorieID(details.Category() < 0 ? CodeTables::kNoCategory
                                                          : details.Category());
    }
    QStringList keys;
    for (int n = 1; n <= TProjektDetails::KeyCount; ++n)
        keys << details.Key(n);
    m_keywordEditor->setKeywords(keys);
    m_keywords->setPlainText(details.AKeywords());
}

// --- sections ---------------------------------------------------------------------------------

QString TfrmKenndaten::sectionText(int section)
{
    // The guidance for section 1 to 4, used as the section's tooltip and description; any other
    // number gives an empty text.
    switch (section) {
    case 1:
        return tr("Enter details of website you wish to submit.", "IDS_1");
    case 2:
        return tr("Enter your personal details. If you prefer to keep certain information private, "
                  "enter '---' in the respective field.",
                  "IDS_2");
    case 3:
        return tr("Enter webmaster's details. If you prefer to keep certain information private, "
                  "enter '-' in the respective field.",
                  "IDS_3");
    case 4:
        return tr("Enter company details. If you prefer to keep certain information private, "
                  "enter '---' in the respective field.",
                  "IDS_4");
    default:
        return {};
    }
}

// Marks the chosen button, asks the host to switch modules when the current one is not 1, and
// shows only the chosen box. The first input is focused with checks off, so that focus move queues
// no leave check; the previous value of the flag is then restored. m_sectionEntryTag lets
// InputEntered keep the section's description instead of the first input's.
void TfrmKenndaten::ShowSection(int section)
{
    if (section < 1 || section > 4)
        return;
    for (int i = 0; i < 4; ++i)
        m_sectionButtons[i]->setSelected(i + 1 == section);
    if (m_host.currentModule && m_host.showDetailsModule && m_host.currentModule() != 1)
        m_host.showDetailsModule();
    for (int i = 0; i < 4; ++i) {
        if (i + 1 != section)
            m_sections[i]->hide();
    }
    m_sections[section - 1]->show();
    const bool checks = m_checksActive;
    m_checksActive = false;
    m_sectionEntryTag = kFirstInput[section - 1];
    m_inputs[kFirstInput[section - 1]]->setFocus(Qt::OtherFocusReason);
    m_checksActive = checks;
    const QString text = sectionText(section);
    m_sections[section - 1]->setToolTip(text);
    setWndDescription(text);
    if (m_host.describe)
        m_host.describe(text);
    m_currentSection = section;
}

// Sets m_sentBack so the running runPendingFocusSteps drops the pending enter. The focus goes to
// the section's first input and then to the given input with checks off; afterwards checks are
// switched on, whatever they were before.
void TfrmKenndaten::focusBack(int section, QWidget* input)
{
    m_sentBack = true;
    ShowSection(section);
    m_checksActive = false;
    input->setFocus(Qt::OtherFocusReason);
    m_checksActive = true;
}

// --- entering ----------------------------------------------------------------------------------

QString TfrmKenndaten::statusTextFor(int tag)
{
    // One instruction per tag for the host's status line. Tag 29 repeats the keywords text, and
    // tag 10 or an unknown tag gives an empty text.
    switch (tag) {
    case 0:
        return tr(
            "Title must be short, WITHOUT superlatives, and should contain your company name!",
            "IDS_29");
    case 1:
        return tr("Enter complete URL (e.g. %1).", "IDS_31").arg(exampleUrl());
    case 2:
        return tr("Enter a short description (without superlatives!) of your website (max. 60 "
                  "characters).",
                  "IDS_33");
    case 3:
        return tr(
            "Enter a detailed description of your website, without unnecessary capitalization or "
            "superlatives (max. 255 characters).",
            "IDS_35");
    case 4:
        return tr("Click button with the key icon to enter keywords.", "IDS_37");
    case 5:
        return tr("Select the language of your website from the list.", "IDS_39");
    case 6:
        return tr(
            "From the list of site types, select the site type that describes your website best.",
            "IDS_41");
    case 7:
        return tr("Select the category that best describes your website from the list.", "IDS_43");
    case 8:
        return tr("Enter your first name.", "IDS_45");
    case 9:
        return tr("Enter your last name.", "IDS_47");
    case 11:
        return tr("Make a selection.", "IDS_51");
    case 12:
        return tr("Enter your title (if not applicable, enter /).", "IDS_53");
    case 13:
        return tr("Enter your age.", "IDS_55");
    case 14:
        return tr("Enter the first and last name of your webmaster.", "IDS_57");
    case 15:
        return tr("Enter the email address of your webmaster (e.g. %1).", "IDS_59")
            .arg(QStringLiteral("'webmaster@example.com'"));
    case 16:
        return tr("Enter a password (min. 8 characters).", "IDS_61");
    case 17:
        return tr("Enter the name of your company.", "IDS_63");
    case 18:
        return tr("Enter the public email address of your company (e.g. %1).", "IDS_65")
            .arg(QStringLiteral("'info@example.com'"));
    case 19:
        return tr("Select the country in which your website is located.", "IDS_67");
    case 20:
        return tr("Enter your state, county or district.", "IDS_69");
    case 21:
        return tr("Enter your address.", "IDS_71");
    case 22:
        return tr("Enter your ZIP/postal code.", "IDS_73");
    case 23:
        return tr("Enter your city/town.", "IDS_75");
    case 24:
        return tr("Enter the telephone number of your company.", "IDS_77");
    case 25:
        return tr("Enter the fax number of your company.", "IDS_79");
    case 26:
        return tr("Enter the mobile phone number of your company.", "IDS_81");
    case 27:
        return tr("Enter the toll-free number of your company.", "IDS_83");
    case 28:
        return tr("Enter your products (max. 50 characters).", "IDS_85");
    case 29:
        return tr("Click button with the key icon to enter keywords.", "IDS_37");
    default:
        return {};
    }
}

// Only the password has a longer description; every other tag reuses its status text.
QString TfrmKenndaten::descriptionFor(int tag)
{
    if (tag == 16)
        return tr("Enter a new, random password that you have not used yet (min. 8 characters). "
                  "This password "
                  "is required by certain search services to set up your user account.",
                  "IDS_62");
    return statusTextFor(tag);
}

// Maps tags to four hint slots. Both email inputs share slot 2, so the email hint appears at most
// once for either of them. A hint appears only when the settings enable its kind and it has not
// yet been shown by this form.
void TfrmKenndaten::showFirstTimeHint(int tag)
{
    int slot = -1;
    int kind = 0;
    switch (tag) {
    case 1:
        slot = 0;
        kind = kHintUrl;
        break;
    case 7:
        slot = 1;
        kind = kHintCategory;
        break;
    case 15:
    case 18:
        slot = 2;
        kind = kHintEmail;
        break;
    case 16:
        slot = 3;
        kind = kHintPassword;
        break;
    default:
        return;
    }
    if (m_hintShown[slot] || !m_settings.hint(kind))
        return;
    TfrmDetailErklaerung::showHint(kind, m_settings, this);
    m_hintShown[slot] = true;
}

// Returns false when it is already running (a nested call from a dialog's event loop) or when the
// user was sent back; editKeywords and checkSite then stop. For example, tabbing from the URL to
// the short description queues leave 1 and enter 2. If the user chooses to correct the URL, the
// focus returns and enter 2 is dropped; otherwise enter 2 shows its texts.
bool TfrmKenndaten::runPendingFocusSteps()
{
    // One dialog at a time: the check of the input just left comes first, and only when
    // the user has not been sent back to it does entering the next input (its first-time
    // hint, its texts) follow. Steps that arrive while a check's question is open wait
    // for its answer.
    if (m_focusStepsRunning)
        return false;
    // A check's modal dialog can destroy the form; in that case the function returns at once
    // without touching members.
    const QPointer<TfrmKenndaten> self(this);
    m_focusStepsRunning = true;
    bool sentBack = false;
    while (self && (m_pendingLeave >= 0 || m_pendingEnter >= 0)) {
        if (m_pendingLeave >= 0) {
            // Reading and clearing in one step lets a tag queued during InputLeft's dialog be seen
            // on the next pass.
            const int tag = std::exchange(m_pendingLeave, -1);
            m_sentBack = false;
            InputLeft(tag);
            if (!self)
                return false;
            if (m_sentBack) {
                sentBack = true;
                // The input the user moved to is not entered: the focus is back.
                m_pendingEnter = -1;
            }
            continue;
        }
        const int tag = std::exchange(m_pendingEnter, -1);
        InputEntered(tag);
    }
    if (!self)
        return false;
    m_focusStepsRunning = false;
    return !sentBack;
}

// Shows the first-time hint and the status text on every entry. The description is replaced only
// when the input was not reached through ShowSection, whose own section text then stays.
// m_sectionEntryTag is cleared on every entry, so it applies only to the next one.
void TfrmKenndaten::InputEntered(int tag)
{
    const QPointer<TfrmKenndaten> self(this);
    showFirstTimeHint(tag);
    if (!self)
        return;
    if (m_host.statusText)
        m_host.statusText(statusTextFor(tag));
    const bool sectionChosen = tag == m_sectionEntryTag;
    m_sectionEntryTag = -1;
    if (sectionChosen)
        return;
    const QString description = descriptionFor(tag);
    setWndDescription(description);
    if (m_host.describe)
        m_host.describe(description);
}

// --- key filters -------------------------------------------------------------------------------

bool TfrmKenndaten::filterKey(int tag, QKeyEvent* event)
{
    // Returns true to swallow the key. Keys with Ctrl, Alt or Meta always pass. Enter in the age
    // field runs the age check, and non-printable keys such as Backspace pass. For URL, email and
    // age, a typed text with any rejected character is swallowed; rejections beep everywhere
    // except in the age field.
    const QString typed = event->text();
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (tag == 13 && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        checkAge(true);
        return true;
    }
    if (typed.isEmpty() || !typed.at(0).isPrint())
        return false;
    bool (*accepted)(QChar) = nullptr;
    bool beep = true;
    switch (tag) {
    case 1:
        accepted = &SiteValidation::isUrlChar;
        break;
    case 15:
    case 18:
        accepted = &SiteValidation::isEmailChar;
        break;
    case 13:
        accepted = &SiteValidation::isAgeChar;
        beep = false;
        break;
    default:
        return false;
    }
    for (const QChar c : typed) {
        if (!accepted(c)) {
            if (beep)
                QApplication::beep();
            return true;
        }
    }
    return false;
}

// In the keywords memo, only the modifier, Escape, Menu and Tab keys pass; any other key shows how
// to edit keywords and is swallowed. For tagged objects, keys go through filterKey, and a FocusIn
// queues an enter step. Every other event goes on to the base class.
bool TfrmKenndaten::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_keywords->viewport() || watched == m_keywords) {
        if (event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_CapsLock:
            case Qt::Key_Escape:
            case Qt::Key_Meta:
            case Qt::Key_Super_L:
            case Qt::Key_Super_R:
            case Qt::Key_Menu:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                return false;
            default:
                Platform::messages().information(tr("This field cannot be edited directly.")
                                                 + QLatin1String("\r\r")
                                                 + tr("Click button with the key icon (right of "
                                                      "the 'Keywords' field) to enter keywords."));
                return true;
            }
        }
    }
    const QVariant tagProperty = watched->property("Tag");
    if (!tagProperty.isValid())
        return QWidget::eventFilter(watched, event);
    const int tag = tagProperty.toInt();
    switch (event->type()) {
    case QEvent::KeyPress:
        if (filterKey(tag, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Coming back from a message box or a popup is not entering anew.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        m_pendingEnter = tag;
        QTimer::singleShot(0, this, &TfrmKenndaten::runPendingFocusSteps);
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// --- leaving -----------------------------------------------------------------------------------

void TfrmKenndaten::trimInput(int tag)
{
    // Removes leading and trailing whitespace from line edits only. setText emits no textEdited,
    // so trimming by itself marks nothing as changed.
    auto* edit = qobject_cast<QLineEdit*>(m_inputs[tag]);
    if (!edit)
        return;
    const QString trimmed = edit->text().trimmed();
    if (trimmed != edit->text())
        edit->setText(trimmed);
}

// An empty field becomes "0", and a non-number counts as 1 so that it fails. Only 0 or 6 to 99
// pass: "5" fails, "abc" fails and an empty field passes. With Enter the check beeps and stays in
// place. When the field is left, section 2 is shown with checks off first. After the message, the
// age is focused and selected and m_sentBack is set.
void TfrmKenndaten::checkAge(bool fromEnter)
{
    if (m_age->text().isEmpty())
        m_age->setText(QStringLiteral("0"));
    bool ok = false;
    int value = m_age->text().toInt(&ok);
    if (!ok)
        value = 1;
    if (value == 0 || (value >= 6 && value <= 99))
        return;
    const QPointer<TfrmKenndaten> self(this);
    if (fromEnter) {
        QApplication::beep();
    } else {
        m_checksActive = false;
        ShowSection(2);
    }
    Platform::messages().information(tr("Enter a number between 6 and 99."));
    if (!self)
        return;
    m_checksActive = false;
    m_sentBack = true;
    m_age->setFocus(Qt::OtherFocusReason);
    m_age->selectAll();
    m_checksActive = true;
}

// Runs the check for the tag, and each Yes to a correct-the-error question calls focusBack. The
// form's existence is checked after every modal question. Afterwards the whole form is written to
// the project.
void TfrmKenndaten::InputLeft(int tag)
{
    const QPointer<TfrmKenndaten> self(this);
    Messages& messages = Platform::messages();
    const QString correct = tr("Would you like to correct the error?", "IDS_18");
    switch (tag) {
    case 0:
        if (SiteValidation::confirmTitle(m_title->text()) && self)
            focusBack(1, m_title);
        break;
    case 1: {
        const QString text = m_url->text();
        if (text.isEmpty())
            break;
        const QString invalid
            = tr("Entered URL is invalid. Enter URL in format %1.", "IDS_17").arg(exampleUrl())
            + QLatin1String("\r\r") + correct;
        if (!text.trimmed().toUpper().startsWith(QLatin1String("HTTP"))) {
            if (text.trimmed().toUpper().startsWith(QLatin1String("WWW."))) {
                m_url->setText(QStringLiteral("http://") + text);
            } else if (messages.confirm(invalid) == Messages::Result::Yes && self) {
                focusBack(1, m_url);
            }
        } else if (!SiteValidation::IsValidURL(text)) {
            if (messages.confirm(invalid) == Messages::Result::Yes && self)
                focusBack(1, m_url);
        }
        break;
    }
    case 7: {
        const int id = m_category->KategorieID();
        if (!CodeTables::isValidCode(CodeTables::Table::Category, id)) {
            const QString text
                = tr("Selecting the appropriate category is vital for a successful submission! "
                     "Select a suitable category.")
                + QLatin1String("\r\r") + correct;
            if (messages.confirm(text) == Messages::Result::Yes && self)
                focusBack(1, m_category);
        }
        break;
    }
    case 13:
        checkAge(false);
        break;
    case 15:
    // An empty email is accepted. A webmaster address sends the user back to section 3, and a
    // general address to section 4.
    case 18: {
        auto* edit = static_cast<QLineEdit*>(m_inputs[tag]);
        if (edit->text().isEmpty() || SiteValidation::IsValidEmail(edit->text()))
            break;
        const QString example = tag == 15 ? QStringLiteral("'webmaster@example.com'")
                                          : QStringLiteral("'info@example.com'");
        const QString text
            = tr("Entered email address is invalid. Enter email address as follows: e.g. %1.")
                  .arg(example)
            + QLatin1String("\r\r") + correct;
        if (messages.confirm(text) == Messages::Result::Yes && self)
            focusBack(tag == 15 ? 3 : 4, edit);
        break;
    }
    case 3:
    case 4:
    case 5:
    case 6:
    case 11:
    case 19:
        break;
    // The remaining text inputs are trimmed; the inputs listed just above are left as they are.
    default:
        trimInput(tag);
        break;
    }
    if (self)
        FormToProject();
}

// --- keywords and Site Checker ------------------------------------------------------------------

void TfrmKenndaten::editKeywords()
{
    // If the check of the input just left sends the user back, the editor does not open. The
    // keywords are reloaded from the project so the editor starts from the stored keys.
    if (!runPendingFocusSteps())
        return;
    TSdProjectData* project = m_host.project ? m_host.project() : nullptr;
    if (!project)
        return;
    ProjectToForm(*project, true);
    const QString before = m_keywords->toPlainText();
    const QPointer<TfrmKenndaten> self(this);
    const int result = m_keywordEditor->exec();
    if (!self || result != QDialog::Accepted)
        return;
    // The project is fetched again because the modal editor ran an event loop. FormToProject then
    // writes the whole form, keys included, and the memo shows the resulting keyword text.
    project = m_host.project ? m_host.project() : nullptr;
    if (!project)
        return;
    FormToProject(*project);
    m_keywords->setPlainText(project->ProjektDetails().AKeywords());
    // Only ever sets the flag: an earlier change stays recorded.
    if (m_keywords->toPlainText() != before)
        project->SetGeaendert(true);
}

void TfrmKenndaten::checkSite()
{
    // The check of the input just left (the URL, typically) answers first; a user who
    // goes back to correct it does not want the old address fetched.
    if (!runPendingFocusSteps())
        return;
    if (!(m_host.project ? m_host.project() : nullptr))
        return;
    const QString url = m_url->text();
    const QPointer<TfrmKenndaten> self(this);
    bool fetchedOnce = false;
    const SiteChecker::Fetcher fetch = [&](const QString& address, QStringList* lines) {
        fetchedOnce = true;
        return fetchWithWindow(false, address, QString(), QString(), lines, m_settings, this);
    };
    bool urlFehler = false;
    // When the checker never fetched, the URL error flag and everything after it stay untouched.
    const std::optional<SiteChecker::PageFacts> facts = SiteChecker::check(url, urlFehler, fetch);
    // The fetch waited in an event loop: the editor or the project may be gone now.
    if (!self || !fetchedOnce)
        return;
    TSdProjectData* project = m_host.project ? m_host.project() : nullptr;
    if (!project)
        return;
    project->SetURLFehler(urlFehler);
    if (!facts)
        return;
    // Today's checks fetch the page again hop by hop, with robots.txt, sitemap, sharing
    // picture and language versions; the wait window's Abort ends them.
    WaitIndicator& wait = Platform::waitIndicator();
    wait.showWait(tr("Today's checks"), tr("Please wait. The page is being checked."), true, false);
    // The wait window's Abort ends the network fetches through abortRequested.
    const TodaysChecks::Report report
        = TodaysChecks::run(url, TodaysChecks::networkFetcher(m_settings, [&wait] { return wait.abortRequested(); }));
    wait.hideWait();
    if (!self)
        return;
    TfrmAuswertung evaluation(facts->title, facts->refreshDelay, facts->keywords,
                              facts->description, this);
    evaluation.setTodaysChecks(report);
    evaluation.exec();
}

// --- language ------------------------------------------------------------------------------------

void TfrmKenndaten::ApplyLanguage(int uiLanguage)
{
    // Remembers the UI language and switches the category chooser and the three code lists to the
    // matching list language; the category keeps its identifier. Signals stay blocked while the
    // lists are blanked again, and the section pictures are redrawn.
    m_uiLanguage = uiLanguage;
    const CodeTables::ListLanguage language = CodeTables::listLanguageForUi(uiLanguage);
    m_category->setSprache(language);
    m_country->setSprache(language);
    m_language->setSprache(language);
    m_webtype->setSprache(language);
    // A code the list cannot show stays unshown after the refill.
    TCodeComboBox* lists[3] = { m_language, m_webtype, m_country };
    for (int i = 0; i < 3; ++i) {
        if (m_hasForeignCode[i]) {
            const QSignalBlocker block(lists[i]);
            lists[i]->setCurrentIndex(-1);
        }
    }
    loadSectionPictures();
}

// Draws the pictures from the widget font and the translated captions. The pressed state uses the
// highlighted picture, and each button is sized to its picture.
void TfrmKenndaten::loadSectionPictures()
{
    const QString captions[4] = { tr("Website", "section"), tr("Person", "section"),
                                  tr("Webmaster", "section"), tr("Company", "section") };
    for (int i = 0; i < 4; ++i) {
        TGrafikButton* button = m_sectionButtons[i];
        const QPixmap normal = sectionPicture(captions[i], false, font());
        const QPixmap over = sectionPicture(captions[i], true, font());
        button->setPicNormal(normal);
        button->setPicMouseOver(over);
        button->setPicPressed(over);
        button->setFixedSize(normal.size());
        button->setAccessibleName(captions[i]);
    }
}

// Refills the two salutations in their translated form and keeps the index: 0 is Mrs, 1 is Mr, and
// -1 stays -1 for no selection or a foreign value.
void TfrmKenndaten::fillGreetings()
{
    const QSignalBlocker block(m_greeting);
    const int index = m_greeting->currentIndex();
    m_greeting->clear();
    m_greeting->addItems({ tr("Mrs"), tr("Mr") });
    m_greeting->setCurrentIndex(index);
}

// Labels are chosen by their Tag; "&&" shows a literal ampersand. In the hints table, entry i
// belongs to tag i, so the age input (13) gets an empty tooltip. The greetings, the section
// pictures and the current section's tooltip are translated again at the end.
void TfrmKenndaten::retranslateUi()
{
    m_sections[0]->setTitle(tr("Website details"));
    m_sections[1]->setTitle(tr("Personal details"));
    m_sections[2]->setTitle(tr("Webmaster details"));
    m_sections[3]->setTitle(tr("Company details"));
    const QString sectionHints[4]
        = { tr("Enter website details."), tr("Enter personal details."),
            tr("Enter webmaster details."), tr("Enter company details.") };
    for (int i = 0; i < 4; ++i) {
        m_sectionButtons[i]->setToolTip(sectionHints[i]);
        m_sectionButtons[i]->setStatusTip(sectionHints[i]);
    }
    for (QLabel* label : m_labels) {
        switch (label->property("Tag").toInt()) {
        case 0:
            label->setText(tr("Title:"));
            break;
        case 1:
            label->setText(tr("URL:"));
            break;
        case 2:
            label->setText(tr("Description (short):"));
            break;
        case 3:
            label->setText(tr("Description (long):"));
            break;
        case 4:
            label->setText(tr("Keywords:"));
            break;
        case 5:
            label->setText(tr("Language:"));
            break;
        case 6:
            label->setText(tr("Site t&ype:"));
            break;
        case 7:
            label->setText(tr("Category:"));
            break;
        case 8:
            label->setText(tr("First name:"));
            break;
        case 9:
            label->setText(tr("Last name:"));
            break;
        case 11:
            label->setText(tr("Salutation:"));
            break;
        case 12:
            label->setText(tr("Title:", "person"));
            break;
        case 13:
            label->setText(tr("Age:"));
            break;
        case 14:
            label->setText(tr("Last && first name:"));
            break;
        case 15:
            label->setText(tr("Email:"));
            break;
        case 16:
            label->setText(tr("Password:"));
            break;
        case 17:
            label->setText(tr("Company:"));
            break;
        case 18:
            label->setText(tr("General email:"));
            break;
        case 19:
            label->setText(tr("Country:"));
            break;
        case 20:
            label->setText(tr("State/county:"));
            break;
        case 21:
            label->setText(tr("Address:"));
            break;
        case 22:
            label->setText(tr("Postal code:"));
            break;
        case 23:
            label->setText(tr("City/town:"));
            break;
        case 24:
            label->setText(tr("Telephone:"));
            break;
        case 25:
            label->setText(tr("Fax:"));
            break;
        case 26:
            label->setText(tr("Mobile:"));
            break;
        case 27:
            label->setText(tr("Toll-free:"));
            break;
        case 28:
            label->setText(tr("Products:"));
            break;
        default:
            break;
        }
    }
    const QString hints[kFieldCount] = {
        tr("Enter your website's title."),
        tr("Enter your website's URL."),
        tr("Enter short description of your website."),
        tr("Enter detailed description of your website."),
        tr("Click on the key icon to enter the keywords."),
        tr("Select the language of your website."),
        tr("Enter site type of your website."),
        tr("Click button to select a category."),
        tr("Enter your first name.", "hint"),
        tr("Enter your last name.", "hint"),
        QString(),
        tr("Select a salutation."),
        tr("Enter your title or \"-\"."),
        QString(),
        tr("Enter webmaster's first and last name."),
        tr("Enter webmaster's email address."),
        tr("Enter a password used to create accounts for some search services."),
        tr("Enter company name."),
        tr("Enter general (company) email address."),
        tr("Select a country."),
        tr("Enter state/county."),
        tr("Enter address."),
        tr("Enter ZIP/postal code."),
        tr("Enter your city/town.", "hint"),
        tr("Enter telephone number."),
        tr("Enter fax number."),
        tr("Enter mobile phone number."),
        tr("Enter toll-free service number."),
        tr("Enter some of your products."),
        QString(),
    };
    for (int tag = 0; tag < kFieldCount; ++tag) {
        if (m_inputs[tag]) {
            m_inputs[tag]->setToolTip(hints[tag]);
            m_inputs[tag]->setStatusTip(hints[tag]);
        }
    }
    m_siteChecker->setText(tr("Site &Checker"));
    m_siteChecker->setToolTip(
        tr("Checks your website prior to submission to guarantee it is error-free."));
    m_siteChecker->setStatusTip(m_siteChecker->toolTip());
    m_keyButton->setToolTip(tr("Click here to enter the keywords."));
    m_keyButton->setStatusTip(m_keyButton->toolTip());
    m_keyButton->setAccessibleName(tr("Keywords", "button"));
    m_helpAction->setText(tr("&Help"));
    m_helpAction->setToolTip(tr("Click here for Help."));
    m_helpAction->setStatusTip(m_helpAction->toolTip());
    fillGreetings();
    loadSectionPictures();
    if (m_currentSection >= 1)
        m_sections[m_currentSection - 1]->setToolTip(sectionText(m_currentSection));
}

// On a language change, all of the form's texts are translated again before the base class handles
// the event.
void TfrmKenndaten::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
