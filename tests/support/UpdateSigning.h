#pragma once

#include "support/HttpTestServer.h"

#include <QByteArray>
#include <QString>

// Signed files for a local update server, with the key pairs of tests/fixtures/update-keys:
// "test" and "test-next" are trusted once trustTestKeys() ran (two, as while a key is
// being replaced), "stranger" never is.
namespace UpdateSigning {

QString keyFile(const QString& name); // the path of NAME.key
QByteArray privateKey(const QString& name);
QByteArray publicKey(const QString& name);

// The program trusts the keys "test" and "test-next" and no other, for the rest of the
// process.
void trustTestKeys();

// The signature file of content as fileName and version ("-": none, as for INFO.DAT).
QByteArray signatureFile(const QByteArray& content, const QString& fileName,
                         const QString& version = QStringLiteral("-"),
                         const QString& key = QStringLiteral("test"));

// Serves body at path and its signature at path + ".sig", both behind the update account.
// The signed name is the last part of path.
void serveSigned(HttpTestServer& server, const QByteArray& path, const QByteArray& body,
                 const QString& version = QStringLiteral("-"),
                 const QByteArray& contentType = QByteArrayLiteral("application/octet-stream"));

} // namespace UpdateSigning
