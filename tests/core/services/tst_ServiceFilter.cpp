// The filter texts of the service view, the expressions of the filter dialog, and the
// filter language on a small database.

#include "ServiceFixture.h"

#include "core/platform/SdError.h"
#include "core/services/FilterCriteria.h"
#include "core/services/FilterExpression.h"
#include "core/services/TDatenmodul.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QTest>

namespace {

// Sorting makes the comparison depend only on which services the view shows, not on its row order.
QList<int> viewNumbers(const TDatenmodul& data)
{
    QList<int> numbers;
    for (int row = 0; row < data.rowCount(); ++row)
        numbers << data.viewRecord(row).nr();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Dates in filter texts are read by the data module's locale: '3/10/2024' under kEnglish,
// '10.03.24' under kGerman.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

} // namespace

class TestServiceFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void viewFilterText_data();
    void viewFilterText();
    void criteriaExpression_data();
    void criteriaExpression();
    void countryText_data();
    void countryText();

    void filterLanguage_data();
    void filterLanguage();
    void datesInGermanFormat();
    void rejectedExpressions_data();
    void rejectedExpressions();

private:
    // Members are destroyed in reverse order, so data goes before messages and before the folder
    // that holds its database file.
    struct Opened
    {
        TestFolder folder;
        ScriptedMessages messages;
        TDatenmodul data;
    };
    // Opens the standard six services in a fresh folder, with the locale set before the open; a
    // failed open stops the whole run.
    static std::unique_ptr<Opened> open(const QLocale& locale);
};

void TestServiceFilter::viewFilterText_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected");

    // Every generated row passes u as the user expression, so whether u appears depends only on
    // flag bit 2.
    const QString u = QStringLiteral("(bewertung > 1)");
    const QString a1 = QStringLiteral("(NurManuell <> 'True')");
    const QString a2 = QStringLiteral("(NurManuell = 'True')");
    const QString b = QStringLiteral("(Ausgewaehlt = 'True')");
    const auto both = [](const QString& x, const QString& y) {
        return QString(u'(' + x + QStringLiteral(" AND ") + y + u')');
    };
    // Mode 1 adds a1, mode 2 adds a2, and modes 0 and 7 add no part. The parts a, b, u are folded
    // left to right, each wrapping the text so far: mode 1 flags 3 gives ((a1 AND b) AND u), and
    // mode 0 flags 2 gives u alone.
    for (int mode : {0, 1, 2, 7}) {
        const QString a = mode == 1 ? a1 : mode == 2 ? a2 : QString();
        for (int flags = 0; flags < 4; ++flags) {
            QString expected;
            for (const QString& part : {a, (flags & 1) ? b : QString(), (flags & 2) ? u : QString()}) {
                if (!part.isEmpty())
                    expected = expected.isEmpty() ? part : both(expected, part);
            }
            QTest::addRow("mode %d flags %d", mode, flags) << mode << flags << u << expected;
        }
    }
    // The texts the Part spells out, written out in full.
    QTest::newRow("example") << 1 << 3 << QStringLiteral("U")
                             << QStringLiteral("(((NurManuell <> 'True') AND (Ausgewaehlt = 'True')) AND U)");
    // Flag bit 2 is off here, so the empty user text plays no part.
    QTest::newRow("manual ticked") << 2 << 1 << QString()
                                   << QStringLiteral("((NurManuell = 'True') AND (Ausgewaehlt = 'True'))");
    // With flags 0 even a non-empty user expression is left out.
    QTest::newRow("nothing") << 0 << 0 << u << QString();
    // A user expression of whitespace counts as none, but a non-blank one keeps its spaces, as the
    // last row shows.
    QTest::newRow("blank user expression") << 1 << 2 << QStringLiteral("   ") << a1;
    QTest::newRow("blank user expression alone") << 0 << 2 << QStringLiteral(" \t ") << QString();
    QTest::newRow("user not trimmed") << 0 << 2 << QStringLiteral(" (nr = 1) ")
                                      << QStringLiteral(" (nr = 1) ");
}

void TestServiceFilter::viewFilterText()
{
    QFETCH(int, mode);
    QFETCH(int, flags);
    QFETCH(QString, user);
    QFETCH(QString, expected);
    QCOMPARE(TDatenmodul::viewFilterText(mode, flags, user), expected);
}

