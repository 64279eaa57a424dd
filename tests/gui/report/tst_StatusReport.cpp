// The status report module and the report editor: views, filters and grouping over a
// report in every language, double-clicks, printing to a PDF file, and the editor's
// open/save/close paths with their questions.

#include "core/app/TGlobaleVariablen.h"
#include "core/app/TdmStorage.h"
#include "core/platform/TDateTime.h"
#include "core/project/TProjektDetails.h"
#include "core/project/TStatusbericht.h"
#include "core/report/RunReport.h"
#include "core/report/RichText.h"
#include "core/report/StatusReportModel.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/platform/OpenWebAddress.h"
#include "gui/report/StatusReportView.h"
#include "gui/report/TfrmStatusbericht.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>

using View = StatusReportModel::View;
using Result = Messages::Result;

namespace {

// One report row: the service name, the result code and the path of the stored reply page, empty
// where there is none.
struct Entry
{
    const char* service;
    int code;
    QString replyPath;
};

void fillReport(TStatusbericht& report, const QList<Entry>& entries)
{
    // Each entry is dated one minute after the one before, from 9:00 on the same day, so the rows
    // keep the order of the list.
    int minute = 0;
    for (const Entry& e : entries) {
        TStatusberichtItem* item = report.Add();
        item->SetSuchdienst(QString::fromUtf8(e.service));
        item->SetDate(TDateTime::fromDateTime(QDateTime(QDate(2026, 12, 11), QTime(9, minute++))));
        item->Details().SetFehlercode(e.code);
        // Only code 200 gets the message "OK"; codes 0 and 399 get "failed", yet the views list
        // them as successful, so the views must go by the code and not by the message.
        item->Details().SetFehlermeldung(e.code == 200 ? QStringLiteral("OK") : QStringLiteral("failed"));
        item->Details().SetPfadAntwortSeite(e.replyPath);
    }
}

// The texts of one column of the view, top to bottom, groups with their rows.
QStringList column(const QAbstractItemModel& model, int c, const QModelIndex& parent = {})
{
    QStringList out;
    // Walks the rows under parent in order; when a row has children, their texts follow it,
    // indented by two more spaces per level, because the regular expression "^" matches at the
    // start of each string.
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex i = model.index(r, c, parent);
        out << i.data().toString();
        if (model.rowCount(model.index(r, 0, parent)) > 0)
            out << column(model, c, model.index(r, 0, parent)).replaceInStrings(QRegularExpression("^"), QStringLiteral("  "));
    }
    return out;
}

} // namespace

class TestStatusReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void views_data();
    void views();
    void onlyCurrentRun();
    void doubleClick_data();
    void doubleClick();
    void printsToPdf();
    void editorUnsavedChanges_data();
    void editorUnsavedChanges();
    void editorSavesTextAsText();
    void editorOpensLastReport();
    void editorKeepsTheTemplatesLayout();
    void screenshots();

private:
    std::unique_ptr<TdmStorage> m_storage;
    TStatusbericht m_report;
    TStatusbericht m_currentRun;
};

void TestStatusReport::init()
{
    m_storage = std::make_unique<TdmStorage>();
    m_report.Clear();
    m_currentRun.Clear();
    // Each test starts with a fresh storage and these six rows in m_report; m_currentRun stays
    // empty until a test fills it.
    fillReport(m_report, {{"Alpha", 200, {}},
                          {"Beta", -1, {}},
                          {"Gamma", 10060, {}},
                          {"Delta", 0, {}},
                          {"Epsilon", 399, {}},
                          {"Zeta", 400, {}}});
}

void TestStatusReport::cleanup()
{
    // English is set back before the storage goes, since views() and screenshots() switch the
    // language row by row.
    m_storage->setLanguage(TdmStorage::English);
    m_storage.reset();
}

