/*
 * Checks a site's address by fetching its page and reading the title, refresh delay, keywords and
 * description from it. check() reports an empty address or a failed fetch through the platform's
 * messages, and otherwise passes the fetched lines to readPage(). readPage() parses the HTML and
 * hands the meta tag lines to TLastInfo. defaultFetcher() binds the real download to the settings.
 */
#include "core/details/SiteChecker.h"

#include "core/metatags/TLastInfo.h"
#include "core/platform/HtmlReader.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/TextLines.h"

#include <QCoreApplication>

namespace SiteChecker {

QString extractTitle(const QString& pageText)
{
    return HtmlReader::read(pageText).title;
}

PageFacts readPage(const QStringList& pageLines)
{
    PageFacts facts;
    // The lines are joined and parsed once; only the meta tag lines go to TLastInfo.
    const HtmlReader::Document page = HtmlReader::read(TextLines::join(pageLines));
    const QStringList metaTags = HtmlReader::metaTagLines(page);
    TLastInfo info;
    info.ReadFromLines(metaTags);
    facts.title = page.title;
    facts.refreshDelay = TLastInfo::RefreshDelay(TextLines::join(metaTags));
    // Keywords and descriptions are joined with CR LF, one per line.
    facts.keywords = info.Keywords.join(QLatin1String("\r\n"));
    facts.description = info.Description.join(QLatin1String("\r\n"));
    return facts;
}

std::optional<PageFacts> check(const QString& url, bool& urlFehler, const Fetcher& fetch)
{
    Messages& messages = Platform::messages();
    // An empty address leaves urlFehler as it was; only a fetch result changes it.
    if (url.isEmpty()) {
        messages.information(QCoreApplication::translate(
            "TfrmKenndaten", "Enter website's URL in field 'URL' and click 'Check URL' again!"));
        return std::nullopt;
    }
    QStringList lines;
    const FetchURLResult fetched = fetch(url, &lines);
    // The error shows the status code and reason, then the failure detail.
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
    // The lambda captures settings by reference, so the settings must outlive the returned
    // fetcher.
    return [&settings](const QString& url, QStringList* lines) {
        return FetchURL(false, url, QString(), QString(), lines, settings);
    };
}

} // namespace SiteChecker
