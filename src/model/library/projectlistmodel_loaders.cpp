/*
 * Turns database rows into the sidebar's items for projects, contexts, joined projects and kanban
 * lanes. Each loader reads its rows with one query, clears m_selectedProjectUID and appends the
 * items directly to the given parent; nesting is expressed by the level column, not by items
 * within items. Projects and contexts are ordered through LibraryHierarchy unless a search or
 * filter asks for a plain list. Counts, share flags and expander flags come from the ForBuild
 * methods, which share one read per kind only while a build cache is active.
 */
#include "model/library/projectlistmodel.h"

#include "core/xadebug.h"
#include "data/libraryqueries.h"
#include "model/library/libraryhierarchy.h"
#include "model/library/projectitem.h"

// Returns a node that knows its parent but is not yet among the parent's children; the caller has
// to append it. The columns without an argument get zeros or empty strings.
ProjectItem *ProjectListModel::createNode(ProjectItem *parent, const QString &name, const QString &type,
                                          const QString &uid, const QString &count, int level, bool hasChildren,
                                          bool isOpened) const
{
    const QString zero = QStringLiteral("0");
    return new ProjectItem({name, type, uid, count, zero, zero, zero, zero, zero, zero, zero, QString(), QString(),
                            QString(), level, QString(), hasChildren, isOpened},
                           parent);
}

// The options are only stored: rows already loaded stay as they are until projects are loaded
// again.
void ProjectListModel::setProjectLoadOptions(bool showPaused, bool showCanceled, bool showCompleted)
{
    m_showPausedProjects = showPaused;
    m_showCanceledProjects = showCanceled;
    m_showCompletedProjects = showCompleted;
}

// Applies to the next load of both own and joined projects.
void ProjectListModel::setProjectSortOrder(int sortOrder)
{
    m_projectSortOrder = sortOrder;
}

void ProjectListModel::setContextSortOrder(int sortOrder)
{
    m_contextSortOrder = sortOrder;
}

void ProjectListModel::setupModelDataForProjectsFromDatabase(QSqlDatabase db, ProjectItem *parent,
                                                             const QString &super_uid,
                                                             const QString &selectedProjectUID, int options,
                                                             const QString &searchstring, int authenticationLevel,
                                                             int level, const QString &quickAccessFilter)
{
    Q_UNUSED(selectedProjectUID)
    Q_UNUSED(options)
    XADebug() << "ProjectListModel::setupModelDataForProjectsFromDatabase" << super_uid << level << quickAccessFilter;
    LibraryQueries::ProjectSelection selection;
    selection.searchText = searchstring;
    selection.quickAccessCode = quickAccessFilter;
    selection.parentUID = super_uid;
    selection.sortOrder = m_projectSortOrder;
    // The argument decides which rows are read, while the counts from projectCountForBuild go by
    // m_authenticationLevel.
    selection.authenticationLevel = authenticationLevel;
    selection.showPaused = m_showPausedProjects;
    selection.showCanceled = m_showCanceledProjects;
    selection.showCompleted = m_showCompletedProjects;
    // A tree is read whole and walked here: one statement instead of one per
    // project, and a loop of parents ends the walk.
    const bool tree = quickAccessFilter.isEmpty() && searchstring.isEmpty();
    m_selectedProjectUID.clear();
    const QVector<QStringList> rows = LibraryQueries(db).projectRows(selection);
    // The library view and the other model types keep separate lists of collapsed projects. A
    // project missing from the list is open, so new projects start expanded.
    const QStringList &collapsed = m_modelType == LibraryModel ? m_collapsedFocuses : m_collapsedProjects;

    // Called once for each listed project. Outside an active build cache the three ForBuild calls
    // each run their own lookup per row, which adds up on a long list.
    const auto append = [&](const QStringList &row, int rowLevel, bool open) {
        const QString &uid = row.at(0);
        // The order of the query's fields differs from that of the columns: field 0 is the UID, 1
        // the name and 12 the parent, while field 3 moves behind field 9. A change to the query
        // has to be matched here and in the walk below.
        parent->appendChild(new ProjectItem(
            {row.at(1), QStringLiteral("P"), uid, projectCountForBuild(uid), row.at(4), row.at(5), row.at(6),
             row.at(7), row.at(8), row.at(9), row.at(3), row.at(10), row.at(11), shareFlagForBuild(uid, row.at(10)),
             rowLevel, row.at(12), projectHasChildrenForBuild(uid), open},
            parent));
    };

    if (!tree) {
        // Search hits and quick access entries keep the query's order and all get the same level,
        // without a walk through their parents.
        for (const QStringList &row : rows)
            append(row, level, !collapsed.contains(row.at(0)));
        return;
    }
    // Records are added in row order and none is left out, because step.record is used below as an
    // index into rows.
    LibraryHierarchy hierarchy;
    for (const QStringList &row : rows)
        hierarchy.add(row.at(0), row.at(12));
    const auto open = [&](int record) { return !collapsed.contains(rows.at(record).at(0)); };
    // The depth of a step is added to the starting level: with level 1, a step of depth 2 becomes
    // a row of level 3. The same open test serves the walk and the row's own state, so the two
    // cannot disagree.
    for (const LibraryHierarchy::Step &step : hierarchy.walk(super_uid, open))
        append(rows.at(step.record), level + step.depth, open(step.record));
}

