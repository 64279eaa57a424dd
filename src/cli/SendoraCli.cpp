/*
 * Implements the sendora-cli command line. run routes the core's messages to standard error, picks
 * the user's language and answers --help and --version; dispatch then takes --home and --init and
 * hands the rest to one command function. Each command first pulls its options out of an Arguments
 * object and checks the words that remain, then opens what it needs: a Session claims the program
 * folder, loads its settings and opens the service database on demand. Output writes lines, JSON
 * objects and a progress bar to the two streams. Errors travel as UsageError, Failure or SdError
 * exceptions, which run turns into kBadUsage or kFailure, while commands return kSuccess, kFailure
 * or kTemporaryFailure themselves.
 */
#include "cli/SendoraCli.h"

#include "core/app/SingleInstance.h"
#include "core/app/TGlobaleVariablen.h"
#include "core/app/TdmStorage.h"
#include "core/details/SiteChecker.h"
#include "core/evaluation/SiteEvaluation.h"
#include "core/evaluation/TodaysChecks.h"
#include "core/manual/FormFill.h"
#include "core/manual/FormRecognition.h"
#include "core/pages/IndexNowBatch.h"
#include "core/pages/PageDocument.h"
#include "core/pages/PageStore.h"
#include "core/pages/PageSubmission.h"
#include "core/pages/SiteReader.h"
#include "core/platform/IniFile.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/ProgramFolder.h"
#include "core/platform/SdError.h"
#include "core/platform/TextLines.h"
#include "core/platform/TDateTime.h"
#include "core/platform/TerminationSignals.h"
#include "core/project/TSdProjectContainer.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/services/SelectionBlock.h"
#include "core/services/ServiceSchema.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/IndexNowKeys.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/settings/UserAgent.h"
#include "core/submit/IndexNow.h"
#include "core/submit/ResultCodes.h"
#include "core/submit/SubmissionRun.h"
#include "core/submit/TvtPostIt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSet>

#include <memory>
#include <optional>

#include <unistd.h>

namespace SendoraCli {
namespace {

// Gives the free functions and structs of this file a tr() under the translation context
// SendoraCli, the same context that QCoreApplication::translate("SendoraCli", ...) uses in
// readOptions.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(SendoraCli)
};

using F = ServiceField;

// Bad usage: the text says what is wrong; the run ends with kBadUsage.
struct UsageError
{
    QString text;
};

// A failure that is no usage error: the run ends with kFailure.
struct Failure
{
    QString text;
};

// Writes to the two streams the command was given: results go to out, while errors, retry notices
// and the progress bar go to err. Each piece is written as UTF-8 and flushed at once.
class Output
{
public:
    Output(std::FILE* out, std::FILE* err)
        : m_out(out)
        , m_err(err)
    { }

    // Every call ends its text with one newline. A text with newlines of its own, such as the help
    // text, goes out unchanged.
    void line(const QString& text) const { print(m_out, text + u'\n'); }
    void error(const QString& text) const
    {
        // Prefixes the program's name, so a message that lands in a mixed log names its source.
        print(m_err, QStringLiteral("sendora-cli: ") + text + u'\n');
    }
    void json(const QJsonObject& object) const
    {
        // One compact JSON object per line, so a reader can take the output line by line.
        print(m_out, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n');
    }
    void progress(int done, int total) const
    {
        // The bar is redrawn in place, because the carriage return sends the cursor back to the
        // start of the line.
        constexpr int kWidth = 30;
        // filled is done's share of 30 columns, rounded down: 7 of 20 jobs fill 7*30/20 = 10
        // columns. A total of 0 counts as full, so there is no division by zero.
        const int filled = total > 0 ? done * kWidth / total : kWidth;
        print(m_err, QStringLiteral("\r[%1%2] %3/%4")
                         .arg(QString(filled, u'#'), QString(kWidth - filled, u' '))
                         .arg(done)
                         .arg(total));
        // Once done reaches total, the line is ended so that whatever is printed next starts on a
        // line of its own instead of over the bar.
        if (done >= total)
            print(m_err, QStringLiteral("\n"));
    }
    // isatty tells whether a person is watching. submit draws the bar only when both streams are
    // terminals.
    bool outIsTerminal() const { return ::isatty(::fileno(m_out)) == 1; }
    bool errIsTerminal() const { return ::isatty(::fileno(m_err)) == 1; }
    std::FILE* err() const { return m_err; }

private:
    static void print(std::FILE* stream, const QString& text)
    {
        const QByteArray bytes = text.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
        // Flushing after each write keeps lines on out and err in the order they were made when
        // both go to one terminal or file. It also makes the bar show at once.
        std::fflush(stream);
    }

    std::FILE* m_out;
    std::FILE* m_err;
};

// Messages of the core go to standard error; a question gets its first button, as
// nobody is there to answer it (the only one of a run offers the standard template).
class CliMessages final : public Messages
{
public:
    explicit CliMessages(const Output& output)
        : m_output(output)
    { }

    // Each message is printed on standard error, with its carriage returns turned into line breaks
    // and its ends trimmed. The answer is the first button of the set: Ok for Ok and OkCancel, Yes
    // for YesNo and YesNoCancel.
    Result show(Kind, const QString& text, Buttons buttons) override
    {
        QString shown = text;
        shown.replace(u'\r', u'\n');
        m_output.error(shown.trimmed());
        switch (buttons) {
        case Buttons::Ok:
        case Buttons::OkCancel:
            return Result::Ok;
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Result::Yes;
        }
        // Reached only for a Buttons value that the switch does not name.
        return Result::Ok;
    }

private:
    const Output& m_output;
};

// Installs the given Messages for as long as the scope lives and clears it when the scope ends,
// whichever way run returns. Copying is deleted, so no second scope can clear it early.
struct MessagesScope
{
    explicit MessagesScope(Messages* messages) { Platform::setMessages(messages); }
    ~MessagesScope() { Platform::setMessages(nullptr); }
    MessagesScope(const MessagesScope&) = delete;
    MessagesScope& operator=(const MessagesScope&) = delete;
};

// The arguments after the command, with the options taken out as they are read.
class Arguments
{
public:
    explicit Arguments(QStringList args)
        : m_args(std::move(args))
    { }

    // Takes the first occurrence of name out of the list. If a second occurrence is left behind it
    // is a usage error, so --json --json is refused.
    bool flag(const QString& name)
    {
        const qsizetype i = m_args.indexOf(name);
        if (i < 0)
            return false;
        m_args.removeAt(i);
        if (m_args.contains(name))
            throw UsageError { Tr::tr("The option %1 is given twice.").arg(name) };
        return true;
    }

    // Accepts both "--name value" and "--name=value". Each match is removed at once, and i steps
    // back one so the word that moved into place i is looked at too. With --threads 4 --threads=8,
    // the first is taken and the second throws as given twice; --threads as the last word throws
    // for a missing value.
    std::optional<QString> value(const QString& name)
    {
        std::optional<QString> found;
        for (qsizetype i = 0; i < m_args.size(); ++i) {
            QString v;
            if (m_args.at(i) == name) {
                if (i + 1 >= m_args.size())
                    throw UsageError { Tr::tr("The option %1 needs a value.").arg(name) };
                v = m_args.at(i + 1);
                m_args.remove(i, 2);
            } else if (m_args.at(i).startsWith(name + u'=')) {
                v = m_args.at(i).mid(name.size() + 1);
                m_args.removeAt(i);
            } else {
                continue;
            }
            if (found)
                throw UsageError { Tr::tr("The option %1 is given twice.").arg(name) };
            found = v;
            --i;
        }
        return found;
    }

    // Every value of an option that may be given more than once, in order.
    QStringList values(const QString& name)
    {
        // Works like value, but every occurrence is collected instead of refused: --sitemap a
        // --sitemap=b gives [a, b].
        QStringList found;
        for (qsizetype i = 0; i < m_args.size(); ++i) {
            if (m_args.at(i) == name) {
                if (i + 1 >= m_args.size())
                    throw UsageError { Tr::tr("The option %1 needs a value.").arg(name) };
                found.append(m_args.at(i + 1));
                m_args.remove(i, 2);
                --i;
            } else if (m_args.at(i).startsWith(name + u'=')) {
                found.append(m_args.at(i).mid(name.size() + 1));
                m_args.removeAt(i);
                --i;
            }
        }
        return found;
    }

    // An absent option yields fallback, which need not lie in the range; submit passes 0 to mean
    // that the setting stays. A given option must be a whole number within lowest..highest: with 1
    // to 3600, "0", "3601" and "ten" are each a usage error.
    int number(const QString& name, int lowest, int highest, int fallback)
    {
        const std::optional<QString> text = value(name);
        if (!text)
            return fallback;
        bool ok = false;
        const int n = text->toInt(&ok);
        if (!ok || n < lowest || n > highest)
            throw UsageError { Tr::tr("The option %1 takes a number from %2 to %3, not \"%4\".")
                                   .arg(name)
                                   .arg(lowest)
                                   .arg(highest)
                                   .arg(*text) };
        return n;
    }

    // The remaining words; an unknown option is a usage error.
    QStringList positional(int count)
    {
        // Called after a command has taken all its options, so anything left that begins with --
        // is unknown. After that, exactly count words must remain. With count 1, no word left says
        // something is missing, and "a b c" says too many and names b c.
        for (const QString& a : std::as_const(m_args)) {
            if (a.startsWith(QLatin1String("--")))
                throw UsageError { Tr::tr("Unknown option: %1").arg(a) };
        }
        if (m_args.size() != count)
            throw UsageError { m_args.size() < count ? Tr::tr("Something is missing.")
                                                     : Tr::tr("Too many arguments: %1")
                                                           .arg(m_args.mid(count).join(u' ')) };
        return m_args;
    }

