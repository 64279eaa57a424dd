// The filter, status, details and export dialogs of the selection view on a small
// service database: what each leaves in the view, the database and the export file.

#include "../../core/services/ServiceFixture.h"
#include "core/platform/Platform.h"
#include "core/project/TSdProjectData.h"
#include "core/services/FilterCriteria.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/TSdURL.h"
#include "gui/platform/OpenWebAddress.h"
#include "gui/services/TfrmDetailsZumSuchdienst.h"
#include "gui/services/TfrmEnginesExport.h"
#include "gui/services/TfrmFilterDlg.h"
#include "gui/services/TfrmStatusSetzen.h"
#include "gui/services/TfrmSuchdiensteAuswahl.h"
#include "core/app/TdmStorage.h"
#include "core/services/CountryCodeTable.h"
#include "gui/services/ServicePictures.h"
#include "gui/services/ServiceTableModel.h"
#include "support/MnemonicCheck.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedWaitIndicator.h"
#include "support/TestFolder.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QDir>
#include <QTest>

#include <memory>

using F = ServiceField;
using R = Messages::Result;
using namespace FilterCriteria;

namespace {
// With SENDORA_SHOT_DIR set, a picture of the window for a look at its layout.
void saveShot(QWidget* window, const QString& name)
{
    // Nothing is saved unless the variable names a folder, and a failed save is not checked.
    const QString dir = qEnvironmentVariable("SENDORA_SHOT_DIR");
    if (!dir.isEmpty())
        window->grab().save(QDir(dir).filePath(name));
}
} // namespace

class TestServiceDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void filter_expressionAndCount_data();
    void filter_expressionAndCount();
    void filter_restoredInRunAndAfterRestart();
    void filter_layoutInEveryLanguage_data();
    void filter_layoutInEveryLanguage();
    void status_oneAndAll_data();
    void status_oneAndAll();
    void details_texts_data();
    void details_texts();
    void flags_sameInGridAndDetails_data();
    void flags_sameInGridAndDetails();
    void flags_distinctAndUnknown();
    void export_allAndTicked_data();
    void export_allAndTicked();
    void mnemonics_data();
    void mnemonics();

private:
    void open(const QList<ServiceFixture::Service>& services = ServiceFixture::standard());

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedMessages> m_messages;
    std::unique_ptr<ScriptedWaitIndicator> m_wait;
    std::unique_ptr<TRegistryEintraege> m_settings;
    std::unique_ptr<TDatenmodul> m_data;
};

void TestServiceDialogs::init()
{
    // Each test gets its own folder, scripted messages and wait indicator, and settings kept in
    // that folder.
    m_folder = std::make_unique<TestFolder>();
    m_messages = std::make_unique<ScriptedMessages>();
    m_wait = std::make_unique<ScriptedWaitIndicator>();
    // Waits shown by the code under test go to the scripted indicator from here on.
    Platform::setWaitIndicator(m_wait.get());
    m_settings = std::make_unique<TRegistryEintraege>(m_folder->path());
    // The filter dialog keeps its boxes and country ticks in static members from one dialog to the
    // next, so they are cleared before each test.
    TfrmFilterDlg::s_bits = 0;
    TfrmFilterDlg::s_countryTicks = {};
}

void TestServiceDialogs::open(const QList<ServiceFixture::Service>& services)
{
    // The fixture database is written into the folder before the data module opens it; the US
    // English locale keeps the count texts and dates in one form.
    ServiceFixture::create(m_folder->path(), services);
    m_data = std::make_unique<TDatenmodul>();
    m_data->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_data->DataModuleCreate(m_folder->path()));
}

void TestServiceDialogs::cleanup()
{
    // The data module goes first, the indicator is unregistered before it is destroyed, and the
    // folder with the files the others used goes last.
    m_data.reset();
    Platform::setWaitIndicator(nullptr);
    m_settings.reset();
    m_wait.reset();
    m_messages.reset();
    m_folder.reset();
    setOpenWebAddressHandler({});
}

