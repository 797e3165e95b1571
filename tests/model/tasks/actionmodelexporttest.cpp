/*
 * Checks how ActionModel exports attachments to disk: which file name is chosen, which bytes are
 * written, and when an export must refuse. Tests seed rows in a fresh database, ask model() for an
 * ActionModel, call one of its save methods and then read the result back from a temporary folder
 * tree. init() freezes the clock and builds database and folders, cleanup() takes them down, so
 * names that carry a time stamp can be compared literally. The export folder lies inside a watched
 * root, which makes files written beside it visible.
 */
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "support/attachmentbuilder.h"
#include "support/fakeurlopener.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "taskfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <memory>

namespace {

// The time fixed in init() as it appears in export names: 2024-03-06 12:00:05.123 UTC gives
// 20240306-120005123. Change one and the other must follow.
const QString kTs = QStringLiteral("20240306-120005123");

// A file that cannot be opened gives a marker text, not empty bytes, so a missing file cannot be
// mistaken for an empty one in a comparison.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// WriteOnly truncates an existing file. The result is true only if the whole array was accepted,
// so a short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The text of the <string> element of a link file; empty with an error
// text when the file is no well-formed XML.
QString weblocURL(const QByteArray &bytes, QString *error)
{
    // readElementText() undoes the XML escapes, so "&amp;" comes back as "&". With several
    // <string> elements the last one would win.
    QXmlStreamReader xml(bytes);
    QString url;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("string"))
            url = xml.readElementText();
    }
    // atEnd() also turns true on a parse error, so the loop alone cannot tell success from
    // failure. A URL read before the error is dropped.
    if (xml.hasError()) {
        *error = xml.errorString();
        return {};
    }
    return url;
}

// Hidden brings in names such as ".profile", and System brings in links whose target does not
// exist. Without these flags the entry counts in folderExportNames() would come out too low.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

} // namespace

// QtTest runs init() and cleanup() around each data row as well, so rows never see the files or
// attachments of an earlier row.
class ActionModelExportTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void folderExportNames_data();
    void folderExportNames();
    void contentsAreTheDecodedBytes();
    void linkFileIsWellFormedAndRoundTrips_data();
    void linkFileIsWellFormedAndRoundTrips();
    void linkFileMatchesTheFixedLayout();
    void missingRowWritesNothing();
    void unwritableTargetsFail();
    void exportToAPathReplacesTheFile();
    void temporaryCopiesNeverShareAName();
    void savedFileOpensItsFolder();

private:
    // Makes a new model on the current database at each call. Tests keep it in a local variable,
    // so it is gone before cleanup() drops the database.
    std::unique_ptr<ActionModel> model() const;
    bool addRow(const QString &uid, const QString &attType, const QString &link,
                const QByteArray &contents = QByteArray("data"));
    QStringList outsideEntries() const;

    std::unique_ptr<TestDatabase> m_database;
    // Deleting this object removes the folder and whatever a test left in it.
    std::unique_ptr<QTemporaryDir> m_root;
    // Full path of "out/export" below m_root; it exists once init() has passed.
    QString m_folder;
};

std::unique_ptr<ActionModel> ActionModelExportTest::model() const
{
    return makeTaskModel(m_database->db());
}

// Inserts one attachment of task T1 and returns whether the insert worked. For the type "URL" the
// contents argument is ignored.
bool ActionModelExportTest::addRow(const QString &uid, const QString &attType,
                                   const QString &link, const QByteArray &contents)
{
    AttachmentBuilder row(m_database->db(), uid);
    row.task(QStringLiteral("T1")).type(attType).link(link);
    // A link row keeps its address in the link column alone, and the export has to manage without
    // contents.
    if (attType != QLatin1String("URL"))
        row.contents(contents);
    return row.insert();
}

// Everything beside the export folder: an export that escaped it shows here.
QStringList ActionModelExportTest::outsideEntries() const
{
    // Lists only the top level of the root, where "out" should be the single entry. The level
    // between, "out" itself, has to be checked by the caller.
    return entries(m_root->path());
}

