#pragma once

#include "core/platform/HttpClient.h"

#include <QList>
#include <optional>
#include <QString>

// What the program knows about IndexNow beyond sending a request: the plain-language
// meaning of a reply, the key file a site must publish, and the check of that file.
namespace IndexNow {

// The message recorded for an IndexNow reply with HTTP status status; reason (the
// server's reason phrase) for a status without a meaning of its own.
QString ReplyText(int status, const QString& reason);

// The message of a job refused before sending because host has no key.
QString NoKeyText(const QString& host);

// The address the engines fetch the key from: keyLocation when given, else
// "/<key>.txt" at the root of siteUrl's scheme, host and port (https when siteUrl is a
// bare host name). Empty when siteUrl has no host.
QString KeyFileUrl(const QString& siteUrl, const QString& key, const QString& keyLocation = {});
// The file name and the exact contents of the key file (the key alone, no line break).
QString KeyFileName(const QString& key);
QByteArray KeyFileContents(const QString& key);

// One rule the published key file breaks.
struct Finding
{
    enum class Rule {
        NotReached,   // no reply at all
        NotOk,        // a status other than 200
        Redirect,     // 3xx: engines do not follow it
        WrongHost,    // the file is not on the site's host
        EmptyBody,
        Bom,          // a byte order mark before the key
        Html,         // an HTML page instead of the key
        ExtraText,    // the key with something more (or something else)
        ContentType,  // not text/plain: a warning, engines may still accept it
        LineBreak,    // the key and a final line break: a warning, engines may refuse it
        NotCovering   // a key file below the root does not cover the site's addresses
    };
    Rule rule;
    bool warning = false;
    QString text;
};

// Every rule that the reply to a request for fileUrl breaks, for a key of host. Empty
// when the file is right.
QList<Finding> CheckKeyFileReply(const QString& host, const QString& key, const QString& fileUrl,
                                 const HttpClient::Result& reply);

// Fetches fileUrl (no redirects followed) and checks the reply. Blocks the calling
// thread for at most timeoutMs of silence (30 seconds when timeoutMs is 0 or less).
// With siteUrl, a key file that does not cover the site's addresses is refused too.
QList<Finding> VerifyKeyFile(const QString& host, const QString& key, const QString& fileUrl,
                             const HttpClient::Proxy& proxy = {}, int timeoutMs = 30000,
                             const QString& siteUrl = {});

// A key file validates only the addresses below its own folder: the finding when
// fileUrl does not cover siteUrl, else none.
std::optional<Finding> CoverageFinding(const QString& siteUrl, const QString& fileUrl);

// True when none of the findings is more than a warning.
bool Passes(const QList<Finding>& findings);

} // namespace IndexNow
