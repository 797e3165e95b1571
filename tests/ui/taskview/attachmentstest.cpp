/*
 * Exercises the task view's attachment commands without real system dialogs: option menus,
 * attaching, preview, deletion, thumbnails and saving to a folder. Before each test init() builds
 * a populated database, a QML scene, the view with its model, and fakes that answer the file
 * chooser and record opened addresses. Tests queue the answers first, then call the view, then
 * compare database rows, recorded requests and files on disk. Work that may finish later through
 * the event loop is polled with the QTRY macros, while immediate comparisons also state that the
 * result is there when the call returns.
 */
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/attachmentbuilder.h"
#include "support/fakefilechooser.h"
#include "support/fakeurlopener.h"
#include "support/kitchenfixture.h"
#include "support/scripteddialogs.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "taskviewscene.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

#include <unistd.h>

using namespace KitchenFixture;

namespace {

// Encodes a plain one-colour picture in memory; `format` is an image format name for QImage, here
// "PNG" or "JPEG". The bytes serve both as stored attachment contents and as files on disk.
QByteArray pictureBytes(int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Reads the rows through their dynamic properties, just as QML does, so the test does not depend
// on their C++ class. The order is kept because it is part of what is compared.
QStringList actionsOf(const QList<QObject *> &rows)
{
    QStringList actions;
    for (QObject *row : rows)
        actions.append(row->property("action").toString());
    return actions;
}

// The marker text keeps a missing row apart from a row whose label is empty, as the separator
// rows' labels are.
QString labelFor(const QList<QObject *> &rows, const QString &action)
{
    for (QObject *row : rows) {
        if (row->property("action").toString() == action)
            return row->property("label").toString();
    }
    return QStringLiteral("<none>");
}

} // namespace

// Attachments of tasks from the task view: the option lists, attaching
// files through the file chooser, the preview, deleting, thumbnails made
// from pictures, and saving the selection's attachments into a folder.
class AttachmentsTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and, in data-driven tests, before each data row, so rows do
    // not see one another's attachments.
    void init();
    void cleanup();

    void optionsDependOnTheKind_data();
    void optionsDependOnTheKind();
    void deleteStaysUntranslated();
    void unknownCodesAndEmptyUIDsDoNothing();
    void attachingHoldsToTheSizeLimit_data();
    void attachingHoldsToTheSizeLimit();
    void badFilesShowTheModelsReason_data();
    void badFilesShowTheModelsReason();
    void aPngBecomesTheThumbnailOfATaskWithoutOne();
    void cancelledChooserChangesNothing();
    void aFileThatAppearsLaterIsAttachedThroughTheRetry();
    void previewIsSizedByTheUIScale_data();
    void previewIsSizedByTheUIScale();
    void somethingNoPictureClearsThePreview_data();
    void somethingNoPictureClearsThePreview();
    void deletingAsksAndLooksUpAgain();
    void thumbnailsAreMadeFromPictures_data();
    void thumbnailsAreMadeFromPictures();
    void thumbnailGoesToTheCurrentTask();
    void removingTheThumbnailAsks();
    void snapshotsGoToTheirOwnTask();
    void browserPictureBecomesTheCurrentTasksThumbnail();
    void browserListsAttachmentsWithoutTheThumbnail();
    void saveAllWritesTheSelectionsUnion();
    void noAttachmentsOpenNoChooser();
    void storedNamesStayInsideTheFolder();
    void writeFailureIsReported();
    void theBoardSavesByTheViewsSelection();

private:
    void addAttachment(const QString &uid, const QString &task, const QString &type, const QString &link,
                       const QByteArray &bytes = QByteArray());
    int count(const QString &sql, const QString &value) const;
    QString previewSource() const;
    void select(const QStringList &uids);

    // The view uses the model, the scene and the window, and the model uses the database
    // connection. These dependencies fix the order in cleanup().
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
    std::unique_ptr<FakeFileChooser> m_chooser;
    std::unique_ptr<FakeUrlOpener> m_opener;
    std::unique_ptr<QTemporaryDir> m_files;
};

// The database comes before the model that reads it, and the scene before the view that is
// attached to it. The project is set once the view has its model.
void AttachmentsTest::init()
{
    QSettings().clear();
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QString error = populate(m_database->db(), QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine);
    QVERIFY(m_window);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    TaskViewParameters view(kProject);
    view.authenticationLevel = 5;
    m_model = std::make_unique<ActionModel>(m_database->db(), view);
    // A short interval lets a file that never appears use up its retries within the default QTRY
    // wait. The test for a late file raises it again.
    m_model->setAttachmentRetryInterval(10);
    m_view->setModel(m_model.get(), false);
    m_view->setCurrentProjectUID(kProject, 0);
    m_view->setReadOnlyMode(false);
    // Fresh fakes for each test, so their lists of requests and opened addresses start out empty
    // and can be compared by exact count.
    m_chooser = std::make_unique<FakeFileChooser>();
    m_opener = std::make_unique<FakeUrlOpener>();
    m_files = std::make_unique<QTemporaryDir>();
    QVERIFY(m_files->isValid());
}

