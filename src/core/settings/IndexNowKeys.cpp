#include "core/settings/IndexNowKeys.h"

#include "core/platform/IniFile.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QUrl>

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(IndexNowKeys)
};

// Added to a host's name to form the name of its key-location line. load passes over names ending
// in it, so that a location line is never read as a host.
const QString kLocationSuffix = QStringLiteral("@keyLocation");

// Only ASCII ranges match, so a letter such as "é" is refused.
bool isKeyCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
        || c == u'-';
}

} // namespace

bool IndexNowKeys::isValidKey(const QString& key)
{
    // Valid exactly when keyProblem reports nothing, so the two cannot disagree.
    return keyProblem(key).isEmpty();
}

QString IndexNowKeys::keyProblem(const QString& key)
{
    // The checks run in order and the first failure is returned: "abc" gets the too-short text
    // with 8 filled in, not a character complaint.
    if (key.isEmpty())
        return Tr::tr("No key was given.");
    if (key.size() < kMinKeyLength)
        return Tr::tr("The key is too short: it needs at least %1 characters.").arg(kMinKeyLength);
    if (key.size() > kMaxKeyLength)
        return Tr::tr("The key is too long: it may have at most %1 characters.").arg(kMaxKeyLength);
    for (const QChar c : key) {
        // The first offending character is named, so "my_key_12" reports "_".
        if (!isKeyCharacter(c))
            return Tr::tr("The key holds \"%1\"; only the letters A-Z and a-z, the digits 0-9 "
                          "and \"-\" are allowed.")
                .arg(c);
    }
    return {};
}

QString IndexNowKeys::generateKey()
{
    static constexpr char kHex[] = "0123456789abcdef";
    QString key;
    key.reserve(kGeneratedKeyLength);
    // QRandomGenerator::system() reads the operating system's secure random source.
    QRandomGenerator* random = QRandomGenerator::system();
    for (int i = 0; i < kGeneratedKeyLength; ++i)
        key += QLatin1Char(kHex[random->bounded(16)]);
    return key;
}

QString IndexNowKeys::hostOf(const QString& addressOrHost)
{
    const QString text = addressOrHost.trimmed();
    if (text.isEmpty())
        return {};
    // Read as the request builder takes the address: a blank, "|" or "{" in the path
    // or query is sent encoded and does not make the host unknown.
    const QUrl url = text.contains(QLatin1String("://")) ? QUrl(text, QUrl::TolerantMode)
                                                          : QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode);
    if (!url.isValid())
        return {};
    // The fully encoded form gives the ASCII (punycode) spelling, and lower-casing it makes
    // differently cased spellings equal.
    const QString host = url.host(QUrl::FullyEncoded).toLower();
    if (host.isEmpty() || host.contains(u'@'))
        return {};
    return host;
}

QString IndexNowKeys::keyLocationProblem(const QString& host, const QString& location)
{
    // An empty location is accepted: it stands for the key file at the root.
    if (location.isEmpty())
        return {};
    const QUrl url(location, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return Tr::tr("The key location must be a full http or https address, such as "
                      "https://%1/keys/key.txt.")
            .arg(host);
    if (url.host(QUrl::FullyEncoded).toLower() != hostOf(host))
        return Tr::tr("The key location must be on the host %1 itself, not on %2.")
            .arg(hostOf(host), url.host());
    // Only the path is tested, without case: "/KEY.TXT" passes, and a query after it does not
    // matter.
    if (!url.path().endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return Tr::tr("The key location must name a text file ending in \".txt\".");
    return {};
}

bool IndexNowKeys::contains(const QString& host) const
{
    return m_entries.contains(hostOf(host));
}

IndexNowKeys::Entry IndexNowKeys::entry(const QString& host) const
{
    return m_entries.value(hostOf(host));
}

bool IndexNowKeys::setKey(const QString& host, const QString& key, const QString& keyLocation)
{
    const QString h = hostOf(host);
    if (h.isEmpty() || !isValidKey(key) || !keyLocationProblem(h, keyLocation).isEmpty())
        return false;
    // An existing entry of the same host is replaced.
    m_entries.insert(h, Entry { key, keyLocation });
    return true;
}

void IndexNowKeys::remove(const QString& host)
{
    m_entries.remove(hostOf(host));
}

void IndexNowKeys::load(const IniFile& ini)
{
    // Cleared first, so a host missing from the file does not survive from an earlier load.
    m_entries.clear();
    const QStringList keys = ini.keys(QString(kSection));
    for (const QString& name : keys) {
        if (name.endsWith(kLocationSuffix, Qt::CaseInsensitive))
            continue;
        const QString host = hostOf(name);
        const QString key = ini.readString(QString(kSection), name);
        // The name must already be a normalized host. "example.com:8080" gives "example.com"
        // through hostOf, so it differs from the name and is skipped.
        if (host.isEmpty() || host != name.toLower() || !isValidKey(key))
            continue;
        QString location = ini.readString(QString(kSection), name + kLocationSuffix);
        // A location that fails the check is cleared, but the key is kept.
        if (!keyLocationProblem(host, location).isEmpty())
            location.clear();
        m_entries.insert(host, Entry { key, location });
    }
}

void IndexNowKeys::save(IniFile& ini) const
{
    // The section is removed first, so removed hosts also vanish from the file.
    ini.removeSection(QString(kSection));
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        ini.writeString(QString(kSection), it.key(), it.value().key);
        // No location line is written for an empty location, matching how load treats it.
        if (!it.value().keyLocation.isEmpty())
            ini.writeString(QString(kSection), it.key() + kLocationSuffix, it.value().keyLocation);
    }
}
