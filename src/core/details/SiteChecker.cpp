#include "core/details/SiteChecker.h"

#include "core/metatags/TLastInfo.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/TextLines.h"

#include <QCoreApplication>

namespace SiteChecker {

QString extractTitle(const QString& pageText)
{
    // The content of each title element, from the end of its opening tag (attributes
    // and all) to its closing tag; the last element found counts.
    static const QLatin1String open("<TITLE");
    static const QLatin1String close("</TITLE");
    QString title;
    qsizetype pos = 0;
    const qsizetype length = pageText.size();
    while (pos < length) {
        const qsizetype at = TextLines::indexOfAscii(pageText, open, pos);
        if (at < 0)
            break;
        const qsizetype afterName = at + open.size();
        // "<titles>" or "<title-x>" is another tag.
        if (afterName < length && (pageText.at(afterName).isLetterOrNumber() || pageText.at(afterName) == u'-')) {
            pos = afterName;
            continue;
        }
        const qsizetype tagEnd = pageText.indexOf(QLatin1Char('>'), afterName);
        if (tagEnd < 0)
            break;
        const qsizetype contentStart = tagEnd + 1;
        qsizetype closeAt = TextLines::indexOfAscii(pageText, close, contentStart);
        if (closeAt < 0)
            closeAt = length;
        title = pageText.mid(contentStart, closeAt - contentStart);
        pos = closeAt;
    }
    return title;
}

PageFacts readPage(const QStringList& pageLines)
{
    PageFacts facts;
    TLastInfo info;
    info.ReadFromLines(pageLines);
    const QString text = TextLines::join(pageLines);
    facts.title = extractTitle(text);
    facts.refreshDelay = TLastInfo::RefreshDelay(text);
    facts.keywords = info.Keywords.join(QLatin1String("\r\n"));
    facts.description = info.Description.join(QLatin1String("\r\n"));
    return facts;
}

std::optional<PageFacts> check(const QString& url, bool& urlFehler, const Fetcher& fetch)
{
    Messages& messages = Platform::messages();
    if (url.isEmpty()) {
        messages.information(QCoreApplication::translate(
            "TfrmKenndaten", "Enter website's URL in field 'URL' and click 'Check URL' again!"));
        return std::nullopt;
    }
    QStringList lines;
    const FetchURLResult fetched = fetch(url, &lines);
    if (!fetched.success) {
        urlFehler = true;
        messages.error(QCoreApplication::translate("TfrmKenndaten", "Data could not be retrieved!")
                       + QLatin1Char('\r')
                       + QCoreApplication::translate("TfrmKenndaten", "Error code: %1 (%2).")
                             .arg(fetched.statusCode)
                             .arg(fetched.reasonText)
                       + fetchFailureDetail(fetched));
        return std::nullopt;
    }
    urlFehler = false;
    return readPage(lines);
}

Fetcher defaultFetcher(const TRegistryEintraege& settings)
{
    return [&settings](const QString& url, QStringList* lines) {
        return FetchURL(false, url, QString(), QString(), lines, settings);
    };
}

} // namespace SiteChecker