void AttachmentsTest::cleanup()
{
    // The view is released before the model, scene and window it was given, and the database goes
    // last because the model works on its connection.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    m_chooser.reset();
    m_opener.reset();
    m_files.reset();
    m_database.reset();
    QSettings().clear();
}

void AttachmentsTest::addAttachment(const QString &uid, const QString &task, const QString &type,
                                    const QString &link, const QByteArray &bytes)
{
    AttachmentBuilder builder(m_database->db(), uid);
    builder.task(task).type(type).link(link);
    // Null and empty differ here: a default-constructed QByteArray leaves the contents unset,
    // while an empty but non-null one would still be passed on.
    if (!bytes.isNull())
        builder.contents(bytes);
    QVERIFY(builder.insert());
}

// The statement needs exactly one placeholder, which `value` fills, and its first column is the
// result. Failure gives -1, which no real count can equal.
int AttachmentsTest::count(const QString &sql, const QString &value) const
{
    QSqlQuery query(m_database->db());
    query.prepare(sql);
    query.addBindValue(value);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

// The scene's layout item keeps the image source the view last handed over, so the tests can read
// the preview without drawing it.
QString AttachmentsTest::previewSource() const
{
    return TaskViewScene::find(m_window, "mapLayoutItem")->property("attachmentPreviewSource").toString();
}

void AttachmentsTest::select(const QStringList &uids)
{
    // Works on the selection model directly and replaces the whole selection. The first uid also
    // becomes the current task, the one that thumbnail commands act on.
    QItemSelectionModel *selection = m_view->selectionModel();
    selection->clear();
    for (const QString &uid : uids)
        selection->select(m_model->indexForUID(uid, QString()), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The flag `Current` contains neither Select nor Clear, so the rows chosen above stay selected
    // while the current index moves. For an empty list, value(0) gives an empty uid instead of
    // failing.
    selection->setCurrentIndex(m_model->indexForUID(uids.value(0), QString()), QItemSelectionModel::Current);
}

// ---- Option lists ---------------------------------------------------------------

void AttachmentsTest::optionsDependOnTheKind_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("actions");
    // The part shared by all kinds, with "-" for separators. In the rows below + binds tighter
    // than <<, so each row receives one joined list.
    const QStringList tail{"-", "VIEW", "SAVE", "-", "DELETE"};
    QTest::newRow("PNG file") << "FILE"
                              << "tiles.png" << QStringList{"PREVIEW", "THUMBNAIL"} + tail;
    // The upper-case suffix shows that the file name is matched without regard to case.
    QTest::newRow("JPEG file") << "FILE"
                               << "Kitchen.JPEG" << QStringList{"PREVIEW", "THUMBNAIL"} + tail;
    QTest::newRow("PDF file") << "FILE"
                              << "quote.pdf" << tail;
    // A web link can become a thumbnail through a snapshot of its page, but it has no picture to
    // preview.
    QTest::newRow("web link") << "URL"
                              << "https://tiles.example/oak" << QStringList{"THUMBNAIL"} + tail;
    // Recognised by its type alone, since the name "Memo" has no picture suffix.
    QTest::newRow("picture memo") << "PictureMemo"
                                  << "Memo" << QStringList{"PREVIEW", "THUMBNAIL"} + tail;
    QTest::newRow("thumbnail") << "Thumbnail"
                               << "Thumbnail" << tail;
    QTest::newRow("voice memo") << "VoiceMemo"
                                << "Voice" << tail;
}

void AttachmentsTest::optionsDependOnTheKind()
{
    QFETCH(QString, type);
    QFETCH(QString, link);
    QFETCH(QStringList, actions);
    // The contents are a single letter for all kinds. The menu is decided by type and name, so
    // even the PNG row offers a preview without its bytes being decoded.
    addAttachment(QStringLiteral("A KIND"), kTiles, type, link, QByteArray("x"));
    const QList<QObject *> rows = m_view->attachmentOptionsActionPickerList(QStringLiteral("A KIND"));
    QCOMPARE(actionsOf(rows), actions);
    for (QObject *row : rows) {
        // A row without a parent has no owner in the object tree, so whoever asked for the list
        // must delete it, as this test does.
        QCOMPARE(row->parent(), nullptr);
        QCOMPARE(row->property("option").toString(), QString());
        if (row->property("action").toString() == QLatin1String("-"))
            QCOMPARE(row->property("label").toString(), QString());
    }
    qDeleteAll(rows);

    // This menu takes no uid: it offers the same two sources whatever the task already holds.
    const QList<QObject *> add = m_view->addAttachmentActionPickerList();
    QCOMPARE(actionsOf(add), (QStringList{"FILE", "URL_INPUT"}));
    QCOMPARE(labelFor(add, QStringLiteral("URL_INPUT")), QStringLiteral("Web Link"));
    qDeleteAll(add);
}

void AttachmentsTest::deleteStaysUntranslated()
{
    addAttachment(QStringLiteral("A PNG"), kTiles, QStringLiteral("FILE"), QStringLiteral("tiles.png"),
                  pictureBytes(4, 4, "PNG"));
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("tallyforge_de"), QStringLiteral(":/i18n/i18n/")));
    QCoreApplication::installTranslator(&german);
    const QList<QObject *> rows = m_view->attachmentOptionsActionPickerList(QStringLiteral("A PNG"));
    // The translator is removed before the checks, because a failing comparison returns at once
    // and would otherwise leave German active on the way out. The labels were already fixed when
    // the rows were built.
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(labelFor(rows, QStringLiteral("DELETE")), QStringLiteral("Delete"));
    // The other rows are translated.
    QCOMPARE(labelFor(rows, QStringLiteral("PREVIEW")), QStringLiteral("Vorschau"));
    qDeleteAll(rows);
}

