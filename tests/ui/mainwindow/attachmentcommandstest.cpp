/*
 * Runs the main window's controller on a library with a single task and checks what opening,
 * viewing, sharing and saving an attachment hand to the desktop. Each test adds its own
 * attachment, creates a fake URL opener and, for saving, a fake file chooser, and only then calls
 * the controller. The outcome is read from what the fakes recorded, from the controller's list of
 * temporary files and from the files on disk. That list is also what cleanup() uses to delete the
 * copies, so it has to be read before the harness is destroyed.
 */
#include "mainwindowharness.h"

#include "support/attachmentbuilder.h"
#include "support/fakefilechooser.h"
#include "support/fakeurlopener.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kTask = QStringLiteral("ATTACHMENT TASK");
// The control characters show that contents are copied as raw bytes and not as text. The length is
// given by hand, 9 + 2 + 6 + 1 = 18, and must be kept in step with the literal.
const QByteArray kBytes("attached \x01\x02 bytes\n", 18);

enum class Command {
    Open,
    View,
    Share
};
} // namespace
// Needed for a test data column of this type, and has to stand outside any namespace.
Q_DECLARE_METATYPE(Command)

// Opening and saving a task's attachments from the main window: links the
// desktop opens itself, temporary copies of everything else, and the save
// dialog with the folder shown afterwards.
class AttachmentCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openHandsOverLinkOrCopy_data();
    void openHandsOverLinkOrCopy();
    void saveFilter_data();
    void saveFilter();
    void cancelledSaveWritesNothing();
    void savedFileShowsItsFolder_data();
    void savedFileShowsItsFolder();

private:
    void addAttachment(const QString &uid, const QString &link, const QString &type = QStringLiteral("FILE"));

    std::unique_ptr<MainWindowHarness> m_harness;
    // Comes from the harness and is not deleted here. It is fetched again in each init(), since
    // every test row gets a new harness.
    MainWindowQMLIntegrated *m_controller = nullptr;
};

void AttachmentCommandsTest::init()
{
    m_harness = std::make_unique<MainWindowHarness>();
    // The harness calls return an error text, so empty means success. The task is inserted between
    // opening the library and starting the window, so it is already there when the window comes
    // up.
    QVERIFY(m_harness->openLibrary().isEmpty());
    QVERIFY(TaskBuilder(m_harness->library().database().db(), kTask).insert());
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
}

void AttachmentCommandsTest::cleanup()
{
    if (m_controller) {
        for (const QString &path : m_controller->temporaryFilePaths())
            QFile::remove(path);
    }
    m_harness.reset();
}

// The link is either a URL or a plain file name, depending on the test. The contents are the same
// for all attachments, so any file written can be compared with kBytes.
void AttachmentCommandsTest::addAttachment(const QString &uid, const QString &link, const QString &type)
{
    QVERIFY(AttachmentBuilder(m_harness->library().database().db(), uid)
                .task(kTask)
                .type(type)
                .link(link)
                .contents(kBytes)
                .insert());
}

void AttachmentCommandsTest::openHandsOverLinkOrCopy_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("direct");
    // The flag tells whether the link itself goes to the desktop. That holds for http, https,
    // message and ical in any of the letter cases listed. The other schemes and plain names are
    // expected to yield a local copy of the stored contents, even where the link is a file URL.
    const QList<QPair<QString, bool>> links{
        {QStringLiteral("http://example.org/a"), true},
        {QStringLiteral("HTTP://example.org/a"), true},
        {QStringLiteral("https://example.org/b"), true},
        {QStringLiteral("HTTPS://example.org/b"), true},
        {QStringLiteral("message:%3Cid@host%3E"), true},
        {QStringLiteral("Message:%3Cid@host%3E"), true},
        {QStringLiteral("ical:event-1"), true},
        {QStringLiteral("iCal:event-1"), true},
        {QStringLiteral("mailto:someone@example.org"), false},
        {QStringLiteral("ftp://example.org/f.txt"), false},
        {QStringLiteral("file:///etc/hostname"), false},
        {QStringLiteral("report.pdf"), false},
        {QStringLiteral("../../outside #1?.txt"), false},
    };
    const QList<QPair<const char *, Command>> commands{
        {"open", Command::Open}, {"view", Command::View}, {"share", Command::Share}};
    // Every command is tried with every link, 3 * 13 = 39 rows. The links go in as arguments and
    // not as the format string, because some contain percent signs.
    for (const auto &command : commands) {
        for (const auto &link : links) {
            QTest::addRow("%s %s", command.first, qPrintable(link.first))
                << command.second << link.first << link.second;
        }
    }
}

