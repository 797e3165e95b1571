/*
 * Tests the picture, thumbnail and link attachments of a task from storing to removal. Most tests
 * either add through the model or plant rows with AttachmentBuilder, then read back through the
 * model's lookups and with direct SQL. The change log is checked next to the table, since each
 * stored or removed row has to be logged for the sync and a failed operation must leave no entry.
 * Where pushes matter, a sync controller is attached to the model. Settings, clock and database
 * are reset between tests.
 */
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "actionmodelsqlaccess.h"
#include "model/tasks/dataobject.h"
#include "support/attachmentbuilder.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "taskfixture.h"

#include <QBuffer>
#include <QImage>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

// 15 * 1024 * 1024 bytes, the same bound that files have to keep.
constexpr qint64 kSizeLimit = 15728640;

// Encodes a picture of one colour in memory. PNG loses nothing and scaling a single colour leaves
// it unchanged, so a test can compare a pixel of the thumbnail with this colour.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class ActionModelAttachmentsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Names ending in _data fill the table for the test of the same name, which Qt Test then runs
    // once per row with a fresh init() and cleanup().
    void pictureMemoStoresThePictureAndItsThumbnail();
    void thumbnailCoversTheSquareWithinTheCap_data();
    void thumbnailCoversTheSquareWithinTheCap();
    void existingThumbnailIsKept();
    void bytesThatAreNoPicture_data();
    void bytesThatAreNoPicture();
    void imagesObeyTheFileSizeLimit();
    void failedInsertIsReportedAndNotLogged();
    void linkAttachmentsAreStoredAsGiven();

    void countsAndListsOfATask();
    void entriesByKindAndLink_data();
    void entriesByKindAndLink();
    void entriesOwnershipAndIconScale();
    void iconScaleHandedInWinsOverTheSetting_data();
    void iconScaleHandedInWinsOverTheSetting();
    void lookupsByAttachmentUID();
    void storedPicturesDecodeFromTheFirstUsableRow();

    void removingThumbnailsLogsEachRow();
    void removingAMissingRowStillSyncsTheDeletion();
    void aRemovalWhoseLogFailsRemovesNothing();
    void thumbnailFromALinkChangesNothing();

private:
    std::unique_ptr<ActionModel> model() const;
    int rows(const QString &where = QString(), const QVariantList &values = {}) const;
    int logRows(const QString &changetype) const;
    QStringList column(const QString &sql, const QVariantList &values) const;

    std::unique_ptr<TestDatabase> m_database;
};

std::unique_ptr<ActionModel> ActionModelAttachmentsTest::model() const
{
    return makeTaskModel(m_database->db());
}

// Without a condition this counts the whole table. The values are bound to the question marks in
// the condition, in order.
int ActionModelAttachmentsTest::rows(const QString &where, const QVariantList &values) const
{
    return RowBuilder::countRows(m_database->db(), QStringLiteral("aiattachments"), where, values);
}

// Filters by table, so log entries for other tables cannot blur the count.
int ActionModelAttachmentsTest::logRows(const QString &changetype) const
{
    return RowBuilder::countRows(m_database->db(), QStringLiteral("aisynclog"),
                                 QStringLiteral("changetype=? and tablename='aiattachments'"),
                                 {changetype});
}

// Returns the first column of each row. A failed query and a NULL get marker texts of their own,
// so a comparison can tell them from an empty result and from empty text.
QStringList ActionModelAttachmentsTest::column(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(m_database->db());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    QStringList result;
    if (!query.exec())
        return {QStringLiteral("<failed>")};
    while (query.next())
        result << (query.value(0).isNull() ? QStringLiteral("<NULL>") : query.value(0).toString());
    return result;
}

void ActionModelAttachmentsTest::init()
{
    Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(12, 0, 5, 123), Qt::UTC));
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // The uid with an apostrophe would break a statement that pastes it in unescaped;
    // linkAttachmentsAreStoredAsGiven() uses it.
    for (const QString &uid : {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("it's")})
        QVERIFY(TaskBuilder(m_database->db(), uid).project(QStringLiteral("GLOBAL INBOX")).insert());
}

void ActionModelAttachmentsTest::cleanup()
{
    m_database.reset();
    // Settings live outside the test database. Without this, the icon scale set by one test would
    // change the icon paths in the next.
    QSettings().clear();
    Clock::reset();
}

// ---- Adding pictures and thumbnails -----------------------------------------------

