// The window's start on a program folder that a running sendora-cli holds: the question,
// waiting until the folder is free, and quitting while waiting.

#include "core/app/SingleInstance.h"
#include "core/app/TdmStorage.h"
#include "gui/app/FolderInUse.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QPushButton>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <memory>

using R = Messages::Result;

namespace {

QProgressDialog* waitWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("FolderInUseWait") && w->isVisible())
            return qobject_cast<QProgressDialog*>(w);
    }
    return nullptr;
}

} // namespace

class TestFolderInUse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freeFolderAsksNothing();
    void heldFolder_data();
    void heldFolder();
    void screenshots();
};

// A folder that no SingleInstance has claimed is reported as free, and waitUntilFree returns true
// without showing any message.
void TestFolderInUse::freeFolderAsksNothing()
{
    TestFolder folder;
    ScriptedMessages messages;
    QVERIFY(!FolderInUse::heldByCommandLine(folder.path()));
    QVERIFY(FolderInUse::waitUntilFree(folder.path(), messages));
    QVERIFY(messages.texts().isEmpty());
}

// Each row gives the scripted answer to the question, what happens once the wait window is up, and
// whether waitUntilFree lets the program start. In the "quit at once" row the answer is No, so no
// wait window appears and "then" stays empty.
void TestFolderInUse::heldFolder_data()
{
    QTest::addColumn<R>("answer");
    QTest::addColumn<QString>("then"); // "release": the submission ends; "quit": Quit is pressed
    QTest::addColumn<bool>("starts");
    QTest::newRow("quit at once") << R::No << "" << false;
    QTest::newRow("wait until it ends") << R::Yes << "release" << true;
    QTest::newRow("quit while waiting") << R::Yes << "quit" << false;
}

// The folder is held as sendora-cli holds it while it submits.
void TestFolderInUse::heldFolder()
{
    QFETCH(R, answer);
    QFETCH(QString, then);
    QFETCH(bool, starts);
    TestFolder folder;
    // The folder's command-line key is claimed as its first holder. Destroying submission gives
    // the claim up, which is how the "release" row ends the submission.
    auto submission = std::make_unique<SingleInstance>(SingleInstance::commandLineKeyFor(folder.path()));
    QCOMPARE(submission->claim(), SingleInstance::Role::First);
    QVERIFY(FolderInUse::heldByCommandLine(folder.path()));

    ScriptedMessages messages;
    messages.answer(answer);
    bool waitShown = false;
    // The timer fires 500 ms into waitUntilFree. It records whether a modal wait window is
    // showing, then either drops the claim or clicks the first button found in the window, which
    // must read "&Quit". When no window is shown, nothing is done.
    QTimer::singleShot(500, this, [&] {
        QProgressDialog* wait = waitWindow();
        waitShown = wait && wait->isModal();
        if (then == QLatin1String("release")) {
            submission.reset();
        } else if (wait) {
            QPushButton* quit = wait->findChild<QPushButton*>();
            QVERIFY(quit);
            QCOMPARE(quit->text(), QStringLiteral("&Quit"));
            quit->click();
        }
    });
    // The result is true only in the row where the claim is dropped while waiting. Answering No or
    // pressing Quit gives false.
    QCOMPARE(FolderInUse::waitUntilFree(folder.path(), messages, nullptr, 50), starts);
    // The Yes/No question is asked exactly once, with the folder path in it, whatever the row.
    QCOMPARE(messages.texts(),
             QStringList {QStringLiteral("The program folder %1 is in use by a running submission (sendora-cli "
                                         "submit).\r\rWould you like to wait until it has ended? Sendora then "
                                         "starts by itself. No quits Sendora.")
                              .arg(folder.path())});
    QCOMPARE(messages.shown().first().buttons, Messages::Buttons::YesNo);
    // The wait window was shown modally exactly when the answer was Yes, and it no longer exists
    // once waitUntilFree has returned.
    QCOMPARE(waitShown, answer == R::Yes);
    QVERIFY(!waitWindow());
    QTest::qWait(600); // the timer of the "quit at once" row finds nothing to do
}

// The wait window in each language, for a look at it (SENDORA_SHOT_DIR).
void TestFolderInUse::screenshots()
{
    const QString shots = qEnvironmentVariable("SENDORA_SHOT_DIR");
    if (shots.isEmpty())
        QSKIP("SENDORA_SHOT_DIR is not set");
    const char* codes[] = {"", "en", "de", "fr"};
    TdmStorage storage;
    // codes is indexed by the language value itself, so each screenshot's file suffix is
    // codes[language].
    for (int language : {int(TdmStorage::English), int(TdmStorage::German), int(TdmStorage::French)}) {
        storage.setLanguage(language);
        const QString shown = QStringLiteral("/home/anna/.local/share/Sendora/");
        SingleInstance submission(SingleInstance::commandLineKeyFor(shown));
        QCOMPARE(submission.claim(), SingleInstance::Role::First);
        ScriptedMessages messages;
        messages.answer(R::Yes);
        bool saved = false;
        // The window is grabbed to a PNG and then cancelled. Cancelling makes waitUntilFree return
        // false, as the next check expects.
        QTimer::singleShot(400, this, [&] {
            if (QProgressDialog* wait = waitWindow()) {
                saved = wait->grab().save(QStringLiteral("%1/folder-in-use-%2.png").arg(shots, QLatin1String(codes[language])));
                wait->cancel();
            }
        });
        QVERIFY(!FolderInUse::waitUntilFree(shown, messages, nullptr, 50));
        QVERIFY(saved);
    }
}

QTEST_MAIN(TestFolderInUse)
#include "tst_FolderInUse.moc"
