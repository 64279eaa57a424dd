// Every text of the program exists in German and French: the translation files are
// complete, match each other and match what the sources ask for.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One translatable text as read from a .ts file, together with the context it belongs to.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// The identity of a message is context, source and comment joined with the 0x1F separator, so
// "Ctx"+"ab" and "Ctxa"+"b" give different keys.
QString key(const Message& m)
{
    return m.context + QLatin1Char('\x1f') + m.source + QLatin1Char('\x1f') + m.comment;
}

// The text of the current element. lupdate writes characters that XML cannot carry
// (the carriage returns of composed messages) as <byte value="xd"/>.
QString readText(QXmlStreamReader& xml)
{
    QString text;
    // Starts at depth 1 because the caller has just read the element's start tag; it stops after
    // the matching end tag and also takes text from nested elements.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == QLatin1String("byte")) {
                QString value = xml.attributes().value(QLatin1String("value")).toString();
                // lupdate writes hex values as x plus digits; with a 0 in front, toUInt with base
                // 0 reads them as hex, so xd becomes 0xd = 13. A value that cannot be read adds
                // nothing.
                if (value.startsWith(QLatin1Char('x')))
                    value = QStringLiteral("0") + value;
                bool ok = false;
                const uint code = value.toUInt(&ok, 0);
                if (ok)
                    text += QChar(char16_t(code));
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

QList<Message> readTs(const QString& path, QString* error)
{
    // Collects every message that has a translation element, taking the context from the last name
    // element seen. On an open or parse failure it sets error and still returns whatever messages
    // were read so far.
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = readText(xml);
        } else if (name == QLatin1String("message")) {
            // Each message starts from empty fields under the current context, so no comment
            // carries over from the one before.
            current = Message {context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            current.source = readText(xml);
        } else if (name == QLatin1String("comment")) {
            current.comment = readText(xml);
        } else if (name == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = readText(xml);
            // The message is appended when its translation is read, so its source and comment must
            // come before that in the file.
            messages << current;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QString translationsFolder()
{
    // The folder of the .ts files below the source tree named by SENDORA_SOURCE_DIR.
    return qEnvironmentVariable("SENDORA_SOURCE_DIR") + QStringLiteral("/resources/translations");
}

// The set of %N placeholders: "%1 of %2, %1" gives {%1, %2}, so order and repeats don't matter
// when source and translation are compared.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("%\\d+"));
    QSet<QString> found;
    for (const auto& m : re.globalMatch(text))
        found << m.captured();
    return found;
}

// True if some & is followed by a character other than &; && is a literal ampersand and is skipped
// as a pair, and a lone & at the very end is not counted. "Save && &Quit" gives true, "A && B"
// gives false.
bool hasMnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return true;
            ++i;
        }
    }
    return false;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void complete_data();
    void complete();
    void languagesMatchEachOther();
    void sameTextSameTranslation_data();
    void sameTextSameTranslation();
    void filesMatchTheSources();
    void noHomeMadeTrFunctions();
};

void TestTranslations::complete_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