void ActionModelAttachmentsTest::pictureMemoStoresThePictureAndItsThumbnail()
{
    // Declared before the model, so it is destroyed after it and the pointer handed over below
    // stays valid for the model's whole life.
    XAPrivateCloudSyncController controller(nullptr, m_database->db());
    auto m = model();
    m->setPrivateCloudSyncController(&controller);
    const QByteArray picture = png(100, 50);

    QVERIFY(m->addImageToUID(picture, QStringLiteral("T1"), QStringLiteral("PictureMemo"),
                             QStringLiteral("Image")));

    // One call makes two rows: the picture memo itself, then the thumbnail derived from it.
    QCOMPARE(rows(), 2);
    QCOMPARE(column(QStringLiteral("select att_type from aiattachments where itemuid=? order by id"),
                    {QStringLiteral("T1")}),
             (QStringList{QStringLiteral("PictureMemo"), QStringLiteral("Thumbnail")}));
    QCOMPARE(column(QStringLiteral("select link from aiattachments order by id"), {}),
             (QStringList{QStringLiteral("Image"), QStringLiteral("Thumbnail")}));
    // The stored text is the standard Base64 of the dropped bytes.
    QCOMPARE(column(QStringLiteral("select attachment from aiattachments where att_type='PictureMemo'"), {}),
             QStringList{QString::fromLatin1(picture.toBase64())});

    // Two change-log rows, each naming its own row, and two push requests.
    const QStringList uids = column(QStringLiteral("select uid from aiattachments order by id"), {});
    QCOMPARE(logRows(QStringLiteral("INSERT")), 2);
    // Comparing the lists in order shows that each log row names its own attachment and that the
    // picture was logged before its thumbnail.
    QCOMPARE(column(QStringLiteral("select uid from aisynclog order by id"), {}), uids);
    QCOMPARE(controller.dispatchedRequests().size(), 2);
    QVERIFY(uids.at(0) != uids.at(1));

    QVERIFY(m->isThumbnailSetForTaskUID(QStringLiteral("T1")));
    QVERIFY(!m->isThumbnailSetForTaskUID(QStringLiteral("T2")));
    const QImage thumbnail = m->getThumbnailForTaskUID(QStringLiteral("T1"));
    // 50 grows to 512, a factor of 10.24, and 100 becomes 1024. Small pictures are enlarged too.
    QCOMPARE(thumbnail.size(), QSize(1024, 512));
    QCOMPARE(QColor(thumbnail.pixel(500, 250)), QColor(30, 120, 200));
}

// The factor is 512 divided by the smaller side, unless that pushes the longer side over 2048;
// then it is 2048 divided by the longer side. For 300 x 900 the first rule gives 512 x 1536, which
// fits.
void ActionModelAttachmentsTest::thumbnailCoversTheSquareWithinTheCap_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("thumbnail");

    QTest::newRow("wide, enlarged") << QSize(100, 50) << QSize(1024, 512);
    QTest::newRow("wide, reduced") << QSize(2000, 1000) << QSize(1024, 512);
    QTest::newRow("tall") << QSize(300, 900) << QSize(512, 1536);
    QTest::newRow("square") << QSize(700, 700) << QSize(512, 512);
    QTest::newRow("one pixel") << QSize(1, 1) << QSize(512, 512);
    // 100 x 400 reaches exactly 512 x 2048, so the cap itself is still allowed.
    QTest::newRow("at the cap") << QSize(100, 400) << QSize(512, 2048);
    // Covering the square would give 512 x 102,400 (200 MB); the longer
    // side is capped instead.
    QTest::newRow("long strip") << QSize(100, 20000) << QSize(10, 2048);
    // The factor is 2048 / 20000 = 0.1024, which turns 100 into 10.24 and so into 10.
    QTest::newRow("wide strip") << QSize(20000, 100) << QSize(2048, 10);
    // Here the factor is 0.2048 and the short side would come out as 0, which is no picture at
    // all. It is held at one pixel.
    QTest::newRow("a line keeps one pixel") << QSize(1, 10000) << QSize(1, 2048);
}

void ActionModelAttachmentsTest::thumbnailCoversTheSquareWithinTheCap()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, thumbnail);

    auto m = model();
    QVERIFY(m->addImageToUID(png(picture.width(), picture.height()), QStringLiteral("T1"),
                             QStringLiteral("PictureMemo"), QStringLiteral("Image")));
    // The size is read from the stored row, so the check covers encoding, storing and decoding as
    // well as the scaling.
    QCOMPARE(m->getThumbnailForTaskUID(QStringLiteral("T1")).size(), thumbnail);
    QCOMPARE(rows(QStringLiteral("att_type='Thumbnail'")), 1);
}

