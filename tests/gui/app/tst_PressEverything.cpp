// Starts the whole program on a temporary program folder (the default database with every
// address pointing at a local server, a project with complete details) and presses every
// command a user can reach: each menu entry, toolbar action and button of the main window
// in every module, and of every window and dialog those open, down to the message boxes.
// Modal dialogs are answered automatically: Esc the first time, the affirmative answer the
// next time. The test fails on a crash, a failed or null connect, two unrelated modal
// dialogs visible at once, a window that cannot be closed, and on any window class of the
// program that it never reached (unless it is named below with the reason it is skipped).
//
// The interface language is taken from SENDORA_PRESS_LANGUAGE (1 English, 2 German,
// 3 French); ctest runs the test once per language.

#include "core/app/ProcessFlags.h"
#include "core/platform/HttpClient.h"
#include "core/platform/ProgramFolder.h"
#include "core/project/TProjektDetails.h"
#include "core/services/TDatenmodul.h"
#include "core/project/TSdProjectContainer.h"
#include "core/project/TSdProjectData.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/SendoraApp.h"
#include "gui/app/TfrmHauptFormular.h"
#include "gui/app/TGrafikButton.h"
#include "gui/app/TfrmWaitDialog.h"
#include "gui/platform/GuiFileDialogs.h"
#include "gui/platform/GuiMessages.h"
#include "gui/platform/OpenWebAddress.h"
#include "core/platform/Platform.h"
#include "core/settings/StringCipher.h"
#include "support/HttpTestServer.h"
#include "support/UpdateServerReplies.h"
#include "support/UpdateSigning.h"
#include "support/TestFolder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QRadioButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace {

// Window classes the test does not open, each with the reason.
const QHash<QString, QString>& skippedWindows()
{
    static const QHash<QString, QString> skipped {
        {QStringLiteral("TfrmSplashMain"), QStringLiteral("shown by the start-up itself before any command")},
    };
    return skipped;
}

// Controls the test sees but never finds enabled, each with the reason; their own windows'
// tests press them.
const QHash<QString, QString>& skippedControls()
{
    static const QString putBack = QStringLiteral("enabled by a switch that the test puts back after pressing it");
    static const QHash<QString, QString> skipped = [] {
        QHash<QString, QString> s {
        {QStringLiteral("TfrmFilterDlg / LaenderListeChkBox item -1/0"), putBack},
        {QStringLiteral("TfrmFilterDlg / LaenderListeChkBox item -1/1"), putBack},
        {QStringLiteral("tfrmoptionendlg / btnSystemEinstellungen"), putBack},
        {QStringLiteral("tfrmoptionendlg / rbFokusSensitiv"), putBack},
        {QStringLiteral("tfrmoptionendlg / rbMausSensitiv"), putBack},
        {QStringLiteral("TfrmHistEdit / btnChange"), QStringLiteral("needs an entry chosen in the list")},
        {QStringLiteral("TfrmHistEdit / btnDown"), QStringLiteral("needs an entry chosen in the list")},
        {QStringLiteral("TfrmHistEdit / btnUp"), QStringLiteral("needs an entry chosen in the list")},
        {QStringLiteral("TfrmHistEdit / btnSelect"), QStringLiteral("needs an entry chosen in the list")},
        {QStringLiteral("TfrmStatusbericht#tfrmstatusbericht / EditCopyItem"), QStringLiteral("needs selected text")},
        {QStringLiteral("TfrmStatusbericht#tfrmstatusbericht / EditCutItem"), QStringLiteral("needs selected text")},
        {QStringLiteral("TfrmOpenURLDlg / btnOK"), QStringLiteral("needs an address typed in")},
        {QStringLiteral("TfrmPages / btnStop"),
         QStringLiteral("enabled only while a reading or sending runs; tst_pageswindow presses it during a hanging read")},
        };
        // The submission browser waits for its pages in a loop of its own, which the
        // handler that presses its controls keeps from ending; these need a loaded page and
        // a chosen service, and tst_submissionbrowser presses them on one.
        for (const char* name : {"BackAction", "ForwardAction", "aDeleteURL", "aFirst", "aLast", "aLoadList",
                                 "aNext", "aPrior"})
            s.insert(QStringLiteral("TfrmBrowserAnmeldung / ") + QLatin1String(name),
                     QStringLiteral("need a loaded page and a chosen service"));
        return s;
    }();
    return skipped;
}

QStringList faults;

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg
        && (text.contains(QLatin1String("QObject::connect")) || text.contains(QLatin1String("QObject::disconnect"))))
        faults << QStringLiteral("connect warning: ") + text;
    if (type == QtFatalMsg) {
        fprintf(stderr, "FATAL: %s\n", qPrintable(text));
        abort();
    }
    if (type != QtDebugMsg)
        fprintf(stderr, "%s: %s\n", type == QtWarningMsg ? "Warning" : "Message", qPrintable(text));
    (void)context;
}

QString plain(QString text)
{
    text.remove(QLatin1Char('&'));
    return text.simplified();
}

