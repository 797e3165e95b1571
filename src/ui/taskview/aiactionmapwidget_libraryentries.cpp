// Projects and contexts of the library: added, renamed, recounted and
// deleted with their sub-entries after a question.

#include "app/appcontext.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/librarydock.h"

#include "app/xaqmlhelper.h"
#include "core/reserveduids.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/qmlcall.h"

#include <QTimer>

namespace {

constexpr int kProjectHue = 165;

} // namespace

// ---- Adding -------------------------------------------------------------------------

void AIActionMapWidget::addContext(bool createAsSubcontext)
{
    if (!m_contextModel)
        return;
    QModelIndex parent;
    const int tab = selectedLibraryTab();
    if (createAsSubcontext && tab == 2) {
        const QString uid = selectedLibraryUID();
        if (!uid.isEmpty())
            parent = m_contextModel->indexForUID(uid);
    }
    if (tab != 2)
        selectLibraryTab(2);
    const QString newUID =
        m_contextModel->appendRowAsChildReturningUID(1, parent, tr("untitled"), QString(), QStringLiteral("C"), 0);
    m_contextModel->reloadProjects();
    if (newUID.isEmpty())
        return;
    setCurrentProjectUID(newUID, 1);
    contextSelectionChanged(newUID, true);
    editCurrentProject();
}

void AIActionMapWidget::addContext()
{
    addContext(false);
}

void AIActionMapWidget::addProject(int category, bool createAsSubproject)
{
    if (!m_projectModel)
        return;
    QModelIndex parent;
    const int tab = selectedLibraryTab();
    if (createAsSubproject && tab == 1) {
        const QString uid = selectedLibraryUID();
        if (!uid.isEmpty())
            parent = m_projectModel->indexForUID(uid);
    }
    if (tab != 1)
        selectLibraryTab(1);
    const QString newUID = m_projectModel->appendRowAsChildReturningUID(1, parent, tr("untitled"), QString(),
                                                                        QStringLiteral("P"), category);
    m_projectModel->reloadProjects();
    if (newUID.isEmpty())
        return;
    if (m_model && !m_model->setProjectHueForProjectUID(newUID, kProjectHue))
        qCDebug(lcUiTaskview) << "no colour for the new project" << newUID;
    projectSelectionChanged(newUID, true);
    editCurrentProject();
}

void AIActionMapWidget::addProject()
{
    addProject(0, false);
}

QString AIActionMapWidget::addSubprojectForProject(const QString &uid, const QString &title)
{
    if (!m_projectModel)
        return {};
    const QString parentUID = uid.isEmpty() ? selectedLibraryUID() : uid;
    const QModelIndex parent = parentUID.isEmpty() ? QModelIndex() : m_projectModel->indexForUID(parentUID);
    const QString newUID =
        m_projectModel->appendRowAsChildReturningUID(1, parent, title, QString(), QStringLiteral("P"), 0);
    m_projectModel->reloadProjects();
    if (!newUID.isEmpty() && m_model && !m_model->setProjectHueForProjectUID(newUID, kProjectHue))
        qCDebug(lcUiTaskview) << "no colour for the new project" << newUID;
    return newUID;
}

// ---- Titles and counts ---------------------------------------------------------

void AIActionMapWidget::updateProjectTitle(const QString &uid, const QString &title)
{
    if (!m_projectModel)
        return;
    const QModelIndex index = m_projectModel->indexForUID(uid);
    if (!index.isValid())
        return;
    m_projectModel->setData(index.sibling(index.row(), 0), title, Qt::EditRole);
    if (m_focusModel) {
        const QModelIndex focus = m_focusModel->indexForUID(uid);
        if (focus.isValid())
            m_focusModel->reloadIndex(focus);
    }
    reload(true);
}

void AIActionMapWidget::updateContextTitle(const QString &uid, const QString &title)
{
    if (!m_contextModel)
        return;
    const QModelIndex index = m_contextModel->indexForUID(uid);
    if (!index.isValid())
        return;
    m_contextModel->setData(index.sibling(index.row(), 0), title, Qt::EditRole);
    reload(true);
}

void AIActionMapWidget::updateProjectCounterForUID(const QString &uid)
{
    if (uid == ReservedUids::kInbox) {
        updateInboxCounter();
        return;
    }
    for (ProjectListModel *library : {m_projectModel.data(), m_focusModel.data()}) {
        if (!library)
            continue;
        const QModelIndex index = library->indexForUID(uid);
        if (index.isValid())
            library->updateCountForIndex(index);
    }
}

void AIActionMapWidget::updateContextCounterForUID(const QString &uid)
{
    if (!m_contextModel)
        return;
    const QModelIndex index = m_contextModel->indexForUID(uid);
    if (index.isValid())
        m_contextModel->updateCountForIndex(index);
}

QString AIActionMapWidget::projectCounterForUID(const QString &uid) const
{
    if (m_projectModel) {
        const QModelIndex index = m_projectModel->indexForUID(uid);
        if (index.isValid())
            return QString::number(
                index.sibling(index.row(), ProjectListModel::CountColumn).data().toString().toInt());
    }
    return QString::number(
        ProjectListModel::countItemsForProject(uid, _libraryAuthenticationLevel, AppContext::instance().database())
            .toInt());
}

// ---- Deleting ------------------------------------------------------------------------

