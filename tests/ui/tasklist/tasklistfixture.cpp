/*
 * Sets up and tears down what a task list test runs against: empty settings, a fixed clock, a
 * filled database and an owner object for controllers. Library::open() builds these in that order
 * and returns the first error text. makeController() dereferences the database, so it needs an
 * open() that got that far. close() takes everything down again, with the owner and pending
 * deletions going before the database.
 */
#include "tasklistfixture.h"

#include "core/clock.h"
#include "app/xahelper.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"
#include "support/testzone.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>

namespace TaskListFixture {

QDate pinnedDay()
{
    // On 31 March 2024 a Berlin day has only 23 hours, so date arithmetic that assumes 24 gives a
    // different result there.
    return kestrune::test::inZone("Europe/Berlin") ? QDate(2024, 3, 31) : QDate(2024, 3, 13);
}

void pinClock()
{
    Clock::setFixed(XAHelper::localDateTime(pinnedDay(), QTime(10, 0)));
}

QString populate(const TestDatabase &database)
{
    const QSqlDatabase db = database.db();
    const QString yesterday =
        XAHelper::qDateTimeToSQLDate(XAHelper::localDateTime(pinnedDay().addDays(-1), QTime(9, 0)));
    // The rows go in one at a time in this order, so I2 and kPlan exist before I2A and kPhase name
    // them as parent, and tasks and contexts exist before the links between them.
    QList<RowBuilder> rows{
        TaskBuilder(db, QStringLiteral("I1")).name(QStringLiteral("Buy milk")).project(kInbox),
        TaskBuilder(db, QStringLiteral("I2")).name(QStringLiteral("Call Anna")).project(kInbox),
        TaskBuilder(db, QStringLiteral("I2A"))
            .name(QStringLiteral("Find number"))
            .project(kInbox)
            .parent(QStringLiteral("I2")),
        TaskBuilder(db, QStringLiteral("I3")).name(QStringLiteral("Water plants")).project(kInbox),
        ProjectBuilder(db, kPlan).name(QStringLiteral("Plan")),
        ProjectBuilder(db, kPhase).name(QStringLiteral("Phase one")).parent(kPlan),
        TaskBuilder(db, QStringLiteral("P1")).name(QStringLiteral("Draft")).project(kPlan),
        TaskBuilder(db, QStringLiteral("P2")).name(QStringLiteral("Review")).project(kPlan),
        TaskBuilder(db, QStringLiteral("PC"))
            .name(QStringLiteral("Kick-off"))
            .project(kPlan)
            .completed(yesterday),
        TaskBuilder(db, QStringLiteral("Q1")).name(QStringLiteral("Order parts")).project(kPhase),
        ProjectBuilder(db, kShared)
            .name(QStringLiteral("Team board"))
            .shareTag(QStringLiteral("TEAM"))
            .with(QStringLiteral("publish_flag"), QStringLiteral("0")),
        TaskBuilder(db, QStringLiteral("S1")).name(QStringLiteral("Read only")).project(kShared),
        ContextBuilder(db, kOffice).subject(QStringLiteral("Office")),
        ContextBuilder(db, kHome).subject(QStringLiteral("Home")),
        ContextLinkBuilder::forTask(db, QStringLiteral("L1"), QStringLiteral("P1"), kOffice),
        ContextLinkBuilder::forTask(db, QStringLiteral("L2"), QStringLiteral("I1"), kHome),
    };
    // The first failed insert ends the fill with its error text; nothing here removes the rows
    // that went in before it.
    for (RowBuilder &row : rows)
        if (!row.insert())
            return row.lastError();
    return {};
}

QString Library::open()
{
    QSettings().clear();
    pinClock();
    // The controller builds its models on the main connection.
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    // This return leaves m_owner empty. close() still works then, since resetting an empty pointer
    // does nothing.
    if (!m_database->isValid())
        return m_database->errorText();
    m_owner = std::make_unique<QObject>();
    return populate(*m_database);
}

void Library::close()
{
    // The owner goes while the database is still open, so anything destroyed with it can still use
    // its handle.
    m_owner.reset();
    // Replaced models go at the next turn of the event loop, with their
    // handle on the database.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_database.reset();
    QSettings().clear();
    Clock::reset();
}

std::unique_ptr<AIActionDockWidget> Library::makeController() const
{
    auto controller = std::make_unique<AIActionDockWidget>(m_database->db(), m_owner.get());
    // The view builds its scene as it does once start-up is over.
    controller->actionMapWidget()->startupFinised();
    return controller;
}

} // namespace TaskListFixture
