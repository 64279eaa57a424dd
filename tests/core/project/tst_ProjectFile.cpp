/*
 * Tests how project containers save and load their project files. The binary component stream is
 * checked byte for byte against a golden fixture, every field is round-tripped, and the text and
 * record forms are read. Cut or malformed input is loaded, and device or disk failures during a
 * save are exercised. Helpers fill projects with known data, serialize a container into memory,
 * compare two projects field by field and find a property's value in a stream by its
 * length-prefixed name. Tests that touch files work in a TestFolder, and the save-failure test
 * narrows the process file size limit with FileSizeLimit so the write stops part way.
 */
#include "core/platform/SdError.h"
#include "core/platform/TDateTime.h"
#include "core/project/SitComponentForm.h"
#include "core/project/SitLegacyForms.h"
#include "core/project/TSdProjectContainer.h"
#include "support/FailDevice.h"
#include "support/TestFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

using Field = TProjektDetails::Field;

namespace {

// The exact SdError text expected when a record cannot be read or a text-form count is refused;
// tests compare it verbatim, so it must match the text the reader throws.
const QString kInvalidFormat = QString::fromUtf8("Die Datei hat kein gültiges Format!");

// Serializes through the same WriteProjects that a save uses, but into an in-memory buffer, so
// byte comparisons need no file; the buffer must be open for writing before the call.
QByteArray bytesOf(const TSdProjectContainer& container)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    container.WriteProjects(buffer);
    return buffer.data();
}

// Compares every field of two projects (except the modified flag, which loading clears).
bool sameProject(const TSdProjectData& a, const TSdProjectData& b, QString* where)
{
    // Stores the name of the first part that differs in *where and returns false, so each check
    // below can end the comparison with one return; where must not be null.
    const auto differs = [where](const QString& what) {
        *where = what;
        return false;
    };
    if (a.URLFehler() != b.URLFehler())
        return differs(QStringLiteral("URLFehler"));
    if (a.ProjectName() != b.ProjectName())
        return differs(QStringLiteral("ProjectName"));
    if (a.ProjectDescription() != b.ProjectDescription())
        return differs(QStringLiteral("ProjectDescription"));
    // Every field is compared both as text and as integer, so a value stored under the wrong kind
    // of field is caught too.
    for (int i = 0; i < TProjektDetails::FieldCount; ++i) {
        const Field f = Field(i);
        if (a.ProjektDetails().Text(f) != b.ProjektDetails().Text(f)
            || a.ProjektDetails().Integer(f) != b.ProjektDetails().Integer(f))
            return differs(TProjektDetails::fieldName(f));
    }
    // Counts are compared first, so the item loop never indexes past the shorter collection; items
    // then compare with their own operator==.
    if (a.AnmeldeStatus().Count() != b.AnmeldeStatus().Count())
        return differs(QStringLiteral("AnmeldeStatus count"));
    for (int i = 0; i < a.AnmeldeStatus().Count(); ++i) {
        if (!(*a.AnmeldeStatus().Items(i) == *b.AnmeldeStatus().Items(i)))
            return differs(QStringLiteral("AnmeldeStatus[%1]").arg(i));
    }
    if (a.Status().Count() != b.Status().Count())
        return differs(QStringLiteral("Status count"));
    for (int i = 0; i < a.Status().Count(); ++i) {
        if (!(*a.Status().Items(i) == *b.Status().Items(i)))
            return differs(QStringLiteral("Status[%1]").arg(i));
    }
    if (a.TextFiles().Count() != b.TextFiles().Count())
        return differs(QStringLiteral("TextFiles count"));
    for (int i = 0; i < a.TextFiles().Count(); ++i) {
        if (!(*a.TextFiles().Items(i) == *b.TextFiles().Items(i)))
            return differs(QStringLiteral("TextFiles[%1]").arg(i));
    }
    return true;
}

// Turns a calendar date and time into the double that TDateTime uses, so expected dates come out
// exactly as the code under test computes them.
double dateTime(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return TDateTime::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
}

// The project that tests/fixtures/project/golden.sit holds (built there byte by byte).
void fillGolden(TSdProjectData& p)
{
    // Every value here must match the fixture bytes, and changing one means changing the fixture;
    // goldenBytes reports the first byte that differs. Age 200, Category -1 and EngineNr 40000
    // each take a different integer width in the stream.
    p.SetProjectName(QStringLiteral("Standard"));
    p.SetProjectDescription(QStringLiteral("Standardprojekt"));
    TProjektDetails& d = p.ProjektDetails();
    d.SetTitle(QStringLiteral("Caf\u00e9"));
    d.SetURL(QStringLiteral("http://example.org/"));
    d.SetKey1(QStringLiteral("web"));
    d.SetKey2(QStringLiteral("seo"));
    d.SetLanguage(12);
    d.SetCategory(-1);
    d.SetFirstname(QStringLiteral("Anna"));
    d.SetLastname(QStringLiteral("Berg"));
    d.SetGreeting(1);
    d.SetAge(200);
    d.SetCountry(221);
    TSDAnmeldeStatusItem* state = p.AnmeldeStatus().Add();
    state->SetText(QStringLiteral("Engine"));
    // 45000.5 and 45000.25 are exact binary fractions, so these dates pass through write and read
    // unchanged.
    state->SetDate(45000.5);
    state->SetNumber(7);
    TStatusberichtItem* entry = p.Status().Add();
    entry->SetSuchdienst(QStringLiteral("Dir"));
    entry->SetDate(45000.25);
    entry->Details().SetFehlermeldung(QStringLiteral("OK"));
    entry->Details().SetFehlercode(200);
    entry->Details().SetEngineNr(40000);
    entry->Details().SetSubmittedURL(QStringLiteral("http://example.org/"));
    TTextFileItem* file = p.TextFiles().Add();
    file->SetTitle(QStringLiteral("index.mtg"));
    file->SetFilePath(QStringLiteral("/home/u/index.mtg"));
}