// Codes are matched with their case, so "delete" and "file" count as unknown. An empty uid makes
// even a known code do nothing, and both cases return 0.
void AttachmentsTest::unknownCodesAndEmptyUIDsDoNothing()
{
    addAttachment(QStringLiteral("A PDF"), kTiles, QStringLiteral("FILE"), QStringLiteral("quote.pdf"), "pdf");
    QSignalSpy views(m_view.get(), &AIActionMapWidget::viewAttachmentRequested);
    QSignalSpy saves(m_view.get(), &AIActionMapWidget::saveAttachmentRequested);
    ScriptedDialogs dialogs;
    // The scripted answer is a yes. Should one of these calls reach the delete question, the row
    // would vanish and the count below would tell.
    dialogs.answer(1);
    QCOMPARE(m_view->attachmentOptionsActionPickerSelection(QStringLiteral("delete"), QStringLiteral("A PDF")), 0);
    QCOMPARE(m_view->attachmentOptionsActionPickerSelection(QStringLiteral("DELETE"), QString()), 0);
    QCOMPARE(m_view->attachmentOptionsActionPickerSelection(QStringLiteral("VIEW"), QString()), 0);
    QCOMPARE(m_view->addAttachmentActionPickerSelection(QStringLiteral("file"), kTiles), 0);
    QCOMPARE(m_view->addAttachmentActionPickerSelection(QStringLiteral("FILE"), QString()), 0);
    QVERIFY(m_view->attachmentOptionsActionPickerList(QString()).isEmpty());
    QVERIFY(m_view->attachmentModel(QString()).isEmpty());
    // Gives a question or chooser opened through the event loop time to appear before the lists
    // are checked for being empty.
    QTest::qWait(20);
    QCOMPARE(dialogs.questions().size(), 0);
    QCOMPARE(m_chooser->requests().size(), 0);
    QCOMPARE(count(QStringLiteral("select count(*) from aiattachments where uid = ?"), QStringLiteral("A PDF")), 1);
    // The known codes reach the main window.
    m_view->attachmentOptionsActionPickerSelection(QStringLiteral("VIEW"), QStringLiteral("A PDF"));
    m_view->attachmentOptionsActionPickerSelection(QStringLiteral("SAVE"), QStringLiteral("A PDF"));
    QCOMPARE(views.count(), 1);
    QCOMPARE(saves.count(), 1);
}

// ---- Attaching -------------------------------------------------------------------

void AttachmentsTest::attachingHoldsToTheSizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("stored");
    // 15 x 1024 x 1024 is 15,728,640 bytes. The limit itself is still accepted, and one byte more
    // is refused.
    QTest::newRow("exactly 15 MiB") << qint64(15728640) << true;
    QTest::newRow("one byte more") << qint64(15728641) << false;
}