    // Returns what is left without any check; dispatch reads the command and its words from it.
    QStringList rest() const { return m_args; }

private:
    QStringList m_args;
};

// The folder the program would use for inputs, without creating anything: its sd.ini
// names the user's language.
int languageFor(const ProgramFolder::Inputs& inputs)
{
    // The candidates come in the order of ProgramFolder::Inputs. The executable's folder counts
    // only when it looks like a program folder.
    QStringList candidates { inputs.homeOption, inputs.homeEnvironment };
    if (ProgramFolder::looksLikeProgramFolder(inputs.executableFolder))
        candidates << inputs.executableFolder;
    candidates << inputs.userDataFolder;
    // Only the first non-empty candidate is read. Whether its sd.ini yields a valid language or
    // not, the loop breaks after it, so a later folder is never asked. With --home /a whose ini
    // lacks IDUISprache, the user data folder is skipped and the system language decides.
    for (const QString& folder : std::as_const(candidates)) {
        if (folder.isEmpty())
            continue;
        IniFile ini(QDir(folder).filePath(QString(TRegistryEintraege::kFileName)));
        if (ini.load() && ini.hasKey(QString(TRegistryEintraege::kSection), QStringLiteral("IDUISprache"))) {
            const int language = ini.readInteger(QString(TRegistryEintraege::kSection),
                                                 QStringLiteral("IDUISprache"), 0);
            if (TdmStorage::isValidLanguage(language))
                return language;
        }
        break;
    }
    // Falls back to the system's first UI language: a tag starting with de gives German, fr gives
    // French, and anything else, or no language at all, gives English.
    const QStringList ui = QLocale::system().uiLanguages();
    const QString first = ui.isEmpty() ? QString() : ui.first().toLower();
    if (first.startsWith(QLatin1String("de")))
        return TdmStorage::German;
    if (first.startsWith(QLatin1String("fr")))
        return TdmStorage::French;
    return TdmStorage::English;
}

// The program folder the user named: --home (else SENDORA_HOME), and whether --init
// allows making a new one.
struct Home
{
    // The --home value as given; it is empty when there was none.
    QString option;
    bool init = false;
};

// Everything a command that works on the program folder needs, opened in order.
class Session
{
public:
    // The steps run in order, and any of them can throw a Failure: the named folder must exist
    // unless --init is given, the folder must resolve, the window must not hold it, this process
    // claims it, defaults are seeded and the settings loaded. Seeding and loading come only after
    // the claim, so nothing is seeded into a folder that another process holds.
    Session(const Home& home, const Output& output)
        : m_output(output)
    {
        const ProgramFolder::Inputs inputs = ProgramFolder::processInputs(home.option);
        // A folder named on the command line or in the environment that does not exist
        // is most likely a typo: a new, empty program folder would run without the
        // user's keys and ticks. It is made only when asked for.
        const QString named = !inputs.homeOption.isEmpty() ? inputs.homeOption : inputs.homeEnvironment;
        if (!home.init && !named.isEmpty() && !QFileInfo(named).isDir())
            throw Failure { Tr::tr("The program folder %1 does not exist. Check the name, or add "
                                   "--init to create a new program folder there.")
                                .arg(QDir::toNativeSeparators(named)) };
        // resolve settles the folder from the inputs. On failure, its own error text becomes the
        // Failure.
        if (!m_folder.resolve(inputs))
            throw Failure { m_folder.errorString() };
        // The window of the same program folder holds its database: say so at once
        // instead of waiting for the lock and failing after it.
        SingleInstance gui(SingleInstance::keyFor(SingleInstance::defaultTitle(QStringLiteral("sendora")),
                                                  m_folder.path()));
        if (gui.isHeldByAnother())
            throw Failure { Tr::tr("Sendora is running on the program folder %1. Close it "
                                   "first, or use another folder with --home.")
                                .arg(QDir::toNativeSeparators(m_folder.path())) };
        // While this runs, the folder is this process's: the window, started meanwhile,
        // learns so at once, and so does another sendora-cli.
        m_inUse = std::make_unique<SingleInstance>(SingleInstance::commandLineKeyFor(m_folder.path()));
        // claim must report this process as the first holder of the command-line key. Any other
        // role means another sendora-cli holds it.
        if (m_inUse->claim() != SingleInstance::Role::First)
            throw Failure { Tr::tr("Another sendora-cli is working on the program folder %1. "
                                   "Try again when it has ended.")
                                .arg(QDir::toNativeSeparators(m_folder.path())) };
        m_folder.seedFromDefaults();
        // The settings folder is set and read only after seeding, so the settings are read from
        // the folder as seeded.
        m_settings.setSettingsFolder(m_folder.path());
        if (!m_settings.load())
            throw Failure { Tr::tr("The settings %1 cannot be read: %2")
                                .arg(QDir::toNativeSeparators(m_settings.iniPath()),
                                     m_settings.errorString()) };
    }

    TRegistryEintraege& settings() { return m_settings; }
    const ProgramFolder& folder() const { return m_folder; }

    // The database is opened on the first call only; later calls find it ready and return it.
    // Commands that never call this, such as indexnow key, never open it.
    TDatenmodul& data()
    {
        if (!m_data.isReady() && !m_data.DataModuleCreate(m_folder.path()))
            throw Failure { Tr::tr("The service database cannot be opened: %1")
                                .arg(m_data.lastOpenError()) };
        return m_data;
    }