// The type byte and the data that follow the property name in a stream.
QByteArray valueAfter(const QByteArray& stream, const QByteArray& name)
{
    // Property names are stored after a one-byte length, as the golden landmark with 9 before
    // Geaendert shows, so the key includes that byte.
    const QByteArray key = char(name.size()) + name;
    const qsizetype at = stream.indexOf(key);
    // Returns everything after the name, starting at its type byte, or an empty array when the
    // name does not occur; only the first occurrence is used.
    return at < 0 ? QByteArray() : stream.mid(at + key.size());
}

// Fills every field and collection with values that exercise several encodings: both signs,
// extreme integers, long and non-Latin texts, empty texts and fractional dates.
void fillEverything(TSdProjectData& p)
{
    p.SetURLFehler(true);
    p.SetProjectName(QStringLiteral("Mein Projekt"));
    p.SetProjectDescription(QStringLiteral("Beschreibung mit Umlauten: äöüß"));
    TProjektDetails& d = p.ProjektDetails();
    // Integer fields alternate in sign and grow with the index: field 0 gets 5, field 1 gets
    // -9978, field 2 gets 19951.
    for (int i = 0; i < TProjektDetails::FieldCount; ++i) {
        const Field f = Field(i);
        if (TProjektDetails::isIntegerField(f))
            d.SetInteger(f, (i % 2 ? -1 : 1) * (i * 9973 + 5));
        else
            d.SetText(f, QStringLiteral("%1 é € ").arg(TProjektDetails::fieldName(f)) + QString::number(i));
    }
    // The lines below override some values from the loop: a 300-character title needs more than a
    // one-byte length, other texts use Cyrillic and Japanese characters, and INT_MIN and INT_MAX
    // test the widest integers.
    d.SetTitle(QString(300, u't'));
    d.SetDescriptionLong(QStringLiteral("Русский текст и 日本語"));
    d.SetCity(QStringLiteral("東京"));
    d.SetAKeywords(QStringLiteral("edited, by, hand"));
    d.SetNameVorname(QStringLiteral("Berg, Anna"));
    d.SetAge(INT_MIN);
    d.SetCategory(INT_MAX);
    for (int i = 0; i < 4; ++i) {
        TSDAnmeldeStatusItem* s = p.AnmeldeStatus().Add();
        s->SetText(QStringLiteral("Engine %1 ü").arg(i));
        // Item 0 keeps the zero date; the others add whole days plus a few seconds to a fixed
        // afternoon.
        s->SetDate(i == 0 ? 0.0 : dateTime(2023, 3, 14, 13, 30, i) + i);
        s->SetNumber(i * 1000);
        s->SetCode(-i);
        // Item 2 gets a null comment and, below, status item 3 an empty Suchdienst, so empty texts
        // inside collections are round-tripped too.
        s->SetComment(i == 2 ? QString() : QStringLiteral("comment %1").arg(i));
    }
    for (int i = 0; i < 5; ++i) {
        TStatusberichtItem* e = p.Status().Add();
        e->SetSuchdienst(i == 3 ? QString() : QStringLiteral("Dienst %1").arg(i));
        // Steps of 0.001 day give dates just before 2000 whose fractions are not exact in binary.
        e->SetDate(dateTime(1999, 12, 31, 23, 59, 59) + i * 0.001);
        e->Details().SetFehlermeldung(QStringLiteral("Fehler ä %1").arg(i));
        e->Details().SetFehlercode(i == 1 ? 10060 : 200 - i);
        e->Details().SetEngineNr(700 - i);
        e->Details().SetURLAnmeldeseite(QStringLiteral("http://dir%1.example/add").arg(i));
        e->Details().SetPfadAntwortSeite(i % 2 ? QString() : QStringLiteral("/h/HTML/r_%1.html").arg(i));
        e->Details().SetSubmittedURL(QStringLiteral("http://example.org/"));
    }
    for (int i = 0; i < 3; ++i) {
        TTextFileItem* t = p.TextFiles().Add();
        t->SetTitle(QStringLiteral("seite%1.mtg").arg(i));
        t->SetFilePath(QStringLiteral("/home/ü/seite%1.mtg").arg(i));
    }
}

// Lowers the soft file size limit for its lifetime and, when destroyed, restores both the saved
// limit and the SIGXFSZ handler.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Ignoring SIGXFSZ is required: with the default action the process would be killed when a
        // write passes the limit, while ignored the write fails with an error the saver can
        // report.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        // Only the current limit changes; the hard limit stays as saved, so the destructor can
        // raise the soft limit back.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved {};
    void (*m_handler)(int) = nullptr;
};

} // namespace

// QTest runs the private slots in declared order; each slot ending in _data fills the rows for the
// slot of the same name without the suffix, which runs once per row.
class TestProjectFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void goldenBytes();
    void goldenReads();
    void defaultProjectWritesNoEmptyTexts();
    void valueTypes_data();
    void valueTypes();
    void extendedFloat_data();
    void extendedFloat();
    void twoProjectsInOneFile();
    void savingWritesTheModifiedFlagAndClearsIt();
    void textForm();
    void textFormWithoutEndLine();
    void textFormDates_data();
    void textFormDates();
    void recordForm();
    void recordFormEmptyAge();
    void loading_data();
    void loading();
    void everyTruncationLoads();
    void writerReportsDeviceFailure_data();
    void writerReportsDeviceFailure();
    void failedSaveKeepsOldFile();
    void saveIntoMissingFolder();
    void missingFile();
    void loadOnCreate();
};