void ActionModelExportTest::init()
{
    // The milliseconds matter here, because they are part of the exported names.
    Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(12, 0, 5, 123), Qt::UTC));
    m_database = std::make_unique<TestDatabase>();
    // When a check in init() fails, QtTest skips the test function, so tests need not check the
    // database again.
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // The export folder lies two levels down, so that "../" has somewhere
    // to go that the test can watch.
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_folder = m_root->filePath(QStringLiteral("out/export"));
    // mkpath() creates both levels, "out" and "export".
    QVERIFY(QDir().mkpath(m_folder));
}

void ActionModelExportTest::cleanup()
{
    m_root.reset();
    m_database.reset();
    // Without this the frozen time would outlive the test.
    Clock::reset();
}

// "existing" lists what is planted in the folder before the export, "expected" is the bare name of
// the new file. For FILE rows a link with a slash keeps its last usable part as the name, while a
// link without one only lends its extension to "AI_" plus the time stamp.
void ActionModelExportTest::folderExportNames_data()
{
    QTest::addColumn<QString>("attType");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");

    const QStringList none;
    // No slash, so "report" is dropped and only "pdf" survives: AI_20240306-120005123.pdf.
    QTest::newRow("stored file name") << "FILE"
                                      << "report.pdf" << none
                                      << "AI_" + kTs + ".pdf";
    // With no dot to split at, the whole name ends up as the extension.
    QTest::newRow("name without a dot") << "FILE"
                                        << "notes" << none << "AI_" + kTs + ".notes";
    QTest::newRow("file URL, several dots") << "FILE"
                                            << "file:///Users/x/Documents/plan.final.docx"
                                            << none << "plan.final.docx";
    // The number goes before the last dot: "plan.final" and ".docx" become "plan.final (0).docx".
    // Counting starts at 0.
    QTest::newRow("file URL, name exists")
        << "FILE"
        << "file:///Users/x/Documents/plan.final.docx"
        << QStringList{"plan.final.docx"} << "plan.final (0).docx";
    // The first free number is taken: the plain name and (0) are occupied, so (1) follows.
    QTest::newRow("file URL, two names exist")
        << "FILE"
        << "file:///Users/x/Documents/plan.final.docx"
        << QStringList{"plan.final.docx", "plan.final (0).docx"} << "plan.final (1).docx";
    QTest::newRow("file URL in capitals") << "FILE"
                                          << "FILE:///tmp/Scan.PDF" << none << "Scan.PDF";
    QTest::newRow("path without extension") << "FILE"
                                            << "/docs/README" << none << "README";
    QTest::newRow("hidden file") << "FILE"
                                 << "/home/x/.profile" << none << ".profile";
    // A plain existence check follows the link and reports nothing there, so the export has to
    // notice the link itself. Otherwise it would write through it to the target.
    QTest::newRow("a dangling link holds the name") << "FILE"
                                                    << "/a/b.txt" << QStringList{"b.txt@"}
                                                    << "b (0).txt";
    QTest::newRow("a folder holds the name") << "FILE"
                                             << "/a/b.txt" << QStringList{"b.txt/"}
                                             << "b (0).txt";
    // Names arrive from sync peers: nothing may lead out of the folder.
    QTest::newRow("climbing path") << "FILE"
                                   << "../../outside.txt" << none << "outside.txt";
    // The path is not resolved, which would give "a". Empty and ".." parts at the end are passed
    // over and the last real part, "secret", is used.
    QTest::newRow("climbing path at the end") << "FILE"
                                              << "a/secret/../" << none << "secret";
    // No usable part is left, so the stamp stands alone, without an extension or a dot.
    QTest::newRow("nothing but climbing") << "FILE"
                                          << "../" << none << "AI_" + kTs;
    QTest::newRow("absolute path of parent") << "FILE"
                                             << "/.." << none << "AI_" + kTs;
    // Having no slash, this counts as a stored name: the text after its last dot is empty, which
    // leaves the trailing dot.
    QTest::newRow("dots without a slash") << "FILE"
                                          << ".." << none << "AI_" + kTs + ".";
    QTest::newRow("picture") << "PictureMemo"
                             << "Image" << none << "Picture_" + kTs + ".png";
    QTest::newRow("thumbnail") << "Thumbnail"
                               << "Thumbnail" << none << "Thumbnail_" + kTs + ".png";
    // The type decides the extension here; the "m4a" of the link has no influence.
    QTest::newRow("voice memo") << "VoiceMemo"
                                << "rec.m4a" << none << "Voice_" + kTs + ".caf";
    QTest::newRow("link") << "URL"
                          << "https://example.org" << none << "URL_" + kTs + ".webloc";
    // The numbering applies to generated names too, not just to names taken from a path.
    QTest::newRow("link, name exists") << "URL"
                                       << "https://example.org"
                                       << QStringList{"URL_" + kTs + ".webloc"}
                                       << "URL_" + kTs + " (0).webloc";
    // An unlisted type falls back to "AI_" and ".txt", whatever extension the link carries.
    QTest::newRow("other kind") << "Sketch"
                                << "s.png" << none << "AI_" + kTs + ".txt";
}