void TestServiceFilter::criteriaExpression_data()
{
    using namespace FilterCriteria;
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("countries");
    QTest::addColumn<QString>("expected");
    const QString two = QStringLiteral("((codefuerflagge = 16) or (codefuerflagge = 20))");

    // The kinds come out in the order V, S, A inside one bracket joined by or, and the parts are
    // joined by and.
    QTest::newRow("example") << (Directories | SpiderEngines | Top100 | Countries) << two
                             << QStringLiteral("((kategorie = 'V') or (kategorie = 'S')) and "
                                               "(bewertung > 1) and ((codefuerflagge = 16) or "
                                               "(codefuerflagge = 20))");
    QTest::newRow("nothing") << 0 << two << QString();
    QTest::newRow("directories") << int(Directories) << QString() << QStringLiteral("((kategorie = 'V'))");
    QTest::newRow("search engines") << int(SpiderEngines) << QString() << QStringLiteral("((kategorie = 'S'))");
    QTest::newRow("other") << int(Other) << QString() << QStringLiteral("((kategorie = 'A'))");
    QTest::newRow("all kinds") << (Directories | SpiderEngines | Other) << QString()
                               << QStringLiteral("((kategorie = 'V') or (kategorie = 'S') or (kategorie = 'A'))");
    QTest::newRow("never submitted") << int(NeverSubmitted) << QString()
                                     << QStringLiteral("(zuletztregistriert = null)");
    QTest::newRow("top 100") << int(Top100) << QString() << QStringLiteral("(bewertung > 1)");
    // The date is written as '2024-03-10' even under the English locale, and the test for null
    // keeps out services never submitted.
    QTest::newRow("date alone") << int(SubmittedBefore) << QString()
                                << QStringLiteral("((zuletztregistriert <= '2024-03-10') and (zuletztregistriert<> null))");
    QTest::newRow("date appended") << (Other | SubmittedBefore) << QString()
                                   << QStringLiteral("((kategorie = 'A')) and ((zuletztregistriert <= '2024-03-10') and (zuletztregistriert<> null))");
    // The country text is used as given, and only when the Countries bit is set and the text is
    // not empty.
    QTest::newRow("countries alone") << int(Countries) << QStringLiteral("(codefuerflagge = 7)")
                                     << QStringLiteral("(codefuerflagge = 7)");
    QTest::newRow("country box, no country") << (Top100 | Countries) << QString()
                                             << QStringLiteral("(bewertung > 1)");
    QTest::newRow("countries without the box") << int(Top100) << two << QStringLiteral("(bewertung > 1)");
    QTest::newRow("never and top") << (NeverSubmitted | Top100) << QString()
                                   << QStringLiteral("(zuletztregistriert = null) and (bewertung > 1)");
}

void TestServiceFilter::criteriaExpression()
{
    QFETCH(int, bits);
    QFETCH(QString, countries);
    QFETCH(QString, expected);
    const QString text = FilterCriteria::expression(bits, QDate(2024, 3, 10), countries, kEnglish);
    QCOMPARE(text, expected);
    // Whatever the dialog builds, the filter language takes.
    FilterExpression::toSql(text, kEnglish);
}

void TestServiceFilter::countryText_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QList<int> {} << QString();
    QTest::newRow("one") << QList<int> {7} << QStringLiteral("(codefuerflagge = 7)");
    QTest::newRow("two") << QList<int> {16, 20}
                         << QStringLiteral("((codefuerflagge = 16) or (codefuerflagge = 20))");
    QTest::newRow("first and last") << QList<int> {54, 1}
                                    << QStringLiteral("((codefuerflagge = 1) or (codefuerflagge = 54))");
}

void TestServiceFilter::countryText()
{
    QFETCH(QList<int>, codes);
    QFETCH(QString, expected);
    // Codes are 1-based, so code 7 ticks index 6. The text lists codes in ascending order whatever
    // order they were ticked in, as the first-and-last row shows.
    FilterCriteria::CountryTicks ticks {};
    for (int code : codes)
        ticks[size_t(code - 1)] = true;
    QCOMPARE(FilterCriteria::countryText(ticks), expected);
}

std::unique_ptr<TestServiceFilter::Opened> TestServiceFilter::open(const QLocale& locale)
{
    auto o = std::make_unique<Opened>();
    ServiceFixture::create(o->folder.path(), ServiceFixture::standard());
    o->data.setLocale(locale);
    if (!o->data.DataModuleCreate(o->folder.path()))
        qFatal("fixture database does not open: %s", qPrintable(o->data.lastOpenError()));
    return o;
}

