#pragma once

#include <QString>
#include <QStringList>

// The remembered entries of the history edits: one section per input in one ini file
// ("autoak.ini" in the program folder), the keys "Item1", "Item2", ... in list order and
// no count key.
namespace HistoryStore {

// The entries of section, in stored order, up to the first key that is missing or
// empty. A file that is missing or unreadable gives no entries.
QStringList load(const QString& iniPath, const QString& section);

// Writes entries to section: when maxCount is set only the last count entries are kept.
// The file is read again first and only this section is replaced, whole, so that other
// inputs that saved meanwhile keep theirs and keys beyond the new end (a lowered count)
// do not survive to be loaded again. Atomic; false with *error set when the file could
// not be written (the old file then stays as it was).
bool save(const QString& iniPath, const QString& section, const QStringList& entries, int count,
          bool maxCount, QString* error = nullptr);

// Appends text unless it is blank or an entry equals it exactly (case-sensitive); sorts
// without regard to case when alphabetical. True when it was added.
bool add(QStringList& entries, const QString& text, bool alphabetical);

// Sorts without regard to case, stable for entries that differ in case only.
void sortAlphabetically(QStringList& entries);

// The entries, in entry order, that begin with typed without regard to case.
QStringList suggestions(const QStringList& entries, const QString& typed);

} // namespace HistoryStore
