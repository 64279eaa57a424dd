// The meta tag generator window: generating from its inputs, the length check, saving
// and loading with the project's list of files, the imports from every source, and the
// insertion window's drop rules and insertion into a copy of a real page.

#include "core/app/TdmStorage.h"
#include "core/metatags/TLastInfo.h"
#include "core/platform/HttpClient.h"
#include "core/project/TSdProjectContainer.h"
#include "core/project/TSdProjectData.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/metatags/TfrmMTExplorer.h"
#include "gui/app/HelpSystem.h"
#include "gui/metatags/TfrmMetaTags.h"
#include "support/HttpTestServer.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using Input = TMetaTagInputs::Input;
using Result = Messages::Result;

namespace {
// With SENDORA_SHOT_DIR set, a picture of the window for a look at its layout.
void saveShot(QWidget* window, const QString& name)
{
    // Tests the meta tag generator window TfrmMetaTags and TfrmMTExplorer, which inserts a saved
    // .mtg tag file into an HTML page when it is dropped onto it. Most tests build a Fixture
    // holding settings in a temporary folder, an empty project the window reaches through
    // setProjectSource, and the window. The window's generated lines are compared with TLastInfo
    // given the same values, and saving is checked against the project's list of text files.
    // ScriptedMessages records message texts and queues answers, ScriptedFileDialogs queues file
    // names, and HttpTestServer serves pages for the URL import. saveShot writes a picture of the
    // window only when SENDORA_SHOT_DIR is set.
    const QString dir = qEnvironmentVariable("SENDORA_SHOT_DIR");
    // With the variable unset or empty, nothing is written.
    if (!dir.isEmpty())
        window->grab().save(QDir(dir).filePath(name));
}
} // namespace

namespace {

// Members are built in declaration order, so folder exists before settings uses its path, and
// settings exists before the window uses it. The window comes last, so it is destroyed first,
// before the project its lambda returns.
struct Fixture
{
    TestFolder folder;
    TRegistryEintraege settings {folder.path()};
    TSdProjectData project;
    TfrmMetaTags window {settings};

    Fixture()
    {
        // The window asks this lambda for the project whenever it needs it, and gets the fixture's
        // own project.
        window.setProjectSource([this] { return &project; });
        window.resize(760, 560);
    }
};

} // namespace

class TestMetaTagGenerator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { HttpClient::globalInit(); }
    void f1OpensTheModulesTopic();
    void generate_data();
    void generate();
    void lengthCheck();
    void memoTypingLimit();
    void saveAndLoad();
    void failedSaveRecordsNothing();
    void importFromDetailsAndFile();
    void importFromHtmlFile();
    void importFromUrl();
    void importFromUrlFailureInOwnWords_data();
    void expiryDateInTheLanguage_data();
    void expiryDateInTheLanguage();
    void importFromUrlFailureInOwnWords();
    void dropRules();
    void insertsIntoRealPage();
};

// What the window generates is what the engine generates from the same values.
void TestMetaTagGenerator::generate_data()
{
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("pageType");
    QTest::addColumn<int>("robots");
    QTest::addColumn<int>("expires");
    QTest::addColumn<QStringList>("lines");

    // Robots -1 with expiry choice 0 yields only the NEVER line. Robots 1 yields INDEX,NOFOLLOW
    // and no expiry line. Expiry choice 1 yields CONTENT="0". The lines come out in the order
    // author, expires, page-type.
    QTest::newRow("nothing but never expires") << "" << "" << -1 << 0
        << QStringList {"<META NAME=\"expires\" CONTENT=\"NEVER\">"};
    QTest::newRow("second indexing entry") << "" << "" << 1 << -1
        << QStringList {"<META NAME=\"robots\" CONTENT=\"INDEX,NOFOLLOW\">"};
    QTest::newRow("page type as typed") << "Ann" << "My own kind" << -1 << 1
        << QStringList {"<META NAME=\"author\" CONTENT=\"Ann\">", "<META NAME=\"expires\" CONTENT=\"0\">",
                        "<META NAME=\"page-type\" CONTENT=\"My own kind\">"};
}