void AttachmentsTest::attachingHoldsToTheSizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, stored);
    // A sparse file: the size is there without writing the bytes.
    const QString path = m_files->filePath(QStringLiteral("survey.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
    file.close();
    // The answer has to be queued before the call, because the view asks the chooser while
    // addAttachmentToItem() is running.
    m_chooser->addAnswer(path);
    ScriptedDialogs dialogs;
    m_view->addAttachmentToItem(kTiles);
    QCOMPARE(m_chooser->requests().size(), 1);
    QCOMPARE(m_chooser->requests().constFirst().caption, QStringLiteral("Add Attachment"));
    QCOMPARE(m_chooser->requests().constFirst().filter, QStringLiteral("Files (*)"));
    // Compared without polling: a file that already exists is stored or refused by the time the
    // call returns.
    QCOMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ? and att_type = 'FILE'"), kTiles),
             stored ? 1 : 0);
    if (stored) {
        QCOMPARE(dialogs.questions().size(), 0);
        return;
    }
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().constFirst().windowTitle, QStringLiteral("Error adding attachment"));
    QCOMPARE(dialogs.questions().constFirst().informativeText,
             QStringLiteral("File size for attachment exceeds file size limit of 15 MB"));
    // The refusal for size is shown to the user but leaves no error text behind in the model.
    QVERIFY(m_model->lastErrorMessage().isEmpty());
}

void AttachmentsTest::badFilesShowTheModelsReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // The names select the setup in the test body. A locked and a missing file give the same
    // reason, since both fail when the file is opened.
    QTest::newRow("a folder") << "folder"
                              << "it is a folder";
    QTest::newRow("unreadable") << "locked.txt"
                                << "could not open input file";
    QTest::newRow("never appears") << "missing.txt"
                                   << "could not open input file";
}

void AttachmentsTest::badFilesShowTheModelsReason()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // For "missing.txt" neither branch below applies, so the chooser returns a path where nothing
    // exists.
    const QString path = m_files->filePath(name);
    if (name == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (name == QLatin1String("locked.txt")) {
        // File permissions do not stop the root user from reading, so the case could not fail as
        // expected there.
        if (::geteuid() == 0)
            QSKIP("the root user reads every file");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("secret");
        file.close();
        // Leaves the owner write permission alone, so the file exists but cannot be opened for
        // reading.
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
    }
    m_chooser->addAnswer(path);
    ScriptedDialogs dialogs;
    m_view->addAttachmentToItem(kTiles);
    // Polled because a missing file is reported after the retries have run out, later than the
    // call that started them.
    QTRY_COMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().constFirst().windowTitle, QStringLiteral("Error adding attachment"));
    QVERIFY2(dialogs.questions().constFirst().informativeText.contains(reason),
             qPrintable(dialogs.questions().constFirst().informativeText));
    QCOMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ?"), kTiles), 0);
}

