/*
 * Writes a fresh SQLite services database for benchmarks with deterministic rows numbered 1 to
 * services. All inserts run in one transaction under a separate connection named "gen", so the
 * default connection is left alone.
 */
#include "GeneratedServices.h"

#include "core/platform/TDateTime.h"
#include "core/services/ServiceSchema.h"
#include "core/services/TDatenmodul.h"

#include <QDate>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>

namespace GeneratedServices {

void generate(const QString& folder, int services)
{
    QDir().mkpath(folder + QStringLiteral("DATEN"));
    {
        // The connection handle lives in the inner scope so that it is destroyed before
        // removeDatabase runs; Qt warns if a connection is removed while a handle to it still
        // exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gen"));
        db.setDatabaseName(folder + QStringLiteral("DATEN/") + TDatenmodul::databaseFileName());
        if (!db.open())
            qFatal("%s", qPrintable(db.lastError().text()));
        db.transaction();
        ServiceSchema::createTables(db);
        static const char* kinds[] = {"S", "V", "A"};
        for (int i = 1; i <= services; ++i) {
            using F = ServiceField;
            TServiceRecord r;
            r.setValue(F::Nr, i);
            // Multiplying by 7919 modulo 100003 scrambles the name order against the number order,
            // and zero-padding to six digits keeps text order equal to numeric order: i=1 gives
            // "Service 007919", and i=13 gives 102947 % 100003 = 2944, so "Service 002944".
            r.setValue(F::Name, QStringLiteral("Service %1").arg((i * 7919) % 100003, 6, 10, QLatin1Char('0')));
            // The kinds cycle by i % 3, so row 1 is "V", row 2 "A" and row 3 "S".
            r.setValue(F::Kategorie, QLatin1String(kinds[i % 3]));
            r.setValue(F::NurManuell, i % 4 == 0 ? 1 : 0);
            r.setValue(F::Ausgewaehlt, i % 5 == 0 ? 1 : 0);
            r.setValue(F::Bewertung, i % 5);
            r.setValue(F::CodeFuerFlagge, 1 + i % 54);
            r.setValue(F::Land, QStringLiteral("DE"));
            r.setValue(F::URL, QStringLiteral("https://service%1.test/").arg(i));
            r.setValue(F::Status, 0);
            if (i % 2)
                r.setValue(F::ZuletztRegistriert, TDateTime::fromDate(QDate(2024, 1 + i % 12, 1 + i % 28)));
            ServiceSchema::insertService(db, r);
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("gen"));
}

} // namespace GeneratedServices
