#pragma once

#include <QList>
#include <QString>

// The four fixed code tables of the site details: categories, countries, languages and
// web types. Each row has a language-independent code and a name in German, English and
// French. The project, the service data and the submission requests store the codes;
// the names are only ever shown. Never find a code back by a shown name where the code
// is at hand (keep it as the item's data instead).
namespace CodeTables {

enum class Table { Category, Country, Language, WebType };

// The list language that selects a name column. It is numbered apart from the interface
// language (1 English, 2 German, 3 French).
enum class ListLanguage { German = 0, English = 1, French = 2 };

// 2 → German, 1 → English, 3 → French; any other number gives English.
ListLanguage listLanguageForUi(int uiLanguage);
// The inverse: German → 2, English → 1, French → 3.
int uiLanguageFor(ListLanguage language);

struct Row
{
    int code;
    const char* german;  // UTF-8
    const char* english;
    const char* french;
};

// The category identifier that means "none".
inline constexpr int kNoCategory = -1;
inline constexpr int kCategoryRows = 142;
inline constexpr int kLastCategory = 146;
inline constexpr int kCountryRows = 239;
inline constexpr int kLanguageRows = 39;
inline constexpr int kWebTypeRows = 5;

// The rows in table order (categories: alphabetical by their German names as first
// compiled; the others: by code).
const QList<Row>& rows(Table table);

QString rowName(const Row& row, ListLanguage language);

bool isValidCode(Table table, int code);
// The name of code; empty when the table has no such code.
QString name(Table table, int code, ListLanguage language);
// The code of the first row whose name equals name without regard to case; -1 when none.
int codeByName(Table table, const QString& name, ListLanguage language);

// Country codes and the two-letter codes (ISO 3166-1 alpha-2 as of the table's time) of
// the service data.
QString countryIsoCode(int countryCode);
// -1 when no row has that two-letter code (case is ignored).
int countryByIsoCode(const QString& iso);

} // namespace CodeTables