void TestServiceDialogs::filter_expressionAndCount_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<QList<int>>("countries");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("count");
    QTest::newRow("nothing") << 0 << QList<int> {} << QString()
                             << QStringLiteral("Number of matching records: 6 (2 manual, 4 automatic)");
    QTest::newRow("search engines") << int(SpiderEngines) << QList<int> {} << QStringLiteral("((kategorie = 'S'))")
                                    << QStringLiteral("Number of matching records: 3 (1 manual, 2 automatic)");
    // With the country box on but no country ticked, only the Top100 part "(bewertung > 1)"
    // remains.
    QTest::newRow("country box, none ticked") << (Top100 | Countries) << QList<int> {} << QStringLiteral("(bewertung > 1)")
                                              << QStringLiteral("Number of matching records: 3 (1 manual, 2 automatic)");
    // The categories are joined by "or" in one bracket, the ticked codes in another, and the two
    // brackets by "and".
    QTest::newRow("two countries") << (Directories | SpiderEngines | Countries) << QList<int> {16, 20}
                                   << QStringLiteral("((kategorie = 'V') or (kategorie = 'S')) and "
                                                     "((codefuerflagge = 16) or (codefuerflagge = 20))")
                                   << QStringLiteral("Number of matching records: 4 (1 manual, 3 automatic)");
    // The date comes from the picker, set to 10 March 2024 below, and is written as an ISO
    // literal.
    QTest::newRow("submitted before, literal date") << int(SubmittedBefore) << QList<int> {}
        << QStringLiteral("((zuletztregistriert <= '2024-03-10') and (zuletztregistriert<> null))")
        << QStringLiteral("Number of matching records: 3 (1 manual, 2 automatic)");
}

void TestServiceDialogs::filter_expressionAndCount()
{
    QFETCH(int, bits);
    QFETCH(QList<int>, countries);
    QFETCH(QString, expression);
    QFETCH(QString, count);
    open();
    TfrmFilterDlg::s_bits = bits;
    // A tick sits at code - 1, so codes 16 and 20 tick entries 15 and 19.
    for (int code : countries)
        TfrmFilterDlg::s_countryTicks[size_t(code - 1)] = true;
    TfrmFilterDlg dialog(*m_data, *m_settings, 1);
    dialog.datePicker()->setDate(QDate(2024, 3, 10));
    // prepare() applies the bits and ticks to the data module, so the expression can be read right
    // after it.
    dialog.prepare();
    QCOMPARE(m_data->UserFilterExpression(), expression);
    QCOMPARE(dialog.panelText(0), QStringLiteral("Filter activated"));
    QCOMPARE(dialog.panelText(1), count);
    // The country list always holds 54 entries; it is enabled only with the Countries bit.
    QCOMPARE(dialog.countryList()->count(), 54);
    QCOMPARE(dialog.countryList()->isEnabled(), bool(bits & Countries));
}

void TestServiceDialogs::filter_restoredInRunAndAfterRestart()
{
    open();
    {
        TfrmFilterDlg dialog(*m_data, *m_settings, 1);
        dialog.prepare();
        dialog.box(Directories)->click();
        dialog.box(Countries)->click();
        // Entry 6 is code 7, since the list starts at code 1.
        dialog.countryList()->item(6)->setCheckState(Qt::Checked);
        QCOMPARE(m_data->UserFilterExpression(), QStringLiteral("((kategorie = 'V')) and (codefuerflagge = 7)"));
        // The dialog is rejected, yet the next one still shows the box and the tick, so cancelling
        // does not drop them.
        dialog.reject();
    }
    {
        TfrmFilterDlg again(*m_data, *m_settings, 1);
        again.prepare();
        QVERIFY(again.box(Directories)->isChecked());
        QCOMPARE(again.countryList()->item(6)->checkState(), Qt::Checked);
        again.reject();
    }
    // A new run: the boxes come from sd.ini, the country ticks do not.
    TfrmFilterDlg::s_bits = 0;
    TfrmFilterDlg::s_countryTicks = {};
    TfrmFilterDlg restarted(*m_data, *m_settings, 1);
    restarted.prepare();
    QVERIFY(restarted.box(Directories)->isChecked());
    QVERIFY(restarted.box(Countries)->isChecked());
    // With no country ticked the country part drops out of the expression, as in the "none ticked"
    // row above.
    QCOMPARE(restarted.countryList()->item(6)->checkState(), Qt::Unchecked);
    QCOMPARE(m_data->UserFilterExpression(), QStringLiteral("((kategorie = 'V'))"));
}

