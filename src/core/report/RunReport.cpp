/*
 * Turns a submission run into a Rich Text report file. WriteRunReport picks the template: the
 * configured one, the standard one in the interface language, or the standard one after a
 * confirmation. It decodes the template as Windows-1252, and FillReport then escapes the run's
 * texts, BuildLists formats the service lists and FillTemplate replaces the placeholders.
 * ReportFolder and ReportFileName choose a new file below the report root, which AtomicFile
 * writes. Every inserted value has "#" and "^" escaped, so no value can be split by the separator
 * or taken for a later placeholder, and the path of a written report is left in GlobaleVariablen
 * for the report window.
 */
#include "core/report/RunReport.h"

#include "core/app/TGlobaleVariablen.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/Windows1252.h"
#include "core/project/TProjektDetails.h"
#include "core/project/TStatusbericht.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/submit/ResultCodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace RunReport {

namespace {

// Gives the free functions of this file a tr() with the translation context RunReport.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(RunReport)
};

// Written after each list entry; inside Rich Text a line end is only layout, and the paragraph
// break comes from \par.
const QString kCrLf = QStringLiteral("\r\n");
const QString kPar = QStringLiteral("\\par");

// "#" and "^" of an inserted value are written as escapes: they then can neither form
// a placeholder nor split the values.
QString escapedValue(const QString& text, RtfText::CodePage codePage)
{
    return RtfText::escape(text, codePage, u"#^");
}

// Joins entries with \par between them and a line end after each, so ["a", "b"] gives
// "a\par\r\nb\r\n"; no \par follows the last entry, so what follows the placeholder in the
// template ends the list.
QString listOf(const QStringList& lines)
{
    QString list;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        list += lines[i];
        if (i + 1 < lines.size())
            list += kPar;
        list += kCrLf;
    }
    return list;
}

// The template setting names one of the standard templates of the program folder (the
// default, or one of its language versions): the user chose none of his own.
bool isStandardTemplate(const QString& path, const QString& programFolder)
{
    if (path.isEmpty())
        return false;
    // A relative path is taken against the program folder, so a bare "schablone.rtf" counts as
    // standard, while the same name in any other folder does not.
    const QFileInfo info(QDir(programFolder), path);
    if (info.absoluteDir() != QDir(programFolder))
        return false;
    const QString name = info.fileName();
    return name.compare(QLatin1String("schablone.rtf"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("schablone_de.rtf"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("schablone_fr.rtf"), Qt::CaseInsensitive) == 0;
}

// Shows only a generic error with its number; the detailed reason reaches the caller through the
// reason argument of WriteRunReport.
void showFailure()
{
    Platform::messages().error(Tr::tr("Error: %1", "IDS_103").arg(QStringLiteral("0012209")));
}

// Drops the time-zone fields of a time format: the report shows the local time.
QString withoutTimeZone(const QString& format)
{
    QString result;
    bool quoted = false;
    // Every unquoted "t" is dropped and the quote marks are kept: "HH:mm:ss t" becomes "HH:mm:ss "
    // and, trimmed, "HH:mm:ss"; a "t" inside '...' stays as literal text.
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        result += c;
    }
    return result.trimmed();
}

} // namespace

QString FillTemplate(const QString& text, const QString& placeholders, const QString& values)
{
    // With no values at all nothing is replaced, not even by empty text.
    if (placeholders.isEmpty() || values.isEmpty())
        return text;
    const qsizetype n = placeholders.size() / 2;
    if (n == 0)
        return text;

    QStringList parts;
    qsizetype position = 0;
    // Splits off the first n - 1 values; once the separators run out, the rest of these get empty
    // text and position stays put, so with n = 3 and values "a" the placeholders get "", "" and
    // "a".
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const qsizetype separator = values.indexOf(kValueSeparator, position);
        if (separator < 0) {
            parts << QString();
            continue;
        }
        parts << values.mid(position, separator - position);
        position = separator + 1;
    }
    QString last = values.mid(position);
    // With two placeholders, "a^^" gives "a" and then the rest "^", whose one leading separator is
    // dropped, so the second placeholder gets empty text.
    if (last.startsWith(kValueSeparator))
        last.remove(0, 1);
    parts << last;

    QString result = text;
    for (qsizetype i = 0; i < n; ++i) {
        // Placeholder i is made of characters 2i and 2i + 1, so "#D#U" yields "#D" and then "#U";
        // an odd last character is ignored.
        const QStringView placeholder = QStringView(placeholders).mid(2 * i, 2);
        const QString& value = parts[i];
        qsizetype from = 0;
        while (true) {
            const qsizetype at = result.indexOf(placeholder, from);
            if (at < 0)
                break;
            result.replace(at, placeholder.size(), value);
            // Without this step past the inserted value, a value holding its own placeholder would
            // be found again and the loop would never end.
            from = at + value.size();
        }
    }
    return result;
}

