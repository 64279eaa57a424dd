// make-update-info --key PRIVATE.key [-o OUTPUT] [--files FOLDER] [INPUT]
// make-update-info --new-key NAME
// make-update-info --date YYYY-MM-DD[THH:MM[:SS]]
//
// Reads plain update lines (the eleven fields, each closed by ";") from INPUT or standard
// input and writes them enciphered, one per line, to OUTPUT (default "INFO.DAT"). Blank
// lines and lines starting with "#" are left out. Every line is checked by the same
// parser the program uses. OUTPUT is signed with the private key (OUTPUT.sig), and so is
// every file a line names (FILE.sig beside it, carrying the line's version); the files
// are looked for in FOLDER (default: OUTPUT's folder). When a line, a file or the key
// fails, nothing is written.
//
// --new-key writes a new key pair: NAME.key (the private key, readable by its owner
// only) and NAME.pub (the public key, the form SENDORA_UPDATE_PUBLIC_KEYS takes).
// --date prints the release-date number (days since 30 December 1899) for field 11.

#include "core/platform/AtomicFile.h"
#include "core/platform/SdError.h"
#include "core/platform/TDateTime.h"
#include "core/settings/StringCipher.h"
#include "core/update/UpdateInformation.h"
#include "core/update/UpdateServer.h"
#include "core/update/UpdateSignature.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QTextStream>

#include <cstdio>

