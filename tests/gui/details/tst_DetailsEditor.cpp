// The site details editor: every detail from a project file through the form back into a
// saved file, the modified flag, the checks on leaving an input, the first-time hints,
// the sections and the mnemonics.

#include "core/app/TdmStorage.h"
#include "core/details/CodeTables.h"
#include "core/platform/IniFile.h"
#include "core/platform/Platform.h"
#include "gui/app/HelpSystem.h"
#include "support/HttpTestServer.h"
#include "core/project/TSdProjectContainer.h"
#include "core/project/TSdProjectData.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/TGrafikButton.h"
#include "gui/app/TfrmDetailErklaerung.h"
#include "gui/details/CodeListControls.h"
#include "gui/details/THistoryEdit.h"
#include "gui/details/TSdKategorien.h"
#include "gui/details/TfrmKenndaten.h"
#include "gui/metatags/TfrmKeywords.h"
#include "support/MnemonicCheck.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using Result = Messages::Result;
using Field = TProjektDetails::Field;

namespace {

// Builds one details editor wired to a project held by the test, with settings stored in a
// temporary folder. Members are initialised in declaration order, so the folder exists before the
// settings use its path. Because `editor` is declared last, it is destroyed first, while the
// project and the lists its callbacks write into still exist.
struct Fixture
{
    TestFolder folder;
    // Takes the folder's path, so it must stay declared after `folder`.
    TRegistryEintraege settings { folder.path() };
    TSdProjectData project;
    // Every status-bar text the editor sends through the host, in order; tests clear it before the
    // step they check.
    QStringList statusTexts;
    // Every description text the editor sends through the host; the last entry is what the editor
    // currently describes.
    QStringList descriptions;
    // Module number as the host reports it; `showDetailsModule` sets it back to 1, which lets
    // `showSection` prove that a section switch also brings the details module forward.
    int module = 1;
    std::unique_ptr<TfrmKenndaten> editor;

    Fixture()
    {
        // Each callback captures `this`, so the editor reads and writes this fixture's project,
        // lists and module number for its whole life.
        TfrmKenndaten::Host host;
        host.project = [this] { return &project; };
        host.statusText = [this](const QString& t) { statusTexts << t; };
        host.describe = [this](const QString& t) { descriptions << t; };
        host.currentModule = [this] { return module; };
        host.showDetailsModule = [this] { module = 1; };
        editor = std::make_unique<TfrmKenndaten>(settings, std::move(host));
        // Language 1 is applied before any test looks at texts; `mnemonics` applies its own
        // language again on top.
        editor->ApplyLanguage(1);
        // Fixed size, so layout-dependent behaviour such as focus moves and mnemonic checks starts
        // from the same geometry in every test.
        editor->resize(800, 520);
    }

    // Looks a child up by object name and type; `findChild` gives null when no child has that name
    // and type, so the caller must ask for the right widget class.
    template<class T = QLineEdit> T* input(const char* name) const
    {
        return editor->findChild<T*>(QLatin1String(name));
    }

    // Waits until the window is really active, because focus moves and key clicks only reach
    // widgets of an active window. A failed QVERIFY returns from this helper only; the failure is
    // still recorded for the calling test.
    void showActive()
    {
        editor->show();
        QApplication::setActiveWindow(editor.get());
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    }
};

// Fills every text detail with a value derived from its field name and padded to `length`. Integer
// fields, `AKeywords` and `NameVorname` are skipped. The URL, the long description, the codes and
// the integers are then set separately.
void fillEveryDetail(TProjektDetails& d, int length)
{
    // Repeats `base` joined by '-' until the text reaches at least `length`, then cuts it to
    // `length`, but never below the size of `base`. For "Title" with length 3 the loop never runs
    // and the result stays "Title". With length 12 it builds "Title-Title-Title" (17) and keeps
    // "Title-Title-".
    auto text = [length](const char* base) {
        QString s = QLatin1String(base);
        while (s.size() < length)
            s += QLatin1Char('-') + QLatin1String(base);
        return s.left(qMax(length, int(qstrlen(base))));
    };
    for (int i = 0; i < TProjektDetails::FieldCount; ++i) {
        const auto field = Field(i);
        if (TProjektDetails::isIntegerField(field) || field == Field::AKeywords
            || field == Field::NameVorname)
            continue;
        d.SetText(field, text(TProjektDetails::fieldName(field).data()));
    }
    // With length 300 this URL is longer than URLEdit's typing limit of 255, which the round trip
    // has to survive.
    d.SetURL(text("http://www.example.com/"));
    // Uses "\r\n" line breaks, so the round trip can check that the memo's line-break handling
    // loses nothing when the text goes back into the project.
    d.SetDescriptionLong(text("First line") + QLatin1String("\r\nSecond line\r\n") + text("third"));
    d.SetLanguage(1);
    d.SetWebtype(2);
    // Takes a real code from the sixth row of the country table, so the table needs at least six
    // rows.
    d.SetCountry(CodeTables::rows(CodeTables::Table::Country).at(5).code);
    d.SetCategory(42);
    d.SetGreeting(1);
    d.SetAge(42);
}

// Message boxes that behave as modal ones do: while a question is open, the event loop
// runs (timers fire, posted steps run). Records what hints were shown while it was open.
class ModalMessages final : public Messages
{
public:
    // Installs itself as the platform's message handler for its lifetime. The destructor
    // uninstalls it, so the next test starts without it.
    ModalMessages() { Platform::setMessages(this); }
    ~ModalMessages() override { Platform::setMessages(nullptr); }

    // Records the text and runs the event loop for 50 ms, as a modal box would. Any hint added to
    // `s_shown` in that time counts as shown while the question was open. The answer is the next
    // scripted one.
    Result show(Kind, const QString& text, Buttons) override
    {
        texts << text;
        const qsizetype hintsBefore = TfrmDetailErklaerung::s_shown.size();
        QTest::qWait(50);
        if (TfrmDetailErklaerung::s_shown.size() != hintsBefore)
            hintsWhileOpen << text;
        // Once the scripted answers run out, every further question is answered No.
        return answers.isEmpty() ? Result::No : answers.takeFirst();
    }

