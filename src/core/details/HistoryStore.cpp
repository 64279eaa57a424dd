/*
 * Keeps the history lists of the inputs in one ini file through IniFile, with 1-based "ItemN" keys
 * per section. load() reads up to the first empty value. save() rewrites the whole section and
 * keeps only the newest entries when a limit applies. add(), sortAlphabetically() and
 * suggestions() work only on lists in memory.
 */
#include "core/details/HistoryStore.h"

#include "core/platform/IniFile.h"
#include "core/platform/TextLines.h"

#include <algorithm>

namespace HistoryStore {
namespace {
// Example: n = 3 gives "Item3"; numbering starts at 1.
QString itemKey(qsizetype n)
{
    return QStringLiteral("Item%1").arg(n);
}
} // namespace

QStringList load(const QString& iniPath, const QString& section)
{
    QStringList entries;
    // Without a path or a section nothing is loaded; save() treats the same case as a success and
    // writes nothing.
    if (iniPath.isEmpty() || section.isEmpty())
        return entries;
    IniFile ini(iniPath);
    if (!ini.load())
        return entries;
    for (qsizetype n = 1;; ++n) {
        const QString value = ini.readString(section, itemKey(n));
        // A gap ends the list: Item1, Item2 and Item4 give two entries.
        if (value.isEmpty())
            break;
        entries << value;
    }
    return entries;
}

bool save(const QString& iniPath, const QString& section, const QStringList& entries, int count,
          bool maxCount, QString* error)
{
    if (iniPath.isEmpty() || section.isEmpty())
        return true;
    IniFile ini(iniPath);
    // An unreadable file is replaced (IniFile keeps a copy of it); a missing one is made.
    ini.load();
    // Example: 10 entries, count 3, maxCount set: the limit is 3, skipped is 7, and Item1 to Item3
    // get entries 8 to 10. A negative count keeps none.
    const qsizetype limit = maxCount ? qMax(0, count) : entries.size();
    const qsizetype skipped = qMax<qsizetype>(0, entries.size() - limit);
    // The old section goes first, so higher keys from a longer list vanish.
    ini.removeSection(section);
    for (qsizetype n = 1; n + skipped <= entries.size(); ++n)
        ini.writeString(section, itemKey(n), entries[n + skipped - 1]);
    if (!ini.save()) {
        if (error)
            *error = ini.errorString();
        return false;
    }
    return true;
}

void sortAlphabetically(QStringList& entries)
{
    // A stable sort keeps entries that differ only in case in the order they were added.
    std::stable_sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
}

bool add(QStringList& entries, const QString& text, bool alphabetical)
{
    // Blank means empty after trimBlanks(). The duplicate check is case-sensitive, so "Foo" and
    // "foo" are both kept.
    if (TextLines::trimBlanks(text).isEmpty() || entries.contains(text, Qt::CaseSensitive))
        return false;
    entries << text;
    if (alphabetical)
        sortAlphabetically(entries);
    return true;
}

QStringList suggestions(const QStringList& entries, const QString& typed)
{
    QStringList found;
    for (const QString& entry : entries) {
        // An empty typed text matches every entry.
        if (entry.startsWith(typed, Qt::CaseInsensitive))
            found << entry;
    }
    return found;
}

} // namespace HistoryStore
