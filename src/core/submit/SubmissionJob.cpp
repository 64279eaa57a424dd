/*
 * Turns service definitions and project details into submission jobs. BuildJobList pairs each
 * service with each detail set under a wait window, BuildJob fills one TOneEngine, and
 * BuildQueryString joins the service's form field names with the values of DetailValue, both
 * encoded by EncodeFormComponent. A GET job carries the query in its URL and a marker in PostData;
 * a POST job carries the query as PostData. A pair that cannot form a complete job is dropped
 * instead of raising an error.
 */
#include "core/submit/SubmissionJob.h"

#include "core/platform/Platform.h"
#include "core/platform/WaitIndicator.h"
#include "core/project/TProjektDetails.h"

#include <QCoreApplication>

#include <cstring>
#include <exception>

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(SubmissionJob)
};

// Hides the wait window however the loop ends.
struct WaitScope
{
    WaitIndicator& wait;
    // Hides the wait window also when the loop is left by an exception.
    ~WaitScope() { wait.hideWait(); }
};

// What joins the query string to an Action: "?" for a plain address; "&" when the
// address already has a query, whose last parameter would otherwise swallow the first
// of ours; nothing when it already ends with "?" or "&".
QString querySeparator(const QString& action)
{
    if (action.endsWith(QLatin1Char('?')) || action.endsWith(QLatin1Char('&')))
        return QString();
    return action.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?");
}

} // namespace

bool TOneEngine::isGet() const
{
    // A GET job has no body, so its PostData holds the marker and doubles as the method flag.
    return PostData == SubmissionJob::kGetMarker;
}

HostDetails HostDetails::of(const TProjektDetails& details, const IndexNowKeys& keys)
{
    // The key is looked up by the detail set's own URL, so each detail set can carry its host's
    // key.
    const IndexNowKeys::Entry entry = keys.entry(details.URL());
    return HostDetails { entry.key, entry.keyLocation };
}

bool NeedsIndexNowKey(const TDetailEngine& engine)
{
    // A service needs a key as soon as any of its field numbers is the IndexNow key number.
    return engine.FieldNumbers.contains(DetailNumber::kIndexNowKey);
}

int BuildJobList(TEnginesToSend& jobs, const TKenndatenDetails& details,
                 const TEnginesArray& services, const IndexNowKeys& keys)
{
    jobs.clear();
    WaitIndicator& wait = Platform::waitIndicator();
    wait.showWait(Tr::tr("Please wait ..."), QString(), false, true);
    WaitScope scope { wait };
    // Counted in 64 bits because services times detail sets may pass the int range, then clamped
    // to INT32_MAX for updateWait.
    const qint64 total = qint64(services.size()) * details.size();
    const auto clampedTotal = std::int32_t(std::min<qint64>(total, INT32_MAX));
    for (const TDetailEngine& engine : services) {
        for (const TProjektDetails* project : details) {
            if (!project)
                continue;
            TOneEngine job;
            if (BuildJob(engine, *project, job, HostDetails::of(*project, keys))) {
                jobs.append(job);
                // Progress counts jobs built, not pairs tried, so the bar can stop short of the
                // total when pairs are dropped.
                wait.updateWait(std::int32_t(jobs.size()), clampedTotal);
            }
        }
    }
    return int(jobs.size());
}

bool BuildJob(const TDetailEngine& engine, const TProjektDetails& details, TOneEngine& job,
              const HostDetails& host)
{
    try {
        // The job is reset so no field of an earlier call survives; the URL marker remains only if
        // neither method branch sets an address.
        job = TOneEngine();
        job.URL = SubmissionJob::kNoUrlMarker;
        job.IndexNow = NeedsIndexNowKey(engine);
        // An IndexNow service without a valid key for this host yields no job at all.
        if (job.IndexNow && !IndexNowKeys::isValidKey(host.indexNowKey))
            return false;
        // A service name may hold "/" ("Amazon / Amazonbot"); the reply page is one file.
        QString replyFile = engine.Name + QStringLiteral(".html");
        // The slash becomes '-' and NUL is removed so the name stays a single file name.
        replyFile.replace(QLatin1Char('/'), QLatin1Char('-'));
        replyFile.remove(QChar(u'\0'));
        // The method letter is compared uppercased: "g" or "G" means GET, "p" or "P" POST, and
        // anything else gives no job.
        const QString method = engine.Methode.toUpper();
        QString query;
        if (method == QLatin1String("G")) {
            if (!BuildQueryString(engine, details, query, host))
                return false;
            job.URL = engine.Action + querySeparator(engine.Action) + query;
            // The query is already encoded, so only spaces left in the Action are replaced here.
            job.URL.replace(QLatin1Char(' '), QStringLiteral("%20"));
            job.PostData = SubmissionJob::kGetMarker;
        } else if (method == QLatin1String("P")) {
            if (!BuildQueryString(engine, details, query, host))
                return false;
            job.URL = engine.Action;
            job.PostData = query;
        } else {
            return false;
        }
        // Each field is cut to its length limit in TOneEngine.
        job.Name = engine.Name.left(TOneEngine::kNameLength);
        job.ReplyFile = replyFile.left(TOneEngine::kReplyFileLength);
        job.ProjectTitle = details.Title().left(TOneEngine::kProjectTitleLength);
        job.EngineNr = engine.Nr;
        job.ManuellURL = engine.ManuellURL.left(TOneEngine::kManuellURLLength);
        job.Ref = engine.Ref;
        // A job counts only with an address, a name, a body or GET marker, a reply file and a
        // non-empty Action.
        return job.URL != SubmissionJob::kNoUrlMarker && !job.URL.isEmpty()
            && !job.Name.isEmpty() && !job.PostData.isEmpty() && !job.ReplyFile.isEmpty()
            && !engine.Action.isEmpty();
    } catch (const std::exception&) {
        // A std::exception while building drops this pair only; the job list goes on.
        return false;
    }
}