// Row 0 saves a freshly created default project, row 1 a project filled by fillEverything.
void TestProjectFile::roundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("new default project") << 0;
    QTest::newRow("every field, accents, long and non-Latin texts, dates, collections") << 1;
}

void TestProjectFile::roundTrip()
{
    QFETCH(int, kind);
    TestFolder dir;
    TSdProjectContainer saved;
    // The modified flag is set so the file records it as true; a successful save clears it, and
    // loading reads the project back unmodified.
    TSdProjectData* original = saved.NewDefaultProject(2);
    if (kind == 1)
        fillEverything(*original);
    original->SetGeaendert(true);
    saved.SetFilename(dir.filePath(QStringLiteral("p.sit")));
    saved.SaveProjects();
    QVERIFY(!saved.AnyModified());

    TSdProjectContainer loaded;
    loaded.SetFilename(saved.Filename());
    loaded.LoadProjects();
    QCOMPARE(loaded.ProjectCount(), 1);
    QVERIFY(!loaded.Project(0)->Geaendert());
    QString where;
    QVERIFY2(sameProject(*original, *loaded.Project(0), &where), qPrintable(where));
    // What was read writes the same bytes again (with the flag as it was when saved).
    loaded.Project(0)->SetGeaendert(true);
    // Setting the flag again restores the state at save time, so the rewritten stream must be
    // identical to the file on disk.
    QCOMPARE(bytesOf(loaded), dir.read(QStringLiteral("p.sit")));
}

// Writes the golden project and compares it byte for byte with the fixture.
void TestProjectFile::goldenBytes()
{
    TSdProjectContainer container;
    fillGolden(*container.AddProject());
    const QByteArray expected = TestFolder::fixtureBytes(QStringLiteral("project/golden.sit"));
    const QByteArray actual = bytesOf(container);
    if (actual != expected) {
        // On a mismatch, finds the first differing offset and shows 16 bytes of each side from
        // there in hex, to locate the field that changed.
        qsizetype i = 0;
        while (i < qMin(actual.size(), expected.size()) && actual[i] == expected[i])
            ++i;
        QFAIL(qPrintable(QStringLiteral("first difference at byte %1: written %2, expected %3")
                             .arg(i)
                             .arg(QString::fromLatin1(actual.mid(i, 16).toHex(' ')),
                                  QString::fromLatin1(expected.mid(i, 16).toHex(' ')))));
    }
    // The landmarks, spelled out.
    QVERIFY(actual.startsWith(QByteArray("TPF0\x0eTSdProjectData\x00\x09Geaendert\x08"
                                         "\x09URLFehler\x08",
                                         4 + 15 + 1 + 10 + 1 + 10 + 1)));
    // The stream must begin with the signature TPF0, the class name after its length byte 14, one
    // zero byte, then Geaendert and URLFehler each with value byte 8; the literal's size of 42 is
    // given explicitly because it contains a zero byte. The stream must end with four zero bytes.
    QVERIFY(actual.endsWith(QByteArray("\x00\x00\x00\x00", 4)));
    // Integer widths: 200 is written as type 3 with the two little-endian bytes c8 00, 40000
    // (0x9c40) as type 4 with four bytes, and -1 as type 2 with the single byte ff.
    QCOMPARE(valueAfter(actual, "ProjektDetails.Age").left(3), QByteArray("\x03\xc8\x00", 3));
    QCOMPARE(valueAfter(actual, "Details.EngineNr").left(5), QByteArray("\x04\x40\x9c\x00\x00", 5));
    QCOMPARE(valueAfter(actual, "ProjektDetails.Category").left(2), QByteArray("\x02\xff", 2));
}

// Reads the fixture from memory and expects exactly what fillGolden builds, so reader and writer
// agree on the format.
void TestProjectFile::goldenReads()
{
    TSdProjectContainer expected;
    fillGolden(*expected.AddProject());
    TSdProjectContainer container;
    container.ReadProjects(TestFolder::fixtureBytes(QStringLiteral("project/golden.sit")));
    QCOMPARE(container.ProjectCount(), 1);
    QString where;
    QVERIFY2(sameProject(*expected.Project(0), *container.Project(0), &where), qPrintable(where));
    // The status date is also checked on its own as the exact double.
    QCOMPARE(container.Project(0)->Status().Items(0)->Date(), 45000.25);
}

// A new default project writes no empty text: every text field's name must be absent from the
// stream, while every integer field must be present.
void TestProjectFile::defaultProjectWritesNoEmptyTexts()
{
    TSdProjectContainer container;
    container.NewDefaultProject(3);
    const QByteArray stream = bytesOf(container);
    for (int i = 0; i < TProjektDetails::FieldCount; ++i) {
        const Field f = Field(i);
        const QByteArray name = "ProjektDetails." + TProjektDetails::fieldName(f).toString().toLatin1();
        QCOMPARE(valueAfter(stream, name).isEmpty(), !TProjektDetails::isIntegerField(f));
    }
    // The default country is written as one-byte integer type 2 followed by 0x45.
    QCOMPARE(valueAfter(stream, "ProjektDetails.country").left(2), QByteArray("\x02\x45", 2));
    // The three collections close the stream, each as type 14 followed by a zero byte for no
    // items, and two zero bytes end it; the size is spelled out because the literal contains zero
    // bytes.
    QVERIFY(stream.endsWith(QByteArray("\x0d" "AnmeldeStatus\x0e\x00\x06Status\x0e\x00"
                                       "\x09TextFiles\x0e\x00\x00\x00",
                                       14 + 2 + 7 + 2 + 10 + 4)));
}