    // Writes the settings back. In this file only indexnow key calls it, and only after a change.
    void saveSettings()
    {
        if (!m_settings.save())
            throw Failure { Tr::tr("The settings %1 cannot be written: %2")
                                .arg(QDir::toNativeSeparators(m_settings.iniPath()),
                                     m_settings.errorString()) };
    }

private:
    const Output& m_output;
    ProgramFolder m_folder;
    // Holds the command-line claim on the folder for as long as the Session lives.
    std::unique_ptr<SingleInstance> m_inUse;
    TRegistryEintraege m_settings;
    TDatenmodul m_data;
};

// A service counts as automatic when all five hold: it is not manual-only, it costs nothing, it
// has an action and a method, and its status is 0. chooseServices refuses any named service that
// fails this test, and services --automatic hides it.
bool isAutomatic(const TServiceRecord& r)
{
    return !r.boolean(F::NurManuell) && !r.boolean(F::KostetGeld) && !r.text(F::Action).isEmpty()
        && r.integer(F::Status) == 0 && !r.text(F::Methode).isEmpty();
}

QString methodName(const TOneEngine& job)
{
    // isGet decides, and any job that is not GET is shown as POST.
    return job.isGet() ? QStringLiteral("GET") : QStringLiteral("POST");
}

// --- services ---------------------------------------------------------------------------

int services(Arguments& args, const Home& home, const Output& output)
{
    const bool automaticOnly = args.flag(QStringLiteral("--automatic"));
    const bool json = args.flag(QStringLiteral("--json"));
    // The options are taken before positional(0), so "services --json extra" is refused as too
    // many arguments before the folder is touched.
    args.positional(0);
    Session session(home, output);
    TDatenmodul& data = session.data();
    // The listing walks the rows that the view holds after showWholeTable with the name index.
    data.showWholeTable(TDatenmodul::nameIndex());
    for (int row = 0; row < data.rowCount(); ++row) {
        const TServiceRecord& r = data.viewRecord(row);
        const bool automatic = isAutomatic(r);
        if (automaticOnly && !automatic)
            continue;
        if (json) {
            output.json(QJsonObject { { QStringLiteral("nr"), r.nr() },
                                      { QStringLiteral("name"), r.text(F::Name) },
                                      { QStringLiteral("automatic"), automatic },
                                      { QStringLiteral("ticked"), r.boolean(F::Ausgewaehlt) },
                                      { QStringLiteral("action"), r.text(F::Action) } });
        } else {
            // The number is right-aligned in four columns and the manual label is padded to the
            // width of "automatic", so the names line up, as in "  12 [x] automatic  Name".
            output.line(QStringLiteral("%1 %2 %3  %4")
                            .arg(r.nr(), 4)
                            .arg(r.boolean(F::Ausgewaehlt) ? QStringLiteral("[x]") : QStringLiteral("[ ]"),
                                 automatic ? Tr::tr("automatic") : Tr::tr("manual   "),
                                 r.text(F::Name)));
        }
    }
    return kSuccess;
}

// --- submit -----------------------------------------------------------------------------

// A local date and time with its offset from UTC, so that a reader elsewhere knows the
// moment: 2026-12-13T14:05:09+01:00.
QString isoDateWithOffset(const QDateTime& local)
{
    // toOffsetFromUtc with the time's own offset keeps the moment but makes the offset explicit,
    // which toString(Qt::ISODate) then writes after the time.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

QJsonObject notSentObject(const SubmissionRun::Unsendable& service)
{
    // The JSON line of a chosen service that Prepare left out. failure tells a lack of the site
    // apart from a reason that calls for no action.
    return QJsonObject {
        { QStringLiteral("type"), QStringLiteral("notSent") },
        { QStringLiteral("service"), service.service },
        { QStringLiteral("nr"), service.nr },
        { QStringLiteral("failure"), service.failure },
        { QStringLiteral("message"), service.reason },
    };
}

// A chosen service could not be sent for want of something the site lacks.
bool failedBeforeSending(const SubmissionRun& run)
{
    // One such service is enough for submit to end with kFailure, even when every job that was
    // sent succeeded.
    for (const SubmissionRun::Unsendable& service : run.UnsendableServices()) {
        if (service.failure)
            return true;
    }
    return false;
}

// One JSON line per finished job. success uses the same rule as the failed list and the text
// lines, so the modes agree on what failed.
QJsonObject resultObject(const TStatusberichtItem& result)
{
    // The job's code drives both success and code, so the two never contradict each other in one
    // line.
    const int code = result.Details().Fehlercode();
    return QJsonObject {
        { QStringLiteral("type"), QStringLiteral("result") },
        { QStringLiteral("service"), result.Suchdienst() },
        { QStringLiteral("nr"), result.Details().EngineNr() },
        { QStringLiteral("success"), ResultCodes::countsAsSuccessInProgress(code) },
        { QStringLiteral("code"), code },
        { QStringLiteral("message"), result.Details().Fehlermeldung() },
        { QStringLiteral("date"), isoDateWithOffset(TDateTime::toDateTime(result.Date())) },
        { QStringLiteral("replyPage"), result.Details().PfadAntwortSeite() },
    };
}

// Ticks the services the option names; throws a UsageError for a name that is not an
// automatic service.
void chooseServices(TDatenmodul& data, const QString& choice)
{
    // The submission mode is set in every case, even for "ticked", before any tick is touched.
    data.SetSubmissionMode(1);
    if (choice == QLatin1String("ticked"))
        return;
    if (choice == QLatin1String("automatic")) {
        // "automatic" ticks every row of the current view.
        data.SelectAllInView();
        return;
    }
    // Names are resolved first and ticks are changed only after all of them are found, so one
    // wrong name throws with the user's ticks untouched.
    QList<int> rows;
    for (const QString& part : choice.split(u',', Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        int found = -1;
        for (int row = 0; row < data.rowCount(); ++row) {
            const TServiceRecord& r = data.viewRecord(row);
            // A word matches a service by its name, ignoring case, or by its number written as
            // digits, and the first row that matches wins. "Google, 17" yields two rows, the
            // second found by number 17 after trimming.
            if (r.text(F::Name).compare(name, Qt::CaseInsensitive) == 0
                || QString::number(r.nr()) == name) {
                found = row;
                break;
            }
        }
        if (found < 0 || !isAutomatic(data.viewRecord(found)))
            throw UsageError { Tr::tr("\"%1\" is no automatic service. \"sendora-cli services "
                                      "--automatic\" lists them.")
                                   .arg(name) };
        rows << found;
    }
    // A choice made only of commas, such as ",,", splits into nothing and is refused.
    if (rows.isEmpty())
        throw UsageError { Tr::tr("--services needs \"ticked\", \"automatic\" or service names.") };
    // Every tick in the view is cleared, then only the named rows are ticked.
    data.DeselectAllInView();
    for (const int row : std::as_const(rows))
        data.setRowValue(row, F::Ausgewaehlt, true);
}

int submit(Arguments& args, const Home& home, const Output& output)
{
    const bool json = args.flag(QStringLiteral("--json"));
    const bool dryRun = args.flag(QStringLiteral("--dry-run"));
    const bool quiet = args.flag(QStringLiteral("--quiet"));
    const QString choice = args.value(QStringLiteral("--services")).value_or(QStringLiteral("ticked"));
    // Both numbers fall back to 0, which leaves the settings' own thread count and timeout in
    // place below.
    const int threads = args.number(QStringLiteral("--threads"), 1, TvtPostIt::kMaxThreadsLimit, 0);
    const int timeout = args.number(QStringLiteral("--timeout"), 1, 3600, 0);
    // The project path is checked before the Session exists, so a wrong path is a usage error that
    // never claims the folder.
    const QString projectPath = args.positional(1).first();
    if (!QFileInfo(projectPath).isFile())
        throw UsageError { Tr::tr("The project file %1 does not exist.").arg(projectPath) };

    Session session(home, output);
    TSdProjectContainer container;
    container.SetFilename(QFileInfo(projectPath).absoluteFilePath());
    try {
        container.LoadProjects();
    } catch (const SdError& e) {
        throw Failure { Tr::tr("The project file %1 cannot be read: %2").arg(projectPath, e.text()) };
    }
    if (container.ProjectCount() < 1)
        throw Failure { Tr::tr("The project file %1 holds no project.").arg(projectPath) };
    // Only the first project of the file is submitted.
    TSdProjectData& project = *container.Project(0);

    TRegistryEintraege& settings = session.settings();
    // The overrides change the settings in memory for this run; submit itself never calls
    // saveSettings.
    if (threads > 0)
        settings.globAnzThreads = threads;
    if (timeout > 0)
        settings.timeOut = timeout;
    TDatenmodul& data = session.data();
    // The ticks are put back after the run from the snapshot Prepare writes; the view
    // must not change between the snapshot and the gathering.
    const SelectionBlock ticks = data.currentSelection();
    // A usage error thrown here comes before ticksBack exists. Nothing has been ticked yet at that
    // point, because chooseServices changes ticks only after all names are found.
    chooseServices(data, choice);
    // The user's ticks come back whatever the run chose (the run itself puts back the
    // ticks it found, which may be the ones chosen here).
    struct TicksBack
    {
        TDatenmodul& data;
        const SelectionBlock& ticks;
        bool changed;
        // Runs on every way out of submit, return or throw. Because it is declared before
        // currentRun and run, it is destroyed after them. For "ticked", changed is false and
        // nothing is applied.
        ~TicksBack()
        {
            if (changed)
                data.ApplySelection(ticks);
        }
    } ticksBack { data, ticks, choice != QLatin1String("ticked") };

    TStatusbericht currentRun;
    // The run works on the project, the database and the settings of the Session together with
    // currentRun. Its resultRecorded signal drives the counting below.
    SubmissionRun run(project, data, settings, currentRun, session.folder().path());
    // A report failure is said below in plain words, not as the window's error number.
    run.SetReportFailureShown(false);
    // A progress bar for a person at a terminal; lines for a log or a pipe. Quiet: only
    // what went wrong, on standard error.
    const bool terminal = !json && !quiet && output.outIsTerminal() && output.errIsTerminal();
    // done counts finished jobs and total is set by Prepare. The lambda captures both by
    // reference, so the bar sees the total once Prepare has returned.
    int done = 0;
    int total = 0;
    QStringList failed; // "service: reason" of every failed job
    // Each recorded result is counted first, and a dry run stops there. A failure is kept for the
    // end, then the result is shown in the one form the mode asks for: a JSON line, the bar, or a
    // tab-separated line of OK or FAILED, code, service and message. Quiet shows nothing here.
    QObject::connect(&run, &SubmissionRun::resultRecorded, &run, [&](const TStatusberichtItem& result) {
        ++done;
        if (dryRun)
            return;
        if (!ResultCodes::countsAsSuccessInProgress(result.Details().Fehlercode()))
            failed.append(result.Suchdienst() + QStringLiteral(": ") + result.Details().Fehlermeldung());
        if (quiet)
            return;
        if (json) {
            output.json(resultObject(result));
        } else if (terminal) {
            output.progress(done, total);
        } else {
            const int code = result.Details().Fehlercode();
            output.line(QStringLiteral("%1\t%2\t%3\t%4")
                            .arg(ResultCodes::countsAsSuccessInProgress(code) ? Tr::tr("OK") : Tr::tr("FAILED"))
                            .arg(code)
                            .arg(result.Suchdienst(), result.Details().Fehlermeldung()));
        }
    });

    // Prepare builds the jobs without sending them. The unsendable services are listed first, then
    // one request per job; in text mode each request is a "# name" line, the method and URL, and
    // the body for POST.
    if (dryRun) {
        // Nothing goes out: the jobs are printed and the ticks put back.
        run.Prepare();
        for (const SubmissionRun::Unsendable& service : run.UnsendableServices()) {
            if (json)
                output.json(notSentObject(service));
            else
                output.line(Tr::tr("NOT SENT\t%1\t%2").arg(service.service, service.reason));
        }
        for (const TOneEngine& job : run.Jobs()) {
            if (json) {
                QJsonObject request { { QStringLiteral("type"), QStringLiteral("request") },
                                      { QStringLiteral("service"), job.Name },
                                      { QStringLiteral("nr"), job.EngineNr },
                                      { QStringLiteral("method"), methodName(job) },
                                      { QStringLiteral("url"), job.URL } };
                if (!job.isGet()) {
                    // A POST job with pages is shown as sent in JSON, and any other POST as a
                    // form.
                    request.insert(QStringLiteral("contentType"), job.Pages > 0 ? QStringLiteral("application/json; charset=utf-8")
                                                                                : QStringLiteral("application/x-www-form-urlencoded"));
                    request.insert(QStringLiteral("body"), job.PostData);
                }
                output.json(request);
            } else {
                output.line(QStringLiteral("# %1").arg(job.Name));
                output.line(methodName(job) + u' ' + job.URL);
                if (!job.isGet())
                    output.line(job.PostData);
            }
        }
        // LoadSelectionSnapshot puts back the ticks from the snapshot Prepare wrote. The exit code
        // fails only when a service could not be sent for want of something.
        data.LoadSelectionSnapshot();
        return failedBeforeSending(run) ? kFailure : kSuccess;
    }

    TerminationSignals termination;
    // A termination request calls run.Cancel. A cancelled run reports cancelled and ends with
    // kFailure.
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &run, &SubmissionRun::Cancel);
    // A batch of pages that is sent again says so while it waits, as submit-pages does.
    if (!quiet) {
        QObject::connect(&run.Poster(), &TvtPostIt::OnPageBatchRetry, &run,
                         [&output](TStatusberichtItem*, int status, const QString&, qint64 waitMs) {
                             // Status 0 means no reply came. The wait is rounded up to whole
                             // seconds: 1500 ms gives 2 s, 1000 ms gives 1 s, and 1 ms gives 1 s.
                             output.error(status == 0 ? Tr::tr("No reply; trying once more.")
                                                      : Tr::tr("The engine answers %1; trying again in %2 s.")
                                                            .arg(status)
                                                            .arg((waitMs + 999) / 1000));
                         });
    }

    // Prepare returns the number of jobs, which becomes the bar's total.
    total = run.Prepare();
    // Services that cannot be sent are no jobs; each is named with its reason.
    const QList<SubmissionRun::Unsendable>& notSent = run.UnsendableServices();
    for (const SubmissionRun::Unsendable& service : notSent) {
        if (json)
            output.json(notSentObject(service));
        else
            output.error(service.service + QStringLiteral(": ") + service.reason);
    }
    // With no jobs, the ticks are put back at once. Services left out with no failure among them
    // give success, services left out with a failure give a Failure, and nothing left out means
    // nothing was chosen.
    if (total == 0) {
        data.LoadSelectionSnapshot();
        // Left out for a good reason only (nothing of the site changed): a run that
        // rightly sends nothing has not failed.
        if (!notSent.isEmpty() && !failedBeforeSending(run))
            return kSuccess;
        if (!notSent.isEmpty())
            throw Failure { Tr::tr("None of the chosen services can be sent.") };
        throw Failure { Tr::tr("No service is chosen: tick services in Sendora, or use "
                               "--services automatic or --services NAME.") };
    }
    // The empty bar is drawn before the first result comes in.
    if (terminal)
        output.progress(done, total);
    run.Run();
    // Finish tells whether the formatted report was written; if it was, its path is read from
    // GlobaleVariablen.
    const bool reportWritten = run.Finish();
    try {
        // The project file is saved whether or not the report was written. A save that fails ends
        // the run as a Failure before anything is summarised.
        container.SaveProjects();
    } catch (const SdError& e) {
        throw Failure { Tr::tr("The project file %1 cannot be written: %2").arg(projectPath, e.text()) };
    }
    const QString report = reportWritten ? GlobaleVariablen.LastRTFReportPath : QString();
    if (json) {
        // JSON output ends with one summary object. report is null, and reportError is set, when
        // no report was written.
        QJsonObject summary { { QStringLiteral("type"), QStringLiteral("summary") },
                              { QStringLiteral("succeeded"), run.Successes() },
                              { QStringLiteral("failed"), run.Failures() },
                              { QStringLiteral("notSent"), int(notSent.size()) },
                              { QStringLiteral("cancelled"), run.Cancelled() },
                              { QStringLiteral("report"), reportWritten ? QJsonValue(report) : QJsonValue() } };
        if (!reportWritten)
            summary.insert(QStringLiteral("reportError"), run.ReportError());
        output.json(summary);
    } else {
        // Lines on standard output already name each failure; a person at a terminal
        // and a quiet run get them on standard error.
        if (terminal || quiet) {
            for (const QString& failure : std::as_const(failed))
                output.error(Tr::tr("Failed: %1").arg(failure));
        }
        if (!quiet) {
            output.line(Tr::tr("%1 succeeded, %2 failed.").arg(run.Successes()).arg(run.Failures()));
            if (reportWritten)
                output.line(Tr::tr("Report: %1").arg(QDir::toNativeSeparators(report)));
        }
        // A missing report is stated on standard error even in quiet mode.
        if (!reportWritten)
            output.error(Tr::tr("The report of the run could not be written: %1").arg(run.ReportError()));
    }
    // Success needs all four: no failed job, no service lacking something, no cancellation and a
    // written report. Anything else gives kFailure.
    return run.Failures() == 0 && !failedBeforeSending(run) && !run.Cancelled() && reportWritten ? kSuccess
                                                                                                  : kFailure;
}

// --- indexnow ---------------------------------------------------------------------------

// given: the host or the site's address as the user gave it; as in the window, its
// scheme and port decide those of the key file (a bare host name means https).
void printKey(const Output& output, const QString& given, const QString& host, const IndexNowKeys::Entry& entry)
{
    // KeyFileUrl builds the address from what the user gave, the key and its location; printKey
    // only shows it.
    const QString fileUrl = IndexNow::KeyFileUrl(given, entry.key, entry.keyLocation);
    output.line(Tr::tr("Host:          %1").arg(host));
    output.line(Tr::tr("Key:           %1").arg(entry.key));
    if (!entry.keyLocation.isEmpty())
        output.line(Tr::tr("Key location:  %1").arg(entry.keyLocation));
    output.line(Tr::tr("Publish this file, holding only the key: %1").arg(fileUrl));
}

int indexNowKey(Arguments& args, const Home& home, const Output& output)
{
    const bool generate = args.flag(QStringLiteral("--generate"));
    const bool force = args.flag(QStringLiteral("--force"));
    // All options are taken and checked before the Session exists, so a bad key or location is
    // refused without claiming the folder.
    const std::optional<QString> set = args.value(QStringLiteral("--set"));
    const std::optional<QString> location = args.value(QStringLiteral("--location"));
    const QString given = args.positional(1).first();
    const QString host = IndexNowKeys::hostOf(given);
    if (host.isEmpty())
        throw UsageError { Tr::tr("\"%1\" is no host name.").arg(given) };
    if (generate && set)
        throw UsageError { Tr::tr("Use either --generate or --set.") };
    // keyProblem supplies the reason the key is refused as the message.
    if (set && !IndexNowKeys::isValidKey(*set))
        throw UsageError { IndexNowKeys::keyProblem(*set) };
    if (location) {
        const QString problem = IndexNowKeys::keyLocationProblem(host, *location);
        if (!problem.isEmpty())
            throw UsageError { problem };
    }

    Session session(home, output);
    IndexNowKeys& keys = session.settings().indexNowKeys;
    IndexNowKeys::Entry entry = keys.entry(host);
    // change tells whether anything is to be stored. With no option, the command only shows the
    // key.
    const bool change = generate || set || location;
    // A new key makes the published file of the old one worthless: not without a word.
    if ((generate || (set && *set != entry.key)) && !entry.key.isEmpty() && !force)
        throw Failure { Tr::tr("The host %1 has the key %2 already. Replacing it makes the "
                               "published key file worthless; add --force to replace it.")
                            .arg(host, entry.key) };
    // A trace with key K and location L stored: --set K needs no --force and keeps L; --set M
    // needs --force and drops L; --set M --location N ends with N; --generate --force makes a
    // fresh key and drops L.
    if (generate || (set && *set != entry.key)) {
        // The old location named the old key's file; it goes unless a new one is given.
        entry.keyLocation.clear();
    }
    if (generate)
        entry.key = IndexNowKeys::generateKey();
    else if (set)
        entry.key = *set;
    if (location)
        entry.keyLocation = *location;
    // A host without a key, given none here, fails even with --location alone, before anything is
    // saved.
    if (entry.key.isEmpty())
        throw Failure { Tr::tr("The host %1 has no IndexNow key yet. Create one with: "
                               "sendora-cli indexnow key %1 --generate").arg(host) };
    // The key is stored and the settings saved only when an option asked for a change; --set with
    // the same key stores the same values again.
    if (change) {
        keys.setKey(host, entry.key, entry.keyLocation);
        session.saveSettings();
    }
    printKey(output, given, host, entry);
    return kSuccess;
}

int indexNowVerify(Arguments& args, const Home& home, const Output& output)
{
    const QString given = args.positional(1).first();
    const QString host = IndexNowKeys::hostOf(given);
    if (host.isEmpty())
        throw UsageError { Tr::tr("\"%1\" is no host name.").arg(given) };
    Session session(home, output);
    const IndexNowKeys::Entry entry = session.settings().indexNowKeys.entry(host);
    if (entry.key.isEmpty())
        throw Failure { Tr::tr("The host %1 has no IndexNow key yet. Create one with: "
                               "sendora-cli indexnow key %1 --generate").arg(host) };
    // The same address that printKey shows is fetched. The timeout is the settings' seconds
    // converted to milliseconds.
    const QString fileUrl = IndexNow::KeyFileUrl(given, entry.key, entry.keyLocation);
    output.line(Tr::tr("Checking %1 ...").arg(fileUrl));
    const QList<IndexNow::Finding> findings = IndexNow::VerifyKeyFile(
        host, entry.key, fileUrl, HttpClient::Proxy::fromSettings(session.settings()),
        session.settings().timeOut * 1000, given);
    // Every finding is printed, passing or not, and Passes decides the exit code.
    for (const IndexNow::Finding& f : findings)
        output.line(QStringLiteral("- ") + f.text);
    if (IndexNow::Passes(findings)) {
        output.line(Tr::tr("The key file is right."));
        return kSuccess;
    }
    return kFailure;
}

// --- check --------------------------------------------------------------------------------

// The reader of the classic rating reports what it misses as messages; on the command
// line the rating itself says it.
class SilentMessages final : public Messages
{
public:
    // Answers the same way CliMessages does but prints nothing.
    Result show(Kind, const QString&, Buttons buttons) override
    {
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Result::Ok : Result::Yes;
    }
};

int check(Arguments& args, const Home& home, const Output& output)
{
    const bool json = args.flag(QStringLiteral("--json"));
    const QString url = args.positional(1).first().trimmed();
    if (!url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        && !url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        throw UsageError { Tr::tr("The address must begin with http:// or https://: %1").arg(url) };

    // Only the proxy of the settings is needed: the program folder is read, never claimed.
    TRegistryEintraege settings;
    ProgramFolder folder;
    // If the folder cannot be resolved, settings stays as constructed. A failed load is ignored as
    // well, so check still runs.
    if (folder.resolve(ProgramFolder::processInputs(home.option))) {
        settings.setSettingsFolder(folder.path());
        settings.load();
    }
    // The fetcher built from the settings does the network work for every check of the report.
    const TodaysChecks::Report report = TodaysChecks::run(url, TodaysChecks::networkFetcher(settings));

    std::optional<SiteEvaluation::Result> classic;
    // The classic rating needs the page's text; without it, only today's checks are printed.
    if (!report.pageText.isEmpty()) {
        SilentMessages silent;
        // The previous Messages is put back right after the read, so CliMessages prints again for
        // anything that comes later.
        Messages& previous = Platform::messages();
        Platform::setMessages(&silent);
        const SiteChecker::PageFacts facts = SiteChecker::readPage(TextLines::split(report.pageText));
        Platform::setMessages(&previous);
        classic = SiteEvaluation::evaluate(facts.title, facts.keywords, facts.description,
                                           facts.refreshDelay, QLocale());
    }

    if (json) {
        QJsonObject object { { QStringLiteral("url"), report.url }, { QStringLiteral("finalUrl"), report.finalUrl } };
        if (classic) {
            QJsonArray elements;
            // elements and rowValues share their index. value(i) yields an empty value when
            // rowValues is shorter.
            for (int i = 0; i < classic->elements.size(); ++i) {
                const SiteEvaluation::ElementResult& e = classic->elements.at(i);
                elements.append(QJsonObject { { QStringLiteral("name"), e.name },
                                              { QStringLiteral("rating"), e.rating },
                                              { QStringLiteral("score"), e.score },
                                              { QStringLiteral("value"), classic->rowValues.value(i) },
                                              { QStringLiteral("comment"), QString(e.comment).replace(u'\r', u'\n') } });
            }
            object.insert(QStringLiteral("classic"),
                          QJsonObject { { QStringLiteral("elements"), elements },
                                        { QStringLiteral("sum"), classic->sum },
                                        { QStringLiteral("percent"), classic->percentText },
                                        { QStringLiteral("assessment"), classic->statusText } });
        }
        QJsonArray checks;
        // Each check carries machine keys for group and outcome as well as the readable name.
        for (const TodaysChecks::Check& c : report.checks)
            checks.append(QJsonObject { { QStringLiteral("id"), c.id },
                                        { QStringLiteral("group"), TodaysChecks::groupKey(c.group) },
                                        { QStringLiteral("name"), TodaysChecks::checkName(c.id) },
                                        { QStringLiteral("outcome"), TodaysChecks::outcomeKey(c.outcome) },
                                        { QStringLiteral("message"), c.message },
                                        { QStringLiteral("advice"), c.advice } });
        object.insert(QStringLiteral("checks"), checks);
        // failed is the same anyFailed that sets the exit code.
        object.insert(QStringLiteral("failed"), report.anyFailed());
        output.json(object);
    } else {
        // The heading names the final address when the report has one, and the address given
        // otherwise.
        output.line(Tr::tr("Classic rating of %1").arg(report.finalUrl.isEmpty() ? report.url : report.finalUrl));
        if (classic) {
            for (int i = 0; i < classic->elements.size(); ++i)
                output.line(QStringLiteral("  %1: %2 (%3)")
                                .arg(classic->elements.at(i).name, classic->elements.at(i).rating,
                                     classic->rowValues.value(i)));
            output.line(QStringLiteral("  ") + classic->statusText);
        } else {
            output.line(QStringLiteral("  ") + Tr::tr("No page was read."));
        }
        output.line(Tr::tr("Today's checks"));
        // A group heading is printed whenever a check's group differs from the one before it, so
        // checks of one group that stand together share one heading.
        std::optional<TodaysChecks::Group> group;
        for (const TodaysChecks::Check& c : report.checks) {
            if (!group || *group != c.group) {
                group = c.group;
                output.line(QStringLiteral("  ") + TodaysChecks::groupName(c.group));
            }
            output.line(QStringLiteral("    [%1] %2: %3")
                            .arg(TodaysChecks::outcomeName(c.outcome), TodaysChecks::checkName(c.id), c.message));
            // The advice gets its own, deeper-indented line only when there is some.
            if (!c.advice.isEmpty())
                output.line(QStringLiteral("        ") + c.advice);
        }
    }
    // The exit code follows anyFailed; a classic rating that is poor does not change it.
    return report.anyFailed() ? kFailure : kSuccess;
}

// --- form: how the submission assistant sees a page ---------------------------------------

PageDescriber& pageDescriber()
{
    // A function-local static holds the describer that setPageDescriber installs. Until one is set
    // it is empty, and form fails.
    static PageDescriber describer;
    return describer;
}

// The time the web engine gets to load a page for form, in milliseconds.
constexpr int kFormPageTimeoutMs = 30000;

int form(Arguments& args, const Output& output)
{
    const bool json = args.flag(QStringLiteral("--json"));
    const std::optional<QString> projectPath = args.value(QStringLiteral("--project"));
    const QString given = args.positional(1).first();
    QUrl url;
    // An existing file is loaded as a file: URL. Anything else must parse strictly as a valid http
    // or https address with a host.
    if (QFileInfo(given).isFile()) {
        url = QUrl::fromLocalFile(QFileInfo(given).absoluteFilePath());
    } else {
        url = QUrl(given, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || url.host().isEmpty()
            || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            throw UsageError {
                Tr::tr("%1 is neither an HTML file nor an http or https address.").arg(given)
            };
    }
    // The project is optional; only with it does the plan supply the values that fields would get.
    std::optional<TProjektDetails> details;
    if (projectPath) {
        if (!QFileInfo(*projectPath).isFile())
            throw UsageError { Tr::tr("The project file %1 does not exist.").arg(*projectPath) };
        TSdProjectContainer container;
        container.SetFilename(QFileInfo(*projectPath).absoluteFilePath());
        try {
            container.LoadProjects();
        } catch (const SdError& e) {
            throw Failure {
                Tr::tr("The project file %1 cannot be read: %2").arg(*projectPath, e.text())
            };
        }
        if (container.ProjectCount() < 1)
            throw Failure { Tr::tr("The project file %1 holds no project.").arg(*projectPath) };
        details = container.Project(0)->ProjektDetails();
    }
    // The describer converts to false when no engine was installed.
    if (!pageDescriber())
        throw Failure { Tr::tr("The web engine is not available.") };
    FormRecognition::Page page;
    QString error;
    // On failure, the describer's own error text becomes the message.
    if (!pageDescriber()(url, kFormPageTimeoutMs, &page, &error))
        throw Failure { error };
    const FormRecognition::Result result = FormRecognition::recognise(page);
    QHash<int, QString> values; // element of the chosen form → value it would get
    if (details) {
        // Each planned item maps its element to its value, or to its first choice when the value
        // is empty. value(0) on an empty choice list gives an empty string.
        const FormFill::Plan plan = FormFill::plan(page, result, *details);
        for (const FormFill::Item& item : plan.items)
            values.insert(item.element, item.value.isEmpty() ? item.choices.value(0) : item.value);
    }

    if (json) {
        QJsonArray forms;
        // result.forms runs in parallel with page.forms, and each verdict's fields with the form's
        // fields, so f and i index both lists.
        for (int f = 0; f < page.forms.size(); ++f) {
            const FormRecognition::Form& form = page.forms[f];
            const FormRecognition::FormVerdict& verdict = result.forms[f];
            QJsonArray fields;
            for (int i = 0; i < form.fields.size(); ++i) {
                const FormRecognition::Field& field = form.fields[i];
                const FormRecognition::Decision& d = verdict.fields[i];
                QJsonObject o { { QStringLiteral("element"), field.element },
                                { QStringLiteral("name"), field.name },
                                { QStringLiteral("id"), field.id },
                                { QStringLiteral("tag"), field.tag },
                                { QStringLiteral("type"), field.type },
                                { QStringLiteral("detail"), d.detail },
                                { QStringLiteral("reason"), FormRecognition::reasonText(d) } };
                if (d.detail != 0)
                    o.insert(QStringLiteral("detailName"), FormRecognition::detailName(d.detail));
                // Values are shown only for fields of the chosen form.
                if (verdict.chosen && values.contains(field.element))
                    o.insert(QStringLiteral("value"), values.value(field.element));
                fields.append(o);
            }
            forms.append(QJsonObject { { QStringLiteral("number"), form.number },
                                       { QStringLiteral("frame"), form.frame },
                                       { QStringLiteral("name"), form.name },
                                       { QStringLiteral("action"), form.action },
                                       { QStringLiteral("kind"), verdict.kind },
                                       { QStringLiteral("chosen"), verdict.chosen },
                                       { QStringLiteral("fields"), fields } });
        }
        // chosen is the chosen form's number, or 0 when no form was chosen.
        output.json(QJsonObject { { QStringLiteral("url"), page.url },
                                  { QStringLiteral("cut"), page.cut },
                                  { QStringLiteral("chosen"),
                                    result.chosen < 0 ? 0 : page.forms[result.chosen].number },
                                  { QStringLiteral("forms"), forms } });
    } else {
        output.line(Tr::tr("Page: %1").arg(page.url));
        if (page.cut)
            output.line(Tr::tr("The page has more forms or fields than are looked at; the rest "
                               "is left alone."));
        if (page.forms.isEmpty())
            output.line(Tr::tr("The page has no form."));
        for (int f = 0; f < page.forms.size(); ++f) {
            const FormRecognition::Form& form = page.forms[f];
            const FormRecognition::FormVerdict& verdict = result.forms[f];
            // The head adds the name (or else the id), the action and the frame when each is
            // present, e.g. Form 2 (kind) signup -> /join in the frame main.
            QString head = Tr::tr("Form %1 (%2)").arg(form.number).arg(FormRecognition::kindText(verdict.kind));
            if (!form.name.isEmpty() || !form.id.isEmpty())
                head += QLatin1Char(' ') + (form.name.isEmpty() ? form.id : form.name);
            if (!form.action.isEmpty())
                head += QStringLiteral(" -> ") + form.action;
            if (!form.frame.isEmpty())
                head += QLatin1Char(' ') + Tr::tr("in the frame %1").arg(form.frame);
            output.line(head);
            for (int i = 0; i < form.fields.size(); ++i) {
                const FormRecognition::Field& field = form.fields[i];
                const FormRecognition::Decision& d = verdict.fields[i];
                // A field without a name is shown by #id. Checkboxes and radios add their value,
                // or else their label, in brackets to tell them apart.
                QString name = field.name.isEmpty() ? QStringLiteral("#") + field.id : field.name;
                if (field.type == QLatin1String("checkbox") || field.type == QLatin1String("radio"))
                    name += QStringLiteral(" [") + (field.value.isEmpty() ? field.label : field.value)
                        + QLatin1Char(']');
                // Negative widths pad on the right: the name takes 24 columns and the detail 18,
                // so the reasons line up.
                QString line = QStringLiteral("  %1  %2  %3")
                                   .arg(name, -24)
                                   .arg(d.detail ? FormRecognition::detailName(d.detail)
                                                 : QStringLiteral("-"),
                                        -18)
                                   .arg(FormRecognition::reasonText(d));
                if (verdict.chosen && values.contains(field.element))
                    line += QStringLiteral(" = \"%1\"").arg(values.value(field.element));
                output.line(line);
            }
        }
        if (result.chosen < 0)
            output.line(Tr::tr("No form of the page is a submission form: nothing would be filled."));
    }
    // Exit code 1 means the page offers no submission form; that is the only failure that form
    // itself returns.
    return result.chosen < 0 ? kFailure : kSuccess;
}

// --- pages ------------------------------------------------------------------------------

// The project file's first project, for the commands that only read it.
struct ProjectFile
{
    TSdProjectContainer container;
    TSdProjectData* project = nullptr;

    // Checks in the same order as submit: a missing file is a usage error, while an unreadable
    // file or one without a project is a Failure. project points into container, which the struct
    // holds.
    explicit ProjectFile(const QString& path)
    {
        if (!QFileInfo(path).isFile())
            throw UsageError { Tr::tr("The project file %1 does not exist.").arg(path) };
        container.SetFilename(QFileInfo(path).absoluteFilePath());
        try {
            container.LoadProjects();
        } catch (const SdError& e) {
            throw Failure { Tr::tr("The project file %1 cannot be read: %2").arg(path, e.text()) };
        }
        if (container.ProjectCount() < 1)
            throw Failure { Tr::tr("The project file %1 holds no project.").arg(path) };
        project = container.Project(0);
    }
};

// The sources the options name; the site's own sitemaps when they name none.
SiteReader::Options readOptions(Arguments& args, const QString& siteUrl)
{
    SiteReader::Options options;
    options.siteUrl = siteUrl;
    // --sitemap may be given more than once; each value is a file or an address.
    options.sitemaps = args.values(QStringLiteral("--sitemap"));
    const std::optional<QString> list = args.value(QStringLiteral("--list"));
    // "--list -" reads the list from standard input. Any other value names a file, which must
    // exist.
    if (list && *list == QLatin1String("-")) {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            throw Failure { QCoreApplication::translate("SendoraCli", "Standard input cannot be read.") };
        // One byte more than a list may have tells that it has too much.
        options.listBytes = in.read(PageDocument::kMaxBytes + 1);
        options.hasListBytes = true;
    } else if (list) {
        if (!QFileInfo(*list).isFile())
            throw UsageError { QCoreApplication::translate("SendoraCli", "The list %1 does not exist.").arg(*list) };
        options.listFile = *list;
    }
    for (const QString& sitemap : std::as_const(options.sitemaps)) {
        // A value with :// counts as an address and is not checked here; anything else must be an
        // existing file.
        if (!sitemap.contains(QLatin1String("://")) && !QFileInfo(sitemap).isFile())
            throw UsageError { QCoreApplication::translate("SendoraCli", "The sitemap %1 is neither an address nor a file.").arg(sitemap) };
    }
    return options;
}

// Opens the store in the Session's folder and returns it for chaining. A failure names the store's
// path.
PageStore& openStore(PageStore& store, const Session& session)
{
    if (!store.open(session.folder().path()))
        throw Failure { Tr::tr("The page store %1 cannot be opened: %2")
                            .arg(QDir::toNativeSeparators(store.path()), store.errorString()) };
    return store;
}

QString dateText(qint64 ms)
{
    // Writes the time in UTC in ISO form. 0 or less stands for no date and gives an empty text.
    return ms > 0 ? QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODate) : QString();
}

QJsonObject pageObject(const PageStore::Page& page)
{
    // lastmod is null without a date. lastSubmission with its status, and goneSince, appear only
    // when their times are set.
    QJsonObject o { { QStringLiteral("type"), QStringLiteral("page") },
                    { QStringLiteral("url"), page.url },
                    { QStringLiteral("state"), PageSubmission::StateKey(StateOf(page)) },
                    { QStringLiteral("source"), page.source },
                    { QStringLiteral("lastmod"), page.lastmodMs > 0 ? QJsonValue(dateText(page.lastmodMs)) : QJsonValue() } };
    if (page.lastAttemptMs > 0) {
        o.insert(QStringLiteral("lastSubmission"), dateText(page.lastAttemptMs));
        o.insert(QStringLiteral("lastStatus"), page.lastStatus);
    }
    if (page.goneSinceMs > 0)
        o.insert(QStringLiteral("goneSince"), dateText(page.goneSinceMs));
    return o;
}

// JSON mode gives one read object. Text goes line by line to standard error, so standard output
// carries only the page list or the submission lines.
void printSummary(const Output& output, bool json, const PageSubmission::ReadSummary& summary)
{
    if (json) {
        output.json(QJsonObject { { QStringLiteral("type"), QStringLiteral("read") },
                                  { QStringLiteral("host"), summary.host },
                                  { QStringLiteral("documents"), QJsonArray::fromStringList(summary.documents) },
                                  { QStringLiteral("pages"), summary.pages },
                                  { QStringLiteral("new"), summary.counts.added },
                                  { QStringLiteral("updated"), summary.counts.updated },
                                  { QStringLiteral("gone"), summary.counts.gone },
                                  { QStringLiteral("skipped"), summary.skipped },
                                  { QStringLiteral("skippedExamples"), QJsonArray::fromStringList(summary.skippedExamples) },
                                  { QStringLiteral("invalid"), summary.invalid } });
        return;
    }
    for (const QString& line : PageSubmission::SummaryLines(summary))
        output.error(line);
}

// Reads the sources into the store unless --no-read; the host of the project.
QString readSite(Arguments& args, Session& session, PageStore& store, const QString& siteUrl, const Output& output,
                 bool json, bool quiet)
{
    // These flags are taken here rather than by the callers, which is why pagesProjectPath must
    // also remove them from its copy.
    const bool noRead = args.flag(QStringLiteral("--no-read"));
    const bool checkContent = args.flag(QStringLiteral("--check-content"));
    SiteReader::Options options = readOptions(args, siteUrl);
    const QString host = IndexNowKeys::hostOf(siteUrl);
    if (host.isEmpty())
        throw Failure { Tr::tr("The project has no web address to read pages of.") };
    // checkPages runs after reading, or alone with --no-read, and asks the server about the pages
    // stored for the host. The timeout is at least one second: a timeOut of 0 gives 1000 ms.
    const auto checkPages = [&] {
        if (!checkContent)
            return;
        const PageSubmission::ContentCheck check = PageSubmission::CheckContent(
            store, store.pages(host), HttpClient::Proxy::fromSettings(session.settings()),
            UserAgent::of(session.settings()), std::max(1, session.settings().timeOut) * 1000);
        if (quiet)
            return;
        if (json)
            output.json(QJsonObject { { QStringLiteral("type"), QStringLiteral("contentCheck") },
                                      { QStringLiteral("checked"), check.checked },
                                      { QStringLiteral("notModified"), check.notModified },
                                      { QStringLiteral("changed"), check.changed },
                                      { QStringLiteral("failed"), check.failed } });
        else
            output.error(Tr::tr("Content checked: %1 pages, %2 not modified, %3 changed, %4 without an answer.")
                             .arg(check.checked)
                             .arg(check.notModified)
                             .arg(check.changed)
                             .arg(check.failed));
    };
    // --no-read skips fetching and uses the pages already in the store.
    if (noRead) {
        checkPages();
        return host;
    }
    options.proxy = HttpClient::Proxy::fromSettings(session.settings());
    options.timeoutMs = std::max(1, session.settings().timeOut) * 1000;
    options.userAgent = UserAgent::of(session.settings());
    SiteReader reader;
    PageSubmission::ReadSummary summary;
    QString error;
    // ReadInto reads the sources into the store and fills the summary. Its error text becomes the
    // Failure.
    if (!PageSubmission::ReadInto(store, reader, options, &summary, &error))
        throw Failure { error };
    if (!quiet)
        printSummary(output, json, summary);
    checkPages();
    return host;
}

// The project file of "pages" and "submit-pages": the one word given besides the
// options that reading the site takes (those are read again by readSite).
QString pagesProjectPath(const Arguments& args)
{
    // Works on a copy, so the real args keep their options for readSite. With "site.sit --sitemap
    // a.xml --no-read", the copy is left with site.sit alone.
    Arguments probe = args;
    probe.values(QStringLiteral("--sitemap"));
    probe.value(QStringLiteral("--list"));
    probe.flag(QStringLiteral("--no-read"));
    probe.flag(QStringLiteral("--check-content"));
    return probe.positional(1).first();
}

int pages(Arguments& args, const Home& home, const Output& output)
{
    const bool json = args.flag(QStringLiteral("--json"));
    const std::optional<QString> stateFilter = args.value(QStringLiteral("--state"));
    QSet<QString> wanted;
    if (stateFilter) {
        // The list is checked against the five keys, ignoring case and spaces: "New, gone" keeps
        // pages whose state key is new or gone. An empty filter keeps all pages.
        for (const QString& s : stateFilter->split(u',', Qt::SkipEmptyParts)) {
            const QString key = s.trimmed().toLower();
            if (!QStringList { "new", "changed", "failed", "gone", "unchanged" }.contains(key))
                throw UsageError { Tr::tr("--state takes new, changed, failed, gone or unchanged, not \"%1\".").arg(s) };
            wanted.insert(key);
        }
    }
    const QString projectPath = pagesProjectPath(args);
    // The project file is opened before the Session exists, so a missing file is a usage error
    // before the folder is claimed.
    ProjectFile file(projectPath);
    Session session(home, output);
    PageStore store;
    openStore(store, session);
    // pages never reads quietly: the read summary is always printed.
    const QString host = readSite(args, session, store, file.project->ProjektDetails().URL(), output, json, false);
    for (const PageStore::Page& page : store.pages(host)) {
        const PageStore::State state = StateOf(page);
        if (!wanted.isEmpty() && !wanted.contains(PageSubmission::StateKey(state)))
            continue;
        if (json) {
            output.json(pageObject(page));
        } else {
            // Each line holds the state, the address, lastmod and the last status; the last two
            // are empty when unknown.
            output.line(QStringLiteral("%1\t%2\t%3\t%4")
                            .arg(PageSubmission::StateText(state), page.url, dateText(page.lastmodMs),
                                 page.lastAttemptMs > 0 ? QString::number(page.lastStatus) : QString()));
        }
    }
    return kSuccess;
}

int submitPages(Arguments& args, const Home& home, const Output& output)
{
    const bool json = args.flag(QStringLiteral("--json"));
    const bool quiet = args.flag(QStringLiteral("--quiet"));
    const bool dryRun = args.flag(QStringLiteral("--dry-run"));
    const bool all = args.flag(QStringLiteral("--all"));
    const bool failed = args.flag(QStringLiteral("--failed"));
    const bool changedOnly = args.flag(QStringLiteral("--changed-only"));
    // The three choices exclude each other, and none given means Changed.
    if (int(all) + int(failed) + int(changedOnly) > 1)
        throw UsageError { Tr::tr("Use only one of --changed-only, --all and --failed.") };
    const PageSubmission::Choice choice = all ? PageSubmission::Choice::All
        : failed                            ? PageSubmission::Choice::Failed
                                            : PageSubmission::Choice::Changed;
    const QString projectPath = pagesProjectPath(args);
    ProjectFile file(projectPath);
    Session session(home, output);
    TSdProjectData& project = *file.project;
    const QString siteUrl = project.ProjektDetails().URL();
    const QString host = IndexNowKeys::hostOf(siteUrl);
    const IndexNowKeys::Entry key = session.settings().indexNowKeys.entry(host);
    // The key is checked before any reading, so a host without a valid key fails without fetching
    // anything.
    if (!IndexNowKeys::isValidKey(key.key))
        throw Failure { IndexNow::NoKeyText(host) };
    QStringList alsoTicked;
    // ChooseEndpoint picks one IndexNow service. Any others that are also ticked are named in a
    // notice but not used.
    const std::optional<PageSubmission::Endpoint> endpoint = PageSubmission::ChooseEndpoint(session.data(), &alsoTicked);
    if (!endpoint)
        throw Failure { Tr::tr("The service database has no IndexNow service to send the pages to.") };
    if (!alsoTicked.isEmpty() && !quiet)
        output.error(PageSubmission::SeveralTickedText(*endpoint, alsoTicked));

    PageStore store;
    openStore(store, session);
    readSite(args, session, store, siteUrl, output, json, quiet);
    // readSite has taken its options by now, so this leaves only the project path and refuses
    // anything else.
    args.positional(1);
    const QList<PageStore::Page> chosen = PageSubmission::Choose(store, host, choice);
    // An empty choice is success: JSON reports 0 pages, and quiet says nothing.
    if (chosen.isEmpty()) {
        if (json)
            output.json(QJsonObject { { QStringLiteral("type"), QStringLiteral("summary") },
                                      { QStringLiteral("pages"), 0 } });
        else if (!quiet)
            output.line(Tr::tr("No page to send: nothing changed since the last submission."));
        return kSuccess;
    }
    const PageSubmission::Key batchKey { host, key.key, key.keyLocation };
    if (dryRun) {
        // The lambda gathers the chosen addresses and Split cuts them into batches. Each batch is
        // shown with the body it would send.
        for (const QStringList& part : IndexNowBatch::Split([&] {
                 QStringList urls;
                 for (const PageStore::Page& p : chosen)
                     urls.append(p.url);
                 return urls;
             }())) {
            const QByteArray body = IndexNowBatch::Body(host, key.key, key.keyLocation, part);
            if (json) {
                output.json(QJsonObject { { QStringLiteral("type"), QStringLiteral("request") },
                                          { QStringLiteral("service"), endpoint->name },
                                          { QStringLiteral("method"), QStringLiteral("POST") },
                                          { QStringLiteral("url"), endpoint->url },
                                          { QStringLiteral("pages"), int(part.size()) },
                                          { QStringLiteral("contentType"), QStringLiteral("application/json; charset=utf-8") },
                                          { QStringLiteral("body"), QString::fromUtf8(body) } });
            } else {
                output.line(QStringLiteral("# %1: %2").arg(endpoint->name).arg(Tr::tr("%n pages", nullptr, int(part.size()))));
                output.line(QStringLiteral("POST ") + endpoint->url);
                output.line(QString::fromUtf8(body));
            }
        }
        return kSuccess;
    }

    IndexNowBatch::Sender sender;
    sender.setUserAgent(UserAgent::of(session.settings()));
    sender.setProxy(HttpClient::Proxy::fromSettings(session.settings()));
    IndexNowBatch::Policy policy;
    // A timeout of 0 or less keeps the policy's own value.
    if (session.settings().timeOut > 0)
        policy.timeoutMs = session.settings().timeOut * 1000;
    sender.setPolicy(policy);
    if (!quiet) {
        sender.setRetryCallback([&output](int status, qint64 waitMs) {
            output.error(status == 0 ? Tr::tr("No reply; trying once more.")
                                     : Tr::tr("The engine answers %1; trying again in %2 s.")
                                           .arg(status)
                                           .arg((waitMs + 999) / 1000));
        });
    }
    TerminationSignals termination;
    // A termination request cancels the sender; cancelled() then makes the exit code kFailure.
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &termination, [&sender] { sender.cancel(); });
    QString storeError;
    const QList<PageSubmission::Batch> batches
        = PageSubmission::Send(store, sender, batchKey, *endpoint, chosen, &storeError);
    int sent = 0;
    int refused = 0;
    bool permanent = false;
    bool temporary = false;
    // Each batch is added to the project's status report, and its pages are counted as sent or
    // refused. Permanent and temporary refusals are remembered apart, because they choose
    // different exit codes.
    for (const PageSubmission::Batch& batch : batches) {
        PageSubmission::Report(project.Status(), *endpoint, batch);
        const bool ok = batch.reply.outcome == IndexNowBatch::Outcome::Success;
        (ok ? sent : refused) += batch.pages;
        permanent = permanent || batch.reply.outcome == IndexNowBatch::Outcome::Permanent;
        temporary = temporary || batch.reply.outcome == IndexNowBatch::Outcome::Temporary;
        if (json) {
            output.json(QJsonObject { { QStringLiteral("type"), QStringLiteral("batch") },
                                      { QStringLiteral("service"), endpoint->name },
                                      { QStringLiteral("pages"), batch.pages },
                                      { QStringLiteral("status"), batch.reply.status },
                                      { QStringLiteral("attempts"), batch.reply.attempts },
                                      { QStringLiteral("ok"), ok },
                                      { QStringLiteral("message"), batch.summary },
                                      { QStringLiteral("engine"), batch.reply.engineText } });
        } else if (!quiet || !ok) {
            // Failed lines go to standard error, with the engine's text when there is some, so
            // quiet still shows them.
            const QString line = QStringLiteral("%1\t%2\t%3\t%4")
                                     .arg(ok ? Tr::tr("OK") : Tr::tr("FAILED"))
                                     .arg(batch.reply.status)
                                     .arg(endpoint->name, batch.summary);
            if (ok)
                output.line(line);
            else
                output.error(line + (batch.reply.engineText.isEmpty() ? QString() : QStringLiteral("\t") + batch.reply.engineText));
        }
    }
    // The project is saved only when batches were tried, as only then did its status report
    // change.
    if (!batches.isEmpty()) {
        project.SetGeaendert(true);
        try {
            file.container.SaveProjects();
        } catch (const SdError& e) {
            throw Failure { Tr::tr("The project file %1 cannot be written: %2").arg(projectPath, e.text()) };
        }
    }
    const bool cancelled = sender.cancelled();
    if (json) {
        output.json(QJsonObject { { QStringLiteral("type"), QStringLiteral("summary") },
                                  { QStringLiteral("pages"), int(chosen.size()) },
                                  { QStringLiteral("sent"), sent },
                                  { QStringLiteral("failed"), refused },
                                  { QStringLiteral("cancelled"), cancelled } });
    } else if (!quiet) {
        output.line(Tr::tr("%1 of %2 pages sent, %3 failed.").arg(sent).arg(chosen.size()).arg(refused));
    }
    if (!storeError.isEmpty())
        throw Failure { Tr::tr("The page store %1 cannot be written: %2").arg(store.path(), storeError) };
    // A permanent refusal or a cancellation outweighs a temporary refusal and gives kFailure. A
    // temporary refusal alone gives kTemporaryFailure, which tells a scheduled job to try again
    // later.
    if (permanent || cancelled)
        return kFailure;
    if (temporary)
        return kTemporaryFailure;
    return kSuccess;
}

int dispatch(const QStringList& all, const Output& output)
{
    // --home applies to every command and may stand anywhere.
    Arguments global(all);
    Home home;
    // --home and --init are taken out wherever they stand, so "submit --home /d x.sit" works. The
    // first remaining word is the command.
    home.option = global.value(QStringLiteral("--home")).value_or(QString());
    home.init = global.flag(QStringLiteral("--init"));
    QStringList args = global.rest();
    if (args.isEmpty())
        throw UsageError { Tr::tr("No command given.") };
    const QString command = args.takeFirst();
    if (command == QLatin1String("submit")) {
        Arguments a(args);
        return submit(a, home, output);
    }
    if (command == QLatin1String("pages")) {
        Arguments a(args);
        return pages(a, home, output);
    }
    if (command == QLatin1String("submit-pages")) {
        Arguments a(args);
        return submitPages(a, home, output);
    }
    if (command == QLatin1String("services")) {
        Arguments a(args);
        return services(a, home, output);
    }
    if (command == QLatin1String("form")) {
        Arguments a(args);
        return form(a, output);
    }
    if (command == QLatin1String("indexnow")) {
        // indexnow needs a second word, key or verify, which picks the function.
        if (args.isEmpty())
            throw UsageError { Tr::tr("indexnow needs \"key\" or \"verify\".") };
        const QString what = args.takeFirst();
        Arguments a(args);
        if (what == QLatin1String("key"))
            return indexNowKey(a, home, output);
        if (what == QLatin1String("verify"))
            return indexNowVerify(a, home, output);
        throw UsageError { Tr::tr("indexnow needs \"key\" or \"verify\", not \"%1\".").arg(what) };
    }
    if (command == QLatin1String("check")) {
        Arguments a(args);
        return check(a, home, output);
    }
    // Any other first word is a usage error.
    throw UsageError { Tr::tr("Unknown command: %1").arg(command) };
}

} // namespace

// Installs the function that form uses to load a page; without a call, form fails.
void setPageDescriber(PageDescriber describer)
{
    pageDescriber() = std::move(describer);
}

// Finds the command the way dispatch would, skipping options and the value of --home: ["--home",
// "/d", "form", "a.html"] gives true, ["--json", "services"] gives false, and no command at all
// gives false. Only form answers true.
bool needsWindowSystem(const QStringList& args)
{
    // The command is the first word that is no option (nor --home's value).
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--home")) {
            ++i;
            continue;
        }
        // --home=DIR is skipped here as well, as it starts with a dash.
        if (a.startsWith(QLatin1String("-")))
            continue;
        return a == QLatin1String("form");
    }
    return false;
}