QString FolderNameOf(const QString& title)
{
    QString name = title;
    // The nine characters no file name may hold, and control characters, which no
    // folder name should.
    name.remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x{0}-\\x{1f}\\x{7f}]")));
    // Truncation comes after the removal, so a longer title keeps 128 usable characters; the name
    // is only tested trimmed and returned untrimmed.
    name.truncate(128);
    // "." and ".." would name the folder above, not one of the project.
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("Unbenannt");
    return name;
}

QString ReportFolder(const QString& root, int order, const QString& title, const QDate& date)
{
    if (root.isEmpty())
        return kFolderFailed;
    QString folder = root;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    QDir dir;
    // mkdir creates one level only, so the root's parent must already exist; a relative root is
    // taken against the process's current folder.
    if (!QFileInfo(folder).isDir() && !dir.mkdir(folder))
        return kFolderFailed;

    // The date level is written as yyyyMMdd, so the day folders sort in date order.
    const QString datePart = date.toString(QStringLiteral("yyyyMMdd"));
    const QString namePart = FolderNameOf(title);
    QStringList levels;
    // Order 0 gives root/yyyyMMdd/name/ and order 1 gives root/name/yyyyMMdd/; levels that already
    // exist are kept, so runs of the same project on the same day share one folder.
    if (order == 0)
        levels = {datePart, namePart};
    else if (order == 1)
        levels = {namePart, datePart};
    else
        return QString();
    for (const QString& level : std::as_const(levels)) {
        folder += level + u'/';
        if (!QFileInfo(folder).isDir() && !dir.mkdir(folder))
            return kFolderFailed;
    }
    return folder;
}

QString ReportFileName(const QString& folder)
{
    // The prefix is translated, so the file names follow the interface language.
    const QString prefix = Tr::tr("Report no.", "IDS_113");
    const QDir dir(folder);
    // Numbers are tried from 1 upward, so a number freed by deleting a report is taken again
    // before any higher one.
    for (int number = 1; number <= kMaxReportNumber; ++number) {
        const QString name = prefix + QString::number(number) + QStringLiteral(".rtf");
        if (!QFileInfo::exists(dir.filePath(name)))
            return name;
    }
    return QString();
}

Lists BuildLists(const TStatusbericht& run, RtfText::CodePage codePage)
{
    Lists lists;
    // An empty run leaves both lists empty and both counts 0, without the "<No entries>" text.
    if (run.Count() == 0)
        return lists;
    const QString code = escapedValue(Tr::tr("Code:", "IDS_110"), codePage);
    const QString message = escapedValue(Tr::tr("Message:", "IDS_111"), codePage);
    QStringList successes;
    QStringList failures;
    for (int i = 0; i < run.Count(); ++i) {
        const TStatusberichtItem* entry = run.Items(i);
        const TStatusberichtDetails& details = entry->Details();
        // One line per service: its name, the translated "Code:" with the number, and the
        // translated "Message:" with the text; the number needs no escaping.
        const QString line = escapedValue(entry->Suchdienst(), codePage) + QStringLiteral(", ")
            + code + u' ' + QString::number(details.Fehlercode()) + QStringLiteral(", ")
            + message + u' ' + escapedValue(details.Fehlermeldung(), codePage);
        if (ResultCodes::isSuccessInFormattedReport(details.Fehlercode()))
            successes << line;
        else
            failures << line;
    }
    lists.successes = int(successes.size());
    // Failures are the rest of the run, so each entry is counted exactly once.
    lists.failures = run.Count() - lists.successes;
    // The counts are taken before the "<No entries>" line is added, so a list that shows it still
    // counts 0.
    if (successes.isEmpty())
        successes << escapedValue(Tr::tr("<No entries>", "IDS_101"), codePage);
    if (failures.isEmpty())
        failures << escapedValue(Tr::tr("<No entries>", "IDS_102"), codePage);
    lists.successList = listOf(successes);
    lists.failureList = listOf(failures);
    return lists;
}

