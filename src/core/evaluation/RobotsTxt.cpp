/*
 * Reads a robots.txt text into groups of user agents with their allow and disallow rules, plus the
 * sitemap addresses, and answers whether a crawler may fetch a path. parse walks the bytes line by
 * line and keeps a flag telling whether the previous rule-bearing line was a user agent, which
 * decides when a new group starts. Patterns are normalised when parsed and paths when checked, so
 * matches compares both in the same percent-escaped form. check first picks the groups naming the
 * crawler's product token, then weighs every matching rule of those groups.
 */
#include "core/evaluation/RobotsTxt.h"

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Drops blanks and tabs at both ends and carriage returns at the end, so keys and values compare
// without surrounding space.
QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && (isBlank(text.at(end - 1)) || text.at(end - 1) == '\r'))
        --end;
    return text.sliced(begin, end - begin);
}

// Compares a key with a lower-case literal, ignoring ASCII case, and only a full-length match
// counts: "Disallow" equals "disallow", "Disallowed" does not.
bool equalsLower(QByteArrayView key, const char* lower)
{
    qsizetype i = 0;
    for (; lower[i] != '\0'; ++i) {
        if (i >= key.size())
            return false;
        char c = key.at(i);
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != lower[i])
            return false;
    }
    return i == key.size();
}

