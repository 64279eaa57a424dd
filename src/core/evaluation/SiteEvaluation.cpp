/*
 * Scores a page's title, keywords, description and refresh delay, each out of 60 points, and
 * builds the texts that explain each score. evaluate runs the four element evaluators in a fixed
 * order, sums their points out of 240, formats per-element and overall percentages with the
 * caller's locale and picks a colour band. Each text evaluator adds points for length, capital
 * share and repeated words, collects one message per check and maps its total to a rating. details
 * lays out one element of a finished Result as a list of styled text parts. capitalShare is also
 * used by the title warnings in SiteValidation.
 */
#include "core/evaluation/SiteEvaluation.h"

#include "core/platform/TextLines.h"

#include <QCoreApplication>
#include <QSet>

namespace SiteEvaluation {
namespace {

// Texts of this file are looked up under one context, which lupdate sees too.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(SiteEvaluation)
};

// The points of the keywords' and the description's length table.
int lengthPoints(int length)
{
    struct Step
    {
        int upTo;
        int points;
    };
    static const Step table[] = { { 10, 1 },   { 20, 3 },   { 30, 5 },   { 40, 7 },   { 50, 9 },
                                  { 70, 10 },  { 90, 11 },  { 110, 12 }, { 130, 13 }, { 150, 14 },
                                  { 170, 15 }, { 190, 16 }, { 200, 17 }, { 220, 18 }, { 240, 19 },
                                  { 256, 20 }, { 270, 19 }, { 280, 18 }, { 300, 17 }, { 320, 16 },
                                  { 330, 15 }, { 350, 14 }, { 380, 13 }, { 420, 12 }, { 450, 11 } };
    // The first step whose upTo is at least the length gives the points, peaking at 20 for 241 to
    // 256 characters and falling after that: 120 gives 13, 256 gives 20, 257 gives 19.
    for (const Step& step : table) {
        if (length <= step.upTo)
            return step.points;
    }
    // Anything over 450 characters earns a flat 5.
    return 5;
}

// Maps an element's points to its rating: up to 40 "Error!", 41 to 49 "Not OK", 50 to 56 "Partly
// OK", 57 and above "OK".
QString ratingFor(int score)
{
    if (score < 41)
        return Tr::tr("Error!", "IDS_21");
    if (score <= 49)
        return Tr::tr("Not OK", "IDS_22");
    if (score <= 56)
        return Tr::tr("Partly OK", "IDS_23");
    return Tr::tr("OK", "IDS_24");
}

// Capital share points; 8 extra for a text of more than four words without points.
int capitalPoints(int share, int words)
{
    if (share < 41)
        return 20;
    if (share <= 60)
        return 15;
    if (share <= 80)
        return 10;
    return words > 4 ? 8 : 0;
}

// The four messages in order of rising capital share, one for each band of capitalPoints.
struct CapitalTexts
{
    QString none, avoid, tooMany, eliminate;
};

// Reads r.text and r.wordCount, so both must be filled in first. The message bands use the same
// limits as capitalPoints, so the points and the message agree.
void addCapitals(ElementResult& r, QStringList& messages, const CapitalTexts& texts)
{
    const int share = capitalShare(r.text);
    r.score += capitalPoints(share, r.wordCount);
    messages.append(share < 41 ? texts.none
                    : share <= 60 ? texts.avoid
                    : share <= 80 ? texts.tooMany
                                  : texts.eliminate);
}

// A placeholder "index" title or an empty one ends with no points; any other title can get up to
// 20 each for length, capitals and repetition, at most 60.
ElementResult evaluateTitle(const QString& title)
{
    ElementResult r;
    r.element = Element::Title;
    r.name = Tr::tr("Title", "IDS_2");
    r.text = title;
    r.length = int(title.size());
    r.wordCount = wordCount(title);
    QStringList messages;
    // Compared after TextLines::trimBlanks and upper-casing, so "Index.HTML" also counts as a
    // placeholder title.
    const QString upper = TextLines::trimBlanks(title).toUpper();
    if (upper == QLatin1String("INDEX") || upper == QLatin1String("INDEX.HTML")
        || upper == QLatin1String("INDEX.HTM")) {
        messages.append(Tr::tr("You have not entered a title. Replace \"index\" with suitable title.", "IDS_3"));
    } else if (title.isEmpty()) {
        messages.append(Tr::tr("You should never submit websites without a title! Add a title to your "
                           "website by entering a suitable text in the 'title' tag.",
                           "IDS_20"));
    } else {
        const int L = r.length;
        // A title of only blanks and commas lands here and still collects capital and repetition
        // points: "   " gets 20 + 20 = 40, which rates "Error!".
        if (r.wordCount == 0) {
            messages.append(Tr::tr("You should never submit websites that have no title! Add a suitable "
                               "title for your website in the 'title' tag.",
                               "IDS_4"));
        } else if (L <= 9) {
            r.score += 10;
            messages.append(Tr::tr("The website has a title, but the title is too short. You should "
                               "consider entering a longer title, for example a brief description "
                               "of the content of the document.",
                               "IDS_5"));
        } else if (L <= 20) {
            r.score += 18;
            messages.append(Tr::tr("Website has a title, but the title should be longer. Enter for "
                               "example a brief description of the document's content of the "
                               "document.",
                               "IDS_6"));
        } else if (L <= 39) {
            r.score += 19;
            messages.append(Tr::tr("Website has a correct title. However, you may add more text in the "
                               "title.",
                               "IDS_7"));
        } else if (L <= 140) {
            r.score += 20;
            messages.append(Tr::tr("Website has a correct title.", "IDS_8"));
        } else if (L <= 180) {
            r.score += 18;
            messages.append(Tr::tr("Title is a little too long. Consider shortening the title. Note that "
                               "the title should not consist of a detailed description of your "
                               "website or a list of keywords.",
                               "IDS_9"));
        } else if (L <= 220) {
            r.score += 16;
            messages.append(Tr::tr("The title is too long. Consider shortening the title. Note that the "
                               "title should not consist of a detailed description of your website "
                               "or a list of keywords.",
                               "IDS_10"));
        } else {
            r.score += 10;
            messages.append(Tr::tr("The title is far too long. You must shorten the title. Note that the "
                               "title should not consist of a detailed description of your website "
                               "or a list of keywords.",
                               "IDS_11"));
        }
        addCapitals(r, messages,
                    { Tr::tr("The title contains no invalid capitalization.", "IDS_12"),
                      Tr::tr("Avoid unnecessary capitals! Most search services do not like them.", "IDS_13"),
                      Tr::tr("There are too many capitals in your text! Most search services do not "
                         "like them.",
                         "IDS_14"),
                      Tr::tr("You must eliminate unnecessary capitals! Most search services do not like "
                         "them.",
                         "IDS_15") });
        // Titles of one or two words get the full 20 with no repetition message.
        if (r.wordCount < 3) {
            r.score += 20;
        } else {
            // The title also splits words at full stops.
            const double ratio = repetitions(title, true).distinctRatio();
            if (ratio > 0.9) {
                r.score += 20;
                messages.append(Tr::tr("The text does not contain invalid repetitions of terms.", "IDS_16"));
            } else if (ratio > 0.8) {
                r.score += 18;
                messages.append(Tr::tr("Check whether your text contains invalid repetitions of terms.", "IDS_17"));
            } else if (ratio > 0.6) {
                r.score += ratio > 0.7 ? 16 : 14;
                messages.append(Tr::tr("Avoid repetitions of terms.", "IDS_18"));
            } else {
                // A ratio of 0.6 or less adds nothing.
                messages.append(Tr::tr("You must eliminate repeated terms.", "IDS_19"));
            }
        }
    }
    // One comment string with a carriage return between messages; details passes it on unchanged.
    r.comment = messages.join(QLatin1Char('\r'));
    r.rating = ratingFor(r.score);
    return r;
}

// The length message of the keywords (keywords true) or the description.
QString lengthMessage(bool keywords, int L, int N)
{
    QString text;
    // These bands differ from lengthPoints: 201 to 256 characters count as correct here, while
    // only 241 to 256 earn the full 20 points.
    if (L <= 50) {
        text = keywords ? Tr::tr("You have entered only %1 characters. This is not sufficient! We "
                             "recommend to enter up to 255 characters.",
                             "IDS_27")
                        : Tr::tr("You have entered only %1 characters. This by far short! We recommend "
                             "to enter up to 255 characters.",
                             "IDS_45");
    } else if (L <= 150) {
        text = keywords ? Tr::tr("You have only entered %1 characters. This is not sufficient! We "
                             "recommend to enter up to 255 characters.",
                             "IDS_28")
                        : Tr::tr("You have entered only %1 characters. This is not sufficient! We "
                             "recommend to enter up to 255 characters.",
                             "IDS_46");
    } else if (L <= 200) {
        text = keywords ? Tr::tr("You have entered %1 characters. We recommend to enter up to 255 "
                             "characters.",
                             "IDS_29")
                        : Tr::tr("You have entered %1 characters. We recommend to enter up to 255 "
                             "characters.",
                             "IDS_47");
    } else if (L <= 256) {
        // The only message without a %1, so it returns before the closing arg.
        return keywords ? Tr::tr("Keywords entered and correct.", "IDS_30")
                        : Tr::tr("Description entered and correct.", "IDS_48");
    } else if (L <= 350) {
        text = keywords ? Tr::tr("Too many keywords! You have entered %1 characters. We recommend to "
                             "enter max.255 characters.",
                             "IDS_31")
                        : Tr::tr("The description is too long. You have entered %1 characters. We "
                             "recommend to enter max. 255 characters.",
                             "IDS_49");
    } else if (L <= 450) {
        text = keywords ? Tr::tr("Reduce the number of keywords! You have entered %1 characters. That "
                             "is too much! We recommend to enter max. 255 characters.",
                             "IDS_32")
                        : Tr::tr("Shorten the description! You have entered %1 characters. That is too "
                             "much! We recommend to enter max. 255 characters.",
                             "IDS_50");
    } else {
        text = keywords ? Tr::tr("You must reduce the number of keywords! You have entered %1 "
                             "characters. This is far too much! We recommend to enter max. 255 "
                             "characters.",
                             "IDS_33")
                        : Tr::tr("You must shorten your description! You have entered %1 characters. "
                             "This is far too much! We recommend to enter max.255 characters.",
                             "IDS_51");
        // Only the over-450 band adds the word remark. It returns on its own because its %1 is
        // already filled when the remark is appended. Example: L 500 and N 3 give the "far too
        // much" text with 500, followed by the "only 3 words" remark.
        text = text.arg(L);
        // The word remark follows in the same message, after one blank.
        if (N <= 4) {
            text += QLatin1Char(' ')
                + (keywords ? Tr::tr("In addition, there are only %1 words, which might indicate "
                                 "another problem. Ensure that the individual keywords are "
                                 "separated by commas.",
                                 "IDS_34")
                            : Tr::tr("In addition, there are only %1 words, which might indicate "
                                 "another problem.",
                                 "IDS_52"))
                      .arg(N);
        } else if (N <= 9) {
            text += QLatin1Char(' ')
                + (keywords ? Tr::tr("In addition, there are only %1 words, which might indicate "
                                 "another problem. You should consider entering more terms.",
                                 "IDS_35")
                            : Tr::tr("In addition, there are only %1 words, which might indicate "
                                 "another problem. You should consider entering more terms.",
                                 "IDS_53"))
                      .arg(N);
        }
        return text;
    }
    return text.arg(L);
}

// Shared scorer for keywords (keywords true) and description; the two differ only in their
// messages, the repetition limits and whether full stops split words.
ElementResult evaluateText(bool keywords, const QString& value)
{
    ElementResult r;
    r.element = keywords ? Element::Keywords : Element::Description;
    r.name = keywords ? Tr::tr("Keywords", "IDS_25") : Tr::tr("Description", "IDS_43");
    r.text = value;
    r.length = int(value.size());
    r.wordCount = wordCount(value);
    const QString missing = keywords
        ? Tr::tr("No keywords! Add keywords to your website by entering suitable terms through the "
             "'keywords' meta tag.",
             "IDS_26")
        : Tr::tr("You should never submit websites without a description! Add a description to your "
             "website by entering this information through the 'description' meta tag.",
             "IDS_44");
    QStringList messages;
    // An empty value gets only the missing message and 0 points; no capital or repetition check
    // runs.
    if (value.isEmpty()) {
        messages.append(missing);
    } else {
        // A value of only blanks and commas, such as ", ,", gets the missing message and no length
        // points, yet still passes through the capital and repetition checks below and reaches 40.
        if (r.wordCount == 0) {
            messages.append(missing);
        } else {
            r.score += lengthPoints(r.length);
            messages.append(lengthMessage(keywords, r.length, r.wordCount));
        }
        const QString eliminate = Tr::tr("You must eliminate unnecessary capitals! Most search services "
                                     "do not like them.",
                                     "IDS_39");
        if (keywords) {
            addCapitals(r, messages,
                        { Tr::tr("The keywords contain no invalid capitalization.", "IDS_36"),
                          Tr::tr("Avoid unnecessary capitals! Most search services do not like them.", "IDS_37"),
                          Tr::tr("There are too many capitals in your text! Most search services do "
                             "not like them.",
                             "IDS_38"),
                          eliminate });
        } else {
            addCapitals(r, messages,
                        { Tr::tr("Description contains no invalid capitalization.", "IDS_54"),
                          Tr::tr("Avoid unnecessary capitals! Most search services do not like them.", "IDS_55"),
                          Tr::tr("There are too many capitals in your text! Most search services do "
                             "not like them.",
                             "IDS_56"),
                          eliminate });
        }
        if (r.wordCount < 3) {
            r.score += 20;
        } else {
            // Keywords keep full stops inside words, so "example.org" stays one term, while the
            // description splits there as in sentences.
            const Repetitions rep = repetitions(value, !keywords);
            const double ratio = rep.distinctRatio();
            // The description tolerates a little more repetition than the keywords.
            const double t[4] = { keywords ? 0.9 : 0.8, keywords ? 0.8 : 0.7,
                                  keywords ? 0.7 : 0.6, keywords ? 0.6 : 0.5 };
            // Example: for keywords a ratio of 0.75 is above t[3] 0.6 and t[2] 0.7 and earns 16;
            // the same ratio in a description is above t[1] 0.7 and earns 18.
            if (ratio > t[0]) {
                r.score += 20;
                messages.append(keywords ? Tr::tr("The text does not contain invalid repetitions of terms.", "IDS_16")
                                         : Tr::tr("Text contains no invalid repetitions of terms.", "IDS_57"));
            } else if (ratio > t[1]) {
                r.score += 18;
                messages.append((keywords ? Tr::tr("Check whether your text contains invalid "
                                                   "repetitions of terms. %1 identical terms have "
                                                   "been found.",
                                                   "IDS_40")
                                          : Tr::tr("Check whether your text contains invalid "
                                                   "repetitions of terms. %1 identical terms have "
                                                   "been found.",
                                                   "IDS_58"))
                                    .arg(rep.repeated));
            } else if (ratio > t[3]) {
                r.score += ratio > t[2] ? 16 : 14;
                messages.append((keywords ? Tr::tr("Avoid repetitions of terms. %1 identical terms "
                                                   "have been found.",
                                                   "IDS_41")
                                          : Tr::tr("Avoid repetitions of terms. %1 identical terms "
                                                   "have been found.",
                                                   "IDS_59"))
                                    .arg(rep.repeated));
            } else {
                // The lowest band adds no points; every repetition message reports the count of
                // repeated terms from repetitions.
                messages.append((keywords ? Tr::tr("You must eliminate repeated terms. %1 identical "
                                                   "terms have been found.",
                                                   "IDS_42")
                                          : Tr::tr("You must eliminate repeated terms. %1 identical "
                                                   "terms have been found.",
                                                   "IDS_60"))
                                    .arg(rep.repeated));
            }
        }
    }
    r.comment = messages.join(QLatin1Char('\r'));
    r.rating = ratingFor(r.score);
    return r;
}

// A negative delay means the page has no refresh and earns the full 60; a delay of 0 to 9 earns
// nothing; 10 and above earns 60.
ElementResult evaluateRefresh(int delay)
{
    ElementResult r;
    r.element = Element::Refresh;
    r.name = Tr::tr("Refresh", "IDS_69");
    if (delay < 0) {
        r.comment = Tr::tr("No refresh", "IDS_70");
        r.rating = Tr::tr("OK", "IDS_71");
        r.score = 60;
    } else if (delay <= 9) {
        r.comment = Tr::tr("Refresh value is too low! Enter a higher value!", "IDS_61");
        r.rating = Tr::tr("Error!", "IDS_21");
    } else {
        r.comment = Tr::tr("Refresh value is within the acceptable range.", "IDS_62");
        r.rating = Tr::tr("OK", "IDS_24");
        r.score = 60;
    }
    return r;
}

} // namespace