void TestServiceFilter::filterLanguage_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QList<int>>("expected");
    using L = QList<int>;
    // Results follow from standard(). Gamma's null rating matches no comparison, so bewertung < 2
    // gives only beta (1) and Zeta (0).
    QTest::newRow("empty") << QString() << L {1, 2, 3, 4, 5, 6};
    QTest::newRow("text =") << QStringLiteral("kategorie = 'S'") << L {1, 4, 5};
    QTest::newRow("case of names, keywords, values") << QStringLiteral("KATEGORIE = 's' OR Kategorie = 'a'") << L {1, 3, 4, 5};
    QTest::newRow("or of brackets") << QStringLiteral("(kategorie = 'V') or (kategorie = 'A')") << L {2, 3, 6};
    QTest::newRow(">") << QStringLiteral("bewertung > 1") << L {1, 4, 5};
    QTest::newRow(">=") << QStringLiteral("bewertung >= 1") << L {1, 2, 4, 5};
    QTest::newRow("<") << QStringLiteral("bewertung < 2") << L {2, 6};
    QTest::newRow("<=") << QStringLiteral("bewertung <= 1") << L {2, 6};
    QTest::newRow("<>") << QStringLiteral("bewertung <> 4") << L {1, 2, 5, 6};
    QTest::newRow("=") << QStringLiteral("Bewertung = 3") << L {1};
    // Names compare without regard to case: by character code the lowercase beta would sort after
    // D, yet it is left out, while Delta counts as above the single letter.
    QTest::newRow("text >") << QStringLiteral("name > 'D'") << L {3, 4, 5, 6};
    QTest::newRow("text = any case") << QStringLiteral("name = 'BETA'") << L {2};
    QTest::newRow("date = null") << QStringLiteral("zuletztregistriert = null") << L {2, 5};
    QTest::newRow("date <> null") << QStringLiteral("zuletztregistriert <> null") << L {1, 3, 4, 6};
    QTest::newRow("empty text = null") << QStringLiteral("land = null") << L {3, 6};
    QTest::newRow("text <> null") << QStringLiteral("land<>null") << L {1, 2, 4, 5};
    // Epsilon's null tick counts as false, so it falls on the not-true and the false sides.
    QTest::newRow("boolean true") << QStringLiteral("NurManuell = 'True'") << L {2, 4};
    QTest::newRow("boolean not true, empty counts false") << QStringLiteral("nurmanuell <> 'True'") << L {1, 3, 5, 6};
    QTest::newRow("boolean false") << QStringLiteral("ausgewaehlt = 'false'") << L {2, 4, 5, 6};
    // Alpha, stamped at midnight on 2024-03-10, passes. Gamma, at 15:30 that day, is later and
    // fails.
    QTest::newRow("date part of the filter dialog")
        << QStringLiteral("((zuletztregistriert <= '3/10/2024') and (zuletztregistriert<> null))") << L {1, 4, 6};
    QTest::newRow("date <") << QStringLiteral("zuletztregistriert < '1/1/2024'") << L {6};
    // The two-digit year 24 is read as 2024, so Alpha and Gamma, both on 2024-03-10, match.
    QTest::newRow("date, two-digit year") << QStringLiteral("zuletztregistriert >= '3/10/24'") << L {1, 3};
    // Read as (code 16 and rating over 2) or kind A: Alpha passes the first half, Epsilon fails it
    // with rating 2, and Gamma passes the second.
    QTest::newRow("and binds tighter") << QStringLiteral("codefuerflagge = 16 and bewertung > 2 or kategorie = 'A'") << L {1, 3};
    QTest::newRow("nested") << QStringLiteral("((((nr = 5))))") << L {5};
    QTest::newRow("negative number") << QStringLiteral("bewertung > -1") << L {1, 2, 4, 5, 6};
    // A doubled quote is one quote inside the text, so the whole right side stays one value and
    // matches no name.
    QTest::newRow("quote inside text") << QStringLiteral("name = 'O''Brien'") << L {};
    QTest::newRow("injection attempt stays a text")
        << QStringLiteral("name = 'x'' OR ''1''=''1'") << L {};
}

void TestServiceFilter::filterLanguage()
{
    QFETCH(QString, expression);
    QFETCH(QList<int>, expected);
    auto o = open(kEnglish);
    // The expression is set first. Turning on UserFilter applies it, which is where
    // rejectedExpressions expects a bad expression to throw.
    o->data.setUserFilterExpression(expression);
    o->data.SetViewFlags(TDatenmodul::UserFilter);
    QCOMPARE(viewNumbers(o->data), expected);
}

void TestServiceFilter::datesInGermanFormat()
{
    auto o = open(kGerman);
    // The dialog writes the date as ISO text even under the German locale, which is why the same
    // filter still works after the switch to English below.
    o->data.setUserFilterExpression(FilterCriteria::expression(
        FilterCriteria::SubmittedBefore, QDate(2024, 3, 10), QString(), kGerman));
    QVERIFY(o->data.UserFilterExpression().contains(QLatin1String("'2024-03-10'")));
    o->data.SetViewFlags(TDatenmodul::UserFilter);
    QCOMPARE(viewNumbers(o->data), (QList<int> {1, 4, 6}));
    // The expression keeps its meaning after a language switch.
    o->data.setLocale(kEnglish);
    o->data.ApplyViewFilter();
    QCOMPARE(viewNumbers(o->data), (QList<int> {1, 4, 6}));
    o->data.setLocale(kGerman);
    // Under the German locale, 10.03.24 is read as 10 March 2024, giving the same rows.
    o->data.setUserFilterExpression(QStringLiteral("zuletztregistriert <= '10.03.24'"));
    o->data.ApplyViewFilter();
    QCOMPARE(viewNumbers(o->data), (QList<int> {1, 4, 6}));
}

