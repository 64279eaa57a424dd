// Builds the default search-service database from the readable source in data/:
//   sendora-build-services <data folder> <output file>
// services.csv holds one row per service (a column per dba field, named like it; fields
// without a column stay empty), fields.csv and categories.csv the detail pairs by
// service number. The file is written under a temporary name and renamed at the end, so
// a failed build never leaves a half-written database.

#include "core/platform/SdError.h"
#include "core/services/ServiceSchema.h"
#include "core/submit/SubmissionJob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>

#include <cstdio>

namespace {

// Reads each CSV file into a header and rows, turns every services.csv row into a TServiceRecord
// whose cells are converted by the schema kind of their column, checks it, and then writes the
// services and the two kinds of detail pairs into a new SQLite database in one transaction. Every
// problem goes through fail, which throws SdError with a "path:line" prefix. main catches it,
// prints it, deletes the ".part" file and returns 1. The service numbers must all be known before
// the pair files are checked, because each pair row has to name an existing service.
struct Csv
{
    QStringList header;
    QList<QStringList> rows;
    QList<int> lines; // line number of each row, for messages
};

// Marked noreturn, so the callers can use a value right after its check without a further branch.
[[noreturn]] void fail(const QString& text)
{
    throw SdError(text);
}

Csv readCsv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    // The file is decoded as UTF-8 in one piece. Line numbers in messages come from counting
    // newlines, not from byte offsets.
    const QString text = QString::fromUtf8(file.readAll());
    Csv csv;
    QStringList record;
    QString cell;
    bool quoted = false;
    // any records whether the current record saw a quote, a comma or a character. This tells a
    // truly blank line, which is skipped, apart from a line such as "" or ",", which is a row.
    bool any = false;
    int line = 1;
    // Line on which the current record began. A quoted cell may run over several lines, so line
    // has moved on by the time the record ends.
    int recordLine = 1;
    // Closes the last cell and the record. The first non-blank record becomes the header, and each
    // later record must have as many cells as it: under the header "Nr,Name,Url", the row "1,x"
    // fails with "2 columns, the header has 3". Because line was already incremented for the
    // newline just read, recordLine then points at the next line.
    const auto endRecord = [&] {
        record << cell;
        cell.clear();
        if (!(record.size() == 1 && record.first().isEmpty() && !any)) {
            if (csv.header.isEmpty()) {
                csv.header = record;
            } else {
                if (record.size() != csv.header.size())
                    fail(QStringLiteral("%1:%2: %3 columns, the header has %4")
                             .arg(path)
                             .arg(recordLine)
                             .arg(record.size())
                             .arg(csv.header.size()));
                csv.rows << record;
                csv.lines << recordLine;
            }
        }
        record.clear();
        any = false;
        recordLine = line;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Inside quotes a doubled quote adds one literal quote. A single quote ends the quoting,
        // but the cell goes on, so "a"b gives ab. Commas, carriage returns and newlines are kept
        // as text, and newlines still count toward line.
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n')
                    ++line;
                cell += c;
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
            any = true;
        } else if (c == u',') {
            record << cell;
            cell.clear();
            any = true;
        } else if (c == u'\r') {
            continue;
        } else if (c == u'\n') {
            ++line;
            endRecord();
        } else {
            cell += c;
            any = true;
        }
    }
    if (quoted)
        fail(QStringLiteral("%1: a quoted value is not closed").arg(path));
    // A last line with no trailing newline still becomes a record. After a final newline both cell
    // and record are empty, so nothing is added.
    if (!cell.isEmpty() || !record.isEmpty())
        endRecord();
    return csv;
}

// Matches the header text exactly and case-sensitively. Unlike services.csv, the headers of the
// pair files are not trimmed.
int columnOf(const Csv& csv, const char* name, const QString& path)
{
    const int i = int(csv.header.indexOf(QLatin1String(name)));
    if (i < 0)
        fail(QStringLiteral("%1: no column %2").arg(path, QLatin1String(name)));
    return i;
}

// Surrounding spaces are allowed. Empty text or "1.5" stops the build and names its location.
int integer(const QString& text, const QString& where)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        fail(QStringLiteral("%1: \"%2\" is not a number").arg(where, text));
    return v;
}