// Counts runs of characters between blanks and commas: "red, green  blue" has 3 words. Tabs and
// line breaks do not separate, so "a\nb" counts as 1.
int wordCount(const QString& text)
{
    int count = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const bool separator = c == QLatin1Char(' ') || c == QLatin1Char(',');
        if (!separator && !inWord)
            ++count;
        inWord = !separator;
    }
    return count;
}

// Percentage of ASCII capitals A to Z among all characters, truncated: "SHOP now" has 4 of 8,
// giving 50; capitals of other scripts do not count.
int capitalShare(const QString& text)
{
    if (text.isEmpty())
        return 0;
    qsizetype capitals = 0;
    for (const QChar c : text) {
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            ++capitals;
    }
    return int(capitals * 100 / text.size());
}

// Splits at blanks, commas, line breaks and, when asked, full stops, and compares words ignoring
// case. The first occurrence of a word is recorded and each later one counts as repeated. Example:
// "Shoes, shoes, 'red shoes'" gives 3 words with 1 repeated.
Repetitions repetitions(const QString& text, bool fullStopSeparates)
{
    Repetitions result;
    QSet<QString> seen;
    QString word;
    bool quoted = false;
    auto finish = [&] {
        if (word.isEmpty())
            return;
        ++result.words;
        const QString upper = word.toUpper();
        if (seen.contains(upper))
            ++result.repeated;
        else
            seen.insert(upper);
        word.clear();
    };
    for (const QChar c : text) {
        // An apostrophe toggles quoting and stays in the word, so separators inside quotes do not
        // split it; an unmatched apostrophe joins the rest of the text into one word.
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            word.append(c);
            continue;
        }
        const bool separator = c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('\r')
            || c == QLatin1Char('\n') || (fullStopSeparates && c == QLatin1Char('.'));
        if (separator && !quoted)
            finish();
        else
            word.append(c);
    }
    // The last word has no separator after it and is counted here.
    finish();
    return result;
}