void TestServiceDialogs::filter_layoutInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("date"); // 13 December 2026 in the language
    QTest::newRow("English") << int(TdmStorage::English) << QStringLiteral("12/13/2026");
    QTest::newRow("German") << int(TdmStorage::German) << QStringLiteral("13.12.2026");
    QTest::newRow("French") << int(TdmStorage::French) << QStringLiteral("13/12/2026");
}

// All 54 countries in five columns, each name whole, without scrolling; the dates of the
// filter and of the status dialog in the language's short form with the whole year.
void TestServiceDialogs::filter_layoutInEveryLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, date);
    TdmStorage storage;
    storage.setLanguage(language);
    open();
    TfrmFilterDlg dialog(*m_data, *m_settings, language);
    dialog.datePicker()->setDate(QDate(2026, 12, 13));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget* list = dialog.countryList();
    QCOMPARE(list->count(), 54);
    QSet<int> columns;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const QRect cell = list->visualItemRect(item);
        // Each cell must lie wholly inside the viewport, so no scrolling is needed; the failure
        // text gives the item, its rectangle and the viewport size.
        QVERIFY2(list->viewport()->rect().contains(cell),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7").arg(item->text()).arg(cell.x()).arg(cell.y())
                                .arg(cell.width()).arg(cell.height()).arg(list->viewport()->width())
                                .arg(list->viewport()->height())));
        // A cell at least as wide as its size hint shows the whole name.
        QVERIFY2(cell.width() >= list->sizeHintForIndex(list->model()->index(row, 0)).width(),
                 qPrintable(item->text()));
        columns.insert(cell.left());
    }
    // Each distinct left edge is one column.
    QCOMPARE(columns.size(), 5);
    dialog.box(Countries)->click();
    QVERIFY(list->isEnabled());
    saveShot(&dialog, QStringLiteral("filter_%1.png").arg(TdmStorage::languageCode(language)));
    // The list's bottom-right corner must lie inside the dialog.
    QVERIFY(dialog.rect().contains(list->mapTo(&dialog, list->rect().bottomRight())));
    // Nothing below covers the list.
    auto* others = dialog.findChild<QCheckBox*>(QStringLiteral("NurFehlerhafteRegChkBox"))->parentWidget();
    QVERIFY(others->mapTo(&dialog, QPoint(0, 0)).y() > list->mapTo(&dialog, list->rect().bottomLeft()).y());

    QCOMPARE(dialog.datePicker()->text(), date);
    TfrmStatusSetzen status(*m_data, nullptr, TfrmStatusSetzen::Change);
    status.datePicker()->setDate(QDate(2026, 12, 13));
    status.show();
    QCOMPARE(status.datePicker()->text(), date);
    saveShot(&status, QStringLiteral("status_%1.png").arg(TdmStorage::languageCode(language)));
    for (QDateEdit* edit : { dialog.datePicker(), status.datePicker() }) {
        // Each picker must be at least 20 pixels wider than the date's text in its own font.
        QVERIFY2(edit->width() >= edit->fontMetrics().horizontalAdvance(date) + 20, qPrintable(date));
    }
}

