#pragma once

#include <QLocale>
#include <QString>

class QDateTimeEdit;

// Dates the user picks are shown as the short date of the interface language, but with
// the year in four digits: "12/13/2026", "13.12.2026", "13/12/2026".
QString shortDateFormat(const QLocale& locale);

// Gives edit the interface language (the default locale) and its four-digit short date,
// and a width that holds the longest such date. Called again after a language switch.
void applyInterfaceDateFormat(QDateTimeEdit* edit);
