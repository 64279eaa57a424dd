/*
 * Turns IndexNow replies into plain-language messages, builds the key file's address and contents,
 * and checks a published key file. VerifyKeyFile fetches the file through HttpClient without
 * following redirects, puts CoverageFinding's result first when a site address is given, and hands
 * the reply to CheckKeyFileReply, which lists each broken rule as a Finding. Passes then accepts a
 * list whose findings are all warnings. The reply check stops early after a failed fetch, a
 * redirect or a status other than 200, since there is no body worth judging then.
 */
#include "core/submit/IndexNow.h"

#include "core/settings/IndexNowKeys.h"
#include "core/settings/UserAgent.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

// Gives the free functions of this file tr() with the translation context IndexNow.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(IndexNow)
};

const QByteArray kUtf8Bom = "\xEF\xBB\xBF";

bool looksLikeHtml(const QByteArray& body)
{
    // Only the first 256 bytes after trimming are inspected, lowercased, so "<!DOCTYPE html>"
    // matches; the body must also start with '<', so a key followed later by "<p" is not taken for
    // a page.
    const QByteArray start = body.trimmed().left(256).toLower();
    return start.startsWith('<') && (start.contains("<html") || start.contains("<!doctype")
                                     || start.contains("<body") || start.contains("<head")
                                     || start.contains("<pre") || start.contains("<p"));
}

} // namespace

