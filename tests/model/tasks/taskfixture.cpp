/*
 * Fills a test database with a fixed set of projects, tasks, contexts and links, builds task
 * models on it, and reads single columns back as text. Each row is written as soon as its builder
 * reaches add(), so the order of the calls is the order of the rows. The first insert that fails
 * ends the filling, and its error text is what the caller gets. The model functions query nothing
 * themselves; they hand the connection and a long positional parameter list to ActionModel.
 * storedValue() reads the database directly, past any model.
 */
#include "taskfixture.h"

#include "model/tasks/actionmodel.h"

#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"

#include <QSqlQuery>


namespace {

// Fixed times with a written-out offset, so results depend neither on the clock nor on the local
// time zone. They lie exactly one day apart, which gives reviews, due dates and completions a
// known order.
const QString kMonday = QStringLiteral("2024-03-04 09:00:00 +0000");
const QString kTuesday = QStringLiteral("2024-03-05 09:00:00 +0000");

} // namespace

// Opens no transaction of its own: after a failure the rows inserted earlier stay, unless the
// caller rolls them back.
QString populateTaskFixture(QSqlDatabase db)
{
    QString error;
    // The forwarding reference takes a builder temporary as well as whatever a chain of setters
    // returns. The temporary lives until the full expression ends, so it is still there when
    // insert() runs.
    auto add = [&error](auto &&row) {
        // The order of the two tests matters: once error holds a text, insert() is no longer
        // called, so a later failure cannot replace the first one.
        if (error.isEmpty() && !row.insert())
            error = row.lastError();
    };

    // Projects: P holds B (position 0) and A (position 1, child C); D is
    // deleted with a live child E. X1 and X2 name each other as parent.
    add(ProjectBuilder(db, QStringLiteral("P"))
            .name(QStringLiteral("Home"))
            .position(0)
            .with(QStringLiteral("task_priority"), 10)
            .with(QStringLiteral("protectionlevel"), 3)
            .with(QStringLiteral("category"), 4)
            .with(QStringLiteral("status"), 2)
            .viewSettings(0x23)
            .comment(QStringLiteral("Rooms and garden")));
    // A goes in before B but has the higher position. Insertion order gives A, B and position
    // order gives B, A, so a test can tell which one was used.
    add(ProjectBuilder(db, QStringLiteral("A")).parent(QStringLiteral("P")).position(1));
    add(ProjectBuilder(db, QStringLiteral("B")).parent(QStringLiteral("P")).position(0));
    add(ProjectBuilder(db, QStringLiteral("C")).parent(QStringLiteral("A")).position(0));
    add(ProjectBuilder(db, QStringLiteral("D")).parent(QStringLiteral("P")).position(2).deleted());
    // E carries no deleted mark of its own; a check of the row's own flag lets it pass, and just a
    // look at its parent D shows that it sits in a deleted branch.
    add(ProjectBuilder(db, QStringLiteral("E")).parent(QStringLiteral("D")).position(0));
    // One row of a cycle has to name a parent that is not inserted yet. A walk up from X1 goes X2,
    // X1, X2 and ends only if it remembers where it has been.
    add(ProjectBuilder(db, QStringLiteral("X1")).parent(QStringLiteral("X2")));
    add(ProjectBuilder(db, QStringLiteral("X2")).parent(QStringLiteral("X1")));
    // No project inserted here has the UID that Q names as its parent, so a search for that parent
    // row among these projects finds nothing.
    add(ProjectBuilder(db, QStringLiteral("Q")).name(QStringLiteral("Errands")).parent(QStringLiteral("GLOBAL INBOX")));
    add(ProjectBuilder(db, QStringLiteral("Q2")).name(QStringLiteral("Shop")).parent(QStringLiteral("Q")));
    add(ProjectBuilder(db, QStringLiteral("S"))
            .shareTag(QStringLiteral("team-7"))
            .with(QStringLiteral("publish_flag"), QStringLiteral("0")));

    // Tasks of P: T1 {T1a (done), T1b (done) {T1b1 (in Q) {T1b1x}}}, T2,
    // T3 {T3a (trashed)}; CA and CB name each other as parent.
    add(TaskBuilder(db, QStringLiteral("T1"))
            .name(QStringLiteral("Paint"))
            .project(QStringLiteral("P"))
            .comment(QStringLiteral("walls <white> & doors\nceiling"))
            .review(kMonday)
            .due(kTuesday)
            .created(kMonday));
    add(TaskBuilder(db, QStringLiteral("T1a"))
            .project(QStringLiteral("P"))
            .parent(QStringLiteral("T1"))
            .completed(kMonday)
            .duration(30));
    add(TaskBuilder(db, QStringLiteral("T1b"))
            .project(QStringLiteral("P"))
            .parent(QStringLiteral("T1"))
            .completed(kTuesday));
    // The project changes along this branch: T1b is in P, T1b1 in Q and T1b1x in P again. A filter
    // on P keeps T1b1x but loses its direct parent.
    add(TaskBuilder(db, QStringLiteral("T1b1")).project(QStringLiteral("Q")).parent(QStringLiteral("T1b")));
    add(TaskBuilder(db, QStringLiteral("T1b1x")).project(QStringLiteral("P")).parent(QStringLiteral("T1b1")));
    add(TaskBuilder(db, QStringLiteral("T2"))
            .name(QStringLiteral("Mow"))
            .project(QStringLiteral("P"))
            .htmlComment(QStringLiteral("<p>cut <b>short</b></p>")));
    add(TaskBuilder(db, QStringLiteral("T3")).project(QStringLiteral("P")));
    // T3a is the one child of T3, so T3 has a child row but no live child.
    add(TaskBuilder(db, QStringLiteral("T3a")).project(QStringLiteral("P")).parent(QStringLiteral("T3")).deleted());
    // Neither task has an ancestor without a parent. A walk down from the top-level tasks misses
    // both, and a walk up from either goes round in circles.
    add(TaskBuilder(db, QStringLiteral("CA")).project(QStringLiteral("P")).parent(QStringLiteral("CB")));
    add(TaskBuilder(db, QStringLiteral("CB")).project(QStringLiteral("P")).parent(QStringLiteral("CA")));

    // Contexts: People {Work {Desk}, Home}; Zed is in the trash; K1 and K2
    // name each other as parent.
    add(ContextBuilder(db, QStringLiteral("People"))
            .subject(QStringLiteral("People"))
            .with(QStringLiteral("type"), QStringLiteral("2"))
            .with(QStringLiteral("status"), 1)
            .with(QStringLiteral("viewsettings"), QStringLiteral("17"))
            .with(QStringLiteral("adr_city"), QStringLiteral("Leeds")));
    add(ContextBuilder(db, QStringLiteral("Work")).subject(QStringLiteral("Work")).parent(QStringLiteral("People")));
    add(ContextBuilder(db, QStringLiteral("Home")).subject(QStringLiteral("Home")).parent(QStringLiteral("People")));
    // Desk is the deepest context: its path up is Work, then People.
    add(ContextBuilder(db, QStringLiteral("Desk")).subject(QStringLiteral("Desk")).parent(QStringLiteral("Work")));
    for (const QString &person : {QStringLiteral("Anna"), QStringLiteral("Bob"),
                                  QStringLiteral("Carl"), QStringLiteral("Alice"),
                                  QStringLiteral("Kim")})
        add(ContextBuilder(db, person).subject(person));
    add(ContextBuilder(db, QStringLiteral("Zed")).subject(QStringLiteral("Zed")).deleted());
    add(ContextBuilder(db, QStringLiteral("K1")).parent(QStringLiteral("K2")));
    add(ContextBuilder(db, QStringLiteral("K2")).parent(QStringLiteral("K1")));

    // Links of T1: A Anna, R Bob, plain Carl, R Alice, plain Zed (deleted
    // context), X Kim (no RACI role), and a removed R link to Home.
    auto link = [db](const QString &uid, const QString &task, const QString &context) {
        // The builder is returned by value, so callers can chain type(), nullType() or deleted()
        // before add() inserts it. The captured db is a copy that shares the same connection.
        return ContextLinkBuilder::forTask(db, uid, task, context);
    };
    add(link(QStringLiteral("L1"), QStringLiteral("T1"), QStringLiteral("Anna")).type(QStringLiteral("A")));
    add(link(QStringLiteral("L2"), QStringLiteral("T1"), QStringLiteral("Bob")).type(QStringLiteral("R")));
    add(link(QStringLiteral("L3"), QStringLiteral("T1"), QStringLiteral("Carl")));
    // Alice has the same role as Bob but comes after him, with Carl's plain link between them.
    // Grouping by role, sorting by name and keeping link order therefore give different results.
    add(link(QStringLiteral("L4"), QStringLiteral("T1"), QStringLiteral("Alice")).type(QStringLiteral("R")));
    add(link(QStringLiteral("L5"), QStringLiteral("T1"), QStringLiteral("Zed")));
    add(link(QStringLiteral("L6"), QStringLiteral("T1"), QStringLiteral("Kim")).type(QStringLiteral("X")));
    // The reverse of L5: here the link is removed while its context is live, there the link is
    // live and the context is deleted. A lookup has to check both flags to drop both.
    add(link(QStringLiteral("L7"), QStringLiteral("T1"), QStringLiteral("Home")).type(QStringLiteral("R")).deleted());
    // T2: a plain link stored as NULL and one stored as ''.
    add(link(QStringLiteral("L8"), QStringLiteral("T2"), QStringLiteral("Home")).nullType());
    add(link(QStringLiteral("L9"), QStringLiteral("T2"), QStringLiteral("Work")));
    // Project P's default contexts: plain Home, A Anna, removed R Bob.
    add(ContextLinkBuilder::forProject(db, QStringLiteral("PL1"), QStringLiteral("P"),
                                       QStringLiteral("Home")));
    add(ContextLinkBuilder::forProject(db, QStringLiteral("PL2"), QStringLiteral("P"),
                                       QStringLiteral("Anna"))
            .type(QStringLiteral("A")));
    add(ContextLinkBuilder::forProject(db, QStringLiteral("PL3"), QStringLiteral("P"),
                                       QStringLiteral("Bob"))
            .type(QStringLiteral("R"))
            .deleted());
    return error;
}

