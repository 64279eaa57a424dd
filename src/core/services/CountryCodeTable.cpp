/*
 * Maps the flag codes 1 to 54 to a fixed country name in English, German or French and to a
 * two-letter country code. Both tables are indexed by code minus one, so item 0 belongs to code 1
 * and item 53 to code 54, and the two tables must keep the same order. Each lookup checks the code
 * range first and gives an empty string outside it. The texts are compiled in and do not pass
 * through any translation step.
 */
#include "core/services/CountryCodeTable.h"

#include <array>

namespace {

// Three UTF-16 literals per country, one per interface language, so a lookup only wraps a pointer
// and converts no text.
struct CountryNames
{
    const char16_t* english;
    const char16_t* german;
    const char16_t* french;
};

// The names are fixed texts of the program (code 18 is "Spanien" in English too), so
// they are kept here rather than in the translation files.
constexpr std::array<CountryNames, CountryCodeTable::kLastCode> kCountries = {{
    {u"Andorra", u"Andorra", u"Andorre"},
    {u"Armenia", u"Armenien", u"Arménie"},
    {u"Antarctica", u"Antarktis", u"Antarctique"},
    {u"Argentina", u"Argentinien", u"Argentine"},
    {u"Austria", u"Österreich", u"Autriche"},
    {u"Australia", u"Australien", u"Australie"},
    {u"Belgium", u"Belgien", u"Belgique"},
    {u"Bulgaria", u"Bulgarien", u"Bulgarie"},
    {u"Brazil", u"Brasilien", u"Brésil"},
    {u"Canada", u"Kanada", u"Canada"},
    {u"Switzerland", u"Schweiz", u"Suisse"},
    {u"China", u"China", u"Chine"},
    {u"Colombia", u"Kolumbien", u"Colombie"},
    {u"Cyprus", u"Zypern", u"Chypre"},
    {u"Czech Republic", u"Tschechien", u"Rép. tchèque"},
    {u"Germany", u"Deutschland", u"Allemagne"},
    {u"Denmark", u"Dänemark", u"Danemark"},
    {u"Spanien", u"Spanien", u"Espagne"},
    {u"Finland", u"Finnland", u"Finlande"},
    {u"France", u"Frankreich", u"France"},
    {u"Greece", u"Griechenland", u"Grèce"},
    {u"Hungary", u"Ungarn", u"Hongrie"},
    {u"Ireland", u"Irland", u"Irlande"},
    {u"Israel", u"Israel", u"Israël"},
    {u"India", u"Indien", u"Inde"},
    {u"Iran", u"Iran", u"Iran"},
    {u"Iceland", u"Island", u"Islande"},
    {u"Italy", u"Italien", u"Italie"},
    {u"Japan", u"Japan", u"Japon"},
    {u"Lebanon", u"Libanon", u"Liban"},
    {u"Luxembourg", u"Luxemburg", u"Luxembourg"},
    {u"Monaco", u"Monaco", u"Monaco"},
    {u"Mauritius", u"Mauritius", u"Ile Maurice"},
    {u"Mexico", u"Mexiko", u"Mexique"},
    {u"Netherlands", u"Niederlande", u"Pays-Bas"},
    {u"Norway", u"Norwegen", u"Norvège"},
    {u"New Zealand", u"Neuseeland", u"Nouv.-Zélande"},
    {u"Panama", u"Panama", u"Panama"},
    {u"Peru", u"Peru", u"Pérou"},
    {u"Poland", u"Polen", u"Pologne"},
    {u"Portugal", u"Portugal", u"Portugal"},
    {u"Romania", u"Rumänien", u"Roumanie"},
    {u"Russia", u"Russland", u"Russie"},
    {u"Sweden", u"Schweden", u"Suède"},
    {u"Singapore", u"Singapur", u"Singapour"},
    {u"Slovenia", u"Slowenien", u"Slovénie"},
    {u"Turkey", u"Türkei", u"Turquie"},
    {u"UK", u"Großbritannien", u"Grande-Bretagne"},
    {u"USA", u"USA", u"USA"},
    {u"Uruguay", u"Uruguay", u"Uruguay"},
    {u"Venezuela", u"Venezuela", u"Vénézuela"},
    {u"South Africa", u"Südafrika", u"Afrique du Sud"},
    {u"Other", u"Sonstiges", u"Autres"},
    {u"Not known", u"Unbekannt", u"Inconnu"},
}};

// The ISO 3166 code of each country, whose flag the pictures show; "Other" and "Not
// known" have none.
constexpr std::array<const char16_t*, CountryCodeTable::kLastCode> kIsoCodes = {{
    u"AD",
    u"AM",
    u"AQ",
    u"AR",
    u"AT",
    u"AU",
    u"BE",
    u"BG",
    u"BR",
    u"CA",
    u"CH",
    u"CN",
    u"CO",
    u"CY",
    u"CZ",
    u"DE",
    u"DK",
    u"ES",
    u"FI",
    u"FR",
    u"GR",
    u"HU",
    u"IE",
    u"IL",
    u"IN",
    u"IR",
    u"IS",
    u"IT",
    u"JP",
    u"LB",
    u"LU",
    u"MC",
    u"MU",
    u"MX",
    u"NL",
    u"NO",
    u"NZ",
    u"PA",
    u"PE",
    u"PL",
    u"PT",
    u"RO",
    u"RU",
    u"SE",
    u"SG",
    u"SI",
    u"TR",
    u"GB",
    u"US",
    u"UY",
    u"VE",
    u"ZA",
    u"",
    u"",
}};

} // namespace

namespace CountryCodeTable {

// Inclusive at both ends: 1 and 54 are valid, while 0 (no flag) and 55 are not.
bool isValidCode(int code)
{
    return code >= kFirstCode && code <= kLastCode;
}

QString name(int code, int language)
{
    // Any out-of-range code, 0 included, returns before the table is touched, so the index below
    // is always 0 to 53.
    if (!isValidCode(code))
        return {};
    // Example: code 16 reads item 15, which gives Germany, Deutschland or Allemagne.
    const CountryNames& names = kCountries[std::size_t(code - 1)];
    // Only 2 and 3 pick another column; 1, 0 and every other number fall through to English.
    switch (language) {
    case 2: return QString::fromUtf16(names.german);
    case 3: return QString::fromUtf16(names.french);
    default: return QString::fromUtf16(names.english);
    }
}

QString isoCode(int code)
{
    // Codes 53 and 54 give an empty string from their empty entries, which is the same result as
    // an invalid code, so the text alone cannot tell the two cases apart. Example: code 48 reads
    // item 47 and gives GB.
    return isValidCode(code) ? QString::fromUtf16(kIsoCodes[std::size_t(code - 1)]) : QString();
}

} // namespace CountryCodeTable