    // Consumed front to back, one per question.
    QList<Result> answers;
    QStringList texts;
    // Texts of the questions during which at least one first-time hint appeared; the tests expect
    // this to stay empty.
    QStringList hintsWhileOpen;
};

} // namespace

class TestDetailsEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function. Hints are only recorded into `s_shown`, not shown, and the
    // list is emptied so each test sees only its own hints.
    void init()
    {
        TfrmDetailErklaerung::s_recordOnly = true;
        TfrmDetailErklaerung::s_shown.clear();
    }
    void objectNames();
    void roundTripThroughFile_data();
    void roundTripThroughFile();
    void ageAndCategoryRules_data();
    void ageAndCategoryRules();
    void modifiedFlag();
    void keyButtonKeepsEarlierChange();
    void leavingChecks_data();
    void leavingChecks();
    void leavingByTabMovesFocusBack();
    void keyFilters();
    void keywordsMemoExplains();
    void enteringShowsTexts();
    void firstTimeHints();
    void checkAnswersBeforeTheNextInputIsEntered_data();
    void checkAnswersBeforeTheNextInputIsEntered();
    void siteCheckerWaitsForTheAddressCheck_data();
    void siteCheckerWaitsForTheAddressCheck();
    void f1OpensTheModulesTopic();
    void tabFollowsTheForm_data();
    void tabFollowsTheForm();
    void passwordKeepsNoHistory();
    void showSection();
    void mnemonics_data();
    void mnemonics();
};

void TestDetailsEditor::objectNames()
{
    // Each input's array index is its tag: the test checks the object name, the "Tag" property and
    // `input(tag)` against each other.
    Fixture f;
    const char* names[] = { "TitleEdit",          "URLEdit",         "DescriptionShortEdit",
                            "DescriptionMemo",    "KeywordsMemo",    "LanguageCombo",
                            "webtypecombo",       "KategorienCombo", "FirstNameEdit",
                            "LastNameEdit",       nullptr,           "GreetingCombo",
                            "title_personEdit",   "ageEdit",         "NameVornameWebMasterEdit",
                            "WebmasterEmailEdit", "passwordedit",    "CompanyEdit",
                            "emailEdit",          "countryCombo",    "StateEdit",
                            "AddressEdit",        "PostcodeEdit",    "CityEdit",
                            "phoneEdit",          "FaxEdit",         "mobileEdit",
                            "tollfreeEdit",       "productsEdit",    "btnkeywoerter" };
    // Slot 10 holds null and is skipped, so the 29 named tags from 0 to 29 are checked.
    for (int tag = 0; tag < 30; ++tag) {
        if (!names[tag])
            continue;
        QWidget* w = f.editor->findChild<QWidget*>(QLatin1String(names[tag]));
        QVERIFY2(w, names[tag]);
        QCOMPARE(w->property("Tag").toInt(), tag);
        QCOMPARE(f.editor->input(tag), w);
    }
    // Group boxes, panels, the toolbar and the check button only need to exist under these names.
    for (const char* name : { "grpBoxWebsite", "grpBoxKenndaten", "grpBoxWebmaster", "grpBoxFirma",
                              "PanelDetailSchaltflaechen", "GB_Website", "GB_Person",
                              "GB_Webmaster", "GB_Firma", "ToolBarKenndaten", "btnURLPruefen" })
        QVERIFY2(f.editor->findChild<QWidget*>(QLatin1String(name)), name);
    // Typing limits per input. The cast to `LimitedLineEdit` requires each named input to be of
    // that class.
    const struct
    {
        const char* name;
        int limit;
    } limits[] = { { "TitleEdit", 150 },
                   { "URLEdit", 255 },
                   { "DescriptionShortEdit", 60 },
                   { "FirstNameEdit", 30 },
                   { "NameVornameWebMasterEdit", 100 },
                   { "WebmasterEmailEdit", 60 },
                   { "passwordedit", 60 },
                   { "CompanyEdit", 50 },
                   { "PostcodeEdit", 15 },
                   { "CityEdit", 50 },
                   { "productsEdit", 50 } };
    for (const auto& l : limits)
        QCOMPARE(f.input<LimitedLineEdit>(l.name)->limit(), l.limit);
    // The webmaster name input keeps its history under a section name that differs from its object
    // name.
    QCOMPARE(f.input<THistoryEdit>("NameVornameWebMasterEdit")->persist().section,
             QStringLiteral("FirstLastWebMasterEdit"));
}

// A project file read into the form and written back from it holds every detail
// unchanged, values longer than an input's typing limit included.
void TestDetailsEditor::roundTripThroughFile_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("greeting");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("category");
    // Short values, salutation 0, language 1 and category 42 all stay inside their lists.
    QTest::newRow("short values") << 3 << 0 << 1 << 42;
    // 300 characters is more than every typing limit listed in `objectNames` (the largest is 255),
    // so the form must keep text it would not let the user type.
    QTest::newRow("longer than every typing limit") << 300 << 1 << 2 << 146;
    // -1 stands for "none chosen" for both salutation and category and must come back as -1.
    QTest::newRow("no salutation, no category") << 10 << -1 << 3 << -1;
    // Codes that no list entry carries must still survive the trip through the combo boxes
    // unchanged.
    QTest::newRow("codes the lists do not know") << 10 << 7 << 9999 << 19;
}