void TestMetaTagGenerator::generate()
{
    QFETCH(QString, author);
    QFETCH(QString, pageType);
    QFETCH(int, robots);
    QFETCH(int, expires);
    QFETCH(QStringList, lines);
    ScriptedMessages messages;
    Fixture f;
    f.window.setText(Input::MTauthor, author);
    f.window.setText(Input::MTpagetype, pageType);
    f.window.setItemIndex(Input::MTrobots, robots);
    f.window.setItemIndex(Input::MTexpiresInfo, expires);
    f.window.generate();
    // The output is split at '\n' so it can be compared line by line with the engine's list.
    QCOMPARE(f.window.output()->toPlainText().split(QLatin1Char('\n')), lines);

    TLastInfo info;
    info.Author = author;
    info.PageType = pageType;
    info.Robots = robots;
    info.ExpiresMode = expires;
    QStringList engine;
    // GenerateLines returns true here and fills engine, which must match the window's lines
    // exactly.
    QVERIFY(info.GenerateLines(engine));
    QCOMPARE(engine, lines);
}

// A value set by the program (an import) is never cut: it shows red until shortened,
// and the check stops once nothing is over its limit.
void TestMetaTagGenerator::lengthCheck()
{
    ScriptedMessages messages;
    Fixture f;
    f.window.show();
    f.window.setText(Input::MTauthor, QString(70, QLatin1Char('a')));
    // The three lengths sit at the limits. 70 for author is over, since 64 is later accepted. 256
    // for keywords is over, while 255 is accepted. 255 for description is within its limit.
    f.window.setText(Input::MTkeywords, QString(256, QLatin1Char('k')));
    f.window.setText(Input::MTdescription, QString(255, QLatin1Char('d')));
    f.window.startLengthCheck();
    // setText does not cut, so the author keeps all 70 characters while marked.
    QCOMPARE(f.window.text(Input::MTauthor).size(), 70);
    QVERIFY(f.window.isMarkedOverLimit(Input::MTauthor));
    QVERIFY(f.window.isMarkedOverLimit(Input::MTkeywords)); // 256 is not fewer than 256
    QVERIFY(!f.window.isMarkedOverLimit(Input::MTdescription));
    QVERIFY(f.window.lengthCheckRunning());
    f.window.setText(Input::MTauthor, QString(64, QLatin1Char('a')));
    f.window.checkLengths();
    QVERIFY(!f.window.isMarkedOverLimit(Input::MTauthor));
    // The check keeps running while any input, here keywords, is still over its limit.
    QVERIFY(f.window.lengthCheckRunning());
    f.window.setText(Input::MTkeywords, QString(255, QLatin1Char('k')));
    f.window.checkLengths();
    // Once keywords are down to 255, nothing is over, and checkLengths stops the check.
    QVERIFY(!f.window.lengthCheckRunning());
    // Hidden, the check does not run.
    f.window.setText(Input::MTauthor, QString(70, QLatin1Char('a')));
    f.window.startLengthCheck();
    // Hiding the window stops a running check.
    f.window.hide();
    QVERIFY(!f.window.lengthCheckRunning());
}

void TestMetaTagGenerator::memoTypingLimit()
{
    ScriptedMessages messages;
    Fixture f;
    f.window.show();
    auto* memo = f.window.findChild<QPlainTextEdit*>("MemoKeys");
    memo->setPlainText(QString(254, QLatin1Char('k')));
    memo->moveCursor(QTextCursor::End);
    // 254 characters plus the four typed ones stop at 256, so only two of the keys are taken.
    QTest::keyClicks(memo, QStringLiteral("abcd"));
    QCOMPARE(memo->toPlainText().size(), 256);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    memo->selectAll();
    // Pasting over a selection replaces all of it, so the result is just "pasted".
    memo->paste();
    QCOMPARE(memo->toPlainText(), QStringLiteral("pasted"));
    memo->setPlainText(QString(250, QLatin1Char('k')));
    memo->moveCursor(QTextCursor::End);
    // 250 plus the six pasted characters make exactly 256. The second paste adds nothing more.
    memo->paste();
    QCOMPARE(memo->toPlainText(), QString(250, QLatin1Char('k')) + QStringLiteral("pasted"));
    memo->paste();
    QCOMPARE(memo->toPlainText().size(), 256);
}