void ActionModelAttachmentsTest::existingThumbnailIsKept()
{
    auto m = model();
    // A tall picture gives 512 x 1536, while the wide one added next would give 1024 x 512. The
    // size alone therefore tells which thumbnail survived.
    QVERIFY(m->setThumbnailFromImageForUID(png(300, 900), QStringLiteral("T1")));
    QCOMPARE(logRows(QStringLiteral("INSERT")), 1);

    QVERIFY(m->addImageToUID(png(100, 50), QStringLiteral("T1"), QStringLiteral("PictureMemo"),
                             QStringLiteral("Image")));
    QCOMPARE(rows(), 2);
    QCOMPARE(rows(QStringLiteral("att_type='Thumbnail'")), 1);
    QCOMPARE(m->getThumbnailForTaskUID(QStringLiteral("T1")).size(), QSize(512, 1536));
    // One entry for the thumbnail set by hand and one for the memo. Keeping the old thumbnail logs
    // nothing.
    QCOMPARE(logRows(QStringLiteral("INSERT")), 2);

    // Only picture memos make thumbnails.
    QVERIFY(m->addImageToUID(png(100, 50), QStringLiteral("T2"), QStringLiteral("VoiceMemo"),
                             QStringLiteral("Sound")));
    // The bytes handed in with the VoiceMemo type are a valid picture, so it is the type that
    // decides and not the content.
    QVERIFY(!m->isThumbnailSetForTaskUID(QStringLiteral("T2")));
}

// Empty input is refused outright. Other bytes are stored as they are even if they do not decode,
// but they yield no thumbnail, so one row is left instead of two.
void ActionModelAttachmentsTest::bytesThatAreNoPicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("rowsAfter");

    QTest::newRow("empty") << QByteArray() << false << 0;
    QTest::newRow("text") << QByteArray("just some text") << true << 1;
    // The PNG signature and the header chunk take 33 bytes together, so 30 bytes start like a PNG
    // but cannot be decoded.
    QTest::newRow("truncated PNG") << png(40, 40).left(30) << true << 1;
}

void ActionModelAttachmentsTest::bytesThatAreNoPicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, stored);
    QFETCH(int, rowsAfter);

    auto m = model();
    QCOMPARE(m->addImageToUID(bytes, QStringLiteral("T1"), QStringLiteral("PictureMemo"),
                              QStringLiteral("Image")),
             stored);
    QCOMPARE(rows(), rowsAfter);
    QCOMPARE(logRows(QStringLiteral("INSERT")), rowsAfter);
    QVERIFY(!m->isThumbnailSetForTaskUID(QStringLiteral("T1")));

    // A thumbnail has to be made from a decoded picture, so here the same bytes fail the call and
    // leave no row, while a memo would keep them.
    QVERIFY(!m->setThumbnailFromImageForUID(bytes, QStringLiteral("T2")));
    QCOMPARE(rows(QStringLiteral("itemuid='T2'")), 0);
}

void ActionModelAttachmentsTest::imagesObeyTheFileSizeLimit()
{
    auto m = model();
    // Bytes of exactly the limit are accepted (they are no picture, so no
    // thumbnail follows); one byte more is refused like a file.
    QVERIFY(m->addImageToUID(QByteArray(kSizeLimit, 'x'), QStringLiteral("T1"),
                             QStringLiteral("PictureMemo"), QStringLiteral("Image")));
    QCOMPARE(rows(), 1);
    // Checked before the refusal below, which sets a message of its own.
    QVERIFY(m->lastErrorMessage().isEmpty());

    QVERIFY(!m->addImageToUID(QByteArray(kSizeLimit + 1, 'x'), QStringLiteral("T2"),
                              QStringLiteral("PictureMemo"), QStringLiteral("Image")));
    QCOMPARE(rows(), 1);
    // The single entry comes from the accepted picture; the refused one was not logged.
    QCOMPARE(logRows(QStringLiteral("INSERT")), 1);
    QCOMPARE(m->lastErrorMessage(),
             QStringLiteral("File size for attachment exceeds file size limit of 15 MB"));
}