QString DateTimeText(const QDateTime& moment, const QLocale& locale)
{
    return locale.toString(moment.date(), QLocale::ShortFormat) + u' '
        + locale.toString(moment.time(), withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

QString FillReport(const QString& templateText, const TStatusbericht& run,
                   const TProjektDetails& details, const QString& dateTime)
{
    // The code page the template declares decides how characters beyond ASCII are escaped in every
    // value.
    const RtfText::CodePage codePage = RtfText::declaredCodePage(templateText);
    const Lists lists = BuildLists(run, codePage);
    // The values follow the order of kPlaceholders: #D date and time, #U address, #T title, #E and
    // #F the two counts, #O and #X the two lists. The lists were escaped in BuildLists and are not
    // escaped again, so their \par stays Rich Text.
    const QStringList values = {
        escapedValue(dateTime, codePage),
        escapedValue(details.URL(), codePage),
        escapedValue(details.Title(), codePage),
        QString::number(lists.successes),
        QString::number(lists.failures),
        lists.successList,
        lists.failureList,
    };
    return FillTemplate(templateText, kPlaceholders, values.join(kValueSeparator));
}

QString StandardTemplate(const QString& programFolder, int language)
{
    const QDir folder(programFolder);
    const QString english = folder.filePath(QStringLiteral("schablone.rtf"));
    QString own;
    // Only languages 2 and 3 have their own files; any other value, 1 included, goes straight to
    // the English one.
    if (language == 2)
        own = folder.filePath(QStringLiteral("schablone_de.rtf"));
    else if (language == 3)
        own = folder.filePath(QStringLiteral("schablone_fr.rtf"));
    // The English path is returned even when that file is missing; the caller checks it.
    return !own.isEmpty() && QFileInfo(own).isFile() ? own : english;
}

bool WriteRunReport(const TStatusbericht& run, const TProjektDetails& details,
                    const TRegistryEintraege& settings, const QString& programFolder,
                    QString* reason, bool showFailures)
{
    Messages& messages = Platform::messages();
    // Shows the window's error box; the plain reason goes to the caller.
    const auto fail = [&](const QString& why) {
        if (reason)
            *reason = why;
        if (showFailures)
            showFailure();
        return false;
    };
    QString templatePath = settings.pfadRTFSchablone;
    // The standard template speaks the interface language; a template the user chose
    // is taken as it is.
    if (isStandardTemplate(templatePath, programFolder))
        templatePath = StandardTemplate(programFolder, settings.uiSprache);
    if (templatePath.isEmpty() || !QFileInfo(templatePath).isFile()) {
        // The question is asked even with showFailures false, because only a Yes lets the report
        // go on.
        const Messages::Result answer = messages.confirm(
            Tr::tr("RTF template not available! Check settings under Tools/Program options.",
                   "IDS_107")
            + u'\r' + Tr::tr("Create report with standard template?", "IDS_108"));
        // A No ends without an error box; the reason names the missing template.
        if (answer != Messages::Result::Yes) {
            if (reason)
                *reason = Tr::tr("The RTF template %1 does not exist.", "IDS_ReasonTemplate")
                              .arg(QDir::toNativeSeparators(templatePath));
            return false;
        }
        templatePath = StandardTemplate(programFolder, settings.uiSprache);
        if (!QFileInfo(templatePath).isFile()) {
            const QString text = Tr::tr("Standard template (schablone.rtf) not found!", "IDS_109");
            if (reason)
                *reason = text;
            // This failure shows its own text instead of the numbered error.
            if (showFailures)
                messages.error(text);
            return false;
        }
    }

    QFile templateFile(templatePath);
    if (!templateFile.open(QIODevice::ReadOnly))
        return fail(Tr::tr("The template %1 cannot be read: %2", "IDS_ReasonRead")
                        .arg(QDir::toNativeSeparators(templatePath), templateFile.errorString()));
    // The template is decoded as Windows-1252, and the report is encoded the same way when it is
    // written.
    const QString templateText = Windows1252::decode(templateFile.readAll());
    templateFile.close();

    const QString text = FillReport(templateText, run, details,
                                    DateTimeText(QDateTime::currentDateTime(), QLocale()));

    // No date is passed, so ReportFolder takes today's date by default.
    const QString folder = ReportFolder(settings.stammRTF, settings.rtfDirTyp, details.Title());
    // An empty folder (an unknown folder order) would put the report wherever the
    // process happens to run; that is a failure as well.
    if (folder == kFolderFailed || folder.isEmpty())
        return fail(Tr::tr("The report folder below %1 cannot be created.", "IDS_ReasonFolder")
                        .arg(QDir::toNativeSeparators(settings.stammRTF)));
    const QString fileName = ReportFileName(folder);
    if (fileName.isEmpty())
        return fail(Tr::tr("Every report number of the folder %1 is taken.", "IDS_ReasonNumbers")
                        .arg(QDir::toNativeSeparators(folder)));

    const QString path = folder + fileName;
    QString error;
    // The text AtomicFile::write leaves in error becomes part of the reason.
    if (!AtomicFile::write(path, Windows1252::encode(text), &error))
        return fail(Tr::tr("The report %1 cannot be written: %2", "IDS_ReasonWrite")
                        .arg(QDir::toNativeSeparators(path), error));
    // Only a report that exists becomes the one the report window opens.
    GlobaleVariablen.LastRTFReportPath = path;
    return true;
}

} // namespace RunReport
