/*
 * Builds an SQLite file of made-up projects, contexts, tasks, context links and positions, and
 * opens such a file as the shared connection. The schema and indexes come first, then the
 * projects, contexts and tasks in a single transaction, where the first error stops the work and
 * leaves its text for the caller. Project sizes, the project tree and the UIDs follow from index
 * numbers alone, so a project's UID can be worked out without a query. Task details come from a
 * fixed number sequence, so adding, dropping or reordering a draw changes the data after it. Dates
 * are offsets from the current time.
 */
#include "benchdatabase.h"

#include "app/xahelper.h"
#include "core/clock.h"
#include "data/dbhandler.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>

namespace {

// Sets the project count: 50,000 / 200 = 250.
constexpr int kTasksPerProject = 200;
constexpr int kContexts = 120;
constexpr int kMaxDepth = 4;

// A name of its own keeps generation apart from the "MASTER" connection.
const QString kConnection = QStringLiteral("benchdatabase-generate");

// A fixed sequence of numbers, so every run builds the same database.
class Sequence
{
public:
    // A linear congruential step that relies on unsigned 32-bit wrap-around. The low 8 bits are
    // dropped because they repeat with short periods in such a generator, so results lie in 0 to
    // 2^24 - 1.
    quint32 next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }
    // Gives 0 to bound - 1; bound must be above zero.
    int below(int bound) { return int(next() % quint32(bound)); }
    // percent(30) holds for draws 0 to 29 and uses up one number whatever the outcome.
    bool percent(int chance) { return below(100) < chance; }

private:
    quint32 m_state = 20240313u;
};

// Only the last three digits of the counter go into the time part, so the full counter is repeated
// at the end: task 1234 becomes "2024-03-13 09:00:00 234 +0000/bench-task-1234". Kind and counter
// together must be unique.
QString uidFor(const char *kind, int n)
{
    // The stored UID layout, made unique by its counter.
    return QStringLiteral("2024-03-13 09:00:00 %1 +0000/bench-%2-%3")
        .arg(n % 1000, 3, 10, QLatin1Char('0'))
        .arg(QLatin1String(kind))
        .arg(n);
}

QString projectUID(int p)
{
    // Index 0 is the inbox with its fixed UID; insertProjects starts at 1 and adds no row for it.
    return p == 0 ? QStringLiteral("GLOBAL INBOX") : uidFor("project", p);
}

// Tasks per project: the biggest a tenth, the inbox 3 %, the rest between
// 20 and 300 (more small ones than large ones) until the total.
QVector<int> projectSizes(int tasks)
{
    const int projects = BenchDatabase::projectCount(tasks);
    QVector<int> sizes(projects, 0);
    sizes[1] = tasks / 10;
    sizes[0] = tasks * 3 / 100;
    int remaining = tasks - sizes[1] - sizes[0];
    // Each project gets an even share of what is left, doubled for every seventh and cut by up to
    // 40. With 50,000 tasks project 2 gets 175 - 20 = 155, while project 7 reaches 350 - 20 and is
    // capped at 300. The last one takes the remainder without bounds, so the sizes add up to the
    // total.
    for (int p = 2; p < projects; ++p) {
        const int left = projects - p;
        const int share = remaining / left;
        const int size = left == 1 ? remaining : qBound(20, share * (p % 7 == 0 ? 2 : 1) - (p % 5) * 10, 300);
        // Keeps the remainder from going below zero when the lower bound of 20 exceeds what is
        // left.
        sizes[p] = qMin(size, remaining);
        remaining -= sizes[p];
    }
    return sizes;
}

// A fifth of the projects at the top, the next two fifths below them, the
// rest (the leaves) below those.
int topProjects(int projects)
{
    // The first index of the middle level: 50 of 250 projects, or 2 of 10.
    return projects / 5;
}

int middleProjects(int projects)
{
    // The first index of the leaves: 150 of 250 projects, or 6 of 10.
    return projects * 3 / 5;
}

QString sqlDate(const QDateTime &dateTime)
{
    return XAHelper::qDateTimeToSQLDate(dateTime);
}

const QString kNote = QStringLiteral(
    "Call the supplier about the delivery window and confirm the quantities we agreed on last "
    "week. Ask whether the second batch can come earlier, and note the contact person's direct "
    "line. If the price has changed, compare it with the offer from the other vendor before "
    "signing anything. Keep the receipts in the shared folder and tell the team once the date "
    "is fixed. Check that the invoice address is the new office and that the order number "
    "appears on every page. Remember the parking permit for the van on the delivery day, and "
    "book the meeting room for unpacking. ");

} // namespace

