/*
 * Tests the update signature format and its checks: the reader refuses any deviation from a strict
 * line layout, a parsed signature serializes back to the same bytes, and verify maps each kind of
 * bad or foreign signature to its own Verdict. The test keys are made trusted once in
 * initTestCase, and most rows start from validFile(), which signs kContent as DB.ZIP version 3.1
 * with the "test" key. Version checks go through UpdateVerification::refusal, which returns an
 * empty string when installing may go ahead and a message otherwise. The last test resets the
 * trusted keys and puts the test keys back when it ends.
 */
#include "core/update/UpdateSignature.h"
#include "core/update/UpdateVerification.h"
#include "support/UpdateSigning.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

using UpdateSignature::Verdict;

namespace {

// Fixed content that the signatures here are made over; the verdict rows alter it by one byte to
// provoke a mismatch.
const QByteArray kContent = QByteArrayLiteral("PK\x03\x04 the database archive");

// Serialized signature for kContent named DB.ZIP at version 3.1, signed with the "test" key as
// roundTrip confirms; the malformed rows edit copies of it.
QByteArray validFile()
{
    return UpdateSigning::signatureFile(kContent, QStringLiteral("DB.ZIP"), QStringLiteral("3.1"));
}

// validFile() with one line replaced.
QByteArray withLine(int index, const QByteArray& line)
{
    // The file is five lines, each ending in a newline, so split gives six parts with an empty
    // last one; join puts the final newline back, so only the chosen line differs.
    QList<QByteArray> lines = validFile().split('\n');
    lines[index] = line;
    return lines.join('\n');
}

} // namespace

// Registers Verdict with the meta-type system so QTest can carry it in a data column.
Q_DECLARE_METATYPE(Verdict)

class TestUpdateSignature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Makes the test keys trusted before any test runs; buildKeysAreTheReleaseKeys removes them
    // and restores them afterwards.
    void initTestCase() { UpdateSigning::trustTestKeys(); }
    void readerRefusesMalformed_data();
    void readerRefusesMalformed();
    void roundTrip();
    void verdicts_data();
    void verdicts();
    void versionRules_data();
    void versionRules();
    void keyFiles();
    void buildKeysAreTheReleaseKeys();
};

// The rows pin down the layout: a format line, "key" with 16 lower-case hex digits, "file" with a
// name that has no slash, is not empty and does not start with a dot (101 characters is refused),
// "version" with one word, and "ed25519" with exactly 128 hex digits, in that order, each field
// after exactly one space.
void TestUpdateSignature::readerRefusesMalformed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    const QByteArray good = validFile();
    QTest::newRow("as written") << good << true;
    // CR LF endings are accepted as well as bare LF.
    QTest::newRow("CR LF line ends") << QByteArray(good).replace("\n", "\r\n") << true;
    QTest::newRow("empty") << QByteArray() << false;
    // chopped(1) drops the final newline, so the last line is unterminated.
    QTest::newRow("last line not ended") << good.chopped(1) << false;
    QTest::newRow("a sixth line") << good + "extra\n" << false;
    // An extra newline makes an empty sixth line, which is refused like any other extra line.
    QTest::newRow("a blank line at the end") << good + "\n" << false;
    // Cuts just before the signature line, leaving four complete lines.
    QTest::newRow("four lines") << good.left(good.lastIndexOf("ed25519")) << false;
    // Only the exact format line is accepted; a different format number is refused.
    QTest::newRow("other format line") << withLine(0, "sendora-update-signature 2") << false;
    QTest::newRow("key id too short") << withLine(1, "key 0123456789abcde") << false;
    QTest::newRow("key id upper case") << withLine(1, "key 0123456789ABCDEF") << false;
    QTest::newRow("key id not hex") << withLine(1, "key 0123456789abcdeg") << false;
    QTest::newRow("two blanks") << withLine(1, "key  0123456789abcdef") << false;
    QTest::newRow("file name with a slash") << withLine(2, "file ../DB.ZIP") << false;
    QTest::newRow("file name empty") << withLine(2, "file ") << false;
    QTest::newRow("file name starting with a dot") << withLine(2, "file .DB") << false;
    QTest::newRow("file name too long") << withLine(2, "file " + QByteArray(101, 'A')) << false;
    QTest::newRow("version with a blank") << withLine(3, "version 3 1") << false;
    QTest::newRow("version missing") << withLine(3, "version") << false;
    QTest::newRow("signature one digit short")
        << withLine(4, "ed25519 " + QByteArray(127, 'a')) << false;
    QTest::newRow("signature one digit long")
        << withLine(4, "ed25519 " + QByteArray(129, 'a')) << false;
    QTest::newRow("signature of another kind")
        << withLine(4, "rsa " + QByteArray(128, 'a')) << false;
    QTest::newRow("lines swapped") << [&] {
        QList<QByteArray> lines = good.split('\n');
        std::swap(lines[2], lines[3]);
        return lines.join('\n');
    }() << false;
    // The explicit length 8 keeps the zero byte inside the QByteArray instead of ending the
    // literal there.
    QTest::newRow("a zero byte") << QByteArray(good).replace("file DB", QByteArray("file D\0B", 8))
                                 << false;
    // Appending kMaxFileSize blanks makes the total exceed the size limit whatever the length of
    // the signed part.
    QTest::newRow("too long") << good + QByteArray(UpdateSignature::kMaxFileSize, ' ') << false;
}