// In these rows, ages -128 to 127 take type 2 with one byte, 128 and -129 type 3 with two, and
// 40000 and -32769 type 4 with four. ASCII titles up to 255 characters take type 6 with a one-byte
// length, while 300 takes type 12 with a four-byte length (0x012c). Texts mixing ASCII with other
// characters take type 20 with a UTF-8 byte count (5 for Café). Texts without ASCII take type 18
// with a character count and UTF-16 units.
void TestProjectFile::valueTypes_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("age");
    QTest::addColumn<QByteArray>("titleValue"); // the start of the value
    QTest::addColumn<QByteArray>("ageValue");
    QTest::newRow("ASCII, 100") << QStringLiteral("Plain") << 100
                                << QByteArray("\x06\x05Plain") << QByteArray("\x02\x64");
    QTest::newRow("255 ASCII, 200") << QString(255, u'a') << 200
                                    << QByteArray("\x06\xff" "aa") << QByteArray("\x03\xc8\x00", 3);
    QTest::newRow("300 ASCII, 40000") << QString(300, u'a') << 40000
                                      << QByteArray("\x0c\x2c\x01\x00\x00" "aa", 7)
                                      << QByteArray("\x04\x40\x9c\x00\x00", 5);
    QTest::newRow("accented, -128") << QStringLiteral("Café") << -128
                                    << QByteArray("\x14\x05\x00\x00\x00" "Caf\xc3\xa9", 9)
                                    << QByteArray("\x02\x80");
    QTest::newRow("accented only, -129") << QStringLiteral("é") << -129
                                         << QByteArray("\x12\x01\x00\x00\x00\xe9\x00", 7)
                                         << QByteArray("\x03\x7f\xff");
    QTest::newRow("Japanese, 127") << QStringLiteral("日本") << 127
                                   << QByteArray("\x12\x02\x00\x00\x00\xe5\x65\x2c\x67", 9)
                                   << QByteArray("\x02\x7f");
    QTest::newRow("Cyrillic and ASCII, 128") << QStringLiteral("Привет ok") << 128
                                             << QByteArray("\x14\x0f\x00\x00\x00", 5)
                                             << QByteArray("\x03\x80\x00", 3);
    QTest::newRow("euro sign, -32769") << QStringLiteral("€") << -32769
                                       << QByteArray("\x12\x01\x00\x00\x00\xac\x20", 7)
                                       << QByteArray("\x04\xff\x7f\xff\xff", 5);
}

// After checking the encoded bytes, reads the stream back and expects the same title and age, so
// every encoding is decoded as well.
void TestProjectFile::valueTypes()
{
    QFETCH(QString, title);
    QFETCH(int, age);
    QFETCH(QByteArray, titleValue);
    QFETCH(QByteArray, ageValue);
    TSdProjectContainer container;
    TSdProjectData* p = container.AddProject();
    p->ProjektDetails().SetTitle(title);
    p->ProjektDetails().SetAge(age);
    const QByteArray stream = bytesOf(container);
    QCOMPARE(valueAfter(stream, "ProjektDetails.Title").left(titleValue.size()).toHex(' '),
             titleValue.toHex(' '));
    QCOMPARE(valueAfter(stream, "ProjektDetails.Age").left(ageValue.size()).toHex(' '),
             ageValue.toHex(' '));

    TSdProjectContainer loaded;
    loaded.ReadProjects(stream);
    QCOMPARE(loaded.Project(0)->ProjektDetails().Title(), title);
    QCOMPARE(loaded.Project(0)->ProjektDetails().Age(), age);
}

// Rows with bytes check the exact 10-byte encoding; the rest only check that decoding gives back
// the same double. In the given bytes, the first eight hold a little-endian mantissa with its top
// bit set and the last two the exponent: 0x3fff for 1, 0x3ffe for 0.5 and 0xc000 for -2, where the
// top bit is the sign.
void TestProjectFile::extendedFloat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("encoded"); // empty: round trip only
    QTest::newRow("1") << 1.0 << QByteArray::fromHex("0000000000000080ff3f");
    QTest::newRow("-2") << -2.0 << QByteArray::fromHex("000000000000008000c0");
    QTest::newRow("0") << 0.0 << QByteArray(10, '\0');
    QTest::newRow("0.5") << 0.5 << QByteArray::fromHex("0000000000000080fe3f");
    QTest::newRow("date with time") << dateTime(2024, 2, 29, 17, 45, 12) << QByteArray();
    QTest::newRow("before 1899") << -693593.75 << QByteArray();
    // The smallest subnormal and the largest double check that no precision or range is lost when
    // a value passes through the 10-byte form.
    QTest::newRow("smallest subnormal") << 4.9406564584124654e-324 << QByteArray();
    QTest::newRow("largest") << 1.7976931348623157e308 << QByteArray();
    QTest::newRow("one third") << 1.0 / 3.0 << QByteArray();
}

void TestProjectFile::extendedFloat()
{
    QFETCH(double, value);
    QFETCH(QByteArray, encoded);
    const auto bytes = SitComponentForm::encodeExtended(value);
    if (!encoded.isEmpty())
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes.data()), 10).toHex(), encoded.toHex());
    const double back = SitComponentForm::decodeExtended(bytes.data());
    // Compares the bits rather than using QCOMPARE, whose fuzzy comparison of doubles would accept
    // a slightly different result.
    QCOMPARE(std::memcmp(&back, &value, sizeof value), 0);
}