// Each view in each language: the rows it shows, grouped and filtered by the result code,
// whatever "Yes" and "No" read in that language.
void TestStatusReport::views_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<QStringList>("rows");

    // Each tuple is a language with its words for yes and no, from which the texts of the success
    // column and its groups are built.
    const QList<std::tuple<int, QString, QString>> languages {
        {TdmStorage::English, "Yes", "No"}, {TdmStorage::German, "Ja", "Nein"}, {TdmStorage::French, "Oui", "Non"}};
    for (const auto& [language, yes, no] : languages) {
        QTest::addRow("%d  standard", language) << language << int(View::Standard) << 1
            << QStringList {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"};
        // By these rows, codes 0, 200 and 399 count as successful and -1, 400 and 10060 as failed.
        QTest::addRow("%d  only successful", language) << language << int(View::OnlySuccessful) << 1
            << QStringList {"Alpha", "Delta", "Epsilon"};
        QTest::addRow("%d  only failed", language) << language << int(View::OnlyFailed) << 1
            << QStringList {"Beta", "Gamma", "Zeta"};
        QTest::addRow("%d  success column", language) << language << int(View::OnlySuccessful) << 0
            << QStringList {yes, yes, yes};
        // Group rows carry their text in the first column only.
        const QStringList yesRows {"", "  Alpha", "  Delta", "  Epsilon"};
        const QStringList noRows {"", "  Beta", "  Gamma", "  Zeta"};
        // Which group comes first follows the locale-aware order of the two words: "No" sorts
        // before "Yes" and "Non" before "Oui", but "Ja" before "Nein", so German puts the
        // successful group first.
        QTest::addRow("%d  grouped by success", language) << language << int(View::Erfolg) << 1
            << (QString::localeAwareCompare(yes, no) < 0 ? yesRows + noRows : noRows + yesRows);
        QTest::addRow("%d  success groups", language) << language << int(View::Erfolg) << 0
            << (QString::localeAwareCompare(yes, no) < 0
                    ? QStringList {yes + " (3)", "  " + yes, "  " + yes, "  " + yes, no + " (3)", "  " + no, "  " + no, "  " + no}
                    : QStringList {no + " (3)", "  " + no, "  " + no, "  " + no, yes + " (3)", "  " + yes, "  " + yes, "  " + yes});
        // The code groups sort by number, not by text: "10060" comes last, where text order would
        // put it before "200". Each group header shows the count of its rows in brackets.
        QTest::addRow("%d  grouped by code", language) << language << int(View::Statuscode) << 0
            << QStringList {"-1 (1)", "  -1", "0 (1)", "  0", "200 (1)", "  200", "399 (1)", "  399",
                            "400 (1)", "  400", "10060 (1)", "  10060"};
    }
}