void TestDetailsEditor::roundTripThroughFile()
{
    QFETCH(int, length);
    QFETCH(int, greeting);
    QFETCH(int, language);
    QFETCH(int, category);
    // Answers any message box the editor might open, so the test never blocks on one.
    ScriptedMessages messages;
    Fixture f;
    const QString first = f.folder.filePath(QStringLiteral("first.sit"));
    const QString second = f.folder.filePath(QStringLiteral("second.sit"));
    // Copy of the details as written to the first file; every field read back from the second file
    // is compared with it.
    TProjektDetails original;
    {
        TSdProjectContainer container;
        container.SetFilename(first);
        TProjektDetails& d = container.AddProject()->ProjektDetails();
        fillEveryDetail(d, length);
        d.SetGreeting(greeting);
        d.SetLanguage(language);
        d.SetCategory(category);
        // The container lives only inside this block, so the file is fully written before it is
        // read again.
        container.SaveProjects();
        original = d;
    }

    // A project shown before must leave nothing behind in the form.
    TSdProjectData other;
    other.ProjektDetails().SetLanguage(2);
    other.ProjektDetails().SetGreeting(0);
    other.ProjektDetails().SetCategory(5);
    // Loading another project first fills the combos and inputs with different values. Every input
    // therefore has to be overwritten by the next `ProjectToForm`, or stale values would reach the
    // saved file.
    f.editor->ProjectToForm(other);

    // Reopens the file written above; the project read from it is what the form shows.
    TSdProjectContainer container(first, true);
    TSdProjectData* project = container.Project(0);
    f.editor->ProjectToForm(*project);
    QCOMPARE(f.input("TitleEdit")->text(), original.Title());
    // The memo holds plain line breaks. With the two "\r\n" pairs built in `fillEveryDetail`, its
    // text is exactly two characters shorter than the stored description.
    QCOMPARE(f.input<QPlainTextEdit>("DescriptionMemo")->toPlainText().size(),
             original.DescriptionLong().size()
                 - original.DescriptionLong().count(QLatin1Char('\r')));
    QCOMPARE(f.input<QPlainTextEdit>("KeywordsMemo")->toPlainText(), original.AKeywords());
    // Loading into the form is not a user change, so the modified flag must stay clear.
    QVERIFY(!project->Geaendert());

    // Cleared, so every detail in the second file can only have come back from the form; writing
    // the form back must not set the flag either.
    project->ProjektDetails() = TProjektDetails();
    f.editor->FormToProject(*project);
    QVERIFY(!project->Geaendert());
    container.SetFilename(second);
    container.SaveProjects();

    TSdProjectContainer saved(second, true);
    const TProjektDetails& back = saved.Project(0)->ProjektDetails();
    // Compares by field type, the integer fields as numbers and all others as text, so each detail
    // is checked once.
    for (int i = 0; i < TProjektDetails::FieldCount; ++i) {
        const auto field = Field(i);
        if (TProjektDetails::isIntegerField(field))
            QCOMPARE(back.Integer(field), original.Integer(field));
        else
            QCOMPARE(back.Text(field), original.Text(field));
    }
}

// The age and category rules of the two directions.
void TestDetailsEditor::ageAndCategoryRules_data()
{
    QTest::addColumn<int>("storedAge");
    QTest::addColumn<QString>("typedAge");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("storedCategory");
    QTest::addColumn<int>("category");
    // A null `typedAge` means the test types nothing. A stored category of 0 comes back from the
    // form as -1, as does the negative -7 in the next row.
    QTest::newRow("age 0 shows as 0") << 0 << QString() << 0 << 0 << -1;
    // An empty, non-null text is typed, and `Age` keeps the stored 33.
    QTest::newRow("empty age leaves Age") << 33 << "" << 33 << -7 << -1;
    QTest::newRow("typed age") << 33 << "57" << 57 << 146 << 146;
    // Text that is not a number also leaves the stored age in place, while a stored category of
    // 131 comes back unchanged.
    QTest::newRow("not a number leaves Age") << 33 << "5x" << 33 << 131 << 131;
}

void TestDetailsEditor::ageAndCategoryRules()
{
    QFETCH(int, storedAge);
    QFETCH(QString, typedAge);
    QFETCH(int, age);
    QFETCH(int, storedCategory);
    QFETCH(int, category);
    Fixture f;
    f.project.ProjektDetails().SetAge(storedAge);
    f.project.ProjektDetails().SetCategory(storedCategory);
    f.editor->ProjectToForm(f.project);
    // The stored age is always shown as a number, 0 included.
    QCOMPARE(f.input("ageEdit")->text(), QString::number(storedAge));
    // Tells "type nothing" (null) apart from "type an empty text" (empty but not null).
    if (!typedAge.isNull())
        f.input("ageEdit")->setText(typedAge);
    f.editor->FormToProject(f.project);
    QCOMPARE(f.project.ProjektDetails().Age(), age);
    QCOMPARE(f.project.ProjektDetails().Category(), category);
}

