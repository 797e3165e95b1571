/*
 * Tests how a file, a web link or a plain path becomes an attachment row of a task. Each test goes
 * through addAttachmentToUID or the creation of a task, then compares the return value, the last
 * error message, the rows in aiattachments and the change log. A missing or empty file is a case
 * of its own: the call returns false without an error, the search goes on in the event loop, and a
 * signal reports the outcome. Database, folder and model are built anew for each test, and the
 * clock is fixed.
 */
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "support/rowbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "taskfixture.h"
#include "taskmodelharness.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <memory>

class ActionModelAddAttachmentTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test runs a function once for each row that its _data partner adds, with init() and
    // cleanup() around each run, so no row sees the attachments of the one before.
    void sizeLimit_data();
    void sizeLimit();
    void badFilesAreRefused_data();
    void badFilesAreRefused();
    void aMissingFileIsLookedForWithoutBlocking();
    void aFileThatNeverComesIsRefused();
    void aClippingIsNotWaitedFor();
    void picturesGetOneThumbnail();
    void linksAndPathsAsGiven_data();
    void linksAndPathsAsGiven();
    void aNewTaskKeepsARefusedAttachmentsReason();

private:
    QSqlDatabase db() const { return m_database->db(); }
    QString makeFile(const QString &name, const QByteArray &content);
    QString makeSparseFile(const QString &name, qint64 size);
    QString makePicture(const QString &name, int width, int height);
    // The default condition holds for each row, so a call without an argument counts the whole
    // table, thumbnails included.
    int attachments(const QString &where = QStringLiteral("1=1")) const
    {
        return RowBuilder::countRows(db(), QStringLiteral("aiattachments"), where);
    }

    // Members are destroyed in reverse order, so the model goes before the folder and the database
    // it works on. cleanup() keeps to the same order.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QTemporaryDir> m_files;
    std::unique_ptr<ActionModel> m_model;
};

namespace {

// 15 * 1024 * 1024 bytes, the "15 MB" of the error message. A file of exactly this size is still
// accepted.
constexpr qint64 kLimit = 15728640;

// Puts the scheme in front without percent-encoding anything, unlike QUrl::fromLocalFile. The
// model is expected to take the path literally, as the "percent signs stay" row shows.
QString fileUrl(const QString &path)
{
    return QStringLiteral("file://") + path;
}

} // namespace

void ActionModelAddAttachmentTest::init()
{
    Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(12, 0, 5), Qt::UTC));
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QString error = populateTaskFixture(db());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_files = std::make_unique<QTemporaryDir>();
    QVERIFY(m_files->isValid());
    m_model = makeModel(db(), QString(), 0);
    // No pause between two looks for a missing file, so the tests that wait for the final outcome
    // finish well inside their 5000 ms.
    m_model->setAttachmentRetryInterval(0);
}

void ActionModelAddAttachmentTest::cleanup()
{
    m_model.reset();
    m_files.reset();
    m_database.reset();
    Clock::reset();
}

// Returns an empty string when the file cannot be opened or is written short, so callers have to
// check the path before using it.
QString ActionModelAddAttachmentTest::makeFile(const QString &name, const QByteArray &content)
{
    const QString path = m_files->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

// Sets the length without writing any data, which keeps files of 15 MB cheap to make. The content
// reads back as zero bytes, and sizeLimit() counts on that.
QString ActionModelAddAttachmentTest::makeSparseFile(const QString &name, qint64 size)
{
    const QString path = m_files->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        return {};
    return path;
}

QString ActionModelAddAttachmentTest::makePicture(const QString &name, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString path = m_files->filePath(name);
    return picture.save(path, "PNG") ? path : QString();
}

void ActionModelAddAttachmentTest::sizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("added");
    QTest::newRow("exactly the limit") << kLimit << true;
    QTest::newRow("one byte over") << kLimit + 1 << false;
}

