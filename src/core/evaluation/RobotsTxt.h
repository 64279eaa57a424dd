#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The rules of a robots.txt file as search engines apply them: the groups whose user
// agent names the crawler (else the "*" groups), the rule with the longest path pattern
// decides, "allow" wins a tie, "*" matches any run of characters and a final "$" anchors
// the pattern at the end of the path.
class RobotsTxt
{
public:
    struct Rule
    {
        bool allow = false;
        QByteArray pattern; // normalised: non-ASCII bytes and escapes as upper-case %XX
        int line = 0; // 1-based line of the file
    };

    struct Decision
    {
        bool allowed = true;
        // The deciding rule; line 0 when no rule matched.
        Rule rule;
        // The user agent of the group that applied ("*" or the crawler's token), empty
        // when no group applied.
        QByteArray group;
    };

    static RobotsTxt parse(QByteArrayView content);

    // pathAndQuery as it stands in the address ("/shop/a?b=1"); userAgent a crawler's
    // product token such as "Googlebot", compared without regard to case.
    Decision check(QByteArrayView userAgent, QByteArrayView pathAndQuery) const;

    // The sitemap addresses the file names, in its order.
    const QList<QByteArray>& sitemaps() const { return m_sitemaps; }
    int groupCount() const { return int(m_groups.size()); }

    // True when pattern (normalised) matches path (normalised).
    static bool matches(QByteArrayView pattern, QByteArrayView path);
    static QByteArray normalise(QByteArrayView path);

private:
    struct Group
    {
        QList<QByteArray> agents; // lower case product tokens
        QList<Rule> rules;
    };
    QList<Group> m_groups;
    QList<QByteArray> m_sitemaps;
};
