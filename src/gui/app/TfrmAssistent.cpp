/*
 * Runs a four-page modal wizard that gathers the least a submission needs: page 1 welcomes the
 * user and holds the start-up box, page 2 the website, page 3 the person, and page 4 the choice
 * between starting to submit and returning. The pages sit in a stacked widget at index page - 1,
 * and ShowPage() keeps the buttons, focus and info text in step with the page shown. run() is the
 * main window's command: it executes the dialog and reads the answers before deleting it. It
 * merges them into the current project between two syncs with the details form and may then start
 * a spider-only submission, whose preparation gives back the user's service ticks afterwards.
 */
#include "gui/app/TfrmAssistent.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/platform/WaitIndicator.h"
#include "core/project/TProjektDetails.h"
#include "core/project/TSdProjectData.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/TfrmDetailErklaerung.h"
#include "gui/app/TfrmHauptFormular.h"
#include "gui/details/TfrmKenndaten.h"
#include "gui/platform/InputGuard.h"
#include "gui/platform/LimitedLineEdit.h"
#include "gui/platform/LimitedPlainTextEdit.h"
#include "gui/platform/WizardPicture.h"
#include "gui/services/TfrmSuchdiensteAuswahl.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The person's inputs of page 3: object name and length limit (those of the details
// editor).
struct PersonInput
{
    const char* name;
    int limit;
};

// Order matters here: PersonField indexes the edits made from this list, and retranslateUi()
// assigns the label texts in the same order.
constexpr PersonInput kPersonInputs[] = {
    { "EDVorname", 30 }, { "EDNachname", 30 }, { "EDStrasse", 60 }, { "EDPostleitzahl", 15 },
    { "EDOrt", 50 },     { "EDEMail", 60 },    { "EDFirma", 50 },
};
// Indices into m_personEdits, e.g. EMail is 5, the sixth edit created on page 3.
enum PersonField
{
    Vorname,
    Nachname,
    Strasse,
    Postleitzahl,
    Ort,
    EMail,
    Firma
};

} // namespace

// The webmaster's name is the first and last name joined by one space, e.g. "Ada" and "Lee" give
// "Ada Lee". The single email fills both the webmaster and the general address.
void TfrmAssistent::Answers::applyTo(TProjektDetails& details) const
{
    details.SetTitle(title);
    details.SetURL(url);
    details.SetDescriptionShort(descriptionShort);
    details.SetDescriptionLong(descriptionLong);
    details.SetFirstname(firstName);
    details.SetLastname(lastName);
    details.SetFirstLastNameWebMaster(firstName + u' ' + lastName);
    details.SetWebmasterEmail(email);
    details.SetGeneralEmail(email);
    details.SetCompany(company);
    details.SetAddress(address);
    details.SetPostcode(postcode);
    details.SetCity(city);
}

TfrmAssistent::TfrmAssistent(TRegistryEintraege& settings, QWidget* parent)
    : QDialog(parent)
    , TfrmSd(this)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TfrmAssistent"));
    setModal(true);

    m_picture = new WizardPicture(this);
    m_picture->setObjectName(QStringLiteral("ImgAssistent"));
    m_picture->setFixedWidth(186);

    m_pages = new QStackedWidget(this);
    // Pages are created in order, so page n sits at stack index n - 1; ShowPage() and
    // retranslateUi() rely on that.
    for (int page = 1; page <= 4; ++page)
        m_pages->addWidget(createPage(page));

    m_btnBack = new QPushButton(this);
    m_btnBack->setObjectName(QStringLiteral("BtnZurueck"));
    m_btnNext = new QPushButton(this);
    m_btnNext->setObjectName(QStringLiteral("BtnWeiter"));
    m_btnNext->setDefault(true);
    m_btnAbort = new QPushButton(this);
    m_btnAbort->setObjectName(QStringLiteral("BtnAbbrechen"));
    for (QPushButton* button : { m_btnBack, m_btnNext, m_btnAbort }) {
        button->setMinimumWidth(96);
        // Back and Abort lose auto-default, so Enter still means Next or Finish while one of them
        // has focus.
        if (button != m_btnNext)
            button->setAutoDefault(false);
    }
    // On page 1 Back is disabled, and ShowPage() would clamp 0 to 1 anyway.
    connect(m_btnBack, &QPushButton::clicked, this, [this] { ShowPage(m_page - 1); });
    connect(m_btnNext, &QPushButton::clicked, this, [this] {
        // Finish on the last page closes with Accepted, the only result for which run() applies
        // the answers.
        if (m_page == 4)
            accept();
        else
            ShowPage(m_page + 1);
    });
    // Rejecting drops the answers, but run() still keeps the start-box setting.
    connect(m_btnAbort, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnBack);
    buttons->addWidget(m_btnNext);
    buttons->addSpacing(8);
    buttons->addWidget(m_btnAbort);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(16, 12, 12, 12);
    right->addWidget(m_pages, 1);
    right->addSpacing(8);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_picture);
    layout->addLayout(right, 1);

    resize(660, 430);
    setMinimumSize(640, 410);
    retranslateUi();
    ShowPage(1);
}

