#pragma once

#include <QString>

// A service database of generated rows for the benchmarks: names in a scrambled order,
// a spread of kinds, ticks, ratings, flags and dates.
namespace GeneratedServices {

// Writes folder/DATEN/services.db with services rows numbered 1 to services.
void generate(const QString& folder, int services);

} // namespace GeneratedServices
