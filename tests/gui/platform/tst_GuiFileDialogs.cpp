/*
 * Tests GuiFileDialogs: how pipe-separated filter strings become Qt's "Description (patterns);;…"
 * form, which folder a given path opens in, and the open and save dialogs themselves. Each dialog
 * test starts a QTimer single shot before the blocking call. Once the dialog's own event loop
 * runs, the timer finds it through activeModalWidget and accepts or rejects it. Folder tests each
 * work in their own TestFolder.
 */
#include "gui/platform/GuiFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "support/TestFolder.h"

class TestGuiFileDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filter_data();
    void filter();
    void saveAppendsSuffixToNamesWithoutOne();
    void cancelGivesEmptyPath();
    void startFolder_data();
    void startFolder();
    void goneFileOpensAtItsFolder();
};

void TestGuiFileDialogs::filter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");

    // Description and pattern come in pairs split by "|", and the pairs are joined with ";;".
    QTest::newRow("project files") << "Site details files|*.sit|All files|*.*"
                                   << "Site details files (*.sit);;All files (*.*)";
    // Patterns split by ";" are listed in one bracket, separated by spaces.
    QTest::newRow("several patterns") << "Web pages|*.htm;*.html"
                                      << "Web pages (*.htm *.html)";
    QTest::newRow("empty") << "" << "";
    // A trailing description with no pattern after it is dropped.
    QTest::newRow("dangling description") << "Text|*.txt|Broken" << "Text (*.txt)";
    // Descriptions that name their patterns: shown once, with the patterns that apply.
    QTest::newRow("template chooser") << "RTF files (*.RTF)|*.RTF|Text files (*.TXT)|*.TXT|All files|*.*"
                                      << "RTF files (*.RTF);;Text files (*.TXT);;All files (*.*)";
    // A bracket of patterns already in the description is replaced by the real pattern, so
    // "(*.RTF)" over "*.rtf" becomes "(*.rtf)".
    QTest::newRow("named pattern differs") << "RTF Files (*.RTF)|*.rtf|All Files (*.*)|*.*"
                                           << "RTF Files (*.rtf);;All Files (*.*)";
    // A bracket inside the name, not at its end, stays part of the name, and the pattern is still
    // appended.
    QTest::newRow("brackets inside the name") << "Pages (old) of the site|*.htm"
                                              << "Pages (old) of the site (*.htm)";
}

void TestGuiFileDialogs::filter()
{
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(GuiFileDialogs::toQtFilter(filter), qt);
}

void TestGuiFileDialogs::saveAppendsSuffixToNamesWithoutOne()
{
    TestFolder folder;
    // A zero delay runs the lambda only once saveFile's modal dialog is spinning its event loop.
    QTimer::singleShot(0, this, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Saving details file"));
        // The test expects a widget-based QFileDialog with a child line edit named fileNameEdit.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(QStringLiteral("mysite"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    FileDialogs::Options options;
    options.title = QStringLiteral("Saving details file");
    options.filter = QStringLiteral("Site details files|*.sit|All files|*.*");
    options.startPath = folder.path();
    options.defaultSuffix = QStringLiteral("sit");
    GuiFileDialogs dialogs;
    // The name typed without a suffix comes back with the default "sit" added, inside the start
    // folder.
    QCOMPARE(dialogs.saveFile(options), folder.filePath(QStringLiteral("mysite.sit")));
}

void TestGuiFileDialogs::cancelGivesEmptyPath()
{
    QTimer::singleShot(0, this, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->reject();
    });
    GuiFileDialogs dialogs;
    FileDialogs::Options options;
    options.title = QStringLiteral("Load details file");
    // Rejecting the dialog gives an empty path.
    QVERIFY(dialogs.openFile(options).isEmpty());
}

// A recently used file that is gone opens the dialog in its folder (or the nearest one that
// is still there), never in the home folder.
void TestGuiFileDialogs::startFolder_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder") << "sites" << "sites";
    QTest::newRow("existing file") << "sites/shop.sit" << "sites";
    QTest::newRow("deleted file") << "sites/gone.sit" << "sites";
    // Missing folders are climbed past up to the nearest one that exists, here "sites".
    QTest::newRow("file in a deleted folder") << "sites/old/deep/gone.sit" << "sites";
}

void TestGuiFileDialogs::startFolder()
{
    QFETCH(QString, start);
    QFETCH(QString, expected);
    TestFolder folder;
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("sites"))));
    folder.write(QStringLiteral("sites/shop.sit"), "x");
    // The result is compared as an absolute path.
    QCOMPARE(GuiFileDialogs::startFolder(folder.filePath(start)), QDir(folder.filePath(expected)).absolutePath());
}

void TestGuiFileDialogs::goneFileOpensAtItsFolder()
{
    TestFolder folder;
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("sites"))));
    QString shownFolder;
    QString shownName;
    // Reads the folder and name the open dialog shows, then rejects it, so openFile returns.
    QTimer::singleShot(100, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shownFolder = dialog->directory().absolutePath();
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            shownName = name->text();
        dialog->reject();
    });
    GuiFileDialogs dialogs;
    FileDialogs::Options options;
    options.startPath = folder.filePath(QStringLiteral("sites/gone.sit"));
    // With mustExist set and the file gone, the test still expects the dialog to open in "sites"
    // with "gone.sit" in the name field, and an empty result after rejecting it.
    options.mustExist = true;
    QCOMPARE(dialogs.openFile(options), QString());
    QCOMPARE(shownFolder, QDir(folder.filePath(QStringLiteral("sites"))).absolutePath());
    QCOMPARE(shownName, QStringLiteral("gone.sit"));
}

QTEST_MAIN(TestGuiFileDialogs)
#include "tst_GuiFileDialogs.moc"