// Geaendert: set by the user's changes only; nothing the program sets clears it.
void TestDetailsEditor::modifiedFlag()
{
    ScriptedMessages messages;
    Fixture f;
    f.showActive();
    // Padded on purpose: loading a title with blanks must not count as a change.
    f.project.ProjektDetails().SetTitle(QStringLiteral("  padded  "));
    f.editor->ProjectToForm(f.project);
    QVERIFY(!f.project.Geaendert());

    // Typed.
    QLineEdit* first = f.input("FirstNameEdit");
    // Section 2 holds the first name input, which has to be visible to receive key clicks.
    f.editor->ShowSection(2);
    QTest::keyClicks(first, QStringLiteral("Ann "));
    QVERIFY(f.project.Geaendert());

    // Trimming and the "http://" prefix are the program's: the flag stays set.
    f.editor->InputLeft(8);
    QCOMPARE(f.project.ProjektDetails().Firstname(), QStringLiteral("Ann"));
    QVERIFY(f.project.Geaendert());
    f.input("URLEdit")->setText(QStringLiteral("www.example.com"));
    f.editor->InputLeft(1);
    QCOMPARE(f.project.ProjektDetails().URL(), QStringLiteral("http://www.example.com"));
    QVERIFY(f.project.Geaendert());

    // Set by the program only: the flag stays clear.
    f.project.SetGeaendert(false);
    // `setText` does not emit `QLineEdit::textEdited` as typing does. Together with the prefix
    // added here, the trimming of CityEdit (tag 23) and a reload, this shows that program-made
    // changes keep the flag clear.
    f.input("URLEdit")->setText(QStringLiteral("www.example.org"));
    f.editor->InputLeft(1);
    f.input("CityEdit")->setText(QStringLiteral(" Town "));
    f.editor->InputLeft(23);
    f.editor->ProjectToForm(f.project);
    QVERIFY(!f.project.Geaendert());

    // A list chosen by the user.
    auto* country = f.input<TLaenderComboBox>("countryCombo");
    // `activated` is the combo box signal for a choice made by the user, so emitting it stands for
    // a user pick. The next `FormToProject` must then store that item's data as the country code.
    Q_EMIT country->activated(3);
    QVERIFY(f.project.Geaendert());
    f.editor->FormToProject(f.project);
    QCOMPARE(f.project.ProjektDetails().country(), country->itemData(3).toInt());

    // Typing in the URL clears the address error.
    f.project.SetGeaendert(false);
    // The URL error flag is set by hand; a single typed character must clear it and set the
    // modified flag.
    f.project.SetURLFehler(true);
    f.editor->ShowSection(1);
    QLineEdit* url = f.input("URLEdit");
    url->setFocus();
    // End first, so the typed character is appended to the text.
    QTest::keyClick(url, Qt::Key_End);
    QTest::keyClick(url, Qt::Key_M);
    QVERIFY(!f.project.URLFehler());
    QVERIFY(f.project.Geaendert());

    // The long description typed in the memo.
    f.project.SetGeaendert(false);
    // Typing in the long description memo counts as a user change, as typing in a line edit does.
    auto* memo = f.input<QPlainTextEdit>("DescriptionMemo");
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("x"));
    QVERIFY(f.project.Geaendert());
}

// The key button: new keywords set the flag; the same keywords keep an earlier change.
void TestDetailsEditor::keyButtonKeepsEarlierChange()
{
    Fixture f;
    f.project.ProjektDetails().SetKey1(QStringLiteral("alpha"));
    f.editor->ProjectToForm(f.project);
    // The zero-delay timer fires once `editKeywords` runs the keyword dialog's event loop. It sets
    // key 2 there and accepts, so the test drives the dialog without a user.
    auto acceptWith = [&f](const QString& key2) {
        QTimer::singleShot(0, f.editor.get(), [&f, key2] {
            TfrmKeywords* dialog = f.editor->keywordEditor();
            dialog->key(2)->setText(key2);
            dialog->accept();
        });
        f.editor->editKeywords();
    };
    // New keywords set the flag, and the read-only memo shows the combined keyword text from the
    // project.
    acceptWith(QStringLiteral("beta"));
    QVERIFY(f.project.Geaendert());
    QCOMPARE(f.project.ProjektDetails().Key2(), QStringLiteral("beta"));
    QCOMPARE(f.input<QPlainTextEdit>("KeywordsMemo")->toPlainText(),
             f.project.ProjektDetails().AKeywords());
    QVERIFY(f.project.ProjektDetails().AKeywords().contains(QLatin1String("beta")));

    // Accepting the same keywords again must not clear a flag that an earlier change set.
    acceptWith(QStringLiteral("beta"));
    QVERIFY(f.project.Geaendert()); // unchanged keywords clear nothing

    // With the flag cleared by hand, accepting unchanged keywords leaves it clear.
    f.project.SetGeaendert(false);
    acceptWith(QStringLiteral("beta"));
    QVERIFY(!f.project.Geaendert());

    // Cancelled: nothing taken.
    QTimer::singleShot(0, f.editor.get(), [&f] {
        f.editor->keywordEditor()->key(3)->setText(QStringLiteral("gamma"));
        f.editor->keywordEditor()->reject();
    });
    f.editor->editKeywords();
    QVERIFY(f.project.ProjektDetails().Key3().isEmpty());
}

