/*
 * Runs the update wizard: seven stacked pages (welcome, fetch information, choose updates,
 * download, install, completion, error) beside a picture panel, with Next/Exit and Cancel buttons
 * that follow TUpdateManager's button state. ShowPage switches the page and starts that page's
 * work. The information, download and installation stages mark numbered steps as running or done,
 * and pause between them in a nested event loop. After each pause or blocking call they check
 * through a QPointer that the dialog still exists. m_busy counts running stages and blocks done,
 * close and Escape, while the manager's mayClose decides whether leaving must be confirmed.
 * Language changes rerun retranslateUi, which also refits the page height.
 */
#include "gui/update/TfrmUPManager.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/update/TAktuelleVersionInfo.h"
#include "core/update/TUpmngWebFileInfo.h"
#include "core/update/UpdateTexts.h"
#include "gui/app/TfrmDetailErklaerung.h"
#include "gui/platform/WizardPicture.h"
#include "gui/update/TWebDlProgress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The hint number both checked in settings and passed to showHint. The static flag below limits
// that hint to once per program run, across all instances of the wizard.
constexpr int kHintUpdateManager = 8;
bool s_hintShownThisRun = false;

QString forDisplay(QString text)
{
    // Every carriage return becomes a line feed, so "a\r\nb" turns into "a\n\nb" and shows an
    // empty line between the two.
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

// One step of a busy page: its running and done pictures (both hidden at first) and its text.
struct TfrmUPManager::Step
{
    QLabel* running = nullptr;
    QLabel* done = nullptr;
    QLabel* text = nullptr;
    // 0 neither picture, 1 running picture, 2 done picture, as set by setStep and read back by
    // stepState.
    int state = 0;
};

TfrmUPManager::TfrmUPManager(TRegistryEintraege& settings, TAktuelleVersionInfo& versions,
                             ServiceTableStore& tables, ProcessStarter& starter,
                             TUpdateInstaller::Context context, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , TfrmSd(this)
    , m_settings(settings)
    , m_versions(versions)
    , m_tables(tables)
    , m_starter(starter)
    , m_context(std::move(context))
    , m_manager(versions)
{
    setObjectName(QStringLiteral("TfrmUPManager"));
    setModal(true);
    // The manager's proxy comes from the settings; runDownloadStage passes the same proxy to each
    // download component.
    m_manager.setProxy(HttpClient::Proxy::fromSettings(settings));

    m_imgPanel = new WizardPicture(this);
    m_imgPanel->setObjectName(QStringLiteral("ImgPanel"));
    m_imgPanel->setFixedWidth(186);

    m_pages = new QStackedWidget(this);
    static const char* const names[7] = { "PN1_Willkommen",
                                          "PN2_Infosabrufen",
                                          "PN3_Updatesauswaehlen",
                                          "PN4_AnfrageBearbeiten",
                                          "PN5_UpdatesInstallieren",
                                          "PN6_UpdateAbgeschlossen",
                                          "PN7_Fehler" };
    // Pages are added in order, so page n sits at stack index n - 1, which ShowPage relies on.
    for (int page = 1; page <= 7; ++page)
        m_pages->addWidget(createPage(page, names[page - 1]));

    m_btnWeiter = new QPushButton(this);
    m_btnWeiter->setObjectName(QStringLiteral("BtnWeiter"));
    m_btnWeiter->setDefault(true);
    m_btnCancel = new QPushButton(this);
    m_btnCancel->setObjectName(QStringLiteral("BtnCancel"));
    m_btnCancel->setAutoDefault(false);
    for (QPushButton* button : { m_btnWeiter, m_btnCancel })
        button->setMinimumWidth(96);
    connect(m_btnWeiter, &QPushButton::clicked, this, &TfrmUPManager::weiterClicked);
    // reject ends in the overridden done, so Cancel is refused while busy and may ask for
    // confirmation.
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Every button state change from the manager is applied to the two buttons at once.
    connect(&m_manager, &TUpdateManager::buttonStateChanged, this, &TfrmUPManager::applyButtons);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch();
    buttons->addWidget(m_btnWeiter);
    buttons->addWidget(m_btnCancel);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(16, 12, 12, 12);
    right->addWidget(m_pages, 1);
    right->addSpacing(10);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_imgPanel);
    layout->addLayout(right, 1);

    // The pages are as wide as designed; the window grows in height to what the longest
    // texts of the language need (fitPages), never letting a page run under the buttons.
    m_pages->setFixedWidth(kPageWidth);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Needs every page built: it sets texts on the result labels and the outline, then measures
    // all pages.
    retranslateUi();
}

TfrmUPManager::~TfrmUPManager()
{
    // Steps are plain structs allocated with new, so they are deleted here. Their labels belong to
    // the page widgets.
    for (const QList<Step*>& steps : m_steps)
        qDeleteAll(steps);
}

QWidget* TfrmUPManager::createPage(int page, const char* objectName)
{
    auto* widget = new QWidget;
    widget->setObjectName(QLatin1String(objectName));
    // Kept so fitPages can measure every page, including those not shown.
    m_pageWidgets[page - 1] = widget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* heading = new QLabel(widget);
    QFont small = heading->font();
    small.setBold(true);
    small.setPointSizeF(small.pointSizeF() * 0.9);
    heading->setFont(small);
    m_headings[page - 1] = heading;
    auto* title = new QLabel(widget);
    title->setObjectName(QStringLiteral("LabelTitle"));
    QFont large = title->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.6);
    title->setFont(large);
    title->setWordWrap(true);
    m_titles[page - 1] = title;
    layout->addWidget(heading);
    layout->addWidget(title);
    layout->addSpacing(8);

    // Lines are stored per page in creation order; retranslateUi fills them by index from
    // pageLines(page).
    auto addLine = [&] {
        auto* line = new QLabel(widget);
        line->setWordWrap(true);
        line->setTextFormat(Qt::PlainText);
        layout->addWidget(line);
        m_lines[page - 1].append(line);
        return line;
    };
    auto addSteps = [&](int count) {
        for (int i = 0; i < count; ++i) {
            auto* step = new Step;
            auto* row = new QHBoxLayout;
            step->running = new QLabel(widget);
            step->running->setObjectName(QStringLiteral("imgRunning%1").arg(i + 1));
            step->running->setPixmap(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(16, 16));
            step->done = new QLabel(widget);
            step->done->setObjectName(QStringLiteral("imgDone%1").arg(i + 1));
            step->done->setPixmap(
                style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16));
            for (QLabel* picture : { step->running, step->done }) {
                picture->setFixedSize(18, 18);
                picture->hide();
            }
            // The pictures take their place even while hidden, so the texts stay put.
            auto* pictures = new QWidget(widget);
            pictures->setFixedSize(20, 18);
            step->running->setParent(pictures);
            step->done->setParent(pictures);
            step->text = new QLabel(widget);
            row->addWidget(pictures);
            row->addWidget(step->text, 1);
            layout->addLayout(row);
            m_steps[page - 1].append(step);
        }
    };
    // Result labels start hidden and are shown by the stages. They are not in m_lines and get
    // their texts from their own UpdateTexts calls.
    auto addResult = [&](const char* name) {
        auto* label = new QLabel(widget);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->hide();
        layout->addWidget(label);
        return label;
    };

    switch (page) {
    case Willkommen:
        for (int i = 0; i < 3; ++i)
            addLine();
        layout->addStretch();
        break;
    case Infosabrufen:
        addLine();
        layout->addSpacing(8);
        addSteps(3);
        layout->addSpacing(8);
        m_labelOk1 = addResult("LabelOK1");
        layout->addStretch();
        break;
    case Updatesauswaehlen:
        addLine();
        m_outline = new QTreeView(widget);
        m_outline->setObjectName(QStringLiteral("OvcOutline1"));
        // The tree shows the manager's update list model directly; ticking entries there is what
        // anySelected later checks.
        m_outline->setModel(&m_manager.updateList());
        m_outline->setHeaderHidden(true);
        m_outline->setEditTriggers(QAbstractItemView::NoEditTriggers);
        layout->addWidget(m_outline, 2);
        connect(m_outline, &QTreeView::clicked, this, &TfrmUPManager::entryClicked);
        // Also follows the current index, so moving through the list with the keyboard updates the
        // details as a click does.
        connect(m_outline->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& index) { entryClicked(index); });
        // The page's second line, so its text is pageLines(Updatesauswaehlen)[1].
        m_detailsLabel = addLine();
        m_memo1 = new QPlainTextEdit(widget);
        m_memo1->setObjectName(QStringLiteral("Memo1"));
        m_memo1->setReadOnly(true);
        layout->addWidget(m_memo1, 1);
        break;
    case AnfrageBearbeiten:
        addLine();
        layout->addSpacing(8);
        addSteps(3);
        layout->addSpacing(8);
        m_labelOk2 = addResult("LabelOK2");
        m_labelFehler = addResult("LabelFehler");
        layout->addStretch();
        break;
    case UpdatesInstallieren:
        addSteps(1);
        layout->addSpacing(8);
        m_labelOk3 = addResult("LabelOK3");
        m_labelFehler3 = addResult("LabelFehler3");
        layout->addStretch();
        break;
    case UpdateAbgeschlossen:
        addLine();
        m_memoInstalliert = new QPlainTextEdit(widget);
        m_memoInstalliert->setObjectName(QStringLiteral("MemoInstalliert"));
        m_memoInstalliert->setReadOnly(true);
        layout->addWidget(m_memoInstalliert, 1);
        addLine();
        break;
    case Fehler:
        // Three frameless read-only memos with the window's background colour that read as plain
        // text; ShowError fills them.
        for (int i = 0; i < 3; ++i) {
            m_memoFehler[i] = new QPlainTextEdit(widget);
            m_memoFehler[i]->setObjectName(QStringLiteral("MemoFehler%1").arg(i + 1));
            m_memoFehler[i]->setReadOnly(true);
            m_memoFehler[i]->setFrameShape(QFrame::NoFrame);
            m_memoFehler[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            QPalette pal = m_memoFehler[i]->palette();
            pal.setColor(QPalette::Base, pal.color(QPalette::Window));
            m_memoFehler[i]->setPalette(pal);
            layout->addWidget(m_memoFehler[i], 1);
        }
        break;
    default:
        break;
    }
    return widget;
}