void AttachmentCommandsTest::openHandsOverLinkOrCopy()
{
    QFETCH(Command, command);
    QFETCH(QString, link);
    QFETCH(bool, direct);
    addAttachment(QStringLiteral("ATT 1"), link);
    FakeUrlOpener opener;

    // Twice: each opening writes and lists its own copy.
    for (int round = 1; round <= 2; ++round) {
        switch (command) {
        case Command::Open:
            m_controller->openViewerForAttachment(QStringLiteral("ATT 1"));
            break;
        case Command::View:
            m_controller->viewAttachment(QStringLiteral("ATT 1"));
            break;
        case Command::Share:
            m_controller->shareAttachment(QStringLiteral("ATT 1"));
            break;
        }
        // Each round must add exactly one URL, so a command that opens nothing or opens twice
        // fails here.
        QCOMPARE(opener.openedUrls().size(), round);
        const QUrl url = opener.openedUrls().constLast();
        if (direct) {
            // Both sides are QUrl values because QUrl turns the scheme to lower case: "HTTPS:" and
            // "https:" compare equal here but would not as strings.
            QCOMPARE(url, QUrl(link));
            QVERIFY(m_controller->temporaryFilePaths().isEmpty());
            continue;
        }
        QVERIFY2(url.isLocalFile(), qPrintable(url.toString()));
        const QString path = url.toLocalFile();
        QCOMPARE(m_controller->temporaryFilePaths().size(), round);
        QCOMPARE(m_controller->temporaryFilePaths().constLast(), path);
        // The copy must lie directly in the temporary folder. For "../../outside #1?.txt" this
        // shows that the dots in the link do not lead out of it.
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kBytes);
    }
}

void AttachmentCommandsTest::saveFilter_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("first");
    // Only the part after the last dot counts, so "report.final.pdf" offers *.pdf.
    QTest::newRow("dots") << QStringLiteral("report.final.pdf") << QStringLiteral("Default (*.pdf)");
    // Without a dot the whole name is taken as the suffix.
    QTest::newRow("no dot") << QStringLiteral("notes") << QStringLiteral("Default (*.notes)");
    // The text after the dot holds ";;", which separates entries in a Qt filter string. It would
    // add an entry of its own, so the plain "*" is expected.
    QTest::newRow("filter syntax") << QStringLiteral("a.x);;All (*") << QStringLiteral("Default (*)");
    QTest::newRow("trailing dot") << QStringLiteral("name.") << QStringLiteral("Default (*)");
    // A suffix of 17 characters is refused and also falls back to "*".
    QTest::newRow("long") << QStringLiteral("a.") + QString(17, QLatin1Char('x')) << QStringLiteral("Default (*)");
}

void AttachmentCommandsTest::saveFilter()
{
    QFETCH(QString, link);
    QFETCH(QString, first);
    addAttachment(QStringLiteral("ATT 2"), link);
    // Both fakes must exist before the controller is called, as they take the place of the dialog
    // and the desktop during the call.
    FakeFileChooser chooser;
    FakeUrlOpener opener;
    m_controller->saveAttachment(QStringLiteral("ATT 2"));
    QCOMPARE(chooser.requests().size(), 1);
    const FakeFileChooser::Request request = chooser.requests().first();
    QVERIFY(request.save);
    QCOMPARE(request.caption, QStringLiteral("Save File"));
    QCOMPARE(request.folder, QString());
    QCOMPARE(request.filter, first + QStringLiteral(";;PNG Images (*.png);;JPG Images (*.jpg);;Text files "
                                                    "(*.txt);;XML files (*.xml)"));
}

void AttachmentCommandsTest::cancelledSaveWritesNothing()
{
    addAttachment(QStringLiteral("ATT 3"), QStringLiteral("report.pdf"));
    FakeFileChooser chooser; // no answer: the user cancels
    FakeUrlOpener opener;
    m_controller->saveAttachment(QStringLiteral("ATT 3"));
    // The dialog must have been shown once. Without this check the test would also pass if saving
    // did nothing at all.
    QCOMPARE(chooser.requests().size(), 1);
    QVERIFY(opener.openedUrls().isEmpty());
}

void AttachmentCommandsTest::savedFileShowsItsFolder_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::newRow("plain") << QStringLiteral("saved");
    // In a URL "#" starts the fragment and "?" the query, so this folder survives only if its path
    // is properly encoded.
    QTest::newRow("hash and question mark") << QStringLiteral("notes #2 ?draft");
}

void AttachmentCommandsTest::savedFileShowsItsFolder()
{
    QFETCH(QString, folderName);
    addAttachment(QStringLiteral("ATT 4"), QStringLiteral("report.pdf"));
    // Deletes the folder with the saved file when it goes out of scope, also after a failed check.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(folderName));
    const QString folder = dir.filePath(folderName);
    const QString target = folder + QStringLiteral("/copy.pdf");
    FakeFileChooser chooser;
    chooser.addAnswer(target);
    FakeUrlOpener opener;

    m_controller->saveAttachment(QStringLiteral("ATT 4"));

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kBytes);
    // The folder is opened, not the saved file, and nothing else is. Turning the URL back into a
    // path on the next line shows that no part of the name was lost.
    QCOMPARE(opener.openedUrls(), QList<QUrl>{QUrl::fromLocalFile(folder)});
    QCOMPARE(opener.openedUrls().first().toLocalFile(), folder);
    // Saving goes to the chosen target and leaves no entry among the temporary copies.
    QVERIFY(m_controller->temporaryFilePaths().isEmpty());
}

KESTRUNE_TEST(AttachmentCommandsTest)
#include "attachmentcommandstest.moc"