QString windowKey(const QWidget* window)
{
    QString key = QLatin1String(window->metaObject()->className());
    if (!window->objectName().isEmpty() && window->objectName() != key)
        key += QLatin1Char('#') + window->objectName();
    return key;
}

// One thing a user can press: a button, a picture button or an action.
struct Control
{
    QPointer<QObject> object;
    QString key;
    // -1 unfinished, 0 picture buttons (a module's main commands), 1 commands, 2 switches
    // (check and radio buttons), 3 rejecting (Cancel, Close), 4 accepting (OK)
    int order = 1;
    std::function<void()> custom; // a press that is no click (an item's tick box)

    void press() const
    {
        if (custom) {
            custom();
            return;
        }
        if (auto* action = qobject_cast<QAction*>(object.data()))
            action->trigger();
        else if (auto* button = qobject_cast<QAbstractButton*>(object.data()))
            button->click();
        else if (auto* picture = qobject_cast<TGrafikButton*>(object.data()))
            QTest::mouseClick(picture, Qt::LeftButton);
    }
};

class Presser final : public QObject
{
public:
    QPointer<QWidget> mainWindow;
    // Controls of the main window that only the test itself presses, at the end.
    QSet<QObject*> reservedForLater;
    QStringList pressedLog;
    QSet<QString> windowsReached;
    QHash<QString, QSet<QString>> seenNeverPressed; // window -> controls only ever seen disabled
    QHash<QString, QSet<QString>> everEnabled;
    int presses = 0;

    Presser() { qApp->installEventFilter(this); }

    void log(const QString& line)
    {
        pressedLog << line;
        if (qEnvironmentVariableIsSet("SENDORA_PRESS_TRACE"))
            fprintf(stderr, "press: %s\n", qPrintable(line));
    }
    ~Presser() override { qApp->removeEventFilter(this); }

    // The number of new things done so far (new controls pressed, new answers given).
    int progress() const { return m_progress; }

    // Presses the controls of window that are due, one after another, as long as the
    // window stays open. Returns whether anything new happened.
    bool pressAll(QWidget* window, int depth = 0)
    {
        QPointer<QWidget> guard(window);
        const int before = m_progress;
        QSet<QString> pressedNow;
        while (guard && guard->isVisible() && presses < 5000) {
            if (blocked(guard)) {
                // A modal dialog above this window (a hint it opened on itself): that one
                // is answered first, as a user would have to.
                if (depth == 0) {
                    waitUntilUnblocked(guard);
                    continue;
                }
                QTimer::singleShot(50, this, [this, guard] {
                    if (guard && guard->isVisible())
                        handle(guard);
                });
                return m_progress > before;
            }
            int dueCount = 0;
            Control next = nextControl(guard, pressedNow, &dueCount);
            // A window still at work (a wizard fetching its next page, a browser waiting
            // for its page) gets time to offer its next controls. A dialog is asked again
            // later rather than waited for here: its own waiting loop lies below this
            // handler on the stack and can only end once the handler has returned.
            if (!guard)
                break;
            if (!next.object && guard->isVisible() && !blocked(guard)) {
                const bool waitsForSomething = !seenNeverPressed.value(windowKey(guard)).isEmpty();
                int& retries = m_retries[windowKey(guard)];
                if (depth > 0 && retries < (waitsForSomething ? 40 : 4)) {
                    ++retries;
                    m_retrying.insert(guard);
                    QTimer::singleShot(75, this, [this, guard] {
                        if (guard)
                            m_retrying.remove(guard);
                        if (guard && guard->isVisible())
                            handle(guard);
                    });
                    return m_progress > before;
                }
                for (int i = 0; depth == 0 && i < 10 && !next.object && guard && guard->isVisible(); ++i) {
                    QTest::qWait(25);
                    if (guard)
                        next = nextControl(guard, pressedNow, &dueCount);
                }
            }
            if (!next.object || !guard)
                break;
            m_retries.remove(windowKey(guard));
            pressedNow.insert(next.key);
            if (!m_pressed.contains(next.key)) {
                m_pressed.insert(next.key);
                ++m_progress;
            }
            m_incomplete.remove(next.key);
            ++presses;
            log(QStringLiteral("%1%2").arg(QString(depth * 2, QLatin1Char(' ')), next.key));
            m_stack.append(guard);
            const qsizetype keyDepth = m_keyStack.size();
            m_keyStack.append(next.key);
            // A switch is pressed and then put back, so that the state it sets does not
            // hide what other controls would do.
            QPointer<QAbstractButton> restore;
            auto* switchButton = qobject_cast<QAbstractButton*>(next.object.data());
            if (switchButton && switchButton->isCheckable()) {
                // A choice of radio buttons stays as the last one pressed: that is what the
                // window's OK then acts on.
                if (!qobject_cast<QRadioButton*>(switchButton))
                    restore = switchButton;
            }
            next.press();
            settle();
            if (restore && guard && guard->isVisible() && !blocked(guard) && restore->isEnabled()
                && restore->isVisible())
                restore->click();
            settle();
            m_keyStack.resize(keyDepth);
            m_stack.removeLast();
            // The window closed with controls left: whatever opened it must open it again.
            if ((!guard || !guard->isVisible()) && dueCount > 1)
                markIncomplete();
            if (afterPress && depth == 0)
                afterPress();
        }
        return m_progress > before;
    }

