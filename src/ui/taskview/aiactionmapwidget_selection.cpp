#include "ui/taskview/aiactionmapwidget.h"

#include "core/clock.h"
#include "app/xahelper.h"
#include "app/xaqmlhelper.h"
#include "model/tasks/actionitem.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/undoredoobject.h"

#include <QPersistentModelIndex>
#include <QQuickItem>
#include <QTimer>

namespace {

QString uidAt(const QModelIndex &index)
{
    return index.sibling(index.row(), ActionModel::UidColumn).data().toString();
}

} // namespace

QString AIActionMapWidget::currentUID() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? uidAt(index) : QString();
}

QString AIActionMapWidget::currentProjectUID() const
{
    return m_currentProjectUID;
}

int AIActionMapWidget::currentProjectLoadFlag() const
{
    return m_currentProjectLoadFlag;
}

ActionModel *AIActionMapWidget::activeModel() const
{
    return m_model;
}

bool AIActionMapWidget::isUndoTextAvailable() const
{
    standIn("isUndoTextAvailable");
    return m_textEditStandIn.undoText;
}

bool AIActionMapWidget::isRedoTextAvailable() const
{
    standIn("isRedoTextAvailable");
    return m_textEditStandIn.redoText;
}

bool AIActionMapWidget::hasSelectedText() const
{
    standIn("hasSelectedText");
    return m_textEditStandIn.selectedText;
}

void AIActionMapWidget::setTextEditStandIn(bool editing, bool undoText, bool redoText, bool selectedText)
{
    m_textEditStandIn = {editing, undoText, redoText, selectedText};
}

void AIActionMapWidget::setCurrentProjectUID(const QString &uid, int loadflag)
{
    m_currentProjectUID = uid;
    m_currentProjectLoadFlag = loadflag;
}

void AIActionMapWidget::addAttachmentToSelection()
{
    standIn("addAttachmentToSelection");
}

void AIActionMapWidget::saveAttachmentsForSelection()
{
    standIn("saveAttachmentsForSelection");
}

void AIActionMapWidget::editCurrentProject()
{
    standIn("editCurrentProject");
}

void AIActionMapWidget::prepareModelChange()
{
    standIn("prepareModelChange");
}

void AIActionMapWidget::repaint()
{
    standIn("repaint");
}

void AIActionMapWidget::reloadTask(const QString &uid)
{
    if (m_model && !uid.isEmpty())
        m_model->reloadItemWithUID(uid, false);
    emit itemNeedsReload(uid);
}

void AIActionMapWidget::reloadValuesForCurrentSettingsInspector()
{
    standIn("reloadValuesForCurrentSettingsInspector");
}

void AIActionMapWidget::undoText()
{
    standIn("undoText");
}

void AIActionMapWidget::redoText()
{
    standIn("redoText");
}

void AIActionMapWidget::cutSelectedText()
{
    standIn("cutSelectedText");
}

void AIActionMapWidget::copySelectedText()
{
    standIn("copySelectedText");
}

void AIActionMapWidget::pasteText()
{
    standIn("pasteText");
}

void AIActionMapWidget::selectAllText()
{
    standIn("selectAllText");
}

void AIActionMapWidget::selectAll()
{
    if (!m_model || !_selectionModel)
        return;
    const QModelIndexList rows = m_model->flatListOfAllIndexes(QModelIndex());
    for (const QModelIndex &row : rows)
        _selectionModel->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void AIActionMapWidget::delSelectedItem()
{
    if (!_selectionModel)
        return;
    QStringList uids;
    for (const QModelIndex &row : _selectionModel->selectedRows())
        uids.append(uidAt(row));
    // The deletion runs after the event that asked for it, on the model that
    // is shown then.
    QTimer::singleShot(1, this, [this, uids]() {
        if (!m_model)
            return;
        for (const QString &uid : uids) {
            m_model->checkAndMarkAsDeleted(uid);
            emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::DeleteOrRestore, uid,
                                                            QStringLiteral("deleted_flag"),
                                                            QStringLiteral("0"),
                                                            QStringLiteral("1"), nullptr,
                                                            QVariant()));
        }
        emit itemListNeedsReload();
    });
}

