// The shared window classes of the shell: the info window and its placement, the dialog
// base and its button row, the picture controls, the address label and the skin pictures.

#include "core/app/TdmStorage.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/SkinPictures.h"
#include "gui/app/TGrafikButton.h"
#include "gui/app/TGrafikPanel.h"
#include "gui/app/TSdURL.h"
#include "gui/app/TfrmAboutBox.h"
#include "gui/app/TfrmInfoFenster.h"
#include "gui/app/TfrmSd.h"
#include "gui/app/TfrmSdDialogfeld.h"
#include "gui/app/TfrmSplashMain.h"
#include "gui/platform/GuiMessages.h"
#include "core/app/StartupSteps.h"
#include "support/ScriptedMessages.h"
#include "gui/platform/OpenWebAddress.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

// A plain window that publishes a text, as the main window does.
class SdWindow final : public QWidget, public TfrmSd
{
public:
    // Hands the widget itself to the TfrmSd base, so one object takes both widget calls (move,
    // show, frameGeometry) and TfrmSd calls (setWndDescription, placeInfoWindow) in the tests
    // below.
    SdWindow() : TfrmSd(this) { setObjectName(QStringLiteral("SdWindow")); }
};

// Builds a pixmap filled with one colour, 10×10 by default, so a test can tell which picture a
// control painted by sampling a single pixel of its rendering.
QPixmap solid(const QColor& c, QSize size = {10, 10})
{
    QPixmap p(size);
    p.fill(c);
    return p;
}

// Renders the widget itself into an image and reads one pixel, so windows lying over it on the
// screen do not change the result.
QColor pixel(QWidget* w, QPoint at)
{
    return w->grab().toImage().pixelColor(at);
}

// Writes a screenshot only when SENDORA_SHOT_DIR is set; without it nothing is saved, and no test
// depends on the files.
void saveShot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("SENDORA_SHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name));
}

// Same as the widget overload, for pictures that are not shown in any widget.
void saveShot(const QPixmap& p, const QString& name)
{
    const QString dir = qEnvironmentVariable("SENDORA_SHOT_DIR");
    if (!dir.isEmpty())
        p.save(QDir(dir).filePath(name));
}

// German captions for the skin pictures, as a translation would give them.
class GermanCaptions final : public QTranslator
{
public:
    // Answers only for the SkinPictures context and four of its source texts; every other text
    // gets an empty string, which Qt treats as no translation, so the English source stays.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "SkinPictures") != 0)
            return {};
        if (qstrcmp(source, "Site details") == 0)
            return QStringLiteral("Kenndaten der Website");
        if (qstrcmp(source, "Automatic submission") == 0)
            return QStringLiteral("Automatische Anmeldung");
        if (qstrcmp(source, "Manual submission") == 0)
            return QStringLiteral("Manuelle Anmeldung");
        if (qstrcmp(source, "Status report") == 0)
            return QStringLiteral("Statusbericht");
        return {};
    }
    // Reports that it holds translations, since its captions come from code and not from a loaded
    // file.
    bool isEmpty() const override { return false; }
};

} // namespace

