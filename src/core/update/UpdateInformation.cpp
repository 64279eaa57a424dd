/*
 * Reads the update information file. Each non-blank line is deciphered, split by ParseUpdateLine
 * into semicolon-terminated fields and validated. Lines for another channel, language or edition
 * are skipped. The others fill the slot of their update kind when the installed version lies at or
 * above MinVersion and below Version. The first line that fails to decipher or parse ends the
 * whole parse with an error text built from that line's kind. splitLines turns the downloaded body
 * into the lines this parser expects, and updatesAvailable tells whether any slot was filled.
 * Dates are read in the C locale but shown in the user's locale.
 */
#include "core/update/UpdateInformation.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/platform/TDateTime.h"
#include "core/settings/StringCipher.h"
#include "core/settings/VersionNumber.h"
#include "core/update/UpdateTexts.h"

#include <QLocale>

#include <cmath>

std::optional<UpdateKind> updateKindOfWord(const QString& word)
{
    // Exact, case-sensitive comparison; ParseUpdateLine passes the field trimmed and upper-cased.
    for (const UpdateKindInfo& info : kUpdateKinds) {
        if (word == info.word)
            return info.kind;
    }
    return std::nullopt;
}

namespace {

bool isVersion(const QString& text)
{
    // A blank field, or one that VersionToNumber maps to 0 or less, is not a version.
    return !text.trimmed().isEmpty() && VersionToNumber(text) > 0;
}

// The release date is a number with a "." as decimal separator, read the same way in every
// language: a user's locale must not turn "45000.5" into another day, or refuse it.
bool readDate(const QString& text, double& value)
{
    bool ok = false;
    QLocale c = QLocale::c();
    // In the C locale ',' is the group separator, so "45,000.5" is refused instead of being read
    // as 45000.5. The isfinite check also refuses "inf" and "nan".
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    value = c.toDouble(text, &ok);
    return ok && std::isfinite(value);
}

// The slot's own code for a date that cannot be written.
QString dateErrorCode(UpdateKind kind)
{
    switch (kind) {
    case UpdateKind::Komplett:
        return QStringLiteral("xc8800101");
    case UpdateKind::Datenbank:
        return QStringLiteral("xc880014");
    case UpdateKind::Hilfe:
        return QStringLiteral("xc880013");
    case UpdateKind::Doku:
        return QStringLiteral("xc880015");
    case UpdateKind::Programm:
        return QStringLiteral("xc880012");
    }
    return {};
}

} // namespace

bool ParseUpdateLine(const QString& line, tinfodateifelder& record)
{
    qsizetype position = 0;
    // Every field, the last included, must end with ';'. With "A;B", A is read and the line then
    // fails at B; text after the final ';' is ignored.
    auto nextField = [&](QString& field) {
        const qsizetype end = line.indexOf(u';', position);
        if (end < 0)
            return false;
        field = line.mid(position, end - position);
        position = end + 1;
        return true;
    };
    auto isOneOf = [](const QString& text, std::initializer_list<QLatin1String> words) {
        for (const QLatin1String word : words) {
            if (text == word)
                return true;
        }
        return false;
    };

    QString field;
    if (!nextField(field))
        return false;
    // Channel, language, kind and edition are trimmed and upper-cased, so case in the file does
    // not matter for the checks here or in applies.
    record.Channel = field.trimmed().toUpper();
    if (!TAktuelleVersionInfo::distributionCodes().contains(record.Channel))
        return false;

    if (!nextField(field))
        return false;
    record.Language = field.trimmed().toUpper();
    if (!isOneOf(record.Language,
                 { QLatin1String("DEUTSCH"), QLatin1String("ENGLISCH"), QLatin1String("FRANZ") }))
        return false;

    if (!nextField(field))
        return false;
    record.Kind = field.trimmed().toUpper();
    if (!updateKindOfWord(record.Kind))
        return false;

    if (!nextField(field))
        return false;
    record.Edition = field.trimmed().toUpper();
    if (!isOneOf(record.Edition,
                 { TAktuelleVersionInfo::kEditionFull, TAktuelleVersionInfo::kEditionEvery,
                   TAktuelleVersionInfo::kEditionOther }))
        return false;

    // Version, MinVersion, Title and Details are stored untrimmed; only the checks look at the
    // trimmed text.
    if (!nextField(record.Version) || !isVersion(record.Version))
        return false;
    if (!nextField(record.MinVersion) || !isVersion(record.MinVersion))
        return false;
    if (!nextField(record.Title) || record.Title.trimmed().isEmpty())
        return false;
    if (!nextField(record.Details) || record.Details.trimmed().isEmpty())
        return false;

    if (!nextField(field))
        return false;
    record.RemoteFile = field.trimmed().toUpper();
    if (record.RemoteFile.isEmpty())
        return false;

    if (!nextField(field))
        return false;
    bool ok = false;
    // Size must be a positive 32-bit integer: "0", "-5" or "12kB" refuse the line.
    const qint32 size = field.trimmed().toInt(&ok);
    if (!ok || size <= 0)
        return false;
    record.Size = size;

    if (!nextField(field))
        return false;
    double date = 0;
    if (!readDate(field.trimmed(), date))
        return false;
    // A date that reads but is not positive is reported through the current message sink before
    // the line is refused. During the background check, that sink is the quiet one.
    if (date <= 0) {
        Platform::messages().error(UpdateTexts::internalError(QStringLiteral("xc880011")));
        return false;
    }
    record.Date = date;
    return true;
}