QByteArray productToken(QByteArrayView value)
{
    // "Googlebot/2.1 (+http://...)" names the product Googlebot.
    qsizetype end = 0;
    while (end < value.size() && !isBlank(value.at(end)) && value.at(end) != '/')
        ++end;
    // An empty value gives an empty token; lower case makes agent comparisons case-free.
    return value.first(end).toByteArray().toLower();
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

// Turns a path into one canonical form. An existing escape keeps its digits in upper case, each
// byte of 0x80 or more and each control byte or blank becomes "%XX", and other bytes stay as they
// are. Example: "/a b%2fc" becomes "/a%20b%2Fc", so a rule written as "/a%20b%2Fc" matches it byte
// for byte.
QByteArray RobotsTxt::normalise(QByteArrayView path)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const auto c = static_cast<unsigned char>(path.at(i));
        if (c == '%' && i + 2 < path.size() && isHex(path.at(i + 1)) && isHex(path.at(i + 2))) {
            out += '%';
            out += char(QChar::toUpper(uint(static_cast<unsigned char>(path.at(i + 1)))));
            out += char(QChar::toUpper(uint(static_cast<unsigned char>(path.at(i + 2)))));
            i += 2;
        } else if (c >= 0x80 || c <= 0x20) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

bool RobotsTxt::matches(QByteArrayView pattern, QByteArrayView path)
{
    bool anchored = false;
    if (!pattern.isEmpty() && pattern.back() == '$') {
        anchored = true;
        pattern.chop(1);
    }
    // The pieces between "*" are found left to right, each as early as possible; the
    // first piece must stand at the start, the last one (when anchored) at the end.
    qsizetype star = pattern.indexOf('*');
    if (star < 0) {
        if (anchored)
            return path == pattern;
        return path.startsWith(pattern);
    }
    const QByteArrayView first = pattern.first(star);
    if (!path.startsWith(first))
        return false;
    qsizetype at = first.size();
    qsizetype rest = star + 1;
    while (true) {
        const qsizetype next = pattern.indexOf('*', rest);
        const QByteArrayView piece = next < 0 ? pattern.sliced(rest) : pattern.sliced(rest, next - rest);
        if (next < 0) {
            // The length check keeps the final piece from overlapping text already taken by
            // earlier pieces: "/a*a$" takes "/a" first, so the path "/a" does not match although
            // it ends in "a".
            if (anchored)
                return path.size() - piece.size() >= at && path.endsWith(piece);
            return piece.isEmpty() || path.indexOf(piece, at) >= 0;
        }
        // Consecutive stars leave empty pieces, which match anywhere and move nothing.
        if (!piece.isEmpty()) {
            const qsizetype found = path.indexOf(piece, at);
            if (found < 0)
                return false;
            at = found + piece.size();
        }
        rest = next + 1;
    }
}

RobotsTxt RobotsTxt::parse(QByteArrayView content)
{
    RobotsTxt robots;
    // A byte order mark before the first line is no part of it.
    if (content.startsWith("\xEF\xBB\xBF"))
        content = content.sliced(3);
    // True while the last key/value line read was a user agent. Consecutive user agent lines share
    // one group, and the first one after an allow or disallow line opens a new group.
    bool lastWasAgent = false;
    int lineNumber = 0;
    qsizetype pos = 0;
    while (pos < content.size()) {
        qsizetype end = pos;
        while (end < content.size() && content.at(end) != '\n' && content.at(end) != '\r')
            ++end;
        QByteArrayView line = content.sliced(pos, end - pos);
        // Every line is counted, blank and comment lines included, so Rule::line points at the
        // line as it stands in the file.
        ++lineNumber;
        // CR, LF or CR LF end a line.
        pos = end + 1;
        if (end + 1 < content.size() && content.at(end) == '\r' && content.at(end + 1) == '\n')
            ++pos;
        const qsizetype hash = line.indexOf('#');
        if (hash >= 0)
            line = line.first(hash);
        // Lines without a colon, which includes empty and comment-only lines, are skipped without
        // touching lastWasAgent.
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArrayView key = trimmed(line.first(colon));
        const QByteArrayView value = trimmed(line.sliced(colon + 1));
        // The spelling with a space works because trimming keeps inner blanks.
        if (equalsLower(key, "user-agent") || equalsLower(key, "useragent") || equalsLower(key, "user agent")) {
            if (!lastWasAgent || robots.m_groups.isEmpty())
                robots.m_groups.append(Group());
            robots.m_groups.last().agents.append(productToken(value));
            lastWasAgent = true;
        } else if (equalsLower(key, "allow") || equalsLower(key, "disallow")) {
            // Even an empty "Disallow:" ends the user agent run, so "User-agent: a", "Disallow:",
            // "User-agent: b" gives two groups, while the empty rule itself is dropped.
            lastWasAgent = false;
            // Rules before the first user agent line belong to no group; an empty path
            // rules nothing.
            if (robots.m_groups.isEmpty() || value.isEmpty())
                continue;
            Rule rule;
            rule.allow = equalsLower(key, "allow");
            rule.pattern = normalise(value);
            rule.line = lineNumber;
            robots.m_groups.last().rules.append(rule);
        } else if (equalsLower(key, "sitemap") || equalsLower(key, "site-map")) {
            // Sitemap values are kept as written, not normalised, and neither end nor start a
            // group.
            if (!value.isEmpty())
                robots.m_sitemaps.append(value.toByteArray());
        } else {
            // Other lines (crawl-delay, host, ...) neither end a group nor start one.
        }
    }
    return robots;
}

// Returns the default Decision (allowed, no group, no rule) when nothing applies. Otherwise the
// applying groups are pooled, so two groups naming the same crawler act as one.
RobotsTxt::Decision RobotsTxt::check(QByteArrayView userAgent, QByteArrayView pathAndQuery) const
{
    Decision decision;
    QByteArray path = normalise(pathAndQuery);
    if (path.isEmpty() || path.at(0) != '/')
        path.prepend('/');
    // Compared after normalising, so the robots file itself is always allowed, whatever the rules
    // say; with a query string it is checked as an ordinary path.
    if (path == "/robots.txt")
        return decision;
    const QByteArray agent = productToken(userAgent);
    QList<const Group*> groups;
    for (const Group& group : m_groups) {
        if (group.agents.contains(agent))
            groups.append(&group);
    }
    // The "*" groups apply only when no group names the crawler; a named group with no rules still
    // shuts out the "*" rules.
    if (groups.isEmpty()) {
        for (const Group& group : m_groups) {
            if (group.agents.contains(QByteArrayLiteral("*")))
                groups.append(&group);
        }
        if (groups.isEmpty())
            return decision;
        decision.group = QByteArrayLiteral("*");
    } else {
        decision.group = agent;
    }
    qsizetype best = -1;
    for (const Group* group : groups) {
        for (const Rule& rule : group->rules) {
            const qsizetype length = rule.pattern.size();
            // Longer patterns win. At equal length an allow replaces an earlier disallow, but a
            // disallow never replaces an earlier rule, and skipping such rules before matching
            // saves the work. Example: "Disallow: /shop" and "Allow: /shop/a" checked on
            // "/shop/a/b" end with the allow of length 7. Length counts the normalised bytes, "*"
            // and "$" included.
            if (length < best || (length == best && !rule.allow))
                continue;
            if (!matches(rule.pattern, path))
                continue;
            if (length > best || rule.allow) {
                best = length;
                decision.rule = rule;
            }
        }
    }
    // When no rule matched, best stays -1 and the path stays allowed.
    if (best >= 0)
        decision.allowed = decision.rule.allow;
    return decision;
}
