/*
 * Keeps the submission browser's list of service names with their states, records a submission
 * made by hand into the status reports and the service database, and reads and writes list files.
 * Callers fill the list with setServices or setLoaded and then change states by index. setState,
 * remove and flagSubmitted do nothing for an index outside the list. markNotFound and
 * flagSubmitted look names up in the service database, while the list file functions are static
 * and touch no entry.
 */
#include "core/manual/ManualSession.h"

#include "core/platform/AtomicFile.h"
#include "core/platform/SdError.h"
#include "core/platform/TextLines.h"
#include "core/platform/Windows1252.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/services/TDatenmodul.h"
#include "core/submit/ResultRecording.h"

#include <QFile>

void ManualSession::setServices(const QStringList& names)
{
    m_entries.clear();
    for (const QString& name : names)
        m_entries.append({ name, State::Open });
}

void ManualSession::setLoaded(const QStringList& names)
{
    m_entries.clear();
    for (const QString& name : names)
        m_entries.append({ name, State::Unmarked });
}

void ManualSession::setState(int index, State state)
{
    if (isValid(index))
        m_entries[index].state = state;
}

void ManualSession::remove(int index)
{
    if (isValid(index))
        m_entries.removeAt(index);
}

QStringList ManualSession::names() const
{
    QStringList result;
    for (const Entry& e : m_entries)
        result.append(e.name);
    return result;
}

int ManualSession::submittedCount() const
{
    int n = 0;
    for (const Entry& e : m_entries)
        n += e.state == State::Submitted ? 1 : 0;
    return n;
}

void ManualSession::markNotFound(const TDatenmodul& data)
{
    for (Entry& e : m_entries) {
        // Only a name the database cannot find changes state, so a found entry keeps whatever
        // state it had, submitted included.
        if (!data.recordByName(e.name))
            e.state = State::NotFound;
    }
}

QString ManualSession::manualResultText()
{
    // The second argument is the disambiguation for tr(), and the context is TfrmBrowserAnmeldung
    // from the class's tr declaration.
    return tr("OK (manually)", "IDS_14");
}

bool ManualSession::flagSubmitted(int index, TDatenmodul& data, TSdProjectData& project,
                                  TStatusbericht& currentRun, double now)
{
    if (!isValid(index))
        return false;
    const TServiceRecord* service = data.recordByName(m_entries[index].name);
    if (!service)
        return false;
    const qint32 nr = service->nr();
    const QString name = service->text(ServiceField::Name);
    const QString page = service->text(ServiceField::ManuellURL);

    // All in-memory records are made before the database write at the end, which is the only step
    // that may throw.
    project.SetGeaendert(true);
    // Both reports get the same new item: the manual result text, code 0, the service number, its
    // submission page and an empty answer page path.
    for (TStatusbericht* report : { &project.Status(), &currentRun }) {
        TStatusberichtItem* item = report->Add();
        item->SetSuchdienst(name);
        item->SetDate(now);
        TStatusberichtDetails& details = item->Details();
        details.SetFehlermeldung(manualResultText());
        details.SetFehlercode(0);
        details.SetEngineNr(nr);
        details.SetURLAnmeldeseite(page);
        details.SetPfadAntwortSeite(QString());
    }
    // The entry is marked submitted before the database write, so a throwing write still leaves it
    // shown as submitted.
    m_entries[index].state = State::Submitted;

    // The service may lie outside the current view (a loaded list): the whole table is
    // shown for the edit and the view put back afterwards.
    if (data.locate(nr)) {
        // The service was found in the current view, so its last-registered date is set on that
        // record and posted directly.
        data.setFieldValue(ServiceField::ZuletztRegistriert, now);
        data.Post();
        return true;
    }
    StampLastRegistered(data, { nr }, now);
    return true;
}

bool ManualSession::saveList(const QString& path, const QStringList& names, QString* error)
{
    QByteArray bytes;
    for (const QString& name : names)
        bytes += name.toUtf8() + '\n'; // a text file of this system: LF line ends
    // Every name ends with a newline, the last one too; an empty list writes an empty file.
    return AtomicFile::write(path, bytes, error);
}

std::optional<QStringList> ManualSession::loadList(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // A read error after a successful open also fails the load, so a partly read file never yields
    // a shortened list.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return parseList(bytes);
}

QStringList ManualSession::parseList(const QByteArray& bytes)
{
    QStringList names;
    // For example, the bytes of "  Alpha \n\nBeta" give the names Alpha and Beta.
    for (const QString& line : TextLines::split(Windows1252::decodeUtf8OrWindows1252(bytes))) {
        QString name = TextLines::trimBlanks(line);
        // A byte order mark is no part of a name, wherever an editor left it.
        while (name.startsWith(QChar(0xFEFF)))
            name = TextLines::trimBlanks(name.mid(1));
        // A line that held only blanks and byte order marks is dropped.
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}