void TfrmUPManager::retranslateUi()
{
    setWindowTitle(UpdateTexts::windowTitle());
    m_imgPanel->setTitle(UpdateTexts::windowTitle());
    for (int page = 1; page <= 7; ++page) {
        m_headings[page - 1]->setText(UpdateTexts::pageHeading());
        m_titles[page - 1]->setText(UpdateTexts::pageTitle(page));
        const QStringList lines = UpdateTexts::pageLines(page);
        // value(i) gives an empty string when the language has fewer texts than the page has
        // lines.
        for (int i = 0; i < m_lines[page - 1].size(); ++i)
            m_lines[page - 1][i]->setText(lines.value(i));
        const QStringList steps = UpdateTexts::stepTexts(page);
        for (int i = 0; i < m_steps[page - 1].size(); ++i)
            m_steps[page - 1][i]->text->setText(steps.value(i));
    }
    m_labelOk1->setText(UpdateTexts::labelOk1());
    m_labelOk2->setText(UpdateTexts::labelOk2());
    m_labelFehler->setText(UpdateTexts::labelFehler());
    m_labelOk3->setText(UpdateTexts::labelOk3());
    m_labelFehler3->setText(UpdateTexts::labelErrors3());
    // Comes after the generic page texts so the error variants overwrite them; runInstallation
    // calls retranslateUi again once the outcome is known.
    if (m_installer && m_installer->ErrorsOccurred) {
        // Nothing on the last pages may claim a success that did not happen.
        m_titles[UpdateAbgeschlossen - 1]->setText(UpdateTexts::completedWithErrorsTitle());
        m_lines[UpdateAbgeschlossen - 1][0]->setText(UpdateTexts::completedWithErrorsLine());
    }
    m_btnCancel->setText(UpdateTexts::cancelButton());
    applyButtons(m_manager.buttonState());
    m_outline->viewport()->update(); // the list's fixed entries follow the language
    // Last, so the measurement uses the texts just set.
    fitPages();
}