void ProjectListModel::setupModelDataForContextsFromDatabase(QSqlDatabase db, ProjectItem *parent,
                                                             const QString &super_uid,
                                                             const QString &selectedProjectUID, int options,
                                                             const QString &searchstring, int authenticationLevel,
                                                             int level)
{
    Q_UNUSED(selectedProjectUID)
    Q_UNUSED(options)
    Q_UNUSED(authenticationLevel)
    XADebug() << "ProjectListModel::setupModelDataForContextsFromDatabase" << super_uid << level;
    m_selectedProjectUID.clear();
    // The query is not given super_uid; the walk below picks out the part of the tree under it.
    const QVector<QStringList> rows = LibraryQueries(db).contextRows(searchstring, m_contextSortOrder);
    const auto append = [&](const QStringList &row, int rowLevel, bool open) {
        const QString &uid = row.at(0);
        // Fills three columns that carry values for projects but none for contexts.
        const QString none = QStringLiteral("-1");
        parent->appendChild(new ProjectItem({row.at(1), QStringLiteral("C"), uid, contextCountForBuild(uid),
                                             row.at(2), row.at(4), row.at(5), none, none, none, row.at(3),
                                             QString(), QString(), QString(), rowLevel, row.at(6),
                                             contextHasChildrenForBuild(uid), open},
                                            parent));
    };
    const auto open = [&](int record) { return !m_collapsedContexts.contains(rows.at(record).at(0)); };
    // Matches are listed flat at the starting level, in the order read.
    if (!searchstring.isEmpty()) {
        for (int record = 0; record < rows.size(); ++record)
            append(rows.at(record), level, open(record));
        return;
    }
    // The parent is field 6 here, not 12 as for projects. As there, the order of adding must match
    // the order of rows.
    LibraryHierarchy hierarchy;
    for (const QStringList &row : rows)
        hierarchy.add(row.at(0), row.at(6));
    for (const LibraryHierarchy::Step &step : hierarchy.walk(super_uid, open))
        append(rows.at(step.record), level + step.depth, open(step.record));
}

int ProjectListModel::countSharedProjects() const
{
    // Only what the unlocked level shows: a header over no rows stays away.
    return LibraryQueries(m_db).countSharedProjects(m_authenticationLevel);
}

void ProjectListModel::setupModelDataForSharedProjectsFromDatabase(QSqlDatabase db, ProjectItem *parent,
                                                                   const QString &super_uid,
                                                                   const QString &selectedProjectUID, int options,
                                                                   const QString &searchstring,
                                                                   int authenticationLevel, int level)
{
    Q_UNUSED(super_uid)
    Q_UNUSED(selectedProjectUID)
    Q_UNUSED(options)
    m_selectedProjectUID.clear();
    // Joined projects form a plain list, so every row gets the starting level and no hierarchy is
    // built.
    const QVector<QStringList> rows = LibraryQueries(db).sharedProjectRows(searchstring, m_projectSortOrder,
                                                                           authenticationLevel);
    // The type S sets these rows apart from own projects: setData and removeRows refuse them, and
    // createRowAndNode does not take them as a parent.
    for (const QStringList &row : rows) {
        // Joined projects hold no parent, expander or open state.
        parent->appendChild(new ProjectItem({row.at(1), QStringLiteral("S"), row.at(0), projectCountForBuild(row.at(0)),
                                             row.at(4), row.at(5), row.at(6), row.at(7), row.at(8), row.at(9),
                                             row.at(3), row.at(10), row.at(11), QString(), level},
                                            parent));
    }
}

void ProjectListModel::setupModelDataForKanbanSwimLanesFromDatabase(QSqlDatabase db, ProjectItem *parent,
                                                                    const QString &super_uid,
                                                                    const QString &selectedProjectUID, int options,
                                                                    const QString &searchstring,
                                                                    int authenticationLevel, int level)
{
    Q_UNUSED(options)
    Q_UNUSED(authenticationLevel)
    // Read before the selection is cleared: the caller may pass the model's own.
    const QVector<QStringList> rows = LibraryQueries(db).laneRows(selectedProjectUID, super_uid);
    m_selectedProjectUID.clear();
    const QString none = QStringLiteral("-1");
    if (searchstring.isEmpty()) {
        // The backlog is not a record in the database. Its empty UID tells it from the real lanes,
        // it comes before them, and it is left out while a search text is set.
        parent->appendChild(new ProjectItem({tr("Backlog"), QStringLiteral("K"), QString(), QStringLiteral("0"),
                                             QString(), QString(), QString(), none, none, none, QString(), QString(),
                                             QString(), QString(), QString(), QString(), false, false},
                                            parent));
    }
    for (const QStringList &row : rows) {
        // Lanes get a fixed count of 0 and no expander, so no ForBuild method is needed for them.
        parent->appendChild(new ProjectItem({row.at(1), QStringLiteral("K"), row.at(0), QStringLiteral("0"),
                                             row.at(2), row.at(4), row.at(5), none, none, none, row.at(3), QString(),
                                             QString(), QString(), level, row.at(6), false, false},
                                            parent));
    }
}