// The two projects are written one after the other, each with its own signature; the file must
// begin with the golden fixture, so adding a second project leaves the first one's bytes
// unchanged.
void TestProjectFile::twoProjectsInOneFile()
{
    TestFolder dir;
    TSdProjectContainer container;
    fillGolden(*container.AddProject());
    TSdProjectData* second = container.AddProject();
    second->SetProjectName(QStringLiteral("Zweites"));
    second->Status().Add()->SetSuchdienst(QStringLiteral("x"));
    container.SetFilename(dir.filePath(QStringLiteral("two.sit")));
    container.SaveProjects();
    const QByteArray file = dir.read(QStringLiteral("two.sit"));
    QCOMPARE(file.count("TPF0"), 2);
    QVERIFY(file.startsWith(TestFolder::fixtureBytes(QStringLiteral("project/golden.sit"))));

    TSdProjectContainer loaded;
    loaded.SetFilename(container.Filename());
    loaded.LoadProjects();
    QCOMPARE(loaded.ProjectCount(), 2);
    QString where;
    QVERIFY2(sameProject(*container.Project(0), *loaded.Project(0), &where), qPrintable(where));
    QVERIFY2(sameProject(*container.Project(1), *loaded.Project(1), &where), qPrintable(where));
}

// Both the project's flag and the container's are set; the file must record Geaendert with value
// byte 9, where the unset golden project shows 8, and saving must clear both flags.
void TestProjectFile::savingWritesTheModifiedFlagAndClearsIt()
{
    TestFolder dir;
    TSdProjectContainer container;
    container.AddProject()->SetGeaendert(true);
    container.SetAllModified(true);
    container.SetFilename(dir.filePath(QStringLiteral("m.sit")));
    container.SaveProjects();
    QCOMPARE(valueAfter(dir.read(QStringLiteral("m.sit")), "Geaendert").left(1), QByteArray("\x09"));
    QVERIFY(!container.Modified());
    QVERIFY(!container.AnyModified());
}

// Reads the text-form fixture, which holds two projects; unlike the record form, it leaves every
// project unmodified.
void TestProjectFile::textForm()
{
    TSdProjectContainer c;
    c.ReadProjects(TestFolder::fixtureBytes(QStringLiteral("project/text-form.sit")));
    QCOMPARE(c.ProjectCount(), 2);
    QVERIFY(!c.AnyModified());

    const TSdProjectData& a = *c.Project(0);
    QCOMPARE(a.ProjectName(), QStringLiteral("A B"));
    QCOMPARE(a.ProjectDescription(), QStringLiteral("first one"));
    const TProjektDetails& d = a.ProjektDetails();
    QCOMPARE(d.Title(), QStringLiteral("Café Olé")); // Windows-1252 bytes
    // AKeywords is read before the keys, NameVorname after the names.
    QCOMPARE(d.AKeywords(), QStringLiteral("alpha, gamma"));
    QCOMPARE(d.NameVorname(), QStringLiteral("Berg, Anna"));
    QCOMPARE(d.Age(), 41);
    QCOMPARE(d.country(), 81);
    QCOMPARE(d.Category(), 0); // "x1" is not a number
    QCOMPARE(a.AnmeldeStatus().Count(), 1);
    QCOMPARE(a.AnmeldeStatus().Items(0)->Text(), QStringLiteral("Engine"));
    QCOMPARE(a.AnmeldeStatus().Items(0)->Number(), 7);
    QCOMPARE(a.AnmeldeStatus().Items(0)->Date(), dateTime(2023, 3, 14, 13, 30));
    QCOMPARE(a.Status().Count(), 2);
    QCOMPARE(a.Status().Items(0)->Suchdienst(), QStringLiteral("Dir one"));
    QCOMPARE(a.Status().Items(0)->Date(), dateTime(2023, 3, 14));
    QCOMPARE(a.Status().Items(0)->Details().Fehlercode(), 200);
    QCOMPARE(a.Status().Items(0)->Details().Fehlermeldung(), QStringLiteral("OK"));
    QCOMPARE(a.Status().Items(1)->Date(), dateTime(1999, 12, 31, 23, 59, 59));
    QCOMPARE(a.Status().Items(1)->Details().Fehlercode(), -1);
    QCOMPARE(a.TextFiles().Count(), 0);

    const TSdProjectData& b = *c.Project(1);
    QCOMPARE(b.ProjectName(), QStringLiteral("CD"));
    QCOMPARE(b.ProjektDetails().Title(), QStringLiteral("Second"));
    QCOMPARE(b.ProjektDetails().AKeywords(), QStringLiteral("beta"));
    QCOMPARE(b.TextFiles().Count(), 1);
    QCOMPARE(b.TextFiles().Items(0)->FilePath(), QStringLiteral("/x/a.mtg"));
    // No description line in the second project leaves its description empty.
    QCOMPARE(b.ProjectDescription(), QString());
}

void TestProjectFile::textFormWithoutEndLine()
{
    QByteArray bytes = TestFolder::fixtureBytes(QStringLiteral("project/text-form.sit"));
    // Deletes the first project's end line, including its CRLF, from the fixture.
    bytes.replace("/*** End project info for: A B ***/\r\n", "");
    TSdProjectContainer c;
    c.ReadProjects(bytes);
    // The first project has no end line: it is read, and reading stops after it.
    QCOMPARE(c.ProjectCount(), 1);
    QCOMPARE(c.Project(0)->ProjectName(), QStringLiteral("A B"));
    QCOMPARE(c.Project(0)->Status().Count(), 2);
}