void TfrmUPManager::fitPages()
{
    // The tallest page of the language, with its result lines shown (they appear later),
    // and never less than the designed height.
    int height = kPageMinimumHeight;
    // Worked example: needed starts as the layout's minimum height at the page width less the
    // layout margins, plus those margins. Each hidden direct-child label not named "img..." adds
    // its wrapped height plus the layout spacing. The tallest result, but at least
    // kPageMinimumHeight, fixes the stack height.
    for (QWidget* page : m_pageWidgets) {
        QLayout* layout = page->layout();
        layout->invalidate();
        const QMargins margins = layout->contentsMargins();
        int needed = layout->hasHeightForWidth()
            ? layout->minimumHeightForWidth(kPageWidth - margins.left() - margins.right())
                + margins.top() + margins.bottom()
            : layout->totalMinimumSize().height();
        for (QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->isHidden() && !label->objectName().startsWith(QLatin1String("img")))
                needed += label->heightForWidth(kPageWidth) + layout->spacing();
        }
        height = qMax(height, needed);
    }
    m_pages->setFixedHeight(height);
}

void TfrmUPManager::applyButtons(TUpdateManager::ButtonState state)
{
    using State = TUpdateManager::ButtonState;
    // Exit relabels Next; Busy disables it. Cancel is usable only in the Next state, so it is off
    // on the Exit pages.
    m_btnWeiter->setText(state == State::Exit ? UpdateTexts::exitButton()
                                              : UpdateTexts::nextButton());
    m_btnWeiter->setEnabled(state != State::Busy);
    m_btnCancel->setEnabled(state == State::Next);
}

