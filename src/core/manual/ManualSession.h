#pragma once

#include "core/platform/TDateTime.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TDatenmodul;
class TSdProjectData;
class TStatusbericht;

// The service list of the submission browser: the names of the services to submit to by
// hand, each with the state its icon shows.
class ManualSession
{
    Q_DECLARE_TR_FUNCTIONS(TfrmBrowserAnmeldung)

public:
    enum class State
    {
        Unmarked, // loaded from a file and not looked up yet
        Open, // not submitted yet
        Submitted,
        NotFound, // no service of that name in the database
        Failed, // not the expected page, a field missing, or no form to submit
    };
    struct Entry
    {
        QString name;
        State state = State::Open;
    };

    // Replaces the list; every entry is open.
    void setServices(const QStringList& names);
    // Replaces the list with loaded names; their state is unmarked.
    void setLoaded(const QStringList& names);

    const QList<Entry>& entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    bool isValid(int index) const { return index >= 0 && index < count(); }
    const Entry& entry(int index) const { return m_entries[index]; }
    void setState(int index, State state);
    void remove(int index);
    QStringList names() const;
    int submittedCount() const;

    // Every entry whose name names no service becomes not found.
    void markNotFound(const TDatenmodul& data);

    // "OK (manually)", the result text of a submission made by hand.
    static QString manualResultText();

    // Records that the user submitted entry index: an entry with code 0 in the project's
    // status report (edited in place) and in currentRun, the service's date of last
    // submission set to now, the project marked changed, and the entry submitted. The
    // reports get their entries first: a failing write of the date (thrown as SdError
    // after everything else is done) loses no record of the submission.
    // Returns false, changing nothing, when the name names no service.
    bool flagSubmitted(int index, TDatenmodul& data, TSdProjectData& project,
                       TStatusbericht& currentRun, double now = TDateTime::now());

    // The list files: one service name per line, written as UTF-8 through the atomic
    // writer; read as UTF-8 or Windows-1252, empty lines and blanks at the line ends
    // dropped. On failure *error holds the system's text.
    static bool saveList(const QString& path, const QStringList& names, QString* error);
    static std::optional<QStringList> loadList(const QString& path, QString* error);
    // The names a list file's bytes hold.
    static QStringList parseList(const QByteArray& bytes);

private:
    QList<Entry> m_entries;
};
