/*
 * Fills a test database with one small project tree and builds controllers that show it. open()
 * must come first: it clears the settings, pins the clock, creates the database and inserts the
 * rows, and it returns an empty text or the first error. The controllers work on that database, so
 * callers must let go of them before close(), which also clears the settings and resets the clock
 * for the next test.
 */
#include "exportfixture.h"

#include "app/xahelper.h"
#include "core/clock.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <QCoreApplication>
#include <QSettings>

namespace ExportFixture {

namespace {

// Day 12 and hour 8 give "2024-03-12 08:00:00 +0000"; the zero padding keeps each field at two
// digits.
QString utc(int day, int hour, int minute = 0)
{
    return QStringLiteral("2024-03-%1 %2:%3:00 +0000")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'));
}

QString populate(QSqlDatabase db)
{
    // Rows are inserted in list order, with parents before their children and the context links
    // after the tasks and contexts they join. D is completed one day before Clock::now(), so the
    // clock must be pinned before this runs: at 2024-03-13 10:00 that gives 10:00 on the 12th.
    QList<RowBuilder> rows{
        ProjectBuilder(db, kPlan).name(QStringLiteral("Plan v1.2")),
        ProjectBuilder(db, kPhase).name(QStringLiteral("Phase two")).parent(kPlan),
        ProjectBuilder(db, kEmpty).name(QStringLiteral("a/b \"c\"")),
        TaskBuilder(db, QStringLiteral("A"))
            .name(QStringLiteral("Alpha"))
            .project(kPlan)
            .comment(QStringLiteral("<b> & 'x'"))
            .review(utc(14, 9, 30))
            .start(utc(12, 8))
            .due(utc(20, 17))
            .created(utc(1, 7))
            .priority(3)
            .taskType(2)
            .flagged(1)
            .duration(90)
            .with(QStringLiteral("location"), QStringLiteral("Room 1"))
            .with(QStringLiteral("progresspercent"), 40),
        TaskBuilder(db, QStringLiteral("A1"))
            .name(QStringLiteral("Alpha one"))
            .project(kPlan)
            .parent(QStringLiteral("A"))
            .htmlComment(kHtmlNote)
            .priority(1)
            .taskType(1),
        TaskBuilder(db, QStringLiteral("A1a"))
            .name(QStringLiteral("Alpha deep"))
            .project(kPlan)
            .parent(QStringLiteral("A1")),
        TaskBuilder(db, QStringLiteral("A2"))
            .name(QStringLiteral("Alpha two"))
            .project(kPlan)
            .parent(QStringLiteral("A")),
        TaskBuilder(db, QStringLiteral("B"))
            .name(QStringLiteral("Beta"))
            .project(kPlan)
            .comment(QStringLiteral("first line\nsays \"hi\""))
            .priority(2),
        TaskBuilder(db, QStringLiteral("Q1")).name(QStringLiteral("Quote")).project(kPhase),
        TaskBuilder(db, QStringLiteral("D"))
            .name(QStringLiteral("Done"))
            .project(kPlan)
            .completed(XAHelper::qDateTimeToSQLDate(Clock::now().addDays(-1))),
        ContextBuilder(db, kOffice).subject(QStringLiteral("Office")),
        ContextBuilder(db, kAnna).subject(QStringLiteral("Anna")),
        ContextBuilder(db, kHome).subject(QStringLiteral("Home")),
        ContextLinkBuilder::forTask(db, QStringLiteral("L1"), QStringLiteral("A"), kOffice).type(QStringLiteral("R")),
        ContextLinkBuilder::forTask(db, QStringLiteral("L2"), QStringLiteral("A"), kAnna).type(QStringLiteral("C")),
        ContextLinkBuilder::forTask(db, QStringLiteral("L3"), QStringLiteral("B"), kHome),
    };
    // Stops at the first row that can't be inserted, since later rows may refer to it.
    for (RowBuilder &row : rows)
        if (!row.insert())
            return row.lastError();
    return {};
}

} // namespace

QString Library::open()
{
    QSettings().clear();
    Clock::setFixed(XAHelper::localDateTime(QDate(2024, 3, 13), QTime(10, 0)));
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    if (!m_database->isValid())
        return m_database->errorText();
    m_owner = std::make_unique<QObject>();
    return populate(m_database->db());
}

void Library::close()
{
    m_owner.reset();
    // A deleteLater() otherwise waits for an event loop. Delivering those deletions here lets the
    // pending objects go while the database they may use still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_database.reset();
    QSettings().clear();
    Clock::reset();
}

std::unique_ptr<AIActionDockWidget> Library::makeController() const
{
    return std::make_unique<AIActionDockWidget>(m_database->db(), m_owner.get());
}

std::unique_ptr<AIActionDockWidget> Library::showing(const QString &uid, int loadflag) const
{
    auto controller = makeController();
    // The CSV tests compose their rows right after this returns, without waiting for events, so
    // the list must be loaded by then.
    controller->reloadItemsBySelection(uid, false, loadflag, 0, 0, QString(), 0);
    return controller;
}

} // namespace ExportFixture