void AttachmentsTest::aPngBecomesTheThumbnailOfATaskWithoutOne()
{
    const QString path = m_files->filePath(QStringLiteral("tiles.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pictureBytes(64, 32, "PNG"));
    file.close();
    m_chooser->addAnswer(path);
    m_view->addAttachmentToItem(kTiles);
    // Nothing was selected beforehand: attaching to a task also makes it the current one.
    QCOMPARE(m_view->currentUID(), kTiles);
    QCOMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ? and att_type = 'FILE'"), kTiles), 1);
    // A single attach writes two rows here, the file itself and a thumbnail made from it, because
    // the task had none yet.
    QCOMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ? and att_type = 'Thumbnail'"), kTiles), 1);
    const QList<QObject *> entries = m_view->attachmentModel(kTiles);
    // Two rows in the table but one entry in the list, since the thumbnail is left out.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.constFirst()->property("name").toString().isEmpty(), false);
    QCOMPARE(entries.constFirst()->property("url").toString(), QStringLiteral("tiles.png"));
    qDeleteAll(entries);
}

void AttachmentsTest::cancelledChooserChangesNothing()
{
    // An empty path is how the chooser reports that the user cancelled. The view then stores
    // nothing and shows no error either.
    m_chooser->addAnswer(QString());
    ScriptedDialogs dialogs;
    m_view->addAttachmentToItem(kTiles);
    QCOMPARE(m_chooser->requests().size(), 1);
    QCOMPARE(dialogs.questions().size(), 0);
    QCOMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ?"), kTiles), 0);
}

void AttachmentsTest::aFileThatAppearsLaterIsAttachedThroughTheRetry()
{
    const QString path = m_files->filePath(QStringLiteral("scan.pdf"));
    // Longer than the interval from init(), so there is time to check the pending state and write
    // the file before the next attempt.
    m_model->setAttachmentRetryInterval(200);
    m_chooser->addAnswer(path);
    ScriptedDialogs dialogs;
    m_view->addAttachmentToItem(kTiles);
    // The call came back at once; the view goes on while the file is awaited.
    QCOMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ?"), kTiles), 0);
    // Nothing is stored yet and no error is shown; the model just notes that this task is waiting
    // for a file.
    QVERIFY(m_model->isAttachmentRetryPending(kTiles));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 scanned");
    file.close();
    // The next attempt finds the file and stores it. A retry that succeeds stays silent, so no
    // dialog is expected.
    QTRY_COMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ?"), kTiles), 1);
    QCOMPARE(dialogs.questions().size(), 0);
}

// ---- Preview ---------------------------------------------------------------------

void AttachmentsTest::previewIsSizedByTheUIScale_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The scale setting: 0 the default scale 1.0, 2 the scale 2.0.
    QTest::addColumn<int>("scale");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("shown");
    // The longer side is limited to 1024 times the scale and the other follows in proportion: 2000
    // x 1024 / 3000 = 682.7, rounded to 683. At scale 2 the limit is 2048, and 2000 x 2048 / 3000
    // = 1365.3 gives 1365.
    QTest::newRow("3000 x 2000 at 1") << 3000 << 2000 << 0 << QByteArray("JPEG") << QSize(1024, 683);
    QTest::newRow("3000 x 2000 at 2") << 3000 << 2000 << 2 << QByteArray("PNG") << QSize(2048, 1365);
    // Both sides are within 1024, so the picture is not enlarged to fill the limit.
    QTest::newRow("500 x 800 keeps its size") << 500 << 800 << 0 << QByteArray("PNG") << QSize(500, 800);
    // Here the height is the longer side: 600 x 1024 / 3000 = 204.8, rounded to 205.
    QTest::newRow("tall picture by its height") << 600 << 3000 << 0 << QByteArray("JPEG") << QSize(205, 1024);
}

void AttachmentsTest::previewIsSizedByTheUIScale()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, scale);
    QFETCH(QByteArray, format);
    QFETCH(QSize, shown);
    // The scale changes after the view was set up, and the preview that follows must already be
    // sized by it.
    TaskViewScene::setUIScale(scale == 0 ? 0 : 1, scale);
    // The name ends in .jpg even for the rows with PNG contents, so the picture format has to come
    // from the bytes and not from the suffix.
    addAttachment(QStringLiteral("A PICTURE"), kTiles, QStringLiteral("FILE"), QStringLiteral("plan.jpg"),
                  pictureBytes(width, height, format.constData()));
    m_view->previewAttachment(QStringLiteral("A PICTURE"));
    const QString source = previewSource();
    QVERIFY(source.startsWith(QLatin1String("data:image/png;base64,")));
    // The prefix checked above is 22 characters long, and what follows is base64. The preview is
    // handed over as PNG even when the attachment is a JPEG.
    const QImage image = QImage::fromData(QByteArray::fromBase64(source.mid(22).toLatin1()), "PNG");
    QCOMPARE(image.size(), shown);
}

void AttachmentsTest::somethingNoPictureClearsThePreview_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a PDF") << "FILE"
                           << "quote.pdf" << QByteArray("%PDF-1.4");
    QTest::newRow("a web link") << "URL"
                                << "https://tiles.example" << QByteArray();
    // The PNG signature and header chunk take 33 bytes, so cutting at 30 ends inside the header
    // chunk, before any pixel data.
    QTest::newRow("damaged PNG") << "FILE"
                                 << "broken.png" << pictureBytes(40, 40, "PNG").left(30);
    // A header that claims 40,000 x 40,000 pixels is not decoded.
    QByteArray huge = pictureBytes(4, 4, "PNG");
    // In a PNG, bytes 16 to 19 hold the width and 20 to 23 the height, highest byte first. The
    // value 0x00009c40 is 40,000, so the header claims 1.6 billion pixels for a file of a few
    // bytes.
    huge[16] = 0;
    huge[17] = 0;
    huge[18] = char(0x9c);
    huge[19] = 0x40;
    huge[20] = 0;
    huge[21] = 0;
    huge[22] = char(0x9c);
    huge[23] = 0x40;
    QTest::newRow("header of 1.6 gigapixels") << "FILE"
                                              << "huge.png" << huge;
}

void AttachmentsTest::somethingNoPictureClearsThePreview()
{
    QFETCH(QString, type);
    QFETCH(QString, link);
    QFETCH(QByteArray, bytes);
    // The web link row has null bytes, so it is stored without contents, while the other rows fail
    // on what their contents hold.
    addAttachment(QStringLiteral("A OTHER"), kTiles, type, link, bytes);
    // The source is compared right after the call, so clearing the preview must not wait for the
    // event loop.
    m_view->previewAttachment(QStringLiteral("A OTHER"));
    QCOMPARE(previewSource(), QString());
}

// ---- Deleting ---------------------------------------------------------------------