int TfrmUPManager::stepState(int page, int step) const
{
    // Out-of-range page or step numbers read as state 0.
    if (page < 1 || page > 7 || step < 1 || step > m_steps[page - 1].size())
        return 0;
    return m_steps[page - 1][step - 1]->state;
}

TWebDlProgress* TfrmUPManager::progressWindow() const
{
    return m_progress;
}

QString TfrmUPManager::updatesFolder() const
{
    // Worked example: a program folder "C:/Prog/" is cleaned to "C:/Prog" and becomes
    // "C:/Prog/Updates".
    return QDir::cleanPath(m_context.programFolder) + QStringLiteral("/Updates");
}

void TfrmUPManager::setStep(int page, int step, int state)
{
    // No bounds check: callers pass only steps that createPage built.
    Step* s = m_steps[page - 1][step - 1];
    s->state = state;
    s->running->setVisible(state == 1);
    s->done->setVisible(state == 2);
}

bool TfrmUPManager::pause()
{
    // Returns false when the dialog was destroyed during the wait. With s_stepPauseMs at 0 it only
    // handles pending events.
    QPointer<TfrmUPManager> alive(this);
    if (s_stepPauseMs > 0) {
        QEventLoop loop;
        QTimer::singleShot(s_stepPauseMs, &loop, &QEventLoop::quit);
        loop.exec();
    } else {
        QCoreApplication::processEvents();
    }
    return !alive.isNull();
}

void TfrmUPManager::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show resets the steps and the page; later shows keep where the wizard is.
    if (m_shown)
        return;
    m_shown = true;
    setWndDescription(UpdateTexts::descriptionLine());
    // From here until completion or an error page, leaving the wizard asks for confirmation in
    // done.
    m_manager.setMayClose(false);
    for (int page = 1; page <= 7; ++page)
        for (int step = 1; step <= m_steps[page - 1].size(); ++step)
            setStep(page, step, 0);
    ShowPage(Willkommen);
    if (!s_hintShownThisRun && m_settings.hint(kHintUpdateManager)) {
        s_hintShownThisRun = true;
        QPointer<TfrmUPManager> self(this);
        // Deferred so the hint opens after the wizard is on screen; self guards against the wizard
        // having been destroyed first.
        QTimer::singleShot(0, this, [self] {
            if (self)
                TfrmDetailErklaerung::showHint(kHintUpdateManager, self->m_settings, self);
        });
    }
}