// Builds one page: a large title, a fixed count of plain-text paragraphs, then the page's own
// inputs. The title and paragraphs are stored at page - 1 for retranslateUi(), so page must be 1
// to 4.
QWidget* TfrmAssistent::createPage(int page)
{
    static const char* const names[4] = { "pgWillkommen", "pgWebsite", "pgPerson", "pgBereit" };
    auto* widget = new QWidget;
    widget->setObjectName(QLatin1String(names[page - 1]));
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* title = new QLabel(widget);
    QFont large = title->font();
    large.setBold(true);
    // The title is 1.6 times the inherited size, e.g. 9 points become 14.4.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    title->setFont(large);
    title->setWordWrap(true);
    m_titles[page - 1] = title;
    layout->addWidget(title);
    layout->addSpacing(6);
    // These counts must match the paragraph indices retranslateUi() uses, e.g. page 4 fills
    // m_texts[3][0] to m_texts[3][4].
    const int textCount[4] = { 3, 1, 1, 5 };
    for (int i = 0; i < textCount[page - 1]; ++i) {
        auto* text = new QLabel(widget);
        text->setWordWrap(true);
        text->setTextFormat(Qt::PlainText);
        layout->addWidget(text);
        m_texts[page - 1].append(text);
    }
    layout->addSpacing(6);

    switch (page) {
    case 1:
        m_cbStart = new QCheckBox(widget);
        m_cbStart->setObjectName(QStringLiteral("CB_Start"));
        // The box is checked by default, but run() sets it from the stored setting before the
        // dialog opens.
        m_cbStart->setChecked(true);
        layout->addStretch();
        layout->addWidget(m_cbStart);
        break;
    case 2: {
        m_edTitel = new LimitedLineEdit(widget);
        m_edTitel->setObjectName(QStringLiteral("EDTitel"));
        m_edTitel->setLimit(150);
        m_edUrl = new LimitedLineEdit(widget);
        m_edUrl->setObjectName(QStringLiteral("EDUrl"));
        m_edUrl->setLimit(255);
        m_edBeschr = new LimitedPlainTextEdit(60, widget);
        m_edBeschr->setObjectName(QStringLiteral("EdBeschr"));
        // Tab moves to the next input instead of being typed into the text.
        m_edBeschr->setTabChangesFocus(true);
        m_edBeschrLang = new LimitedPlainTextEdit(255, widget);
        m_edBeschrLang->setObjectName(QStringLiteral("EDBeschrLang"));
        m_edBeschrLang->setTabChangesFocus(true);
        m_lblTitel = new QLabel(widget);
        // The buddy makes the label's mnemonic, e.g. the T of "&Title:", put focus on this input.
        m_lblTitel->setBuddy(m_edTitel);
        m_lblUrl = new QLabel(widget);
        m_lblUrl->setBuddy(m_edUrl);
        m_lblBeschr = new QLabel(widget);
        m_lblBeschr->setBuddy(m_edBeschr);
        m_lblBeschrLang = new QLabel(widget);
        m_lblBeschrLang->setBuddy(m_edBeschrLang);
        auto* form = new QFormLayout;
        // A label goes above its input when the row is too narrow for both.
        form->setRowWrapPolicy(QFormLayout::WrapLongRows);
        form->addRow(m_lblTitel, m_edTitel);
        form->addRow(m_lblUrl, m_edUrl);
        layout->addLayout(form);
        layout->addWidget(m_lblBeschr);
        layout->addWidget(m_edBeschr, 1);
        layout->addWidget(m_lblBeschrLang);
        // The long description gets twice the spare height of the short one.
        layout->addWidget(m_edBeschrLang, 2);
        break;
    }
    case 3: {
        auto* form = new QFormLayout;
        // The edit and label lists grow in step, so entry i of each belongs to the same field.
        for (const PersonInput& input : kPersonInputs) {
            auto* edit = new LimitedLineEdit(widget);
            edit->setObjectName(QLatin1String(input.name));
            edit->setLimit(input.limit);
            auto* label = new QLabel(widget);
            label->setBuddy(edit);
            form->addRow(label, edit);
            m_personEdits.append(edit);
            m_personLabels.append(label);
        }
        layout->addLayout(form);
        layout->addStretch();
        break;
    }
    case 4: {
        auto* group = new QWidget(widget);
        group->setObjectName(QStringLiteral("RG_Anmeldung"));
        auto* radios = new QVBoxLayout(group);
        radios->setContentsMargins(0, 0, 0, 0);
        m_rbStart = new QRadioButton(group);
        m_rbStart->setObjectName(QStringLiteral("rbStarten"));
        m_rbReturn = new QRadioButton(group);
        m_rbReturn->setObjectName(QStringLiteral("rbZurueck"));
        // Return is preselected, so Finish without another choice saves the answers and starts
        // nothing.
        m_rbReturn->setChecked(true);
        radios->addWidget(m_rbStart);
        radios->addWidget(m_rbReturn);
        layout->addStretch();
        layout->addWidget(group);
        break;
    }
    default:
        break;
    }
    return widget;
}