// Saved twice under one name in another case: one entry in the project's list, the
// project marked changed; loading gives the values back.
void TestMetaTagGenerator::saveAndLoad()
{
    ScriptedMessages messages;
    ScriptedFileDialogs dialogs;
    Fixture f;
    f.window.setText(Input::MTauthor, QStringLiteral("Ann Smith"));
    f.window.setText(Input::MTkeywords, QStringLiteral("bread, cake"));
    f.window.setItemIndex(Input::MTrobots, 2);
    const QString path = f.folder.filePath(QStringLiteral("Shop.mtg"));
    // The next file dialog the window opens answers with this path.
    dialogs.answer(path);
    QVERIFY(f.window.save());
    // A successful save marks the project changed and records the file once, titled by its file
    // name.
    QVERIFY(f.project.Geaendert());
    QCOMPARE(f.project.TextFiles().Count(), 1);
    QCOMPARE(f.project.TextFiles().Items(0)->Title(), QStringLiteral("Shop.mtg"));
    QVERIFY(f.folder.read(QStringLiteral("Shop.mtg")).contains("<META NAME=\"author\" CONTENT=\"Ann Smith\">"));

    // The flag is reset so the second save can show that it sets it again.
    f.project.SetGeaendert(false);
    // The same file named in another case (the list compares without regard to case).
    QString otherCase = path;
    otherCase.replace(QStringLiteral("Shop.mtg"), QStringLiteral("SHOP.mtg"));
    dialogs.answer(otherCase);
    QVERIFY(f.window.save());
    QCOMPARE(f.project.TextFiles().Count(), 1);
    // Saving under the same name in other case keeps one entry and replaces its title.
    QCOMPARE(f.project.TextFiles().Items(0)->Title(), QStringLiteral("SHOP.mtg"));
    QVERIFY(f.project.Geaendert());

    f.window.setText(Input::MTauthor, QString());
    // The inputs are cleared before loading, so the load visibly restores the author and robots
    // index 2.
    f.window.setItemIndex(Input::MTrobots, -1);
    dialogs.answer(path);
    QVERIFY(f.window.load());
    QCOMPARE(f.window.text(Input::MTauthor), QStringLiteral("Ann Smith"));
    QCOMPARE(f.window.itemIndex(Input::MTrobots), 2);
    QCOMPARE(messages.texts(), QStringList());
}

void TestMetaTagGenerator::failedSaveRecordsNothing()
{
    ScriptedMessages messages;
    ScriptedFileDialogs dialogs;
    Fixture f;
    f.window.setText(Input::MTauthor, QStringLiteral("Ann"));
    // The folder does not exist, so writing fails. Nothing is recorded, the project stays
    // unchanged and one message is shown.
    dialogs.answer(f.folder.filePath(QStringLiteral("no/such/folder/x.mtg")));
    QVERIFY(!f.window.save());
    QCOMPARE(f.project.TextFiles().Count(), 0);
    QVERIFY(!f.project.Geaendert());
    QCOMPARE(messages.texts().size(), 1);
    // A name without ".mtg" is refused before anything is written or recorded.
    messages.clear();
    // A name ending in .txt is refused. The file is never created and one message is shown.
    dialogs.answer(f.folder.filePath(QStringLiteral("tags.txt")));
    QVERIFY(!f.window.save());
    QCOMPARE(f.project.TextFiles().Count(), 0);
    QVERIFY(!QFileInfo::exists(f.folder.filePath(QStringLiteral("tags.txt"))));
    QCOMPARE(messages.texts().size(), 1);
}

void TestMetaTagGenerator::importFromDetailsAndFile()
{
    ScriptedMessages messages;
    Fixture f;
    TProjektDetails& d = f.project.ProjektDetails();
    d.SetFirstLastNameWebMaster(QStringLiteral("Web Master"));
    d.SetCompany(QStringLiteral("Firm Ltd"));
    d.SetDescriptionLong(QStringLiteral("Long text"));
    f.window.importFromDetails();
    QCOMPARE(f.window.text(Input::MTauthor), QStringLiteral("Web Master"));
    QCOMPARE(f.window.text(Input::MTpublisher), QStringLiteral("Firm Ltd"));
    QCOMPARE(f.window.text(Input::MTcopyright), QStringLiteral("Firm Ltd"));
    QCOMPARE(f.window.text(Input::MTdescription), QStringLiteral("Long text"));
    QCOMPARE(messages.texts(), QStringList());

    // From a details file, after the question whether to overwrite.
    const QString file = f.folder.filePath(QStringLiteral("other.sit"));
    {
        // The block ends the container's life after SaveProjects, so the file is complete before
        // the import reads it. Its one project has only a company set.
        TSdProjectContainer other;
        other.SetFilename(file);
        other.AddProject()->ProjektDetails().SetCompany(QStringLiteral("Other Company"));
        other.SaveProjects();
    }
    // Queued for the overwrite question that importFromDetailsFile asks first.
    messages.answer(Result::Yes);
    QVERIFY(f.window.importFromDetailsFile(file));
    QCOMPARE(messages.texts(), QStringList {"Overwrite current meta tags?"});
    QCOMPARE(f.window.text(Input::MTpublisher), QStringLiteral("Other Company"));
    QCOMPARE(f.window.text(Input::MTauthor), QStringLiteral("Web Master")); // no value there

    // A project without any of the values: the question leads to the details.
    bool detailsShown = false;
    // With every source value empty, a Yes to the question calls this callback instead of filling
    // inputs.
    f.window.setShowDetails([&detailsShown] { detailsShown = true; });
    for (Input input : {Input::MTauthor, Input::MTpublisher, Input::MTcopyright, Input::MTdescription})
        f.window.setText(input, QString());
    // The details are reset, with category and web type set to -1 and page topic and type cleared,
    // so the project offers nothing to import.
    f.project.ProjektDetails() = TProjektDetails();
    f.project.ProjektDetails().SetCategory(-1);
    f.project.ProjektDetails().SetWebtype(-1);
    f.window.setText(Input::MTpagetopic, QString());
    f.window.setText(Input::MTpagetype, QString());
    messages.clear();
    messages.answer(Result::Yes);
    f.window.importFromDetails();
    QVERIFY(detailsShown);
}