bool BuildQueryString(const TDetailEngine& engine, const TProjektDetails& details,
                      QString& query, const HostDetails& host)
{
    query.clear();
    if (engine.FieldNames.isEmpty())
        return false;
    QString categoryText;
    // Texts and numbers are paired by index up to the shorter list; the first matching category
    // number wins, and no match leaves the text empty.
    const qsizetype categories = std::min(engine.CategoryTexts.size(), engine.CategoryNumbers.size());
    for (qsizetype i = 0; i < categories; ++i) {
        if (engine.CategoryNumbers.at(i) == details.Category()) {
            categoryText = engine.CategoryTexts.at(i);
            break;
        }
    }
    if (!engine.Parameter1.isEmpty())
        query = engine.Parameter1 + QLatin1Char('&');
    bool first = true;
    for (qsizetype i = 0; i < engine.FieldNames.size(); ++i) {
        // value() gives 0 past the end of FieldNumbers, and DetailValue(0) is empty, so such a
        // field is sent with an empty value.
        const int number = engine.FieldNumbers.value(i);
        const QString value = DetailValue(number, details, categoryText, host);
        // An empty key location is left out entirely rather than sent as an empty parameter.
        if (number == DetailNumber::kIndexNowKeyLocation && value.isEmpty())
            continue;
        if (!first)
            query += QLatin1Char('&');
        first = false;
        query += EncodeFormComponent(FormFieldName(engine.FieldNames.at(i))) + QLatin1Char('=')
            + EncodeFormComponent(value);
    }
    // False when nothing was added, e.g. a service whose only field is an empty key location and
    // which has no Parameter1.
    return !query.isEmpty();
}

QString FormFieldName(const QString& stored)
{
    const qsizetype semicolon = stored.indexOf(QLatin1Char(';'));
    // "url;2" gives "url"; a stored name without ';' gives an empty name.
    return semicolon < 0 ? QString() : stored.left(semicolon);
}

QString EncodeFormComponent(const QString& text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    QString encoded;
    encoded.reserve(utf8.size() * 3);
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
            || (byte >= '0' && byte <= '9') || std::strchr("-_.~!*'()", byte) != nullptr;
        // strchr also matches the string's terminating NUL, so without the zero test byte 0 would
        // pass as plain; "a b/é" encodes as "a%20b%2f%c3%a9".
        if (plain && byte != 0) {
            encoded += QLatin1Char(char(byte));
        } else {
            encoded += QLatin1Char('%');
            encoded += QLatin1Char(kHex[byte >> 4]);
            encoded += QLatin1Char(kHex[byte & 0x0f]);
        }
    }
    return encoded;
}

QString DetailValue(int fieldNumber, const TProjektDetails& details,
                    const QString& categoryText, const HostDetails& host)
{
    const auto number = [](int value) { return QString::number(value); };
    switch (fieldNumber) {
    case 1: return details.Title();
    case 2: {
        const QString url = details.URL();
        // A URL without "://" is replaced by a fixed text instead of the address.
        return url.contains(QLatin1String("://")) ? url : QStringLiteral("Fehler!!!");
    }
    case 3: return details.AKeywords();
    case 4: return details.DescriptionLong();
    case 5: return number(details.Language());
    case 6: return number(details.webtype());
    case 7: return categoryText;
    case 8: return details.Firstname();
    case 9: return details.Lastname();
    case 10: return number(details.Greeting());
    case 11: return details.Title_person();
    case 12: return details.Company();
    case 13: return details.GeneralEmail();
    case 14: return details.Password();
    case 15: return details.WebmasterEmail();
    case 16: return details.State();
    case 17: return number(details.country());
    case 18: return details.Address();
    case 19: return details.Postcode();
    case 20: return details.City();
    case 21: return details.phone();
    case 22: return details.Fax();
    case 23: return details.mobile();
    case 24: return details.tollfree();
    case 25: return details.products();
    case 26: return number(details.Age());
    case 28: return details.NameVorname();
    case 29: return details.WebmasterEmail();
    case 30: return details.FirstLastNameWebMaster();
    case 46: return details.DescriptionShort();
    case DetailNumber::kIndexNowKey: return host.indexNowKey;
    case DetailNumber::kIndexNowKeyLocation: return host.indexNowKeyLocation;
    default:
        // Numbers 31 to 45 map to Key(1) to Key(15), e.g. 33 gives Key(3); any other unlisted
        // number, e.g. 27, gives an empty value.
        if (fieldNumber >= 31 && fieldNumber <= 45)
            return details.Key(fieldNumber - 30);
        return QString();
    }
}