// Sets every visible text. It needs all four pages built and runs both at construction and on each
// language change. The second argument of tr() is a disambiguation that tells equal source texts
// apart for translators.
void TfrmAssistent::retranslateUi()
{
    setWindowTitle(tr("One-Minute Assistant", "IDS_Caption"));
    m_picture->setTitle(tr("One-Minute Assistant", "IDS_Caption"));
    m_titles[0]->setText(tr("Welcome to Sendora!", "IDS_Willkommen"));
    m_texts[0][0]->setText(tr("This assistant guides you through the process of entering all "
                              "required website data needed for successful submission.",
                              "IDS_Text1a"));
    m_texts[0][1]->setText(tr("This assistant enables you to submit your website immediately to "
                              "all spider search engines (not directories).",
                              "IDS_Text1b"));
    m_texts[0][2]->setText(tr("Attention: Some search services require more detailed information "
                              "than is currently entered. Please return to the details form to "
                              "complete information.",
                              "IDS_Text1c"));
    m_cbStart->setText(tr("Start automatic submission immediately.", "IDS_CBStart"));

    m_titles[1]->setText(tr("Details of website", "IDS_Website"));
    m_texts[1][0]->setText(tr("Enter the details of the website you wish to submit.", "IDS_Text2"));
    m_lblTitel->setText(tr("&Title:", "IDS_Titel"));
    m_lblUrl->setText(tr("&URL:", "IDS_Url"));
    m_lblBeschr->setText(tr("&Description (short):", "IDS_Beschr"));
    m_lblBeschrLang->setText(tr("Description (&long):", "IDS_BeschrLang"));

    m_titles[2]->setText(tr("Personal details", "IDS_Person"));
    m_texts[2][0]->setText(tr("Enter your personal details", "IDS_Text3"));
    const QString personTexts[] = {
        tr("&First name:", "IDS_Vorname"), tr("&Last name:", "IDS_Nachname"),
        tr("Addre&ss:", "IDS_Strasse"),    tr("&Zip/postal code:", "IDS_Postleitzahl"),
        tr("&City/town:", "IDS_Ort"),      tr("&Email:", "IDS_EMail"),
        tr("C&ompany:", "IDS_Firma"),
    };
    // Seven labels meet seven texts only while kPersonInputs and this list keep the same length
    // and order.
    for (int i = 0; i < m_personLabels.size(); ++i)
        m_personLabels[i]->setText(personTexts[i]);

    m_titles[3]->setText(tr("Ready", "IDS_Bereit"));
    m_texts[3][0]->setText(tr("Sendora! is ready to start submission.", "IDS_Text4a"));
    m_texts[3][1]->setText(tr("Continue with submission, or return to the website details form "
                              "to complete your entries (recommended).",
                              "IDS_Text4b"));
    m_texts[3][2]->setText(tr("If you continue, your website will only be submitted to spider "
                              "search engines (not directories). Alternatively, you can return "
                              "to the details form, and complete website details to submit to "
                              "both, spider search engines and directories. ",
                              "IDS_Text4c"));
    m_texts[3][3]->setText(tr("You can also submit your website manually to search services "
                              "that do not support automatic submission. ",
                              "IDS_Text4d"));
    m_texts[3][4]->setText(
        tr("If you click \"Abort\" all entered data will be deleted! ", "IDS_Text4e"));
    m_rbStart->setText(tr("Start Automatic Submission immediately", "IDS_RBStart"));
    m_rbReturn->setText(tr("Save changes and return to main program", "IDS_RBZurueck"));

    m_btnBack->setText(tr("< &Previous", "IDS_Zurueck"));
    m_btnAbort->setText(tr("&Abort", "IDS_Abbrechen"));
    // Besides the Next/Finish caption, ShowPage() also renews the info text from the current
    // page's first paragraph in the new language.
    ShowPage(m_page); // the caption of "&Next >" / "&Finish"
}

