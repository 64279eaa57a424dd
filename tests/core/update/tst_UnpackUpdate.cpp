/*
 * Checks the unpack step of an update: an archive or a folder is placed into a target folder, and
 * refused input must leave that folder as it was. Each test builds a fresh Layout, writes an
 * archive with writeZip or spoils one, and calls unpackUpdate, which returns an UnpackOutcome with
 * a list of problems, or UnpackUpdate, which the tests use as a plain yes or no. The tests then
 * compare sorted listings of the target, of the sibling folder and of the whole test folder, so a
 * leftover temporary folder or a stray file also fails them. The third argument decides whether
 * the archive file is removed afterwards.
 */
#include "ZipWriter.h"
#include "core/update/UnpackUpdate.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// Every file and folder below root, relative, sorted (hidden ones included).
QStringList listing(const QString& root)
{
    QStringList result;
    // Without QDir::Hidden and QDir::System, dot files and some link entries would drop out of the
    // listing, so a stray file could go unseen; without FollowSymlinks the iterator lists a linked
    // folder but does not descend into it.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        result.append(QDir(root).relativeFilePath(it.next()));
    // The iterator's order depends on the file system, so sorting lets each test compare against
    // one fixed list.
    result.sort();
    return result;
}

// A program folder with a target holding one old file, and a sibling folder that no
// archive may reach.
struct Layout
{
    // Declared first so it is built before the path members below, whose initialisers call
    // folder.filePath.
    TestFolder folder;
    QString target = folder.filePath(QStringLiteral("DATEN"));
    QString outside = folder.filePath(QStringLiteral("outside"));
    QString archive = folder.filePath(QStringLiteral("DB.ZIP"));

    Layout()
    {
        // The old content lets every test see whether the update replaced the file or left it
        // alone.
        folder.write(QStringLiteral("DATEN/sendora.db"), "old tables");
        // The folder must exist, even empty, so that a later listing of it can show that nothing
        // was written there.
        QDir().mkpath(outside);
    }
};

} // namespace

class TestUnpackUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extractsArchive();
    void keepsArchiveWhenAsked();
    void usersFilesStay();
    void hostileArchive_data();
    void hostileArchive();
    void existingLinkInTargetIsNotFollowed();
    void brokenArchive_data();
    void brokenArchive();
    void copiesFolder();
};

void TestUnpackUpdate::extractsArchive()
{
    Layout layout;
    // A file the archive does not mention; it must survive, so unpacking adds and replaces files
    // but does not empty the target.
    layout.folder.write(QStringLiteral("DATEN/other.txt"), "kept");
    // The entries cover a "./" prefix, a folder named only implicitly by "sub/deeper/notes.txt",
    // an empty folder and one file marked executable.
    QVERIFY(writeZip(layout.archive,
                     { { QStringLiteral("sendora.db"), "new tables" },
                       { QStringLiteral("./sub/"), {}, ZipEntry::Folder },
                       { QStringLiteral("sub/deeper/notes.txt"), "notes" },
                       { QStringLiteral("empty/"), {}, ZipEntry::Folder },
                       { QStringLiteral("sendora"), "#!/bin/sh\n", ZipEntry::File, true } }));

    // The target is passed with a trailing slash, and true asks for the archive to be deleted
    // afterwards, which the last check confirms.
    const UnpackOutcome outcome = unpackUpdate(layout.archive, layout.target + u'/', true);
    QVERIFY2(outcome.ok, qPrintable(outcome.problems.join(u'\n')));
    QCOMPARE(layout.folder.read(QStringLiteral("DATEN/sendora.db")), QByteArray("new tables"));
    QCOMPARE(layout.folder.read(QStringLiteral("DATEN/other.txt")), QByteArray("kept"));
    QCOMPARE(layout.folder.read(QStringLiteral("DATEN/sub/deeper/notes.txt")), QByteArray("notes"));
    QVERIFY(QFileInfo(layout.target + QStringLiteral("/sendora")).isExecutable());
    QVERIFY(!QFileInfo(layout.target + QStringLiteral("/sub/deeper/notes.txt")).isExecutable());
    // The "./sub/" entry is expected to land as plain "sub", and "empty" must exist even though it
    // holds nothing.
    QCOMPARE(listing(layout.target),
             QStringList({ QStringLiteral("empty"), QStringLiteral("other.txt"),
                           QStringLiteral("sendora"), QStringLiteral("sendora.db"),
                           QStringLiteral("sub"), QStringLiteral("sub/deeper"),
                           QStringLiteral("sub/deeper/notes.txt") })); // no temporary folder left
    QVERIFY(!QFile::exists(layout.archive));
}