void ActionModelExportTest::folderExportNames()
{
    QFETCH(QString, attType);
    QFETCH(QString, link);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);

    // "name/" stands for a folder, "name@" for a link to a file that does
    // not exist yet, beside the export folder.
    const QString linkTarget = m_root->filePath(QStringLiteral("out/planted"));
    // The link target lies in "out", so an export that followed the link would leave a file
    // "planted" there and fail the check of that folder below.
    for (const QString &name : existing) {
        if (name.endsWith(QLatin1Char('/')))
            QVERIFY(QDir(m_folder).mkdir(name.chopped(1)));
        else if (name.endsWith(QLatin1Char('@')))
            QVERIFY(QFile::link(linkTarget, QDir(m_folder).filePath(name.chopped(1))));
        else
            QVERIFY(writeFile(QDir(m_folder).filePath(name), "kept"));
    }
    QVERIFY(addRow(QStringLiteral("A1"), attType, link));

    auto m = model();
    const QString path = m->saveAttachmentToFolderForUID(QStringLiteral("A1"), m_folder, false);
    QCOMPARE(path, QDir(m_folder).filePath(expected));
    QVERIFY(QFileInfo(path).isFile());
    // Existing files keep their contents; nothing lands beside the folder.
    for (const QString &name : existing) {
        // Only plain names were filled with "kept"; the folder and the dangling link have no
        // contents to compare.
        if (!name.endsWith(QLatin1Char('/')) && !name.endsWith(QLatin1Char('@')))
            QCOMPARE(readFile(QDir(m_folder).filePath(name)), QByteArray("kept"));
    }
    QCOMPARE(outsideEntries(), QStringList{QStringLiteral("out")});
    QCOMPARE(entries(m_root->filePath(QStringLiteral("out"))), QStringList{QStringLiteral("export")});
    // Exactly one new entry: this catches leftovers such as a partial file, and an export that
    // replaced a planted entry.
    QCOMPARE(entries(m_folder).size(), existing.size() + 1);
}

void ActionModelExportTest::contentsAreTheDecodedBytes()
{
    // The length is given because the data starts with a zero byte, which would end a C string at
    // once. The literal is split since "caff" consists of hex digits and would otherwise be read
    // as part of the \x01 escape. 2 + 4 + 2 bytes make 8.
    const QByteArray sound("\x00\x01"
                           "caff"
                           "\xff\xfe",
                           8);
    QVERIFY(addRow(QStringLiteral("V"), QStringLiteral("VoiceMemo"), QStringLiteral("rec"), sound));
    // Built by hand because addRow() sets contents for every type but URL; here the column gets a
    // null value.
    QVERIFY(AttachmentBuilder(m_database->db(), QStringLiteral("N"))
                .task(QStringLiteral("T1"))
                .type(QStringLiteral("FILE"))
                .link(QStringLiteral("empty.bin"))
                .rawContents(QVariant(QVariant::String))
                .insert());

    auto m = model();
    const QString voice = m->saveAttachmentToFolderForUID(QStringLiteral("V"), m_folder, true);
    QCOMPARE(QFileInfo(voice).fileName(), "Voice_" + kTs + ".caf");
    QCOMPARE(readFile(voice), sound);

    // A row without contents gives an empty file.
    const QString empty = m->saveAttachmentToFolderForUID(QStringLiteral("N"), m_folder, false);
    QVERIFY(QFileInfo(empty).isFile());
    QCOMPARE(QFileInfo(empty).size(), qint64(0));
}

