// The IndexNow dialog: the key of the project's host from generation or the keyboard to
// sd.ini, the key file on disk, the check of the published file against a local server,
// the busy state, and its mnemonics and menu entry in the three languages.

#include "core/app/TdmStorage.h"
#include "core/platform/Platform.h"
#include "core/project/TSdProjectData.h"
#include "core/settings/IndexNowKeys.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/submit/IndexNow.h"
#include "gui/app/HelpSystem.h"
#include "gui/app/TfrmHauptFormular.h"
#include "gui/details/TfrmKenndaten.h"
#include "gui/submit/TfrmIndexNow.h"
#include "support/HttpTestServer.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

// The Reply type is a column of verify_data, and QTest can only hold types registered with the
// meta-type system.
Q_DECLARE_METATYPE(HttpTestServer::Reply)

namespace {

// A valid stored key for tests that need one: 32 characters, all 0-9 or a-f, the same form
// btnGenerate yields.
const QString kKey = QStringLiteral("0123456789abcdef0123456789abcdef");

// Returns the lowercased character after the first single '&'; a doubled "&&" is a literal
// ampersand and is skipped whole. "Save &File" gives 'f', "A && B" gives a null QChar, and a '&'
// at the very end is ignored because the loop stops one character early.
QChar mnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

QString withoutMnemonic(QString text)
{
    // Removes every '&' that is not followed by another: "&OK" becomes "OK", and in "A && B" only
    // the second '&' goes, leaving "A & B".
    text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
    return text;
}

// A missing or unreadable file gives an empty array, so comparisons against a file never written
// still work.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The [IndexNow] section of sd.ini as written on disk.
QByteArray indexNowSection(const QString& iniPath)
{
    const QByteArray ini = readFile(iniPath);
    const qsizetype start = ini.indexOf("[IndexNow]");
    if (start < 0)
        return {};
    const qsizetype end = ini.indexOf("\n[", start + 1);
    return ini.mid(start, end < 0 ? -1 : end - start).trimmed();
}

} // namespace

class TestIndexNowDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function, so every test gets fresh scripted messages and file dialogs.
    void init()
    {
        m_messages = new ScriptedMessages;
        m_dialogs = new ScriptedFileDialogs;
        Platform::setFileDialogs(m_dialogs);
        HelpSystem::instance().setRecordOnly(true);
    }
    // The file dialogs are unregistered before they are deleted, so Platform never holds a deleted
    // object.
    void cleanup()
    {
        Platform::setFileDialogs(nullptr);
        delete m_messages;
        m_messages = nullptr;
        delete m_dialogs;
        m_dialogs = nullptr;
    }

    // A generated key for a URL with upper-case host and a path is stored under the lowercased
    // host only, and only when OK is pressed.
    void generateAndOkStoresTheKeyInSdIni()
    {
        TestFolder folder;
        TRegistryEintraege settings(folder.path());
        TfrmIndexNow dialog(settings, QStringLiteral("https://WWW.Example.com/shop/index.html"));
        dialog.show();
        // Only the host is kept; the scheme, path and upper case are dropped.
        QCOMPARE(dialog.host(), QStringLiteral("www.example.com"));
        QCOMPARE(label(dialog, "lblHost")->text(), QStringLiteral("www.example.com"));
        // Verify stays off until there is a key to check.
        QVERIFY(!button(dialog, "btnVerify")->isEnabled());

        QTest::mouseClick(button(dialog, "btnGenerate"), Qt::LeftButton);
        const QString key = edit(dialog, "edKey")->text();
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(key).hasMatch());
        // With no key location the file URL is the key plus .txt at the root of the https host.
        QCOMPARE(edit(dialog, "edFileUrl")->text(),
                 QStringLiteral("https://www.example.com/%1.txt").arg(key));
        QVERIFY(button(dialog, "btnVerify")->isEnabled());
        QVERIFY2(!QFile::exists(settings.iniPath()), "nothing is written before OK");

        QTest::mouseClick(dialog.btnOK(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(indexNowSection(settings.iniPath()),
                 QByteArray("[IndexNow]\nwww.example.com=") + key.toLatin1());
        TRegistryEintraege reread(folder.path());
        QVERIFY(reread.load());
        QCOMPARE(reread.indexNowKeys.key(QStringLiteral("www.example.com")), key);
        QVERIFY(!reread.indexNowKeys.contains(QStringLiteral("example.com")));
        QVERIFY(m_messages->shown().isEmpty());
    }

    // A stored key is replaced in the dialog and a location typed in, then Escape closes it; the
    // stored entry and the file must stay as they were.
    void cancelStoresNothing()
    {
        TestFolder folder;
        TRegistryEintraege settings(folder.path());
        QVERIFY(settings.indexNowKeys.setKey(QStringLiteral("example.com"), kKey));
        QVERIFY(settings.save());
        const QByteArray before = readFile(settings.iniPath());

        TfrmIndexNow dialog(settings, QStringLiteral("https://example.com/"));
        dialog.show();
        QCOMPARE(edit(dialog, "edKey")->text(), kKey);
        // Generating over a stored key asks for confirmation; the scripted Yes lets the new key go
        // in.
        m_messages->answer(Messages::Result::Yes); // replace the stored key
        QTest::mouseClick(button(dialog, "btnGenerate"), Qt::LeftButton);
        QVERIFY(edit(dialog, "edKey")->text() != kKey);
        QTest::keyClicks(edit(dialog, "edKeyLocation"), QStringLiteral("https://example.com/k.txt"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());

        QCOMPARE(settings.indexNowKeys.entry(QStringLiteral("example.com")),
                 (IndexNowKeys::Entry {kKey, {}}));
        QCOMPARE(readFile(settings.iniPath()), before);
    }

    // A key typed by hand: a refused one gives its reason at once, blocks the key file
    // and is not stored by OK; the dialog stays open.
    void handEnteredKey_data()
    {
        // The text typed into the key field.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("location");
        // Whether the dialog takes the key; rows with false must be refused at once and again on
        // OK.
        QTest::addColumn<bool>("accepted");
        QTest::newRow("good") << "my-site-key-2026" << "" << true;
        QTest::newRow("good with location") << "my-site-key-2026" << "https://example.com/keys/k.txt" << true;
        // Six characters are too few, while the 16-character key in the good rows is enough.
        QTest::newRow("too short") << "abc123" << "" << false;
        QTest::newRow("dot and underscore") << "my_site.key" << "" << false;
        QTest::newRow("blank inside") << "abcd efgh ijkl" << "" << false;
        QTest::newRow("129 characters") << QString(129, QLatin1Char('a')) << "" << false;
        // The location's host differs from the project's host, example.com, so the key is refused
        // even though the key itself is fine.
        QTest::newRow("location on another host") << "my-site-key-2026" << "https://www.example.com/k.txt" << false;
    }
    void handEnteredKey()
    {
        QFETCH(QString, typed);
        QFETCH(QString, location);
        QFETCH(bool, accepted);
        TestFolder folder;
        TRegistryEintraege settings(folder.path());
        TfrmIndexNow dialog(settings, QStringLiteral("https://example.com/"));
        dialog.show();
        QTest::keyClicks(edit(dialog, "edKey"), typed);
        QTest::keyClicks(edit(dialog, "edKeyLocation"), location);
        QLabel* problem = label(dialog, "lblProblem");
        // The reason shows as soon as the typing ends, before OK.
        QCOMPARE(problem->isVisible(), !accepted);
        QCOMPARE(button(dialog, "btnSaveFile")->isEnabled(), accepted);
        QCOMPARE(button(dialog, "btnVerify")->isEnabled(), accepted);

        // A refused key turns OK into one error message that repeats the label's reason, and the
        // dialog stays open.
        QTest::mouseClick(dialog.btnOK(), Qt::LeftButton);
        if (accepted) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(settings.indexNowKeys.entry(QStringLiteral("example.com")),
                     (IndexNowKeys::Entry {typed, location}));
            QVERIFY(indexNowSection(settings.iniPath()).contains(("example.com=" + typed).toLatin1()));
            QVERIFY(m_messages->shown().isEmpty());
        } else {
            QVERIFY(dialog.isVisible());
            QVERIFY(!problem->text().isEmpty());
            QCOMPARE(m_messages->shown().size(), 1);
            QCOMPARE(m_messages->shown().first().kind, Messages::Kind::Error);
            QVERIFY2(m_messages->texts().first().contains(problem->text()),
                     qPrintable(m_messages->texts().first()));
            QVERIFY(!settings.indexNowKeys.contains(QStringLiteral("example.com")));
            // Nothing was stored, so no file exists.
            QVERIFY(!QFile::exists(settings.iniPath()));
        }
    }

    // Emptying the key field and pressing OK removes that host's entry and keeps the entries of
    // other hosts.
    void clearingTheKeyRemovesIt()
    {
        TestFolder folder;
        TRegistryEintraege settings(folder.path());
        QVERIFY(settings.indexNowKeys.setKey(QStringLiteral("example.com"), kKey));
        QVERIFY(settings.indexNowKeys.setKey(QStringLiteral("other.org"), kKey));
        QVERIFY(settings.save());
        // A bare host without scheme is enough for the dialog to find the host.
        TfrmIndexNow dialog(settings, QStringLiteral("example.com"));
        dialog.show();
        edit(dialog, "edKey")->selectAll();
        QTest::keyClick(edit(dialog, "edKey"), Qt::Key_Delete);
        QTest::mouseClick(dialog.btnOK(), Qt::LeftButton);
        QCOMPARE(indexNowSection(settings.iniPath()), QByteArray("[IndexNow]\nother.org=") + kKey.toLatin1());
    }

    // Addresses from which no host can be taken.
    void projectWithoutHost_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << "";
        QTest::newRow("path only") << "/index.html";
        QTest::newRow("scheme only") << "https://";
    }
    // Without a host the dialog says so, disables every input and button, and OK still closes it
    // without writing a file.
    void projectWithoutHost()
    {
        QFETCH(QString, url);
        TestFolder folder;
        TRegistryEintraege settings(folder.path());
        TfrmIndexNow dialog(settings, url);
        dialog.show();
        QVERIFY(dialog.host().isEmpty());
        QVERIFY(label(dialog, "lblNoHost")->isVisible());
        QVERIFY(label(dialog, "lblNoHost")->text().contains(QStringLiteral("host")));
        for (const char* name : {"edKey", "edKeyLocation"})
            QVERIFY(!dialog.findChild<QWidget*>(QLatin1String(name))->isEnabled());
        for (const char* name : {"btnGenerate", "btnSaveFile", "btnVerify"})
            QVERIFY(!button(dialog, name)->isEnabled());
        QTest::mouseClick(dialog.btnOK(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!QFile::exists(settings.iniPath()));
    }

    // The key file goes into the chosen folder, named by the key (or by the key
    // location), holding the key alone.
    void savedKeyFileBytes_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("root") << "" << kKey + QStringLiteral(".txt");
        QTest::newRow("key location") << "https://example.com/keys/indexnow.txt" << "indexnow.txt";
    }
    // Writes the key file into a chosen folder and checks its exact bytes, that no other file is
    // left there, and that a cancelled choice does nothing.
    void savedKeyFileBytes()
    {
        QFETCH(QString, location);
        QFETCH(QString, fileName);
        TestFolder folder;
        TRegistryEintraege settings(folder.path());
        QVERIFY(settings.indexNowKeys.setKey(QStringLiteral("example.com"), kKey, location));
        TfrmIndexNow dialog(settings, QStringLiteral("https://example.com/"));
        dialog.show();
        const QString target = folder.filePath(QStringLiteral("upload"));
        QVERIFY(QDir().mkpath(target));
        // An older file of the same name is replaced whole.
        folder.write(QStringLiteral("upload/") + fileName, "\xEF\xBB\xBF" "old contents, longer than the key\r\n");
        m_dialogs->answer(target);
        QTest::mouseClick(button(dialog, "btnSaveFile"), Qt::LeftButton);
        QCOMPARE(m_dialogs->asked().size(), 1);
        QCOMPARE(m_dialogs->asked().first().call, ScriptedFileDialogs::Call::Folder);
        // The file holds the key bytes alone: the old BOM, text and line break are all gone.
        QCOMPARE(readFile(target + QLatin1Char('/') + fileName), kKey.toLatin1());
        // Hidden files are listed too, so a leftover temporary file would show here.
        QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList {fileName});
        QVERIFY(label(dialog, "lblResult")->text().contains(fileName));
        QVERIFY(m_messages->shown().isEmpty());

        // Cancelled folder choice: nothing written, nothing said.
        QTest::mouseClick(button(dialog, "btnSaveFile"), Qt::LeftButton);
        QCOMPARE(m_dialogs->asked().size(), 2);
        QVERIFY(m_messages->shown().isEmpty());
    }

    // A folder that does not exist gives one error message naming the file that could not be
    // written.
    void saveIntoUnwritableFolderSaysWhy()
    {
        TestFolder folder;
        TRegistryEintraege settings(folder.path());
        QVERIFY(settings.indexNowKeys.setKey(QStringLiteral("example.com"), kKey));
        TfrmIndexNow dialog(settings, QStringLiteral("https://example.com/"));
        dialog.show();
        m_dialogs->answer(folder.filePath(QStringLiteral("no/such/folder")));
        QTest::mouseClick(button(dialog, "btnSaveFile"), Qt::LeftButton);
        QCOMPARE(m_messages->shown().size(), 1);
        QCOMPARE(m_messages->shown().first().kind, Messages::Kind::Error);
        QVERIFY(m_messages->texts().first().contains(kKey + QStringLiteral(".txt")));
    }

    // Verify fetches the key file from the site and lists each broken rule.
    void verify_data()
    {
        QTest::addColumn<HttpTestServer::Reply>("reply");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("expected"); // part of a listed text; empty: nothing listed
        QTest::newRow("all good") << HttpTestServer::Reply::ok(kKey.toLatin1(), "text/plain") << true << "";
        QTest::newRow("missing") << HttpTestServer::Reply::withStatus(404, "Not Found", "gone") << false << "404";
        QTest::newRow("redirect") << HttpTestServer::Reply::redirect("https://cdn.example.net/k.txt") << false
                                  << "redirect";
        QTest::newRow("BOM") << HttpTestServer::Reply::ok("\xEF\xBB\xBF" + kKey.toLatin1(), "text/plain") << false
                             << "byte order mark";
        QTest::newRow("HTML") << HttpTestServer::Reply::ok("<html><body>" + kKey.toLatin1() + "</body></html>")
                              << false << "HTML";
        QTest::newRow("wrong type only warns")
            << HttpTestServer::Reply::ok(kKey.toLatin1(), "application/octet-stream") << true
            << "application/octet-stream";
        QTest::newRow("a final line break warns") << HttpTestServer::Reply::ok(kKey.toLatin1() + "\n", "text/plain")
                                                  << true << "line break";
    }
    // Serves one scripted reply at the key file's address on a local server and checks the
    // verdict, the listed findings and that editing clears them.
    void verify()
    {
        QFETCH(HttpTestServer::Reply, reply);
        QFETCH(bool, passes);
        QFETCH(QString, expected);
        HttpTestServer server;
        QVERIFY(server.isListening());
        server.setReply("/" + kKey.toLatin1() + ".txt", reply);
        TestFolder folder;
        TRegistryEintraege settings(folder.path());
        // Keeps any wait bounded if the server does not answer.
        settings.timeOut = 10;
        QVERIFY(settings.indexNowKeys.setKey(QStringLiteral("127.0.0.1"), kKey));
        TfrmIndexNow dialog(settings, server.url(QStringLiteral("/")));
        dialog.show();
        QCOMPARE(edit(dialog, "edFileUrl")->text(), server.url(QStringLiteral("/%1.txt").arg(kKey)));

        QTest::mouseClick(button(dialog, "btnVerify"), Qt::LeftButton);
        // The click returns only when the check is over, so the findings can be read at once.
        QVERIFY(!dialog.isVerifying());
        QCOMPARE(server.requestCount(), 1);
        QCOMPARE(server.received().first().method, QByteArray("GET"));
        QCOMPARE(server.received().first().path, "/" + kKey.toLatin1() + ".txt");

        QListWidget* list = dialog.findChild<QListWidget*>(QStringLiteral("lstFindings"));
        // Rows whose reply only warns still pass but list their warning, so passing and an empty
        // list are separate checks.
        QCOMPARE(IndexNow::Passes(dialog.findings()), passes);
        QCOMPARE(list->count(), int(dialog.findings().size()));
        const QString result = label(dialog, "lblResult")->text();
        if (expected.isEmpty()) {
            QCOMPARE(list->count(), 0);
            QVERIFY2(result.contains(QStringLiteral("All is well")), qPrintable(result));
        } else {
            QStringList texts;
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
            QVERIFY2(texts.join(QLatin1Char('\n')).contains(expected, Qt::CaseInsensitive),
                     qPrintable(texts.join(QLatin1Char('\n'))));
            QVERIFY(!result.contains(QStringLiteral("All is well")));
        }
        // The check stores nothing by itself.
        QVERIFY(!QFile::exists(settings.iniPath()));

        // Editing the key or the location makes the verdict go: it was for the old one.
        for (const char* input : {"edKey", "edKeyLocation"}) {
            QTest::mouseClick(button(dialog, "btnVerify"), Qt::LeftButton);
            QVERIFY(!label(dialog, "lblResult")->text().isEmpty());
            edit(dialog, input)->setFocus();
            QTest::keyClick(edit(dialog, input), Qt::Key_End);
            QTest::keyClicks(edit(dialog, input), QStringLiteral("x"));
            QCOMPARE(label(dialog, "lblResult")->text(), QString());
            QCOMPARE(list->count(), 0);
            QTest::keyClick(edit(dialog, input), Qt::Key_Backspace);
        }
    }

    // A key file below the root validates only the addresses under its folder: the
    // site's own address is not one of them, so Verify refuses the location.
    void locationBelowTheRootIsRefused()
    {
        HttpTestServer server;
        server.setReply("/keys/" + kKey.toLatin1() + ".txt", HttpTestServer::Reply::ok(kKey.toLatin1(), "text/plain"));
        TestFolder folder;
        TRegistryEintraege settings(folder.path());
        settings.timeOut = 10;
        QVERIFY(settings.indexNowKeys.setKey(QStringLiteral("127.0.0.1"), kKey,
                                             server.url(QStringLiteral("/keys/%1.txt").arg(kKey))));
        TfrmIndexNow dialog(settings, server.url(QStringLiteral("/")));
        dialog.show();
        QTest::mouseClick(button(dialog, "btnVerify"), Qt::LeftButton);
        QVERIFY(!dialog.isVerifying());
        QCOMPARE(server.requestCount(), 1);
        QVERIFY(!IndexNow::Passes(dialog.findings()));
        QListWidget* list = dialog.findChild<QListWidget*>(QStringLiteral("lstFindings"));
        QCOMPARE(list->count(), 1);
        QVERIFY2(list->item(0)->text().contains(QStringLiteral("validates only addresses below that folder")),
                 qPrintable(list->item(0)->text()));
    }

    // While the key file is fetched the window paints on, is modal and refuses to close.
    void busyStateRefusesClose()
    {
        HttpTestServer server;
        HttpTestServer::Reply slow = HttpTestServer::Reply::ok(kKey.toLatin1(), "text/plain");
        slow.delayMs = 1500;
        server.setReply("/" + kKey.toLatin1() + ".txt", slow);
        TestFolder folder;
        TRegistryEintraege settings(folder.path());
        QVERIFY(settings.indexNowKeys.setKey(QStringLiteral("127.0.0.1"), kKey));
        TfrmIndexNow dialog(settings, server.url(QStringLiteral("/")));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        bool checked = false;
        // The click blocks until the fetch ends, yet this timer still fires, so events keep being
        // processed while the check runs.
        QTimer::singleShot(300, &dialog, [&] {
            QVERIFY(dialog.isVerifying());
            QVERIFY(dialog.isModal());
            // close() returns false and Escape, reject() and accept() are all ignored while the
            // check runs.
            QVERIFY(!dialog.close());
            QTest::keyClick(&dialog, Qt::Key_Escape);
            dialog.reject();
            dialog.accept();
            QVERIFY(dialog.isVisible());
            for (QPushButton* b : {dialog.btnOK(), dialog.btnAbbruch(), button(dialog, "btnVerify"),
                                   button(dialog, "btnGenerate")})
                QVERIFY(!b->isEnabled());
            // The result label names the host being checked while the check runs.
            QVERIFY(label(dialog, "lblResult")->text().contains(QStringLiteral("127.0.0.1")));
            checked = true;
        });
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(button(dialog, "btnVerify"), Qt::LeftButton);
        QVERIFY(checked);
        // Proves the click waited for the delayed reply instead of returning early.
        QVERIFY(clock.elapsed() >= 1000);
        QVERIFY(!dialog.isVerifying());
        QVERIFY(dialog.isVisible());
        // The key and content type were right, so there is nothing to list.
        QVERIFY(dialog.findings().isEmpty());
        QVERIFY(dialog.btnAbbruch()->isEnabled());
        QVERIFY(dialog.close());
    }

    // The window may go away while the fetch runs (its owner closes): the wait ends
    // without touching it.
    void destroyedWhileVerifying()
    {
        HttpTestServer server;
        HttpTestServer::Reply slow = HttpTestServer::Reply::ok(kKey.toLatin1(), "text/plain");
        slow.delayMs = 800;
        server.setReply("/" + kKey.toLatin1() + ".txt", slow);
        TestFolder folder;
        TRegistryEintraege settings(folder.path());
        QVERIFY(settings.indexNowKeys.setKey(QStringLiteral("127.0.0.1"), kKey));
        auto* dialog = new TfrmIndexNow(settings, server.url(QStringLiteral("/")));
        dialog->show();
        QTimer::singleShot(200, [dialog] { delete dialog; });
        // The QPointer becomes null when the dialog is destroyed, which is how the test sees the
        // deletion happened.
        QPointer<TfrmIndexNow> watch(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnVerify")), Qt::LeftButton);
        QVERIFY(!watch);
        // The server may see the request late, so this waits up to 5 s for it.
        QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(), 1, 5000);
    }

    // No two entries of the dialog share a mnemonic, in any language; every control has
    // a name; German (the longest texts) is screenshot when asked for.
    void mnemonics_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(TdmStorage::English);
        QTest::newRow("German") << int(TdmStorage::German);
        QTest::newRow("French") << int(TdmStorage::French);
    }
    // Gathers the mnemonic of each button and of each label that has a buddy, and fails on the
    // first letter used twice.
    void mnemonics()
    {
        QFETCH(int, language);
        TdmStorage storage;
        QVERIFY(storage.setLanguage(language));
        TestFolder folder;
        TRegistryEintraege settings(folder.path());
        QVERIFY(settings.indexNowKeys.setKey(QStringLiteral("www.example.com"), kKey));
        TfrmIndexNow dialog(settings, QStringLiteral("https://www.example.com/"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QHash<QChar, QString> used;
        const auto take = [&](const QString& text) {
            const QChar m = mnemonicOf(text);
            if (m.isNull())
                return;
            QVERIFY2(!used.contains(m), qPrintable(QStringLiteral("%1 and %2").arg(used.value(m), text)));
            used.insert(m, text);
        };
        for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
            QVERIFY(!b->objectName().isEmpty());
            take(b->text());
        }
        for (QLabel* l : dialog.findChildren<QLabel*>()) {
            QVERIFY(!l->objectName().isEmpty());
            // A label without a buddy has no widget to move focus to, so it must carry no mnemonic
            // at all.
            if (l->buddy())
                take(l->text());
            else
                QVERIFY2(mnemonicOf(l->text()).isNull(), qPrintable(l->text()));
        }
        for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindChildrenRecursively)) {
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w))
                QVERIFY(!w->objectName().isEmpty());
        }
        QVERIFY(used.size() >= 8); // OK, Cancel, Help, key, location, generate, save, verify

        // Nothing is cut off: every button shows its whole text.
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(withoutMnemonic(b->text())) + 8,
                     qPrintable(b->text()));

        // Only when the environment names a folder does the test run a failing check and save a
        // picture of the result for the language.
        if (const QString dir = qEnvironmentVariable("SENDORA_SHOT_DIR"); !dir.isEmpty()) {
            // A check result for the picture: a BOM before the key, served as HTML.
            HttpTestServer server;
            server.setReply("/" + kKey.toLatin1() + ".txt", HttpTestServer::Reply::ok("\xEF\xBB\xBF" + kKey.toLatin1(), "text/html"));
            TRegistryEintraege local(folder.path());
            QVERIFY(local.indexNowKeys.setKey(QStringLiteral("127.0.0.1"), kKey));
            TfrmIndexNow shot(local, server.url(QStringLiteral("/")));
            shot.show();
            QVERIFY(QTest::qWaitForWindowExposed(&shot));
            QTest::mouseClick(shot.findChild<QPushButton*>(QStringLiteral("btnVerify")), Qt::LeftButton);
            shot.grab().save(dir + QStringLiteral("/indexnow_%1.png").arg(TdmStorage::languageCode(language)));
        }
        // English is restored for the tests that follow.
        storage.setLanguage(TdmStorage::English);
    }

    // The Tools menu opens the dialog for the current project; its entry's mnemonic is
    // its own in the menu, and the menu path is the one the messages name.
    void toolsMenuEntry_data() { mnemonics_data(); }
    // Opens the IndexNow dialog from the Tools menu of the main window and checks the menu's
    // mnemonics and the menu path that IndexNow's messages name.
    void toolsMenuEntry()
    {
        QFETCH(int, language);
        TestFolder folder;
        TRegistryEintraege settings(folder.path());
        settings.tdt = false;
        TdmStorage storage;
        TfrmHauptFormular window(settings, storage, QSize(790, 595));
        // The language is set after the window is built, so the menu texts checked below are the
        // ones in effect after the switch.
        QVERIFY(storage.setLanguage(language));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QMenu* tools = window.findChild<QMenu*>(QStringLiteral("mnuExtras"));
        QVERIFY(tools);
        QAction* entry = window.findChild<QAction*>(QStringLiteral("IndexNowCmd"));
        QVERIFY(entry && entry->isEnabled());
        QVERIFY(tools->actions().contains(entry));
        QSet<QChar> seen;
        // Every entry except separators needs a mnemonic, and no two may share one.
        for (QAction* a : tools->actions()) {
            if (a->isSeparator())
                continue;
            const QChar m = mnemonicOf(a->text());
            QVERIFY2(!m.isNull(), qPrintable(a->text()));
            QVERIFY2(!seen.contains(m), qPrintable(a->text()));
            seen.insert(m);
        }
        // The path reads as the menu title, " > ", then the entry, both without '&'; the no-key
        // text and the 403 reply text must both contain it.
        const QString path = withoutMnemonic(tools->title()) + QStringLiteral(" > ")
                             + withoutMnemonic(entry->text());
        QVERIFY2(IndexNow::NoKeyText(QStringLiteral("example.com")).contains(path), qPrintable(path));
        QVERIFY2(IndexNow::ReplyText(403, {}).contains(path), qPrintable(path));

        // The command takes the address from the details editor, as the user entered it.
        window.currentProject()->ProjektDetails().SetURL(QStringLiteral("https://shop.example.org/"));
        // The URL is put into the project and then into the details editor, and the command is
        // expected to read it from there.
        window.detailsEditor()->ProjectToForm(*window.currentProject());
        QString shownHost;
        // The dialog is modal and its wait keeps processing events, so this zero-delay timer runs
        // while it is open, reads its host and closes it.
        QTimer::singleShot(0, &window, [&] {
            auto* dialog = qobject_cast<TfrmIndexNow*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            shownHost = dialog->host();
            dialog->reject();
        });
        entry->trigger();
        QCOMPARE(shownHost, QStringLiteral("shop.example.org"));
        storage.setLanguage(TdmStorage::English);
    }

private:
    // Q_ASSERT stops a debug build at once when a name is missing, instead of letting a null
    // pointer reach the test.
    static QPushButton* button(QWidget& w, const char* name)
    {
        auto* b = w.findChild<QPushButton*>(QLatin1String(name));
        Q_ASSERT(b);
        return b;
    }
    static QLineEdit* edit(QWidget& w, const char* name)
    {
        auto* e = w.findChild<QLineEdit*>(QLatin1String(name));
        Q_ASSERT(e);
        return e;
    }
    static QLabel* label(QWidget& w, const char* name)
    {
        auto* l = w.findChild<QLabel*>(QLatin1String(name));
        Q_ASSERT(l);
        return l;
    }

    // Owned by the test object: created in init and deleted in cleanup for each test function.
    ScriptedMessages* m_messages = nullptr;
    ScriptedFileDialogs* m_dialogs = nullptr;
};

QTEST_MAIN(TestIndexNowDialog)
#include "tst_IndexNowDialog.moc"
