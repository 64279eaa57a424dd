/*
 * Serves the four fixed code tables from row arrays in an included file. Each array is copied into
 * a list once, on first use. Lookups by code or by shown name scan a table's rows in order and
 * take the first match. The two-letter country codes are a separate array, indexed by position
 * rather than found by row code.
 */
#include "core/details/CodeTables.h"

#include <iterator>

namespace CodeTables {
namespace {

#include "core/details/CodeTableRows.inc"

// The array lengths must equal the header's row counts, so rows added without updating a count
// fail to compile. The ISO array must have one entry per country row.
static_assert(std::size(kCategories) == kCategoryRows);
static_assert(std::size(kCountries) == kCountryRows);
static_assert(std::size(kCountryIso) == kCountryRows);
static_assert(std::size(kLanguages) == kLanguageRows);
static_assert(std::size(kWebTypes) == kWebTypeRows);

template<std::size_t N>
QList<Row> toList(const Row (&rows)[N])
{
    return QList<Row>(std::begin(rows), std::end(rows));
}

// Returns a pointer into the static list, which stays valid for the rest of the program; null when
// no row has the code.
const Row* findRow(Table table, int code)
{
    for (const Row& row : rows(table)) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

} // namespace

ListLanguage listLanguageForUi(int uiLanguage)
{
    // Example: 2 gives German, while 0, 4 or any other unknown number gives English.
    switch (uiLanguage) {
    case 2: return ListLanguage::German;
    case 3: return ListLanguage::French;
    default: return ListLanguage::English;
    }
}

int uiLanguageFor(ListLanguage language)
{
    switch (language) {
    case ListLanguage::German: return 2;
    case ListLanguage::French: return 3;
    case ListLanguage::English: break;
    }
    return 1;
}

const QList<Row>& rows(Table table)
{
    // Function-local statics are built once, with initialisation the language makes thread-safe,
    // so the returned references never dangle.
    static const QList<Row> categories = toList(kCategories);
    static const QList<Row> countries = toList(kCountries);
    static const QList<Row> languages = toList(kLanguages);
    static const QList<Row> webTypes = toList(kWebTypes);
    switch (table) {
    case Table::Category: return categories;
    case Table::Country: return countries;
    case Table::Language: return languages;
    // WebType falls through to the return below, which also serves any value outside the enum.
    case Table::WebType: break;
    }
    return webTypes;
}

QString rowName(const Row& row, ListLanguage language)
{
    switch (language) {
    case ListLanguage::German: return QString::fromUtf8(row.german);
    case ListLanguage::French: return QString::fromUtf8(row.french);
    case ListLanguage::English: break;
    }
    return QString::fromUtf8(row.english);
}

bool isValidCode(Table table, int code)
{
    return findRow(table, code) != nullptr;
}

QString name(Table table, int code, ListLanguage language)
{
    const Row* row = findRow(table, code);
    // An unknown code gives an empty name.
    return row ? rowName(*row, language) : QString();
}

int codeByName(Table table, const QString& name, ListLanguage language)
{
    for (const Row& row : rows(table)) {
        // Compares against the name in the chosen language without regard to case; the first
        // matching row wins.
        if (rowName(row, language).compare(name, Qt::CaseInsensitive) == 0)
            return row.code;
    }
    return -1;
}

QString countryIsoCode(int countryCode)
{
    // The country code is used directly as an index into kCountryIso; anything outside 0 to 238
    // gives an empty string.
    if (countryCode < 0 || countryCode >= kCountryRows)
        return {};
    return QString::fromLatin1(kCountryIso[countryCode]);
}

int countryByIsoCode(const QString& iso)
{
    // Returns the array index, the same value that countryIsoCode() takes.
    for (int i = 0; i < kCountryRows; ++i) {
        if (iso.compare(QLatin1String(kCountryIso[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace CodeTables