    static bool blocked(const QWidget* window)
    {
        const QWidget* top = QApplication::activeModalWidget();
        return top && top != window && !isAncestor(top, window);
    }

    void waitUntilUnblocked(QWidget* window)
    {
        for (int i = 0; i < 400 && window && blocked(window); ++i)
            QTest::qWait(25);
        if (window && blocked(window)) {
            faults << QStringLiteral("%1 stays open over %2").arg(windowKey(QApplication::activeModalWidget()),
                                                                  windowKey(window));
            QApplication::activeModalWidget()->hide();
        }
    }

    std::function<void()> afterPress;
    bool endingCommand = false;
    std::function<QString(QObject*)> keyPrefix;

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget != mainWindow && !qobject_cast<QMenu*>(widget)
                && widget->windowType() != Qt::Popup
                && widget->windowType() != Qt::ToolTip && widget->windowType() != Qt::SplashScreen)
                windowShown(widget);
        }
        if (event->type() == QEvent::Show && qobject_cast<QMenu*>(watched)) {
            // A menu that pops up (a tool button's, a context menu) is closed: its
            // entries are pressed as actions of their window.
            QPointer<QMenu> menu = static_cast<QMenu*>(watched);
            QTimer::singleShot(0, this, [menu] {
                if (menu)
                    menu->close();
            });
        }
        return false;
    }