// Elements are evaluated in a fixed order (title, keywords, description, refresh), and rowValues
// follow the same order.
Result evaluate(const QString& title, const QString& keywords, const QString& description,
                int refreshDelay, const QLocale& locale)
{
    Result result;
    result.refreshDelay = refreshDelay;
    result.elements = { evaluateTitle(title), evaluateText(true, keywords),
                        evaluateText(false, description), evaluateRefresh(refreshDelay) };
    for (const ElementResult& e : result.elements) {
        result.sum += e.score;
        // Each row is its element's points as a share of 60 with two decimals in the caller's
        // locale: 50 points gives 83.33 followed by "%".
        result.rowValues.append(locale.toString(e.score * 100.0 / 60.0, 'f', 2) + QLatin1Char('%'));
    }
    // Example: a sum of 225 gives "93.75" and falls in the yellow band; the band limits 220 and
    // 230 apply to points, not to the percentage.
    result.percentText = locale.toString(result.sum * 100.0 / 240.0, 'f', 2);
    const QString percent = QStringLiteral("%");
    if (result.sum <= 220) {
        result.band = Band::Red;
        result.statusText = Tr::tr("Overall assessment: %1 %2 - Rectify these problems before submitting "
                               "your website.",
                               "IDS_63")
                                .arg(result.percentText, percent);
    } else if (result.sum <= 230) {
        result.band = Band::Yellow;
        result.statusText = Tr::tr("Overall assessment: %1 %2 - Read the notes and hints.", "IDS_64")
                                .arg(result.percentText, percent);
    } else {
        result.band = Band::Green;
        result.statusText = Tr::tr("Overall assessment: %1 %2 - All checked parameters are OK.", "IDS_65")
                                .arg(result.percentText, percent);
    }
    return result;
}

