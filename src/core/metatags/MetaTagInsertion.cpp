#include "core/metatags/MetaTagInsertion.h"

#include "core/metatags/MetaTagCommands.h"
#include "core/metatags/TLastInfo.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/HtmlReader.h"
#include "core/platform/HtmlText.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/platform/TextLines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace MetaTagInsertion {
namespace {

// Texts of this file are looked up under one context, which lupdate sees too.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(MetaTagInsertion)
};

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SdError(native(path) + QLatin1String(": ") + file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw SdError(native(path) + QLatin1String(": ") + file.errorString());
    return bytes;
}

// The line break the target uses (its first one), so that inserted lines match it.
QByteArray lineBreakOf(const QByteArray& bytes, const QByteArray& charset)
{
    const qsizetype cr = bytes.indexOf('\r');
    const qsizetype lf = bytes.indexOf('\n');
    QString lineBreak = QStringLiteral("\r\n");
    if (lf >= 0 && (cr < 0 || lf < cr))
        lineBreak = QStringLiteral("\n");
    else if (cr >= 0 && (cr + 1 >= bytes.size() || bytes.at(cr + 1) != '\n')
             && charset != "utf-16le" && charset != "utf-16be")
        lineBreak = QStringLiteral("\r");
    return HtmlText::encode(lineBreak, charset);
}

} // namespace

bool isMetaTagFile(const QStringList& lines)
{
    for (const QString& line : lines) {
        const QString tag = line.trimmed();
        if (tag.isEmpty())
            continue;
        if (!tag.startsWith(QLatin1String("<META NAME"), Qt::CaseInsensitive)
            || !tag.endsWith(QLatin1Char('>')))
            return false;
        // One tag per line: a second tag (a minified page keeps its whole HEAD, title
        // and all, on one line) makes it a page, whose meta tags are read instead.
        for (qsizetype i = 1; i + 1 < tag.size(); ++i) {
            if (tag.at(i) != QLatin1Char('<'))
                continue;
            const QChar next = tag.at(i + 1);
            if (next.isLetter() || next == QLatin1Char('/') || next == QLatin1Char('!')
                || next == QLatin1Char('?'))
                return false;
        }
    }
    return true;
}

bool confirmAndInsert(const QString& sourcePath, const QString& targetPath)
{
    Messages& messages = Platform::messages();
    // The same file also through a symbolic link or "..": inserting a page into itself.
    if (MetaTagCommands::sameFile(sourcePath, targetPath)) {
        messages.error(Tr::tr("Source and target file must not be identical!"));
        return false;
    }
    if (messages.confirm(Tr::tr("Insert meta tags from file %1 into %2?")
                             .arg(native(sourcePath), native(targetPath)))
        != Messages::Result::Yes)
        return false;
    return insertMetaTags(sourcePath, targetPath);
}

bool insertMetaTags(const QString& sourcePath, const QString& targetPath)
{
    Messages& messages = Platform::messages();
    const QStringList sourceLines = TextLines::split(HtmlText::decode(readBytes(sourcePath)).text);
    const QByteArray targetBytes = readBytes(targetPath);
    const HtmlText::Decoded target = HtmlText::decode(targetBytes);
    const HtmlReader::Document targetPage = HtmlReader::read(target.text);

    const bool metaTagFile = isMetaTagFile(sourceLines);
    TLastInfo info;
    if (!metaTagFile
        && !info.ReadFromLines(HtmlReader::metaTagLines(HtmlReader::read(TextLines::join(sourceLines))))) {
        messages.error(Tr::tr("File %1 does not seem to be a valid mtg-file. Only mtg-files may be used!")
                           .arg(native(sourcePath)));
        return false;
    }

    // The HEAD the parser sees, with its start and end tag written out in the file (the
    // start tag may carry attributes).
    if (targetPage.headStartTagEnd < 0 || !targetPage.headEndTagPresent) {
        messages.error(Tr::tr("File %1 contains no valid HEAD section. Meta tags must be pasted into "
                          "HEAD section. Check HTML syntax of the file!")
                           .arg(native(targetPath)));
        return false;
    }
    bool hasNamedMeta = false;
    for (const HtmlReader::Element& meta : targetPage.metas)
        hasNamedMeta = hasNamedMeta || meta.hasAttribute(QLatin1String("name"));
    if (hasNamedMeta
        && messages.confirm(Tr::tr("Target file %1 already contains meta tags. Paste meta tags from %2 "
                               "anyway? (Existing meta tags will not be overwritten.)")
                                .arg(native(targetPath), native(sourcePath)))
            != Messages::Result::Yes)
        return false;

    QStringList lines;
    if (metaTagFile)
        lines = sourceLines;
    else if (!info.GenerateLines(lines))
        return false;

    // Where the new lines go in the target's bytes: right after the head start tag, or
    // after a character set declaration in the head, which must stay the first thing a
    // browser meets. The decoded text maps back to the bytes exactly when re-encoding
    // reproduces them; otherwise (an unusual charset) the bytes are read one character
    // per byte, where every tag stands at its byte offset.
    const QByteArrayView body = QByteArrayView(targetBytes).sliced(target.bomLength);
    qsizetype byteOffset = -1;
    if (HtmlText::encode(target.text, target.charset) == body) {
        byteOffset = target.bomLength
            + HtmlText::encode(target.text.left(targetPage.headInsertAt), target.charset).size();
    } else {
        const HtmlReader::Document bytePage = HtmlReader::read(QString::fromLatin1(body));
        if (bytePage.headInsertAt >= 0)
            byteOffset = target.bomLength + bytePage.headInsertAt;
    }
    if (byteOffset < 0)
        throw SdError(native(targetPath) + QLatin1String(": ") + Tr::tr("The file could not be read."));

    const QByteArray lineBreak = lineBreakOf(body.toByteArray(), target.charset);
    QByteArray inserted = lineBreak;
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        inserted += HtmlText::encode(lines.at(i), target.charset) + lineBreak;

    AtomicFile file(targetPath);
    if (!file.open() || !file.write(QByteArrayView(targetBytes).first(byteOffset))
        || !file.write(inserted) || !file.write(QByteArrayView(targetBytes).sliced(byteOffset))
        || !file.commit())
        throw SdError(native(targetPath) + QLatin1String(": ") + file.errorString());
    return true;
}

} // namespace MetaTagInsertion