void TestUpdateSignature::readerRefusesMalformed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QString reason;
    const auto signature = UpdateSignature::parse(bytes, &reason);
    // parse must agree with the row, and must give a reason exactly when it refuses.
    QCOMPARE(signature.has_value(), valid);
    QCOMPARE(reason.isEmpty(), valid);
    // A file the reader refuses never verifies.
    const auto check = UpdateSignature::verify(bytes, QStringLiteral("DB.ZIP"), kContent,
                                               UpdateSignature::trustedKeys());
    QCOMPARE(check.verdict == Verdict::Valid, valid);
    // Refused input must give Malformed specifically, not a verdict about the key or the content.
    if (!valid)
        QCOMPARE(check.verdict, Verdict::Malformed);
}

// Checks that parse keeps every field and that serialize reproduces validFile() byte for byte, so
// writing back a parsed file changes nothing.
void TestUpdateSignature::roundTrip()
{
    const auto signature = UpdateSignature::parse(validFile());
    QVERIFY(signature);
    QCOMPARE(signature->fileName, QStringLiteral("DB.ZIP"));
    QCOMPARE(signature->version, QStringLiteral("3.1"));
    QCOMPARE(signature->keyId,
             UpdateSignature::keyId(UpdateSigning::publicKey(QStringLiteral("test"))));
    QCOMPARE(UpdateSignature::serialize(*signature), validFile());
}

