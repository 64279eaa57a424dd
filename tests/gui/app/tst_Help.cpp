// The help: the pages of every language, their links and index, and the viewer opened by
// the help requests (topic, contents, index, name; an unknown topic).

#include "core/app/HintTable.h"
#include "gui/app/HelpSystem.h"
#include "gui/app/HelpViewer.h"

#include <QApplication>
#include <QCollator>
#include <QLocale>
#include <QScreen>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QPointer>
#include <QToolButton>

namespace {
// Returns the whole file as UTF-8 text, or an empty string when it cannot be opened, so a missing
// page fails the content checks below instead of stopping the test.
QString read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
// Folder codes of the three help languages; every loop over pages and indexes covers exactly these
// three.
const QStringList kLanguages {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")};
} // namespace

// Qt Test class for the help: init and cleanup run around every test function, and each _data
// function feeds rows to the test of the same name.
class TestHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test starts from the same singleton state: real viewer windows instead of recorded
    // requests, language 1 (the English rows below use 1), and an empty request log, because the
    // singleton outlives single tests.
    void init()
    {
        HelpSystem::instance().setRecordOnly(false);
        HelpSystem::instance().setLanguage(1);
        HelpSystem::instance().requests.clear();
    }
    // Closing the viewer after each test keeps one test's open page, note or tab from leaking into
    // the next.
    void cleanup() { HelpSystem::instance().closeViewer(); }

    void topicsExistInEveryLanguage_data()
    {
        QTest::addColumn<QString>("page");
        // One row per hint kind, each naming the page of that hint's help topic; two kinds sharing
        // a topic give two rows for the same page, which only repeats a check.
        for (int kind = HintTable::kFirstKind; kind <= HintTable::kLastKind; ++kind) {
            const int topic = HintTable::hint(kind).helpTopic;
            QTest::newRow(qPrintable(QStringLiteral("hint %1").arg(kind))) << QStringLiteral("%1.html").arg(topic);
        }
        // The main window, the hint note, the options, the help menu and the tutorial.
        for (const char* page : {"1.html", "2.html", "3.html", "70.html", "115.html", "90.html",
                                 "300.html", "750.html", "tutorial.html", "contents.html", "3100.html"})
            QTest::newRow(page) << QString::fromLatin1(page);
    }
    void topicsExistInEveryLanguage()
    {
        // For every language the page must exist, have a heading and declare its own language in a
        // lang attribute, e.g. lang="de" for the German copy.
        QFETCH(QString, page);
        for (const QString& lang : kLanguages) {
            QVERIFY2(HelpViewer::pageExists(lang, page), qPrintable(lang + QLatin1Char('/') + page));
            const QString html = read(HelpViewer::resourcePath(lang, page));
            QVERIFY(html.contains(QStringLiteral("<h1>")));
            QVERIFY(html.contains(QStringLiteral("lang=\"%1\"").arg(lang)));
        }
    }

    void pagesDifferByLanguage()
    {
        const QString en = read(HelpViewer::resourcePath(QStringLiteral("en"), QStringLiteral("71.html")));
        const QString de = read(HelpViewer::resourcePath(QStringLiteral("de"), QStringLiteral("71.html")));
        const QString fr = read(HelpViewer::resourcePath(QStringLiteral("fr"), QStringLiteral("71.html")));
        // Pairwise inequality catches a language folder that holds an untranslated copy of another
        // language's page.
        QVERIFY(en != de && de != fr && en != fr);
    }