// Returns false so that a caller can record the reason and give up in one statement.
bool BenchDatabase::fail(const QString &reason)
{
    m_error = reason;
    return false;
}

QString BenchDatabase::biggestProjectUID()
{
    // Project 1 is given a tenth of the tasks, 5,000 at the default size, and its UID is the same
    // at any size.
    return projectUID(1);
}

int BenchDatabase::taskCount()
{
    // The default size, not a count of rows, so a kept file of another size is not reflected here.
    return kDefaultTasks;
}

int BenchDatabase::projectCount(int tasks)
{
    // At least 10, so that a small database still fills all three project levels: 200 tasks would
    // otherwise give a single project.
    return qMax(10, tasks / kTasksPerProject);
}

QString BenchDatabase::ordinaryProjectUID(int tasks)
{
    // Repeats the sizing used for the inserts, so the argument must be the size the file was
    // generated with. The search covers only the leaves, and on a tie the lower index stays.
    const QVector<int> sizes = projectSizes(tasks);
    int best = middleProjects(sizes.size());
    for (int p = best; p < sizes.size(); ++p) {
        if (qAbs(sizes.at(p) - 150) < qAbs(sizes.at(best) - 150))
            best = p;
    }
    return projectUID(best);
}

bool BenchDatabase::generate(const QString &path, int tasks)
{
    // Stored first, because the insert steps take their project count and sizes from it.
    m_tasks = tasks;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(path);
        DBHandler handler;
        if (!db.open())
            ok = fail(db.lastError().text());
        else if (!handler.prepareSchemaOnConnection(db) || !handler.createExtraIndexesOnConnection(db))
            ok = fail(handler.lastError());
        else if (!db.transaction())
            ok = fail(db.lastError().text());
        else
            ok = insertProjects(db) && insertContexts(db) && insertTasks(db);
        // After a failure nothing is committed, and closing the connection drops the open
        // transaction.
        if (ok && !db.commit())
            ok = fail(db.lastError().text());
        db.close();
    }
    // Outside the block on purpose: Qt wants every QSqlDatabase and query of a connection gone
    // before it is removed.
    QSqlDatabase::removeDatabase(kConnection);
    return ok;
}

bool BenchDatabase::insertProjects(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("insert into aiprojects (uid, name, super_uid, colorder, type)"
                                      " values (?, ?, ?, ?, 'P')")))
        return fail(query.lastError().text());
    // The projects in a tree three deep (1 to 249 of 250: 1 to 49 at the
    // top, each of them with up to four children, and those with
    // grandchildren).
    const int projects = projectCount(m_tasks);
    const int top = topProjects(projects);
    const int middle = middleProjects(projects);
    for (int p = 1; p < projects; ++p) {
        QString parent;
        // Two neighbours share a parent, going round the top projects from 1. Of 250, projects 50
        // and 51 go below 1, 52 and 53 below 2, and 148 and 149 come round to 1 again. With 10
        // projects, 2 to 5 all go below 1. A parent's index is always lower than its child's, so
        // no cycle can arise.
        if (p >= top && p < middle)
            parent = projectUID(1 + (p - top) / 2 % (top - 1));
        else if (p >= middle)
            parent = projectUID(top + (p - middle) % (middle - top));
        query.addBindValue(projectUID(p));
        query.addBindValue(QStringLiteral("Project %1").arg(p));
        query.addBindValue(parent);
        query.addBindValue(p);
        if (!query.exec())
            return fail(query.lastError().text());
    }
    if (!query.prepare(QStringLiteral("insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET)"
                                      " values (?, ?, 'P', ?)")))
        return fail(query.lastError().text());
    // The lane number p * 10 + lane is rebuilt in insertTasks, so the project range, the factor
    // and the three lanes must agree in both places.
    for (int p = 1; p <= 5; ++p) {
        for (int lane = 0; lane < 3; ++lane) {
            query.addBindValue(uidFor("lane", p * 10 + lane));
            query.addBindValue(QStringLiteral("Lane %1").arg(lane));
            query.addBindValue(projectUID(p));
            if (!query.exec())
                return fail(query.lastError().text());
        }
    }
    return true;
}

bool BenchDatabase::insertContexts(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("insert into aicontexts (uid, subject, super_uid, deleted_flag)"
                                      " values (?, ?, ?, ?)")))
        return fail(query.lastError().text());
    for (int c = 0; c < kContexts; ++c) {
        query.addBindValue(uidFor("context", c));
        query.addBindValue(QStringLiteral("Context %1").arg(c));
        // The first 20 contexts are roots and the others hang below them: 45 goes under 5.
        query.addBindValue(c < 20 ? QString() : uidFor("context", c % 20));
        // Marks 39, 79 and 119 as deleted; none of them is a root, so no context has a deleted
        // parent.
        query.addBindValue(c % 40 == 39 ? 1 : 0);
        if (!query.exec())
            return fail(query.lastError().text());
    }
    return true;
}