// The checks on leaving an input: messages, answers, where the focus goes and what the
// project holds afterwards.
void TestDetailsEditor::leavingChecks_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Result>>("answers");
    QTest::addColumn<QStringList>("messages");
    // With a section number, the editor has jumped back to that section and focused the checked
    // input.
    QTest::addColumn<int>("focusSection"); // 0: the focus stays where it was
    // What the input and the project hold after the check, which may differ from the typed text,
    // as with the prefix or the trimming.
    QTest::addColumn<QString>("stored");

    const QString correct = QStringLiteral("Would you like to correct the error?");
    // Each message ends with the same "correct the error?" question after two `\r` breaks.
    const QString badUrl
        = QStringLiteral(
              "Entered URL is invalid. Enter URL in format 'http://www.example.com'.\r\r")
        + correct;
    // `%1` is filled per row with an example address that fits the input: "webmaster@…" for tag
    // 15, "info@…" for tag 18.
    const QString badMail
        = QStringLiteral(
              "Entered email address is invalid. Enter email address as follows: e.g. '%1'.\r\r")
        + correct;
    const QString goOn = QStringLiteral("Do you wish to continue?");

    QTest::newRow("www. gets its scheme") << 1 << "www.example.com" << QList<Result>()
                                          << QStringList() << 0 << "http://www.example.com";
    // Yes means "correct": the focus goes back to the URL in section 1, and the text stays as
    // typed.
    QTest::newRow("no scheme, corrected") << 1 << "example.com" << QList<Result> { Result::Yes }
                                          << QStringList { badUrl } << 1 << "example.com";
    QTest::newRow("no scheme, left as is") << 1 << "example.com" << QList<Result> { Result::No }
                                           << QStringList { badUrl } << 0 << "example.com";
    // Together with the next row this pins a length limit: the 12-character address is refused and
    // the 13-character one is accepted.
    QTest::newRow("12 characters") << 1 << "http://a.com" << QList<Result> { Result::Yes }
                                   << QStringList { badUrl } << 1 << "http://a.com";
    QTest::newRow("13 characters, known domain")
        << 1 << "http://ab.com" << QList<Result>() << QStringList() << 0 << "http://ab.com";
    QTest::newRow("unknown last label") << 1 << "http://abc.zzq" << QList<Result> { Result::Yes }
                                        << QStringList { badUrl } << 1 << "http://abc.zzq";
    QTest::newRow("newer domain") << 1 << "http://abc.xyz" << QList<Result>() << QStringList() << 0 << "http://abc.xyz";
    // Leading and trailing blanks do not trip the check and are stored as typed.
    QTest::newRow("blanks kept, check ignores them")
        << 1 << " http://www.example.com " << QList<Result>() << QStringList() << 0
        << " http://www.example.com ";
    QTest::newRow("empty URL") << 1 << "" << QList<Result>() << QStringList() << 0 << "";
    QTest::newRow("webmaster mail ok")
        << 15 << "ann@example.de" << QList<Result>() << QStringList() << 0 << "ann@example.de";
    // An unknown last label in the webmaster address is refused; Yes sends the focus back to
    // section 3.
    QTest::newRow("webmaster mail, unknown domain")
        << 15 << "ann@example.zzq" << QList<Result> { Result::Yes }
        << QStringList { badMail.arg("webmaster@example.com") } << 3 << "ann@example.zzq";
    QTest::newRow("webmaster mail gb")
        << 15 << "ann@example.gb" << QList<Result>() << QStringList() << 0 << "ann@example.gb";
    // GeneralEmail (tag 18) lies in section 4, so the section number stays 4 either way; only the
    // focus on the input shows that the editor went back.
    QTest::newRow("general mail digit")
        << 18 << "info@example.d3" << QList<Result> { Result::Yes }
        << QStringList { badMail.arg("info@example.com") } << 4 << "info@example.d3";
    QTest::newRow("general mail not corrected")
        << 18 << "info@example" << QList<Result> { Result::No }
        << QStringList { badMail.arg("info@example.com") } << 0 << "info@example";
    // The title check asks twice: first a note answered Ok, then "continue?". Yes continues, so
    // the focus stays where it was.
    QTest::newRow("title capitals, go on")
        << 0 << "AAAAAAAAAb" << QList<Result> { Result::Ok, Result::Yes }
        << QStringList { "Avoid unnecessary capitals! Most search services do not like them.",
                         goOn }
        << 0 << "AAAAAAAAAb";
    // No to "continue?" returns the focus to the title in section 1.
    QTest::newRow("title dashes, back")
        << 0 << "My -- site" << QList<Result> { Result::Ok, Result::No }
        << QStringList { "Avoid special characters such as *, # or <. Most search services do not "
                         "like them.",
                         goOn }
        << 1 << "My -- site";
    // Four capitals and a single exclamation mark pass without a message, while nine capitals out
    // of ten are refused above.
    QTest::newRow("title four capitals")
        << 0 << "ABCD" << QList<Result>() << QStringList() << 0 << "ABCD";
    QTest::newRow("title one exclamation")
        << 0 << "Hello!" << QList<Result>() << QStringList() << 0 << "Hello!";
    // An age outside 6 to 99 gets one note, answered Ok, and the focus returns to the age in
    // section 2.
    QTest::newRow("age 5") << 13 << "5" << QList<Result> { Result::Ok }
                           << QStringList { "Enter a number between 6 and 99." } << 2 << "5";
    QTest::newRow("age 100") << 13 << "100" << QList<Result> { Result::Ok }
                             << QStringList { "Enter a number between 6 and 99." } << 2 << "100";
    // An empty age is stored as 0 and also written back into the input.
    QTest::newRow("age empty becomes 0")
        << 13 << "" << QList<Result>() << QStringList() << 0 << "0";
    QTest::newRow("age 99") << 13 << "99" << QList<Result>() << QStringList() << 0 << "99";
    // Tag 21 is trimmed on leaving, in the input and in the project alike.
    QTest::newRow("trimmed") << 21 << "  Main Street 1 " << QList<Result>() << QStringList() << 0
                             << "Main Street 1";
}

void TestDetailsEditor::leavingChecks()
{
    QFETCH(int, tag);
    QFETCH(QString, text);
    QFETCH(QList<Result>, answers);
    QFETCH(QStringList, messages);
    QFETCH(int, focusSection);
    QFETCH(QString, stored);
    // Answers are queued in the order the questions are expected; `texts()` later lists every
    // question asked.
    ScriptedMessages script;
    for (Result r : answers)
        script.answer(r);
    Fixture f;
    f.showActive();
    // Starting in section 4 gives the focus a known widget, `elsewhere`. A jump back to sections 1
    // to 3 then shows up in `CurrentSection`.
    f.editor->ShowSection(4);
    QWidget* elsewhere = f.editor->focusWidget();
    // Every tag in the data rows is a line edit, so the cast cannot give null here.
    auto* edit = qobject_cast<QLineEdit*>(f.editor->input(tag));
    edit->setText(text);
    // Calls the leave handler directly, so the check runs without a real focus move.
    f.editor->InputLeft(tag);
    QCOMPARE(script.texts(), messages);
    if (focusSection) {
        QCOMPARE(f.editor->CurrentSection(), focusSection);
        QCOMPARE(QApplication::focusWidget(), edit);
    } else {
        QCOMPARE(f.editor->CurrentSection(), 4);
        QCOMPARE(QApplication::focusWidget(), elsewhere);
    }
    // Whatever the answers were, the checks must still be switched on afterwards.
    QVERIFY(f.editor->ChecksActive());
    QCOMPARE(edit->text(), stored);
    // The age is compared as a number. The other tags map to their text fields, and 21, the only
    // remaining tag in the rows, maps to Address.
    if (tag == 13)
        QCOMPARE(f.project.ProjektDetails().Age(), stored.toInt());
    else
        QCOMPARE(f.project.ProjektDetails().Text(tag == 0        ? Field::Title
                                                     : tag == 1  ? Field::URL
                                                     : tag == 15 ? Field::WebmasterEmail
                                                     : tag == 18 ? Field::GeneralEmail
                                                                 : Field::Address),
                 stored);
}