void TestStatusReport::views()
{
    QFETCH(int, language);
    QFETCH(int, view);
    QFETCH(int, firstColumn);
    QFETCH(QStringList, rows);

    StatusReportView widget;
    // The testers check the source model and the filter model for consistency through every change
    // below, and fail the test through QtTest when one breaks.
    QAbstractItemModelTester modelTester(widget.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester filterTester(widget.filter(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    widget.setReports(&m_report, &m_currentRun);
    widget.fill();
    // The language changes after the rows are in: the texts follow, the filters too.
    QVERIFY(m_storage->setLanguage(language) || language == TdmStorage::English);
    QCoreApplication::sendPostedEvents(); // the language change reaches the widgets
    widget.setLocale(TdmStorage::localeFor(language));
    widget.setView(View(view));
    // The rows are read from the filter model, which is what the tree shows, not from the source
    // model.
    QCOMPARE(column(*widget.filter(), firstColumn), rows);
    // The view combo box must show the title of the view set through setView.
    QCOMPARE(widget.findChild<QComboBox*>("cbAnsicht")->currentText(), StatusReportModel::viewTitle(View(view)));
}

void TestStatusReport::onlyCurrentRun()
{
    StatusReportView widget;
    widget.setReports(&m_report, &m_currentRun);
    widget.fill();
    QCOMPARE(widget.filter()->rowCount(), 6);
    auto* box = widget.findChild<QCheckBox*>("chkNurAktuelleAnmeldungenImStatusZeigen");
    // Ticking the box limits the list to m_currentRun, which is still empty, so no row is left.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QCOMPARE(widget.filter()->rowCount(), 0); // no run since the start
    fillReport(m_currentRun, {{"Run one", 200, {}}});
    // After the run's report gets a row, filling again shows it without ticking the box a second
    // time.
    widget.fill();
    QCOMPARE(column(*widget.filter(), 1), QStringList {"Run one"});
    // No project: the run's rows still show; unticked, the list stays as it was.
    widget.setReports(nullptr, &m_currentRun);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(column(*widget.filter(), 1), QStringList {"Run one"});
}

void TestStatusReport::doubleClick_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("file"); // created in the test folder when it ends in "!"
    QTest::addColumn<QString>("message"); // %1: the path
    QTest::addColumn<bool>("opened");

    // A trailing "!" makes the test write the file, so the row has a page on disk; without it the
    // path names a file that does not exist.
    QTest::newRow("stored page") << 200 << "Alpha.html!" << QString() << true;
    // Code 302 still opens, and the ".HTM" suffix is matched without regard to case.
    QTest::newRow("stored page, upper-case suffix") << 302 << "Alpha.HTM!" << QString() << true;
    QTest::newRow("page deleted") << 200 << "Gone.html"
        << "File %1 could not be found. File has probably been deleted." << false;
    QTest::newRow("manual entry") << 0 << ""
        << "There is no reply page for this file. Note that no reply page is saved for manual submissions." << false;
    // Code 400 shows its message though the page exists, so the code decides before the file does.
    QTest::newRow("failure") << 400 << "Alpha.html!"
        << "In case of  a failed submission, search services reply page cannot be saved. Only reply pages of "
           "successfully completed submissions are displayed upon double-click." << false;
    QTest::newRow("not a page") << 200 << "script.sh!"
        << "File %1 is not a stored reply page (.htm or .html) and is not opened." << false;
}

void TestStatusReport::doubleClick()
{
    QFETCH(int, code);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(bool, opened);
    TestFolder folder;
    QString path;
    if (!file.isEmpty()) {
        const bool create = file.endsWith(QLatin1Char('!'));
        file.remove(QLatin1Char('!'));
        path = create ? folder.write(file, "<html>reply</html>") : folder.filePath(file);
    }
    TStatusbericht report;
    // The path is stored with two leading spaces, while the expected message and URL use it
    // without them.
    fillReport(report, {{"Service", code, path.isEmpty() ? QString() : QStringLiteral("  ") + path}});
    ScriptedMessages messages;
    QList<QUrl> browsed;
    // The handler records each address the view asks to open in place of starting a browser; it is
    // cleared right after the clicks, before the captured list goes out of scope.
    setOpenWebAddressHandler([&browsed](const QUrl& url) { browsed << url; });
    StatusReportView widget;
    widget.setReports(&report, nullptr);
    widget.fill();
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTreeView* tree = widget.findChild<QTreeView*>("OvcDataReportViewStatus");
    // Column 1 of row 0 holds the service name, and the clicks go to the centre of that cell.
    const QModelIndex index = widget.filter()->index(0, 1);
    tree->setCurrentIndex(index);
    const QRect rect = tree->visualRect(index);
    // A double-click is a press, a release and a second press that double-clicks.
    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    setOpenWebAddressHandler({});
    // A row with a message opens nothing, and a row that opens shows no message.
    QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList {message.arg(path)});
    QCOMPARE(browsed, opened ? QList<QUrl> {QUrl::fromLocalFile(path)} : QList<QUrl>());

    // Enter does the same, once.
    messages.clear();
    browsed.clear();
    setOpenWebAddressHandler([&browsed](const QUrl& url) { browsed << url; });
    QTest::keyClick(tree, Qt::Key_Return);
    setOpenWebAddressHandler({});
    QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList {message.arg(path)});
    QCOMPARE(browsed.size(), opened ? 1 : 0);

    // Nothing selected: nothing happens.
    messages.clear();
    // An invalid index stands for no selected row.
    widget.openReplyPage({});
    QCOMPARE(messages.texts(), QStringList());

    // A page to open, but no browser to show it: the user learns where the file is.
    if (opened) {
        messages.clear();
        // This handler reports that no browser could be started, which turns the opening into the
        // warning below.
        setOpenWebAddressResultHandler([](const QUrl&) { return false; });
        QTest::keyClick(tree, Qt::Key_Return);
        setOpenWebAddressHandler({});
        QCOMPARE(messages.texts(), QStringList {QStringLiteral("No web browser could be started to show the file %1. "
                                                               "Open it with a web browser of your choice.")
                                                    .arg(path)});
        QCOMPARE(messages.shown().first().kind, Messages::Kind::Warning);
    }
}

void TestStatusReport::printsToPdf()
{
    TestFolder folder;
    StatusReportView widget;
    widget.setReports(&m_report, nullptr);
    widget.fill();
    widget.setView(View::OnlyFailed);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("report.pdf")));
    widget.print(printer);
    const QByteArray pdf = folder.read(QStringLiteral("report.pdf"));
    // The file must at least be a PDF with a page object.
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.contains("/Type /Page"));
    // What was printed is the active view: its title and only its rows.
    const QString html = statusReportHtml(*widget.filter(), StatusReportModel::viewTitle(View::OnlyFailed));
    QVERIFY(html.contains(QStringLiteral("Only failed submissions")));
    QVERIFY(html.contains(QStringLiteral("Zeta")));
    QVERIFY(!html.contains(QStringLiteral("Alpha")));
}

