// The code tables: complete, unique names per language, the names the program has
// always shown, and every code the shipped service data refers to.

#include "core/details/CodeTables.h"
#include "core/services/CountryCodeTable.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace CodeTables;

namespace {

// One CSV line into fields ("" quotes a field that holds commas or quotes).
QStringList csvFields(const QString& line)
{
    // A doubled quote inside quotes gives one quote, and commas inside quotes stay in the field.
    // The last field is always added, so a trailing comma yields an empty field and an empty line
    // yields one empty field. Example: x,"a,""b""" gives x and a,"b".
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

// The column of a CSV file of the service data, by its heading.
QStringList column(const QString& file, const QString& heading)
{
    QFile f(qEnvironmentVariable("SENDORA_SOURCE_DIR") + QStringLiteral("/data/") + file);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<cannot read %1>").arg(file)};
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    const int at = int(csvFields(lines.value(0).trimmed()).indexOf(heading));
    if (at < 0)
        return {QStringLiteral("<no column %1>").arg(heading)};
    QStringList values;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // Blank lines are skipped; a line with fewer fields than the heading's position gives an
        // empty value.
        if (!line.isEmpty())
            values << csvFields(line).value(at);
    }
    return values;
}

} // namespace

class TestCodeTables : public QObject
{
    Q_OBJECT

private slots:
    void sizesAndCodes();
    void namesUniquePerLanguage_data();
    void namesUniquePerLanguage();
    void namesAsShown_data();
    void namesAsShown();
    void lookupByNameIgnoresCase();
    void languageNumbers();
    void serviceCategoriesExist();
    void serviceCountriesExist();
};

// Categories are numbered 1 to 146 with the four gaps 19, 29, 111 and 131, which makes 142 rows;
// the other tables are numbered from 0 by position.
void TestCodeTables::sizesAndCodes()
{
    QCOMPARE(rows(Table::Category).size(), 142);
    QCOMPARE(rows(Table::Country).size(), 239);
    QCOMPARE(rows(Table::Language).size(), 39);
    QCOMPARE(rows(Table::WebType).size(), 5);
    QSet<int> ids;
    for (const Row& row : rows(Table::Category))
        ids << row.code;
    QCOMPARE(ids.size(), 142);
    for (int id = 1; id <= 146; ++id)
        QCOMPARE(ids.contains(id), id != 19 && id != 29 && id != 111 && id != 131);
    for (Table t : {Table::Country, Table::Language, Table::WebType}) {
        const QList<Row>& r = rows(t);
        for (int i = 0; i < r.size(); ++i)
            QCOMPARE(r[i].code, i); // code = position
    }
    // 239 countries cover codes 0 to 238, so 239 and -1 are both invalid; a missing category code
    // has an empty name.
    QVERIFY(!isValidCode(Table::Country, 239));
    QVERIFY(!isValidCode(Table::Country, -1));
    QVERIFY(name(Table::Category, 19, ListLanguage::English).isEmpty());
}

void TestCodeTables::namesUniquePerLanguage_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("language");
    const char* tables[] = {"categories", "countries", "languages", "web types"};
    const char* languages[] = {"German", "English", "French"};
    // Table and ListLanguage are built from the loop numbers, so the row labels are right only
    // while these arrays follow the values 0 to 3 and 0 to 2.
    for (int t = 0; t < 4; ++t) {
        for (int l = 0; l < 3; ++l)
            QTest::addRow("%s %s", tables[t], languages[l]) << t << l;
    }
}

void TestCodeTables::namesUniquePerLanguage()
{
    // A shown name that occurs twice would be ambiguous to the user and to any lookup.
    QFETCH(int, table);
    QFETCH(int, language);
    QSet<QString> seen;
    for (const Row& row : rows(Table(table))) {
        const QString shown = rowName(row, ListLanguage(language));
        QVERIFY2(!shown.trimmed().isEmpty(), qPrintable(QString::number(row.code)));
        // Names are compared case-folded, so names that differ only in case count as duplicates.
        QVERIFY2(!seen.contains(shown.toCaseFolded()), qPrintable(shown));
        seen << shown.toCaseFolded();
    }
}