namespace IndexNow {

QString ReplyText(int status, const QString& reason)
{
    // The known codes get their own text; any other 5xx gets one generic server message with its
    // number, and every other status, e.g. 418, returns the server's reason phrase unchanged.
    switch (status) {
    case 200:
        return Tr::tr("OK: the URL was received (this does not mean it is indexed yet).");
    case 202:
        return Tr::tr("Accepted: the URL was received; the key check is still pending. "
                      "Normal for a new key.");
    case 400:
        return Tr::tr("Bad request: the engine could not read the request. Do not send it "
                      "again unchanged.");
    case 403:
        return Tr::tr("Forbidden: the key file was not found or does not hold the key. "
                      "Check it with Tools > IndexNow > Verify.");
    case 405:
        return Tr::tr("Method not allowed: the engine takes only GET and POST.");
    case 422:
        return Tr::tr("Unprocessable: the URL is not on the key's host (www and the bare "
                      "domain are different hosts), or the key is not valid.");
    case 429:
        return Tr::tr("Too many requests: the engine limits how often you submit. Try "
                      "again later, and do not resend unchanged URLs.");
    default:
        if (status >= 500 && status <= 599)
            return Tr::tr("Server error %1 at the engine: try again later.").arg(status);
        return reason;
    }
}

QString NoKeyText(const QString& host)
{
    // An empty host is shown as a translated "(none)" so the sentence keeps no blank gap.
    return Tr::tr("Not sent: the host %1 has no IndexNow key. Create one with Tools > "
                  "IndexNow (or: sendora-cli indexnow key %1 --generate) and publish the "
                  "key file on the site.")
        .arg(host.isEmpty() ? Tr::tr("(none)") : host);
}

QString KeyFileUrl(const QString& siteUrl, const QString& key, const QString& keyLocation)
{
    // An explicit key location wins as given; it is not parsed or checked here.
    if (!keyLocation.isEmpty())
        return keyLocation;
    const QString text = siteUrl.trimmed();
    QUrl url(text.contains(QLatin1String("://")) ? text : QStringLiteral("https://") + text);
    if (url.host().isEmpty())
        return {};
    QUrl file;
    file.setScheme(url.scheme().toLower());
    file.setHost(url.host());
    file.setPort(url.port());
    file.setPath(QLatin1Char('/') + KeyFileName(key));
    return file.toString(QUrl::FullyEncoded);
}

QString KeyFileName(const QString& key)
{
    return key + QStringLiteral(".txt");
}

QByteArray KeyFileContents(const QString& key)
{
    // The key as UTF-8 with nothing added; CheckKeyFileReply compares the fetched body against
    // exactly these bytes.
    return key.toUtf8();
}

QList<Finding> CheckKeyFileReply(const QString& host, const QString& key, const QString& fileUrl,
                                 const HttpClient::Result& reply)
{
    QList<Finding> findings;
    using R = Finding::Rule;
    // A host mismatch is recorded but the check goes on, so the reply itself is still judged.
    const QString fileHost = IndexNowKeys::hostOf(fileUrl);
    if (fileHost != IndexNowKeys::hostOf(host)) {
        findings.append({R::WrongHost, false,
                         Tr::tr("The key file is on the host %1, but the key is for %2: "
                                "engines only look on the site's own host.")
                             .arg(fileHost, IndexNowKeys::hostOf(host))});
    }
    // With no completed reply nothing more can be judged; at most the host finding precedes this
    // one.
    if (!reply.completed) {
        findings.append({R::NotReached, false,
                         Tr::tr("%1 could not be fetched: %2").arg(fileUrl, reply.errorText)});
        return findings;
    }
    // Any 3xx is reported whatever its target; a missing Location header is named as "another
    // address".
    if (reply.statusCode >= 300 && reply.statusCode <= 399) {
        const QString target = QString::fromUtf8(reply.header("Location"));
        findings.append({R::Redirect, false,
                         Tr::tr("The server redirects the key file (status %1) to %2. Engines "
                                "do not follow redirects: serve the file directly.")
                             .arg(reply.statusCode)
                             .arg(target.isEmpty() ? Tr::tr("another address") : target)});
        const QString targetHost = IndexNowKeys::hostOf(target);
        // A second host finding needs an absolute target; a relative Location such as "/abc.txt"
        // stays on the same host.
        if (!target.isEmpty() && target.contains(QLatin1String("://")) && targetHost != fileHost)
            findings.append({R::WrongHost, false,
                             Tr::tr("The redirect leads to another host, %1.").arg(targetHost)});
        return findings;
    }
    // Every status but 200, including other 2xx codes, means the file is not published.
    if (reply.statusCode != 200) {
        findings.append({R::NotOk, false,
                         Tr::tr("The server answers %1 %2 instead of 200 OK: the key file is "
                                "not published at %3.")
                             .arg(reply.statusCode)
                             .arg(reply.reasonPhrase, fileUrl)});
        return findings;
    }
    // The mark is stripped after being reported so the body checks below judge the key itself
    // instead of reporting extra text as well.
    QByteArray body = reply.body;
    if (body.startsWith(kUtf8Bom)) {
        findings.append({R::Bom, false,
                         Tr::tr("The file starts with a byte order mark (BOM). Save it as "
                                "UTF-8 without BOM.")});
        body = body.mid(kUtf8Bom.size());
    }
    const QByteArray expected = KeyFileContents(key);
    // At most one body finding comes out of this chain; the HTML test runs before the comparisons
    // so a page is named as a page rather than as extra text.
    if (body.isEmpty()) {
        findings.append({R::EmptyBody, false, Tr::tr("The file is empty; it must hold the key.")});
    } else if (looksLikeHtml(body)) {
        findings.append({R::Html, false,
                         Tr::tr("The server sends an HTML page, not the key alone. Publish a "
                                "plain text file holding only the key.")});
    } else if (body == expected) {
        // The key alone.
    } else if (body == expected + '\n' || body == expected + "\r\n") {
        // Most editors add it; most engines take it, but not every one.
        findings.append({R::LineBreak, true,
                         Tr::tr("Warning: the file ends with a line break after the key. Most "
                                "engines accept that, but the file should hold the key alone.")});
    } else if (body.trimmed() == expected) {
        // Catches blanks or empty lines before or after the key, e.g. a leading empty line, which
        // are not a single final line break.
        findings.append({R::ExtraText, false,
                         Tr::tr("The file holds blanks or empty lines around the key. It "
                                "must hold the key alone.")});
    } else {
        // Tells apart a body that holds the key among other text from one that lacks it, e.g. an
        // old or different key.
        findings.append({R::ExtraText, false,
                         body.contains(expected)
                             ? Tr::tr("The file holds more than the key. It must hold the key "
                                      "alone.")
                             : Tr::tr("The file does not hold the key %1.").arg(key)});
    }
    // Runs for every 200 reply, even an empty or HTML one; "text/plain; charset=utf-8" passes
    // because only the start is compared.
    const QByteArray type = reply.contentType().toLower();
    if (!type.startsWith("text/plain")) {
        findings.append({R::ContentType, true,
                         Tr::tr("Warning: the server calls the file \"%1\" instead of "
                                "text/plain. Some engines refuse that.")
                             .arg(type.isEmpty() ? Tr::tr("(no type)") : QString::fromLatin1(type))});
    }
    return findings;
}

std::optional<Finding> CoverageFinding(const QString& siteUrl, const QString& fileUrl)
{
    const QString site = siteUrl.trimmed();
    const QUrl siteAddress(site.contains(QLatin1String("://")) ? site : QStringLiteral("https://") + site);
    const QUrl file(fileUrl.trimmed());
    QString folder = file.path(QUrl::FullyEncoded);
    folder.truncate(folder.lastIndexOf(u'/') + 1);
    QString path = siteAddress.path(QUrl::FullyEncoded);
    if (path.isEmpty())
        path = QStringLiteral("/");
    // A file at the root, or one with no path, covers every address; a site with no path counts as
    // "/".
    if (folder.isEmpty() || folder == QLatin1String("/") || path.startsWith(folder))
        return std::nullopt;
    return Finding { Finding::Rule::NotCovering, false,
                     Tr::tr("The key file lies in the folder %1: it validates only addresses "
                            "below that folder, and %2 is not one of them. Publish the key file "
                            "at the root of the site, or in a folder above the addresses you "
                            "submit.")
                         .arg(folder, site) };
}

QList<Finding> VerifyKeyFile(const QString& host, const QString& key, const QString& fileUrl,
                             const HttpClient::Proxy& proxy, int timeoutMs, const QString& siteUrl)
{
    QList<Finding> coverage;
    if (!siteUrl.trimmed().isEmpty()) {
        // The coverage finding, when there is one, comes before all findings on the reply.
        if (const std::optional<Finding> f = CoverageFinding(siteUrl, fileUrl))
            coverage.append(*f);
    }
    // A check always ends: "no time-out" of the submission settings would leave the
    // caller waiting on a server that never answers.
    if (timeoutMs <= 0)
        timeoutMs = 30000;
    HttpClient client;
    HttpClient::Request request;
    request.url = fileUrl;
    // Redirects are not followed so the 3xx reply itself reaches CheckKeyFileReply and is
    // reported.
    request.followRedirects = false;
    request.proxy = proxy;
    request.connectTimeoutMs = timeoutMs;
    // The one limit applies to connecting and to each silence while reading.
    request.idleTimeoutMs = timeoutMs;
    request.userAgent = UserAgent::honest();
    const HttpClient::Result reply = client.perform(request);
    return coverage + CheckKeyFileReply(host, key, fileUrl, reply);
}

bool Passes(const QList<Finding>& findings)
{
    // The first finding that is not a warning fails the list; an empty list passes.
    for (const Finding& f : findings) {
        if (!f.warning)
            return false;
    }
    return true;
}

} // namespace IndexNow