// A database update next to the page store: the tables are replaced, the store is not,
// whatever case the archive spells its name in.
void TestUnpackUpdate::usersFilesStay()
{
    Layout layout;
    layout.folder.write(QStringLiteral("DATEN/pages.db"), "the user's pages");
    QVERIFY(writeZip(layout.archive, { { QStringLiteral("services.db"), "new tables" },
                                       { QStringLiteral("Pages.DB"), "from the update" },
                                       { QStringLiteral("pages.db-wal"), "log" } }));
    // The protected names are given in lower case, while the archive spells one of them
    // "Pages.DB", so the match must ignore case.
    const UnpackOutcome outcome = unpackUpdate(layout.archive, layout.target, false,
                                               { QStringLiteral("pages.db"), QStringLiteral("pages.db-wal") });
    QVERIFY2(outcome.ok, qPrintable(outcome.problems.join(u'\n')));
    QCOMPARE(layout.folder.read(QStringLiteral("DATEN/services.db")), QByteArray("new tables"));
    QCOMPARE(layout.folder.read(QStringLiteral("DATEN/pages.db")), QByteArray("the user's pages"));
    // The -wal file is on the protected list but absent from the target, so a protected name is
    // not written even when nothing would be overwritten.
    QVERIFY(!QFile::exists(layout.target + QStringLiteral("/pages.db-wal")));
    // The test expects two problems, as many as there are skipped entries, and the outcome is
    // still a success.
    QCOMPARE(outcome.problems.size(), 2);
}

void TestUnpackUpdate::keepsArchiveWhenAsked()
{
    Layout layout;
    QVERIFY(writeZip(layout.archive, { { QStringLiteral("help.html"), "help" } }));
    const QString missingTarget = layout.folder.filePath(QStringLiteral("dokumentation"));
    // The target folder does not exist yet and must be created; with false as the third argument
    // the archive is expected to stay.
    QVERIFY(UnpackUpdate(layout.archive, missingTarget, false));
    QCOMPARE(layout.folder.read(QStringLiteral("dokumentation/help.html")), QByteArray("help"));
    QVERIFY(QFile::exists(layout.archive));
}

// Every row holds one entry or pair that would write outside the target, through a link, or onto a
// path that is already a file.
void TestUnpackUpdate::hostileArchive_data()
{
    QTest::addColumn<QList<ZipEntry>>("entries");

    Layout probe; // only for an absolute path that looks like the real one
    const QString absolute = QDir::cleanPath(probe.outside + QStringLiteral("/evil.txt"));

    QTest::newRow("parent folder")
        << QList<ZipEntry> { { QStringLiteral("../outside/evil.txt"), "x" } };
    QTest::newRow("parent inside a path")
        << QList<ZipEntry> { { QStringLiteral("sub/../../outside/evil.txt"), "x" } };
    QTest::newRow("absolute path")
        << QList<ZipEntry> { { QStringLiteral("/tmp/sendora-evil.txt"), "x" } };
    QTest::newRow("absolute path to a sibling") << QList<ZipEntry> { { absolute, "x" } };
    QTest::newRow("backslash parent")
        << QList<ZipEntry> { { QStringLiteral("..\\outside\\evil.txt"), "x" } };
    QTest::newRow("backslash inside a path")
        << QList<ZipEntry> { { QStringLiteral("sub\\..\\..\\outside\\evil.txt"), "x" } };
    QTest::newRow("drive letter") << QList<ZipEntry> { { QStringLiteral("C:/outside/evil.txt"),
                                                         "x" } };
    // The link itself may be harmless; the second entry would reach outside only if the link were
    // created and then followed.
    QTest::newRow("symbolic link then a file through it")
        << QList<ZipEntry> { { QStringLiteral("link"), "../outside", ZipEntry::SymbolicLink },
                             { QStringLiteral("link/evil.txt"), "x" } };
    QTest::newRow("symbolic link to a file")
        << QList<ZipEntry> { { QStringLiteral("sendora.db"), "/etc/passwd",
                               ZipEntry::SymbolicLink } };
    // "a" is a file, so "a/b" would need it to be a folder at the same time.
    QTest::newRow("file and folder of the same name")
        << QList<ZipEntry> { { QStringLiteral("a"), "x" }, { QStringLiteral("a/b"), "y" } };
}

void TestUnpackUpdate::hostileArchive()
{
    QFETCH(QList<ZipEntry>, entries);
    Layout layout;
    // A good entry first: a refused one must keep it from being put in place as well.
    entries.prepend({ QStringLiteral("sendora.db"), "new tables" });
    // The rows below are checked after sendora.db is put first, so the test shows that refusing
    // any entry cancels the whole archive.
    QVERIFY(writeZip(layout.archive, entries));

    const UnpackOutcome outcome = unpackUpdate(layout.archive, layout.target, true);
    QVERIFY(!outcome.ok);
    QVERIFY(!outcome.problems.isEmpty());
    // The sibling must stay empty, and the /tmp file from the "absolute path" row must not exist
    // either.
    QCOMPARE(listing(layout.outside), QStringList());
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/sendora-evil.txt")));
    // The whole test folder keeps only the target with its old file and the sibling: no temporary
    // folder is left behind, and the archive is gone as well, because true was passed.
    QCOMPARE(listing(layout.folder.path()),
             QStringList({ QStringLiteral("DATEN"), QStringLiteral("DATEN/sendora.db"),
                           QStringLiteral("outside") }));
    QCOMPARE(layout.folder.read(QStringLiteral("DATEN/sendora.db")), QByteArray("old tables"));
}