void ActionModelAddAttachmentTest::sizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, added);
    const QString path = makeSparseFile(QStringLiteral("big.bin"), size);
    QVERIFY(!path.isEmpty());

    QCOMPARE(m_model->addAttachmentToUID(fileUrl(path), QStringLiteral("T2"), 0), added);
    if (added) {
        QVERIFY(m_model->lastErrorMessage().isEmpty());
        QSqlQuery query(db());
        QVERIFY(query.exec(QStringLiteral("select uid, link, att_type, attachment from aiattachments")));
        QVERIFY(query.next());
        QCOMPARE(query.value(1).toString(), QStringLiteral("big.bin"));
        QCOMPARE(query.value(2).toString(), QStringLiteral("FILE"));
        // The content is stored as Base64 text. Decoding it and counting the zero bytes shows that
        // the whole file arrived, with nothing cut off or altered.
        const QByteArray content = QByteArray::fromBase64(query.value(3).toByteArray());
        QCOMPARE(content.size(), int(kLimit));
        QCOMPARE(content.count('\0'), int(kLimit));
        QCOMPARE(changeLogRows(db(), QStringLiteral("INSERT"), QStringLiteral("aiattachments"),
                               query.value(0).toString()),
                 1);
    } else {
        // A refusal because of size leaves neither an attachment row nor a change-log row, so
        // nothing of it would be synced.
        QCOMPARE(m_model->lastErrorMessage(),
                 QStringLiteral("File size for attachment exceeds file size limit of 15 MB"));
        QCOMPARE(attachments(), 0);
        QCOMPARE(changeLogRows(db()), 0);
    }
}

void ActionModelAddAttachmentTest::badFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("a folder") << QStringLiteral("folder")
                              << QStringLiteral("could not open input file: it is a folder");
    QTest::newRow("a picture that does not decode") << QStringLiteral("broken picture")
                                                    << QStringLiteral("could not open input file: the picture cannot be read");
    QTest::newRow("a file without read permission") << QStringLiteral("unreadable")
                                                    << QStringLiteral("could not open input file: Permission denied");
}

void ActionModelAddAttachmentTest::badFilesAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QString path;
    if (kind == QLatin1String("folder")) {
        // The folder carries a picture's extension, so the expected message shows that being a
        // folder is noticed before any attempt to decode a picture.
        path = m_files->filePath(QStringLiteral("photos.png"));
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("broken picture")) {
        // The extension in capitals still has to mark the file as a picture; otherwise the text
        // inside would be stored as an ordinary file.
        path = makeFile(QStringLiteral("scan.JPEG"), QByteArray("not really a picture"));
    } else {
        // Permission bits do not stop the superuser from reading, so the expected error could not
        // occur there.
        if (geteuid() == 0)
            QSKIP("the superuser reads every file");
        path = makeFile(QStringLiteral("secret.txt"), QByteArray("x"));
        // Leaves the owner write permission alone. The temporary folder can still be deleted,
        // because removing a file depends on the rights of its folder.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    QVERIFY(!path.isEmpty());

    QVERIFY(!m_model->addAttachmentToUID(fileUrl(path), QStringLiteral("T2"), 0));
    QCOMPARE(m_model->lastErrorMessage(), message);
    // These files exist, so waiting would not help: the refusal is final at once and no search is
    // left running.
    QVERIFY(!m_model->isAttachmentRetryPending(QStringLiteral("T2")));
    QCOMPARE(attachments(), 0);
    QCOMPARE(changeLogRows(db()), 0);
}

void ActionModelAddAttachmentTest::aMissingFileIsLookedForWithoutBlocking()
{
    const QString path = m_files->filePath(QStringLiteral("download.txt"));
    // The spy has to be connected before the call that starts the search, or the signal could be
    // missed.
    QSignalSpy finished(m_model.get(), &ActionModel::attachmentRetryFinished);

    // The call returns at once; the file arrives while the program goes on.
    QVERIFY(!m_model->addAttachmentToUID(fileUrl(path), QStringLiteral("T2"), 0));
    // A false return with an empty message and a pending search means "not yet", in contrast to a
    // refusal, which sets a message.
    QVERIFY(m_model->lastErrorMessage().isEmpty());
    QVERIFY(m_model->isAttachmentRetryPending(QStringLiteral("T2")));
    QCOMPARE(makeFile(QStringLiteral("download.txt"), QByteArray("arrived")), path);

    // wait() runs the event loop, and the search goes on in there. The file was made before that,
    // so the search finds it and reports success.
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.size(), 1);
    // The signal carries the URL as it was handed in, the task uid and whether the attachment was
    // added.
    QCOMPARE(finished.at(0).at(0).toString(), fileUrl(path));
    QCOMPARE(finished.at(0).at(1).toString(), QStringLiteral("T2"));
    QCOMPARE(finished.at(0).at(2).toBool(), true);
    QVERIFY(!m_model->isAttachmentRetryPending(QStringLiteral("T2")));
    QCOMPARE(attachments(QStringLiteral("itemuid='T2' and link='download.txt' and att_type='FILE'")), 1);
}