// The question for unsaved changes before closing, opening and a drop: Cancel keeps
// everything; No goes on; Yes goes on only when the edits are safe on disk.
void TestStatusReport::editorUnsavedChanges_data()
{
    QTest::addColumn<QString>("action"); // close, open, drop
    QTest::addColumn<bool>("titled"); // the document has a file
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs"); // the Save As answer for an untitled document
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("savedEdits");

    for (const char* action : {"close", "open", "drop"}) {
        const QString a = QString::fromLatin1(action);
        // Each action runs through six answers; goesOn is whether the close, open or drop went
        // ahead, savedEdits whether the edited text reached disk.
        QTest::addRow("%s, Cancel", action) << a << true << int(Result::Cancel) << "" << false << false;
        QTest::addRow("%s, No", action) << a << true << int(Result::No) << "" << true << false;
        QTest::addRow("%s, Yes saves", action) << a << true << int(Result::Yes) << "" << true << true;
        QTest::addRow("%s, Yes, untitled, named", action) << a << false << int(Result::Yes) << "named.rtf" << true << true;
        // An empty Save As answer stands for a cancelled dialog: the question was answered Yes,
        // but nothing is saved and the action stops.
        QTest::addRow("%s, Yes, untitled, Save As cancelled", action) << a << false << int(Result::Yes) << "" << false << false;
        // The folder does not exist, so the save fails and the action stops as for a cancel.
        QTest::addRow("%s, Yes, save fails", action) << a << false << int(Result::Yes) << "no/such/folder/x.rtf" << false << false;
    }
}

void TestStatusReport::editorUnsavedChanges()
{
    QFETCH(QString, action);
    QFETCH(bool, titled);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, goesOn);
    QFETCH(bool, savedEdits);

    TestFolder folder;
    const QString original = folder.write(QStringLiteral("report.rtf"), "{\\rtf1 old text}");
    const QString other = folder.write(QStringLiteral("other.rtf"), "{\\rtf1 other text}");
    TRegistryEintraege settings(folder.path());
    ScriptedMessages messages;
    ScriptedFileDialogs dialogs;
    TfrmStatusbericht editor(settings);
    // An untitled row keeps the empty document the editor starts with.
    if (titled)
        QVERIFY(editor.loadFile(original));
    editor.show();
    editor.editor()->moveCursor(QTextCursor::End);
    // Inserting text marks the document modified, which is what makes close, open and drop ask the
    // question.
    editor.editor()->insertPlainText(QStringLiteral(" edited"));
    QVERIFY(editor.isModified());
    QCOMPARE(editor.modifiedText(), QStringLiteral("Modified"));

    messages.answer(Result(answer));
    // The answer is a full path in the test folder, or an empty string for a cancelled Save As.
    if (!titled)
        dialogs.answer(saveAs.isEmpty() ? QString() : folder.filePath(saveAs));
    bool wentOn = false;
    if (action == QLatin1String("close")) {
        editor.close();
        // A close that was refused leaves the window shown.
        wentOn = !editor.isVisible();
    } else if (action == QLatin1String("open")) {
        // The open dialog is answered with other.rtf; a drop takes the same file directly.
        dialogs.answer(other);
        wentOn = editor.fileOpen();
    } else {
        wentOn = editor.dropFiles({other});
    }
    QCOMPARE(wentOn, goesOn);
    // Every row asks the question first, whatever the answer.
    QVERIFY(messages.texts().constFirst().startsWith(QStringLiteral("Save changes in file ")));
    const QString savedTo = titled ? original : folder.filePath(saveAs);
    if (savedEdits) {
        QTextDocument saved;
        // The saved file is read back through RichText::read, so the check looks at its text, not
        // its RTF bytes.
        QVERIFY(RichText::read(folder.read(QFileInfo(savedTo).fileName()), saved));
        QVERIFY2(saved.toPlainText().endsWith(QStringLiteral("edited")), qPrintable(saved.toPlainText()));
    } else if (titled) {
        // A titled document that was not saved leaves report.rtf with its exact original bytes.
        QCOMPARE(folder.read(QStringLiteral("report.rtf")), QByteArray("{\\rtf1 old text}"));
    }
    if (!goesOn) {
        // The edits are still there to be saved.
        QVERIFY(editor.isVisible());
        QVERIFY(editor.editor()->toPlainText().endsWith(QStringLiteral("edited")));
    } else if (action != QLatin1String("close")) {
        // After an open or a drop the editor holds other.rtf, whose RTF source reads as the plain
        // text "other text".
        QCOMPARE(editor.editor()->toPlainText(), QStringLiteral("other text"));
        QCOMPARE(editor.currentFileName(), other);
    }
}

