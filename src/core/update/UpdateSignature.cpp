/*
 * Implements a five-line detached signature for update files with Ed25519 from nettle. sign builds
 * a message from a magic line, the file name, the version and the content. verify rebuilds the
 * same message from the parsed signature and checks it with each trusted key whose SHA-256 key id
 * matches. parse and serialize, like the key-file readers and writers, use lowercase hex of fixed
 * lengths. Trusted keys come from a comma-separated build-time list, built once, unless a test has
 * installed its own under the mutex.
 */
#include "core/update/UpdateSignature.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <mutex>
#include <nettle/eddsa.h>

#ifndef SENDORA_UPDATE_PUBLIC_KEYS
#define SENDORA_UPDATE_PUBLIC_KEYS ""
#endif

namespace {

const QByteArray kMagic = QByteArrayLiteral("sendora-update-signature 1");
const QByteArray kPrivateKeyHeader = QByteArrayLiteral("sendora-update-private-key");
constexpr qsizetype kMaxNameLength = 100;
constexpr qsizetype kMaxVersionLength = 40;

bool isLowerHex(const QByteArray& text)
{
    // Upper-case hex is refused, so a signature file has a single spelling; the key readers
    // lower-case their text first.
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Fixed-length lowercase hex; nullopt for anything else.
std::optional<QByteArray> fromHex(const QByteArray& text, qsizetype bytes)
{
    // The text must be exactly twice the byte count: 4 bytes need 8 hex characters.
    if (text.size() != bytes * 2 || !isLowerHex(text))
        return std::nullopt;
    return QByteArray::fromHex(text);
}

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.'
        || c == '_' || c == '-';
}

bool validName(const QByteArray& name)
{
    // Only letters, digits, '.', '_' and '-' pass, and a leading dot is refused, so a name holds
    // no '/' and cannot be "." or "..".
    if (name.isEmpty() || name.size() > kMaxNameLength || name.startsWith('.'))
        return false;
    return std::all_of(name.begin(), name.end(), isNameChar);
}

bool validVersion(const QByteArray& version)
{
    if (version.isEmpty() || version.size() > kMaxVersionLength)
        return false;
    return std::all_of(version.begin(), version.end(), isNameChar);
}

// "word value" with exactly one blank between them.
std::optional<QByteArray> field(const QByteArray& line, const char* word)
{
    // "key  ab" with two blanks yields " ab", which then fails the hex check.
    const QByteArray prefix = QByteArray(word) + ' ';
    if (!line.startsWith(prefix))
        return std::nullopt;
    return line.mid(prefix.size());
}

QByteArray message(const QString& fileName, const QString& version, const QByteArray& content)
{
    // sign and verify both build the message here, with name and version in Latin-1. The content
    // follows the version line raw, with no terminator added.
    QByteArray text = kMagic + '\n';
    text += "file " + fileName.toLatin1() + '\n';
    text += "version " + version.toLatin1() + '\n';
    text += content;
    return text;
}

// Lines ended by LF (a CR before it is allowed); the last line must be ended too.
std::optional<QList<QByteArray>> splitLines(const QByteArray& bytes)
{
    // A missing final LF refuses the file. Otherwise split leaves an empty last piece, which is
    // removed, so "a\nb\n" gives ["a", "b"]. A CR that does not end a line, or a NUL, refuses the
    // file.
    if (!bytes.endsWith('\n'))
        return std::nullopt;
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.contains('\r') || line.contains('\0'))
            return std::nullopt;
    }
    return lines;
}

std::mutex& keysMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::optional<QList<QByteArray>>& testKeys()
{
    static std::optional<QList<QByteArray>> keys;
    return keys;
}

QList<QByteArray> buildKeys()
{
    QList<QByteArray> keys;
    // Entries that are not exactly kKeySize bytes of hex are skipped. Unlike parse, this accepts
    // upper-case hex, because each entry is lower-cased first.
    const QByteArray list = QByteArrayLiteral(SENDORA_UPDATE_PUBLIC_KEYS);
    for (const QByteArray& entry : list.split(',')) {
        if (const auto key = fromHex(entry.trimmed().toLower(), UpdateSignature::kKeySize))
            keys.append(*key);
    }
    return keys;
}

} // namespace

namespace UpdateSignature {

std::optional<Signature> parse(const QByteArray& bytes, QString* reason)
{
    auto refuse = [reason](const char* why) -> std::optional<Signature> {
        if (reason)
            *reason = QString::fromLatin1(why);
        return std::nullopt;
    };
    // Checking the size before splitting bounds the work done on an oversized download.
    if (bytes.size() > kMaxFileSize)
        return refuse("the file is too long");
    const auto lines = splitLines(bytes);
    if (!lines)
        return refuse("the lines are not ended as they should be");
    if (lines->size() != 5)
        return refuse("the file does not have five lines");
    // The lines are read in a fixed order: magic, key, file, version, ed25519.
    if (lines->at(0) != kMagic)
        return refuse("the first line does not name the format");

    Signature signature;
    const auto key = field(lines->at(1), "key");
    const auto keyBytes = key ? fromHex(*key, kKeyIdSize) : std::nullopt;
    if (!keyBytes)
        return refuse("the key line is not a key id");
    signature.keyId = *keyBytes;

    const auto name = field(lines->at(2), "file");
    if (!name || !validName(*name))
        return refuse("the file line is not a file name");
    signature.fileName = QString::fromLatin1(*name);

    const auto version = field(lines->at(3), "version");
    if (!version || !validVersion(*version))
        return refuse("the version line is not a version");
    signature.version = QString::fromLatin1(*version);

    const auto value = field(lines->at(4), "ed25519");
    const auto valueBytes = value ? fromHex(*value, kSignatureSize) : std::nullopt;
    if (!valueBytes)
        return refuse("the signature line is not an Ed25519 signature");
    signature.signature = *valueBytes;
    return signature;
}

QByteArray serialize(const Signature& signature)
{
    QByteArray text = kMagic + '\n';
    text += "key " + signature.keyId.toHex() + '\n';
    text += "file " + signature.fileName.toLatin1() + '\n';
    text += "version " + signature.version.toLatin1() + '\n';
    text += "ed25519 " + signature.signature.toHex() + '\n';
    return text;
}

QByteArray keyId(const QByteArray& publicKey)
{
    // The id only picks candidate keys; the Ed25519 check alone decides validity.
    return QCryptographicHash::hash(publicKey, QCryptographicHash::Sha256).left(kKeyIdSize);
}

QByteArray publicKeyOf(const QByteArray& privateKey)
{
    // The size is asserted only in debug builds.
    Q_ASSERT(privateKey.size() == kKeySize);
    QByteArray publicKey(kKeySize, '\0');
    ed25519_sha512_public_key(reinterpret_cast<uint8_t*>(publicKey.data()),
                              reinterpret_cast<const uint8_t*>(privateKey.constData()));
    return publicKey;
}

QByteArray newPrivateKey()
{
    QByteArray key(kKeySize, '\0');
    // Fills the buffer with system randomness, 32 bits at a time.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(key.data()),
                                         reinterpret_cast<quint32*>(key.data() + key.size()));
    return key;
}

