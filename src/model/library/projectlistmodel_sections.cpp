/*
 * Decides which rows a library tree holds for each kind of model, and in what order. Fixed rows
 * such as the Inbox, section headers and their entries are appended here, while rows for stored
 * records come from the setup functions called in between, which get the same parent. A header
 * therefore does not contain its section: its rows follow it as siblings, and the order of the
 * calls is the order on screen. Collapsed sections get a header but no rows, so opening one takes
 * a rebuild. The reload signal goes out last, once the rows are in place.
 */
#include "model/library/projectlistmodel.h"

#include "core/reserveduids.h"
#include "core/xadebug.h"
#include "model/library/projectitem.h"

namespace {

const QString kInbox = ReservedUids::kInbox;
const QString kReviewSections = ReservedUids::kReviewSection;
const QString kReviewMore = ReservedUids::kReviewMore;
const QString kQuickAccess = ReservedUids::kQuickAccess;
const QString kJoined = ReservedUids::kJoinedProjects;
const QString kArchives = ReservedUids::kArchives;
const QString kCompletedSections = ReservedUids::kCompleted;
const QString kDeletedSections = ReservedUids::kTrash;

// A row of the project picker that stands for no record.
ProjectItem *pickerRow(ProjectItem *parent, const QString &title, const QString &uid)
{
    // The 18 values are positional, columns 0 to 17, with the two expander columns at the end.
    // Adding or dropping one shifts every later value into the wrong column.
    const QString zero = QStringLiteral("0");
    return new ProjectItem({title, QStringLiteral("I"), uid, QStringLiteral("-1"), zero, zero, zero, zero, zero,
                            zero, zero, QString(), QString(), QString(), zero, QString(), false, false},
                           parent);
}

} // namespace

void ProjectListModel::setupModelDataFromDatabase(QSqlDatabase db, ProjectItem *parent, const QString &super_uid,
                                                  const QString &selectedProjectUID, int options,
                                                  const QString &searchstring, int authenticationLevel,
                                                  int modelType)
{
    XADebug() << "ProjectListModel::setupModelDataFromDatabase" << modelType << searchstring;
    // The header row is appended in either case; the return value tells the caller whether to fill
    // the section. The lambda therefore has a side effect and must come last in a combined
    // condition.
    const auto header = [&](const QString &title, const QString &uid, const QStringList &collapsed) {
        const bool open = !collapsed.contains(uid);
        parent->appendChild(createNode(parent, title, QStringLiteral("I"), uid, QStringLiteral("-1"), -2, true, open));
        return open;
    };
    // Appends a plain row that has no expander and refers to a built-in list by its reserved UID.
    const auto entry = [&](const QString &title, const QString &type, const QString &uid, const QString &count) {
        parent->appendChild(createNode(parent, title, type, uid, count, -1, false, true));
    };
    // Stands in the count column of rows for which no count is worked out.
    const QString noCount = QStringLiteral("-1");

    switch (modelType) {
    case LibraryModel:
        entry(tr("Inbox"), QStringLiteral("I"), kInbox, projectCountForBuild(kInbox));
        // If m_collapsedFocuses holds this UID, the REVIEW row is added, header returns false and
        // the four entries are left out.
        if (header(tr("REVIEW"), kReviewSections, m_collapsedFocuses)) {
            entry(tr("Next Actions"), QStringLiteral("I"), ReservedUids::kNextSteps, noCount);
            entry(tr("Urgent & Important"), QStringLiteral("I"),
                  ReservedUids::kUrgentAndImportant, noCount);
            entry(tr("By Duration"), QStringLiteral("I"), ReservedUids::kDuration, noCount);
            entry(tr("Project Dashboard"), QStringLiteral("I"), ReservedUids::kProjectDashboard, noCount);
        }
        if (header(tr("REVIEW MORE"), kReviewMore, m_collapsedFocuses)) {
            entry(tr("Urgent"), QStringLiteral("I"), ReservedUids::kUrgent, noCount);
            entry(tr("Important"), QStringLiteral("I"), ReservedUids::kImportant, noCount);
            entry(tr("Prioritized"), QStringLiteral("I"), ReservedUids::kPriority, noCount);
            entry(tr("Repeating"), QStringLiteral("I"), ReservedUids::kRepeating, noCount);
            entry(tr("Everything"), QStringLiteral("I"), ReservedUids::kEverything, noCount);
        }
        if (header(tr("QUICK ACCESS"), kQuickAccess, m_collapsedFocuses)) {
            // Stored projects narrowed by the quick access filter. The Projects and picker cases
            // below pass an empty filter to the same function.
            setupModelDataForProjectsFromDatabase(db, parent, super_uid, selectedProjectUID, options, searchstring,
                                                  authenticationLevel, -1, m_quickAccessFilter);
        }
        // The count is tested first: with no joined project the condition stops there and not even
        // the header is added.
        if (countSharedProjects() > 0 && header(tr("JOINED PROJECTS"), kJoined, m_collapsedFocuses)) {
            setupModelDataForSharedProjectsFromDatabase(db, parent, super_uid, selectedProjectUID, options,
                                                        searchstring, authenticationLevel, -1);
        }
        break;
    case ProjectsModel:
        // Projects go in before the archives header, which keeps the archives at the bottom of the
        // list.
        setupModelDataForProjectsFromDatabase(db, parent, super_uid, selectedProjectUID, options, searchstring,
                                              authenticationLevel, 0, QString());
        // A search shows no archives.
        if (searchstring.isEmpty() && header(tr("ARCHIVES"), kArchives, m_collapsedProjects)) {
            // Unlike the review lists, these two carry a count from projectCountForBuild and the
            // type F. They open and close with m_collapsedProjects, separately from the library's
            // sections.
            entry(tr("COMPLETED"), QStringLiteral("F"), kCompletedSections, projectCountForBuild(kCompletedSections));
            entry(tr("TRASH"), QStringLiteral("F"), kDeletedSections, projectCountForBuild(kDeletedSections));
        }
        break;
    case ContextsModel:
        setupModelDataForContextsFromDatabase(db, parent, super_uid, selectedProjectUID, options, searchstring,
                                              authenticationLevel, 0);
        break;
    case ProjectPickerModel:
        // The optional pseudo rows come before the projects and are built by pickerRow, without an
        // expander.
        if (m_includeInbox)
            parent->appendChild(pickerRow(parent, tr("Inbox"), kInbox));
        // The empty UID of this row matches the move methods, which take an empty target as no
        // parent.
        if (m_includeTopLevel)
            parent->appendChild(pickerRow(parent, tr("Top Level"), QString()));
        setupModelDataForProjectsFromDatabase(db, parent, super_uid, selectedProjectUID, options, searchstring,
                                              authenticationLevel, 0, QString());
        break;
    case LanePickerModel:
        setupModelDataForKanbanSwimLanesFromDatabase(db, parent, super_uid, selectedProjectUID, options,
                                                     searchstring, authenticationLevel, 0);
        break;
    // An unknown model type adds no rows, yet the signal below is still sent, so a listener
    // waiting for the end of the load is not left hanging.
    default:
        break;
    }
    emit projectListDidReload();
}