void AttachmentsTest::deletingAsksAndLooksUpAgain()
{
    // Covers both ways in: the menu code DELETE for the cancelled attempt and a direct
    // removeAttachment() for the confirmed one.
    addAttachment(QStringLiteral("A PDF"), kTiles, QStringLiteral("FILE"), QStringLiteral("quote.pdf"), "pdf");
    {
        ScriptedDialogs dialogs;
        // The answer 0 presses cancel and 1 confirms. The inner block ends this script before the
        // next one is created.
        dialogs.answer(0);
        m_view->attachmentOptionsActionPickerSelection(QStringLiteral("DELETE"), QStringLiteral("A PDF"));
        QTRY_COMPARE(dialogs.questions().size(), 1);
        QCOMPARE(dialogs.questions().constFirst().windowTitle, QStringLiteral("Delete Attachment"));
        QCOMPARE(dialogs.questions().constFirst().okButton, QStringLiteral("Delete"));
        QCOMPARE(count(QStringLiteral("select count(*) from aiattachments where uid = ?"), QStringLiteral("A PDF")), 1);
    }
    ScriptedDialogs dialogs;
    dialogs.answer(1);
    m_view->removeAttachment(QStringLiteral("A PDF"));
    // Deleting happens after the question is answered, so it is polled for. It also leaves one
    // DELETE entry in the sync log.
    QTRY_COMPARE(count(QStringLiteral("select count(*) from aiattachments where uid = ?"), QStringLiteral("A PDF")), 0);
    QCOMPARE(count(QStringLiteral("select count(*) from aisynclog where uid = ? and changetype = 'DELETE'"),
                   QStringLiteral("A PDF")),
             1);
    // Gone meanwhile: a second delete logs nothing more.
    ScriptedDialogs again;
    again.answer(1);
    m_view->removeAttachment(QStringLiteral("A PDF"));
    // The question comes up even though the row is gone, because the attachment is looked up again
    // after the answer. That lookup finds nothing, so the log stays at one entry.
    QTRY_COMPARE(again.questions().size(), 1);
    QTest::qWait(10);
    QCOMPARE(count(QStringLiteral("select count(*) from aisynclog where uid = ? and changetype = 'DELETE'"),
                   QStringLiteral("A PDF")),
             1);
}

// ---- Thumbnails from pictures ------------------------------------------------------

void AttachmentsTest::thumbnailsAreMadeFromPictures_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("thumbnail");
    // The shorter side becomes 512 and the other keeps the proportion: 2000 x 1000 turns into 1024
    // x 512.
    QTest::newRow("landscape file") << "FILE" << QSize(2000, 1000) << QSize(1024, 512);
    // Small pictures are enlarged by the same rule: 300 becomes 512, and 600 x 512 / 300 gives
    // 1024.
    QTest::newRow("portrait file") << "FILE" << QSize(300, 600) << QSize(512, 1024);
    QTest::newRow("picture memo") << "PictureMemo" << QSize(800, 800) << QSize(512, 512);
}

void AttachmentsTest::thumbnailsAreMadeFromPictures()
{
    QFETCH(QString, type);
    QFETCH(QSize, picture);
    QFETCH(QSize, thumbnail);
    // The electrician task has a thumbnail already: it is replaced.
    addAttachment(QStringLiteral("A PICTURE"), kElectrician, type, QStringLiteral("wiring.jpg"),
                  pictureBytes(picture.width(), picture.height(), "JPEG"));
    select({kElectrician});
    m_view->setAttachmentAsThumbnailForCurrentTask(QStringLiteral("A PICTURE"));
    // The fixture's own thumbnail may still be there when the call returns, so the test waits for
    // the new size. The count of 1 afterwards shows that the old one was replaced and not joined
    // by a second.
    QTRY_COMPARE(m_model->getThumbnailForTaskUID(kElectrician).size(), thumbnail);
    QCOMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ? and att_type = 'Thumbnail'"),
                   kElectrician),
             1);
}

void AttachmentsTest::thumbnailGoesToTheCurrentTask()
{
    // The picture belongs to the cabinets while the tiles are current. The thumbnail must follow
    // the current task and not the owner of the attachment.
    addAttachment(QStringLiteral("A OTHERS"), kCabinets, QStringLiteral("FILE"), QStringLiteral("oak.png"),
                  pictureBytes(600, 600, "PNG"));
    select({kTiles});
    m_view->attachmentOptionsActionPickerSelection(QStringLiteral("THUMBNAIL"), QStringLiteral("A OTHERS"));
    QTRY_COMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ? and att_type = 'Thumbnail'"),
                       kTiles),
                 1);
    QCOMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ? and att_type = 'Thumbnail'"),
                   kCabinets),
             0);
}