void AIActionMapWidget::deleteContext(const QString &uid)
{
    if (!m_contextModel || uid.isEmpty())
        return;
    const QStringList links = m_contextModel->getTasksUIDListForContextUID(uid);
    const QStringList subs = m_contextModel->getSubcontextUIDListForContextUID(uid);
    if (links.isEmpty() && subs.isEmpty()) {
        _deleteContext(uid);
        return;
    }
    const QString name = m_model ? m_model->getContextNameForContextUID(uid) : QString();
    const QString title = tr("Delete Context") + QStringLiteral(" '") + name + QStringLiteral("'");
    QString detail;
    if (!subs.isEmpty() && links.isEmpty())
        detail = tr("This Context contains Sub-Contexts that will also be deleted.");
    else if (subs.isEmpty())
        detail = tr("This Context is still assigned to Items. The context assignments will also be removed. The "
                    "items can still be accessed through their Project.");
    else
        detail = tr("This Context is still assigned to Items and has Sub-Contexts. The context assignments will be "
                    "removed and Sub-Contexts deleted. The items can still be accessed through their Project.");
    const QString informative = tr("Do you really want to permanently delete the selected Context? ")
                                + tr("This action cannot be undone.") + QStringLiteral("<br><br>") + detail;
    if (XAQMLHelper().execDialogForApplication(title, title, informative, QString(), QString(), tr("Cancel"),
                                               tr("Delete Context"))
        == 1)
        _deleteContext(uid);
}

void AIActionMapWidget::_deleteContext(const QString &uid)
{
    if (!m_contextModel || uid.isEmpty())
        return;
    if (!m_contextModel->deleteContextTree(uid))
        qCWarning(lcUiTaskview) << "the context was not deleted" << uid;
    m_contextModel->fullReloadFromDB();
    projectSelectionChanged(ReservedUids::kInbox, false);
}

void AIActionMapWidget::deleteProject(const QString &uid)
{
    if (!m_projectModel || uid.isEmpty())
        return;
    const QStringList items = m_projectModel->getUndeletedTasksForProjectUID(uid);
    const QStringList subs = m_projectModel->getSubprojectUIDListForProjectUID(uid);
    if (items.isEmpty() && subs.isEmpty()) {
        _deleteProject(uid);
        return;
    }
    const QString name = m_model ? m_model->getProjectNameForProjectUID(uid, true) : QString();
    const QString title = tr("Delete Project") + QStringLiteral(" '") + name + QStringLiteral("'");
    QString detail;
    if (!subs.isEmpty() && items.isEmpty())
        detail = tr("This Project contains Sub-Projects that will also be deleted.");
    else if (subs.isEmpty())
        detail = tr("This Project still has items. All items in this project will also be deleted.");
    else
        detail = tr("This Project still has items and Sub-Projects. All items in this project and all "
                    "Sub-Projects will also be deleted.");
    const QString informative = tr("Do you really want to permanently delete the selected Project? ")
                                + tr("This action cannot be undone.") + QStringLiteral("<br><br>") + detail;
    if (XAQMLHelper().execDialogForApplication(title, title, informative, QString(), QString(), tr("Cancel"),
                                               tr("Delete Project"))
        == 1)
        _deleteProject(uid);
}

void AIActionMapWidget::_deleteProject(const QString &uid)
{
    if (!m_projectModel || uid.isEmpty())
        return;
    if (!m_projectModel->deleteProjectTree(uid))
        qCWarning(lcUiTaskview) << "the project was not deleted" << uid;
    m_projectModel->fullReloadFromDB();
    if (m_focusModel)
        m_focusModel->reloadFocuses();
    projectSelectionChanged(ReservedUids::kInbox, false);
}

void AIActionMapWidget::deleteProjectFromLibrary(const QString &uid)
{
    if (uid.isEmpty())
        return;
    m_library->pendingProjectDeletion = uid;
    QTimer::singleShot(50, this, &AIActionMapWidget::_deleteProjectFromLibrary);
}

void AIActionMapWidget::deleteContextFromLibrary(const QString &uid)
{
    if (uid.isEmpty())
        return;
    m_library->pendingContextDeletion = uid;
    QTimer::singleShot(50, this, &AIActionMapWidget::_deleteContextFromLibrary);
}

void AIActionMapWidget::_deleteContextFromLibrary()
{
    deleteContext(m_library->pendingContextDeletion);
    QmlCall::invoke(_sceneRoot, "endEditMode");
}

void AIActionMapWidget::_deleteProjectFromLibrary()
{
    const QString uid = m_library->pendingProjectDeletion;
    deleteProject(uid);
    emit projectInvalidated(uid);
    QmlCall::invoke(_sceneRoot, "endEditMode");
}

void AIActionMapWidget::deleteSelectedItemFromLibrary()
{
    QTimer::singleShot(50, this, &AIActionMapWidget::_deleteSelectedItemFromLibrary);
}

void AIActionMapWidget::_deleteSelectedItemFromLibrary()
{
    const QString type = selectedLibraryTypeIdentifier();
    const QString uid = selectedLibraryUID();
    if (!uid.isEmpty()) {
        if (type == QLatin1String("C"))
            deleteContext(uid);
        else if (type == QLatin1String("P") && !ReservedUids::isReservedUid(uid))
            deleteProject(uid);
    }
    QmlCall::invoke(_sceneRoot, "endEditMode");
}