namespace {

int fail(const QString& text)
{
    std::fprintf(stderr, "make-update-info: %s\n", qPrintable(text));
    return 1;
}

int newKey(const QString& name)
{
    const QString privatePath = name + QStringLiteral(".key");
    const QString publicPath = name + QStringLiteral(".pub");
    for (const QString& path : { privatePath, publicPath }) {
        if (QFileInfo::exists(path))
            return fail(QStringLiteral("%1 exists already; a key is never overwritten").arg(path));
    }
    const QByteArray privateKey = UpdateSignature::newPrivateKey();
    AtomicFile privateFile(privatePath);
    privateFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!privateFile.open() || !privateFile.write(UpdateSignature::privateKeyFileText(privateKey))
        || !privateFile.commit())
        return fail(QStringLiteral("%1: %2").arg(privatePath, privateFile.errorString()));
    QString error;
    if (!AtomicFile::write(
            publicPath,
            UpdateSignature::publicKeyFileText(UpdateSignature::publicKeyOf(privateKey)), &error)) {
        QFile::remove(privatePath);
        return fail(QStringLiteral("%1: %2").arg(publicPath, error));
    }
    std::printf("%s\n%s\n", qPrintable(privatePath), qPrintable(publicPath));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale::c()); // field 11 is written with "." in the input

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes and signs the enciphered update information file and signs the "
                       "update files it names."));
    parser.addHelpOption();
    const QCommandLineOption outputOption({ QStringLiteral("o"), QStringLiteral("output") },
                                          QStringLiteral("The file to write (default INFO.DAT)."),
                                          QStringLiteral("file"), QStringLiteral("INFO.DAT"));
    const QCommandLineOption keyOption({ QStringLiteral("k"), QStringLiteral("key") },
                                       QStringLiteral("The private key to sign with."),
                                       QStringLiteral("file"));
    const QCommandLineOption filesOption(
        QStringLiteral("files"),
        QStringLiteral("The folder of the update files (default: the output's folder)."),
        QStringLiteral("folder"));
    const QCommandLineOption newKeyOption(
        QStringLiteral("new-key"), QStringLiteral("Write a new key pair NAME.key and NAME.pub."),
        QStringLiteral("name"));
    const QCommandLineOption dateOption(QStringLiteral("date"),
                                        QStringLiteral("Print the field-11 number of a date."),
                                        QStringLiteral("date"));
    parser.addOption(outputOption);
    parser.addOption(keyOption);
    parser.addOption(filesOption);
    parser.addOption(newKeyOption);
    parser.addOption(dateOption);
    parser.addPositionalArgument(QStringLiteral("input"),
                                 QStringLiteral("Plain lines (default: standard input)."));
    parser.process(app);

    if (parser.isSet(dateOption)) {
        const QDateTime date = QDateTime::fromString(parser.value(dateOption), Qt::ISODate);
        if (!date.isValid())
            return fail(QStringLiteral("not a date: %1").arg(parser.value(dateOption)));
        std::printf("%s\n", qPrintable(QString::number(TDateTime::fromDateTime(date), 'f', 6)));
        return 0;
    }
    if (parser.isSet(newKeyOption))
        return newKey(parser.value(newKeyOption));

    if (!parser.isSet(keyOption))
        return fail(QStringLiteral("give the private key to sign with (--key FILE)"));
    QFile keyFile(parser.value(keyOption));
    if (!keyFile.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(keyFile.fileName(), keyFile.errorString()));
    const std::optional<QByteArray> privateKey
        = UpdateSignature::readPrivateKeyText(keyFile.read(4096));
    if (!privateKey)
        return fail(QStringLiteral("%1 is not a private key of make-update-info --new-key")
                        .arg(keyFile.fileName()));

    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() > 1)
        return fail(QStringLiteral("give at most one input file"));
    QFile input;
    if (inputs.isEmpty()) {
        if (!input.open(stdin, QIODevice::ReadOnly | QIODevice::Text))
            return fail(QStringLiteral("cannot read standard input"));
    } else {
        input.setFileName(inputs.first());
        if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
            return fail(QStringLiteral("%1: %2").arg(inputs.first(), input.errorString()));
    }

    QStringList enciphered;
    QMap<QString, QString> versionOfFile; // file name -> the version its lines give
    QTextStream in(&input);
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++number;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        tinfodateifelder record;
        if (!ParseUpdateLine(line, record))
            return fail(
                QStringLiteral("line %1 is not a valid update line: %2").arg(number).arg(line));
        const QString version = record.Version.trimmed();
        const auto known = versionOfFile.constFind(record.RemoteFile);
        if (known != versionOfFile.constEnd() && *known != version)
            return fail(QStringLiteral("line %1: %2 was given version %3 before; one file has "
                                       "one version")
                            .arg(number)
                            .arg(record.RemoteFile, *known));
        versionOfFile.insert(record.RemoteFile, version);
        try {
            enciphered.append(EncryptText(line));
        } catch (const SdError& error) {
            return fail(QStringLiteral("line %1: %2").arg(number).arg(error.text()));
        }
    }

    const QString outputPath = parser.value(outputOption);
    const QDir filesFolder(parser.isSet(filesOption) ? parser.value(filesOption)
                                                     : QFileInfo(outputPath).absolutePath());
    QByteArray info;
    for (const QString& line : enciphered)
        info += line.toLatin1() + "\r\n";

    // Everything is signed before the first file is written.
    QList<QPair<QString, QByteArray>> writes;
    for (auto it = versionOfFile.constBegin(); it != versionOfFile.constEnd(); ++it) {
        // The server serves the file under the name the line gives; the folder may hold
        // it in any case.
        QString path = filesFolder.filePath(it.key());
        if (!QFileInfo::exists(path)) {
            const QStringList matches
                = filesFolder.entryList({ it.key() }, QDir::Files, QDir::Name);
            if (matches.size() == 1)
                path = filesFolder.filePath(matches.first());
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
        const UpdateSignature::Signature signature
            = UpdateSignature::sign(*privateKey, it.key(), it.value(), file.readAll());
        if (!UpdateSignature::parse(UpdateSignature::serialize(signature)))
            return fail(QStringLiteral("%1 (version %2): a signed file name holds only letters, "
                                       "digits, \".\", \"_\" and \"-\", a version as well")
                            .arg(it.key(), it.value()));
        writes.append(
            { path + QString(UpdateSignature::kSuffix), UpdateSignature::serialize(signature) });
    }
    writes.append({ outputPath + QString(UpdateSignature::kSuffix),
                    UpdateSignature::serialize(
                        UpdateSignature::sign(*privateKey, QString(UpdateServer::kInfoFileName),
                                              QString(UpdateSignature::kNoVersion), info)) });
    writes.prepend({ outputPath, info });

    for (const auto& [path, bytes] : writes) {
        QString error;
        if (!AtomicFile::write(path, bytes, &error))
            return fail(QStringLiteral("%1: %2").arg(path, error));
    }
    return 0;
}