void ActionModelAttachmentsTest::failedInsertIsReportedAndNotLogged()
{
    auto m = model();
    // Without the table each insert fails, whichever of the three ways of adding is used.
    QVERIFY(ActionModelSqlAccess::runCommand(*m, QStringLiteral("drop table aiattachments")));
    QVERIFY(!m->addImageToUID(png(10, 10), QStringLiteral("T1"), QStringLiteral("PictureMemo"),
                              QStringLiteral("Image")));
    QVERIFY(!m->addURLAttachmentToUID(QStringLiteral("https://example.org"), QStringLiteral("T1")));
    QVERIFY(!m->setThumbnailFromImageForUID(png(10, 10), QStringLiteral("T1")));
    // A log entry without a row would announce an attachment that does not exist, so a failed
    // insert must not be logged.
    QCOMPARE(logRows(QStringLiteral("INSERT")), 0);
    // The reading calls meet the missing table as well and answer with zero and an empty list.
    QCOMPARE(m->getAttachmentCountForUID(QStringLiteral("T1"), true), 0);
    QVERIFY(m->getAttachmentNameListForUID(QStringLiteral("T1"), true).isEmpty());
}

void ActionModelAttachmentsTest::linkAttachmentsAreStoredAsGiven()
{
    auto m = model();
    // A space, both kinds of quotes and an ampersand: the link has to come back unchanged, neither
    // encoded nor cut at a quote.
    const QString link = QStringLiteral("https://example.org/a b?x='1'&y=\"2\"");
    QVERIFY(m->addURLAttachmentToUID(link, QStringLiteral("it's")));

    QCOMPARE(column(QStringLiteral("select link from aiattachments where itemuid=?"),
                    {QStringLiteral("it's")}),
             QStringList{link});
    QCOMPARE(column(QStringLiteral("select att_type from aiattachments"), {}),
             QStringList{QStringLiteral("URL")});
    // A link has no content, and the column holds NULL for it instead of empty text. column()
    // shows the difference.
    QCOMPARE(column(QStringLiteral("select attachment from aiattachments"), {}),
             QStringList{QStringLiteral("<NULL>")});
    QCOMPARE(logRows(QStringLiteral("INSERT")), 1);
    QCOMPARE(m->getAttachmentCountForUID(QStringLiteral("it's"), false), 1);
}

// ---- Lists and lookups --------------------------------------------------------------

void ActionModelAttachmentsTest::countsAndListsOfATask()
{
    QSqlDatabase db = m_database->db();
    // One attachment of each kind for T1, with links whose alphabetical order differs from the
    // order of insertion, and one row of T2 that must not turn up in any result for T1.
    QVERIFY(AttachmentBuilder(db, QStringLiteral("A1"))
                .task(QStringLiteral("T1"))
                .type(QStringLiteral("FILE"))
                .link(QStringLiteral("Report.pdf"))
                .contents("pdf")
                .insert());
    QVERIFY(AttachmentBuilder(db, QStringLiteral("A2"))
                .task(QStringLiteral("T1"))
                .type(QStringLiteral("URL"))
                .link(QStringLiteral("Web page"))
                .insert());
    QVERIFY(AttachmentBuilder(db, QStringLiteral("A3"))
                .task(QStringLiteral("T1"))
                .type(QStringLiteral("Thumbnail"))
                .link(QStringLiteral("Thumbnail"))
                .contents(png(4, 4))
                .insert());
    QVERIFY(AttachmentBuilder(db, QStringLiteral("A4"))
                .task(QStringLiteral("T1"))
                .type(QStringLiteral("PictureMemo"))
                .link(QStringLiteral("Image"))
                .contents(png(4, 4))
                .insert());
    QVERIFY(AttachmentBuilder(db, QStringLiteral("B1"))
                .task(QStringLiteral("T2"))
                .type(QStringLiteral("FILE"))
                .link(QStringLiteral("other.txt"))
                .insert());

    auto m = model();
    // The flag says whether thumbnails count: false gives three, true gives all four.
    QCOMPARE(m->getAttachmentCountForUID(QStringLiteral("T1"), false), 3);
    QCOMPARE(m->getAttachmentCountForUID(QStringLiteral("T1"), true), 4);
    QCOMPARE(m->getAttachmentCountForUID(QStringLiteral("T9"), true), 0);

    // The names are the links in alphabetical order, not in the order of insertion, and the
    // thumbnail is among them.
    QCOMPARE(m->getAttachmentNamesForUID(QStringLiteral("T1")),
             QStringLiteral("Image, Report.pdf, Thumbnail, Web page"));
    QCOMPARE(m->getAttachmentNamesForUID(QStringLiteral("T9")), QString());

    // The flag has another meaning here than in the count above: true leaves out links, and false
    // still lists the thumbnail A3.
    QCOMPARE(m->getAttachmentListForUID(QStringLiteral("T1"), false),
             (QStringList{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"),
                          QStringLiteral("A4")}));
    // "Files only" leaves out links but keeps the thumbnail.
    QCOMPARE(m->getAttachmentListForUID(QStringLiteral("T1"), true),
             (QStringList{QStringLiteral("A1"), QStringLiteral("A3"), QStringLiteral("A4")}));

    const QList<QObject *> entries = m->getAttachmentNameListForUID(QStringLiteral("T1"), false);
    QStringList uids;
    for (QObject *entry : entries)
        uids << qobject_cast<DataObject *>(entry)->uid();
    // The entries were requested without an owner, so the test has to delete them. The uids were
    // copied out first.
    qDeleteAll(entries);
    // Sorted by link: Image, Report.pdf, Web page. The thumbnail A3 is missing because the flag is
    // false.
    QCOMPARE(uids, (QStringList{QStringLiteral("A4"), QStringLiteral("A1"), QStringLiteral("A2")}));
}