void AttachmentsTest::removingTheThumbnailAsks()
{
    // Makes sure the fixture really supplied a thumbnail; without one, the final count of 0 would
    // hold from the start.
    QCOMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ? and att_type = 'Thumbnail'"),
                   kElectrician),
             1);
    {
        ScriptedDialogs dialogs;
        dialogs.answer(0);
        m_view->removeThumbnailForTaskUID(kElectrician);
        QTRY_COMPARE(dialogs.questions().size(), 1);
        QCOMPARE(dialogs.questions().constFirst().windowTitle, QStringLiteral("Delete Thumbnail"));
    }
    QCOMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ? and att_type = 'Thumbnail'"),
                   kElectrician),
             1);
    ScriptedDialogs dialogs;
    dialogs.answer(1);
    m_view->removeThumbnailForTaskUID(kElectrician);
    // Confirming removes the row after the dialog has closed, hence the polling.
    QTRY_COMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ? and att_type = 'Thumbnail'"),
                       kElectrician),
                 0);
}

void AttachmentsTest::snapshotsGoToTheirOwnTask()
{
    QImage page(800, 600, QImage::Format_RGB32);
    page.fill(Qt::darkYellow);
    // The current task is another one: the snapshot still belongs to the
    // task its view was made for.
    select({kCabinets});
    // Calls the method that receives a finished snapshot directly, with the task uid as its first
    // argument, so no web engine is involved.
    m_view->_setAttachmentAsThumbnailForCurrentTaskLoaderFinised(kTiles, page, QVariant());
    // 800 x 600 scaled to a shorter side of 512: 800 x 512 / 600 = 682.7, rounded to 683.
    QCOMPARE(m_model->getThumbnailForTaskUID(kTiles).size(), QSize(683, 512));
    QCOMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ? and att_type = 'Thumbnail'"),
                   kCabinets),
             0);
    // A task that went away meanwhile gets nothing written.
    m_view->_setAttachmentAsThumbnailForCurrentTaskLoaderFinised(QStringLiteral("T GONE"), page, QVariant());
    QCOMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ?"), QStringLiteral("T GONE")), 0);
    // The single log entry belongs to the thumbnail of the tiles. A second one would mean that
    // something was written for the task that does not exist.
    QCOMPARE(count(QStringLiteral("select count(*) from aisynclog where tablename = ?"), QStringLiteral("aiattachments")),
             1);
}

void AttachmentsTest::browserPictureBecomesTheCurrentTasksThumbnail()
{
    QImage picture(300, 600, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    select({kElectrician});
    // The picture is passed in directly, so the thumbnail is stored before the call returns and is
    // compared at once. Its shorter side of 300 is enlarged to 512.
    m_view->setThumbnailForCurrentTask(picture);
    QCOMPARE(m_model->getThumbnailForTaskUID(kElectrician).size(), QSize(512, 1024));
    QCOMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ? and att_type = 'Thumbnail'"),
                   kElectrician),
             1);
    // A null picture leaves the task without one.
    m_view->setThumbnailForCurrentTask(QImage());
    QCOMPARE(count(QStringLiteral("select count(*) from aiattachments where itemuid = ? and att_type = 'Thumbnail'"),
                   kElectrician),
             0);
}

void AttachmentsTest::browserListsAttachmentsWithoutTheThumbnail()
{
    // The electrician task already has a thumbnail from the fixture, so the table now holds two
    // attachments for it and the list must show just the link.
    addAttachment(QStringLiteral("A LINK"), kElectrician, QStringLiteral("URL"), QStringLiteral("https://volts.example"));
    const QList<QObject *> entries = m_view->attachmentModel(kElectrician);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.constFirst()->property("uid").toString(), QStringLiteral("A LINK"));
    QCOMPARE(entries.constFirst()->property("att_type").toString(), QStringLiteral("URL"));
    qDeleteAll(entries);
}

// ---- Saving the selection's attachments ---------------------------------------------

