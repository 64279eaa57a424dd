/*
 * Validates values a user types in about a site: web addresses, e-mail addresses and the
 * characters allowed in each field, and warns about title styles that search services dislike. The
 * address checks trim blanks, screen every character and cut out the host or the last domain
 * label, then leave the final say to PublicSuffix, so its suffix list decides which endings pass.
 * checkTitle only gathers findings. confirmTitle turns each finding into a message and a yes/no
 * question through the platform's Messages. capitalShare hands on to SiteEvaluation, so the title
 * warning here and the title score there measure capitals alike.
 */
#include "core/details/SiteValidation.h"

#include "core/evaluation/SiteEvaluation.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/PublicSuffix.h"
#include "core/platform/TextLines.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cctype>

namespace SiteValidation {
namespace {

// True only for 0-9, A-Z and a-z; letters of other scripts are left to the callers' own tests.
bool isAsciiLetterOrDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// Windows-1252 223 to 246 and 248 to 255 are the same code points in Unicode.
bool isAccentedLowerLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 223 && u <= 246) || (u >= 248 && u <= 255);
}

// Texts of this file are looked up under one context, which lupdate sees too.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(SiteValidation)
};

} // namespace

// Built once on the first call from one space-separated upper-case string, so the returned
// reference stays valid for the rest of the run.
const QStringList& TopLevelDomains()
{
    static const QStringList domains = QStringLiteral(
        "AC AD AE AERO AF AG AI AL AM AN AO AQ AR AS AT AU AW AZ BA BB BD BE BF BG BH BI BIZ BJ "
        "BM BN BO BR BS BT BV BW BY BZ CA CC CD CF CG CH CI CK CL CM CN CO COM COOP CR CU CV CX "
        "CY CZ DE DJ DK DM DO DZ EC EDU EE EG EH ER ES ET EU FI FJ FK FM FO FR GA GD GE GF GG GH "
        "GI GL GM GN GOV GP GQ GR GS GT GU GW GY HK HM HN HR HT HU ID IE IL IM IN INFO INT IO IQ "
        "IR IS IT JE JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA LB LC LI LK LR LS LU LV LY MA "
        "MC MD MG MH MIL MK ML MM MN MO MP MQ MR MS MT MU MUSEUM MV MW MX MY MZ NA NAME NC NE "
        "NET NF NG NI NL NO NP NR NU NZ OM ORG PA PE PF PG PH PK PL PM PN PR PRO PS PT PW PY QA "
        "RE RO RU RW SA SB SC SD SE SG SH SHOP SI SJ SK SL SM SN SO SR ST SV SY SZ TC TD TF TG "
        "TH TJ TK TM TN TO TP TR TT TV TW TZ UA UG UK UM US UY UZ VA VC VE VG VI VN VU WF WS YE "
        "YT YU ZA ZM ZR ZW")
                                          .split(QLatin1Char(' '));
    return domains;
}

// Accepts ASCII letters and digits, the listed punctuation, the accented range of
// isAccentedLowerLetter and any non-ASCII letter, number or mark; blanks, quotes, "#", "@" and
// other ASCII signs make IsValidURL fail.
bool isUrlChar(QChar c)
{
    // "%" for escaped characters of a path; letters and marks of every script for
    // international domain names.
    static const QLatin1String extra("$%&+-./:=?_~");
    return isAsciiLetterOrDigit(c) || extra.contains(c) || isAccentedLowerLetter(c)
        || (c.unicode() >= 0x80 && (c.isLetterOrNumber() || c.isMark()));
}

// Narrower than isUrlChar: besides ASCII letters, digits and the listed signs, only the accented
// range of isAccentedLowerLetter passes, so letters of other scripts are refused.
bool isEmailChar(QChar c)
{
    // "+" is valid in an address (web.master+shop@example.org); dropping it would make
    // another address of it.
    static const QLatin1String extra("&+-.@_");
    return isAsciiLetterOrDigit(c) || extra.contains(c) || isAccentedLowerLetter(c);
}