void ActionModelAddAttachmentTest::aFileThatNeverComesIsRefused()
{
    const QString path = m_files->filePath(QStringLiteral("never.txt"));
    QSignalSpy finished(m_model.get(), &ActionModel::attachmentRetryFinished);
    QVERIFY(!m_model->addAttachmentToUID(fileUrl(path), QStringLiteral("T2"), 0));
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(2).toBool(), false);
    QCOMPARE(m_model->lastErrorMessage(),
             QStringLiteral("could not open input file: No such file or directory"));
    QCOMPARE(attachments(), 0);

    // An empty file counts as not written yet, and ends the same way.
    const QString empty = makeFile(QStringLiteral("empty.txt"), QByteArray());
    // The file exists but has no bytes, so the call starts a search like the one for a missing
    // file, and the message at the end names emptiness as the reason.
    QVERIFY(!m_model->addAttachmentToUID(fileUrl(empty), QStringLiteral("T2"), 0));
    QVERIFY(finished.wait(5000));
    // The same spy also recorded the first search, so the second outcome is at index 1.
    QCOMPARE(finished.at(1).at(2).toBool(), false);
    QCOMPARE(m_model->lastErrorMessage(), QStringLiteral("could not open input file: the file is empty"));
    QCOMPARE(attachments(), 0);
}

void ActionModelAddAttachmentTest::aClippingIsNotWaitedFor()
{
    const QString path = m_files->filePath(QStringLiteral("note.textClipping"));
    // The path does not exist, which for other names starts a search. With this extension the call
    // fails and nothing is pending.
    QVERIFY(!m_model->addAttachmentToUID(fileUrl(path), QStringLiteral("T2"), 0));
    QVERIFY(!m_model->isAttachmentRetryPending(QStringLiteral("T2")));
}

void ActionModelAddAttachmentTest::picturesGetOneThumbnail()
{
    // The extension in capitals must count as a picture as well.
    const QString wide = makePicture(QStringLiteral("garden.PNG"), 600, 300);
    const QString second = makePicture(QStringLiteral("shed.png"), 100, 100);
    // Six bytes are no complete image. Unlike the broken JPEG in badFilesAreRefused(), this file
    // is accepted, and T1 gets no thumbnail from it.
    const QString gif = makeFile(QStringLiteral("anim.gif"), QByteArray("GIF89a"));
    QVERIFY(!wide.isEmpty() && !second.isEmpty() && !gif.isEmpty());

    QVERIFY(m_model->addAttachmentToUID(fileUrl(wide), QStringLiteral("T2"), 0));
    QSqlQuery query(db());
    QVERIFY(query.exec(QStringLiteral("select uid, link, attachment from aiattachments"
                                      " where itemuid='T2' and att_type='Thumbnail'")));
    QVERIFY(query.next());
    QCOMPARE(query.value(1).toString(), QStringLiteral("Thumbnail"));
    const QImage thumbnail = QImage::fromData(QByteArray::fromBase64(query.value(2).toByteArray()), "PNG");
    // The smaller side becomes 512, the aspect ratio stays.
    QCOMPARE(thumbnail.size(), QSize(1024, 512));
    QCOMPARE(changeLogRows(db(), QStringLiteral("INSERT"), QStringLiteral("aiattachments"),
                           query.value(0).toString()),
             1);

    // T2 already has a thumbnail, so its second picture adds a FILE row and nothing else.
    QVERIFY(m_model->addAttachmentToUID(fileUrl(second), QStringLiteral("T2"), 0));
    QVERIFY(m_model->addAttachmentToUID(fileUrl(gif), QStringLiteral("T1"), 0));
    QCOMPARE(attachments(QStringLiteral("att_type='Thumbnail'")), 1);
    QCOMPARE(attachments(QStringLiteral("att_type='FILE'")), 3);
    // Three files and one thumbnail, each logged once.
    QCOMPARE(changeLogRows(db()), 4);
}