// Qt Test runs every private slot as one test; a slot ending in _data supplies the rows that its
// namesake runs once each.
class TestShellWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test: the info window is a single shared instance and the handler lambdas
    // capture a test's local list by reference, so both must be dropped before the next test
    // starts.
    void cleanup()
    {
        TfrmInfoFenster::release();
        setOpenWebAddressHandler({});
    }

    // Window at 100,100 sized 790×595, info window 193×223: left is 100 - 193 = -93, right is 100
    // + 790 = 890, bottom is 100 + 595 - 223 = 472. The negative x stays, as this function knows
    // no screen.
    void placementOnNumbers_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("0 left top") << 0 << QPoint(-93, 100);
        QTest::newRow("1 right top") << 1 << QPoint(890, 100);
        QTest::newRow("2 left bottom") << 2 << QPoint(-93, 472);
        QTest::newRow("3 right bottom") << 3 << QPoint(890, 472);
    }
    void placementOnNumbers()
    {
        QFETCH(int, position);
        QFETCH(QPoint, expected);
        // Static and pure: gives the info window's top-left for a corner number, a window
        // rectangle and the info window's size.
        QCOMPARE(TfrmSd::infoWindowPosition(position, QRect(100, 100, 790, 595), QSize(193, 223)),
                 expected);
    }

    void infoWindowFollowsRealWindow()
    {
        TRegistryEintraege settings;
        // The switch is on, as the user left it, before the info window is made.
        settings.infoFenster = true;
        SdWindow window;
        // Without a frame, frameGeometry is the widget's own rectangle, so the expected points do
        // not depend on the window manager's decorations.
        window.setWindowFlag(Qt::FramelessWindowHint);
        // Room on the right on the test screen (the window stays on it).
        window.resize(400, 300);
        window.move(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Corner 3 is right bottom, as in the rows of placementOnNumbers.
        TfrmInfoFenster::setPosition(3);
        TfrmInfoFenster* info = TfrmInfoFenster::create(settings);
        // A second create gives back the instance that already exists instead of a new window.
        QCOMPARE(TfrmInfoFenster::create(settings), info); // only one
        info->show();
        // The fixed size that all placement numbers in this file use.
        QCOMPARE(info->size(), QSize(193, 223));
        window.placeInfoWindow();
        const QRect frame = window.frameGeometry();
        // QRect::right() is left + width - 1, so right() + 1 is the first column past the window;
        // bottom() + 1 - 223 lines the bottom edges up. At 100,100 sized 400×300 that is 500,177.
        // QTRY waits for the windowing system to apply the move.
        QTRY_COMPARE(info->pos(), QPoint(frame.right() + 1, frame.bottom() + 1 - 223));

        // Moving the window takes the info window along.
        window.move(150, 120);
        // No placeInfoWindow call after this move: the info window must follow by itself.
        const QRect moved = window.frameGeometry();
        QTRY_COMPARE(info->pos(), QPoint(moved.right() + 1, moved.bottom() + 1 - 223));
        saveShot(info, QStringLiteral("info_window.png"));
    }

    void descriptionReachesInfoWindow()
    {
        TRegistryEintraege settings;
        SdWindow window;
        // A window without a description of its own shows nothing, never its class name.
        QCOMPARE(window.WndDescription(), QString());
        // Set while no info window exists; the window created next must not open with it.
        window.setWndDescription(QStringLiteral("no info window yet"));
        TfrmInfoFenster* info = TfrmInfoFenster::create(settings);
        // A new info window opens with its welcome text.
        QVERIFY(info->text().startsWith(QStringLiteral("Welcome to Sendora!")));
        window.setWndDescription(QStringLiteral("Enter your site's details here."));
        // Once the window exists, each new description reaches it at once, with no event loop in
        // between.
        QCOMPARE(info->text(), QStringLiteral("Enter your site's details here."));
    }

    // The texts of the details editor's e-mail inputs hold an address that cannot be
    // broken across lines: the window shows them whole, in every language.
    void infoWindowShowsLongTextsWhole_data()
    {
        // The language is stored as an int of the TdmStorage enum, so moduleCaptionsShareOneSize
        // can reuse these rows.
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(TdmStorage::English);
        QTest::newRow("German") << int(TdmStorage::German);
        QTest::newRow("French") << int(TdmStorage::French);
    }

    void infoWindowShowsLongTextsWhole()
    {
        QFETCH(int, language);
        TdmStorage storage;
        // The row's language is set on a local TdmStorage before the window is made and the texts
        // below are looked up.
        storage.setLanguage(language);
        TRegistryEintraege settings;
        TfrmInfoFenster* info = TfrmInfoFenster::create(settings);
        info->show();
        auto* label = info->findChild<QLabel*>(QStringLiteral("LB_Text"));
        QVERIFY(label);
        // The type size for the start text, which must fit unshrunk; it is the reference for the
        // bounds checked below.
        const qreal normalSize = label->font().pointSizeF();
        QVERIFY(info->textFits());
        // Both texts take their address through %1; an address holds no space, so the label cannot
        // wrap inside it and must shrink the type instead.
        const QStringList texts {
            QCoreApplication::translate("TfrmKenndaten", "Enter the email address of your webmaster (e.g. %1).",
                                        "IDS_59")
                .arg(QStringLiteral("'webmaster@example.com'")),
            QCoreApplication::translate("TfrmKenndaten",
                                        "Enter the public email address of your company (e.g. %1).", "IDS_65")
                .arg(QStringLiteral("'info@example.com'")),
        };
        for (const QString& text : texts) {
            info->showText(text);
            QVERIFY2(info->textFits(), qPrintable(text));
            // The label may shrink to at most 70 % of the normal size: from 10 pt, no smaller than
            // 7 pt.
            QVERIFY(label->font().pointSizeF() >= normalSize * 0.7);
            // A text shown whole needs no tooltip.
            QVERIFY(label->toolTip().isEmpty());
            saveShot(info, QStringLiteral("info_email_%1.png").arg(TdmStorage::languageCode(language)));
        }
        // A short text again has the normal type.
        info->showText(QStringLiteral("Short."));
        // Exact equality: a short text returns to the normal size, so shrinking does not carry
        // over to later texts.
        QCOMPARE(label->font().pointSizeF(), normalSize);
        // What no type size can hold is in the tooltip as a whole.
        const QString endless = QStringLiteral("Far too much to read here. ").repeated(40);
        info->showText(endless);
        // The label cuts the text short, but text() still returns all of it.
        QCOMPARE(info->text(), endless);
        QCOMPARE(label->toolTip(), endless);
    }

    // The five module buttons stand in one column: their captions share one type size,
    // the largest at which every caption of the language fits its button.
    void moduleCaptionsShareOneSize_data() { infoWindowShowsLongTextsWhole_data(); }

    void moduleCaptionsShareOneSize()
    {
        // One font for the five captions of the row's language.
        QFETCH(int, language);
        TdmStorage storage;
        storage.setLanguage(language);
        QStringList captions;
        // The same five captions, in the same order, as the button names in the column drawn
        // below.
        for (const char* source : { "Site details", "Meta tags", "Automatic submission", "Manual submission",
                                    "Status report" })
            captions << QCoreApplication::translate("SkinPictures", source);
        // A single font for all five buttons; each translated caption is checked against it.
        const QFont font = SkinPictures::moduleCaptionFont();
        for (const QString& caption : captions)
            QVERIFY2(SkinPictures::moduleCaptionFits(font, caption), qPrintable(caption));
        // Shows the size is the largest: half a point more must fail for at least one caption.
        // From 11 pt up the check is skipped, so a font at that size needs no proof of maximality.
        if (font.pointSizeF() < 11) {
            QFont larger = font;
            larger.setPointSizeF(font.pointSizeF() + 0.5);
            bool allFit = true;
            for (const QString& caption : captions)
                allFit = allFit && SkinPictures::moduleCaptionFits(larger, caption);
            QVERIFY(!allFit);
        }
        // The column of buttons as the main window shows it.
        const char* names[] = { "bitmap_daten", "bitmap_meta", "bitmap_su_auto", "bitmap_su_manu", "bitmap_status" };
        // A strip one button wide and five high, white where a button leaves room.
        const QSize button = SkinPictures::kModuleButtonSize;
        QPixmap column(button.width(), button.height() * 5);
        column.fill(Qt::white);
        QPainter painter(&column);
        for (int i = 0; i < 5; ++i)
            painter.drawPixmap(0, i * button.height(),
                               SkinPicture(QLatin1String(names[i]) + TdmStorage::languageSuffix(language), 1.0));
        // Painting ends before the pixmap is saved.
        painter.end();
        saveShot(column, QStringLiteral("module_buttons_%1.png").arg(TdmStorage::languageCode(language)));
    }

    // Against the main window's edge, on the screen, never over a modal dialog.
    void placementOnScreen_data()
    {
        // Screen 1280×1024, info window 193×223. Row "0, no room left": 100 - 193 = -93 is off
        // screen, so it goes right to 890. Row "2, below the end": 700 + 595 - 223 = 1072 runs
        // past 1024 and is held at 1024 - 223 = 801.
        QTest::addColumn<int>("position");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("avoid");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1280, 1024);
        const QSize info(193, 223);
        QTest::newRow("0: room on the left") << 0 << QRect(300, 100, 790, 595) << QRect()
                                             << QRect(QPoint(107, 100), info);
        QTest::newRow("0: no room left, goes right") << 0 << QRect(100, 100, 790, 595) << QRect()
                                                     << QRect(QPoint(890, 100), info);
        QTest::newRow("1: no room right, goes left") << 1 << QRect(400, 100, 790, 595) << QRect()
                                                     << QRect(QPoint(207, 100), info);
        QTest::newRow("2: bottom, left side") << 2 << QRect(300, 100, 790, 595) << QRect()
                                              << QRect(QPoint(107, 472), info);
        QTest::newRow("2: window below the screen's end") << 2 << QRect(300, 700, 790, 595) << QRect()
                                                          << QRect(QPoint(107, 801), info);
        // Neither side of a full-screen window has room, so it sits in the screen's corner: 1280 -
        // 193 = 1087, 1024 - 223 = 801.
        QTest::newRow("3: maximized, kept on screen") << 3 << QRect(0, 0, 1280, 1024) << QRect()
                                                      << QRect(QPoint(1087, 801), info);
        // At 1087,801 the info window meets the dialog (700..1199, 600..899), so it moves left of
        // the dialog to 700 - 193 = 507 and keeps its height on the screen.
        QTest::newRow("3: dialog in the way, beside it")
            << 3 << QRect(0, 0, 1280, 1024) << QRect(700, 600, 500, 300)
            << QRect(QPoint(507, 801), info);
        // The spot at 890,100 reaches x 1082 and y 322; the dialog ends at x 619, so nothing
        // overlaps and the plain corner stays.
        QTest::newRow("1: dialog elsewhere, no change")
            << 1 << QRect(100, 100, 790, 595) << QRect(300, 200, 320, 180)
            << QRect(QPoint(890, 100), info);
        // An empty rectangle means no place on the screen avoids the dialog.
        QTest::newRow("1: dialog fills the screen: no place")
            << 1 << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 1024) << QRect();
    }
    void placementOnScreen()
    {
        QFETCH(int, position);
        QFETCH(QRect, window);
        QFETCH(QRect, avoid);
        QFETCH(QRect, expected);
        // An empty avoid rectangle, as in the first rows, means there is no dialog to keep clear
        // of.
        QCOMPARE(TfrmInfoFenster::placement(position, window, QSize(193, 223), QRect(0, 0, 1280, 1024), avoid),
                 expected);
    }

    // A dialog shows its text in the info window; the window stays against the main window
    // and out of the dialog's way, and the main window's text comes back with it.
    void infoWindowShowsActivatedDialogText()
    {
        TRegistryEintraege settings;
        settings.infoFenster = true;
        SdWindow main;
        // Ties the info window to this main window; it is cleared at the end because main lives
        // only in this test.
        TfrmInfoFenster::setAnchor(&main);
        main.setWndDescription(QStringLiteral("main text"));
        main.setGeometry(250, 50, 300, 300);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        TfrmInfoFenster::setPosition(1);
        TfrmInfoFenster* info = TfrmInfoFenster::create(settings);
        info->show();
        main.placeInfoWindow();
        // Corner 1 is right top: the column just past the main window's frame, at its top.
        const QPoint besideMain(main.frameGeometry().right() + 1, main.frameGeometry().top());
        QTRY_COMPARE(info->pos(), besideMain);

        // A TfrmSdDialogfeld child of main, made application-modal so it counts as the modal
        // dialog placement avoids.
        TfrmSdDialogfeld dialog(&main);
        dialog.setWndDescription(QStringLiteral("dialog text"));
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setGeometry(260, 100, 200, 150);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Compared at once, without waiting: showing the dialog switches the text straight away.
        QCOMPARE(info->text(), QStringLiteral("dialog text"));
        // The dialog lies within the main window's span, clear of the spot beside it, so the info
        // window stays.
        QTRY_COMPARE(info->pos(), besideMain);
        // The main window's modules do not write over the dialog's text.
        main.setWndDescription(QStringLiteral("a module's text"));
        QCOMPARE(info->text(), QStringLiteral("dialog text"));

        // A dialog moved over the info window's place pushes it aside.
        dialog.move(besideMain + QPoint(-50, 10));
        QTRY_VERIFY(dialog.frameGeometry().topLeft() == besideMain + QPoint(-50, 10));
        // Either outcome passes: the info window hidden, or moved clear of the dialog.
        QTRY_VERIFY(!info->isVisible() || !info->frameGeometry().intersects(dialog.frameGeometry()));
        QVERIFY(info->pos() != besideMain);

        dialog.hide();
        // Hiding the dialog brings back the last main-window text, the one set while the dialog
        // was open.
        QCOMPARE(info->text(), QStringLiteral("a module's text"));
        QTRY_VERIFY(info->isVisible());
        QTRY_COMPARE(info->pos(), besideMain);
        // Clears the tie before main is destroyed at the end of the test.
        TfrmInfoFenster::setAnchor(nullptr);
    }

    // The start-up's message boxes come out from under the always-on-top splash.
    void splashStepsAsideForMessages()
    {
        TfrmSplashMain splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        // A Messages object that answers from queued results and records each shown text, with no
        // real box.
        ScriptedMessages inner;
        bool splashVisibleDuringBox = true;
        // Sits between SplashMessages and the recorder and notes whether the splash is visible at
        // the moment a box would appear.
        struct Probe final : Messages
        {
            Messages& next;
            QWidget& splash;
            bool& visible;
            Probe(Messages& n, QWidget& s, bool& v) : next(n), splash(s), visible(v) {}
            Result show(Kind k, const QString& t, Buttons b) override
            {
                visible = splash.isVisible();
                return next.show(k, t, b);
            }
        } probe(inner, splash, splashVisibleDuringBox);
        // Wraps the probe with the splash, so the splash can be hidden around each box.
        SplashMessages messages(probe, &splash);
        // The answer is queued before the error is shown.
        inner.answer(Messages::Result::Ok);
        messages.error(QStringLiteral("Error during reading of registry data."));
        QVERIFY(!splashVisibleDuringBox);
        QCOMPARE(inner.texts(), QStringList {QStringLiteral("Error during reading of registry data.")});
        // The splash comes back once the box is answered.
        QVERIFY(splash.isVisible()); // back for the rest of the start-up

        // A look at the real box over the splash, in each language (SENDORA_SHOT_DIR set
        // by hand; a real X server shows the whole screen).
        const QString dir = qEnvironmentVariable("SENDORA_SHOT_DIR");
        // The rest only makes screenshots with real boxes, which need an operator-set directory
        // and a display.
        if (dir.isEmpty())
            return;
        GuiMessages gui;
        SplashMessages shown(gui, &splash);
        // One real box for each of the three language numbers.
        for (int language : {1, 2, 3}) {
            TdmStorage storage;
            storage.setLanguage(language);
            // warning() blocks in the box's own event loop; this timer fires inside it after 500
            // ms, grabs the whole screen and closes the active modal box so warning() returns and
            // the loop goes on.
            QTimer::singleShot(500, [&dir, language] {
                QGuiApplication::primaryScreen()->grabWindow(0).save(
                    QDir(dir).filePath(QStringLiteral("startup_readonly_%1.png").arg(TdmStorage::languageCode(language))));
                if (QWidget* box = QApplication::activeModalWidget())
                    box->close();
            });
            shown.warning(StartupSteps::readOnlyText(QStringLiteral("/home/user/.local/share/Sendora/sd.ini")));
        }
    }

    void closeButtonSwitchesInfoWindowOff()
    {
        TRegistryEintraege settings;
        settings.infoFenster = true;
        TfrmInfoFenster* info = TfrmInfoFenster::create(settings);
        info->show();
        QVERIFY(QTest::qWaitForWindowExposed(info));
        // Turns null once the info window is deleted, which happens after the click returns.
        QPointer<TfrmInfoFenster> guard(info);
        QTest::mouseClick(info->closeButton(), Qt::LeftButton);
        // The close button writes the switch off into the settings passed to create.
        QVERIFY(!settings.infoFenster);
        // The instance is gone at once; the object itself is deleted later, hence the QTRY below.
        QCOMPARE(TfrmInfoFenster::instance(), nullptr);
        QTRY_VERIFY(guard.isNull());
    }

    void releaseKeepsSwitch()
    {
        TRegistryEintraege settings;
        settings.infoFenster = true;
        TfrmInfoFenster::create(settings)->show();
        // Unlike the close button, release leaves the user's switch on.
        TfrmInfoFenster::release();
        QCOMPARE(TfrmInfoFenster::instance(), nullptr);
        QVERIFY(settings.infoFenster);
        TfrmInfoFenster::release(); // none: nothing happens
    }

    void buttonLayout_data()
    {
        // Layout rule read from the rows: buttons go in one row, 10 pixels apart and centred, with
        // odd halves dropped. Two 75s on 300 take 160, so (300 - 160) / 2 = 70, then 70 + 75 + 10
        // = 155.
        QTest::addColumn<int>("formWidth");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<int>>("tags");
        QTest::addColumn<QList<int>>("lefts");
        QTest::newRow("two on 300") << 300 << QList<int> {75, 75} << QList<int> {0, 0}
                                    << QList<int> {70, 155};
        // (300 - 75) / 2 = 112.5, cut to 112.
        QTest::newRow("one centred") << 300 << QList<int> {75} << QList<int> {0}
                                     << QList<int> {112};
        QTest::newRow("three") << 400 << QList<int> {75, 75, 75} << QList<int> {0, 0, 0}
                               << QList<int> {77, 162, 247};
        QTest::newRow("four") << 400 << QList<int> {75, 75, 75, 75} << QList<int> {0, 0, 0, 0}
                              << QList<int> {35, 120, 205, 290};
        // 60 + 75 + 100 + 75 + 60 plus four gaps of 10 makes 410; (500 - 410) / 2 = 45, then 115,
        // 200, 310, 395.
        QTest::newRow("five mixed widths")
            << 500 << QList<int> {60, 75, 100, 75, 60} << QList<int> {0, 0, 0, 0, 0}
            << QList<int> {45, 115, 200, 310, 395};
        // The third button's tag is above the first one's: it moves to the front.
        QTest::newRow("tag to front") << 400 << QList<int> {75, 75, 75} << QList<int> {0, 0, 5}
                                      << QList<int> {162, 247, 77};
        // Equal tags keep the input order.
        QTest::newRow("equal tag stays") << 300 << QList<int> {75, 75} << QList<int> {3, 3}
                                         << QList<int> {70, 155};
        QTest::newRow("none") << 300 << QList<int> {} << QList<int> {} << QList<int> {};
    }
    void buttonLayout()
    {
        QFETCH(int, formWidth);
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, tags);
        QFETCH(QList<int>, lefts);
        // Each slot is a button's width and its tag.
        QList<TfrmSdDialogfeld::ButtonSlot> buttons;
        for (int i = 0; i < widths.size(); ++i)
            buttons.append({widths[i], tags[i]});
        QCOMPARE(TfrmSdDialogfeld::layoutButtons(buttons, formWidth), lefts);
    }

    void dialogLaysOutItsButtons()
    {
        TfrmSdDialogfeld dialog;
        dialog.btnHilfe()->hide();
        dialog.setFixedSize(300, 150);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Panel 33 high: a 23-pixel button with 5 pixels above and below.
        QCOMPARE(dialog.pnlButtons()->height(), 33);
        // Same lefts as the "two on 300" row: OK at 70, Cancel at 155.
        QCOMPARE(dialog.btnOK()->geometry(), QRect(70, 5, 75, 23));
        QCOMPARE(dialog.btnAbbruch()->x(), 155);

        dialog.btnHilfe()->show();
        // A shown help button joins the row and all three move; for three 75s on 300, (300 - 245)
        // / 2 = 27, then 112 and 197. QTRY waits for the layout after the show.
        QTRY_COMPARE(dialog.btnOK()->x(), journalLeft(300, 0));
        QCOMPARE(dialog.btnAbbruch()->x(), 112);
        QCOMPARE(dialog.btnHilfe()->x(), 197);
        QCOMPARE(dialog.btnOK()->text(), QStringLiteral("&OK"));
        QCOMPARE(dialog.btnAbbruch()->text(), QStringLiteral("&Cancel"));

        QSignalSpy rejected(&dialog, &QDialog::rejected);
        // Escape rejects the dialog once, as QDialog does.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(rejected.count(), 1);
    }

    void pictureChoice_data()
    {
        // Rules as the rows give them: selected shows the pressed picture, or the mouse-over one
        // if there is none, even when disabled; disabled otherwise shows its own picture, even
        // with the mouse inside; a press without a pressed picture falls back to normal.
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("withPressed");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << false << true << true << false << false << "normal";
        QTest::newRow("selected") << true << true << true << false << false << "pressed";
        QTest::newRow("selected without pressed") << true << true << false << false << false
                                                  << "over";
        QTest::newRow("selected without pressed, disabled")
            << true << false << false << false << false << "over";
        QTest::newRow("disabled") << false << false << true << true << false << "disable";
        QTest::newRow("mouse inside") << false << true << true << true << false << "over";
        QTest::newRow("mouse down") << false << true << true << true << true << "pressed";
        QTest::newRow("mouse down without pressed")
            << false << true << false << true << true << "normal";
    }
    void pictureChoice()
    {
        QFETCH(bool, selected);
        QFETCH(bool, enabled);
        QFETCH(bool, withPressed);
        QFETCH(bool, inside);
        QFETCH(bool, down);
        QFETCH(QString, expected);
        const QMap<QString, QColor> colours {{"normal", Qt::blue},
                                             {"pressed", Qt::red},
                                             {"over", Qt::green},
                                             {"disable", Qt::gray}};
        QWidget host;
        TGrafikButton button(&host);
        button.setGeometry(0, 0, 40, 20);
        button.setPicNormal(solid(colours["normal"]));
        if (withPressed)
            button.setPicPressed(solid(colours["pressed"]));
        button.setPicMouseOver(solid(colours["over"]));
        button.setPicDisable(solid(colours["disable"]));
        // The pointer is parked at 2,2 and the host at 300,300, so no real enter or leave reaches
        // the button; only the events sent below count.
        QCursor::setPos(QPoint(2, 2));
        host.setGeometry(300, 300, 60, 40); // away from the pointer
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        if (inside) {
            // A synthetic enter at 5,5, given as local, scene and global point alike.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(&button, &enter);
        }
        if (down)
            QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
        // Selection and enabled state are set after the mouse events, so the picture shows the
        // final combination.
        button.setSelected(selected);
        button.setEnabled(enabled);
        // The centre of the 40×20 button lies outside the 10×10 picture's own size, so this passes
        // only if the chosen picture covers the whole button.
        QCOMPARE(pixel(&button, QPoint(20, 10)), colours[expected]);
    }

    void buttonClick()
    {
        TGrafikButton button;
        button.resize(40, 20);
        button.setPicNormal(solid(Qt::blue));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy clicked(&button, &TGrafikButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicked.count(), 1);
        // After the release the button no longer counts as pressed.
        QVERIFY(!button.isPressed());
        // Released outside: no click.
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
        // x 80 is past the 40-wide button: a press released outside gives no click.
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(80, 10));
        QCOMPARE(clicked.count(), 1);
        button.setEnabled(false);
        // A disabled button ignores the click.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicked.count(), 1);
    }

    void panelBodyOnly()
    {
        TGrafikPanel panel;
        panel.setColor(Qt::white);
        panel.resize(60, 40);
        // Two pixels, red then blue: with no frame pictures the body is stretched over the whole
        // 60×40 panel, so the left half shows red and the right half blue.
        QImage body(2, 1, QImage::Format_RGB32);
        body.setPixel(0, 0, qRgb(255, 0, 0));
        body.setPixel(1, 0, qRgb(0, 0, 255));
        panel.setPicture(TGrafikPanel::PicBody, QPixmap::fromImage(body));
        const QImage shot = panel.grab().toImage();
        QCOMPARE(shot.pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(1, 38), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(58, 1), QColor(Qt::blue));
        QCOMPARE(shot.pixelColor(58, 38), QColor(Qt::blue));
    }

    void panelFrame()
    {
        TGrafikPanel panel;
        panel.setColor(Qt::white);
        panel.resize(60, 40);
        // A 4×4 corner, a left strip 3 wide and a bottom strip 5 high; no body picture, so the
        // panel's white fills what is left.
        panel.setPicture(TGrafikPanel::PicTopLeft, solid(Qt::red, {4, 4}));
        panel.setPicture(TGrafikPanel::PicLeft, solid(Qt::green, {3, 1}));
        panel.setPicture(TGrafikPanel::PicBottom, solid(Qt::blue, {1, 5}));
        const QImage shot = panel.grab().toImage();
        QCOMPARE(shot.pixelColor(0, 0), QColor(Qt::red));    // corner at natural size
        QCOMPARE(shot.pixelColor(3, 3), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(1, 20), QColor(Qt::green)); // left strip, 3 wide
        // The strip fills x 0 to 2; the body starts at x 3.
        QCOMPARE(shot.pixelColor(3, 20), QColor(Qt::white)); // the body starts after it
        // With no bottom-left picture, the bottom strip starts at x 0 and lies over the left
        // strip's lower end.
        QCOMPARE(shot.pixelColor(1, 38), QColor(Qt::blue));  // no bottom-left: edge from x 0
        // The bottom strip covers rows 35 to 39; row 34 is body.
        QCOMPARE(shot.pixelColor(30, 36), QColor(Qt::blue));
        QCOMPARE(shot.pixelColor(30, 34), QColor(Qt::white));
        QCOMPARE(panel.picture(TGrafikPanel::PicRight).isNull(), true);
    }

    void panelIndexOutOfRange()
    {
        TGrafikPanel panel;
        // Index 9 and index -1 are both outside the picture slots and throw std::out_of_range.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, panel.picture(9));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, panel.setPicture(-1, QPixmap()));
    }

    void addressLabel()
    {
        QList<QUrl> opened;
        // Records addresses instead of opening them; cleanup removes the handler, since it holds a
        // reference to this local list.
        setOpenWebAddressHandler([&opened](const QUrl& u) { opened.append(u); });
        TSdURL label;
        QVERIFY(label.font().underline());
        QCOMPARE(label.highlightColor(), QColor(Qt::red));
        label.setUrl(QStringLiteral("https://sendora.example/"));
        QCOMPARE(label.text(), QStringLiteral("https://sendora.example/"));
        // A caption takes the place of the address as the shown text; an empty caption brings the
        // address back.
        label.setCaption(QStringLiteral("Sendora"));
        QCOMPARE(label.text(), QStringLiteral("Sendora"));
        label.setCaption({});
        QCOMPARE(label.text(), QStringLiteral("https://sendora.example/"));

        label.setUseVisitedColor(true);
        label.setVisitedColor(QColor(128, 0, 128));
        label.resize(200, 20);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QSignalSpy clicked(&label, &TSdURL::clicked);
        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
        // One click opens the address once and emits clicked once.
        QCOMPARE(opened, QList<QUrl> {QUrl(QStringLiteral("https://sendora.example/"))});
        QCOMPARE(clicked.count(), 1);

        // A blank address opens nothing but still clicks.
        label.setUrl(QStringLiteral("   "));
        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(clicked.count(), 2);
    }

    void addressLabelHighlight()
    {
        TSdURL label;
        label.setUrl(QStringLiteral("https://sendora.example/"));
        label.resize(200, 20);
        label.move(400, 400);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        const QColor before = label.textColor();
        // Both the real pointer and a synthetic move, so hover is seen whether the label reads the
        // cursor or the event.
        QCursor::setPos(label.mapToGlobal(QPoint(5, 5)));
        QTest::mouseMove(&label, QPoint(5, 5));
        QTRY_VERIFY(label.isHighlighted());
        QCOMPARE(label.textColor(), QColor(Qt::red));
        QCursor::setPos(QPoint(0, 0));
        // The pointer goes to 0,0 and an explicit Leave follows, so the highlight drops and the
        // text colour returns to its value before the hover.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&label, &leave);
        QTRY_VERIFY(!label.isHighlighted());
        QCOMPARE(label.textColor(), before);
    }

    void webAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("web") << "https://sendora.example/a" << QUrl("https://sendora.example/a");
        // Surrounding spaces are trimmed; an address with no scheme gets http.
        QTest::newRow("no scheme") << " www.example.com " << QUrl("http://www.example.com");
        // An absolute path becomes a file URL, with the space kept.
        QTest::newRow("local file") << "/tmp/report page.html"
                                    << QUrl::fromLocalFile("/tmp/report page.html");
        QTest::newRow("empty") << "  " << QUrl();
    }
    void webAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QUrl, url);
        QList<QUrl> opened;
        setOpenWebAddressHandler([&opened](const QUrl& u) { opened.append(u); });
        OpenWebAddress(address);
        // An empty expected URL means the handler must not be called at all.
        QCOMPARE(opened, url.isEmpty() ? QList<QUrl> {} : QList<QUrl> {url});
    }

    void skinPictures_data()
    {
        QTest::addColumn<QString>("name");
        // Four bases × three languages × plain or _ak makes 24 rows; meta adds only its German
        // pair.
        for (const char* base : {"bitmap_daten", "bitmap_su_auto", "bitmap_su_manu", "bitmap_status"})
            for (const char* suffix : {"_EN", "_DE", "_FR"})
                for (const char* ak : {"", "_ak"})
                    QTest::newRow(qPrintable(QString::fromLatin1(base) + ak + suffix))
                        << QString::fromLatin1(base) + ak + suffix;
        QTest::newRow("bitmap_meta_DE") << "bitmap_meta_DE";
        QTest::newRow("bitmap_meta_ak_DE") << "bitmap_meta_ak_DE";
        // All eight pieces of the button panel's frame; the main area has only five and no left
        // side.
        for (const char* f : {"pictopleft", "pictopright", "picbottomleft", "picbottomright",
                              "picleft", "picright", "pictop", "picbottom"})
            QTest::newRow(f) << QStringLiteral("bmp_pnbuttons_") + QLatin1String(f);
        for (const char* f : {"pictopright", "picbottomright", "picright", "pictop", "picbottom"})
            QTest::newRow(f) << QStringLiteral("bmp_gpn_main_") + QLatin1String(f);
    }
    void skinPictures()
    {
        QFETCH(QString, name);
        // Scale 2.0 gives twice the pixels per logical pixel.
        const QPixmap p = SkinPicture(name, 2.0);
        QVERIFY(!p.isNull());
        // Module buttons share one size; every frame piece is a kFrameEdge square.
        const QSize size = name.startsWith(QLatin1String("bitmap_"))
                               ? SkinPictures::kModuleButtonSize
                               : QSize(SkinPictures::kFrameEdge, SkinPictures::kFrameEdge);
        QCOMPARE(SkinPictures::pictureSize(name), size);
        QCOMPARE(p.deviceIndependentSize().toSize(), size);
        // Logical size unchanged, pixel size doubled: a 100×50 picture would hold 200×100 pixels.
        QCOMPARE(p.size(), size * 2); // crisp on a double-density screen
        saveShot(p, name + QStringLiteral(".png"));
    }

    void skinPicturesFitTheColumn()
    {
        // Five buttons from y = 14 inside a 569-pixel client area; the column is 142 wide.
        QVERIFY(14 + 5 * SkinPictures::kModuleButtonSize.height() <= 569);
        QVERIFY(SkinPictures::kModuleButtonSize.width() <= 142);
    }

    void skinPictureVariants()
    {
        const QImage normal = SkinPicture(QStringLiteral("bitmap_daten_EN"), 1).toImage();
        const QImage highlighted = SkinPicture(QStringLiteral("bitmap_daten_ak_EN"), 1).toImage();
        // The _ak variant must differ from the plain one.
        QVERIFY(normal != highlighted);
        QVERIFY(SkinPicture(QStringLiteral("bitmap_daten_EN"), 1).toImage()
                != SkinPicture(QStringLiteral("bitmap_status_EN"), 1).toImage());

        GermanCaptions german;
        // The translator is installed while the German picture is drawn and removed before the
        // checks, so the caption is translated at drawing time.
        QCoreApplication::installTranslator(&german);
        const QImage germanPicture = SkinPicture(QStringLiteral("bitmap_daten_DE"), 1).toImage();
        saveShot(SkinPicture(QStringLiteral("bitmap_su_auto_DE"), 2), "german_su_auto.png");
        QCoreApplication::removeTranslator(&german);
        // The German caption makes the DE picture differ from the English one.
        QVERIFY(germanPicture != normal);
    }

    void skinPictureUnknownNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("unknown") << "bitmap_nothing_EN";
        QTest::newRow("no language") << "bitmap_daten";
        QTest::newRow("bad language") << "bitmap_daten_IT";
        // The main area's frame has no left piece, so this name is unknown.
        QTest::newRow("client area has no left edge") << "bmp_gpn_main_picleft";
        // Names are matched case-sensitively.
        QTest::newRow("case") << "BITMAP_DATEN_EN";
    }
    void skinPictureUnknownNames()
    {
        QFETCH(QString, name);
        // Each unknown name gives a null picture and an empty size.
        QVERIFY(SkinPicture(name).isNull());
        QVERIFY(SkinPictures::pictureSize(name).isEmpty());
    }

    void aboutBox()
    {
        QList<QUrl> opened;
        setOpenWebAddressHandler([&opened](const QUrl& u) { opened.append(u); });
        TfrmAboutBox about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QStringList texts;
        for (QLabel* l : about.findChildren<QLabel*>())
            texts << l->text();
        QVERIFY(texts.contains(QStringLiteral("Sendora! Special Edition")));
        // The version string comes from the SENDORA_VERSION macro set at build time.
        QVERIFY(texts.contains(QStringLiteral("Version ") + QStringLiteral(SENDORA_VERSION)));
        QVERIFY(about.btnOK()->isVisible());
        QVERIFY(!about.btnAbbruch()->isVisible());
        // Only OK is shown, so it sits alone in the middle: (width - 75) / 2.
        QCOMPARE(about.btnOK()->x(), (about.width() - 75) / 2);
        // The address label opens its address through the same handler as TSdURL.
        QTest::mouseClick(about.addressLabel(), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(opened, QList<QUrl> {QUrl(QStringLiteral("https://sendora.example/"))});
        saveShot(&about, QStringLiteral("about_box.png"));
    }

private:
    // Left of one of three 75-wide untagged buttons; on 300 these are 27, 112 and 197.
    static int journalLeft(int formWidth, int index)
    {
        return TfrmSdDialogfeld::layoutButtons({{75, 0}, {75, 0}, {75, 0}}, formWidth)[index];
    }
};

// Makes the application object the widgets need and runs every test slot in order.
QTEST_MAIN(TestShellWindows)
#include "tst_ShellWindows.moc"