// Through real focus moves: Tab out of a bad URL, "correct" → the focus is back on it,
// and the input that lost the focus on the way was not checked.
void TestDetailsEditor::leavingByTabMovesFocusBack()
{
    ScriptedMessages script;
    script.answer(Result::Yes);
    Fixture f;
    f.showActive();
    f.editor->ShowSection(1);
    QLineEdit* url = f.input("URLEdit");
    // Enters the URL with a Tab focus reason. Processing events lets the entry handling finish
    // before typing starts.
    url->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // The title loses the focus on the way back to the URL; it would warn if it were checked.
    f.input("TitleEdit")->setText(QStringLiteral("ALL CAPITALS TITLE"));
    QTest::keyClicks(url, QStringLiteral("example.com"));
    // The check after Tab may be posted, so the test waits for the question and for the focus to
    // come back rather than expecting them at once.
    QTest::keyClick(url, Qt::Key_Tab);
    QTRY_COMPARE(script.texts().size(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), url);
    // A short extra wait gives any check of the title, which lost the focus on the way back, a
    // chance to show up; the count must stay at one.
    QTest::qWait(20);
    QCOMPARE(script.texts().size(), 1);
    // "Correct" only moves the focus; the address is stored as typed.
    QCOMPARE(f.project.ProjektDetails().URL(), QStringLiteral("example.com"));

    // Category: none chosen, corrected → focus on the chooser.
    script.clear();
    script.answer(Result::Yes);
    // Tag 7 is the category chooser; with no category chosen, leaving it asks.
    f.editor->InputLeft(7);
    QCOMPARE(script.texts(),
             QStringList { QStringLiteral("Selecting the appropriate category is vital for a "
                                          "successful submission! Select a suitable category."
                                          "\r\rWould you like to correct the error?") });
    QCOMPARE(QApplication::focusWidget(), f.editor->input(7));
    auto* category = f.input<TSdKategorien>("KategorienCombo");
    // Each of these category IDs is still questioned, once each and answered No, while 146 in the
    // next step passes silently.
    for (int id : { 19, 29, 111, 131 }) {
        script.clear();
        script.answer(Result::No);
        category->setKategorieID(id);
        f.editor->InputLeft(7);
        QCOMPARE(script.texts().size(), 1);
    }
    script.clear();
    category->setKategorieID(146);
    f.editor->InputLeft(7);
    QCOMPARE(script.texts(), QStringList());
}

void TestDetailsEditor::keyFilters()
{
    ScriptedMessages script;
    Fixture f;
    f.showActive();
    f.editor->ShowSection(1);
    QLineEdit* url = f.input("URLEdit");
    url->setFocus();
    // The URL filter drops the blank and '#' but keeps '~', '%', '?', '=', '&' and '/'.
    QTest::keyClicks(url, QStringLiteral("http://a b#c.de/~x%20?y=1&z"));
    QCOMPARE(url->text(), QStringLiteral("http://abc.de/~x%20?y=1&z"));

    // Section 3 holds the webmaster inputs.
    f.editor->ShowSection(3);
    QLineEdit* mail = f.input("WebmasterEmailEdit");
    mail->setFocus();
    QTest::keyClicks(mail, QStringLiteral("web.master +shop@example.org"));
    // The blank goes; the plus is part of the address and stays, into the project too.
    QCOMPARE(mail->text(), QStringLiteral("web.master+shop@example.org"));
    f.editor->FormToProject(f.project);
    QCOMPARE(f.project.ProjektDetails().WebmasterEmail(), QStringLiteral("web.master+shop@example.org"));

    f.editor->ShowSection(2);
    QLineEdit* age = f.input("ageEdit");
    age->setFocus();
    age->clear();
    // The age input takes digits only: "4a2" becomes "42".
    QTest::keyClicks(age, QStringLiteral("4a2"));
    QCOMPARE(age->text(), QStringLiteral("42"));
    // Enter runs the age check in place.
    age->setText(QStringLiteral("3"));
    script.answer(Result::Ok);
    QTest::keyClick(age, Qt::Key_Return);
    QCOMPARE(script.texts(), QStringList { QStringLiteral("Enter a number between 6 and 99.") });
    // After the Ok, the whole age text is selected, ready to be typed over.
    QCOMPARE(age->selectedText(), QStringLiteral("3"));
}

void TestDetailsEditor::keywordsMemoExplains()
{
    ScriptedMessages script;
    Fixture f;
    f.project.ProjektDetails().SetKey1(QStringLiteral("one"));
    f.editor->ProjectToForm(f.project);
    f.showActive();
    auto* memo = f.input<QPlainTextEdit>("KeywordsMemo");
    memo->setFocus();
    // A letter triggers the explanation. The following lone Shift must not, since exactly one
    // message is expected.
    QTest::keyClick(memo, Qt::Key_A);
    QTest::keyClick(memo, Qt::Key_Shift);
    QCOMPARE(script.texts(),
             QStringList { QStringLiteral(
                 "This field cannot be edited directly.\r\rClick button with the key icon (right "
                 "of the 'Keywords' field) to enter keywords.") });
    // The memo keeps the project's keyword text, and the flag stays clear, so the key changed
    // nothing.
    QCOMPARE(memo->toPlainText(), f.project.ProjektDetails().AKeywords());
    QVERIFY(!f.project.Geaendert());
}

void TestDetailsEditor::enteringShowsTexts()
{
    Fixture f;
    f.showActive();
    f.editor->ShowSection(3);
    // Lets the focus change from `ShowSection` send its own texts, which are then cleared so only
    // the password's texts are checked.
    QCoreApplication::processEvents();
    f.statusTexts.clear();
    f.descriptions.clear();
    f.input("passwordedit")->setFocus(Qt::TabFocusReason);
    // Entering may be handled through a posted step, so the test waits for the status text.
    QTRY_COMPARE(f.statusTexts,
                 QStringList { QStringLiteral("Enter a password (min. 8 characters).") });
    QVERIFY(f.descriptions.last().startsWith(QLatin1String("Enter a new, random password")));
    // `WndDescription` returns the same text that was last sent to the host.
    QCOMPARE(f.editor->WndDescription(), f.descriptions.last());
    f.input("NameVornameWebMasterEdit")->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(f.statusTexts.last(),
                 QStringLiteral("Enter the first and last name of your webmaster."));
}