// Only the ASCII digits count; digits of other scripts that QChar::isDigit would accept are
// refused.
bool isAgeChar(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool IsValidURL(const QString& input)
{
    const QString text = TextLines::trimBlanks(input);
    if (text.size() <= 12)
        return false;
    if (!text.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        return false;
    const qsizetype scheme = text.indexOf(QLatin1String("://"));
    if (scheme < 0 || !text.contains(QLatin1Char('.')))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!isUrlChar(c))
            return false;
        // An escape is "%" and two hexadecimal digits.
        if (c == u'%'
            && (i + 2 >= text.size() || !std::isxdigit(text.at(i + 1).toLatin1())
                || !std::isxdigit(text.at(i + 2).toLatin1())))
            return false;
    }
    // The host is what follows "://", cut at the first "/" or "?" and then at the last ":", which
    // drops a port number; "%" escapes and a trailing dot are refused in the host.
    QString host = text.mid(scheme + 3);
    const qsizetype end = host.indexOf(QRegularExpression(QStringLiteral("[/?]")));
    if (end >= 0)
        host.truncate(end);
    const qsizetype port = host.lastIndexOf(QLatin1Char(':'));
    if (port >= 0)
        host.truncate(port);
    if (host.contains(u'%') || host.endsWith(u'.'))
        return false;
    // The host must lie under a suffix of the public suffix list and not be one itself.
    const QString ace = PublicSuffix::toAce(host);
    if (ace.isEmpty() || !ace.contains(QLatin1Char('.')))
        return false;
    return PublicSuffix::isKnownTopLevel(ace.mid(ace.lastIndexOf(QLatin1Char('.')) + 1))
        && !PublicSuffix::isPublicSuffix(ace);
}

bool IsValidEmail(const QString& input)
{
    const QString text = TextLines::trimBlanks(input);
    if (text.size() <= 6 || !text.contains(QLatin1Char('@')) || !text.contains(QLatin1Char('.')))
        return false;
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    const QString local = text.left(at);
    if (local.isEmpty() || !isAsciiLetterOrDigit(local.at(0)))
        return false;
    static const QLatin1String localExtra("&+-._");
    for (const QChar c : local) {
        if (!isAsciiLetterOrDigit(c) && !localExtra.contains(c))
            return false;
    }
    const QString domain = text.mid(at + 1);
    if (domain.isEmpty() || !domain.contains(QLatin1Char('.')) || domain.startsWith(QLatin1Char('.')))
        return false;
    // The last character must be an ASCII letter or one of the six further code points listed, so
    // a domain ending in a digit or a hyphen is refused before the top-level lookup.
    const char16_t last = domain.back().unicode();
    const bool letter = (last >= 'A' && last <= 'Z') || (last >= 'a' && last <= 'z') || last == 196
        || last == 214 || last == 220 || last == 228 || last == 246 || last == 252;
    if (!letter)
        return false;
    const QString tld = PublicSuffix::toAce(domain.mid(domain.lastIndexOf(QLatin1Char('.')) + 1));
    return PublicSuffix::isKnownTopLevel(tld);
}

int capitalShare(const QString& text)
{
    return SiteEvaluation::capitalShare(text);
}

// Collects three independent findings and shows nothing. Example: "SHOP now!!" has 4 capitals
// among 10 characters, a share of 40, so only repeatedExclamation is set. "SHOP now" has 4
// capitals among 8 characters, a share of 50, which sets tooManyCapitals.
TitleFindings checkTitle(const QString& title)
{
    TitleFindings findings;
    findings.repeatedExclamation = title.contains(QLatin1String("!!"));
    for (const char* special : { "*", "/", "#", "--", "<", ">" }) {
        if (title.contains(QLatin1String(special)))
            findings.specialCharacters = true;
    }
    findings.tooManyCapitals = title.size() >= 5 && capitalShare(title) >= 41;
    return findings;
}

// Shows each finding as a message followed by a continue question, up to three rounds, and still
// asks the later ones after a "No". Returns true when any answer was No, and false when there was
// nothing to warn about.
bool confirmTitle(const QString& title)
{
    Messages& messages = Platform::messages();
    const TitleFindings findings = checkTitle(title);
    bool focusBack = false;
    auto warn = [&](const QString& text) {
        messages.information(text);
        if (messages.confirm(Tr::tr("Do you wish to continue?")) == Messages::Result::No)
            focusBack = true;
    };
    if (findings.repeatedExclamation)
        warn(Tr::tr("Avoid repeated exclamation marks. Most search services do not like them."));
    if (findings.specialCharacters)
        warn(Tr::tr("Avoid special characters such as *, # or <. Most search services do not like them."));
    if (findings.tooManyCapitals)
        warn(Tr::tr("Avoid unnecessary capitals! Most search services do not like them."));
    return focusBack;
}

} // namespace SiteValidation