// Name and icon follow from the kind first. For URL the start of the link decides, whatever its
// case; for FILE the extension does, and there the case matters. Kinds that are not recognised get
// "Attachment" and the paperclip.
void ActionModelAttachmentsTest::entriesByKindAndLink_data()
{
    QTest::addColumn<QString>("attType");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");

    const QString image = QStringLiteral("1191-file-type-image");
    const QString html = QStringLiteral("1195-file-type-html");
    const QString clip = QStringLiteral("770-paperclip20px");
    QTest::newRow("picture memo") << "PictureMemo"
                                  << "Image"
                                  << "Image" << image;
    // The name comes from the kind; the link "rec" does not show up in it.
    QTest::newRow("voice memo") << "VoiceMemo"
                                << "rec"
                                << "Audio"
                                << QStringLiteral("1194-file-type-sound-recording");
    QTest::newRow("web link") << "URL"
                              << "http://example.org"
                              << "Web Link" << html;
    QTest::newRow("secure link in capitals") << "URL"
                                             << "HTTPS://example.org"
                                             << "SSL Link" << html;
    QTest::newRow("mail link") << "URL"
                               << "message:%3c1@host%3e"
                               << "Mail Link" << html;
    QTest::newRow("calendar link") << "URL"
                                   << "iCal:event"
                                   << "iCal Link" << html;
    // The link ends in .png, but for a URL the extension has no say, so it does not become an
    // image entry.
    QTest::newRow("other link") << "URL"
                                << "ftp://host/a.png"
                                << "URL" << html;
    QTest::newRow("picture file") << "FILE"
                                  << "holiday.jpeg"
                                  << "Image" << image;
    // In contrast to the scheme of a link, the extension is compared with its case: "jpeg" is an
    // image, "JPG" falls back to a plain file.
    QTest::newRow("picture file in capitals") << "FILE"
                                              << "holiday.JPG"
                                              << "File" << clip;
    QTest::newRow("mail file") << "FILE"
                               << "note.eml"
                               << "Mail"
                               << QStringLiteral("730-envelope20px");
    QTest::newRow("file without a dot") << "FILE"
                                        << "README"
                                        << "File" << clip;
    QTest::newRow("other file") << "FILE"
                                << "plan.final.docx"
                                << "File" << clip;
    QTest::newRow("thumbnail") << "Thumbnail"
                               << "Thumbnail"
                               << "Attachment" << clip;
    QTest::newRow("unknown kind") << "Sketch"
                                  << "s.png"
                                  << "Attachment" << clip;
    // "file" is not "FILE", so the extension is not even looked at and the entry stays a general
    // attachment.
    QTest::newRow("kinds keep their case") << "file"
                                           << "a.png"
                                           << "Attachment" << clip;
}

void ActionModelAttachmentsTest::entriesByKindAndLink()
{
    QFETCH(QString, attType);
    QFETCH(QString, link);
    QFETCH(QString, name);
    QFETCH(QString, icon);

    QVERIFY(AttachmentBuilder(m_database->db(), QStringLiteral("A1"))
                .task(QStringLiteral("T1"))
                .type(attType)
                .link(link)
                .insert());
    auto m = model();
    // Becomes the parent of the entries and deletes them when the test function is left, also when
    // a check fails early.
    QObject owner;
    // The flag has to be true, or the row of kind Thumbnail would be left out and the size check
    // would fail.
    const QList<QObject *> entries =
        m->getAttachmentNameListForUID(QStringLiteral("T1"), true, &owner);
    QCOMPARE(entries.size(), 1);
    auto *entry = qobject_cast<DataObject *>(entries.first());
    QVERIFY(entry);
    QCOMPARE(entry->name(), name);
    // The entry keeps the stored link unchanged, whatever name was chosen for display.
    QCOMPARE(entry->url(), link);
    QCOMPARE(entry->iconpath(), QStringLiteral("qrc:/Elements/png/") + icon + QStringLiteral(".png"));
    QCOMPARE(entry->uid(), QStringLiteral("A1"));
    QCOMPARE(entry->att_type(), attType);
    QVERIFY(entry->color().isEmpty());
}