// Clamps the request, e.g. 5 stays 4 and 0 becomes 1, so the buttons may pass m_page ± 1
// unchecked. Abort is off on the last page and Back on the first. Pages 2 and 3 put focus on their
// first input.
void TfrmAssistent::ShowPage(int page)
{
    m_page = qBound(1, page, 4);
    m_pages->setCurrentIndex(m_page - 1);
    m_btnAbort->setEnabled(m_page < 4);
    m_btnBack->setEnabled(m_page > 1);
    m_btnNext->setText(m_page == 4 ? tr("&Finish", "IDS_Fertig") : tr("&Next >", "IDS_Weiter"));
    // The info window reads what the page is for.
    setWndDescription(m_texts[m_page - 1][0]->text());
    if (m_page == 2)
        m_edTitel->setFocus();
    else if (m_page == 3)
        m_personEdits.first()->setFocus();
}

void TfrmAssistent::setStartBox(bool ticked)
{
    m_cbStart->setChecked(ticked);
}

bool TfrmAssistent::startBox() const
{
    return m_cbStart->isChecked();
}

TfrmAssistent::Answers TfrmAssistent::answers() const
{
    Answers a;
    a.title = m_edTitel->text();
    a.url = m_edUrl->text().trimmed();
    a.descriptionShort = m_edBeschr->toPlainText();
    a.descriptionLong = m_edBeschrLang->toPlainText();
    a.firstName = m_personEdits[Vorname]->text();
    a.lastName = m_personEdits[Nachname]->text();
    a.address = m_personEdits[Strasse]->text();
    a.postcode = m_personEdits[Postleitzahl]->text();
    a.city = m_personEdits[Ort]->text();
    a.email = m_personEdits[EMail]->text().trimmed();
    a.company = m_personEdits[Firma]->text();
    // True only if the user chose the start radio button on page 4.
    a.startSubmission = m_rbStart->isChecked();
    return a;
}

// The hint opens at most once per program run, since s_hintShown is static, and only while the
// settings still ask for it. The zero timer lets the dialog appear first, and the QPointer skips
// the hint if the dialog is gone by then.
void TfrmAssistent::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!s_hintShown && m_settings.hint(kHintAssistant)) {
        s_hintShown = true;
        QPointer<TfrmAssistent> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                TfrmDetailErklaerung::showHint(kHintAssistant, self->m_settings, self);
        });
    }
}

void TfrmAssistent::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        setWndDescription(m_texts[m_page - 1][0]->text());
    }
    QDialog::changeEvent(event);
}

// --- the main window's command ---------------------------------------------------------------

