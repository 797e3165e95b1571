/*
 * Fills a test database with a fixed set of linked rows. populate() builds the base project and
 * must run first; extendForSelection() adds rows that refer to its project and cabinets task and
 * updates its plumber task. Both collect builders in a list, insert them in order and stop at the
 * first error, returning its text. All dates derive from the caller's now, so a fixed now gives
 * repeatable data.
 */
#include "support/kitchenfixture.h"

#include "core/xaformats.h"
#include "support/attachmentbuilder.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"

#include <QBuffer>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>

namespace KitchenFixture {

QString populate(QSqlDatabase db, const QDateTime &now)
{
    const auto stored = [](const QDateTime &local) { return XAFormats::qDateTimeToSQLDate(local); };
    // Set by calendar day, not by subtracting hours: with now at 10 May 14:00 this is 9 May 17:45,
    // whereas the sink's completion below, now minus two days, is 8 May 14:00.
    const QDateTime yesterdayEvening = XAFormats::localDateTime(now.date().addDays(-1), QTime(17, 45));

    // A tiny real PNG, encoded in memory so that no image file is needed. The buffer writes
    // straight into png, which must be filled before the attachment row below takes it.
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");

    // Each builder is copied into a plain RowBuilder, so the column values must live in that base
    // part. The order puts owners first: the project before its tasks, parent tasks before
    // subtasks, and tasks and contexts before their links and attachments.
    QList<RowBuilder> rows{
        ProjectBuilder(db, kProject).name(QStringLiteral("Kitchen renovation")),
        TaskBuilder(db, kCabinets)
            .name(QStringLiteral("Order cabinets"))
            .project(kProject)
            .flagged(3)
            .priority(5)
            .comment(QStringLiteral("Ask for the oak samples")),
        TaskBuilder(db, kMeasure).name(QStringLiteral("Measure walls")).project(kProject).parent(kCabinets),
        TaskBuilder(db, kLaser).name(QStringLiteral("Buy laser meter")).project(kProject).parent(kMeasure),
        TaskBuilder(db, kTiles)
            .name(QStringLiteral("Choose tiles"))
            .project(kProject)
            .flagged(2)
            .review(stored(yesterdayEvening)),
        ContextBuilder(db, kAlice).subject(QStringLiteral("Alice")),
        ContextBuilder(db, kStore).subject(QStringLiteral("Hardware store")),
        ContextLinkBuilder::forTask(db, QStringLiteral("L ALICE"), kTiles, kAlice).type(QStringLiteral("R")),
        ContextLinkBuilder::forTask(db, QStringLiteral("L STORE"), kTiles, kStore),
        TaskBuilder(db, kElectrician).name(QStringLiteral("Book electrician")).project(kProject),
        AttachmentBuilder(db, QStringLiteral("A THUMB"))
            .task(kElectrician)
            .type(QStringLiteral("Thumbnail"))
            .link(QStringLiteral("thumbnail.png"))
            .contents(png),
        TaskBuilder(db, kSink)
            .name(QStringLiteral("Remove old sink"))
            .project(kProject)
            .completed(stored(now.addDays(-2))),
        TaskBuilder(db, kQuote).name(QStringLiteral("Old quote")).project(kProject).deleted(1),
        TaskBuilder(db, kPlumber).name(QStringLiteral("Call plumber")).project(QStringLiteral("GLOBAL INBOX")),
        TaskBuilder(db, kDeposit).name(QStringLiteral("Pay deposit")).project(QStringLiteral("GLOBAL INBOX")),
    };
    // No transaction is opened here, so after a failure the rows inserted earlier stay unless the
    // caller rolls back.
    for (RowBuilder &row : rows)
        if (!row.insert())
            return row.lastError();
    return {};
}

QString extendForSelection(QSqlDatabase db, const QDateTime &now)
{
    const auto stored = [](const QDateTime &local) { return XAFormats::qDateTimeToSQLDate(local); };
    // kProject and kCabinets come from populate(); the new project stands last because no row here
    // refers to it.
    QList<RowBuilder> rows{
        TaskBuilder(db, kQuotes)
            .name(QStringLiteral("Get quotes"))
            .project(kProject)
            .parent(kCabinets)
            .completed(stored(now.addDays(-1))),
        TaskBuilder(db, kPlants)
            .name(QStringLiteral("Water plants"))
            .project(kProject)
            .repeat(QStringLiteral("w01:0000010"))
            .start(stored(XAFormats::localDateTime(now.date(), QTime(8, 0)))),
        ProjectBuilder(db, kGarden).name(QStringLiteral("Garden")),
    };
    for (RowBuilder &row : rows)
        if (!row.insert())
            return row.lastError();
    // The plumber row already exists, so it is updated, not inserted. An update that matches no
    // row still succeeds in SQL, so a missing populate() would not show up as an error at this
    // step.
    QSqlQuery review(db);
    review.prepare(QStringLiteral("update aiitems set review_dt = :review where uid = :uid"));
    review.bindValue(QStringLiteral(":review"), stored(XAFormats::localDateTime(now.date(), QTime(9, 0))));
    review.bindValue(QStringLiteral(":uid"), kPlumber);
    if (!review.exec())
        return review.lastError().text();
    return {};
}

} // namespace KitchenFixture