void TestServiceDialogs::status_oneAndAll_data()
{
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("action");
    QTest::addColumn<QList<bool>>("dated"); // per service 1..6 after OK
    // In the "one" rows only service 1 changes, so services 3, 4 and 6 keep dates from the fixture
    // and 2 and 5 have none; the "all" rows set or clear every one.
    QTest::newRow("one, delete") << 0 << 0 << QList<bool> {false, false, true, true, false, true};
    QTest::newRow("one, set") << 0 << 1 << QList<bool> {true, false, true, true, false, true};
    QTest::newRow("all, delete") << 1 << 0 << QList<bool> {false, false, false, false, false, false};
    QTest::newRow("all, set") << 1 << 1 << QList<bool> {true, true, true, true, true, true};
}

void TestServiceDialogs::status_oneAndAll()
{
    QFETCH(int, extent);
    QFETCH(int, action);
    QFETCH(QList<bool>, dated);
    open();
    // The primary index and First() put service 1 under the cursor, the record that "one" acts on.
    m_data->setIndexName(QStringLiteral("FF$PRIMARY"));
    // The view shows only the automatic list; "all" reaches the others too.
    m_data->SetSubmissionMode(1);
    m_data->First();
    QCOMPARE(m_data->currentRecord()->nr(), 1);
    TSdProjectData project;
    // The project starts unchanged, so the check after accept shows the dialog marked it changed.
    project.SetGeaendert(false);
    TfrmStatusSetzen dialog(*m_data, &project, TfrmStatusSetzen::Action(action));
    // The picker starts on today's date and is enabled only for action 1, which sets a date.
    QCOMPARE(dialog.datePicker()->date(), QDate::currentDate());
    QCOMPARE(dialog.datePicker()->isEnabled(), action == 1);
    dialog.extentButton(TfrmStatusSetzen::Extent(extent))->click();
    dialog.datePicker()->setDate(QDate(2025, 5, 6));
    dialog.accept();
    QVERIFY(project.Geaendert());
    for (int nr = 1; nr <= 6; ++nr) {
        const std::optional<double> d = m_data->recordByNr(nr)->date(F::ZuletztRegistriert);
        QCOMPARE(bool(d), dated[nr - 1]);
        // The new date is checked only where it was set: every service for extent 1, service 1
        // otherwise.
        if (d && (extent == 1 || nr == 1) && action == 1)
            QCOMPARE(*d, ServiceFixture::day(2025, 5, 6));
    }
}

void TestServiceDialogs::details_texts_data()
{
    QTest::addColumn<QVariant>("kostetGeld");
    QTest::addColumn<QVariant>("nurManuell");
    QTest::addColumn<QVariant>("bewertung");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("expected"); // fee, automatic, rating, start link target
    // Rating 4 reads as a top service, 7 as not yet rated, and an empty value as new or not very
    // important.
    QTest::newRow("free, automatic, top") << QVariant(0) << QVariant(0) << QVariant(4) << QStringLiteral("https://a.test/")
        << QStringList {QStringLiteral("No, registration is free of charge"), QStringLiteral("Yes"),
                        QStringLiteral("Top search service"), QStringLiteral("https://a.test/")};
    // With no URL the start link falls back to ServiceTexts::fallbackPage(1).
    QTest::newRow("fee, manual only, unrated, no pages") << QVariant(1) << QVariant(1) << QVariant(7) << QString()
        << QStringList {QStringLiteral("Yes, this search service charges a fee"), QStringLiteral("Only manual submission"),
                        QStringLiteral("Search service not yet rated"), ServiceTexts::fallbackPage(1)};
    QTest::newRow("empty rating") << QVariant(0) << QVariant(0) << QVariant() << QStringLiteral("x.test")
        << QStringList {QStringLiteral("No, registration is free of charge"), QStringLiteral("Yes"),
                        QStringLiteral("New or not very important search service"), QStringLiteral("x.test")};
}