// Lays out one element for display: status and comment for every element, then the refresh value
// for the refresh element, or the current text with its word and character counts for the others.
QList<DetailPart> details(const Result& result, int index)
{
    QList<DetailPart> parts;
    // An index outside elements gives an empty list.
    if (index < 0 || index >= result.elements.size())
        return parts;
    const ElementResult& e = result.elements.at(index);
    using Style = DetailPart::Style;
    parts.append({ Style::Heading, Tr::tr("Status", "IDS_1001") });
    parts.append({ Style::Plain, e.rating });
    parts.append({ Style::Plain, QString() });
    parts.append({ Style::Heading, Tr::tr("Comment", "IDS_1002") });
    parts.append({ Style::Plain, e.comment });
    parts.append({ Style::Plain, QString() });
    // The refresh element returns early; evaluateRefresh sets no text, length or word count, so
    // none of them is shown.
    if (e.element == Element::Refresh) {
        parts.append({ Style::Heading, Tr::tr("Refresh", "IDS_1006") });
        parts.append({ Style::Plain,
                       result.refreshDelay < 0
                           ? Tr::tr("The website has no REFRESH value.", "IDS_68")
                           : Tr::tr("The website has a REFRESH value of %1'.", "IDS_67").arg(result.refreshDelay) });
        return parts;
    }
    const QString heading = e.element == Element::Title
        ? Tr::tr("Current title", "IDS_1003")
        : e.element == Element::Keywords ? Tr::tr("Current keywords", "IDS_1004")
                                         : Tr::tr("Current description", "IDS_1005");
    parts.append({ Style::Heading, heading });
    parts.append({ Style::Plain, e.text });
    parts.append({ Style::Plain, QString() });
    // The counts come from evaluation time; for the title the character count includes surrounding
    // blanks, since length is taken before any trimming.
    parts.append({ Style::BoldUnderlined,
                   Tr::tr("Number of words: %1 Number of characters: %2", "IDS_66").arg(e.wordCount).arg(e.length) });
    return parts;
}

} // namespace SiteEvaluation