// "stored" is the address after the XML escapes have been undone, so "&" and "<" appear in it as
// themselves and only percent encoding shows as a difference.
void ActionModelExportTest::linkFileIsWellFormedAndRoundTrips_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("stored");

    QTest::newRow("space and ampersand")
        << "https://example.org/my page?a=1&b=2"
        << "https://example.org/my%20page?a=1&b=2";
    QTest::newRow("angle brackets and quotes")
        << "https://example.org/?q=<b>\"x\"'y'"
        << "https://example.org/?q=<b>\"x\"'y'";
    QTest::newRow("line break and tab") << "https://example.org/a\nb\tc"
                                        << "https://example.org/a%0Ab%09c";
    // Escapes already present must not be encoded again: "%3c" may not turn into "%253c".
    QTest::newRow("not a web link") << "message:%3c1@host%3e"
                                    << "message:%3c1@host%3e";
    // Letters outside ASCII stay readable and are not percent-encoded.
    QTest::newRow("non-Latin text") << "https://example.org/Straße/日本"
                                    << "https://example.org/Straße/日本";
}

void ActionModelExportTest::linkFileIsWellFormedAndRoundTrips()
{
    QFETCH(QString, link);
    QFETCH(QString, stored);

    QVERIFY(addRow(QStringLiteral("U"), QStringLiteral("URL"), link));
    auto m = model();
    const QString path = m->saveAttachmentToFolderForUID(QStringLiteral("U"), m_folder, false);
    QVERIFY(!path.isEmpty());

    QString error;
    const QString url = weblocURL(readFile(path), &error);
    // Checked before the URL, because weblocURL() returns an empty text on an error and the XML
    // message says more than a failed comparison.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(url, stored);
    // The encoded text must still mean the same address: QUrl reads a raw space as "%20", so both
    // forms compare equal.
    QCOMPARE(QUrl(url), QUrl(link));
}

// Compares byte for byte, since the round trip through an XML reader cannot see tabs, line ends or
// the document type.
void ActionModelExportTest::linkFileMatchesTheFixedLayout()
{
    QVERIFY(addRow(QStringLiteral("U"), QStringLiteral("URL"),
                   QStringLiteral("https://example.org/my page?a=1&b=<2>")));
    auto m = model();
    // Outside the export folder on purpose: this method takes the full path as given and chooses
    // no name.
    const QString target = m_root->filePath(QStringLiteral("link.webloc"));
    QVERIFY(m->saveAttachmentToPathForUID(QStringLiteral("U"), target));
    QCOMPARE(readFile(target),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                        "<plist version=\"1.0\">\n"
                        "<dict>\n"
                        "\t<key>URL</key>\n"
                        "\t<string>https://example.org/my%20page?a=1&amp;b=&lt;2&gt;</string>\n"
                        "</dict>\n"
                        "</plist>\n"
                        "\n"));
}

void ActionModelExportTest::missingRowWritesNothing()
{
    auto m = model();
    const QString target = QDir(m_folder).filePath(QStringLiteral("chosen.pdf"));
    QCOMPARE(m->saveAttachmentToFolderForUID(QStringLiteral("none"), m_folder, false), QString());
    QVERIFY(!m->saveAttachmentToPathForUID(QStringLiteral("none"), target));
    // A refused export must not leave an empty file behind, so the row has to be looked up before
    // the target is created.
    QVERIFY(entries(m_folder).isEmpty());
}

