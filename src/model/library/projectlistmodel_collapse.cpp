/*
 * Keeps three lists of collapsed UIDs, for focuses, projects and contexts, both in the model and
 * in QSettings. The collapse and expand methods change a list in memory, rebuild the rows through
 * reloadAndAnnounce and then store the list. Loading goes the other way: the stored list, or a
 * default, is handed to a setter, which replaces the list in memory and rebuilds only on request.
 * A UID missing from its list counts as expanded.
 */
#include "model/library/projectlistmodel.h"

#include "core/reserveduids.h"
#include "data/libraryqueries.h"

#include <QSettings>

namespace {

// Where one collapsed list lives in the settings store.
struct StoredList
{
    const char *array;
    const char *entry;
    const char *count;
};

// These keys name data already stored on users' machines. Under a changed count key the saved list
// would no longer be found, and loadList would return the default.
const StoredList kFocuses{"focusesCollapsed", "collapsedFocus", "focusesCollapsedCount"};
const StoredList kProjectsCollapse{"projectsCollapsed", "collapsedProject", "projectsCollapsedCount"};
const StoredList kContextsCollapse{"contextsCollapsed", "collapsedContext", "contextsCollapsedCount"};

// The count key only tells whether the list was ever saved; without it the
// default applies.
QStringList loadList(const StoredList &stored, const QStringList &fallback)
{
    QSettings settings;
    if (!settings.contains(QLatin1String(stored.count)))
        return fallback;
    QStringList list;
    // The length comes from the array itself, not from the count key. A list saved empty therefore
    // loads as empty and does not bring the fallback back.
    const int size = settings.beginReadArray(QLatin1String(stored.array));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        list.append(settings.value(QLatin1String(stored.entry)).toString());
    }
    settings.endArray();
    return list;
}

void saveList(const StoredList &stored, const QStringList &list)
{
    QSettings settings;
    // Entries of a longer earlier list would otherwise stay in the store: after saving five UIDs
    // and then two, the old third to fifth would remain.
    settings.remove(QLatin1String(stored.array));
    settings.beginWriteArray(QLatin1String(stored.array));
    for (int i = 0; i < list.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QLatin1String(stored.entry), list.at(i));
    }
    settings.endArray();
    // Written after endArray so that the key sits outside the array's group, where loadList looks
    // for it.
    settings.setValue(QLatin1String(stored.count), list.size());
}

// Collapses uid in list; false when it already was.
bool addOnce(QStringList *list, const QString &uid)
{
    if (list->contains(uid))
        return false;
    list->append(uid);
    return true;
}

} // namespace

void ProjectListModel::loadFocusTreeCollapsedState(bool reload)
{
    // Until a focus list has been saved, kReviewMore starts collapsed. Once the user expands it,
    // the saved list without it wins over this default.
    setCollapsedFocuses(loadList(kFocuses, {ReservedUids::kReviewMore}), reload);
}

void ProjectListModel::loadProjectTreeCollapsedState(bool reload)
{
    setCollapsedProjects(loadList(kProjectsCollapse, {}), reload);
}

void ProjectListModel::loadContextTreeCollapsedState(bool reload)
{
    setCollapsedContexts(loadList(kContextsCollapse, {}), reload);
}

void ProjectListModel::saveFocusTreeCollapsedState() const
{
    saveList(kFocuses, m_collapsedFocuses);
}

void ProjectListModel::saveProjectTreeCollapsedState() const
{
    saveList(kProjectsCollapse, m_collapsedProjects);
}

void ProjectListModel::saveContextTreeCollapsedState() const
{
    saveList(kContextsCollapse, m_collapsedContexts);
}

void ProjectListModel::setCollapsedFocuses(const QStringList &list, bool reload)
{
    // Replaces the list without storing it. With reload false the rows stay as they are, so a
    // caller can set several lists and rebuild once.
    m_collapsedFocuses = list;
    if (reload)
        reloadAndAnnounce();
}