Signature sign(const QByteArray& privateKey, const QString& fileName, const QString& version,
               const QByteArray& content)
{
    const QByteArray publicKey = publicKeyOf(privateKey);
    // Because file name and version are part of the signed message, a signature over the same
    // content does not verify under another name or version.
    const QByteArray signed_ = message(fileName, version, content);
    Signature signature;
    signature.keyId = keyId(publicKey);
    signature.fileName = fileName;
    signature.version = version;
    signature.signature = QByteArray(kSignatureSize, '\0');
    ed25519_sha512_sign(reinterpret_cast<const uint8_t*>(publicKey.constData()),
                        reinterpret_cast<const uint8_t*>(privateKey.constData()),
                        size_t(signed_.size()),
                        reinterpret_cast<const uint8_t*>(signed_.constData()),
                        reinterpret_cast<uint8_t*>(signature.signature.data()));
    return signature;
}

QByteArray publicKeyFileText(const QByteArray& publicKey)
{
    return publicKey.toHex() + '\n';
}

QByteArray privateKeyFileText(const QByteArray& privateKey)
{
    // A header line, then a hex line: the two-line shape that readPrivateKeyText requires.
    return kPrivateKeyHeader + '\n' + privateKey.toHex() + '\n';
}

std::optional<QByteArray> readPublicKeyText(const QByteArray& text)
{
    return fromHex(text.trimmed().toLower(), kKeySize);
}

std::optional<QByteArray> readPrivateKeyText(const QByteArray& text)
{
    // Trimming first tolerates a trailing newline and surrounding blanks, but the file must then
    // hold exactly two lines.
    const QList<QByteArray> lines = text.trimmed().split('\n');
    if (lines.size() != 2 || lines.at(0).trimmed() != kPrivateKeyHeader)
        return std::nullopt;
    return fromHex(lines.at(1).trimmed().toLower(), kKeySize);
}

Check verify(const std::optional<QByteArray>& signatureFile, const QString& fileName,
             const QByteArray& content, const QList<QByteArray>& trusted)
{
    Check check;
    if (!signatureFile) {
        check.verdict = Verdict::Missing;
        return check;
    }
    const std::optional<Signature> signature = parse(*signatureFile);
    if (!signature) {
        check.verdict = Verdict::Malformed;
        return check;
    }
    // Names are compared without regard to case, while the message uses the signature's own
    // spelling: a signature for "info.dat" verifies for "INFO.DAT".
    if (signature->fileName.compare(fileName, Qt::CaseInsensitive) != 0) {
        check.verdict = Verdict::OtherFile;
        return check;
    }
    // The verdict stays UnknownKey when no trusted key of the right size has the id. It becomes
    // Mismatch when such keys exist but none verifies, and Valid at the first key that verifies.
    check.verdict = Verdict::UnknownKey;
    for (const QByteArray& publicKey : trusted) {
        if (publicKey.size() != kKeySize || keyId(publicKey) != signature->keyId)
            continue;
        // What was signed is the name as the signature writes it.
        const QByteArray signed_ = message(signature->fileName, signature->version, content);
        const bool valid
            = ed25519_sha512_verify(
                  reinterpret_cast<const uint8_t*>(publicKey.constData()), size_t(signed_.size()),
                  reinterpret_cast<const uint8_t*>(signed_.constData()),
                  reinterpret_cast<const uint8_t*>(signature->signature.constData()))
            == 1;
        if (valid) {
            check.verdict = Verdict::Valid;
            check.signedVersion = signature->version;
            return check;
        }
        check.verdict = Verdict::Mismatch;
    }
    return check;
}

QList<QByteArray> trustedKeys()
{
    std::lock_guard lock(keysMutex());
    // Test keys take precedence; the built list is computed once, on the first call without test
    // keys.
    if (testKeys())
        return *testKeys();
    static const QList<QByteArray> keys = buildKeys();
    return keys;
}

void setTrustedKeysForTesting(const QList<QByteArray>& keys)
{
    std::lock_guard lock(keysMutex());
    // Setting and resetting take the same mutex that trustedKeys reads under.
    testKeys() = keys;
}

void resetTrustedKeysForTesting()
{
    std::lock_guard lock(keysMutex());
    testKeys().reset();
}

} // namespace UpdateSignature
