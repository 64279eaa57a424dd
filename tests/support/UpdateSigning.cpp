/*
 * Loads the key pairs from the update-keys fixtures and signs content with them, ending the
 * process through qFatal when a key file cannot be read or does not parse. serveSigned() sets two
 * replies on a server: the body and a signature made with signatureFile(), both behind the update
 * account's Basic credentials.
 */
#include "support/UpdateSigning.h"

#include "core/update/UpdateSignature.h"
#include "support/UpdateServerReplies.h"

#include <QFile>

#ifndef SENDORA_FIXTURES_DIR
#error "SENDORA_FIXTURES_DIR must name tests/fixtures"
#endif

namespace {

QByteArray read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

QString keyPath(const QString& name, const char* suffix)
{
    return QStringLiteral(SENDORA_FIXTURES_DIR "/update-keys/") + name + QLatin1String(suffix);
}

} // namespace

namespace UpdateSigning {

QString keyFile(const QString& name)
{
    return keyPath(name, ".key");
}

QByteArray privateKey(const QString& name)
{
    const auto key = UpdateSignature::readPrivateKeyText(read(keyPath(name, ".key")));
    if (!key)
        qFatal("not a private key: %s", qPrintable(name));
    return *key;
}

QByteArray publicKey(const QString& name)
{
    const auto key = UpdateSignature::readPublicKeyText(read(keyPath(name, ".pub")));
    if (!key)
        qFatal("not a public key: %s", qPrintable(name));
    return *key;
}

void trustTestKeys()
{
    UpdateSignature::setTrustedKeysForTesting(
        { publicKey(QStringLiteral("test")), publicKey(QStringLiteral("test-next")) });
}

QByteArray signatureFile(const QByteArray& content, const QString& fileName, const QString& version,
                         const QString& key)
{
    return UpdateSignature::serialize(
        UpdateSignature::sign(privateKey(key), fileName, version, content));
}

void serveSigned(HttpTestServer& server, const QByteArray& path, const QByteArray& body,
                 const QString& version, const QByteArray& contentType)
{
    // When path has no "/", lastIndexOf gives -1 and the whole path becomes the signed name.
    const QString name = QString::fromUtf8(path.mid(path.lastIndexOf('/') + 1));
    server.setReply(
        path, UpdateServerReplies::protectedReply(HttpTestServer::Reply::ok(body, contentType)));
    // The signature is computed from body once, when the reply is set; changing the body at path
    // later leaves the old signature served.
    server.setReply(path + ".sig",
                    UpdateServerReplies::protectedReply(HttpTestServer::Reply::ok(
                        signatureFile(body, name, version), "text/plain")));
}

} // namespace UpdateSigning