void ActionModelExportTest::unwritableTargetsFail()
{
    QVERIFY(addRow(QStringLiteral("A1"), QStringLiteral("FILE"), QStringLiteral("a.pdf")));
    auto m = model();
    const QString missingFolder = m_root->filePath(QStringLiteral("no/such/folder"));
    QCOMPARE(m->saveAttachmentToFolderForUID(QStringLiteral("A1"), missingFolder, false), QString());
    QVERIFY(!m->saveAttachmentToPathForUID(QStringLiteral("A1"), missingFolder + "/a.pdf"));
    QVERIFY(!m->saveAttachmentToPathForUID(QStringLiteral("A1"), QString()));
    // A folder in the way of the chosen path.
    QVERIFY(!m->saveAttachmentToPathForUID(QStringLiteral("A1"), m_folder));
    // The failed calls must not have created the missing folders either.
    QVERIFY(!QFileInfo::exists(missingFolder));
}

void ActionModelExportTest::exportToAPathReplacesTheFile()
{
    QVERIFY(addRow(QStringLiteral("A1"), QStringLiteral("FILE"), QStringLiteral("a.pdf"),
                   QByteArray("new")));
    const QString target = QDir(m_folder).filePath(QStringLiteral("chosen.pdf"));
    // Longer than the new contents, so that missing truncation shows: overwriting just three bytes
    // would leave "newer and longer contents".
    QVERIFY(writeFile(target, "older and longer contents"));

    auto m = model();
    QVERIFY(m->saveAttachmentToPathForUID(QStringLiteral("A1"), target));
    QCOMPARE(readFile(target), QByteArray("new"));
}

void ActionModelExportTest::temporaryCopiesNeverShareAName()
{
    QVERIFY(addRow(QStringLiteral("A1"), QStringLiteral("FILE"), QStringLiteral("a.pdf")));
    // A null result means the variable was not set, which differs from set but empty; the restore
    // below depends on that.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // Redirects the temporary copies into the test folder, so their full paths are known and they
    // vanish with m_root.
    qputenv("TMPDIR", m_folder.toLocal8Bit());
    auto m = model();
    const QString first = m->saveAttachmentToTempForUID(QStringLiteral("A1"));
    const QString second = m->saveAttachmentToTempForUID(QStringLiteral("A1"));
    // Restored before the comparisons, because a failing QCOMPARE leaves the function at once and
    // later tests would inherit the changed folder.
    if (oldTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp);

    // The clock stands still, so the second copy takes the numbered name.
    QCOMPARE(first, QDir(m_folder).filePath("AI_" + kTs + ".pdf"));
    QCOMPARE(second, QDir(m_folder).filePath("AI_" + kTs + " (0).pdf"));
    QCOMPARE(readFile(second), QByteArray("data"));
}

void ActionModelExportTest::savedFileOpensItsFolder()
{
    // While this object lives it is the instance that UrlOpener::instance() returns, so no real
    // file manager opens.
    FakeUrlOpener opener;
    QCOMPARE(UrlOpener::instance(), &opener);
    QVERIFY(addRow(QStringLiteral("A1"), QStringLiteral("FILE"), QStringLiteral("a.pdf")));
    auto m = model();

    // The save flow: the folder is shown only when the file was written.
    const auto saveAndShow = [&](const QString &uid, const QString &path) {
        if (m->saveAttachmentToPathForUID(uid, path))
            static_cast<void>(UrlOpener::instance()->openContainingFolder(path));
    };
    // The row does not exist, so the save returns false and the opener must not be called.
    saveAndShow(QStringLiteral("none"), QDir(m_folder).filePath(QStringLiteral("x.pdf")));
    QVERIFY(opener.openedUrls().isEmpty());
    saveAndShow(QStringLiteral("A1"), QDir(m_folder).filePath(QStringLiteral("x.pdf")));
    // One URL, and it names the folder, not x.pdf itself.
    QCOMPARE(opener.openedUrls(), QList<QUrl>{QUrl::fromLocalFile(m_folder)});

    QVERIFY(!opener.openFolder(QString()));
    QVERIFY(opener.openFolder(m_root->path()));
    // Looks at the last entry because the one from the save above is still in the list.
    QCOMPARE(opener.openedUrls().last(), QUrl::fromLocalFile(m_root->path()));
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it.
KESTRUNE_TEST(ActionModelExportTest)
#include "actionmodelexporttest.moc"