void ProjectListModel::setCollapsedProjects(const QStringList &list, bool reload)
{
    m_collapsedProjects = list;
    if (reload)
        reloadAndAnnounce();
}

void ProjectListModel::setCollapsedContexts(const QStringList &list, bool reload)
{
    m_collapsedContexts = list;
    if (reload)
        reloadAndAnnounce();
}

void ProjectListModel::collapseFocus(const QString &uid)
{
    // Collapsing an entry twice neither rebuilds the rows nor touches the settings.
    if (addOnce(&m_collapsedFocuses, uid)) {
        reloadAndAnnounce();
        saveFocusTreeCollapsedState();
    }
}

void ProjectListModel::collapseProject(const QString &uid)
{
    if (addOnce(&m_collapsedProjects, uid)) {
        reloadAndAnnounce();
        saveProjectTreeCollapsedState();
    }
}

void ProjectListModel::collapseContext(const QString &uid)
{
    if (addOnce(&m_collapsedContexts, uid)) {
        reloadAndAnnounce();
        saveContextTreeCollapsedState();
    }
}

void ProjectListModel::expandFocus(const QString &uid)
{
    // removeAll also clears repeats, which a list passed to the setter may contain, so one call is
    // enough to expand the entry.
    if (m_collapsedFocuses.removeAll(uid) > 0) {
        reloadAndAnnounce();
        saveFocusTreeCollapsedState();
    }
}

void ProjectListModel::expandProject(const QString &uid)
{
    if (m_collapsedProjects.removeAll(uid) > 0) {
        reloadAndAnnounce();
        saveProjectTreeCollapsedState();
    }
}

void ProjectListModel::expandContext(const QString &uid)
{
    if (m_collapsedContexts.removeAll(uid) > 0) {
        reloadAndAnnounce();
        saveContextTreeCollapsedState();
    }
}

void ProjectListModel::expandAllFocuses()
{
    m_collapsedFocuses.clear();
    reloadAndAnnounce();
    saveFocusTreeCollapsedState();
}

void ProjectListModel::expandAllProjects()
{
    m_collapsedProjects.clear();
    reloadAndAnnounce();
    saveProjectTreeCollapsedState();
}

void ProjectListModel::expandAllContexts()
{
    m_collapsedContexts.clear();
    reloadAndAnnounce();
    saveContextTreeCollapsedState();
}

void ProjectListModel::collapseAllFocuses()
{
    m_collapsedFocuses = getSubprojectUIDListForProjectUID(QString());
    reloadAndAnnounce();
    saveFocusTreeCollapsedState();
}

void ProjectListModel::collapseAllProjects()
{
    m_collapsedProjects = getSubprojectUIDListForProjectUID(QString());
    reloadAndAnnounce();
    saveProjectTreeCollapsedState();
}

void ProjectListModel::collapseAllContexts()
{
    m_collapsedContexts = getSubcontextUIDListForContextUID(QString());
    reloadAndAnnounce();
    saveContextTreeCollapsedState();
}

void ProjectListModel::expandActiveProjects()
{
    // Replaces the whole list instead of removing the active projects from it: an inactive project
    // the user had opened is collapsed again.
    m_collapsedProjects = getUIDListForInactiveProjects();
    reloadAndAnnounce();
    saveProjectTreeCollapsedState();
}

bool ProjectListModel::checkProjectHasChildren(const QString &uid) const
{
    // The count arrives as text, and an empty text is treated like "0": "3" gives true, "0" and ""
    // give false.
    const QString count = LibraryQueries(m_db).liveChildCount(LibraryQueries::Tree::Projects, uid);
    return !count.isEmpty() && count != QLatin1String("0");
}

bool ProjectListModel::checkContextHasChildren(const QString &uid) const
{
    const QString count = LibraryQueries(m_db).liveChildCount(LibraryQueries::Tree::Contexts, uid);
    return !count.isEmpty() && count != QLatin1String("0");
}

QStringList ProjectListModel::getUIDListForInactiveProjects() const
{
    return LibraryQueries(m_db).inactiveProjects();
}