std::function<void(TfrmHauptFormular&)>& TfrmAssistent::submissionStarter()
{
    // A function-local static, made on first use and shared by every run(). Whatever is stored
    // here starts all later submissions from the assistant.
    static std::function<void(TfrmHauptFormular&)> starter
        = [](TfrmHauptFormular& mainWindow) { mainWindow.runAutomaticSubmission(true); };
    return starter;
}

// The QPointers detect whether the dialog or the main window was destroyed during exec(). If
// either is gone, nothing more is read or written.
void TfrmAssistent::run(TfrmHauptFormular& mainWindow, TRegistryEintraege& settings)
{
    QPointer<TfrmHauptFormular> main(&mainWindow);
    QPointer<TfrmAssistent> window = new TfrmAssistent(settings, &mainWindow);
    // The box shows the stored setting, so an untouched box keeps the setting as it was.
    window->setStartBox(settings.assi);
    const int result = window->exec();
    if (!window || !main)
        return;
    const Answers answers = window->answers();
    // The welcome page's box decides whether the assistant opens at the next start.
    settings.assi = window->startBox();
    // The dialog is deleted only after the answers and the box have been read.
    delete window;
    if (result != QDialog::Accepted)
        return;

    TSdProjectData* project = mainWindow.currentProject();
    // Without a current project the answers are dropped.
    if (!project)
        return;
    TfrmKenndaten* form = mainWindow.detailsEditor();
    // What the details form holds but the project not yet must not be lost.
    if (form)
        form->FormToProject(*project);
    // The project is then marked changed and shown in the form again, so that form and project
    // agree.
    answers.applyTo(project->ProjektDetails());
    project->SetGeaendert(true);
    if (form)
        form->ProjectToForm(*project);

    // This runs only after Finish with the start button chosen.
    if (answers.startSubmission)
        startSpiderSubmission(mainWindow);
}

// Prepares the service data for a spider-only run and hands it to submissionStarter(). The scope
// guard runs on every exit, including the early return after an error. It hides the wait
// indicator, gives back the user's ticks when they were saved, and resets s_running, which
// submissionRunning() reports meanwhile.
void TfrmAssistent::startSpiderSubmission(TfrmHauptFormular& mainWindow)
{
    s_running = true;
    // The main window takes no input meanwhile, but stays enabled: the progress window
    // it opens must not be disabled with it.
    InputGuard guard(&mainWindow);
    TDatenmodul* data = mainWindow.projectCommands().datenmodul();
    QList<qint32> userTicks;
    bool ticked = false;
    WaitIndicator& wait = Platform::waitIndicator();
    auto restore = qScopeGuard([&] {
        wait.hideWait();
        // The user's own ticks come back whatever happened to the submission.
        if (ticked && data && data->isOpen()) {
            try {
                data->SetTicked(userTicks);
            } catch (const SdError& e) {
                Platform::messages().error(e.text());
            }
        }
        s_running = false;
    });

    wait.showWait(tr("Please wait ...", "IDS_BitteWarten"),
                  tr("Preparing transfer, please wait ...", "IDS_Vorbereiten"), false, false);
    try {
        if (data && data->isOpen()) {
            // The ticks are saved before the selection changes. ticked tells the guard there is
            // something to give back, so a failure before this line restores nothing.
            userTicks = data->TickedNumbers();
            ticked = true;
            // With a selection view the kind goes through the view. Without one, the data module
            // gets mode 1 directly, the value switchModule() also uses for automatic submission.
            if (TfrmSuchdiensteAuswahl* view = mainWindow.selectionView())
                view->SetSubmissionKind(true);
            else
                data->SetSubmissionMode(1);
            // The mask removes only these two flags and keeps every other flag as it was.
            data->SetViewFlags(data->ViewFlags()
                               & ~(TDatenmodul::OnlyTicked | TDatenmodul::UserFilter));
            data->SelectOnlySpiderSearchEngines();
        }
    } catch (const SdError& e) {
        Platform::messages().error(e.text());
        // The submission is not started, and the guard still gives back the ticks.
        return;
    }
    // The indicator is hidden before the submission starts, and the guard hides it once more at
    // the end.
    wait.hideWait();
    submissionStarter()(mainWindow);
}