void ActionModelAttachmentsTest::entriesOwnershipAndIconScale()
{
    QVERIFY(AttachmentBuilder(m_database->db(), QStringLiteral("A1"))
                .task(QStringLiteral("T1"))
                .type(QStringLiteral("Thumbnail"))
                .link(QStringLiteral("Thumbnail"))
                .insert());
    auto m = model();

    // Without a parent the caller owns the entries.
    QList<QObject *> entries = m->getAttachmentNameListForUID(QStringLiteral("T1"), true);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first()->parent(), nullptr);
    qDeleteAll(entries);
    // The task's one attachment is a thumbnail, so with the flag off nothing remains to list.
    QVERIFY(m->getAttachmentNameListForUID(QStringLiteral("T1"), false).isEmpty());

    QSettings settings;
    settings.setValue(QStringLiteral("appUIScaleFactorSource"), 1);
    // Pairs of a factor and the expected suffix. 2 and 4 select the icons of double size, while 5
    // gives the plain icon again, just like 1.
    const QList<QPair<int, QString>> scales = {{1, QString()},
                                               {2, QStringLiteral("@2x")},
                                               {4, QStringLiteral("@2x")},
                                               {5, QString()}};
    // The model was made before these settings were written, yet each round has to follow the new
    // value, so the model must not hold on to the first scale it saw.
    for (const auto &scale : scales) {
        settings.setValue(QStringLiteral("appUIScaleFactor"), scale.first);
        // A new owner in each round frees that round's entries when the round ends.
        QObject owner;
        entries = m->getAttachmentNameListForUID(QStringLiteral("T1"), true, &owner);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->parent(), &owner);
        QCOMPARE(entries.first()->property("iconpath").toString(),
                 QStringLiteral("qrc:/Elements/png/770-paperclip20px") + scale.second
                     + QStringLiteral(".png"));
    }
}

void ActionModelAttachmentsTest::iconScaleHandedInWinsOverTheSetting_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("suffix");
    // The setting asks for 2, so a plain icon here can come from nothing but the value handed in.
    QTest::newRow("1.0 over a setting of 2") << 1.0 << QString();
    // 1.5 is not rounded up; the double size first appears at 2.0 in this table.
    QTest::newRow("1.5") << 1.5 << QString();
    QTest::newRow("2.0") << 2.0 << QStringLiteral("@2x");
    QTest::newRow("3.0") << 3.0 << QStringLiteral("@2x");
}

void ActionModelAttachmentsTest::iconScaleHandedInWinsOverTheSetting()
{
    QFETCH(double, scale);
    QFETCH(QString, suffix);
    QVERIFY(AttachmentBuilder(m_database->db(), QStringLiteral("A1"))
                .task(QStringLiteral("T1"))
                .type(QStringLiteral("Thumbnail"))
                .link(QStringLiteral("Thumbnail"))
                .insert());
    QSettings settings;
    settings.setValue(QStringLiteral("appUIScaleFactorSource"), 1);
    settings.setValue(QStringLiteral("appUIScaleFactor"), 2);
    // A failing check returns from the function at once. The guard still removes the settings
    // then.
    const auto restore = qScopeGuard([] {
        QSettings().remove(QStringLiteral("appUIScaleFactorSource"));
        QSettings().remove(QStringLiteral("appUIScaleFactor"));
    });
    auto m = model();
    // Before a scale is handed in, the model answers with the one from the settings. This proves
    // that setIconScale() overrides something.
    QCOMPARE(m->iconScale(), 2.0);
    m->setIconScale(scale);
    // A duplicate must take over the scale handed in, not fall back to the setting of 2. The
    // caller owns it, hence the unique_ptr.
    std::unique_ptr<ActionModel> copy(m->duplicateCoreModel(false));
    QCOMPARE(copy->iconScale(), scale);
    for (ActionModel *each : {m.get(), copy.get()}) {
        QObject owner;
        const QList<QObject *> entries = each->getAttachmentNameListForUID(QStringLiteral("T1"), true, &owner);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->property("iconpath").toString(),
                 QStringLiteral("qrc:/Elements/png/770-paperclip20px") + suffix + QStringLiteral(".png"));
    }
}

