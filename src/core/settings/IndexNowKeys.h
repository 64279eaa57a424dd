#pragma once

#include <QLatin1String>
#include <QMap>
#include <QString>
#include <QStringList>

class IniFile;

// The IndexNow keys of the sites, one per host: a key belongs to a host, not to a
// project, and "www.example.com" and "example.com" are different hosts. Kept in section
// "IndexNow" of sd.ini: "<host>=<key>", and "<host>@keyLocation=<address>" where the key
// file is not "/<key>.txt" at the root. Hosts are stored in lower case, in their ASCII
// (punycode) form.
class IndexNowKeys
{
public:
    static constexpr QLatin1String kSection { "IndexNow" };
    static constexpr int kMinKeyLength = 8;
    static constexpr int kMaxKeyLength = 128;
    static constexpr int kGeneratedKeyLength = 32;

    struct Entry
    {
        QString key;
        QString keyLocation; // empty: the key file is /<key>.txt at the root

        bool operator==(const Entry& other) const = default;
    };

    // True when key is 8 to 128 characters of A-Z, a-z, 0-9 and "-".
    static bool isValidKey(const QString& key);
    // Why key is not valid, in plain words; empty for a valid key.
    static QString keyProblem(const QString& key);
    // 32 lower-case hexadecimal characters from the system's secure random source.
    static QString generateKey();
    // The host an address or a bare host name stands for, lower case and ASCII; empty
    // when there is none ("https://WWW.Example.com:8080/x" gives "www.example.com").
    static QString hostOf(const QString& addressOrHost);
    // Why location cannot be the key location of host; empty when it can: an http or
    // https address on that host whose path ends in ".txt".
    static QString keyLocationProblem(const QString& host, const QString& location);

    bool contains(const QString& host) const;
    Entry entry(const QString& host) const;
    QString key(const QString& host) const { return entry(host).key; }
    QString keyLocation(const QString& host) const { return entry(host).keyLocation; }
    QStringList hosts() const { return m_entries.keys(); }

    // Stores the key of host; false (and nothing changed) for an empty host, a key that
    // is not valid or a location that does not fit (see the Problem functions).
    bool setKey(const QString& host, const QString& key, const QString& keyLocation = {});
    void remove(const QString& host);
    void clear() { m_entries.clear(); }

    // Reads the section; entries with a host or key that is not valid are passed over,
    // a location that does not fit is dropped.
    void load(const IniFile& ini);
    // Replaces the section by the entries.
    void save(IniFile& ini) const;

    bool operator==(const IndexNowKeys& other) const = default;

private:
    QMap<QString, Entry> m_entries;
};