    void linksAndIndexResolve()
    {
        // Captures the target of every href; matching is per file, so each link is checked against
        // the folder of the page's own language.
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        int pages = 0;
        for (const QString& lang : kLanguages) {
            QDirIterator it(QStringLiteral(":/help/") + lang, {QStringLiteral("*.html")});
            while (it.hasNext()) {
                const QString path = it.next();
                ++pages;
                for (auto m = href.globalMatch(read(path)); m.hasNext();) {
                    const QString target = m.next().captured(1);
                    // Targets starting with http are external addresses and are not looked up
                    // among the help pages.
                    if (target.startsWith(QLatin1String("http")))
                        continue;
                    QVERIFY2(HelpViewer::pageExists(lang, target), qPrintable(path + QStringLiteral(" -> ") + target));
                }
            }
            // The index file holds one entry per line; empty lines are dropped by the split.
            const QStringList index = read(HelpViewer::resourcePath(lang, QStringLiteral("index.txt")))
                                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // More than one line guards against an empty or missing index, which would let the
            // loop below pass with nothing checked.
            QVERIFY(index.size() > 1);
            for (const QString& line : index) {
                // Lines starting with # are skipped as comments.
                if (line.startsWith(QLatin1Char('#')))
                    continue;
                // An entry is a term and a page name separated by one tab; a term that itself
                // contains a tab gives three parts and fails the comparison.
                const QStringList parts = line.split(QLatin1Char('\t'));
                QCOMPARE(parts.size(), 2);
                QVERIFY2(HelpViewer::pageExists(lang, parts[1]), qPrintable(line));
            }
        }
        // Guards against an empty resource folder, which would leave every link check unexecuted.
        QVERIFY(pages > 0);
    }