void ActionModelAttachmentsTest::lookupsByAttachmentUID()
{
    QSqlDatabase db = m_database->db();
    QVERIFY(AttachmentBuilder(db, QStringLiteral("A1"))
                .task(QStringLiteral("T1"))
                .type(QStringLiteral("FILE"))
                .link(QStringLiteral("a.pdf"))
                .contents("pdf")
                .insert());
    // The apostrophe in the uid checks that the lookups cope with quotes.
    QVERIFY(AttachmentBuilder(db, QStringLiteral("A'2"))
                .task(QStringLiteral("T1"))
                .type(QStringLiteral("URL"))
                .link(QStringLiteral("https://x"))
                .insert());

    auto m = model();
    QCOMPARE(m->getAttachmentLinkForUID(QStringLiteral("A1")), QStringLiteral("a.pdf"));
    QCOMPARE(m->getAttachmentLinkForAttachmentUID(QStringLiteral("A'2")), QStringLiteral("https://x"));
    QCOMPARE(m->getAttachmentTypeForAttachmentUID(QStringLiteral("A'2")), QStringLiteral("URL"));
    // "cGRm" is the Base64 of "pdf": the content comes back as stored, and decoding is left to the
    // caller.
    QCOMPARE(m->getAttachmentForUID(QStringLiteral("A1")).toString(), QStringLiteral("cGRm"));
    // A link has no contents; a missing row gives nothing at all.
    QVERIFY(m->getAttachmentForUID(QStringLiteral("A'2")).isNull());
    // isNull() is also true for an invalid QVariant, so isValid() is what tells a missing row from
    // a row without content.
    QVERIFY(!m->getAttachmentForUID(QStringLiteral("none")).isValid());
    QCOMPARE(m->getAttachmentLinkForUID(QStringLiteral("none")), QString());
    QCOMPARE(m->getAttachmentTypeForAttachmentUID(QStringLiteral("none")), QString());
}

void ActionModelAttachmentsTest::storedPicturesDecodeFromTheFirstUsableRow()
{
    QSqlDatabase db = m_database->db();
    // Rows as peers may send them: no contents, text that is no picture,
    // then two pictures.
    QVERIFY(AttachmentBuilder(db, QStringLiteral("N"))
                .task(QStringLiteral("T1"))
                .type(QStringLiteral("Thumbnail"))
                .rawContents(QVariant(QVariant::String))
                .insert());
    QVERIFY(AttachmentBuilder(db, QStringLiteral("G"))
                .task(QStringLiteral("T1"))
                .type(QStringLiteral("Thumbnail"))
                .rawContents(QStringLiteral("%%%not base64"))
                .insert());
    // The two pictures differ in size, so the size found below tells which row was decoded.
    QVERIFY(AttachmentBuilder(db, QStringLiteral("P1"))
                .task(QStringLiteral("T1"))
                .type(QStringLiteral("Thumbnail"))
                .contents(png(7, 3))
                .insert());
    QVERIFY(AttachmentBuilder(db, QStringLiteral("P2"))
                .task(QStringLiteral("T1"))
                .type(QStringLiteral("Thumbnail"))
                .contents(png(9, 9))
                .insert());
    // Characters outside the alphabet (a line break) are skipped.
    QString wrapped = QString::fromLatin1(png(5, 6).toBase64());
    // Breaks the Base64 text in the middle, as line-wrapped encoders do.
    wrapped.insert(20, QLatin1Char('\n'));
    QVERIFY(AttachmentBuilder(db, QStringLiteral("W"))
                .task(QStringLiteral("T2"))
                .type(QStringLiteral("PictureMemo"))
                .rawContents(wrapped)
                .insert());

    auto m = model();
    // N and G are passed over because they give no picture, and P1 is the next row. P2 would have
    // given 9 x 9.
    QCOMPARE(m->getThumbnailForTaskUID(QStringLiteral("T1")).size(), QSize(7, 3));
    // T2 has a picture memo but no thumbnail, and the memo is not used in its place.
    QVERIFY(m->getThumbnailForTaskUID(QStringLiteral("T2")).isNull());
    QCOMPARE(m->getAttachmentAsImageForAttachmentUID(QStringLiteral("W")).size(), QSize(5, 6));
    // Asking by attachment uid does not move on to another row: N and G give a null image although
    // their task also has good pictures.
    QVERIFY(m->getAttachmentAsImageForAttachmentUID(QStringLiteral("N")).isNull());
    QVERIFY(m->getAttachmentAsImageForAttachmentUID(QStringLiteral("G")).isNull());
    QVERIFY(m->getAttachmentAsImageForAttachmentUID(QStringLiteral("none")).isNull());
}

// ---- Removing --------------------------------------------------------------------