QString helpText()
{
    // Two translated pieces are joined, so the check command has a text of its own.
    return Tr::tr(
        "Usage: sendora-cli [--home DIR [--init]] COMMAND ...\n"
        "\n"
        "Submits a website to search services without the window, for cron jobs and CI.\n"
        "It uses the program folder of Sendora: --home DIR, else SENDORA_HOME, else the\n"
        "per-user folder. A folder named that does not exist is refused; --init creates\n"
        "a new program folder there. It refuses to run while Sendora has the same folder\n"
        "open.\n"
        "\n"
        "Commands:\n"
        "  submit PROJECT.sit [--services ticked|automatic|NAME,...] [--threads N]\n"
        "         [--timeout S] [--dry-run] [--json] [--quiet]\n"
        "      Submits the first project of the file to the ticked services (default),\n"
        "      to every automatic service, or to the services named. Writes the status\n"
        "      report into the project file and the formatted report into the reports\n"
        "      folder. --dry-run prints the exact requests and sends nothing. --json\n"
        "      prints one JSON object per line. --quiet prints only what failed, on\n"
        "      standard error (for cron).\n"
        "  services [--automatic] [--json]\n"
        "      Lists the services of the database, with their ticks.\n"
        "  indexnow key HOST [--generate] [--set KEY] [--location URL] [--force]\n"
        "      Shows the IndexNow key of HOST, creates a new one or stores one.\n"
        "      Replacing a key needs --force. HOST may be the site's address: its\n"
        "      scheme and port are those of the key file (https for a host name).\n"
        "  indexnow verify HOST\n"
        "      Fetches the key file of HOST and reports every rule it breaks.\n"
        "  form FILE.html|URL [--project PROJECT.sit] [--json]\n"
        "      Loads the page in the submission assistant's web engine (offscreen) and\n"
        "      shows its forms, the form taken as the submission form and the detail\n"
        "      each field would get, with the reason; with --project also the value.\n"
        "      Exit code 1 when no form is a submission form.\n"
        "  pages PROJECT.sit [--sitemap URL|FILE]... [--list FILE|-] [--no-read]\n"
        "        [--check-content] [--state new,changed,failed,gone,unchanged] [--json]\n"
        "      Reads the pages of the project's site (its sitemaps from robots.txt or\n"
        "      /sitemap.xml unless named, indexes, gzip, RSS and Atom feeds, a list of\n"
        "      addresses, - for standard input) and lists them with their state.\n"
        "      --check-content asks the server of each page whether its content changed.\n"
        "  submit-pages PROJECT.sit [--sitemap URL|FILE]... [--list FILE|-] [--no-read]\n"
        "        [--check-content] [--changed-only | --all | --failed] [--dry-run] [--json] [--quiet]\n"
        "      Reads the pages as above and sends the new, changed and gone ones\n"
        "      (--changed-only, the default), every page (--all) or the failed ones\n"
        "      (--failed) to the ticked IndexNow service, in batches of 10,000.\n"
        "\n"
        "Exit codes: 0 every job succeeded, 1 a submission or check failed (or the\n"
        "program folder is in use), 2 bad usage, 3 submit-pages failed only for now\n"
        "(429 or a server error after the retries, or no reply): try again later.\n")
        + Tr::tr("\n"
                 "Checking a page:\n"
                 "  check URL [--json]\n"
                 "      Fetches the page and prints its classic rating and today's checks\n"
                 "      (fetching, indexability, snippet, sharing, structured data). The exit\n"
                 "      code is 1 when a check failed.\n");
}