// Every message must be finished (no type), non-blank, keep the same placeholders and have a
// mnemonic exactly when the source has one; where names the failing message.
void TestTranslations::complete()
{
    QFETCH(QString, language);
    QString error;
    const auto messages
        = readTs(translationsFolder() + QStringLiteral("/sendora_%1.ts").arg(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    for (const Message& m : messages) {
        const QByteArray where = (m.context + QStringLiteral(": ") + m.source).toUtf8();
        QVERIFY2(m.type.isEmpty(), where.constData());
        QVERIFY2(!m.translation.trimmed().isEmpty(), where.constData());
        QVERIFY2(placeholders(m.translation) == placeholders(m.source), where.constData());
        QVERIFY2(hasMnemonic(m.translation) == hasMnemonic(m.source), where.constData());
    }
}

void TestTranslations::languagesMatchEachOther()
{
    // error is shared; the second read only writes it on failure, so a failure in either file
    // leaves it non-empty.
    QString error;
    QSet<QString> german;
    for (const Message& m : readTs(translationsFolder() + QStringLiteral("/sendora_de.ts"), &error))
        german << key(m);
    QSet<QString> french;
    for (const Message& m : readTs(translationsFolder() + QStringLiteral("/sendora_fr.ts"), &error))
        french << key(m);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Both files must hold the same contexts, sources and comments.
    QCOMPARE(german, french);
}

void TestTranslations::sameTextSameTranslation_data()
{
    complete_data();
}

// A text with its identifier that several windows show (the service count of the status
// bar, written by the main window and by the selection view) reads the same in all of
// them.
void TestTranslations::sameTextSameTranslation()
{
    QFETCH(QString, language);
    QString error;
    const auto messages
        = readTs(translationsFolder() + QStringLiteral("/sendora_%1.ts").arg(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QHash<QString, Message> first;
    // Only messages with a comment take part; the first translation seen for a given source and
    // comment is the one all later ones must equal, whatever their context.
    for (const Message& m : messages) {
        if (m.comment.isEmpty())
            continue;
        const QString text = m.source + QLatin1Char('\x1f') + m.comment;
        const auto seen = first.constFind(text);
        if (seen == first.constEnd()) {
            first.insert(text, m);
            continue;
        }
        QVERIFY2(seen->translation == m.translation,
                 qPrintable(QStringLiteral("%1 (%2): \"%3\" in %4, \"%5\" in %6")
                                .arg(m.source, m.comment, seen->translation, seen->context,
                                     m.translation, m.context)));
    }
}

void TestTranslations::filesMatchTheSources()
{
    const QString lupdate = qEnvironmentVariable("SENDORA_LUPDATE");
    // Needs an lupdate executable named in SENDORA_LUPDATE; without one the test is skipped rather
    // than failed.
    if (lupdate.isEmpty() || !QFileInfo(lupdate).isExecutable())
        QSKIP("lupdate is not available");

    QTemporaryDir dir;
    const QString extracted = dir.filePath(QStringLiteral("extracted.ts"));
    QProcess process;
    // Extracts all texts of src into a temporary .ts file, without locations and without obsolete
    // entries.
    process.start(lupdate, {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                            QStringLiteral("none"), QStringLiteral("-silent"),
                            qEnvironmentVariable("SENDORA_SOURCE_DIR") + QStringLiteral("/src"),
                            QStringLiteral("-ts"), extracted});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);

    QString error;
    QSet<QString> wanted;
    for (const Message& m : readTs(extracted, &error))
        wanted << key(m);
    QSet<QString> present;
    // Compared with the German file only; languagesMatchEachOther keeps the French file equal to
    // it.
    for (const Message& m : readTs(translationsFolder() + QStringLiteral("/sendora_de.ts"), &error))
        present << key(m);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // missing holds texts that are in the sources but not translated, and stale holds translations
    // whose text is no longer in the sources; both sets must be empty.
    const QSet<QString> missing = wanted - present;
    const QSet<QString> stale = present - wanted;
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("not in the translation files (run the update_translations "
                                       "target and translate): ")
                        + QStringList(missing.values()).join(QStringLiteral(" | "))));
    QVERIFY2(stale.isEmpty(),
             qPrintable(QStringLiteral("no longer in the sources: ")
                        + QStringList(stale.values()).join(QStringLiteral(" | "))));
}

void TestTranslations::noHomeMadeTrFunctions()
{
    // A free function "tr" that forwards to QCoreApplication::translate hides the real
    // context from lupdate: the texts are extracted under one context and looked up
    // under another, so they are never translated. Q_DECLARE_TR_FUNCTIONS(Context) in a
    // small struct, or QCoreApplication::translate with the literal context, keep both
    // in step.
    static const QRegularExpression homeMade(
        QStringLiteral("^\\s*(static\\s+|inline\\s+)*QString\\s+tr\\s*\\("),
        QRegularExpression::MultilineOption);
    // The pattern matches a line that begins, after optional static or inline, with QString tr( in
    // any .cpp or .h file under src; each matching file is listed relative to src.
    const QString root = qEnvironmentVariable("SENDORA_SOURCE_DIR") + QStringLiteral("/src");
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList offenders;
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (homeMade.match(QString::fromUtf8(file.readAll())).hasMatch())
            offenders << QDir(root).relativeFilePath(file.fileName());
    }
    QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_Translations.moc"