void TestServiceDialogs::details_texts()
{
    QFETCH(QVariant, kostetGeld);
    QFETCH(QVariant, nurManuell);
    QFETCH(QVariant, bewertung);
    QFETCH(QString, url);
    QFETCH(QStringList, expected);
    TServiceRecord r;
    r.setValue(F::Nr, 1);
    r.setValue(F::Name, QStringLiteral("Alpha <&>"));
    r.setValue(F::KostetGeld, kostetGeld);
    r.setValue(F::NurManuell, nurManuell);
    r.setValue(F::Bewertung, bewertung);
    r.setValue(F::URL, url);
    // A record without a URL gets no country either, so it shows no flag and the placeholder text.
    r.setValue(F::Land, url.isEmpty() ? QString() : QStringLiteral("de"));
    TfrmDetailsZumSuchdienst dialog;
    dialog.showRecord(r, 1, QLocale(QLocale::English, QLocale::UnitedStates));
    // The name keeps its "<&>" as typed instead of being read as markup.
    QCOMPARE(dialog.valueLabel("LabelName")->text(), QStringLiteral("Alpha <&>"));
    QCOMPARE(dialog.valueLabel("LabelKostenpflichtig")->text(), expected[0]);
    QCOMPARE(dialog.valueLabel("LabelAAnmeldung")->text(), expected[1]);
    QCOMPARE(dialog.valueLabel("LabelBewertung")->text(), expected[2]);
    QCOMPARE(dialog.startLink()->url(), expected[3]);
    QCOMPARE(dialog.hasFlag(), !url.isEmpty());
    QCOMPARE(dialog.valueLabel("LabelLand")->text(),
             url.isEmpty() ? QStringLiteral("<Information not available>") : QStringLiteral("de"));
    // No remark was set, and the label shows "/".
    QCOMPARE(dialog.valueLabel("LabelBemerkung")->text(), QStringLiteral("/"));
}

void TestServiceDialogs::flags_sameInGridAndDetails_data()
{
    // A stripe's colour where the flag has one: (top, bottom) at the middle column.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("land");
    QTest::addColumn<QRgb>("top");
    QTest::addColumn<QRgb>("bottom");
    // Both stripes QRgb(0) means no colour check; qRgb always sets full alpha, so black, qRgb(0,
    // 0, 0), is not 0, and Germany's top stripe is still checked.
    QTest::newRow("Germany") << 16 << QStringLiteral("DE") << qRgb(0, 0, 0) << qRgb(255, 206, 0);
    QTest::newRow("Russia") << 43 << QStringLiteral("ru") << qRgb(255, 255, 255) << qRgb(235, 15, 15);
    QTest::newRow("Netherlands") << 35 << QStringLiteral("NL") << qRgb(174, 28, 40) << qRgb(33, 70, 139);
    // "UK" is how the country list writes it.
    QTest::newRow("UK as the list writes it") << 48 << QStringLiteral("UK") << QRgb(0) << QRgb(0);
    // Each code with an ISO code adds a row named after its country, with no colour check.
    for (int code = CountryCodeTable::kFirstCode; code <= CountryCodeTable::kLastCode; ++code) {
        const QString iso = CountryCodeTable::isoCode(code);
        if (!iso.isEmpty())
            QTest::addRow("%s", qPrintable(CountryCodeTable::name(code, 1))) << code << iso << QRgb(0) << QRgb(0);
    }
}