void TestMetaTagGenerator::importFromHtmlFile()
{
    ScriptedMessages messages;
    Fixture f;
    f.window.show();
    // The author meta is 70 characters long, over the author limit. The robots content
    // noindex,follow maps to index 2.
    const QString page = f.folder.write(QStringLiteral("page.html"),
        "<html><head><meta name=\"author\" content=\"" + QByteArray(70, 'x') + "\">"
        "<meta name=\"robots\" content=\"noindex,follow\"></head></html>");
    QVERIFY(f.window.importFromHtmlFile(page));
    QCOMPARE(f.window.text(Input::MTauthor), QString(70, QLatin1Char('x')));
    QCOMPARE(f.window.itemIndex(Input::MTrobots), 2);
    QVERIFY(f.window.isMarkedOverLimit(Input::MTauthor));
    // An import starts the length check itself, marking the author as over its limit.
    QVERIFY(f.window.lengthCheckRunning());
}

void TestMetaTagGenerator::importFromUrl()
{
    ScriptedMessages messages;
    Fixture f;
    HttpTestServer server;
    server.setReply("/page", HttpTestServer::Reply::ok("<html><head><meta name=\"publisher\" content=\"Served\">"
                                                       "</head></html>"));
    QVERIFY(f.window.importFromUrl(server.url(QStringLiteral("/page"))));
    QCOMPARE(f.window.text(Input::MTpublisher), QStringLiteral("Served"));

    // A page that cannot be fetched: the error with code and reason, the inputs as they were.
    QVERIFY(!f.window.importFromUrl(server.url(QStringLiteral("/missing"))));
    QCOMPARE(f.window.text(Input::MTpublisher), QStringLiteral("Served"));
    QCOMPARE(messages.texts().size(), 1);
    // Lines in the message are separated by '\r'. The first line is the connection hint, and the
    // second starts with the error code.
    QVERIFY2(messages.texts().constFirst().startsWith(QStringLiteral("Please ensure that you are connected to the Internet.\rError code: 404 (")),
             qPrintable(messages.texts().constFirst()));
}

void TestMetaTagGenerator::expiryDateInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("shown");
    // The same date in three short formats, each with the four-digit year.
    QTest::newRow("English") << int(TdmStorage::English) << QStringLiteral("12/13/2026");
    QTest::newRow("German") << int(TdmStorage::German) << QStringLiteral("13.12.2026");
    QTest::newRow("French") << int(TdmStorage::French) << QStringLiteral("13/12/2026");
}

// The expiry date picker writes the short date of the interface language with the whole
// year, also after switching the language with the window open.
void TestMetaTagGenerator::expiryDateInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, shown);
    TdmStorage storage;
    Fixture f;
    f.window.show();
    // The language is switched after the window is shown. processEvents lets the open window
    // follow the switch before its texts are read.
    storage.setLanguage(language);
    QApplication::processEvents();
    auto* picker = f.window.findChild<QDateEdit*>(QStringLiteral("dtpExpires"));
    QVERIFY(picker);
    picker->setDate(QDate(2026, 12, 13));
    QCOMPARE(picker->text(), shown);
    // The picker must be at least 20 pixels wider than the date text. The same margin is then
    // checked for every item of the indexing list.
    QVERIFY(picker->width() >= picker->fontMetrics().horizontalAdvance(shown) + 20);
    f.window.findChild<QRadioButton*>(QStringLiteral("rbExpires2"))->click();
    auto* indexing = f.window.findChild<QComboBox*>(QStringLiteral("ComboBoxIndizierung"));
    for (int i = 0; i < indexing->count(); ++i)
        QVERIFY2(indexing->width() >= indexing->fontMetrics().horizontalAdvance(indexing->itemText(i)) + 20,
                 qPrintable(indexing->itemText(i)));
    // The last item is chosen and the layout is allowed to update before the picture is taken. The
    // file name carries the language's code.
    indexing->setCurrentIndex(indexing->count() - 1);
    QApplication::processEvents(); // the layout follows the new texts
    saveShot(&f.window, QStringLiteral("metatags_%1.png").arg(TdmStorage::languageCode(language)));
}