// English expects month first with an optional 12-hour suffix, where 12 AM is midnight and 23
// means 2023. German expects dots and French slashes, both with day first, and seconds may be left
// out. Month 14 and hour 25 must be rejected.
void TestProjectFile::textFormDates_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected"); // -1: does not parse
    const double lunch = dateTime(2023, 3, 14, 13, 30);
    QTest::newRow("en with PM") << int(QLocale::English) << "3/14/2023 1:30:00 PM" << lunch;
    QTest::newRow("en 12 AM") << int(QLocale::English) << "3/14/2023 12:00 AM" << dateTime(2023, 3, 14);
    QTest::newRow("en date only") << int(QLocale::English) << "03/14/2023" << dateTime(2023, 3, 14);
    QTest::newRow("en two-digit year") << int(QLocale::English) << "3/14/23" << dateTime(2023, 3, 14);
    QTest::newRow("de") << int(QLocale::German) << "14.03.2023 13:30:00" << lunch;
    QTest::newRow("de without seconds") << int(QLocale::German) << "14.03.2023 13:30" << lunch;
    QTest::newRow("fr") << int(QLocale::French) << "14/03/2023 13:30:00" << lunch;
    QTest::newRow("en day first") << int(QLocale::English) << "14/03/2023" << -1.0;
    QTest::newRow("de with slashes") << int(QLocale::German) << "14/03/2023" << -1.0;
    QTest::newRow("empty") << int(QLocale::English) << "" << -1.0;
    QTest::newRow("bad time") << int(QLocale::German) << "14.03.2023 25:00" << -1.0;
    QTest::newRow("garbage") << int(QLocale::French) << "jamais" << -1.0;
}

void TestProjectFile::textFormDates()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(double, expected);
    // The language comes through as an int column and is turned back into a QLocale; value_or(-1)
    // makes a wrongly failed parse show up as a plain mismatch.
    const auto parsed = SitLegacyForms::parseDateTime(text, QLocale(QLocale::Language(language)));
    if (expected < 0)
        QVERIFY(!parsed);
    else
        QCOMPARE(parsed.value_or(-1), expected);
}

// Reads the record-form fixture, which holds a single project.
void TestProjectFile::recordForm()
{
    TSdProjectContainer c;
    c.ReadProjects(TestFolder::fixtureBytes(QStringLiteral("project/record.sit")));
    QCOMPARE(c.ProjectCount(), 1);
    const TSdProjectData& p = *c.Project(0);
    QVERIFY(p.Geaendert()); // an import: the user is to save it in the new form
    const TProjektDetails& d = p.ProjektDetails();
    QCOMPARE(d.Firstname(), QStringLiteral("Anna"));
    QCOMPARE(d.Lastname(), QStringLiteral("Berg"));
    QCOMPARE(d.Title_person(), QStringLiteral("Dr."));
    QCOMPARE(d.Postcode(), QStringLiteral("80331"));
    QCOMPARE(d.City(), QStringLiteral("München"));
    QCOMPARE(d.Title(), QStringLiteral("Old site"));
    QCOMPARE(d.URL(), QStringLiteral("http://old.example/"));
    QCOMPARE(d.Age(), 37);
    QCOMPARE(d.Language(), 16);
    QCOMPARE(d.webtype(), 3);
    QCOMPARE(d.Category(), 42);
    QCOMPARE(d.country(), 81);
    QCOMPARE(d.Greeting(), 2);
    QCOMPARE(d.Key1(), QStringLiteral("one"));
    QCOMPARE(d.Key3(), QStringLiteral("three"));
    // The keys are copied after AKeywords, the stored name after the names.
    QCOMPARE(d.AKeywords(), QStringLiteral("one, three"));
    QCOMPARE(d.NameVorname(), QStringLiteral("Anna Berg (record)"));
}

void TestProjectFile::recordFormEmptyAge()
{
    QByteArray bytes = TestFolder::fixtureBytes(QStringLiteral("project/record.sit"));
    // Zeroing this one byte of the record must make the whole read fail with the invalid-format
    // text and leave no project, so a bad record is never half imported.
    bytes[930] = 0;
    TSdProjectContainer c;
    try {
        c.ReadProjects(bytes);
        QFAIL("no error");
    } catch (const SdError& e) {
        QCOMPARE(e.text(), kInvalidFormat);
    }
    QCOMPARE(c.ProjectCount(), 0);
}

