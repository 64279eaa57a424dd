/*
 * Decides whether bytes from the update server may be used. signatureFrom turns the HTTP result of
 * a signature request into a SignatureFetch. It asks transportRefusal first, so a certificate or
 * redirect refusal takes the place of the generic connection message. refusal runs the signature
 * check against the trusted keys and maps each failing verdict to its own message. For a valid
 * signature it also compares the signed version with the installed and announced versions. An
 * empty string from refusal or transportRefusal means there is no objection.
 */
#include "core/update/UpdateVerification.h"

#include "core/settings/VersionNumber.h"
#include "core/update/UpdateSignature.h"
#include "core/update/UpdateTexts.h"

namespace UpdateVerification {

SignatureFetch signatureFrom(const HttpClient::Result& result)
{
    SignatureFetch fetch;
    // A request that did not complete is a failure; one that completed with a status above 200
    // leaves bytes as nullopt, the case of a server without the signature file.
    if (!result.completed) {
        fetch.failed = true;
        fetch.errorText = transportRefusal(result);
        if (fetch.errorText.isEmpty())
            fetch.errorText = UpdateTexts::connectionError(result.curlCode, result.errorText);
    } else if (result.statusCode <= 200) {
        fetch.bytes = result.body;
    }
    return fetch;
}

QString refusal(const std::optional<QByteArray>& signatureFile, const QString& fileName,
                const QByteArray& content, const QString& announcedVersion,
                const QString& installedVersion)
{
    using UpdateSignature::Verdict;
    const UpdateSignature::Check check
        = UpdateSignature::verify(signatureFile, fileName, content, UpdateSignature::trustedKeys());
    switch (check.verdict) {
    case Verdict::Missing:
        return UpdateTexts::signatureMissing(fileName);
    case Verdict::Malformed:
        return UpdateTexts::signatureMalformed(fileName);
    case Verdict::UnknownKey:
        return UpdateTexts::signatureUnknownKey(fileName);
    case Verdict::Mismatch:
        return UpdateTexts::signatureMismatch(fileName);
    case Verdict::OtherFile:
        return UpdateTexts::signatureOtherFile(fileName);
    case Verdict::Valid:
        break;
    }
    // Without an announced version (the information file itself) the valid signature is all that
    // is required; the version rules apply only to files the information file announced.
    if (announcedVersion.isEmpty())
        return {};
    // An older file, even one the maker once signed, never replaces a newer one.
    const bool hasInstalled = !installedVersion.trimmed().isEmpty();
    const qint64 installed = hasInstalled ? VersionToNumber(installedVersion) : 0;
    // Equal versions are refused as well: with "2.4" installed, a file signed as "2.4" gets
    // olderThanInstalled. When no installed version is given this test is skipped.
    if (hasInstalled && VersionToNumber(check.signedVersion) <= installed)
        return UpdateTexts::olderThanInstalled(fileName, check.signedVersion, installedVersion);
    // Compared as trimmed text, not as numbers, so the signature must name the announced version
    // exactly as written.
    if (check.signedVersion != announcedVersion.trimmed())
        return UpdateTexts::signatureOtherVersion(fileName, check.signedVersion,
                                                  announcedVersion.trimmed());
    return {};
}

QString transportRefusal(const HttpClient::Result& result)
{
    // The certificate flag is tested before the redirect flag, so a result with both set gives the
    // certificate message.
    if (result.certificateRefused)
        return UpdateTexts::certificateRefused(result.errorText);
    if (result.redirectRefused)
        return UpdateTexts::redirectRefused(result.redirectUrl);
    return {};
}

} // namespace UpdateVerification