void TestUpdateSignature::verdicts_data()
{
    // std::optional lets a row stand for no signature file at all, which is Missing, as distinct
    // from an empty file, which is Malformed.
    QTest::addColumn<std::optional<QByteArray>>("signatureFile");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Verdict>("verdict");
    const QString db = QStringLiteral("DB.ZIP");
    const QString v = QStringLiteral("3.1");
    using UpdateSigning::signatureFile;
    QTest::newRow("signed with the key in use")
        << std::optional(signatureFile(kContent, db, v)) << db << kContent << Verdict::Valid;
    // A signature from "test-next" is also Valid, so more than one key is trusted at once.
    QTest::newRow("signed with the next key (rotation)")
        << std::optional(signatureFile(kContent, db, v, QStringLiteral("test-next"))) << db
        << kContent << Verdict::Valid;
    // The file name is compared without regard to case: signed as DB.ZIP, checked as db.zip, still
    // Valid.
    QTest::newRow("name in another case") << std::optional(signatureFile(kContent, db, v))
                                          << QStringLiteral("db.zip") << kContent << Verdict::Valid;
    QTest::newRow("one byte changed after signing")
        << std::optional(signatureFile(kContent, db, v)) << db
        << QByteArray(kContent).replace("database", "databasE") << Verdict::Mismatch;
    // Even one trailing zero byte counts as changed content.
    QTest::newRow("one byte added after signing") << std::optional(signatureFile(kContent, db, v))
                                                  << db << kContent + '\0' << Verdict::Mismatch;
    // A well-formed signature from a key that is not trusted is UnknownKey, not Mismatch.
    QTest::newRow("signed by a stranger")
        << std::optional(signatureFile(kContent, db, v, QStringLiteral("stranger"))) << db
        << kContent << Verdict::UnknownKey;
    // The signature is genuine but names HILFE.ZIP, so checking it for DB.ZIP gives OtherFile.
    QTest::newRow("signature of another file")
        << std::optional(signatureFile(kContent, QStringLiteral("HILFE.ZIP"), v)) << db << kContent
        << Verdict::OtherFile;
    QTest::newRow("no signature") << std::optional<QByteArray>() << db << kContent
                                  << Verdict::Missing;
    QTest::newRow("an empty signature file")
        << std::optional(QByteArray()) << db << kContent << Verdict::Malformed;
    // The stranger's signature under the key id of a trusted key: the id only picks the
    // key, the signature still has to verify with it.
    QByteArray forged = signatureFile(kContent, db, v, QStringLiteral("stranger"));
    // Replacing the hex key id in the file text works because toHex gives the lower-case form the
    // file must hold.
    forged.replace(
        UpdateSignature::keyId(UpdateSigning::publicKey(QStringLiteral("stranger"))).toHex(),
        UpdateSignature::keyId(UpdateSigning::publicKey(QStringLiteral("test"))).toHex());
    QTest::newRow("stranger under a trusted key id")
        << std::optional(forged) << db << kContent << Verdict::Mismatch;
    // The version line is signed: raising it breaks the signature.
    QTest::newRow("version raised after signing")
        << std::optional(signatureFile(kContent, db, v).replace("version 3.1", "version 3.2")) << db
        << kContent << Verdict::Mismatch;
}

void TestUpdateSignature::verdicts()
{
    QFETCH(std::optional<QByteArray>, signatureFile);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(Verdict, verdict);
    const auto check
        = UpdateSignature::verify(signatureFile, fileName, content, UpdateSignature::trustedKeys());
    QCOMPARE(check.verdict, verdict);
    // Only a Valid check is compared on the signed version.
    if (verdict == Verdict::Valid)
        QCOMPARE(check.signedVersion, QStringLiteral("3.1"));
}

// Columns: the version inside the signature, the version announced, the one installed, and the
// expected refusal text, empty when installing may go ahead.
void TestUpdateSignature::versionRules_data()
{
    QTest::addColumn<QString>("signedVersion");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("as announced, newer") << "3.1"
                                         << "3.1"
                                         << "3.0.0.0" << QString();
    // An empty installed version counts as nothing installed, so the announced signed version is
    // accepted.
    QTest::newRow("nothing installed yet") << "3.1"
                                           << "3.1"
                                           << "" << QString();
    // Though 2.9 also differs from the announced 3.1, the not-newer text is given, so the
    // not-newer check decides first; the "-" row shows the same order.
    QTest::newRow("an old signed file under a new announcement")
        << "2.9"
        << "3.1"
        << "3.0.0.0"
        << "DB.ZIP holds version 2.9, which is not newer than the installed version 3.0.0.0. The "
           "download has been discarded; nothing has been installed.";
    QTest::newRow("the installed version again")
        << "3.0"
        << "3.0"
        << "3.0.0.0"
        << "DB.ZIP holds version 3.0, which is not newer than the installed version 3.0.0.0. The "
           "download has been discarded; nothing has been installed.";
    // A version newer than the installed one is still refused when it is not the one announced:
    // 3.2 signed, 3.1 announced.
    QTest::newRow("newer, but not the one announced")
        << "3.2"
        << "3.1"
        << "3.0.0.0"
        << "DB.ZIP is signed as version 3.2, but version 3.1 was announced. The download has "
           "been discarded; nothing has been installed.";
    QTest::newRow("no version signed") << "-"
                                       << "3.1"
                                       << "3.0.0.0"
                                       << "DB.ZIP holds version -, which is not newer than the "
                                          "installed version 3.0.0.0. The download has been "
                                          "discarded; nothing has been installed.";
}