int run(const QStringList& args, std::FILE* out, std::FILE* err)
{
    // The order matters. Messages are routed first and the language is set next, so help, errors
    // and the core's messages all come in the user's language.
    const Output output(out, err);
    CliMessages messages(output);
    MessagesScope scope(&messages);

    // The language first, so that every text below is the user's.
    QString home;
    // --home is read by hand because dispatch has not run yet. Here the last --home given wins;
    // dispatch later refuses a second one.
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--home") && i + 1 < args.size())
            home = args.at(i + 1);
        else if (args.at(i).startsWith(QLatin1String("--home=")))
            home = args.at(i).mid(7);
    }
    TdmStorage storage;
    // The language comes from the sd.ini of the first folder found, or else from the system.
    storage.setLanguage(languageFor(ProgramFolder::processInputs(home)));

    // --help, -h and --version are honoured anywhere in the line, before any command is parsed.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        output.line(helpText());
        return kSuccess;
    }
    if (args.contains(QStringLiteral("--version"))) {
        output.line(QStringLiteral("sendora-cli ") + QCoreApplication::applicationVersion());
        return kSuccess;
    }
    // A UsageError adds a pointer to --help and gives kBadUsage. A Failure or the core's SdError
    // gives kFailure, and its text is printed as it is.
    try {
        return dispatch(args, output);
    } catch (const UsageError& e) {
        output.error(e.text);
        output.error(Tr::tr("\"sendora-cli --help\" shows how to use it."));
        return kBadUsage;
    } catch (const Failure& e) {
        output.error(e.text);
        return kFailure;
    } catch (const SdError& e) {
        output.error(e.text());
        return kFailure;
    }
}

} // namespace SendoraCli
