#pragma once

#include "support/HttpTestServer.h"

#include <QByteArray>
#include <QString>

// A small site on 127.0.0.1 whose pages are built to trip the page checks one by one;
// "/good" passes every check that a plain-http site can pass. The paths:
//   /good, /good-de (its language version), /noindex-meta, /noindex-header,
//   /private/page (refused by robots.txt), /canonical-elsewhere, /r1 (three redirects
//   ending on http at /final), /wide-title, /long-description, /no-og-image,
//   /broken-jsonld, /svg-title, /loop-a (a redirect loop), /binary, /huge (more than
//   the page limit), /never-ends (drips for ever), /one-way (a language version that
//   does not point back), /deep (200,000 nested elements), /not-found.
class CheckSite
{
public:
    CheckSite();

    HttpTestServer& server() { return m_server; }
    QString url(const QString& path) const { return m_server.url(path); }

    // A description of 120 to 160 characters and a title of about 500 px.
    static QByteArray goodHead(const QByteArray& path, const QByteArray& base);
    // The title of /wide-title, about 700 px wide.
    static const QByteArray kWideTitle;

private:
    HttpTestServer m_server;
};