// Each hint kind once per run, and only while its switch is on; both e-mail inputs share one.
void TestDetailsEditor::firstTimeHints()
{
    Fixture f;
    // The password hint is off for this run, so tag 16 shows nothing in the first rounds.
    f.settings.setHint(TfrmKenndaten::kHintPassword, false);
    for (int round = 0; round < 2; ++round) {
        // Two rounds over URL, category, both e-mail inputs, password and title. Each kind shows
        // once: URL, category, and one shared e-mail hint for tags 15 and 18. The title has none.
        for (int tag : { 1, 7, 15, 18, 16, 0 })
            f.editor->InputEntered(tag);
    }
    QCOMPARE(TfrmDetailErklaerung::s_shown,
             (QList<int> { TfrmKenndaten::kHintUrl, TfrmKenndaten::kHintCategory,
                           TfrmKenndaten::kHintEmail }));
    // Switched on again later in the run: shown once then.
    f.settings.setHint(TfrmKenndaten::kHintPassword, true);
    f.editor->InputEntered(16);
    f.editor->InputEntered(16);
    QCOMPARE(TfrmDetailErklaerung::s_shown.size(), 4);
    QCOMPARE(TfrmDetailErklaerung::s_shown.last(), TfrmKenndaten::kHintPassword);
}

void TestDetailsEditor::passwordKeepsNoHistory()
{
    ScriptedMessages script;
    const QString secret = QStringLiteral("Secret-Pass-123");
    Fixture f;
    f.showActive();
    f.editor->ShowSection(3);
    auto* password = f.input<THistoryEdit>("passwordedit");
    password->setFocus();
    QTest::keyClicks(password, secret);
    // Return and then leaving the input give the history edit the chances to store an entry that a
    // normal input would take.
    QTest::keyClick(password, Qt::Key_Return);
    f.input("NameVornameWebMasterEdit")->setFocus(Qt::TabFocusReason);
    QTest::qWait(10);
    QCOMPARE(f.project.ProjektDetails().Password(), secret);
    // The password input keeps no history entries even after the value reached the project.
    QVERIFY(password->entries().isEmpty());
    const QString historyFile = THistoryEdit::historyFile(f.settings);
    // Destroying the editor before reading means whatever it writes while being destroyed is on
    // disk. The content check runs only if the file can be opened.
    f.editor.reset();
    QFile file(historyFile);
    if (file.open(QIODevice::ReadOnly))
        QVERIFY(!file.readAll().contains(secret.toUtf8()));
}

void TestDetailsEditor::showSection()
{
    Fixture f;
    f.showActive();
    // Another module is current, so each `ShowSection` has to call `showDetailsModule` and bring
    // the module back to 1.
    f.module = 3;
    const char* first[]
        = { "TitleEdit", "FirstNameEdit", "NameVornameWebMasterEdit", "CompanyEdit" };
    for (int section = 4; section >= 1; --section) {
        f.editor->ShowSection(section);
        QCOMPARE(f.module, 1);
        QCOMPARE(f.editor->CurrentSection(), section);
        // Exactly one section box is visible and exactly one section button is selected, both for
        // the chosen section.
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(f.editor->sectionBox(i)->isVisible(), i == section);
            QCOMPARE(f.editor->sectionButton(i)->isSelected(), i == section);
        }
        // The focus lands on the first input of the section shown, listed in `first` by section
        // number.
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(first[section - 1]));
        QCOMPARE(f.descriptions.last(), TfrmKenndaten::sectionText(section));
    }
    // An out-of-range section number ends up showing section 1.
    f.editor->ShowSection(5);
    QCOMPARE(f.editor->CurrentSection(), 1);
    // A click on a section button.
    QTest::mouseClick(f.editor->sectionButton(3), Qt::LeftButton);
    QCOMPARE(f.editor->CurrentSection(), 3);

    // Leading the user to an input by its object name, as the submission start does.
    f.editor->ShowSection(4);
    // Focus can be set on an input found by its object name alone once its section is showing.
    f.editor->findChild<QWidget*>(QStringLiteral("PostcodeEdit"))->setFocus();
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("PostcodeEdit"));
}

void TestDetailsEditor::mnemonics_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(TdmStorage::English);
    QTest::newRow("German") << int(TdmStorage::German);
    QTest::newRow("French") << int(TdmStorage::French);
}

void TestDetailsEditor::mnemonics()
{
    QFETCH(int, language);
    // The language is set for the whole application and switched back to English at the end.
    // Processing events lets the change reach listeners before the editor is built.
    TdmStorage storage;
    storage.setLanguage(language);
    QCoreApplication::processEvents();
    Fixture f;
    f.editor->ApplyLanguage(language);
    QStringList found;
    for (int section = 1; section <= 4; ++section) {
        f.editor->ShowSection(section);
        // Mnemonics are checked per section, so clashes are collected only among the texts of one
        // section shown at a time, and all clashes are reported together.
        found << MnemonicCheck::clashes(QStringLiteral("section %1").arg(section),
                                        MnemonicCheck::dialogTexts(f.editor.get()));
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    storage.setLanguage(TdmStorage::English);
}


void TestDetailsEditor::checkAnswersBeforeTheNextInputIsEntered_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("backInTitle");
    // The title's note, then "Do you wish to continue?".
    QTest::newRow("goes back: in the title, no hint of the address") << int(Result::No) << true;
    // Yes lets the Tab go on; the address's hint then shows once the question has closed.
    QTest::newRow("goes on: the address's hint after the question") << int(Result::Yes) << false;
}