void AttachmentsTest::saveAllWritesTheSelectionsUnion()
{
    addAttachment(QStringLiteral("A PDF"), kTiles, QStringLiteral("FILE"), QStringLiteral("quote.pdf"), "pdf bytes");
    addAttachment(QStringLiteral("A LINK"), kTiles, QStringLiteral("URL"), QStringLiteral("https://tiles.example"));
    addAttachment(QStringLiteral("A SCAN"), kCabinets, QStringLiteral("FILE"), QStringLiteral("scan.txt"), "scan");
    // Three attachments spread over two selected tasks; the list for the selection has to join
    // them.
    select({kTiles, kCabinets});
    QCOMPARE(m_view->getAttachmentListForSelection().size(), 3);
    QTemporaryDir target;
    m_chooser->addAnswer(target.path());
    ScriptedDialogs dialogs;
    m_view->saveAllAttachments();
    // Opening the folder is the last step of saving, so once the address is recorded the files can
    // be counted.
    QTRY_COMPARE(m_opener->openedUrls().size(), 1);
    QCOMPARE(m_opener->openedUrls().constFirst(), QUrl::fromLocalFile(target.path()));
    QCOMPARE(m_chooser->requests().constFirst().caption, QStringLiteral("Save Attachments to"));
    QVERIFY(m_chooser->requests().constFirst().directory);
    const QStringList files = QDir(target.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 3);
    // Matched by ending, because the test does not fix the full names the files are given on disk.
    QCOMPARE(files.filter(QRegularExpression(QStringLiteral("\\.pdf$"))).size(), 1);
    QCOMPARE(files.filter(QRegularExpression(QStringLiteral("\\.txt$"))).size(), 1);
    // The link as a link file.
    QCOMPARE(files.filter(QRegularExpression(QStringLiteral("^URL_.*\\.webloc$"))).size(), 1);
    QCOMPARE(dialogs.questions().size(), 0);
}

void AttachmentsTest::noAttachmentsOpenNoChooser()
{
    // The fixture gives neither of these tasks an attachment, so there is nothing to save and the
    // user must not be asked for a folder.
    select({kTiles, kCabinets});
    m_view->saveAttachmentsForSelection();
    QTest::qWait(20);
    QCOMPARE(m_chooser->requests().size(), 0);
}

void AttachmentsTest::storedNamesStayInsideTheFolder()
{
    // The chosen folder lies one level inside a temporary one, so a name that climbs out lands
    // where the test can see it.
    QTemporaryDir outer;
    const QString folder = outer.filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(folder));
    addAttachment(QStringLiteral("A ESCAPE"), kTiles, QStringLiteral("FILE"), QStringLiteral("../x"), "escaping");
    // Taken literally, "a/../../y.txt" steps into a, back out, and then one level above the chosen
    // folder, just as "../x" does.
    addAttachment(QStringLiteral("A DEEP"), kTiles, QStringLiteral("FILE"), QStringLiteral("a/../../y.txt"), "deep");
    select({kTiles});
    m_chooser->addAnswer(folder);
    m_view->saveAttachmentsForSelection();
    QTRY_COMPARE(m_opener->openedUrls().size(), 1);
    // No file may appear beside the chosen folder, and both must be inside it, so the names are
    // altered and the attachments are not skipped.
    QCOMPARE(QDir(outer.path()).entryList(QDir::Files).size(), 0);
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
}

void AttachmentsTest::writeFailureIsReported()
{
    addAttachment(QStringLiteral("A PDF"), kTiles, QStringLiteral("FILE"), QStringLiteral("quote.pdf"), "pdf");
    select({kTiles});
    // The folder is never created, so writing into it fails although the user did choose a path.
    m_chooser->addAnswer(m_files->filePath(QStringLiteral("no such folder")));
    ScriptedDialogs dialogs;
    m_view->saveAttachmentsForSelection();
    QTRY_COMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().constFirst().text, QStringLiteral("Error saving attachments"));
    QCOMPARE(dialogs.questions().constFirst().cancelButton, QStringLiteral("Close"));
    // An empty confirm label leaves a plain message with just a Close button, since there is
    // nothing to decide. The folder is not opened after a failure.
    QCOMPARE(dialogs.questions().constFirst().okButton, QString());
    QCOMPARE(m_opener->openedUrls().size(), 0);
}

void AttachmentsTest::theBoardSavesByTheViewsSelection()
{
    addAttachment(QStringLiteral("A PDF"), kTiles, QStringLiteral("FILE"), QStringLiteral("quote.pdf"), "pdf");
    addAttachment(QStringLiteral("A SCAN"), kCabinets, QStringLiteral("FILE"), QStringLiteral("scan.txt"), "scan");
    // On the board there are two selections at once, the cards' own and the view's selection
    // model, and they are made to disagree here.
    m_view->setMapStyle(AIActionMapWidget::KanbanStyle, false);
    // The card selection of the board names the cabinets; the view's
    // selection model holds the tiles.
    m_view->changeSelectionByIndex(QStringLiteral("KANBAN"), m_model->indexForUID(kCabinets, QString()), 0);
    // Comes after the card selection on purpose, because select() replaces what the selection
    // model holds.
    select({kTiles});
    // The quote of the tiles is listed and the scan of the cabinets is not, so saving follows the
    // selection model even on the board.
    QCOMPARE(m_view->getAttachmentListForSelection(), QStringList{QStringLiteral("A PDF")});
}

KESTRUNE_TEST(AttachmentsTest)
#include "attachmentstest.moc"
