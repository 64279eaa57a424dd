#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>

#include <optional>

// Detached Ed25519 signatures of the files on the update server. Beside every file NAME
// the server holds NAME.sig, a short text of five lines:
//
//     sendora-update-signature 1
//     key 0123456789abcdef          the first 8 bytes of SHA-256 of the public key, hex
//     file DB.ZIP                   the file the signature belongs to
//     version 3.1                   the version the file carries ("-" for INFO.DAT)
//     ed25519 <128 hex digits>      the signature
//
// The signed message is the first line, the file and version lines and then the file's
// bytes, so a signature cannot be moved to another file or to another version of the
// same file. Several public keys may be trusted at once, so that a key can be replaced.
namespace UpdateSignature {

inline constexpr qsizetype kKeySize = 32;
inline constexpr qsizetype kSignatureSize = 64;
inline constexpr qsizetype kKeyIdSize = 8;
// Longer signature files are refused before anything is read from them.
inline constexpr qsizetype kMaxFileSize = 512;
inline constexpr QLatin1String kSuffix { ".sig" };
// The version line of a file that has no version of its own (the information file).
inline constexpr QLatin1String kNoVersion { "-" };

struct Signature
{
    QByteArray keyId; // kKeyIdSize bytes
    QString fileName;
    QString version;
    QByteArray signature; // kSignatureSize bytes
};

// Reads a signature file. Anything out of place (size, a line, a character, a length)
// gives nullopt and, when reason is given, what was wrong.
std::optional<Signature> parse(const QByteArray& bytes, QString* reason = nullptr);
QByteArray serialize(const Signature& signature);

// The key id of a public key: the first bytes of its SHA-256.
QByteArray keyId(const QByteArray& publicKey);
QByteArray publicKeyOf(const QByteArray& privateKey);
// 32 bytes from the system's random source.
QByteArray newPrivateKey();
Signature sign(const QByteArray& privateKey, const QString& fileName, const QString& version,
               const QByteArray& content);

// Key files: the public key is 64 hex digits on one line (the form the build option
// takes); the private key file starts with a line that names it as one.
QByteArray publicKeyFileText(const QByteArray& publicKey);
QByteArray privateKeyFileText(const QByteArray& privateKey);
std::optional<QByteArray> readPublicKeyText(const QByteArray& text);
std::optional<QByteArray> readPrivateKeyText(const QByteArray& text);

enum class Verdict
{
    Valid,
    Missing, // no signature file
    Malformed, // a file that is not a signature
    UnknownKey, // signed, but with a key that is not trusted
    Mismatch, // the bytes are not the ones that were signed
    OtherFile // the signature belongs to a file of another name
};

struct Check
{
    Verdict verdict = Verdict::Missing;
    QString signedVersion; // when Valid: the version the signature names
};

// Verifies content as the file fileName against signatureFile (nullopt: none was found)
// with the trusted keys.
Check verify(const std::optional<QByteArray>& signatureFile, const QString& fileName,
             const QByteArray& content, const QList<QByteArray>& trustedKeys);

// The public keys this program trusts: those of the build (SENDORA_UPDATE_PUBLIC_KEYS)
// unless a test replaced them.
QList<QByteArray> trustedKeys();
void setTrustedKeysForTesting(const QList<QByteArray>& keys);
void resetTrustedKeysForTesting();

} // namespace UpdateSignature