void TestServiceDialogs::flags_sameInGridAndDetails()
{
    QFETCH(int, code);
    QFETCH(QString, land);
    QFETCH(QRgb, top);
    QFETCH(QRgb, bottom);

    // The grid's column of a service with that flag code.
    TServiceRecord r = ServiceFixture::record({1, QStringLiteral("Alpha"), QStringLiteral("S"), false, false, 3,
                                               code, QVariant(), land});
    // The same values build the record for the details dialog and a one-service database for the
    // grid.
    open({{1, QStringLiteral("Alpha"), QStringLiteral("S"), false, false, 3, code, QVariant(), land}});
    ServiceTableModel model(*m_data);
    const QPixmap grid = model.data(model.index(0, ServiceTableModel::CodeFuerFlagge), Qt::DecorationRole)
                             .value<QPixmap>();
    QVERIFY(!grid.isNull());

    TfrmDetailsZumSuchdienst dialog;
    dialog.showRecord(r, 1, QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(dialog.hasFlag());
    const QImage details = dialog.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().toImage();
    // The grid's decoration and the details image must be the same picture, pixel for pixel.
    QCOMPARE(details, grid.toImage());
    if (code == 43) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        saveShot(&dialog, QStringLiteral("service_details_russia.png"));
    }

    // A real flag, not one drawn from the code: its colours where the flag has stripes.
    if (top != 0 || bottom != 0) {
        const QImage image = grid.toImage();
        const auto near = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) < 40 && qAbs(qGreen(a) - qGreen(b)) < 40 && qAbs(qBlue(a) - qBlue(b)) < 40;
        };
        // Pixels are taken from the middle column, 3 rows below the top and 4 rows above the
        // bottom, and each channel must differ from the expected colour by less than 40.
        const int x = image.width() / 2;
        QVERIFY2(near(image.pixel(x, 3), top), qPrintable(QColor(image.pixel(x, 3)).name()));
        QVERIFY2(near(image.pixel(x, image.height() - 4), bottom),
                 qPrintable(QColor(image.pixel(x, image.height() - 4)).name()));
    }
}

void TestServiceDialogs::flags_distinctAndUnknown()
{
    // Every code has its own picture ("Other" and "Not known" too).
    QHash<QByteArray, int> seen;
    for (int code = CountryCodeTable::kFirstCode; code <= CountryCodeTable::kLastCode; ++code) {
        const QImage image = ServicePictures::flag(code).toImage();
        QVERIFY2(!image.isNull(), qPrintable(QString::number(code)));
        // The raw bytes of each image are the key, so two codes with the same picture clash, and
        // the failure names both.
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        QVERIFY2(!seen.contains(bytes), qPrintable(QStringLiteral("%1 looks like %2").arg(code).arg(seen.value(bytes))));
        seen.insert(bytes, code);
    }
    // Codes 0 and 55 lie outside the table and give null pictures.
    QVERIFY(ServicePictures::flag(0).isNull());
    QVERIFY(ServicePictures::flag(55).isNull());
    // A two-letter code that names no country has no flag in the details.
    QVERIFY(ServicePictures::countryFlag(QStringLiteral("QX")).isNull());
    // A one-letter code gets no flag either.
    QVERIFY(ServicePictures::countryFlag(QStringLiteral("D")).isNull());
}

void TestServiceDialogs::export_allAndTicked_data()
{
    QTest::addColumn<bool>("onlyTicked");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("browser"); // a web browser takes the page
    // The names are sorted without regard to case, "A <b> & c" before "Alpha" and "beta" before
    // "Delta"; <, > and & are written as HTML entities, and the number is the place in the export.
    const QStringList all {QStringLiteral("1) A &lt;b&gt; &amp; c"), QStringLiteral("2) Alpha"),
                           QStringLiteral("3) beta"), QStringLiteral("4) Delta")};
    QTest::newRow("all") << false << all << true;
    QTest::newRow("ticked in view") << true << QStringList {QStringLiteral("1) A &lt;b&gt; &amp; c"), QStringLiteral("2) Alpha")}
                                    << true;
    // "no browser" exports the same lines; only the message that follows differs.
    QTest::newRow("no browser") << false << all << false;
}

