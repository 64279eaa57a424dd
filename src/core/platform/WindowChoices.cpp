/*
 * Remembers a window's choices in one section of an ini file. The constructor copies that section
 * into m_read with case-folded keys. The setters only queue values in m_changes, and every getter
 * looks there first, so a value that is set but not yet saved is what the window reads back. save
 * applies the queued values to a fresh load of the file and writes it; on success it moves them
 * into m_read and empties the queue.
 */
#include "core/platform/WindowChoices.h"

#include "core/platform/IniFile.h"

WindowChoices::WindowChoices(QString iniPath, QString section)
    : m_path(std::move(iniPath))
    , m_section(std::move(section))
{
    IniFile ini(m_path);
    // If the file cannot be read, m_read stays empty and every getter returns its default; a
    // missing file loads as an empty one.
    if (!ini.load())
        return;
    for (const QString& key : ini.keys(m_section))
        m_read.append({key.toCaseFolded(), ini.readString(m_section, key)});
}

const WindowChoices::Change* WindowChoices::pending(const QString& key) const
{
    for (const Change& change : m_changes) {
        if (change.key.compare(key, Qt::CaseInsensitive) == 0)
            return &change;
    }
    return nullptr;
}

QString WindowChoices::string(const QString& key, const QString& def) const
{
    if (const Change* change = pending(key)) {
        // A queued bool is turned into the text IniFile writes, so boolean() gives the same answer
        // before and after save.
        if (change->value.typeId() == QMetaType::Bool)
            return change->value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        return change->value.toString();
    }
    const QString folded = key.toCaseFolded();
    for (const auto& [k, v] : m_read) {
        if (k == folded)
            return v;
    }
    return def;
}

int WindowChoices::integer(const QString& key, int def) const
{
    // The same reading rules as the settings file: decimal or 0x hexadecimal.
    const QString text = string(key, QString());
    if (text.isEmpty())
        return def;
    bool ok = false;
    // For example, "0x1F" gives 31, "-5" gives -5 and "12abc" gives def.
    const int value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
        ? text.mid(2).toInt(&ok, 16)
        : text.toInt(&ok, 10);
    return ok ? value : def;
}

bool WindowChoices::boolean(const QString& key, bool def) const
{
    const QString text = string(key, QString());
    if (text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    // Any other whole number counts as true unless it is 0; empty or other text fails toInt and
    // gives def.
    const int number = text.toInt(&ok);
    return ok ? number != 0 : def;
}

void WindowChoices::set(const QString& key, const QVariant& value)
{
    for (Change& change : m_changes) {
        // Setting the same key again, in any case, replaces the queued value and its type but
        // keeps the first spelling of the key.
        if (change.key.compare(key, Qt::CaseInsensitive) == 0) {
            change.value = value;
            return;
        }
    }
    m_changes.append({key, value});
}

void WindowChoices::setInteger(const QString& key, int value)
{
    set(key, value);
}

void WindowChoices::setBoolean(const QString& key, bool value)
{
    set(key, value);
}

void WindowChoices::setString(const QString& key, const QString& value)
{
    set(key, value);
}

bool WindowChoices::save(QString* error)
{
    if (m_changes.isEmpty())
        return true;
    IniFile ini(m_path);
    // The file is read again so that keys other windows saved since construction are kept. The
    // result is not checked because a file that cannot be loaded is written afresh.
    ini.load();
    for (const Change& change : std::as_const(m_changes)) {
        switch (change.value.typeId()) {
        case QMetaType::Bool:
            ini.writeBool(m_section, change.key, change.value.toBool());
            break;
        case QMetaType::Int:
            ini.writeInteger(m_section, change.key, change.value.toInt());
            break;
        default:
            ini.writeString(m_section, change.key, change.value.toString());
            break;
        }
    }
    // On failure the queue is kept, so the values still read back and a later save tries them
    // again.
    if (!ini.save()) {
        if (error)
            *error = ini.errorString();
        return false;
    }
    // What was written is now what the file holds.
    for (const Change& change : std::as_const(m_changes)) {
        const QString folded = change.key.toCaseFolded();
        // The value is read back from IniFile, so m_read holds it trimmed and cut exactly as the
        // file will give it to the next reader.
        const QString text = ini.readString(m_section, change.key);
        bool found = false;
        for (auto& entry : m_read) {
            if (entry.first == folded) {
                entry.second = text;
                found = true;
            }
        }
        if (!found)
            m_read.append({folded, text});
    }
    m_changes.clear();
    return true;
}