void TestCodeTables::namesAsShown_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    // Table values travel as int through the data columns and are turned back with Table(table).
    const int cat = int(Table::Category);
    const int land = int(Table::Country);
    QTest::newRow("category 1") << cat << 1 << "Allgemeine Konsumgüter" << "General Merchandise" << "Marchandise diverse";
    QTest::newRow("category 30") << cat << 30 << "Computer/Software/Benutzerdefinierte Programmierung"
                                 << "Computer/Software/Custom Programming" << "Informatique/Logiciel/Programmation utilisateur";
    QTest::newRow("category 55") << cat << 55 << "Computer/Software/Sport und Freizeit" << "Recreation and Sports"
                                 << "Informatique/Logiciel/Sports et temps libre";
    QTest::newRow("category 78") << cat << 78 << "Frachtverkehr" << "Miscellaneous" << "Vente";
    QTest::newRow("category 146") << cat << 146 << "Wissenschaften" << "Scientific" << "Sciences";
    QTest::newRow("country 13") << land << 13 << "Österreich" << "Austria" << "Autriche";
    QTest::newRow("country 25") << land << 25 << "Bolovia" << "Bolovia" << "Bolivie";
    QTest::newRow("country 77") << land << 77 << "FYROM" << "FYROM" << "FYROM";
    QTest::newRow("country 81") << land << 81 << "Deutschland" << "Germany" << "Allemagne";
    QTest::newRow("country 165") << land << 165 << "Papua-Neuguinea" << "Paupa New Guinea" << "Papouasie-Nouvelle-Guinée";
    QTest::newRow("country 193") << land << 193 << "South Georgia and the South Sa" << "South Georgia and the South Sa"
                                 << "Géorgie du sud et îles Sandwich";
    QTest::newRow("language 5") << int(Table::Language) << 5 << "Weißrussisch" << "Byelorussian" << "Biélorusse";
    QTest::newRow("language 38") << int(Table::Language) << 38 << "Sonstige" << "Other" << "Autre";
    QTest::newRow("web type 3") << int(Table::WebType) << 3 << "Gemeinnützig" << "Non-profit" << "Service d'utilité publique";
}

void TestCodeTables::namesAsShown()
{
    QFETCH(int, table);
    QFETCH(int, code);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(QString, french);
    // Each code must give exactly these names in all three languages.
    QCOMPARE(name(Table(table), code, ListLanguage::German), german);
    QCOMPARE(name(Table(table), code, ListLanguage::English), english);
    QCOMPARE(name(Table(table), code, ListLanguage::French), french);
}

void TestCodeTables::lookupByNameIgnoresCase()
{
    // The lookup ignores case but stays within the given language; no match gives -1.
    QCOMPARE(codeByName(Table::Category, QStringLiteral("chemicals"), ListLanguage::English), 18);
    QCOMPARE(codeByName(Table::Category, QStringLiteral("CHIMIE"), ListLanguage::French), 18);
    // A name of another language is not a name of this one.
    QCOMPARE(codeByName(Table::Category, QStringLiteral("Chemie"), ListLanguage::English), -1);
    QCOMPARE(codeByName(Table::Country, QStringLiteral("österreich"), ListLanguage::German), 13);
}

void TestCodeTables::languageNumbers()
{
    // Interface numbers 1, 2 and 3 map to English, German and French, and uiLanguageFor maps each
    // one back.
    QCOMPARE(listLanguageForUi(2), ListLanguage::German);
    QCOMPARE(listLanguageForUi(1), ListLanguage::English);
    QCOMPARE(listLanguageForUi(3), ListLanguage::French);
    for (ListLanguage l : {ListLanguage::German, ListLanguage::English, ListLanguage::French})
        QCOMPARE(listLanguageForUi(uiLanguageFor(l)), l);
}

void TestCodeTables::serviceCategoriesExist()
{
    // Our category numbers in the service forms' category values.
    for (const QString& value : column(QStringLiteral("categories.csv"), QStringLiteral("kategorienrinvelkar"))) {
        bool ok = false;
        const int id = value.toInt(&ok);
        // Every value must be a whole number and a valid category code.
        QVERIFY2(ok && isValidCode(Table::Category, id), qPrintable(value));
    }
}

void TestCodeTables::serviceCountriesExist()
{
    const QStringList lands = column(QStringLiteral("services.csv"), QStringLiteral("Land"));
    const QStringList flags = column(QStringLiteral("services.csv"), QStringLiteral("CodeFuerFlagge"));
    QVERIFY(!lands.isEmpty());
    // Both columns come from the same lines, so they must have the same length.
    QCOMPARE(lands.size(), flags.size());
    for (int i = 0; i < lands.size(); ++i) {
        // An empty Land is allowed; otherwise it must be a known ISO code.
        if (!lands[i].isEmpty())
            QVERIFY2(countryByIsoCode(lands[i]) >= 0, qPrintable(lands[i]));
        bool ok = false;
        const int flag = flags[i].toInt(&ok);
        // A flag of 0 is accepted; any other value must be a valid CountryCodeTable code.
        QVERIFY2(ok && (flag == 0 || CountryCodeTable::isValidCode(flag)), qPrintable(flags[i]));
    }
    // The ISO lookup ignores case, and countryIsoCode gives the code back in capitals.
    QCOMPARE(countryIsoCode(countryByIsoCode(QStringLiteral("gb"))), QStringLiteral("GB"));
    QCOMPARE(name(Table::Country, countryByIsoCode(QStringLiteral("DE")), ListLanguage::English),
             QStringLiteral("Germany"));
}

QTEST_GUILESS_MAIN(TestCodeTables)
#include "tst_CodeTables.moc"