void TestMetaTagGenerator::importFromUrlFailureInOwnWords_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("stall");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("details");
    const int en = TdmStorage::English, de = TdmStorage::German, fr = TdmStorage::French;
    QTest::newRow("refused, English") << en << false << QStringLiteral("The server could not be reached")
                                      << QStringLiteral("Details: ");
    QTest::newRow("refused, German") << de << false << QStringLiteral("Der Server ist nicht erreichbar")
                                     << QStringLiteral("Details: ");
    QTest::newRow("refused, French") << fr << false << QStringLiteral("Le serveur est injoignable")
                                     << QStringLiteral("Détails : ");
    QTest::newRow("silent, English") << en << true << QStringLiteral("The server did not answer in time")
                                     << QStringLiteral("Details: ");
    QTest::newRow("silent, German") << de << true
                                    << QStringLiteral("Der Server hat nicht rechtzeitig geantwortet")
                                    << QStringLiteral("Details: ");
    QTest::newRow("silent, French") << fr << true << QStringLiteral("Le serveur n'a pas répondu à temps")
                                    << QStringLiteral("Détails : ");
}

// A fetch that gets no reply: the reason in the program's own words of the interface
// language, the network library's text only as the detail line.
void TestMetaTagGenerator::importFromUrlFailureInOwnWords()
{
    QFETCH(int, language);
    QFETCH(bool, stall);
    QFETCH(QString, reason);
    QFETCH(QString, details);
    TdmStorage storage;
    storage.setLanguage(language);
    ScriptedMessages messages;
    Fixture f;
    // A time-out of 1 keeps the stalled case short.
    f.settings.timeOut = 1;
    HttpTestServer server;
    HttpTestServer::Reply silent;
    silent.stall = true;
    server.setReply("/silent", silent);
    QString address = server.url(QStringLiteral("/silent"));
    if (!stall) {
        // This server lives only inside the block. Its port is read while it listens, and the
        // server is gone at the block's end, so connecting to that port is refused.
        HttpTestServer closed; // a port that was free a moment ago and is closed now
        address = QStringLiteral("http://127.0.0.1:%1/").arg(closed.port());
    }
    QVERIFY(!f.window.importFromUrl(address));
    QCOMPARE(messages.texts().size(), 1);
    // The message has three lines. With no HTTP reply, the second line ends in code 0 and the
    // reason in the interface language. The third line starts with the details label and holds
    // more text after it.
    const QStringList lines = messages.texts().constFirst().split(QLatin1Char('\r'));
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[1].endsWith(QStringLiteral(" 0 (%1).").arg(reason)), qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(details), qPrintable(lines[2]));
    QVERIFY(lines[2].size() > details.size());
}