private:
    void windowShown(QWidget* window)
    {
        log(QStringLiteral("shown: ") + windowKey(window));
        windowsReached.insert(QLatin1String(window->metaObject()->className()));
        // The main window is pressed by the test itself.
        if (qobject_cast<TfrmHauptFormular*>(window))
            return;
        if (window->isModal() || window->windowModality() != Qt::NonModal) {
            for (QWidget* other : QApplication::topLevelWidgets()) {
                if (other == window || !other->isVisible() || other == mainWindow)
                    continue;
                if (!(other->isModal() || other->windowModality() == Qt::ApplicationModal))
                    continue;
                if (m_stack.contains(other) || isAncestor(other, window)
                    || qobject_cast<TfrmWaitDialog*>(other))
                    continue;
                faults << QStringLiteral("two modal dialogs at once: %1 is open while %2 opens "
                                         "(pressed last: %3)")
                              .arg(windowKey(other), windowKey(window),
                                   pressedLog.isEmpty() ? QString() : pressedLog.constLast().trimmed());
            }
        }
        // Windows that come and go with the work they stand for.
        if (qobject_cast<TfrmWaitDialog*>(window))
            return;
        // A moment's delay lets the window's own start-up steps (a hint it shows on top of
        // itself) run first, as they do for a user.
        QPointer<QWidget> guard(window);
        QTimer::singleShot(30, this, [this, guard] {
            if (guard && guard->isVisible())
                handle(guard);
        });
    }

    void markIncomplete()
    {
        for (const QString& key : std::as_const(m_keyStack))
            m_incomplete.insert(key);
    }

    static bool isAncestor(const QWidget* ancestor, const QWidget* widget)
    {
        for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
            if (w == ancestor)
                return true;
        }
        return false;
    }

    void handle(QWidget* window)
    {
        QPointer<QWidget> guard(window);
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            answer(box);
            return;
        }
        if (qobject_cast<QFileDialog*>(window) || window->inherits("QPrintDialog")
            || window->inherits("QPageSetupDialog") || window->inherits("QPrintPreviewDialog")
            || window->inherits("QFontDialog") || window->inherits("QColorDialog")) {
            // The system's own dialogs: cancelled.
            close(window);
            return;
        }
        // Handled once at a time: a second handler for the same window (a retry after a
        // dialog on top of it) waits for the first to finish.
        if (m_handling.contains(window))
            return;
        m_handling.insert(window);
        pressAll(window, int(m_stack.size()));
        m_handling.remove(window);
        if (guard && guard->isVisible() && !blocked(guard) && !m_retrying.contains(guard)) {
            m_retries.remove(windowKey(guard));
            close(guard);
        }
    }

    // Esc first, the affirmative answer the next time the same question comes (and again
    // while what lies behind it has not been pressed completely). While the test closes a
    // window, the answer that lets it close.
    void answer(QMessageBox* box)
    {
        const QString key = QStringLiteral("QMessageBox: ") + plain(box->text()).left(90);
        const QString yesKey = key + QLatin1String(" / yes");
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        if (!yes)
            yes = box->button(QMessageBox::Ok);
        if (yes == box->escapeButton() || quitsTheProgram(box))
            yes = nullptr;
        QAbstractButton* choice = nullptr;
        if (m_closing > 0) {
            // "Save changes?" is answered No, "Terminate?" Yes.
            choice = box->button(QMessageBox::Cancel) && box->button(QMessageBox::No)
                ? box->button(QMessageBox::No)
                : yes;
        } else if (m_answered.contains(key) && yes
                   && (!m_pressed.contains(yesKey) || m_incomplete.contains(yesKey))) {
            choice = yes;
        }
        log(QStringLiteral("%1%2 -> %3").arg(QString(int(m_stack.size()) * 2, QLatin1Char(' ')), key,
                                            choice ? plain(choice->text()) : QStringLiteral("Esc")));
        if (!m_answered.contains(key)) {
            m_answered.insert(key);
            ++m_progress;
            if (yes)
                markIncomplete();
        }
        if (choice == yes && yes) {
            if (!m_pressed.contains(yesKey)) {
                m_pressed.insert(yesKey);
                ++m_progress;
            }
            m_incomplete.remove(yesKey);
            // What the answer opens is opened by the code that asked, after this
            // returns, within the press that led here.
            m_keyStack.append(yesKey);
        }
        if (choice)
            choice->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    }

    // While the test presses a command that ends the program (Exit), its questions are
    // never affirmed.
    bool quitsTheProgram(QMessageBox*) const { return endingCommand; }

    // Esc, and again for a while when the window waits for something and refuses it. The
    // handler returns at once: a window waiting in a local event loop can only end once
    // the code below it on the stack runs again.
    void close(QWidget* window, int attempt = 0)
    {
        QPointer<QWidget> guard(window);
        if (!guard || !guard->isVisible())
            return;
        if (attempt == 200) {
            faults << QStringLiteral("%1 cannot be closed").arg(windowKey(guard));
            guard->hide();
            return;
        }
        ++m_closing;
        QTest::keyClick(guard, Qt::Key_Escape);
        if (attempt == 100 && guard)
            guard->close();
        --m_closing;
        QTimer::singleShot(attempt == 0 ? 0 : 50, this, [this, guard, attempt] {
            if (guard && guard->isVisible())
                close(guard, attempt + 1);
        });
    }

    Control nextControl(QWidget* window, const QSet<QString>& pressedNow, int* dueCount)
    {
        auto ordinary = [](const QList<Control>& list) {
            return std::any_of(list.cbegin(), list.cend(), [](const Control& c) { return c.order <= 2; });
        };
        QPointer<QWidget> guard(window);
        QList<Control> due = controls(window, pressedNow);
        if (!ordinary(due)) {
            // Pages of tab widgets that are not showing come before the closing buttons.
            const QList<QTabWidget*> allTabs = window->findChildren<QTabWidget*>();
            QList<QPointer<QTabWidget>> tabWidgets(allTabs.cbegin(), allTabs.cend());
            for (const QPointer<QTabWidget>& tabs : tabWidgets) {
                if (!guard || !tabs || tabs->window() != window || !tabs->isVisible())
                    continue;
                const int current = tabs->currentIndex();
                for (int i = 0; tabs && i < tabs->count(); ++i) {
                    if (i == current || !tabs->isTabEnabled(i))
                        continue;
                    tabs->tabBar()->setCurrentIndex(i);
                    settle();
                    if (!guard || !guard->isVisible()) {
                        *dueCount = 0;
                        return {};
                    }
                    const QList<Control> onTab = controls(window, pressedNow);
                    if (ordinary(onTab)) {
                        due = onTab;
                        break;
                    }
                }
                if (ordinary(due))
                    break;
            }
        }
        if (!guard) {
            *dueCount = 0;
            return {};
        }
        *dueCount = int(due.size());
        if (due.isEmpty())
            return {};
        std::stable_sort(due.begin(), due.end(),
                         [](const Control& a, const Control& b) { return a.order < b.order; });
        return due.constFirst();
    }

    // In a dialog, an action that ends it (Exit) comes after the others.
    int actionOrder(QAction* action) const
    {
        static const QRegularExpression ends(QStringLiteral("exit|beenden|close|schliessen"),
                                             QRegularExpression::CaseInsensitiveOption);
        if (action->parent() && action->parent() != mainWindow.data() && ends.match(action->objectName()).hasMatch())
            return 3;
        return 1;
    }

    static int buttonOrder(QAbstractButton* button)
    {
        const int closing = closingOrder(button);
        if (closing > 0)
            return closing + 2;
        return button->isCheckable() || qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button) ? 2 : 1;
    }

    static int closingOrder(QAbstractButton* button)
    {
        if (auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget())) {
            switch (box->buttonRole(button)) {
            case QDialogButtonBox::RejectRole:
            case QDialogButtonBox::NoRole: return 1;
            case QDialogButtonBox::AcceptRole:
            case QDialogButtonBox::YesRole:
            case QDialogButtonBox::DestructiveRole: return 2;
            default: break;
            }
        }
        static const QRegularExpression reject(
            QStringLiteral("cancel|abbrech|close|schlie|beend|exit|annul|fermer|quit"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression accept(QStringLiteral("^(btn)?ok(btn|button)?$|ok$|fertig|finish|übernehmen"),
                                               QRegularExpression::CaseInsensitiveOption);
        const QString name = button->objectName();
        if (reject.match(name).hasMatch())
            return 1;
        if (accept.match(name).hasMatch())
            return 2;
        if (auto* push = qobject_cast<QPushButton*>(button); push && push->isDefault())
            return 2;
        return 0;
    }

    // The page a wizard shows: its buttons do something else on every page.
    static QString pageOf(QWidget* window)
    {
        if (!qobject_cast<QDialog*>(window))
            return {};
        for (QStackedWidget* pages : window->findChildren<QStackedWidget*>()) {
            if (pages->window() == window && pages->isVisible() && pages->count() > 2
                && pages->parentWidget() && !pages->parentWidget()->inherits("QTabWidget"))
                return QStringLiteral("page %1: ").arg(pages->currentIndex() + 1);
        }
        return {};
    }

    QList<Control> controls(QWidget* window, const QSet<QString>& pressedNow)
    {
        QList<Control> result;
        const QString windowName = windowKey(window);
        auto consider = [&](QObject* object, const QString& id, bool enabled, int order,
                            std::function<void()> custom = {}) {
            if (reservedForLater.contains(object))
                return;
            const QString key = windowName + QLatin1String(" / ")
                + (keyPrefix && window == mainWindow ? keyPrefix(object) : QString()) + pageOf(window) + id;
            if (!enabled) {
                if (!everEnabled[windowName].contains(id))
                    seenNeverPressed[windowName].insert(id);
                return;
            }
            everEnabled[windowName].insert(id);
            seenNeverPressed[windowName].remove(id);
            const bool again = m_incomplete.contains(key);
            if (pressedNow.contains(key) && !again)
                return;
            if (m_pressed.contains(key) && !again)
                return;
            // What a control left unfinished is finished first, before other controls
            // change the state it found.
            result.append(Control {object, key, again ? -1 : order, std::move(custom)});
        };
        // Keys are object names where there are any, so that a key stays the same when
        // the language changes.
        auto actionId = [](QAction* action, const QString& where) {
            return action->objectName().isEmpty() ? QStringLiteral("%1 '%2'").arg(where, plain(action->text()))
                                                  : action->objectName();
        };
        std::function<void(QMenu*, const QString&)> menuActions = [&](QMenu* menu, const QString& where) {
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                if (action->menu())
                    menuActions(action->menu(), where + QLatin1Char('>') + plain(action->menu()->title()));
                else
                    consider(action, actionId(action, where), action->isEnabled(), actionOrder(action));
            }
        };
        for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
            if (bar->window() != window)
                continue;
            for (QAction* top : bar->actions()) {
                if (top->menu() && top->isVisible())
                    menuActions(top->menu(), QStringLiteral("menu ") + plain(top->text()));
            }
        }
        // Context menus: the entries of a window's pop-up menus are its commands too.
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            QWidget* owner = menu->parentWidget();
            if (!owner || owner->window() != window || qobject_cast<QMenu*>(owner)
                || qobject_cast<QMenuBar*>(owner) || qobject_cast<QToolButton*>(owner))
                continue;
            if (!menu->menuAction()->associatedObjects().isEmpty()
                && std::any_of(menu->menuAction()->associatedObjects().cbegin(),
                               menu->menuAction()->associatedObjects().cend(),
                               [](QObject* o) { return qobject_cast<QMenuBar*>(o) || qobject_cast<QMenu*>(o); }))
                continue;
            if (owner->isVisible())
                menuActions(menu, QStringLiteral("context menu ") + menu->objectName());
        }
        for (QToolBar* bar : window->findChildren<QToolBar*>()) {
            if (bar->window() != window || !bar->isVisible())
                continue;
            for (QAction* action : bar->actions()) {
                if (action->isSeparator() || !action->isVisible() || action->menu())
                    continue;
                consider(action, actionId(action, QStringLiteral("toolbar")), action->isEnabled(),
                         actionOrder(action));
            }
        }
        // The buttons a line edit carries for its own actions (the program's, not Qt's
        // clear button).
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (edit->window() != window || !edit->isVisible())
                continue;
            for (QAction* action : edit->actions()) {
                if (action->objectName().isEmpty() || action->objectName().startsWith(QLatin1String("_q_"))
                    || !action->isVisible())
                    continue;
                consider(action, edit->objectName() + QLatin1Char('.') + action->objectName(),
                         action->isEnabled() && edit->isEnabled(), 1);
            }
        }
        // Tick boxes of item views (the update list, for instance): the first few items.
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            if (view->window() != window || !view->isVisible() || !view->model())
                continue;
            QAbstractItemModel* model = view->model();
            int found = 0;
            std::function<void(const QModelIndex&)> visit = [&](const QModelIndex& parent) {
                for (int row = 0; row < model->rowCount(parent) && found < 2; ++row) {
                    const QModelIndex index = model->index(row, 0, parent);
                    if (model->flags(index) & Qt::ItemIsUserCheckable) {
                        ++found;
                        const QPersistentModelIndex item(index);
                        consider(view, QStringLiteral("%1 item %2/%3").arg(view->objectName()).arg(parent.row()).arg(row),
                                 view->isEnabled(), 2, [item] {
                                     if (!item.isValid())
                                         return;
                                     auto* m = const_cast<QAbstractItemModel*>(item.model());
                                     const bool on = item.data(Qt::CheckStateRole).toInt() == Qt::Checked;
                                     m->setData(item, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
                                 });
                    }
                    if (model->hasChildren(index))
                        visit(index);
                }
            };
            visit(QModelIndex());
        }
        int unnamed = 0;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->window() != window || !button->isVisible())
                continue;
            QWidget* parent = button->parentWidget();
            if (qobject_cast<QComboBox*>(parent)
                || qobject_cast<QTabBar*>(parent) || qobject_cast<QToolBar*>(parent)
                || button->inherits("QScrollBar") || parent->inherits("QAbstractSpinBox")
                || parent->inherits("QCalendarWidget") || parent->inherits("QAbstractItemView")
                || parent->inherits("QHeaderView") || button->inherits("QLineEditIconButton"))
                continue;
            if (auto* tool = qobject_cast<QToolButton*>(button)) {
                if (tool->defaultAction() && tool->defaultAction()->menu() == nullptr
                    && tool->menu() == nullptr) {
                    consider(tool->defaultAction(),
                             actionId(tool->defaultAction(), QStringLiteral("toolbutton")),
                             tool->isEnabled(), 1);
                    continue;
                }
                if (tool->menu()) {
                    menuActions(tool->menu(), QStringLiteral("menu of ") + button->objectName());
                    continue;
                }
            }
            const QString id = button->objectName().isEmpty()
                ? QStringLiteral("%1#%2 '%3'").arg(QLatin1String(button->metaObject()->className()))
                      .arg(unnamed++)
                      .arg(plain(button->text()))
                : button->objectName();
            consider(button, id, button->isEnabled(), buttonOrder(button));
        }
        for (TGrafikButton* picture : window->findChildren<TGrafikButton*>()) {
            if (picture->window() != window || !picture->isVisible())
                continue;
            consider(picture, picture->objectName(), picture->isEnabled(), 0);
        }
        return result;
    }

    int m_progress = 0;
    int m_closing = 0;
    QSet<QString> m_pressed;
    QSet<QString> m_incomplete; // pressed, but what it opened was left with controls to press
    QSet<QString> m_answered;
    QSet<QString> m_affirmed;
    QList<QPointer<QWidget>> m_stack;
    QStringList m_keyStack;
    QSet<QWidget*> m_handling;
    QSet<QWidget*> m_retrying; // asked again shortly
    QHash<QString, int> m_retries;
};