void ActionModelAttachmentsTest::removingThumbnailsLogsEachRow()
{
    QSqlDatabase db = m_database->db();
    // Two thumbnails on one task, so the removal has to deal with more than the first it finds.
    for (const QString &uid : {QStringLiteral("TH1"), QStringLiteral("TH2")})
        QVERIFY(AttachmentBuilder(db, uid)
                    .task(QStringLiteral("T1"))
                    .type(QStringLiteral("Thumbnail"))
                    .link(QStringLiteral("Thumbnail"))
                    .insert());
    // A file of the same task and, below, a thumbnail of another task: both must survive, so the
    // removal has to match task and kind together.
    QVERIFY(AttachmentBuilder(db, QStringLiteral("F1"))
                .task(QStringLiteral("T1"))
                .type(QStringLiteral("FILE"))
                .link(QStringLiteral("a.pdf"))
                .insert());
    QVERIFY(AttachmentBuilder(db, QStringLiteral("TH3"))
                .task(QStringLiteral("T2"))
                .type(QStringLiteral("Thumbnail"))
                .insert());

    auto m = model();
    QVERIFY(m->removeThumbnailForTaskUID(QStringLiteral("T1")));
    QCOMPARE(column(QStringLiteral("select uid from aiattachments order by id"), {}),
             (QStringList{QStringLiteral("F1"), QStringLiteral("TH3")}));
    // Each removed row gets a log entry under its own uid, in the order of removal; one entry for
    // the whole task would not tell the sync which rows are gone.
    QCOMPARE(column(QStringLiteral("select uid from aisynclog where changetype='DELETE' order by id"), {}),
             (QStringList{QStringLiteral("TH1"), QStringLiteral("TH2")}));
    QVERIFY(!m->isThumbnailSetForTaskUID(QStringLiteral("T1")));

    QVERIFY(m->removeAttachment(QStringLiteral("F1")));
    QCOMPARE(rows(QStringLiteral("itemuid='T1'")), 0);
    // Two thumbnails and the file.
    QCOMPARE(logRows(QStringLiteral("DELETE")), 3);
}

void ActionModelAttachmentsTest::removingAMissingRowStillSyncsTheDeletion()
{
    XAPrivateCloudSyncController controller(nullptr, m_database->db());
    auto m = model();
    m->setPrivateCloudSyncController(&controller);
    // No row has this uid, yet the call succeeds, logs the deletion and queues a push. A copy that
    // exists elsewhere can thus still be deleted.
    QVERIFY(m->removeAttachment(QStringLiteral("gone")));
    QCOMPARE(column(QStringLiteral("select uid from aisynclog where changetype='DELETE'"), {}),
             QStringList{QStringLiteral("gone")});
    QCOMPARE(controller.dispatchedRequests().size(), 1);
}

void ActionModelAttachmentsTest::aRemovalWhoseLogFailsRemovesNothing()
{
    QSqlDatabase db = m_database->db();
    QVERIFY(AttachmentBuilder(db, QStringLiteral("F1"))
                .task(QStringLiteral("T1"))
                .type(QStringLiteral("FILE"))
                .link(QStringLiteral("a.pdf"))
                .insert());
    XAPrivateCloudSyncController controller(nullptr, db);
    auto m = model();
    m->setPrivateCloudSyncController(&controller);
    // The push queue is gone, so the deletion cannot be handed over.
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("drop table aisyncdispatch")));
    // Closes the statement, so that it is no longer active on the connection when the model starts
    // its own work.
    query.finish();

    // Removing the row, logging it and queueing the push succeed or fail together. With the queue
    // table gone the row has to stay and the log has to be empty, or the two sides would drift
    // apart without a trace.
    QVERIFY(!m->removeAttachment(QStringLiteral("F1")));
    QCOMPARE(rows(QStringLiteral("uid='F1'")), 1);
    QCOMPARE(logRows(QStringLiteral("DELETE")), 0);
}

void ActionModelAttachmentsTest::thumbnailFromALinkChangesNothing()
{
    auto m = model();
    // The call reports failure for a link, and the task keeps no row and no log entry from it.
    QVERIFY(!m->setThumbnailFromURLForUID(QStringLiteral("https://example.org"), QStringLiteral("T1")));
    QCOMPARE(rows(), 0);
    // Counts the whole log without a filter, so it also shows that the tasks inserted by init()
    // leave no entries there.
    QCOMPARE(RowBuilder::countRows(m_database->db(), QStringLiteral("aisynclog")), 0);
}

KESTRUNE_TEST(ActionModelAttachmentsTest)
#include "actionmodelattachmentstest.moc"
