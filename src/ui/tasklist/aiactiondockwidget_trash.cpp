// Deleting tasks and the trash: moving the selection or one task to the
// trash and back, emptying the trash and moving completed tasks into it after
// the user confirms, and the recounts that follow.

#include "ui/tasklist/aiactiondockwidget.h"

#include "app/appcontext.h"
#include "app/xaqmlhelper.h"
#include "core/reserveduids.h"
#include "data/xadbhelper.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"

#include <QLocale>
#include <QTimer>

#include <memory>

namespace {

const QString kDeleted = ReservedUids::kTrash;
const QString kCompleted = ReservedUids::kCompleted;
constexpr int kDialogDelayMs = 1;

} // namespace

void AIActionDockWidget::delSelectedItem()
{
    // A shown date of a repeating task stands for the whole task: deleting
    // it puts the series into the trash, so the user is asked first.
    QStringList series;
    for (const QModelIndex &row : selectedRows()) {
        const auto at = [&row](int column) {
            return row.sibling(row.row(), column).data().toString();
        };
        if (!at(ActionModel::RepeatDtColumn).isEmpty() && !at(ActionModel::RepeatColumn).isEmpty()
            && at(ActionModel::RepeatSuperUidColumn).isEmpty()) {
            const QString name = at(ActionModel::NameColumn);
            if (!series.contains(name))
                series.append(name);
        }
    }
    if (series.isEmpty()) {
        m_view->delSelectedItem();
        return;
    }
    QTimer::singleShot(kDialogDelayMs, this, [this, series]() {
        if (!m_deleteSeriesDialogs)
            m_deleteSeriesDialogs = new XAQMLHelper(this);
        const QString names = QLocale().createSeparatedList(series);
        const int answer = m_deleteSeriesDialogs->execDialogForApplication(
            tr("Delete Repeating Task"), tr("Delete Repeating Task"),
            tr("%1 repeats. Deleting one of its dates moves the whole series to the Trash.")
                .arg(names),
            QString(), QString(), tr("Cancel"), tr("Move to Trash"));
        if (answer == 1)
            m_view->delSelectedItem();
    });
}

void AIActionDockWidget::deleteItemWithUID(const QString &uid)
{
    if (!m_model)
        return;
    m_model->checkAndMarkAsDeleted(uid);
    refreshAfterTrashChange(uid, m_model->getProjectUIDForActionUID(uid),
                            m_model->getContextUIDListForActionUID(uid, QStringLiteral("ALL")));
}

void AIActionDockWidget::undoDeleteItemWithUID(const QString &uid)
{
    if (!m_model)
        return;
    m_model->undeleteItem(uid);
    refreshAfterTrashChange(uid, m_model->getProjectUIDForActionUID(uid),
                            m_model->getContextUIDListForActionUID(uid, QStringLiteral("ALL")));
}

void AIActionDockWidget::refreshAfterTrashChange(const QString &uid, const QString &projectUID,
                                                 const QStringList &contextUIDs)
{
    // The shown list is rebuilt when the task belongs to it: its project, or
    // any other list that shows the row (a review list, a context).
    const bool shown = (!projectUID.isEmpty() && projectUID == m_selectionUID)
                       || (m_model && !uid.isEmpty() && m_model->indexForUID(uid, QString()).isValid());
    if (shown)
        reloadWithFilterApplied(false, false);
    emit itemCountInListChanged(uid, QString());
    emit itemCountInListChanged(QString(), kDeleted);
    for (const QString &context : contextUIDs)
        m_view->updateContextCounterForUID(context);
}

void AIActionDockWidget::emptyTrash()
{
    QTimer::singleShot(kDialogDelayMs, this, &AIActionDockWidget::_emptyTrash);
}

void AIActionDockWidget::moveAllCompletedToTrash()
{
    QTimer::singleShot(kDialogDelayMs, this, &AIActionDockWidget::_moveAllCompletedToTrash);
}

void AIActionDockWidget::_emptyTrash()
{
    if (!m_emptyTrashDialogs)
        m_emptyTrashDialogs = new XAQMLHelper(this);
    const int answer = m_emptyTrashDialogs->execDialogForApplication(
        tr("Empty Trash"), tr("Empty Trash"),
        tr("Do you really want to permanently delete all items from the Trash? This action "
           "cannot be undone."),
        QString(), QString(), tr("Cancel"), tr("Empty Trash"));
    if (answer != 1)
        return;
    applyLibraryTrashCommand(false);
}

void AIActionDockWidget::_moveAllCompletedToTrash()
{
    if (!m_moveCompletedDialogs)
        m_moveCompletedDialogs = new XAQMLHelper(this);
    const int answer = m_moveCompletedDialogs->execDialogForApplication(
        tr("Move all Completed items to Trash"), tr("Move all Completed items to Trash"),
        tr("Do you really want to move all Completed items to the Trash? This action cannot be "
           "undone."),
        QString(), QString(), tr("Cancel"), tr("Move to Trash"));
    if (answer != 1)
        return;
    applyLibraryTrashCommand(true);
}

void AIActionDockWidget::applyLibraryTrashCommand(bool moveCompleted)
{
    // The library's own model does the work; before the sidebar has built
    // its models, a projects model made for this one command does it.
    ProjectListModel *library = m_view->projectModel();
    std::unique_ptr<ProjectListModel> own;
    if (!library) {
        own = std::make_unique<ProjectListModel>(AppContext::instance().database(), QString(), QString(),
                                                 0, m_authenticationLevel,
                                                 ProjectListModel::ProjectsModel);
        library = own.get();
    }
    const bool done = moveCompleted ? library->moveAllCompletedToTrash() : library->emptyTrash();
    if (!done)
        return;
    if (!moveCompleted)
        emit trashEmptied();
    emit itemCountInListChanged(QString(), kDeleted);
    if (moveCompleted)
        emit itemCountInListChanged(QString(), kCompleted);
    // Emptying the trash changes only the two archive lists. Completed tasks
    // show in any list (a ticked one stays where it was ticked, projects keep
    // a recently completed section), so after moving them every list is
    // built again: none keeps a task that is now in the trash.
    const QString shown = m_model ? m_model->currentModelUID() : QString();
    if (moveCompleted || shown == kDeleted || shown == kCompleted)
        reloadWithFilterApplied(false, false);
}