void AIActionMapWidget::edit()
{
    standIn("edit");
}

void AIActionMapWidget::completeItemAtIndex(const QModelIndex &index, bool includeSubtasks)
{
    if (!m_model || index.model() != m_model || !index.isValid())
        return;
    const QPersistentModelIndex kept(index);
    const QString uid = uidAt(index);
    const QString repeat =
        index.sibling(index.row(), ActionModel::RepeatColumn).data().toString();
    if (!repeat.isEmpty()) {
        XAQMLHelper dialogs;
        if (dialogs.execDialogForApplication(tr("You are completing a template"),
                                             tr("You are completing a template"), QString(),
                                             QString(), QString(), tr("Cancel"), tr("Complete"))
            != 1)
            return;
    }
    QStringList uids{uid};
    if (includeSubtasks && kept.isValid() && m_model) {
        for (const QModelIndex &child : m_model->flatListOfAllIndexes(kept))
            if (child != QModelIndex(kept))
                uids.append(uidAt(child));
    }
    const QString now = XAHelper::qDateTimeToSQLDate(Clock::now());
    for (const QString &each : uids) {
        if (!m_model)
            return;
        m_model->completeItem(each, now);
        emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::CompleteOrReopen, each,
                                                        QStringLiteral("completed_dt"), QString(),
                                                        now, nullptr, QVariant()));
    }
}

void AIActionMapWidget::openExternalViewerForAttachment(const QString &uid)
{
    emit openViewerForAttachment(uid);
}

void AIActionMapWidget::toggleTaskInspector()
{
    standIn("toggleTaskInspector");
}

void AIActionMapWidget::showTaskInspector()
{
    standIn("showTaskInspector");
}

void AIActionMapWidget::hideTaskInspector()
{
    standIn("hideTaskInspector");
}

void AIActionMapWidget::selectIndex(const QModelIndex &index)
{
    if (!_selectionModel)
        return;
    _selectionModel->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                 | QItemSelectionModel::Rows);
    emit selectionChanged(index);
}

ActionModel *AIActionMapWidget::modelForCurrentPanel() const
{
    if (_mapStyle == DashboardStyle || _mapStyle == EisenhowerStyle) {
        if (QQuickItem *panel = currentPanel()) {
            if (auto *model = qobject_cast<ActionModel *>(panel->property("model").value<QObject *>()))
                return model;
        }
    }
    return m_model;
}

QItemSelectionModel *AIActionMapWidget::selectionModelForCurrentPanel() const
{
    if (_mapStyle == DashboardStyle || _mapStyle == EisenhowerStyle) {
        if (QQuickItem *panel = currentPanel()) {
            if (auto *selection = qobject_cast<QItemSelectionModel *>(
                    panel->property("selectionModel").value<QObject *>()))
                return selection;
        }
    }
    return _selectionModel;
}

QQuickItem *AIActionMapWidget::currentItem() const
{
    const QString uid = currentUID();
    if (uid.isEmpty())
        return nullptr;
    for (QQuickItem *node : _nodemap) {
        if (node && node->property("itemUID").toString() == uid)
            return node;
    }
    return nullptr;
}

void AIActionMapWidget::endMenuGridEdit(bool success)
{
    Q_UNUSED(success)
    standIn("endMenuGridEdit");
}

void AIActionMapWidget::cachedCommentChangedByIndex(const QModelIndex &index, const QString &comment)
{
    if (_mapReloadIsRunning || !index.isValid())
        return;
    _pendingCommentModel =
        qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(index.model()));
    _pendingCommentIndex = QPersistentModelIndex(index);
    _pendingCommentUID = uidAt(index);
    _pendingComment = comment;
    _taskCommentPending = true;
}

void AIActionMapWidget::cachedProjectCommentChanged(const QString &uid, const QString &comment)
{
    if (_mapReloadIsRunning)
        return;
    _pendingListUID = uid;
    _pendingListComment = comment;
    _listCommentPending = true;
}

void AIActionMapWidget::cachedContextCommentChanged(const QString &uid, const QString &comment)
{
    cachedProjectCommentChanged(uid, comment);
}