void ActionModelAddAttachmentTest::linksAndPathsAsGiven_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("type");

    QTest::newRow("web link with a quote") << QStringLiteral("https://example.org/it's") << QStringLiteral("https://example.org/it's")
                                           << QStringLiteral("URL");
    // Without a scheme the text counts as a link: it is stored whole with the type URL, and no
    // file of that name has to exist.
    QTest::newRow("path without a scheme is a link") << QStringLiteral("/tmp/whatever.txt")
                                                     << QStringLiteral("/tmp/whatever.txt") << QStringLiteral("URL");
    QTest::newRow("scheme in capitals") << QStringLiteral("FILE://%1/plan.txt") << QStringLiteral("plan.txt")
                                        << QStringLiteral("FILE");
    // The text holds two place markers for QString::arg, %1 and %20. arg() replaces the lowest
    // number, so the folder goes in for %1 and %20 stays as it is.
    QTest::newRow("percent signs stay") << QStringLiteral("file://%1/my%20plan.txt") << QStringLiteral("my%20plan.txt")
                                        << QStringLiteral("FILE");
}

void ActionModelAddAttachmentTest::linksAndPathsAsGiven()
{
    QFETCH(QString, url);
    QFETCH(QString, link);
    QFETCH(QString, type);
    QVERIFY(!makeFile(QStringLiteral("plan.txt"), QByteArray("a")).isEmpty());
    // The name on disk really contains "%20". Decoding the URL would look for "my plan.txt", which
    // does not exist, and the test would fail.
    QVERIFY(!makeFile(QStringLiteral("my%20plan.txt"), QByteArray("b")).isEmpty());
    if (url.contains(QLatin1String("%1")))
        url = url.arg(m_files->path());

    QVERIFY(m_model->addAttachmentToUID(url, QStringLiteral("T2"), 0));
    QCOMPARE(attachments(), 1);
    // The table holds a single row at this point, so the lambda can take the first uid it finds.
    // If the query fails it yields an empty uid and the comparison fails.
    QCOMPARE(storedValue(db(), QStringLiteral("aiattachments"), QStringLiteral("link"),
                         [this] {
                             QSqlQuery query(db());
                             return query.exec(QStringLiteral("select uid from aiattachments")) && query.next()
                                        ? query.value(0).toString()
                                        : QString();
                         }()),
             link);
    QCOMPARE(attachments(QStringLiteral("att_type='") + type + QLatin1Char('\'')), 1);
    QCOMPARE(changeLogRows(db()), 1);
    // This uid is refused as a target, although the same URL was accepted for T2 just before. The
    // count stays at 1.
    QVERIFY(!m_model->addAttachmentToUID(url, QStringLiteral("INTERNAL REVIEW TODAY"), 0));
    QCOMPARE(attachments(), 1);
}

void ActionModelAddAttachmentTest::aNewTaskKeepsARefusedAttachmentsReason()
{
    const QString path = makeSparseFile(QStringLiteral("huge.bin"), kLimit + 1);
    WatchedModel m = watchedModel(db(), QStringLiteral("P"), 0);
    // The task is created although its attachment is too large: the uid comes back and the url
    // column keeps the link. The reason for the refusal has to outlast the remaining steps of the
    // creation, so that it can still be shown.
    const QString uid = m->appendRowAsSibling(-1, QModelIndex(), -1, QStringLiteral("with file"), fileUrl(path),
                                              QString(), QString(), true);
    QVERIFY(!uid.isEmpty());
    QCOMPARE(storedValue(db(), QStringLiteral("aiitems"), QStringLiteral("url"), uid), fileUrl(path));
    QCOMPARE(m->lastErrorMessage(), QStringLiteral("File size for attachment exceeds file size limit of 15 MB"));
    QCOMPARE(attachments(), 0);
}

KESTRUNE_TEST(ActionModelAddAttachmentTest)
#include "actionmodeladdattachmenttest.moc"
