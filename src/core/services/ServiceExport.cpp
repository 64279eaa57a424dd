/*
 * Builds a plain HTML page that lists service names in a pre block, numbered from 1 in name order,
 * and writes it as Windows-1252 text with CRLF line ends through AtomicFile. lines returns the
 * page as a list of lines. exportServices builds the page and writes it in one step, and it still
 * writes what was listed if listing fails.
 */
#include "core/services/ServiceExport.h"

#include "core/platform/AtomicFile.h"
#include "core/platform/SdError.h"
#include "core/platform/Windows1252.h"
#include "core/services/TDatenmodul.h"

#include <QCoreApplication>

namespace ServiceExport {

namespace {

QStringList opening()
{
    return {QStringLiteral("<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">"),
            QStringLiteral("<html>"),
            QStringLiteral("<head>"),
            QStringLiteral("<title>")
                + QCoreApplication::translate("TfrmEnginesExport", "Search engines",
                                              "IDS_Suchmaschinen")
                      .toHtmlEscaped()
                + QStringLiteral("</title>"),
            QStringLiteral("</head>"),
            QStringLiteral("<body>"),
            QStringLiteral("<pre>")};
}

QStringList closing()
{
    return {QStringLiteral("</pre>"), QStringLiteral("</body>"), QStringLiteral("</html>")};
}

void listServices(const TDatenmodul& data, bool onlyTicked, QStringList& out)
{
    int number = 0;
    // The name index gives alphabetical order. With onlyTicked set, the current view filter is
    // applied as well.
    const QList<qint32> numbers = data.numbersInOrder(TDatenmodul::nameIndex(), onlyTicked);
    for (qint32 nr : numbers) {
        const TServiceRecord* r = data.recordByNr(nr);
        // Unknown numbers and unticked rows are skipped without using up a list number, so the
        // list reads 1), 2), 3) with no gaps.
        if (!r || (onlyTicked && !r->boolean(ServiceField::Ausgewaehlt)))
            continue;
        // Names come with database updates and the page is opened in a browser: they
        // are text, never markup.
        out << QString::number(++number) + QStringLiteral(") ")
                + r->text(ServiceField::Name).toHtmlEscaped();
    }
}

} // namespace

QStringList lines(const TDatenmodul& data, bool onlyTicked)
{
    QStringList out = opening();
    listServices(data, onlyTicked, out);
    out << closing();
    return out;
}

void write(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += Windows1252::encode(line) + "\r\n";
    QString reason;
    if (!AtomicFile::write(path, bytes, &reason))
        throw SdError(QCoreApplication::translate("TfrmEnginesExport",
                                                  "The file %1 cannot be written: %2",
                                                  "IDS_Schreibfehler")
                          .arg(path, reason));
}

void exportServices(const TDatenmodul& data, bool onlyTicked, const QString& path)
{
    QStringList out = opening();
    // On an SdError the partial list is still closed and written, and then the same error is
    // rethrown. If the write itself fails, its own SdError replaces the first one.
    try {
        listServices(data, onlyTicked, out);
    } catch (const SdError&) {
        out << closing();
        write(path, out);
        throw;
    }
    out << closing();
    write(path, out);
}

} // namespace ServiceExport