void TestStatusReport::editorSavesTextAsText()
{
    TestFolder folder;
    const QString path = folder.write(QStringLiteral("notes.txt"), "line one\nGrüße");
    TRegistryEintraege settings(folder.path());
    ScriptedMessages messages;
    TfrmStatusbericht editor(settings);
    QVERIFY(editor.loadFile(path));
    QCOMPARE(editor.editor()->toPlainText(), QStringLiteral("line one\nGrüße"));
    editor.editor()->moveCursor(QTextCursor::End);
    editor.editor()->insertPlainText(QStringLiteral("!"));
    QVERIFY(editor.fileSave());
    // A .txt file goes back to disk as plain text: the old bytes with "!" appended, with no RTF
    // around them.
    QCOMPARE(folder.read(QStringLiteral("notes.txt")), QByteArray("line one\nGrüße!"));
    QVERIFY(!editor.isModified());
    // After the save the title shows the file name, then the application name.
    QCOMPARE(editor.windowTitle(), QStringLiteral("notes.txt - ") + QCoreApplication::applicationName());

    // An unreadable file: the error, and the document as it was.
    const QString missing = folder.filePath(QStringLiteral("missing.rtf"));
    QVERIFY(!editor.loadFile(missing));
    QCOMPARE(messages.texts(),
             QStringList {QStringLiteral("Unable to open file %1. Make sure file is not in use by other program.").arg(missing)});
    // The failed load leaves the editor on notes.txt.
    QCOMPARE(editor.currentFileName(), path);
}

void TestStatusReport::editorOpensLastReport()
{
    TestFolder folder;
    // A file name with spaces and a dot in its base name; the RTF holds a centred bold title
    // paragraph and a plain body paragraph.
    const QString path = folder.write(QStringLiteral("Report no.1.rtf"),
                                      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\qc{\\b Title}\\par body}");
    TRegistryEintraege settings(folder.path());
    ScriptedMessages messages;
    TfrmStatusbericht editor(settings);
    // The path is only set here; the file is read when the editor is shown, as the next check
    // proves.
    editor.setPathToOpen(path);
    editor.show();
    QCOMPARE(editor.editor()->toPlainText(), QStringLiteral("Title\nbody"));
    QVERIFY(!editor.isModified());
    QCOMPARE(editor.modifiedText(), QString());
    // Loading is nothing to undo: Undo is off, and pressed all the same it changes nothing.
    QAction* undo = editor.findChild<QAction*>("EditUndoItem");
    QVERIFY(undo);
    QVERIFY(!undo->isEnabled());
    // Undo is enabled by force three times, so even a forced trigger must find nothing to undo.
    for (int i = 0; i < 3; ++i) {
        undo->setEnabled(true);
        undo->trigger();
    }
    QCOMPARE(editor.editor()->toPlainText(), QStringLiteral("Title\nbody"));
    QVERIFY(!editor.isModified());
    QCOMPARE(editor.modifiedText(), QString());
    // Row and column count from 1: at the end of "body", four characters into the second
    // paragraph, the column is 5.
    QCOMPARE(editor.positionText(), QStringLiteral("Row:   1  Column:   1"));
    // The style buttons follow the text at the cursor.
    QVERIFY(editor.findChild<QAction*>("BoldButton")->isChecked());
    QVERIFY(editor.findChild<QAction*>("CenterAlign")->isChecked());
    editor.editor()->moveCursor(QTextCursor::End);
    QVERIFY(!editor.findChild<QAction*>("BoldButton")->isChecked());
    QCOMPARE(editor.positionText(), QStringLiteral("Row:   2  Column:   5"));
    editor.close();
    // Unmodified, the close asks nothing.
    QVERIFY(messages.texts().isEmpty());
}