bool BenchDatabase::insertTasks(QSqlDatabase db)
{
    Sequence random;
    // Read once, so that all dates of a run are offsets from the same moment.
    const QDateTime now = Clock::now();
    // A moment up to spread days before or after now, shifted by -12 hours to just under +12
    // hours. The minutes are drawn in a statement of their own, which fixes the order of the two
    // draws.
    auto dayAround = [&](int spread) {
        const int minutes = random.below(24 * 60);
        return sqlDate(now.addDays(random.below(2 * spread + 1) - spread).addSecs(60 * (minutes - 12 * 60)));
    };

    const QVector<int> sizes = projectSizes(m_tasks);

    QSqlQuery task(db);
    if (!task.prepare(QStringLiteral(
            "insert into aiitems (uid, name, aiprojects_uid, super_uid, priority, flagged, start_dt, end_dt,"
            " review_dt, completed_dt, created_dt, deleted_flag, duration, comment, delegatedto, repeat,"
            " protectionlevel, kanban_uid, repeat_super_uid, repeat_dt, task_type)"
            " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return fail(task.lastError().text());
    QSqlQuery link(db);
    if (!link.prepare(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag)"
                                     " values (?, ?, ?, ?, ?)")))
        return fail(link.lastError().text());
    QSqlQuery position(db);
    if (!position.prepare(QStringLiteral("insert into aiitemsorting (uid, AITYPE, aiprojects_uid, itemuid, sorting)"
                                         " values (?, 'P', ?, ?, ?)")))
        return fail(position.lastError().text());

    // The draws below use the literal bounds 8 and 4, which must match the lengths of these two
    // arrays.
    static const char *const kRules[] = {"d01", "d02", "w01:0101010", "w02:0010000", "m01:0:14",
                                         "m01:2:01", "y01:0:02:09", "d07"};
    static const char *const kRaci[] = {"R", "A", "C", "I"};
    // Runs on across projects, which keeps the task UIDs unique; links has its own counter for the
    // same reason.
    int n = 0;
    int links = 0;
    for (int p = 0; p < sizes.size(); ++p) {
        const QString project = projectUID(p);
        // Recent tasks of this project that may take children: (uid, depth).
        QVector<QPair<QString, int>> parents;
        for (int i = 0; i < sizes[p]; ++i, ++n) {
            const QString uid = uidFor("task", n);
            int depth = 0;
            QString parent;
            // The first task of a project has no candidates, so it stays at the top level and uses
            // no draw here.
            if (!parents.isEmpty() && random.percent(30)) {
                // Picks one of the 20 latest candidates: with 50 in the list, an index from 30 to
                // 49. The reference is read before the append below, which may move the elements.
                const auto &candidate = parents.at(parents.size() - 1 - random.below(qMin(20, int(parents.size()))));
                parent = candidate.first;
                depth = candidate.second + 1;
            }
            // A task at depth 3 may still get children at depth 4, but those are not offered as
            // parents.
            if (depth < kMaxDepth)
                parents.append({uid, depth});
            const bool repeating = random.below(1000) < 10;
            // Drawn once because two columns depend on it: values 20 to 24 give both the comment
            // in paragraph tags and the "1" in delegatedto.
            const int note = random.below(100);
            // Values are bound by position, so the order from here on has to follow the 21 columns
            // of the statement.
            task.addBindValue(uid);
            task.addBindValue(QStringLiteral("Task %1 of %2").arg(i).arg(p));
            task.addBindValue(project);
            task.addBindValue(parent);
            task.addBindValue(random.below(4));
            task.addBindValue(random.below(4));
            // A repeating task always has a start, from today back to 89 days ago; of the others
            // about a quarter get one.
            task.addBindValue(repeating ? sqlDate(now.addDays(-random.below(90)))
                                        : (random.percent(25) ? dayAround(60) : QString()));
            task.addBindValue(random.percent(30) ? dayAround(60) : QString());
            task.addBindValue(random.percent(40) ? dayAround(60) : QString());
            // Repeating tasks are never completed.
            task.addBindValue(!repeating && random.percent(30) ? sqlDate(now.addDays(-random.below(60))) : QString());
            task.addBindValue(sqlDate(now.addDays(-random.below(400))));
            const int deleted = random.below(100);
            // Draws 0 to 2 store 1, draw 3 stores 2, and the other 96 of 100 store 0.
            task.addBindValue(deleted < 3 ? 1 : (deleted < 4 ? 2 : 0));
            // Multiples of 15 from 15 to 480, or null for about 40 % of the tasks.
            task.addBindValue(random.percent(60) ? QVariant(15 * (1 + random.below(32))) : QVariant(QVariant::Int));
            task.addBindValue(
                note < 20 ? kNote : (note < 25 ? QStringLiteral("<p>") + kNote + QStringLiteral("</p>") : QString()));
            task.addBindValue(note >= 20 && note < 25 ? QStringLiteral("1") : QString());
            task.addBindValue(repeating ? QString::fromLatin1(kRules[random.below(8)]) : QString());
            task.addBindValue(random.percent(2) ? 3 : 0);
            task.addBindValue(p >= 1 && p <= 5 && random.percent(60) ? uidFor("lane", p * 10 + random.below(3))
                                                                     : QString());
            // The two repeat references stay empty here; only the stored occurrences below fill
            // them.
            task.addBindValue(QString());
            task.addBindValue(QString());
            task.addBindValue(random.below(10) == 0 ? 1 : 0);
            if (!task.exec())
                return fail(task.lastError().text());

            // A stored occurrence for a third of the repeating tasks.
            if (repeating && random.percent(33)) {
                const QString occurrence = sqlDate(now.addDays(random.below(7)));
                // Shares the counter of its task but has another kind, so the UIDs differ. These
                // rows come on top of the requested number of tasks.
                task.addBindValue(uidFor("instance", n));
                task.addBindValue(QStringLiteral("Occurrence of task %1").arg(i));
                task.addBindValue(project);
                task.addBindValue(QString());
                task.addBindValue(1);
                task.addBindValue(0);
                task.addBindValue(occurrence);
                for (int empty = 0; empty < 3; ++empty)
                    task.addBindValue(QString());
                task.addBindValue(sqlDate(now));
                task.addBindValue(0);
                task.addBindValue(QVariant(QVariant::Int));
                task.addBindValue(QString());
                task.addBindValue(QString());
                task.addBindValue(QString());
                task.addBindValue(0);
                task.addBindValue(QString());
                // Ties the occurrence to its repeating task, with repeat_dt equal to the start
                // bound above.
                task.addBindValue(uid);
                task.addBindValue(occurrence);
                task.addBindValue(0);
                if (!task.exec())
                    return fail(task.lastError().text());
            }

            // The count is drawn once, before the first pass. The same context can come up twice
            // for one task.
            for (int l = 0, count = 1 + random.below(3); l < count; ++l) {
                link.addBindValue(uidFor("link", links++));
                link.addBindValue(uid);
                link.addBindValue(uidFor("context", random.below(kContexts)));
                link.addBindValue(random.percent(10) ? QString::fromLatin1(kRaci[random.below(4)]) : QString());
                link.addBindValue(random.percent(5) ? 1 : 0);
                if (!link.exec())
                    return fail(link.lastError().text());
            }

            // Only top-level tasks get a position. It is their index in the project, so the values
            // rise with gaps where subtasks lie between.
            if (p >= 1 && p <= 10 && parent.isEmpty()) {
                position.addBindValue(uidFor("position", n));
                position.addBindValue(project);
                position.addBindValue(uid);
                position.addBindValue(i);
                if (!position.exec())
                    return fail(position.lastError().text());
            }
        }
    }
    return true;
}

QSqlDatabase BenchDatabase::openSharedMainDatabase()
{
    // Static, so the generated file lasts as long as the process and is removed at its end.
    static QTemporaryDir dir;
    static bool generated = false;
    const QString kept = qEnvironmentVariable("KESTRUNE_BENCH_DATABASE");
    const QString path = kept.isEmpty() ? dir.filePath(QStringLiteral("bench.odb")) : kept;
    // A kept file that exists is used as it is, with no check of its size or content.
    if (!generated && (kept.isEmpty() || !QFile::exists(kept))) {
        // Set before the attempt, so a failed generation is reported but not tried again on later
        // calls.
        generated = true;
        BenchDatabase generator;
        if (!generator.generate(path))
            std::fprintf(stderr, "generating the database failed: %s\n", qPrintable(generator.errorText()));
    }
    // The false keeps this lookup from opening the connection. The path is set only when the
    // connection is first added, so changing the environment variable after that has no effect on
    // it.
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("MASTER"), false);
    if (!db.isValid()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
        db.setDatabaseName(path);
    }
    // Opens it on the first call and again if it was closed since; callers have to check isOpen()
    // themselves.
    if (!db.isOpen())
        db.open();
    return db;
}