TUpdateInformation::TUpdateInformation(TAktuelleVersionInfo info)
    : m_info(std::move(info))
{ }

void TUpdateInformation::resetSlots()
{
    // Slots and the flag start empty on every call. A parse that stops at a bad line keeps the
    // slots filled by the lines before it.
    m_slots = {};
    m_updatesAvailable = false;
}

QString TUpdateInformation::installedVersion(UpdateKind kind) const
{
    switch (kind) {
    case UpdateKind::Komplett:
        return m_info.verGS;
    case UpdateKind::Datenbank:
        return m_info.verSD;
    case UpdateKind::Hilfe:
        return m_info.verOH;
    case UpdateKind::Doku:
        return m_info.verDK;
    case UpdateKind::Programm:
        return m_info.programVersion;
    }
    return {};
}

bool TUpdateInformation::applies(const tinfodateifelder& line) const
{
    // A line applies when channel and language equal the installation's, and its edition is the
    // installation's own or the every-edition word.
    return line.Channel == m_info.distributionCode && line.Language == m_info.languageWord
        && (line.Edition == m_info.editionWord
            || line.Edition == TAktuelleVersionInfo::kEditionEvery);
}

bool TUpdateInformation::ParseUpdateInformation(const QStringList& lines, QString& errorText)
{
    resetSlots();
    for (const QString& stored : lines) {
        if (stored.trimmed().isEmpty())
            continue;
        m_parsedLine = {};
        bool parsed = false;
        try {
            // m_parsedLine was reset just before, so the error text below carries the failing
            // line's kind, or an empty kind when parsing stopped before that field.
            parsed = ParseUpdateLine(DecryptText(stored.trimmed()), m_parsedLine);
        } catch (const SdError&) {
            parsed = false; // not Base64: it does not decipher
        }
        if (!parsed) {
            errorText = UpdateTexts::lineError(m_parsedLine.Kind);
            return false;
        }
        if (!applies(m_parsedLine))
            continue;

        const std::optional<UpdateKind> kind = updateKindOfWord(m_parsedLine.Kind);
        if (!kind) {
            errorText = UpdateTexts::internalError(m_parsedLine.Kind + QStringLiteral(" xc881"));
            return false;
        }

        // With version numbers installed 5, Version 7 and MinVersion 4, the slot is filled; with
        // MinVersion 6 it is not. A later applicable line of the same kind overwrites the slot.
        const qint64 installed = VersionToNumber(installedVersion(*kind));
        if (installed < VersionToNumber(m_parsedLine.Version)
            && installed >= VersionToNumber(m_parsedLine.MinVersion)) {
            tupdateinfofelder& target = slot(*kind);
            target.NotAvailable = false;
            target.Version = m_parsedLine.Version;
            target.Title = m_parsedLine.Title;
            target.Details = m_parsedLine.Details;
            target.RemoteFile = m_parsedLine.RemoteFile;
            target.Size = m_parsedLine.Size;
            const QDateTime date = TDateTime::toDateTime(m_parsedLine.Date);
            // An unconvertible date leaves Date empty and reports an error, but the slot still
            // counts as an available update.
            if (date.isValid()) {
                target.Date = QLocale().toString(date, QLocale::ShortFormat);
            } else {
                target.Date.clear();
                Platform::messages().error(UpdateTexts::internalError(dateErrorCode(*kind)));
            }
            m_updatesAvailable = true;
        }
    }
    return true;
}

QStringList TUpdateInformation::splitLines(const QByteArray& body)
{
    // The file is enciphered Base64, so its bytes are ASCII.
    QString text = QString::fromLatin1(body);
    // CRLF becomes LF, and the empty piece after a final newline is dropped, so "a\r\nb\r\n" gives
    // ["a", "b"]. A lone CR stays and is trimmed away later.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