void TestMetaTagGenerator::dropRules()
{
    ScriptedMessages messages;
    TestFolder folder;
    TRegistryEintraege settings(folder.path());
    const QString page = folder.write(QStringLiteral("site/index.html"), "<html><head></head></html>");
    const QString tags = folder.write(QStringLiteral("tags.mtg"), "<META NAME=\"author\" CONTENT=\"A\">\r\n");
    // A drop is accepted only onto an existing file ending in .html or .htm, in any case, and only
    // with a non-empty source. A folder, a missing file, an empty source and a .txt file are all
    // refused.
    QVERIFY(TfrmMTExplorer::acceptsDrop(tags, page));
    QVERIFY(!TfrmMTExplorer::acceptsDrop(tags, folder.filePath(QStringLiteral("site"))));
    QVERIFY(!TfrmMTExplorer::acceptsDrop(tags, folder.filePath(QStringLiteral("gone.html"))));
    QVERIFY(!TfrmMTExplorer::acceptsDrop(QString(), page));
    const QString notHtml = folder.write(QStringLiteral("site/notes.txt"), "text");
    const QString upper = folder.write(QStringLiteral("site/OLD.HTM"), "<html><head></head></html>");
    QVERIFY(!TfrmMTExplorer::acceptsDrop(tags, notHtml));
    QVERIFY(TfrmMTExplorer::acceptsDrop(tags, upper));

    TfrmMTExplorer explorer(settings);
    // The same file under another name: a symbolic link and a path with "..".
    QVERIFY(QFile::link(page, folder.filePath(QStringLiteral("link.html"))));
    for (const QString& same : {folder.filePath(QStringLiteral("link.html")),
                                folder.filePath(QStringLiteral("site/../site/index.html"))}) {
        messages.clear();
        // Both the link and the path with ".." lead to the page itself. Each drop is refused with
        // the same message, and the page's bytes stay unchanged.
        QVERIFY(!explorer.dropOnto(same, page));
        QCOMPARE(messages.texts(), QStringList {"Source and target file must not be identical!"});
    }
    QCOMPARE(folder.read(QStringLiteral("site/index.html")), QByteArray("<html><head></head></html>"));
    // The folders start in the home folder; patterns ignore case.
    QCOMPARE(QDir(explorer.sourceFolder()), QDir::home());
    explorer.addProjectFile(QStringLiteral("tags.mtg"), tags);
    // Adding a project file switches the source choice to 1.
    QCOMPARE(explorer.sourceChoice(), 1);
}

// A copy of a real page: after the drop only its HEAD has new lines; every byte before
// and after them is as it was, line ends included.
void TestMetaTagGenerator::insertsIntoRealPage()
{
    ScriptedMessages messages;
    TestFolder folder;
    TRegistryEintraege settings(folder.path());
    // The page is a copy of a test fixture, so its bytes, including its line ends, are known in
    // advance.
    const QByteArray original = TestFolder::fixtureBytes(QStringLiteral("metatags/blog.html"));
    const QString page = folder.write(QStringLiteral("blog.html"), original);
    const QString tags = folder.write(QStringLiteral("tags.mtg"), "<META NAME=\"robots\" CONTENT=\"INDEX,FOLLOW\">\r\n");
    TfrmMTExplorer explorer(settings);
    // The two answers are used in order: first for the insert question, then for the question
    // about the page's existing meta tags.
    messages.answer({Result::Yes, Result::Yes}); // insert; the page has meta tags already
    QVERIFY(explorer.dropOnto(tags, page));
    const QByteArray after = folder.read(QStringLiteral("blog.html"));
    // The new line goes after the character set declaration, which stays first.
    const qsizetype charset = original.indexOf("<meta charset=\"utf-8\">");
    QVERIFY(charset > original.indexOf("<head>"));
    const qsizetype head = charset + qsizetype(qstrlen("<meta charset=\"utf-8\">"));
    // The new line uses the page's own line end: "\r\n" if the page contains any, otherwise "\n".
    const QByteArray lineEnd = original.contains("\r\n") ? "\r\n" : "\n";
    // The expected result is every byte up to the end of the charset tag, then a line end, the new
    // tag, another line end, and the rest of the original unchanged.
    QCOMPARE(after, original.left(head) + lineEnd + "<META NAME=\"robots\" CONTENT=\"INDEX,FOLLOW\">" + lineEnd
                        + original.mid(head));
}

// F1 in an input of the generator opens the generator's topic, not the contents.
void TestMetaTagGenerator::f1OpensTheModulesTopic()
{
    HelpSystem& help = HelpSystem::instance();
    // In record-only mode, help requests are stored in requests instead of opening help.
    help.setRecordOnly(true);
    Fixture f;
    f.window.show();
    // The window is activated so that the F1 key reaches the focused input.
    QApplication::setActiveWindow(&f.window);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    const QList<QLineEdit*> inputs = f.window.findChildren<QLineEdit*>();
    QVERIFY(!inputs.isEmpty());
    QLineEdit* input = inputs.constFirst();
    input->setFocus(Qt::OtherFocusReason);
    // Requests from before are dropped, so only the one caused by F1 is compared.
    help.requests.clear();
    QTest::keyClick(input, Qt::Key_F1);
    QCOMPARE(help.requests, QStringList { QStringLiteral("topic 740") });
    // Record-only mode is switched off again for the tests that follow.
    help.setRecordOnly(false);
}

QTEST_MAIN(TestMetaTagGenerator)
#include "tst_MetaTagGenerator.moc"