void TestServiceFilter::rejectedExpressions_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("message");
    // Each message is a piece that the error text must contain, not the whole text.
    QTest::newRow("open bracket") << QStringLiteral("(kategorie = 'S'") << QStringLiteral("\")\" expected");
    QTest::newRow("close bracket") << QStringLiteral("kategorie = 'S')") << QStringLiteral("Syntax error");
    QTest::newRow("unknown field") << QStringLiteral("sitename = 'x'") << QStringLiteral("\"sitename\"");
    QTest::newRow("open quote") << QStringLiteral("kategorie = 'S''") << QStringLiteral("no closing quote");
    QTest::newRow("statement after") << QStringLiteral("kategorie = 'S'; DROP TABLE dba; --") << QStringLiteral("\";\"");
    QTest::newRow("always true") << QStringLiteral("kategorie = 'S' or 1=1") << QStringLiteral("a field name");
    QTest::newRow("union") << QStringLiteral("name = 'x' union select * from dba") << QStringLiteral("Syntax error");
    QTest::newRow("subquery") << QStringLiteral("nr = (select nr from dba)") << QStringLiteral("a value");
    QTest::newRow("comment") << QStringLiteral("nr = 1 -- x") << QStringLiteral("Syntax error");
    QTest::newRow("double quotes") << QStringLiteral("name = \"x\"") << QStringLiteral("not allowed");
    QTest::newRow("boolean not true/false") << QStringLiteral("nurmanuell = 'yes'") << QStringLiteral("cannot be compared");
    QTest::newRow("boolean ordered") << QStringLiteral("nurmanuell > 'True'") << QStringLiteral("cannot be compared");
    QTest::newRow("number field, text") << QStringLiteral("bewertung = 'abc'") << QStringLiteral("cannot be compared");
    QTest::newRow("null ordered") << QStringLiteral("bewertung > null") << QStringLiteral("null");
    QTest::newRow("bad date") << QStringLiteral("zuletztregistriert <= '31/31/2024'") << QStringLiteral("not a date");
    QTest::newRow("field alone") << QStringLiteral("kategorie") << QStringLiteral("operator");
    QTest::newRow("keyword alone") << QStringLiteral("and") << QStringLiteral("a field name");
    QTest::newRow("==") << QStringLiteral("kategorie == 'S'") << QStringLiteral("a value");
    QTest::newRow("dangling and") << QStringLiteral("nr = 1 and") << QStringLiteral("a field name");
    // 200 nested brackets exceed the allowed depth.
    QTest::newRow("too deep") << QString(200, u'(') + QStringLiteral("nr = 1") + QString(200, u')')
                              << QStringLiteral("too deeply");
    QTest::newRow("null byte") << QStringLiteral("nr = 1") + QChar(0) << QStringLiteral("not allowed");
}

void TestServiceFilter::rejectedExpressions()
{
    QFETCH(QString, expression);
    QFETCH(QString, message);
    auto o = open(kEnglish);
    // A submission mode puts a filter in force first. The checks below then show that a rejected
    // expression leaves that filter and its rows as they were.
    o->data.SetSubmissionMode(1);
    const QString before = o->data.filterText();
    const QList<int> rows = viewNumbers(o->data);

    o->data.setUserFilterExpression(expression);
    try {
        o->data.SetViewFlags(TDatenmodul::UserFilter);
        // This line is reached only if SetViewFlags returns without throwing.
        QFAIL("the expression was accepted");
    } catch (const SdError& e) {
        QVERIFY2(e.text().contains(message), qPrintable(e.text()));
    }
    QCOMPARE(o->data.filterText(), before);
    QCOMPARE(viewNumbers(o->data), rows);
    // The table is untouched: all rows and their ticks come back from the file.
    QVERIFY(o->data.CloseServiceTables());
    QVERIFY(o->data.OpenServiceTables());
    QCOMPARE(o->data.tableRowCount(), 6);
    // Alpha is the service stored with Ausgewaehlt set to 1, so its tick shows the stored values
    // survived the rejected expression.
    QCOMPARE(o->data.recordByNr(1)->boolean(ServiceField::Ausgewaehlt), true);
}

QTEST_GUILESS_MAIN(TestServiceFilter)
#include "tst_ServiceFilter.moc"