// A report made from the shipped template, edited and saved in the editor, keeps the
// template's tab stops, its A4 paper and its margins.
void TestStatusReport::editorKeepsTheTemplatesLayout()
{
    TestFolder folder;
    // The template is read from the source tree named by the environment variable and written into
    // the test folder, so the save changes only the copy.
    QFile shipped(qEnvironmentVariable("SENDORA_SOURCE_DIR") + QStringLiteral("/resources/templates/schablone.rtf"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QString path = folder.write(QStringLiteral("Report no.1.rtf"), shipped.readAll());
    TRegistryEintraege settings(folder.path());
    ScriptedMessages messages;
    TfrmStatusbericht editor(settings);
    editor.setPathToOpen(path);
    editor.show();
    editor.editor()->moveCursor(QTextCursor::End);
    editor.editor()->insertPlainText(QStringLiteral(" checked"));
    // The save goes through the menu action, the way a user saves.
    editor.findChild<QAction*>("FileSaveItem")->trigger();
    QVERIFY(!editor.isModified());
    const QByteArray saved = folder.read(QStringLiteral("Report no.1.rtf"));
    // Checked on the raw RTF: the paper size and the four margins must be written as one run of
    // control words.
    QVERIFY2(saved.contains("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134"),
             saved.constData());
    QTextDocument back;
    QVERIFY(RichText::read(saved, back));
    QStringList tabbed;
    // Each tab stop of each block gives one entry: the block's text up to its first tab, a space
    // and the stop's position times 15, rounded; a block "Title:\t…" with a stop at p gives
    // "Title: " followed by round(15 × p).
    for (QTextBlock b = back.begin(); b.isValid(); b = b.next()) {
        for (const QTextOption::Tab& tab : b.blockFormat().tabPositions())
            tabbed << b.text().section(u'\t', 0, 0) + u' ' + QString::number(qRound(tab.position * 15));
    }
    QCOMPARE(tabbed, (QStringList {QStringLiteral("Title: 1701"), QStringLiteral("Address: 1701"),
                                   QStringLiteral("Successful submissions: 3402"),
                                   QStringLiteral("Failed submissions: 3402")}));
    QVERIFY(back.toPlainText().endsWith(QStringLiteral(" checked")));
    QVERIFY(messages.texts().isEmpty());

    // Printed, it is on the template's A4 paper, whatever the printer's default.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The printer starts on Letter, so finding A4 after printTo shows the page size came from the
    // document.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setOutputFileName(folder.filePath(QStringLiteral("report.pdf")));
    editor.printTo(&printer);
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QVERIFY(folder.read(QStringLiteral("report.pdf")).startsWith("%PDF-"));
}

// The report editor showing a report made from the standard template of each language,
// for a look at it (SENDORA_SHOT_DIR).
void TestStatusReport::screenshots()
{
    const QString shots = qEnvironmentVariable("SENDORA_SHOT_DIR");
    if (shots.isEmpty())
        QSKIP("SENDORA_SHOT_DIR is not set");
    // codes is indexed by the language number to name each picture; these three languages never
    // use its first entry.
    const char* codes[] = {"", "en", "de", "fr"};
    for (int language : {int(TdmStorage::English), int(TdmStorage::German), int(TdmStorage::French)}) {
        m_storage->setLanguage(language);
        TestFolder folder;
        // All three templates are copied into each fresh folder, whichever one the language
        // selects.
        for (const char* name : {"schablone.rtf", "schablone_de.rtf", "schablone_fr.rtf"})
            QVERIFY(QFile::copy(qEnvironmentVariable("SENDORA_SOURCE_DIR") + QStringLiteral("/resources/templates/")
                                    + QLatin1String(name),
                                folder.filePath(QLatin1String(name))));
        TRegistryEintraege settings(folder.path());
        settings.uiSprache = language;
        // Reports are written under a Reports subfolder of the test folder.
        settings.stammRTF = folder.filePath(QStringLiteral("Reports/"));
        TProjektDetails details;
        details.SetTitle(QStringLiteral("Bäckerei Müller & Söhne"));
        details.SetURL(QStringLiteral("https://www.baeckerei-mueller.example/"));
        ScriptedMessages messages;
        // The run report is written from m_report and the project details set above.
        QVERIFY(RunReport::WriteRunReport(m_report, details, settings, folder.path()));
        TfrmStatusbericht editor(settings);
        // The editor opens the path that GlobaleVariablen.LastRTFReportPath holds after the write.
        editor.setPathToOpen(GlobaleVariablen.LastRTFReportPath);
        editor.resize(760, 560);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Each picture is named after its language code, for example report-editor-de.png.
        QVERIFY(editor.grab().save(QStringLiteral("%1/report-editor-%2.png").arg(shots, QLatin1String(codes[language]))));
        editor.close();
    }
}

QTEST_MAIN(TestStatusReport)
#include "tst_StatusReport.moc"
