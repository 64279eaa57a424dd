#pragma once

#include <QString>

// What is a domain: the public suffix list (libpsl, with the list of Debian's
// publicsuffix package when it is newer than the built-in one) and IDNA for
// international names.
namespace PublicSuffix {

// The ASCII form of a host name (IDNA, "xn--" labels), lower case; empty when the
// name cannot be a host name.
QString toAce(const QString& host);

// True when label (ASCII form) is a top-level domain the list knows.
bool isKnownTopLevel(const QString& aceLabel);

// True when host (ASCII form) is itself a public suffix ("co.uk", "de").
bool isPublicSuffix(const QString& aceHost);

// The part of host under which one owner registers names ("shop.example.co.uk" →
// "example.co.uk"), empty when there is none.
QString registrableDomain(const QString& aceHost);

} // namespace PublicSuffix
