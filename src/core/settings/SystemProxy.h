#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

// The proxy the desktop session announces through the environment (http_proxy,
// HTTPS_PROXY, all_proxy and their other spellings), in the form of the settings' proxy
// fields. A no_proxy of "*" exempts every host, which means no proxy.
struct SystemProxy
{
    QString host; // with its scheme: "http://proxy.example"
    QString port; // the address's port, else the scheme's usual one
    QString user;
    QString password;

    // None when no variable names a usable proxy address.
    static std::optional<SystemProxy> fromEnvironment(const QProcessEnvironment& environment);
    // One variable's value ("http://user:pw@host:3128/", "host:8080", "[::1]:3128").
    static std::optional<SystemProxy> parse(const QString& value);
};
