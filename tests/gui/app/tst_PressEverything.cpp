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
#include "support/HttpTestServer.h"
#include "support/TestFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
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
    int order = 0; // 0 ordinary, 1 rejecting (Cancel, Close), 2 accepting (OK)

    void press() const
    {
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
    QHash<QString, QSet<QString>> seenNeverPressed; // window -> controls seen disabled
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
            int dueCount = 0;
            const Control next = nextControl(guard, pressedNow, &dueCount);
            if (!next.object)
                break;
            pressedNow.insert(next.key);
            if (!m_pressed.contains(next.key)) {
                m_pressed.insert(next.key);
                ++m_progress;
            }
            m_incomplete.remove(next.key);
            ++presses;
            log(QStringLiteral("%1%2").arg(QString(depth * 2, QLatin1Char(' ')), next.key));
            m_stack.append(guard);
            m_keyStack.append(next.key);
            next.press();
            settle();
            m_keyStack.removeLast();
            m_stack.removeLast();
            // The window closed with controls left: whatever opened it must open it again.
            if ((!guard || !guard->isVisible()) && dueCount > 1)
                markIncomplete();
            if (afterPress && depth == 0)
                afterPress();
        }
        return m_progress > before;
    }

    std::function<void()> afterPress;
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
            || window->inherits("QPageSetupDialog") || window->inherits("QPrintPreviewDialog")) {
            // The system's own dialogs: cancelled.
            close(window);
            return;
        }
        pressAll(window, int(m_stack.size()));
        if (guard && guard->isVisible())
            close(guard);
    }

    // Esc first, the affirmative answer the next time the same question comes.
    void answer(QMessageBox* box)
    {
        const QString key = QStringLiteral("QMessageBox: ") + plain(box->text()).left(90);
        const bool second = m_answered.contains(key);
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        if (!yes)
            yes = box->button(QMessageBox::Ok);
        const bool affirm = second && !m_affirmed.contains(key) && yes && box->escapeButton() != yes
            && !quitsTheProgram(box);
        log(QStringLiteral("%1%2 -> %3").arg(QString(int(m_stack.size()) * 2, QLatin1Char(' ')), key,
                                                    affirm ? plain(yes->text()) : QStringLiteral("Esc")));
        if (!second) {
            m_answered.insert(key);
            ++m_progress;
            if (yes && box->escapeButton() != yes && !quitsTheProgram(box))
                markIncomplete();
        }
        if (affirm) {
            m_affirmed.insert(key);
            ++m_progress;
            yes->click();
        } else {
            QTest::keyClick(box, Qt::Key_Escape);
        }
    }

    bool quitsTheProgram(QMessageBox* box) const
    {
        // A question that ends the program when affirmed, asked by the exit command or
        // the update manager, is answered No.
        Q_UNUSED(box);
        return m_quitQuestions;
    }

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
        QTest::keyClick(guard, Qt::Key_Escape);
        if (attempt == 100 && guard)
            guard->close();
        QTimer::singleShot(attempt == 0 ? 0 : 50, this, [this, guard, attempt] {
            if (guard && guard->isVisible())
                close(guard, attempt + 1);
        });
    }

    Control nextControl(QWidget* window, const QSet<QString>& pressedNow, int* dueCount)
    {
        auto ordinary = [](const QList<Control>& list) {
            return std::any_of(list.cbegin(), list.cend(), [](const Control& c) { return c.order == 0; });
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

    QList<Control> controls(QWidget* window, const QSet<QString>& pressedNow)
    {
        QList<Control> result;
        const QString windowName = windowKey(window);
        auto consider = [&](QObject* object, const QString& id, bool enabled, int order) {
            if (reservedForLater.contains(object))
                return;
            const QString key = windowName + QLatin1String(" / ")
                + (keyPrefix ? keyPrefix(object) : QString()) + id;
            if (!enabled) {
                if (!m_pressed.contains(key))
                    seenNeverPressed[windowName].insert(id);
                return;
            }
            seenNeverPressed[windowName].remove(id);
            if (pressedNow.contains(key))
                return;
            if (m_pressed.contains(key) && !m_incomplete.contains(key))
                return;
            result.append(Control {object, key, order});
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
                    consider(action, actionId(action, where), action->isEnabled(), 0);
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
        for (QToolBar* bar : window->findChildren<QToolBar*>()) {
            if (bar->window() != window || !bar->isVisible())
                continue;
            for (QAction* action : bar->actions()) {
                if (action->isSeparator() || !action->isVisible() || action->menu())
                    continue;
                consider(action, actionId(action, QStringLiteral("toolbar")), action->isEnabled(), 0);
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
                         action->isEnabled() && edit->isEnabled(), 0);
            }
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
                             tool->isEnabled(), 0);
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
            consider(button, id, button->isEnabled(), closingOrder(button));
        }
        for (TGrafikButton* picture : window->findChildren<TGrafikButton*>()) {
            if (picture->window() != window || !picture->isVisible())
                continue;
            consider(picture, picture->objectName(), picture->isEnabled(), 0);
        }
        return result;
    }

    int m_progress = 0;
    bool m_quitQuestions = false;
    QSet<QString> m_pressed;
    QSet<QString> m_incomplete; // pressed, but what it opened was left with controls to press
    QSet<QString> m_answered;
    QSet<QString> m_affirmed;
    QList<QPointer<QWidget>> m_stack;
    QStringList m_keyStack;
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
    qputenv("SENDORA_UPDATE_SERVER", server.url(QStringLiteral("/update/")).toUtf8());

    TestFolder folder;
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
        d.SetURL(server.url(QStringLiteral("/site/")));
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

    QList<QUrl> opened;
    setOpenWebAddressHandler([&opened](const QUrl& url) { opened << url; });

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

        // The language commands and Exit come last.
        const QStringList reserved {QStringLiteral("SpracheEnglischCmd"), QStringLiteral("SpracheDeutschCmd"),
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
        presser.keyPrefix = [&module, window](QObject* object) {
            if (qobject_cast<QAction*>(object) && !qobject_cast<QAction*>(object)->associatedObjects().isEmpty()
                && qobject_cast<QMenu*>(qobject_cast<QAction*>(object)->associatedObjects().constFirst()))
                return QString();
            return object->isWidgetType() && window->isAncestorOf(static_cast<QWidget*>(object))
                    || qobject_cast<QAction*>(object)
                ? QStringLiteral("module %1: ").arg(module)
                : QString();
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
            action->trigger();
            Presser::settle();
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
        for (const QString& line : std::as_const(neverPressed))
            printf("  %s\n", qPrintable(line));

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

QTEST_MAIN(TestPressEverything)
#include "tst_PressEverything.moc"