// The window classes of the program, read from its sources.
QStringList programWindowClasses()
{
    QStringList classes;
    static const QRegularExpression windowClass(QStringLiteral(
        R"(class\s+(\w+)\s+(?:final\s+)?:\s+public\s+(QDialog|TfrmSdDialogfeld|QMainWindow|QWizard)\b)"));
    QDirIterator it(QString::fromLocal8Bit(qgetenv("SENDORA_SOURCE_DIR")) + QStringLiteral("/src/gui"), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        auto matches = windowClass.globalMatch(text);
        while (matches.hasNext())
            classes << matches.next().captured(1);
    }
    // Top-level windows that are plain widgets.
    classes << QStringLiteral("TfrmInfoFenster") << QStringLiteral("HelpViewer")
            << QStringLiteral("TfrmSplashMain");
    classes.removeAll(QStringLiteral("TfrmSdDialogfeld")); // the base class of the dialogs
    classes.sort();
    classes.removeDuplicates();
    return classes;
}

} // namespace

class TestPressEverything : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressEverything();
};

void TestPressEverything::pressEverything()
{
    const int language = qEnvironmentVariableIntValue("SENDORA_PRESS_LANGUAGE") > 0
        ? qEnvironmentVariableIntValue("SENDORA_PRESS_LANGUAGE")
        : 1;
    qInstallMessageHandler(messageHandler);
    HttpClient::globalInit();

    HttpTestServer server;
    QVERIFY(server.isListening());
    const QByteArray page = "<html><head><title>Sendora test shop</title>"
                            "<meta name=\"description\" content=\"A test shop\">"
                            "<meta name=\"keywords\" content=\"shop, test\"></head>"
                            "<body><form action=\"/submitted\" method=\"post\">"
                            "<input name=\"url\"><input name=\"email\"><input type=\"submit\"></form>"
                            "</body></html>";
    for (const char* path : {"/", "/site/", "/form", "/submitted"})
        server.setReply(path, HttpTestServer::Reply::ok(page));
    // The update server offers a help update in every language, whose file is no archive:
    // the download runs, the installation fails.
    qputenv("SENDORA_UPDATE_SERVER", server.url(QStringLiteral("/update/")).toUtf8());
    {
        const QByteArray notAnArchive(2048, 'x');
        QByteArray info;
        for (const char* language : {"ENGLISCH", "DEUTSCH", "FRANZ"}) {
            info += EncryptText(QStringLiteral("SDSE-STD;%1;HILFE;VOLL;9.9;0.0;New help;Details of the help;"
                                               "help.zip;%2;45000.5;")
                                    .arg(QLatin1String(language))
                                    .arg(notAnArchive.size()))
                        .toLatin1()
                + "\r\n";
        }
        UpdateSigning::trustTestKeys();
        UpdateSigning::serveSigned(server, "/update/INFO.DAT", info, QStringLiteral("-"), "text/plain");
        server.setReply("/update/help.zip", UpdateServerReplies::protectedReply(
                                                HttpTestServer::Reply::ok(notAnArchive, "application/zip")));
    }
    // Text for the keyword editor's clipboard import.
    QGuiApplication::clipboard()->setText(QStringLiteral("bread, rolls; cakes"));

    TestFolder folder;
    QList<qint32> ticked;
    const QString defaults = QString::fromLocal8Bit(qgetenv("SENDORA_DEFAULTS_DIR"));
    QCOMPARE(ProgramFolder::seed(defaults, folder.path()), QStringList());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("press"));
        db.setDatabaseName(folder.filePath(QStringLiteral("DATEN/services.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Every address of every service leads to the local server.
        QVERIFY(q.exec(QStringLiteral("UPDATE dba SET Action = '%1' || Nr WHERE Action <> ''")
                           .arg(server.url(QStringLiteral("/s")))));
        QVERIFY(q.exec(QStringLiteral("UPDATE dba SET ManuellURL = '%1' WHERE ManuellURL <> ''")
                           .arg(server.url(QStringLiteral("/form")))));
        QVERIFY(q.exec(QStringLiteral("UPDATE dba SET URL = '%1' WHERE URL <> ''")
                           .arg(server.url(QStringLiteral("/")))));
        // A few automatic and a few manual services are ticked (in the project, below).
        for (const char* which : {"Action <> '' AND NOT NurManuell", "ManuellURL <> '' AND NurManuell"}) {
            QVERIFY(q.exec(QStringLiteral("SELECT Nr FROM dba WHERE %1 ORDER BY Nr LIMIT 4")
                               .arg(QLatin1String(which))));
            while (q.next())
                ticked << q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("press"));
    {
        TRegistryEintraege settings(folder.path());
        QVERIFY(settings.load());
        settings.uiSprache = language;
        settings.tdt = false;
        settings.autoUpdatesSuche = false;
        settings.globAnzThreads = 4;
        settings.timeOut = 5;
        QVERIFY(settings.save());
    }
    const QString project = folder.filePath(QStringLiteral("shop.sit"));
    {
        TSdProjectContainer saved;
        saved.SetFilename(project);
        TProjektDetails& d = saved.AddProject()->ProjektDetails();
        d.SetTitle(QStringLiteral("Test Shop"));
        // A name the address check takes; names below localhost are the local machine.
        d.SetURL(QStringLiteral("http://www.shop.com.localhost:%1/site/").arg(server.port()));
        d.SetDescriptionShort(QStringLiteral("A shop for tests"));
        d.SetDescriptionLong(QStringLiteral("A shop that exists only for this test."));
        d.SetKey1(QStringLiteral("shop"));
        d.SetKey2(QStringLiteral("test"));
        d.SetFirstname(QStringLiteral("Ann"));
        d.SetLastname(QStringLiteral("Meier"));
        d.SetFirstLastNameWebMaster(QStringLiteral("Ann Meier"));
        d.SetWebmasterEmail(QStringLiteral("ann@shop.example"));
        d.SetGeneralEmail(QStringLiteral("info@shop.example"));
        d.SetCompany(QStringLiteral("Meier Ltd"));
        d.SetAddress(QStringLiteral("Main St 1"));
        d.SetPostcode(QStringLiteral("12345"));
        d.SetCity(QStringLiteral("Springfield"));
        d.SetAKeywords(QStringLiteral("shop, test"));
        d.SetLanguage(1);
        d.SetWebtype(1);
        d.SetCategory(1);
        d.SetGreeting(0);
        d.SetTitle_person(QStringLiteral("/"));
        d.SetAge(40);
        d.SetPassword(QStringLiteral("s3cret-Passw0rd"));
        d.SetCountry(1);
        d.SetState(QStringLiteral("Somewhere"));
        d.SetPhone(QStringLiteral("+49 30 1234"));
        d.SetFax(QStringLiteral("+49 30 1235"));
        d.SetMobile(QStringLiteral("+49 170 1234"));
        d.SetTollfree(QStringLiteral("0800 1234"));
        d.SetProducts(QStringLiteral("Bread"));
        saved.SaveProjects();
    }

    {
        // The site has an IndexNow key: the IndexNow rows are sent too.
        TRegistryEintraege settings(folder.path());
        QVERIFY(settings.load());
        QVERIFY(settings.indexNowKeys.setKey(QStringLiteral("www.shop.com.localhost"),
                                             QStringLiteral("Press-Key-0123456789abcdef"), QString()));
        QVERIFY(settings.save());
    }

    // Web addresses (the support forum, a service's home page) are not handed to a browser.
    setOpenWebAddressHandler([](const QUrl&) {});

    GuiMessages messages;
    GuiFileDialogs fileDialogs;
    Platform::setMessages(&messages);
    Platform::setFileDialogs(&fileDialogs);

    ProgramFolder programFolder;
    QVERIFY(programFolder.resolve(ProgramFolder::processInputs(folder.path())));
    {
        Presser presser;
        SendoraApp app(programFolder);
        app.setProjectToOpen(project);
        QVERIFY(app.start(SendoraApp::primaryScreenInfo()));
        TfrmHauptFormular* window = app.mainWindow();
        QVERIFY(window);
        presser.mainWindow = window;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        Presser::settle();
        QPointer<TfrmHauptFormular> alive(window);
        QVERIFY(ticked.size() >= 4);
        app.datenmodul()->SetTicked(ticked);
        QVERIFY(window->projectCommands().saveProject());

        // New (which replaces the project with complete details), the language commands
        // and Exit come last.
        const QStringList reserved {QStringLiteral("DateiNeuCmd"), QStringLiteral("SpracheEnglischCmd"), QStringLiteral("SpracheDeutschCmd"),
                                    QStringLiteral("SpracheFranzoesischCmd"), QStringLiteral("DateiBeendenCmd")};
        QList<QAction*> lastActions;
        for (QAction* action : window->findChildren<QAction*>()) {
            if (reserved.contains(action->objectName()) || action->actionGroup()) {
                presser.reservedForLater.insert(action);
                lastActions << action;
            }
        }
        for (int module = 1; module <= TfrmHauptFormular::kModuleCount; ++module)
            presser.reservedForLater.insert(window->moduleButton(module));

        // Menu entries are the same command in every module; the controls on a module's
        // panel are pressed once per module (the automatic and the manual module share
        // one panel that acts differently).
        int module = 1;
        presser.keyPrefix = [&module](QObject* object) {
            if (auto* action = qobject_cast<QAction*>(object)) {
                const QList<QObject*> places = action->associatedObjects();
                if (std::any_of(places.cbegin(), places.cend(),
                                [](QObject* o) { return qobject_cast<QMenu*>(o) != nullptr; }))
                    return QString();
            }
            return QStringLiteral("module %1: ").arg(module);
        };
        presser.afterPress = [&module, window, &alive] {
            if (alive && window->currentModule() != module) {
                QTest::mouseClick(window->moduleButton(module), Qt::LeftButton);
                Presser::settle();
            }
        };
        for (module = 1; module <= TfrmHauptFormular::kModuleCount && alive; ++module) {
            QTest::mouseClick(window->moduleButton(module), Qt::LeftButton);
            Presser::settle();
            presser.log(QStringLiteral("== module %1").arg(module));
            for (int round = 0; round < 12 && alive; ++round) {
                if (!presser.pressAll(window))
                    break;
            }
        }
        presser.afterPress = {};
        presser.keyPrefix = {};
        QVERIFY2(alive, "the main window was closed by a command");
        presser.pressedLog << QStringLiteral("== language and exit");
        for (QAction* action : lastActions) {
            if (!alive)
                break;
            presser.pressedLog << QStringLiteral("%1 '%2'").arg(action->objectName(), plain(action->text()));
            presser.endingCommand = action->objectName() == QLatin1String("DateiBeendenCmd");
            action->trigger();
            Presser::settle();
            presser.endingCommand = false;
        }
        QVERIFY2(alive, "the main window was closed by a command");
        // Back to the language of this run.
        window->languageAction(language)->trigger();
        Presser::settle();

        printf("Pressed (%d presses):\n", presser.presses);
        for (const QString& line : std::as_const(presser.pressedLog))
            printf("  %s\n", qPrintable(line));

        QStringList neverPressed;
        for (auto it = presser.seenNeverPressed.cbegin(); it != presser.seenNeverPressed.cend(); ++it) {
            for (const QString& control : it.value())
                neverPressed << it.key() + QLatin1String(" / ") + control;
        }
        neverPressed.sort();
        printf("Seen but never enabled (%d):\n", int(neverPressed.size()));
        QStringList unexplained;
        for (const QString& line : std::as_const(neverPressed)) {
            printf("  %s%s\n", qPrintable(line),
                   skippedControls().contains(line) ? qPrintable(QStringLiteral(" (skipped: ") + skippedControls().value(line) + QLatin1Char(')'))
                                                    : "");
            if (!skippedControls().contains(line))
                unexplained << line;
        }
        if (!unexplained.isEmpty())
            faults << QStringLiteral("controls never enabled: ") + unexplained.join(QLatin1String(", "));

        QStringList missing;
        for (const QString& windowClass : programWindowClasses()) {
            if (!presser.windowsReached.contains(windowClass) && !skippedWindows().contains(windowClass))
                missing << windowClass;
        }
        printf("Windows reached: %s\n", qPrintable(QStringList(presser.windowsReached.values()).join(QLatin1String(", "))));
        if (!missing.isEmpty())
            faults << QStringLiteral("windows never reached: ") + missing.join(QLatin1String(", "));

        ProcessFlags::quitWithoutAsking = true;
        window->projectCommands().currentProject()->SetGeaendert(false);
    }
    Platform::setFileDialogs(nullptr);
    Platform::setMessages(nullptr);
    setOpenWebAddressHandler({});
    qInstallMessageHandler(nullptr);

    for (const QString& fault : std::as_const(faults))
        qWarning("FAULT: %s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// As in the program: the web engine shares the application's graphics context, which
// has to be asked for before the application object exists.
static const bool kSharedContexts = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

QTEST_MAIN(TestPressEverything)
#include "tst_PressEverything.moc"