void TfrmUPManager::ShowPage(int page)
{
    // Page numbers outside 1 to 7 are ignored, leaving the current page.
    if (page < Willkommen || page > Fehler)
        return;
    m_page = page;
    m_pages->setCurrentIndex(page - 1);
    switch (page) {
    case Willkommen:
        m_manager.SetButtons(TUpdateManager::ButtonState::Next);
        break;
    case Infosabrufen:
        runInformationStage();
        break;
    case Updatesauswaehlen:
        m_outline->expandAll();
        m_memo1->clear();
        // Nothing is ticked yet: "&Next >" would download nothing and report success.
        if (!m_manager.updatesAvailable() || !m_manager.updateList().anySelected())
            m_manager.SetButtons(TUpdateManager::ButtonState::Exit);
        break;
    case AnfrageBearbeiten:
        runDownloadStage();
        break;
    case UpdatesInstallieren:
        runInstallation();
        break;
    case UpdateAbgeschlossen:
        runCompletion();
        break;
    case Fehler:
        m_manager.SetButtons(TUpdateManager::ButtonState::Exit);
        break;
    default:
        break;
    }
    // Applied after the stage, since each stage sets its own button state.
    applyButtons(m_manager.buttonState());
}

void TfrmUPManager::ShowError(const QStringList& texts)
{
    // Missing texts leave a memo empty. mayClose is set first so leaving from the error page asks
    // nothing.
    for (int i = 0; i < 3; ++i)
        m_memoFehler[i]->setPlainText(forDisplay(texts.value(i)));
    m_manager.setMayClose(true);
    ShowPage(Fehler);
}

void TfrmUPManager::weiterClicked()
{
    // Exit, or either last page, ends the wizard; otherwise the next page follows, which starts
    // that page's stage.
    if (m_manager.buttonState() == TUpdateManager::ButtonState::Exit
        || m_page == UpdateAbgeschlossen || m_page == Fehler) {
        accept();
        return;
    }
    ShowPage(m_page + 1);
}

void TfrmUPManager::runInformationStage()
{
    // leave decrements m_busy only if the dialog still exists. On an early return after a failed
    // pause the dialog is gone, so nothing is left to unblock.
    ++m_busy;
    QPointer<TfrmUPManager> alive(this);
    auto leave = [this, alive] {
        if (alive)
            --m_busy;
    };
    m_labelOk1->hide();
    m_manager.SetButtons(TUpdateManager::ButtonState::Busy);
    setStep(Infosabrufen, 1, 1);
    if (!pause())
        return;
    setStep(Infosabrufen, 1, 2);
    setStep(Infosabrufen, 2, 1);
    if (!pause())
        return;
    QString errorText;
    // Blocks until the fetch ends, and events may run meanwhile, so the dialog's survival is
    // checked again afterwards.
    const bool ok = m_manager.FetchUpdateInformation(errorText);
    if (!alive)
        return;
    if (!ok) {
        // m_busy must drop before ShowError, or done would refuse the Exit offered on the error
        // page.
        leave();
        ShowError(m_manager.lastFetchRefused() ? UpdateTexts::refusedPage(errorText)
                                               : UpdateTexts::fetchFailurePage(errorText));
        return;
    }
    setStep(Infosabrufen, 2, 2);
    setStep(Infosabrufen, 3, 1);
    if (!pause())
        return;
    setStep(Infosabrufen, 3, 2);
    leave();
    m_manager.SetButtons(TUpdateManager::ButtonState::Next);
    m_labelOk1->show();
}