void TestUpdateSignature::versionRules()
{
    QFETCH(QString, signedVersion);
    QFETCH(QString, announced);
    QFETCH(QString, installed);
    QFETCH(QString, refusal);
    const QString name = QStringLiteral("DB.ZIP");
    // Signs kContent under the row's version, so refusal sees a genuine signature and only the
    // version rules decide.
    QCOMPARE(
        UpdateVerification::refusal(UpdateSigning::signatureFile(kContent, name, signedVersion),
                                    name, kContent, announced, installed),
        refusal);
}

// Key generation and the text forms of keys: a fresh private key has kKeySize bytes and differs on
// each call, each key text reads back to the same bytes, and each reader refuses the other kind's
// text.
void TestUpdateSignature::keyFiles()
{
    const QByteArray privateKey = UpdateSignature::newPrivateKey();
    QCOMPARE(privateKey.size(), UpdateSignature::kKeySize);
    QVERIFY(privateKey != UpdateSignature::newPrivateKey());
    const QByteArray publicKey = UpdateSignature::publicKeyOf(privateKey);
    QCOMPARE(UpdateSignature::readPrivateKeyText(UpdateSignature::privateKeyFileText(privateKey)),
             std::optional(privateKey));
    QCOMPARE(UpdateSignature::readPublicKeyText(UpdateSignature::publicKeyFileText(publicKey)),
             std::optional(publicKey));
    // A public key given where the private one belongs, and the reverse, are refused.
    QVERIFY(!UpdateSignature::readPrivateKeyText(UpdateSignature::publicKeyFileText(publicKey)));
    QVERIFY(!UpdateSignature::readPublicKeyText(UpdateSignature::privateKeyFileText(privateKey)));

    // A signature made with the fresh key is Valid only when its public key is in the list given;
    // an empty list gives UnknownKey.
    const auto signature
        = UpdateSignature::sign(privateKey, QStringLiteral("X.ZIP"), QStringLiteral("1.0"), "x");
    QCOMPARE(UpdateSignature::verify(UpdateSignature::serialize(signature), QStringLiteral("X.ZIP"),
                                     "x", { publicKey })
                 .verdict,
             Verdict::Valid);
    QCOMPARE(UpdateSignature::verify(UpdateSignature::serialize(signature), QStringLiteral("X.ZIP"),
                                     "x", {})
                 .verdict,
             Verdict::UnknownKey);
}

void TestUpdateSignature::buildKeysAreTheReleaseKeys()
{
    // Without a test's keys the program trusts exactly the keys of the build, and the
    // test keys are not among them.
    UpdateSignature::resetTrustedKeysForTesting();
    // Trusts the test keys again however this test ends, so tests that run later still accept
    // validFile().
    auto restore = qScopeGuard([] { UpdateSigning::trustTestKeys(); });
    // The release public key is read from the source tree, whose location comes from an
    // environment variable; the test fails if the file cannot be opened.
    QFile releaseKey(qEnvironmentVariable("SENDORA_SOURCE_DIR")
                     + QStringLiteral("/resources/update-keys/release.pub"));
    QVERIFY(releaseKey.open(QIODevice::ReadOnly));
    const QList<QByteArray> keys = UpdateSignature::trustedKeys();
    QVERIFY(keys.contains(*UpdateSignature::readPublicKeyText(releaseKey.readAll())));
    QVERIFY(!keys.contains(UpdateSigning::publicKey(QStringLiteral("test"))));
    // validFile() is signed with the test key, so against the build keys alone it is UnknownKey.
    QCOMPARE(UpdateSignature::verify(validFile(), QStringLiteral("DB.ZIP"), kContent, keys).verdict,
             Verdict::UnknownKey);
}

QTEST_GUILESS_MAIN(TestUpdateSignature)
#include "tst_UpdateSignature.moc"