void build(const QString& dataFolder, const QString& output)
{
    const QDir data(dataFolder);
    const QString servicesPath = data.filePath(QStringLiteral("services.csv"));
    const Csv services = readCsv(servicesPath);
    // For each header cell, in order, the schema field it names. An unknown name stops the build,
    // so every optional is set when it is dereferenced below.
    QList<std::optional<ServiceField>> columns;
    for (const QString& name : services.header) {
        const auto field = ServiceSchema::fieldByName(name.trimmed());
        if (!field)
            fail(QStringLiteral("%1: the column %2 is no field of dba").arg(servicesPath, name));
        columns << field;
    }
    if (!columns.contains(ServiceField::Nr) || !columns.contains(ServiceField::Name))
        fail(QStringLiteral("%1: the columns Nr and Name are required").arg(servicesPath));

    QList<TServiceRecord> records;
    QSet<int> numbers;
    QSet<QString> names;
    for (int r = 0; r < services.rows.size(); ++r) {
        const QString where = QStringLiteral("%1:%2").arg(servicesPath).arg(services.lines[r]);
        TServiceRecord record;
        for (int c = 0; c < columns.size(); ++c) {
            const QString cell = services.rows[r][c];
            // Empty cells set nothing.
            if (cell.isEmpty())
                continue;
            const auto kind = ServiceSchema::field(*columns[c]).kind;
            if (kind == ServiceSchema::Kind::String)
                record.setValue(*columns[c], cell);
            else if (kind == ServiceSchema::Kind::DateTime)
                record.setValue(*columns[c], cell.toDouble());
            else
                record.setValue(*columns[c], integer(cell, where));
        }
        const QString problems = ServiceSchema::checkRecord(record);
        if (!problems.isEmpty())
            fail(where + QStringLiteral(": ") + problems);
        // Numbers and names enter their sets only once the whole row has passed. Names are trimmed
        // and lowercased for the check, so "Foo" and " foo" collide.
        if (record.nr() <= 0 || numbers.contains(record.nr()))
            fail(where + QStringLiteral(": Nr must be a positive number used once"));
        const QString name = record.text(ServiceField::Name).trimmed();
        if (name.isEmpty() || names.contains(name.toLower()))
            fail(where + QStringLiteral(": Name must be given and used once"));
        // Kategorie is compared as written, while Methode is upper-cased first: "g" passes, but
        // "s" does not.
        const QString kind = record.text(ServiceField::Kategorie);
        if (!kind.isEmpty() && kind != u'S' && kind != u'V' && kind != u'A')
            fail(where + QStringLiteral(": Kategorie must be S, V or A"));
        const QString method = record.text(ServiceField::Methode).toUpper();
        if (!method.isEmpty() && method != u'G' && method != u'P')
            fail(where + QStringLiteral(": Methode must be G or P"));
        const int rating = record.integer(ServiceField::Bewertung);
        if (rating < 0 || rating > 4)
            fail(where + QStringLiteral(": Bewertung must be 0 to 4"));
        const int flag = record.integer(ServiceField::CodeFuerFlagge);
        if (flag < 0 || flag > 54)
            fail(where + QStringLiteral(": CodeFuerFlagge must be 0 to 54"));
        numbers.insert(record.nr());
        names.insert(name.toLower());
        records << record;
    }

    // Both pair files are parsed before the database is opened, so a malformed CSV stops the build
    // before anything is written.
    const QString fieldsPath = data.filePath(QStringLiteral("fields.csv"));
    const Csv fields = readCsv(fieldsPath);
    const QString categoriesPath = data.filePath(QStringLiteral("categories.csv"));
    const Csv categories = readCsv(categoriesPath);

    // Any leftover ".part" file is removed first, and the output folder is created if needed.
    const QString temporary = output + QStringLiteral(".part");
    QFile::remove(temporary);
    QDir().mkpath(QFileInfo(output).path());
    {
        // The inner block ends the QSqlDatabase object before removeDatabase is called on the
        // "build" connection, as Qt requires.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("build"));
        db.setDatabaseName(temporary);
        if (!db.open())
            fail(db.lastError().text());
        // All inserts commit together. A fail thrown before commit leaves nothing committed in the
        // ".part" file.
        db.transaction();
        ServiceSchema::createTables(db);
        for (const TServiceRecord& record : std::as_const(records))
            ServiceSchema::insertService(db, record);
        {
            // The columns are found by header name, so the column order in the pair files does not
            // matter.
            const int nr = columnOf(fields, "Nr", fieldsPath);
            const int name = columnOf(fields, "feldnameinengine", fieldsPath);
            const int number = columnOf(fields, "feldnrinvelkar", fieldsPath);
            for (int r = 0; r < fields.rows.size(); ++r) {
                const QString where = QStringLiteral("%1:%2").arg(fieldsPath).arg(fields.lines[r]);
                const int owner = integer(fields.rows[r][nr], where);
                const int detail = integer(fields.rows[r][number], where);
                if (!numbers.contains(owner))
                    fail(where + QStringLiteral(": no service has the number %1").arg(owner));
                if (detail < 0 || detail > DetailNumber::kHighest)
                    fail(where + QStringLiteral(": feldnrinvelkar must be 0 to %1")
                                     .arg(DetailNumber::kHighest));
                // The check accepts any name that contains a semicolon anywhere.
                if (!fields.rows[r][name].contains(u';'))
                    fail(where + QStringLiteral(": feldnameinengine must end in \";\""));
                ServiceSchema::insertFieldPair(db, owner, fields.rows[r][name], detail);
            }
        }
        {
            const int nr = columnOf(categories, "Nr", categoriesPath);
            const int number = columnOf(categories, "kategorienrinvelkar", categoriesPath);
            const int value = columnOf(categories, "kategorieinengine", categoriesPath);
            for (int r = 0; r < categories.rows.size(); ++r) {
                const QString where
                    = QStringLiteral("%1:%2").arg(categoriesPath).arg(categories.lines[r]);
                const int owner = integer(categories.rows[r][nr], where);
                if (!numbers.contains(owner))
                    fail(where + QStringLiteral(": no service has the number %1").arg(owner));
                // The category number is parsed but not range-checked, and the value text is
                // inserted as it stands.
                ServiceSchema::insertCategoryPair(db, owner, integer(categories.rows[r][number], where),
                                                  categories.rows[r][value]);
            }
        }
        if (!db.commit())
            fail(db.lastError().text());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("build"));
    // QFile::rename does not overwrite an existing file, so the old output is removed first.
    QFile::remove(output);
    if (!QFile::rename(temporary, output))
        fail(QStringLiteral("cannot rename %1 to %2").arg(temporary, output));
    std::printf("%s: %d services\n", qPrintable(output), int(records.size()));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The program name plus exactly two arguments.
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: %s <data folder> <output file>\n", argv[0]);
        return 2;
    }
    try {
        build(args.at(1), args.at(2));
    } catch (const SdError& e) {
        std::fprintf(stderr, "sendora-build-services: %s\n", e.what());
        // Deletes a temporary file the failed build may have left.
        QFile::remove(args.at(2) + QStringLiteral(".part"));
        return 1;
    }
    return 0;
}
