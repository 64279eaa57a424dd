#pragma once

#include "core/services/TDetailEngine.h"
#include "core/settings/IndexNowKeys.h"

#include <QList>
#include <QString>

class TProjektDetails;

// One prepared submission: the complete HTTP request of one service for one set of site
// details, and what the poster needs to store and report the reply. A plain value.
struct TOneEngine
{
    static constexpr int kNameLength = 40;
    static constexpr int kReplyFileLength = 254;
    static constexpr int kProjectTitleLength = 254;
    static constexpr int kManuellURLLength = 100;

    QString URL;
    QString Name; // at most kNameLength characters
    qint32 EngineNr = 0;
    QString PostData; // the body of a POST; the marker kGetMarker for a GET
    QString ReplyFile; // at most kReplyFileLength characters
    QString ProjectTitle; // at most kProjectTitleLength characters
    bool Ref = false;
    QString ManuellURL; // at most kManuellURLLength characters
    bool IndexNow = false; // the request carries an IndexNow key: its replies are read as such
    // A batch of the site's pages: PostData is the JSON body naming them.
    int Pages = 0;
    QList<qint64> PageIds; // in the page store

    bool isGet() const;

    bool operator==(const TOneEngine& other) const = default;
};

using TEnginesToSend = QList<TOneEngine>;
using TKenndatenDetails = QList<const TProjektDetails*>;

namespace SubmissionJob {
// PostData of a GET request; never a real body.
inline const QString kGetMarker = QStringLiteral("XXX");
// URL of a job that has not been built.
inline const QString kNoUrlMarker = QStringLiteral("FEHLER");
} // namespace SubmissionJob

// The site detail numbers a service's field pairs name (feldnrinvelkar). 1 to 46 are
// details of the project; the IndexNow key and key location belong to the site's host
// and come from the settings.
namespace DetailNumber {
inline constexpr int kIndexNowKey = 47;
inline constexpr int kIndexNowKeyLocation = 48; // left out of a request when empty
inline constexpr int kHighest = 48;
} // namespace DetailNumber

// The values of a site that the project file does not hold.
struct HostDetails
{
    QString indexNowKey;
    QString indexNowKeyLocation;

    // The entry of the host of details' URL.
    static HostDetails of(const TProjektDetails& details, const IndexNowKeys& keys);
};

// True when the service's request needs the site's IndexNow key.
bool NeedsIndexNowKey(const TDetailEngine& engine);

// Replaces jobs by one job per pair of service and details (services outside, details
// inside), skipping those that cannot be built, and returns their number. Shows the
// wait window meanwhile (Platform::waitIndicator()).
int BuildJobList(TEnginesToSend& jobs, const TKenndatenDetails& details,
                 const TEnginesArray& services, const IndexNowKeys& keys = {});
// Fills job from scratch; true when it is complete. A job that needs an IndexNow key is
// not complete without one.
bool BuildJob(const TDetailEngine& engine, const TProjektDetails& details, TOneEngine& job,
              const HostDetails& host = {});
// The parameter string of the service's form; true when it is not empty. Parameter1 is
// the service's own, already encoded text and goes first as it is stored; every field
// name and value after it is percent-encoded once (EncodeFormComponent).
// A field whose value is optional (the key location) is left out when it is empty.
bool BuildQueryString(const TDetailEngine& engine, const TProjektDetails& details,
                      QString& query, const HostDetails& host = {});
// The value of one site detail for form field fieldNumber, as the user entered it (the
// text a form is filled with); "Fehler!!!" for an address without "://". The one table
// of detail numbers.
QString DetailValue(int fieldNumber, const TProjektDetails& details,
                    const QString& categoryText, const HostDetails& host = {});
// The form field's name of a stored field name: the text before its first ";", empty
// when it holds none. The one place that cuts a stored name.
QString FormFieldName(const QString& stored);
// text as UTF-8, every byte outside A-Z a-z 0-9 - _ . ~ ! * ' ( ) written as "%xx"
// (lower-case hex), so that it can stand as a name or value of a query string or a
// form-encoded body: "A & B" becomes "A%20%26%20B", "x://y" "x%3a%2f%2fy".
QString EncodeFormComponent(const QString& text);