void TestUnpackUpdate::existingLinkInTargetIsNotFollowed()
{
    Layout layout;
    // docs is a link from inside the target to the sibling folder, created before the update runs.
    QVERIFY(QFile::link(layout.outside, layout.target + QStringLiteral("/docs")));
    QVERIFY(writeZip(layout.archive,
                     { { QStringLiteral("sendora.db"), "new tables" },
                       { QStringLiteral("docs/evil.txt"), "x" } }));
    // Writing docs/evil.txt would go through the link, so the whole archive is refused, including
    // the good first entry.
    QVERIFY(!UnpackUpdate(layout.archive, layout.target, true));
    QCOMPARE(listing(layout.outside), QStringList());
    QCOMPARE(layout.folder.read(QStringLiteral("DATEN/sendora.db")), QByteArray("old tables"));
    // docs is listed but not entered, because listing does not follow links.
    QCOMPARE(listing(layout.target),
             QStringList({ QStringLiteral("docs"), QStringLiteral("sendora.db") }));
}

void TestUnpackUpdate::brokenArchive_data()
{
    QTest::addColumn<QString>("spoil");
    QTest::newRow("not a zip") << QStringLiteral("text");
    QTest::newRow("truncated") << QStringLiteral("truncate");
    QTest::newRow("damaged entry data") << QStringLiteral("crc");
    QTest::newRow("missing") << QStringLiteral("missing");
}

void TestUnpackUpdate::brokenArchive()
{
    QFETCH(QString, spoil);
    Layout layout;
    // Twenty copies make a long entry; the "crc" row searches for its first 20 bytes inside the
    // archive.
    const QByteArray content
        = QByteArray("new tables, long enough to be found again ").repeated(20);
    QVERIFY(writeZip(
        layout.archive,
        { { QStringLiteral("notes.txt"), "fine" }, { QStringLiteral("sendora.db"), content } }));
    QByteArray bytes = layout.folder.read(QStringLiteral("DB.ZIP"));
    // Four ways to spoil the archive: plain text instead of a zip, the first half only, one
    // changed data byte, or no file at all.
    if (spoil == QLatin1String("text")) {
        bytes = "This is a help page, not an archive.\n";
    } else if (spoil == QLatin1String("truncate")) {
        bytes.truncate(bytes.size() / 2);
    } else if (spoil == QLatin1String("crc")) {
        // QVERIFY(at > 0) makes sure the text was found after the archive's opening header, so the
        // byte at at + 5 lies inside the entry's data and its stored checksum no longer fits.
        const qsizetype at = bytes.indexOf(content.left(20));
        QVERIFY(at > 0);
        bytes[at + 5] = 'X';
    }
    // For "missing" the file is removed rather than rewritten, so the call meets a path where
    // nothing exists.
    if (spoil == QLatin1String("missing"))
        QFile::remove(layout.archive);
    else
        layout.folder.write(QStringLiteral("DB.ZIP"), bytes);

    // notes.txt is undamaged in every spoiled archive except the text one, yet it must not be
    // unpacked either: any damage refuses the whole archive.
    QVERIFY(!UnpackUpdate(layout.archive, layout.target, true));
    QCOMPARE(listing(layout.target), QStringList { QStringLiteral("sendora.db") });
    QCOMPARE(layout.folder.read(QStringLiteral("DATEN/sendora.db")), QByteArray("old tables"));
    // With true the archive is removed even when unpacking fails, and for "missing" there was
    // nothing to remove.
    QVERIFY(!QFile::exists(layout.archive)); // deleted also after a failure
}

void TestUnpackUpdate::copiesFolder()
{
    Layout layout;
    layout.folder.write(QStringLiteral("new/sendora.db"), QByteArray(20000, 'n'));
    layout.folder.write(QStringLiteral("new/.hidden"), "h");
    layout.folder.write(QStringLiteral("new/sub/ignored.txt"), "not copied");
    // The source is a folder rather than an archive; its top-level files are copied into the
    // target.
    QVERIFY(UnpackUpdate(layout.folder.filePath(QStringLiteral("new")), layout.target, true));
    QCOMPARE(layout.folder.read(QStringLiteral("DATEN/sendora.db")), QByteArray(20000, 'n'));
    // Only the top level is copied: .hidden is included, sub/ignored.txt is not.
    QCOMPARE(listing(layout.target),
             QStringList({ QStringLiteral(".hidden"), QStringLiteral("sendora.db") }));
    QVERIFY(QFileInfo(layout.folder.filePath(QStringLiteral("new")))
                .isDir()); // a folder is not deleted
}

QTEST_GUILESS_MAIN(TestUnpackUpdate)
#include "tst_UnpackUpdate.moc"