    void topicOpensViewer_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        // Language numbers go 1 English, 2 German, 3 French here and in the other tests; the title
        // is the page's document title in that language.
        QTest::newRow("English") << 1 << "Status codes";
        QTest::newRow("German") << 2 << "Statuscodes";
        QTest::newRow("French") << 3 << "Codes d'état";
    }
    void topicOpensViewer()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        HelpSystem& help = HelpSystem::instance();
        help.setLanguage(language);
        // Topic 71 opens the page 71.html; a known topic leaves no note and is logged as "topic
        // 71".
        help.showTopic(71);
        HelpViewer* viewer = help.viewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->currentPage(), QStringLiteral("71.html"));
        QCOMPARE(viewer->browser()->documentTitle(), title);
        QVERIFY(viewer->note().isEmpty());
        QCOMPARE(help.requests, QStringList {QStringLiteral("topic 71")});
        // A picture is saved only when the screenshot folder variable is set, so normal runs write
        // no files.
        if (const QString dir = qEnvironmentVariable("SENDORA_SHOT_DIR"); !dir.isEmpty())
            viewer->grab().save(dir + QStringLiteral("/help_%1.png").arg(HelpSystem::languageFolder(language)));
    }

    // A language switch turns the open page into the same page of the new language.
    void openPageFollowsLanguage()
    {
        HelpSystem& help = HelpSystem::instance();
        // Opens in language 1, set by init; the English title is kept to prove that each switch
        // loads a different document.
        help.showTopic(71);
        HelpViewer* viewer = help.viewer();
        const QString english = viewer->browser()->documentTitle();
        for (int language : {2, 3}) {
            help.setLanguage(language);
            // The viewer follows every setLanguage without being reopened: same page name, new
            // folder in its source URL.
            QCOMPARE(viewer->languageFolder(), HelpSystem::languageFolder(language));
            QCOMPARE(viewer->currentPage(), QStringLiteral("71.html"));
            QVERIFY(viewer->browser()->source().toString().contains(
                QLatin1Char('/') + HelpSystem::languageFolder(language) + QLatin1Char('/')));
            QVERIFY(viewer->browser()->documentTitle() != english);
        }
    }

    // The index in the alphabet of its language: an umlaut sorts with its letter.
    void indexSortedByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("German") << 2;
        QTest::newRow("French") << 3;
    }
    void indexSortedByLanguage()
    {
        QFETCH(int, language);
        HelpSystem& help = HelpSystem::instance();
        help.setLanguage(language);
        help.showIndex(QString());
        QListWidget* index = help.viewer()->indexList();
        QCOMPARE(help.viewer()->tabs()->currentIndex(), 1); // the index is what was asked for
        QVERIFY(index->count() > 10);
        // Order is checked with the collator of the language's locale, ignoring case, so
        // neighbouring items may compare equal but never descending.
        QCollator collator{QLocale(HelpSystem::languageFolder(language))};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        for (int i = 1; i < index->count(); ++i)
            QVERIFY2(collator.compare(index->item(i - 1)->text(), index->item(i)->text()) <= 0,
                     qPrintable(index->item(i - 1)->text() + QStringLiteral(" > ") + index->item(i)->text()));
        if (const QString dir = qEnvironmentVariable("SENDORA_SHOT_DIR"); !dir.isEmpty())
            help.viewer()->grab().save(dir + QStringLiteral("/help_index_%1.png").arg(HelpSystem::languageFolder(language)));
        // In German the entry Öffnen must have a neighbour starting with O; sorting by code points
        // would put Ö after Z and fail this.
        if (language == 2) {
            const auto items = index->findItems(QStringLiteral("Öffnen"), Qt::MatchExactly);
            QCOMPARE(items.size(), 1);
            const int at = index->row(items.first());
            QVERIFY(index->item(at - 1)->text().startsWith(QLatin1Char('O'), Qt::CaseInsensitive)
                    || index->item(at + 1)->text().startsWith(QLatin1Char('O'), Qt::CaseInsensitive));
        }
    }

    // The viewer opens whole on the screen, centred on the window it was asked from.
    void placementOnScreen_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("centre");
        QTest::addColumn<QRect>("expected");
        // Worked example: the window's middle is 900,500; an 820x560 viewer centred there starts
        // at 490,220 and fits the 1920x1080 area unchanged.
        QTest::newRow("large screen") << QRect(0, 0, 1920, 1080) << QRect(500, 200, 800, 600)
                                      << QRect(490, 220, 820, 560);
        // Centred on the middle 700,1000 the viewer would start at y 720 and end at 1280, below
        // the 1024 high area; the expected rect is moved up to y 456, so it ends at 1016.
        QTest::newRow("window low on the screen") << QRect(0, 0, 1280, 1024) << QRect(300, 700, 800, 600)
                                                  << QRect(290, 456, 820, 560);
        // The area is smaller than 820x560, so the expected viewer is shrunk to 784x552 and placed
        // at 8,40, inside the 800x600 area.
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600)
                                   << QRect(8, 40, 784, 552);
    }
    void viewerOpensWholeOnScreen()
    {
        HelpSystem& help = HelpSystem::instance();
        help.showContents();
        HelpViewer* viewer = help.viewer();
        // Geometry is only final once the window is exposed; before that the position may still be
        // a default.
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        const QRect screen = viewer->screen()->availableGeometry();
        // The message gives the actual position and size when the viewer sticks out of the
        // available area.
        QVERIFY2(screen.contains(viewer->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(viewer->x()).arg(viewer->y())
                                .arg(viewer->width()).arg(viewer->height())));
    }

    void placementOnScreen()
    {
        QFETCH(QRect, area);
        QFETCH(QRect, centre);
        QFETCH(QRect, expected);
        // placementOn depends only on area, centre window and wanted size, so it is tested without
        // opening a window.
        QCOMPARE(HelpViewer::placementOn(area, centre, QSize(820, 560)), expected);
    }

    void unknownTopicShowsContentsWithNote()
    {
        // 9999 has no page: the viewer falls back to the contents page, and its note names the
        // missing number.
        HelpSystem::instance().showTopic(9999);
        HelpViewer* viewer = HelpSystem::instance().viewer();
        QVERIFY(viewer);
        QCOMPARE(viewer->currentPage(), QStringLiteral("contents.html"));
        QVERIFY(viewer->note().contains(QStringLiteral("9999")));
        QVERIFY(viewer->contentsList()->count() > 10);
        // A known topic afterwards clears the note.
        HelpSystem::instance().showTopic(70);
        QCOMPARE(viewer->currentPage(), QStringLiteral("70.html"));
        QVERIFY(viewer->note().isEmpty());
    }

    void namesContentsAndIndex()
    {
        HelpSystem& help = HelpSystem::instance();
        help.showTopicByName(QStringLiteral("tutorial"));
        HelpViewer* viewer = help.viewer();
        QCOMPARE(viewer->currentPage(), QStringLiteral("tutorial.html"));
        // The request is logged as given, but the viewer shows the contents page instead of any
        // page the name points at.
        help.showTopicByName(QStringLiteral("../en/1")); // no way out of the language folder
        QCOMPARE(viewer->currentPage(), QStringLiteral("contents.html"));
        help.showContents();
        QCOMPARE(viewer->currentPage(), QStringLiteral("contents.html"));
        QCOMPARE(viewer->tabs()->currentIndex(), 0);
        // The search term selects an index entry starting with it, ignoring case, and switches to
        // the index tab.
        help.showIndex(QStringLiteral("status"));
        QCOMPARE(viewer->tabs()->currentIndex(), 1);
        QVERIFY(viewer->indexList()->currentItem());
        QVERIFY(viewer->indexList()->currentItem()->text().startsWith(QStringLiteral("status"), Qt::CaseInsensitive));
        // The log holds every request in order, with its kind and argument.
        QCOMPARE(help.requests,
                 (QStringList {"name tutorial", "name ../en/1", "contents", "index status"}));
    }

    void backAndForward()
    {
        HelpSystem& help = HelpSystem::instance();
        help.showTopic(1);
        help.showTopic(70);
        HelpViewer* viewer = help.viewer();
        // The buttons are found by object name, so renaming them in the viewer breaks this test.
        auto* back = viewer->findChild<QToolButton*>(QStringLiteral("btnBack"));
        auto* forward = viewer->findChild<QToolButton*>(QStringLiteral("btnForward"));
        QVERIFY(back->isEnabled());
        QVERIFY(!forward->isEnabled());
        // Back returns to 1.html and enables Forward; Forward returns to the newer page.
        back->click();
        QCOMPARE(viewer->currentPage(), QStringLiteral("1.html"));
        QVERIFY(forward->isEnabled());
        forward->click();
        QCOMPARE(viewer->currentPage(), QStringLiteral("70.html"));
        // A link in a page leads on.
        viewer->browser()->setSource(QUrl(QStringLiteral("qrc:/help/en/70.html")));
        viewer->contentsList()->setCurrentRow(0);
        // Activating the first contents item is expected to load the tutorial page.
        Q_EMIT viewer->contentsList()->itemActivated(viewer->contentsList()->item(0));
        QCOMPARE(viewer->currentPage(), QStringLiteral("tutorial.html"));
    }

    void helpFromModalDialogCanBeClosed()
    {
        // Opened from a modal dialog (its Help button, F1, a hint's link), the viewer
        // takes input and can be closed while the dialog is still open, and stays open
        // after the dialog closed.
        QDialog dialog;
        QPointer<HelpViewer> fromDialog;
        bool closedWhileModal = false;
        // Runs once exec has started the dialog's event loop, so the dialog is the active modal
        // widget when help is asked for.
        QTimer::singleShot(0, this, [&] {
            QCOMPARE(QApplication::activeModalWidget(), &dialog);
            HelpSystem::instance().showTopic(115);
            fromDialog = HelpSystem::instance().viewer();
            QVERIFY(fromDialog);
            QVERIFY(QTest::qWaitForWindowExposed(fromDialog));
            // A key reaches the window only when the modal dialog does not block it.
            QTest::keyClick(fromDialog->windowHandle(), Qt::Key_Escape);
            // The QPointer turns null if the viewer is deleted on close, so both a deleted and a
            // hidden viewer count as closed.
            closedWhileModal = fromDialog.isNull() || !fromDialog->isVisible();
            // A second request after the close opens the viewer again; that viewer must outlive
            // the dialog.
            HelpSystem::instance().showTopic(70);
            dialog.accept();
        });
        dialog.exec();
        QVERIFY(closedWhileModal);
        HelpViewer* viewer = HelpSystem::instance().viewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        // No parent widget, so the viewer is not owned by the dialog and is not destroyed with it.
        QCOMPARE(viewer->parentWidget(), nullptr);
        QCOMPARE(viewer->currentPage(), QStringLiteral("70.html"));
    }

    void f1FindsNearestContext()
    {
        // Record only: F1 presses are logged without opening a viewer.
        HelpSystem::instance().setRecordOnly(true);
        QWidget window;
        // The context on the top window covers its descendants; edit has no context of its own and
        // sits two levels down.
        HelpSystem::setHelpContext(&window, 90);
        auto* inner = new QWidget(&window);
        auto* edit = new QLineEdit(inner);
        auto* other = new QLineEdit(&window);
        HelpSystem::setHelpContext(other, 565);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Expected in order: the nearest context up the parent chain (90), the widget's own
        // context (565), and contents for a widget with no context in its chain.
        QTest::keyClick(edit, Qt::Key_F1);
        QTest::keyClick(other, Qt::Key_F1);
        QWidget plain;
        auto* lone = new QLineEdit(&plain);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QTest::keyClick(lone, Qt::Key_F1);
        QCOMPARE(HelpSystem::instance().requests,
                 (QStringList {"topic 90", "topic 565", "contents"}));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_Help.moc"
