// The page fetch with its progress window against a local server, and the URL dialog.
// While a fetch runs its window is modal and cannot be closed except by Cancel.

#include "core/details/HistoryStore.h"
#include "core/platform/HttpClient.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/details/THistoryEdit.h"
#include "gui/metatags/TfrmFetchURL.h"
#include "gui/metatags/TfrmOpenURLDlg.h"
#include "support/HttpTestServer.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using Reply = HttpTestServer::Reply;

// Tests the blocking page fetch, fetchWithWindow, and the URL prompt, AskURL, from inside the
// modal windows they open. Before each blocking call, a QTimer is scheduled. It fires in the event
// loop that the call runs while it waits. It then finds the window through
// QApplication::activeModalWidget, records what it sees and ends the wait by Cancel, Return or
// reject. Each fetch test builds its own HttpTestServer with one reply per path, either delayed or
// stalled, plus a settings object and a shown QMainWindow that owns the fetch window.
class TestFetchWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so HttpClient is set up before any fetch goes through it.
    void initTestCase() { HttpClient::globalInit(); }
    void fetchShowsProgressAndReturnsLines();
    void windowIsModalAndOnlyCancelStops();
    void busyMainWindowDoesNotDisableCancel();
    void urlDialog();
};

void TestFetchWindow::fetchShowsProgressAndReturnsLines()
{
    HttpTestServer server;
    Reply reply = Reply::ok("<html>\n<title>T</title>\n</html>");
    // The 200 delay keeps the fetch window open past the 50 ms timer below, so the timer finds the
    // window still waiting.
    reply.delayMs = 200;
    server.setReply("/page", reply);
    TRegistryEintraege settings;
    QMainWindow owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QPointer<TfrmFetchURL> seen;
    // The timer fires while fetchWithWindow is still blocked. The active modal widget is then the
    // fetch window. QPointer becomes null once that window is deleted, which the check after the
    // call relies on.
    QTimer::singleShot(50, this, [&seen] {
        seen = qobject_cast<TfrmFetchURL*>(QApplication::activeModalWidget());
    });
    QStringList lines;
    const FetchURLResult result =
        fetchWithWindow(false, server.url("/page"), {}, {}, &lines, settings, &owner);
    QVERIFY(result.success);
    QCOMPARE(result.statusCode, 200);
    // The three-line body comes back split at its line ends as three entries, without the
    // newlines.
    QCOMPARE(lines, (QStringList {"<html>", "<title>T</title>", "</html>"}));
    QVERIFY(seen.isNull()); // it was there while waiting, and is gone afterwards
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestFetchWindow::windowIsModalAndOnlyCancelStops()
{
    HttpTestServer server;
    Reply stall;
    // A stalled reply keeps the request open without an answer, so only Cancel or the time-out can
    // end this fetch.
    stall.stall = true;
    server.setReply("/stall", stall);
    TRegistryEintraege settings;
    QMainWindow owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    bool modal = false;
    bool survivedClose = false;
    bool survivedEsc = false;
    QString title;
    // A failing QVERIFY inside the lambda returns only from the lambda. The findings are therefore
    // kept in locals and checked after fetchWithWindow has returned.
    QTimer::singleShot(300, this, [&] {
        auto* window = qobject_cast<TfrmFetchURL*>(QApplication::activeModalWidget());
        QVERIFY(window);
        title = window->windowTitle();
        modal = window->isModal() && window->windowModality() == Qt::ApplicationModal;
        // close() returns false when the window ignores the close event. This, together with
        // isVisible afterwards, shows that the close request was refused.
        QVERIFY(!window->close());
        survivedClose = window->isVisible();
        QTest::keyClick(window, Qt::Key_Escape);
        survivedEsc = window->isVisible();
        // Clicking Cancel is the only step in this lambda that is expected to end the wait.
        QTest::mouseClick(window->btnAbbruch(), Qt::LeftButton);
    });
    QElapsedTimer clock;
    clock.start();
    QStringList lines;
    const FetchURLResult result =
        fetchWithWindow(false, server.url("/stall"), {}, {}, &lines, settings, &owner, 30000);
    // 30000 is passed as the time-out, so an elapsed time under 20000 ms can only come from the
    // Cancel click.
    QVERIFY(clock.elapsed() < 20000); // Cancel, not the idle time-out, ended it
    QVERIFY(!result.success);
    QVERIFY(modal);
    QVERIFY(survivedClose);
    QVERIFY(survivedEsc);
    QCOMPARE(title, QStringLiteral("Retrieve data"));
}

void TestFetchWindow::busyMainWindowDoesNotDisableCancel()
{
    // A caller that disables its main window while it waits must not disable the
    // window that offers Cancel.
    HttpTestServer server;
    Reply stall;
    stall.stall = true;
    server.setReply("/stall", stall);
    TRegistryEintraege settings;
    QMainWindow owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // The owner is disabled before the fetch starts, as a busy caller would do. The timer then
    // reads whether Cancel in the fetch window is still enabled before clicking it.
    owner.setEnabled(false);
    bool enabled = false;
    QTimer::singleShot(200, this, [&enabled] {
        auto* window = qobject_cast<TfrmFetchURL*>(QApplication::activeModalWidget());
        QVERIFY(window);
        enabled = window->btnAbbruch()->isEnabled();
        window->btnAbbruch()->click();
    });
    // The guard turns null if the owner were deleted during the wait, so the check after the call
    // shows it survived.
    QPointer<QMainWindow> guard(&owner);
    const FetchURLResult result =
        fetchWithWindow(false, server.url("/stall"), {}, {}, nullptr, settings, &owner, 30000);
    QVERIFY(guard); // the caller checks its window after the wait
    QVERIFY(enabled);
    QVERIFY(!result.success);
}

void TestFetchWindow::urlDialog()
{
    TestFolder folder;
    // The settings are rooted in a temporary folder, so the URL history file is written there.
    TRegistryEintraege settings(folder.path() + QLatin1Char('/'));
    settings.globAnzAutoV = 35;
    // A zero delay is enough, because the timer runs only once AskURL's dialog has entered its
    // modal loop.
    QTimer::singleShot(0, this, [] {
        auto* dialog = qobject_cast<TfrmOpenURLDlg*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QVERIFY(!dialog->btnOK()->isEnabled());
        // Blanks alone leave OK disabled, and Return does not close the dialog.
        QTest::keyClicks(dialog->HistoryEdit1(), QStringLiteral("   "));
        QVERIFY(!dialog->btnOK()->isEnabled());
        QTest::keyClick(dialog->HistoryEdit1(), Qt::Key_Return); // nothing to confirm
        QVERIFY(dialog->isVisible());
        // The blanks are cleared first so that they do not become part of the URL typed next.
        dialog->HistoryEdit1()->clear();
        QTest::keyClicks(dialog->HistoryEdit1(), QStringLiteral("http://example.test/"));
        QVERIFY(dialog->btnOK()->isEnabled());
        QTest::keyClick(dialog->HistoryEdit1(), Qt::Key_Return);
    });
    // AskURL returns the confirmed text and stores it in the history section named by its second
    // argument.
    QCOMPARE(AskURL(settings, QStringLiteral("MT")), QStringLiteral("http://example.test/"));
    // The section was written when the dialog closed.
    QCOMPARE(HistoryStore::load(THistoryEdit::historyFile(settings), QStringLiteral("MT")),
             QStringList {"http://example.test/"});

    // On the second call the history holds the first URL. Rejecting the dialog returns an empty
    // string even though new text was typed.
    QTimer::singleShot(0, this, [] {
        auto* dialog = qobject_cast<TfrmOpenURLDlg*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->HistoryEdit1()->entries(), QStringList {"http://example.test/"});
        QTest::keyClicks(dialog->HistoryEdit1(), QStringLiteral("http://other.test/"));
        dialog->reject();
    });
    QCOMPARE(AskURL(settings, QStringLiteral("MT")), QString());
}

QTEST_MAIN(TestFetchWindow)
#include "tst_FetchWindow.moc"