// A title with superlatives, then Tab to the address: the title's question comes alone,
// and the address's first-time hint only once the user has answered it and stays.
void TestDetailsEditor::checkAnswersBeforeTheNextInputIsEntered()
{
    QFETCH(int, answer);
    QFETCH(bool, backInTitle);
    ModalMessages messages;
    // Ok answers the note on the title; the row's answer then goes to "continue?".
    messages.answers << Result::Ok << Result(answer);
    Fixture f;
    f.showActive();
    f.editor->ShowSection(1);
    QLineEdit* title = f.input("TitleEdit");
    title->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(title, QStringLiteral("Best Shop!! Ever"));
    // Cleared after typing, so only hints caused by the Tab are counted.
    TfrmDetailErklaerung::s_shown.clear();
    QTest::keyClick(title, Qt::Key_Tab);
    QTRY_VERIFY(!messages.texts.isEmpty());
    // The extra wait gives a late hint time to appear before the lists are compared.
    QTest::qWait(200);
    QCOMPARE(messages.hintsWhileOpen, QStringList());
    if (backInTitle) {
        QCOMPARE(QApplication::focusWidget(), title);
        QCOMPARE(TfrmDetailErklaerung::s_shown, QList<int>());
    } else {
        QCOMPARE(QApplication::focusWidget(), f.input("URLEdit"));
        QCOMPARE(TfrmDetailErklaerung::s_shown, QList<int> { TfrmKenndaten::kHintUrl });
    }
}

void TestDetailsEditor::siteCheckerWaitsForTheAddressCheck_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("fetched");
    QTest::newRow("corrects the address: nothing fetched") << int(Result::Yes) << false;
    QTest::newRow("keeps it: the check goes on") << int(Result::No) << true;
}

// An address the check refuses, then a click on "Site Checker": the question comes first,
// and only a user who keeps the address gets the page fetched.
void TestDetailsEditor::siteCheckerWaitsForTheAddressCheck()
{
    QFETCH(int, answer);
    QFETCH(bool, fetched);
    HttpTestServer server;
    // The page the site checker may fetch; `requestCount` later shows whether it was asked for.
    server.setReply("/shop", HttpTestServer::Reply::ok("<html><head><title>Shop</title></head></html>"));
    ModalMessages messages;
    messages.answers << Result(answer);
    Fixture f;
    f.showActive();
    f.editor->ShowSection(1);
    QLineEdit* url = f.input("URLEdit");
    url->setFocus(Qt::OtherFocusReason);
    // A numeric host has no top-level domain: the address check asks.
    QTest::keyClicks(url, server.url(QStringLiteral("/shop")));
    auto* checker = f.editor->findChild<QPushButton*>(QStringLiteral("btnURLPruefen"));
    // The ranking window that follows a fetch is closed as soon as it shows.
    QTimer closer;
    // Rejects whatever modal dialog is active every 20 ms, so a ranking window cannot block the
    // test; the scripted message boxes are not dialogs and are not affected.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    closer.start(20);
    QTest::mouseClick(checker, Qt::LeftButton);
    QTRY_VERIFY(!messages.texts.isEmpty());
    QVERIFY2(messages.texts.constFirst().startsWith(QLatin1String("Entered URL is invalid")),
             qPrintable(messages.texts.constFirst()));
    QTest::qWait(200);
    // Keeping the address leads to a request; correcting it leads to none, with the focus back on
    // the URL.
    QCOMPARE(server.requestCount() > 0, fetched);
    if (!fetched)
        QCOMPARE(QApplication::focusWidget(), url);
}

// F1 in any input of the module opens the module's topic, not the contents.
void TestDetailsEditor::f1OpensTheModulesTopic()
{
    HelpSystem& help = HelpSystem::instance();
    // Help requests are only recorded, not opened; the switch is turned off again at the end.
    help.setRecordOnly(true);
    Fixture f;
    f.showActive();
    for (int section = 1; section <= 4; ++section) {
        f.editor->ShowSection(section);
        // One input per section: title (0), first name (8), webmaster name (14) and company (17).
        QWidget* input = f.editor->input(section == 1 ? 0 : section == 2 ? 8 : section == 3 ? 14 : 17);
        input->setFocus(Qt::OtherFocusReason);
        help.requests.clear();
        QTest::keyClick(input, Qt::Key_F1);
        // Every section's input sends the same single topic request.
        QCOMPARE(help.requests, QStringList { QStringLiteral("topic 40") });
    }
    help.setRecordOnly(false);
}

void TestDetailsEditor::tabFollowsTheForm_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("person") << 2
                            << QStringList { "FirstNameEdit", "LastNameEdit", "GreetingCombo",
                                             "title_personEdit", "ageEdit" };
    QTest::newRow("company") << 4
                             << QStringList { "CompanyEdit", "countryCombo", "StateEdit", "AddressEdit",
                                              "PostcodeEdit", "CityEdit", "emailEdit", "phoneEdit",
                                              "FaxEdit", "mobileEdit", "tollfreeEdit", "productsEdit" };
}

// Tab goes through a section's inputs in the order they stand on the form.
void TestDetailsEditor::tabFollowsTheForm()
{
    QFETCH(int, section);
    QFETCH(QStringList, order);
    ScriptedMessages script; // the checks on leaving may ask: no questions expected, none answered
    Fixture f;
    f.showActive();
    f.editor->ShowSection(section);
    // The first input of the expected order is focused directly; Tab then has to visit the rest in
    // turn.
    QWidget* first = f.editor->findChild<QWidget*>(order.constFirst());
    first->setFocus(Qt::OtherFocusReason);
    QStringList visited { QApplication::focusWidget()->objectName() };
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // A combo box's focus may sit on its own line edit.
        while (focus && focus->objectName().isEmpty() && focus->parentWidget())
            focus = focus->parentWidget();
        visited << (focus ? focus->objectName() : QString());
    }
    // Both the order and the number of stops must match the form.
    QCOMPARE(visited, order);
}

QTEST_MAIN(TestDetailsEditor)
#include "tst_DetailsEditor.moc"