std::unique_ptr<ActionModel> makeTaskModel(QSqlDatabase db)
{
    // The arguments go by position and many neighbours share a type, so a swapped pair still
    // compiles. The list equals that of makeProjectModel() with an empty UID and sort order 0.
    return std::make_unique<ActionModel>(db, QString(), 0, QString(), QDateTime(), QDateTime(), 7, 1,
                                         0, QString(), QString(), 0, 5, 0, 7, -1, -1, 0, false,
                                         QString(), -1, QMap<QString, int>(), 0);
}

std::unique_ptr<ActionModel> makeProjectModel(QSqlDatabase db, const QString &projectUID,
                                              int sortOrder)
{
    return std::make_unique<ActionModel>(db, projectUID, 0, QString(), QDateTime(), QDateTime(), 7,
                                         1, 0, QString(), QString(), sortOrder, 5, 0, 7, -1, -1, 0,
                                         false, QString(), -1, QMap<QString, int>(), 0);
}

QString storedValue(QSqlDatabase db, const QString &table, const QString &column,
                    const QString &uid)
{
    QSqlQuery query(db);
    // Placeholders can stand for values but not for table or column names, so these two are joined
    // into the text and must be plain SQL names.
    query.prepare(QStringLiteral("select ") + column + QStringLiteral(" from ") + table
                  + QStringLiteral(" where uid=?"));
    query.addBindValue(uid);
    // A statement that fails, for example on a misspelt column, gives the same marker as a UID
    // without a row.
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    // NULL gets a marker of its own because toString() would turn it into the same empty text as
    // ''. Blanks at both ends are cut, so a test cannot see them here.
    return query.value(0).isNull() ? QStringLiteral("<NULL>") : query.value(0).toString().trimmed();
}