void TestProjectFile::loading_data()
{
    // projects: the number of projects afterwards; error: the text of the error, or
    // "*" for any non-empty text, or empty for no error.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("projects");
    QTest::addColumn<QString>("error");
    const QByteArray golden = TestFolder::fixtureBytes(QStringLiteral("project/golden.sit"));
    // The 20-byte start of a component stream: signature, class name and the zero byte after it.
    // Its size is given because of that zero byte; rows built on it test lengths that reach past
    // the data.
    const QByteArray head = QByteArray("TPF0\x0eTSdProjectData\x00", 20);
    const QString readError = QStringLiteral("Read beyond end of file");

    // Input that ends early loads what was read without error; a wrong signature, class, name,
    // type or structure throws readError and keeps no project.
    QTest::newRow("empty file") << QByteArray() << 0 << QString();
    QTest::newRow("cut inside the signature") << QByteArray("TP") << 0 << QString();
    QTest::newRow("wrong signature") << QByteArray("TPF1" + golden.mid(4)) << 0 << readError;
    QTest::newRow("other class")
        << QByteArray(golden).replace("TSdProjectData", "TSdProjectDatX") << 0 << readError;
    QTest::newRow("unknown property")
        << QByteArray(golden).replace("URLFehler", "URLFehlxr") << 0 << readError;
    // A name differing only in case still matches its property.
    QTest::newRow("property names ignore case")
        << QByteArray(golden).replace("URLFehler", "urlfehler") << 1 << QString();
    QTest::newRow("wrong value type")
        << QByteArray(golden).replace(QByteArray("\x09URLFehler\x08"), QByteArray("\x09URLFehler\x02\x01"))
        << 0 << readError;
    QTest::newRow("text for an integer")
        << QByteArray(golden).replace(QByteArray("Age\x03\xc8\x00", 6), QByteArray("Age\x06\x01x", 6))
        << 0 << readError;
    // Replacing the final zero byte with 1 must fail the read.
    QTest::newRow("children") << QByteArray(golden.chopped(1) + "\x01") << 0 << readError;
    // The length bytes 00 94 35 77 are little-endian 0x77359400, that is 2,000,000,000; with only
    // four bytes left the text counts as cut and the project loads without error.
    QTest::newRow("2,000,000,000 long text in 40 bytes")
        << QByteArray(head + "\x0bProjectName\x0c\x00\x94\x35\x77" "abcd") << 1 << QString();
    QTest::newRow("2,000,000,000 wide text")
        << QByteArray(head + "\x0bProjectName\x12\x00\x94\x35\x77" "abcd") << 1 << QString();
    // Length bytes ff ff ff ff form a negative length, which is an error rather than a cut.
    QTest::newRow("negative length")
        << QByteArray(head + "\x0bProjectName\x0c\xff\xff\xff\xff" "abcd") << 0 << readError;
    QTest::newRow("short string past the end")
        << QByteArray(head + "\x0bProjectName\x06\xff" "abc") << 1 << QString();
    // 0x30 announces a 48-character name, but only four bytes follow.
    QTest::newRow("property name past the end") << QByteArray(head + "\x30Geae") << 1 << QString();
    QTest::newRow("collection without its end byte")
        << golden.left(golden.indexOf("\x06Status")) << 1 << QString();
    // Replacing the item's list-begin byte 1 with 6 must fail the read.
    QTest::newRow("item without list begin")
        << QByteArray(golden).replace(QByteArray("\x0e\x01\x04Text"), QByteArray("\x0e\x06\x04Text"))
        << 0 << readError;
    // Bytes 2 and 5 form a one-byte integer before the list begin, which the reader must accept
    // ahead of an item.
    QTest::newRow("items with order numbers")
        << QByteArray(golden).replace(QByteArray("\x0e\x01\x04Text"), QByteArray("\x0e\x02\x05\x01\x04Text"))
        << 1 << QString();
    // The first project stays loaded even though the bytes after it throw.
    QTest::newRow("good project, then garbage") << QByteArray(golden + "garbage") << 1 << readError;
    // The record form reads from the first byte of the file; here its Age is no number.
    QTest::newRow("good project, then record-sized garbage")
        << QByteArray(golden + TestFolder::fixtureBytes(QStringLiteral("project/record.sit")))
        << 0 << kInvalidFormat;
    // A record-form file one byte short is an error rather than a partial load.
    QTest::newRow("record one byte short")
        << TestFolder::fixtureBytes(QStringLiteral("project/record.sit")).chopped(1) << 0 << readError;
    // A text-form collection count of two billion throws the invalid-format text, while the
    // project begun by the line before it remains.
    QTest::newRow("huge collection count in text form")
        << QByteArray("/*** Start project info for: X ***/\r\nX.Status=2000000000\r\n") << 1 << kInvalidFormat;
    QTest::newRow("text-form date that does not parse")
        << QByteArray("/*** Start x: P ***/\r\nP.Status=1\r\nP.Status[0].Date=soon\r\n") << 1
        << QStringLiteral("'soon' is not a valid date and time");
    // A text form that stops inside its first start line still yields one project and no error.
    QTest::newRow("text form, start line only") << QByteArray("/*** Start") << 1 << QString();
    // The text form is recognized only at the first byte; with a leading space the input is read
    // as a component stream and fails.
    QTest::newRow("start line not at the first character")
        << QByteArray(" /*** Start project info for: X ***/\r\n") << 0 << readError;
}

// Runs ReadProjects on each row's bytes. thrown stays empty when nothing is thrown, and any
// SdError must carry a text. The project count is checked after an error too, so projects read
// before the error must be kept.
void TestProjectFile::loading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, projects);
    QFETCH(QString, error);
    TSdProjectContainer c;
    QString thrown;
    try {
        c.ReadProjects(bytes);
    } catch (const SdError& e) {
        thrown = e.text();
        QVERIFY(!thrown.isEmpty());
    }
    QCOMPARE(thrown, error);
    QCOMPARE(c.ProjectCount(), projects);
}

void TestProjectFile::everyTruncationLoads()
{
    // Wherever the data ends, the component form is accepted with what was read.
    const QByteArray golden = TestFolder::fixtureBytes(QStringLiteral("project/golden.sit"));
    // Two copies of the golden stream are cut at every length from 0 up to one byte short of both,
    // and no cut may throw.
    const QByteArray two = golden + golden;
    for (qsizetype n = 0; n < two.size(); ++n) {
        TSdProjectContainer c;
        try {
            c.ReadProjects(two.left(n));
        } catch (const SdError& e) {
            QFAIL(qPrintable(QStringLiteral("cut at %1: %2").arg(n).arg(e.text())));
        }
        // A second project may appear only once more than 19 bytes of the second copy are present,
        // that is, the whole 20-byte start that loading_data calls head.
        QVERIFY(c.ProjectCount() <= (n > golden.size() + 19 ? 2 : 1));
        // Only the ends of whole projects are complete files; a cut one keeps the
        // project it ended in modified.
        const bool whole = n == 0 || n == golden.size();
        // LoadedIncomplete must be false only for no bytes or exactly one whole project.
        QCOMPARE(c.LoadedIncomplete(), !whole);
        if (!whole && c.ProjectCount() > 0)
            QVERIFY(c.Project(c.ProjectCount() - 1)->Geaendert());
        if (whole)
            QVERIFY(!c.AnyModified());
    }
}