void TestServiceDialogs::export_allAndTicked()
{
    QFETCH(bool, onlyTicked);
    QFETCH(QStringList, lines);
    QFETCH(bool, browser);
    QList<ServiceFixture::Service> services = ServiceFixture::standard().mid(0, 4);
    services[2].name = QStringLiteral("A <b> & c"); // ticked, automatic
    open(services);
    m_data->SetSubmissionMode(1); // the view shows the automatic list: 1 and 3
    QList<QUrl> opened;
    // The handler records every attempt and returns whether a browser took the page.
    setOpenWebAddressResultHandler([&opened, browser](const QUrl& url) {
        opened << url;
        return browser;
    });
    TfrmEnginesExport dialog(*m_data, m_folder->path());
    // The export goes to export.html in the folder passed to the dialog.
    QCOMPARE(dialog.target(), m_folder->path() + QStringLiteral("export.html"));
    dialog.choice(onlyTicked ? 1 : 0)->click();
    // A Yes is scripted for the question the export asks.
    m_messages->answer(R::Yes);
    dialog.startExport();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The page is offered to a browser exactly once, whether or not one takes it.
    QCOMPARE(opened, QList<QUrl> {QUrl::fromLocalFile(m_folder->path() + QStringLiteral("export.html"))});
    QVERIFY(m_messages->texts().first().startsWith(QStringLiteral("Search services have been exported to file")));
    // Without a browser the user learns where the page is.
    QCOMPARE(m_messages->texts().mid(1),
             browser ? QStringList()
                     : QStringList {QStringLiteral("No web browser could be started to show the file %1. Open it "
                                                   "with a web browser of your choice.")
                                        .arg(m_folder->path() + QStringLiteral("export.html"))});
    // The file is read as Latin-1.
    const QString text = QString::fromLatin1(m_folder->read(QStringLiteral("export.html")));
    // Lines end in CR LF, and empty ones are dropped. The first 7 and last 3 lines frame the list,
    // so with 4 services there are 14 lines and mid(7, 4) takes the four entries.
    const QStringList fileLines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(fileLines.mid(7, fileLines.size() - 10), lines);
    QCOMPARE(fileLines.last(), QStringLiteral("</html>"));
    // The export leaves the view with its two automatic rows.
    QCOMPARE(m_data->rowCount(), 2); // the view is as before
}

// No two entries of the view or of one dialog share a mnemonic, in any language.
void TestServiceDialogs::mnemonics_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(TdmStorage::English);
    QTest::newRow("German") << int(TdmStorage::German);
    QTest::newRow("French") << int(TdmStorage::French);
}

void TestServiceDialogs::mnemonics()
{
    QFETCH(int, language);
    open();
    TdmStorage storage;
    storage.setLanguage(language);
    // Events are processed so the language change reaches the widgets built below.
    QCoreApplication::processEvents();
    TSdProjectData project;
    QStringList found;
    auto check = [&found](QWidget* w) {
        // The clashes are collected under the class name, so one run reports every dialog.
        found << MnemonicCheck::clashes(QLatin1String(w->metaObject()->className()), MnemonicCheck::dialogTexts(w));
    };
    {
        // Each dialog lives in its own block, so it is destroyed before the next is built.
        TfrmFilterDlg dialog(*m_data, *m_settings, language);
        check(&dialog);
    }
    {
        TfrmStatusSetzen dialog(*m_data, &project, TfrmStatusSetzen::Change);
        check(&dialog);
    }
    {
        TfrmDetailsZumSuchdienst dialog;
        check(&dialog);
    }
    {
        TfrmEnginesExport dialog(*m_data, m_folder->path());
        check(&dialog);
    }
    {
        TfrmSuchdiensteAuswahl::Host host;
        // The host's language callback tells the selection view which language to use.
        host.language = [language] { return language; };
        TfrmSuchdiensteAuswahl view(*m_data, *m_settings, host);
        check(&view);
    }
    // English is restored before the check, since a failing QVERIFY2 returns at once.
    storage.setLanguage(TdmStorage::English);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestServiceDialogs)
#include "tst_ServiceDialogs.moc"