void TfrmUPManager::runDownloadStage()
{
    ++m_busy;
    QPointer<TfrmUPManager> alive(this);
    m_labelOk2->hide();
    m_labelFehler->hide();
    m_manager.SetButtons(TUpdateManager::ButtonState::Busy);
    setStep(AnfrageBearbeiten, 1, 1);
    if (!pause())
        return;
    setStep(AnfrageBearbeiten, 1, 2);
    setStep(AnfrageBearbeiten, 2, 1);
    if (!pause())
        return;

    // A fresh download component and progress window per stage, both parented to the wizard.
    // downloadCreated lets listeners attach before the download begins.
    m_download = new TUpmngWebFileInfo(m_versions.serverRoot, m_manager.proxy(), this);
    m_progress = new TWebDlProgress(*m_download, this);
    Q_EMIT downloadCreated(m_download);
    const bool ok = m_manager.DownloadUpdates(updatesFolder(), *m_download);
    if (!alive)
        return;
    // Both are deleted right after the download. The progress window goes first; it holds the
    // component only through a QPointer.
    delete m_progress;
    m_progress = nullptr;
    delete m_download;
    m_download = nullptr;

    setStep(AnfrageBearbeiten, 2, 2);
    setStep(AnfrageBearbeiten, 3, 1);
    if (!pause())
        return;
    setStep(AnfrageBearbeiten, 3, 2);
    // m_busy drops only after the last pause, so the wizard cannot be left between download and
    // result.
    --m_busy;
    // DownloadUpdates left the buttons at "&Next >" or, after a failure, "&Exit".
    (ok ? m_labelOk2 : m_labelFehler)->show();
    applyButtons(m_manager.buttonState());
}

void TfrmUPManager::runInstallation()
{
    // The installer runs at most once per wizard, even if this page is shown again.
    if (m_installed)
        return;
    m_installed = true;
    ++m_busy;
    QPointer<TfrmUPManager> alive(this);
    m_labelOk3->hide();
    m_labelFehler3->hide();
    m_manager.SetButtons(TUpdateManager::ButtonState::Busy);
    if (!pause())
        return;
    setStep(UpdatesInstallieren, 1, 1);

    // Kept in a member: runCompletion and retranslateUi read its results later.
    m_installer = std::make_unique<TUpdateInstaller>(m_manager.updateSlots(), m_versions,
                                                     m_settings, m_tables, m_starter, m_context);
    m_installer->setEndProgramCheck(m_endProgramCheck);
    m_installer->InstallUpdates();
    if (!alive)
        return;
    --m_busy;
    // m_busy is already down and mayClose set, so accept passes done without a question.
    if (m_installer->closeManager()) {
        // A setup or the upgrader runs now: the program ends with this window.
        m_manager.setMayClose(true);
        accept();
        return;
    }
    // A non-empty error page takes precedence over the normal completion steps.
    if (!m_installer->errorPage().isEmpty()) {
        ShowError(m_installer->errorPage());
        return;
    }
    setStep(UpdatesInstallieren, 1, 2);
    m_manager.SetButtons(TUpdateManager::ButtonState::Next);
    if (m_installer->ErrorsOccurred) {
        m_labelFehler3->show();
        // Switches the completion page's title and first line to the error variants.
        retranslateUi(); // the completion page's texts follow the outcome
    } else {
        m_labelOk3->show();
    }
}

void TfrmUPManager::runCompletion()
{
    // Without an installer, the memo stays empty and no completion step runs.
    if (m_installer)
        m_installer->ShowCompletion();
    m_memoInstalliert->setPlainText(m_installer ? forDisplay(m_installer->summary()) : QString());
    m_manager.SetButtons(TUpdateManager::ButtonState::Exit);
    m_manager.setMayClose(true);
}

void TfrmUPManager::entryClicked(const QModelIndex& index)
{
    m_memo1->clear();
    if (index.isValid())
        m_memo1->setPlainText(m_manager.updateList().detailsText(index));
}

void TfrmUPManager::done(int result)
{
    // Covers accept, reject and Cancel alike: nothing ends the wizard while a stage runs.
    if (m_busy > 0)
        return;
    // Only Yes leaves; any other answer keeps the wizard open.
    if (!m_manager.mayClose()
        && Platform::messages().confirm(UpdateTexts::closeQuestion(), Messages::Buttons::YesNo)
            != Messages::Result::Yes)
        return;
    QDialog::done(result);
}

void TfrmUPManager::closeEvent(QCloseEvent* event)
{
    // Close requests during a stage are dropped; otherwise the base handler runs.
    if (m_busy > 0) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmUPManager::keyPressEvent(QKeyEvent* event)
{
    // Escape during a stage is swallowed. At other times the base handler's Escape goes to reject
    // and so through done.
    if (event->key() == Qt::Key_Escape && m_busy > 0)
        return;
    QDialog::keyPressEvent(event);
}

void TfrmUPManager::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}