// Each row sets how many bytes the device takes before failing, and the test expects each limit to
// fall inside the stream that twenty thousand extra status entries make large. The last row's
// limit is not used.
void TestProjectFile::writerReportsDeviceFailure_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("fails");
    QTest::newRow("nothing") << qint64(0) << true;
    QTest::newRow("signature") << qint64(3) << true;
    QTest::newRow("first buffer") << qint64(65536) << true;
    QTest::newRow("late") << qint64(400000) << true;
    QTest::newRow("room enough") << qint64(1) << false;
}

void TestProjectFile::writerReportsDeviceFailure()
{
    QFETCH(qint64, limit);
    QFETCH(bool, fails);
    TSdProjectContainer c;
    TSdProjectData* p = c.AddProject();
    fillEverything(*p);
    for (int i = 0; i < 20000; ++i)
        p->Status().Add()->SetSuchdienst(QStringLiteral("entry %1").arg(i));
    const QByteArray whole = bytesOf(c);
    // Failing rows get their limit; the passing row allows exactly the stream's size, so the write
    // must fit with no spare byte.
    FailDevice device(fails ? limit : whole.size());
    device.open(QIODevice::WriteOnly);
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(SdError, c.WriteProjects(device));
        // The writer must throw SdError and must not have pushed more than the limit into the
        // device.
        QVERIFY(device.written().size() <= limit);
    } else {
        c.WriteProjects(device);
        QCOMPARE(device.written(), whole);
    }
}

// Saves over an existing file under a 4096-byte file size limit; two thousand status entries make
// the stream larger, so the save fails part way.
void TestProjectFile::failedSaveKeepsOldFile()
{
    TestFolder dir;
    const QByteArray old = TestFolder::fixtureBytes(QStringLiteral("project/golden.sit"));
    const QString path = dir.write(QStringLiteral("site.sit"), old);
    TSdProjectContainer c;
    c.SetFilename(path);
    TSdProjectData* p = c.AddProject();
    for (int i = 0; i < 2000; ++i)
        p->Status().Add()->SetSuchdienst(QStringLiteral("entry %1").arg(i));
    c.SetAllModified(true);

    QString error;
    {
        // The file size limit makes the write fail half-way, as a full disk would.
        FileSizeLimit limit(4096);
        try {
            c.SaveProjects();
        } catch (const SdError& e) {
            error = e.text();
        }
    }
    // The error names the file using the platform's separators.
    QVERIFY(error.startsWith(QStringLiteral("The file %1 cannot be written: ")
                                 .arg(QDir::toNativeSeparators(path))));
    // The old file must be unchanged and, counting hidden files, be the only file left in the
    // folder, so a failed save leaves no partial file behind; the modified flags stay set because
    // nothing was saved.
    QCOMPARE(dir.read(QStringLiteral("site.sit")), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("site.sit") });
    QVERIFY(c.Modified());
    QVERIFY(c.AnyModified());

    // Without the limit the same save succeeds, writes exactly the in-memory stream and clears the
    // flags.
    const QByteArray expected = bytesOf(c);
    c.SaveProjects();
    QCOMPARE(dir.read(QStringLiteral("site.sit")), expected);
    QVERIFY(!c.AnyModified());
}

// Saving into a folder that does not exist must throw and must not create the file.
void TestProjectFile::saveIntoMissingFolder()
{
    TestFolder dir;
    TSdProjectContainer c;
    c.AddProject();
    c.SetFilename(dir.filePath(QStringLiteral("no/such/folder/x.sit")));
    QVERIFY_THROWS_EXCEPTION(SdError, c.SaveProjects());
    QVERIFY(!QFile::exists(c.Filename()));
}

// Loading a missing file throws an error naming the file and leaves the container with no
// projects, dropping the one added before.
void TestProjectFile::missingFile()
{
    TestFolder dir;
    TSdProjectContainer c;
    c.AddProject();
    c.SetFilename(dir.filePath(QStringLiteral("missing.sit")));
    try {
        c.LoadProjects();
        QFAIL("no error");
    } catch (const SdError& e) {
        QVERIFY(e.text().contains(QStringLiteral("missing.sit")));
    }
    QCOMPARE(c.ProjectCount(), 0);
}

// The constructor takes a file name and whether to load it: true loads the golden fixture, false
// loads nothing, and an empty name with true loads nothing without throwing.
void TestProjectFile::loadOnCreate()
{
    const QString golden = TestFolder::fixture(QStringLiteral("project/golden.sit"));
    TSdProjectContainer loaded(golden, true);
    QCOMPARE(loaded.ProjectCount(), 1);
    QCOMPARE(loaded.Project(0)->ProjektDetails().Title(), QStringLiteral("Caf\u00e9"));
    TSdProjectContainer notLoaded(golden, false);
    QCOMPARE(notLoaded.ProjectCount(), 0);
    TSdProjectContainer noName(QString(), true);
    QCOMPARE(noName.ProjectCount(), 0);
}

// Builds a main without a GUI application that runs every slot; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_ProjectFile.moc"
