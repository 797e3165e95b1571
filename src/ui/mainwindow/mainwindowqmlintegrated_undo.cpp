#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "core/xaformats.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/undoredoobject.h"
#include "ui/mainwindow/logging.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QDateTime>

namespace {

// A value as the task columns store it: a date-time as UTC text, anything
// else as its text; an empty or invalid value stands for NULL.
QString storedText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.userType() == QMetaType::QDateTime)
        return XAFormats::qDateTimeToSQLDate(value.toDateTime());
    return value.toString();
}

// The {source, target} projects of a move between projects, or nothing.
bool projectsOfMove(const QVariant &extra, QString *source, QString *target)
{
    if (extra.userType() != QMetaType::QStringList)
        return false;
    const QStringList projects = extra.toStringList();
    if (projects.size() != 2)
        return false;
    *source = projects.at(0);
    *target = projects.at(1);
    return true;
}

} // namespace

QList<UndoRedoObject *> MainWindowQMLIntegrated::undoStack() const
{
    QList<UndoRedoObject *> records;
    for (const QPointer<UndoRedoObject> &record : m_undoStack)
        records.append(record.data());
    return records;
}

QList<UndoRedoObject *> MainWindowQMLIntegrated::redoStack() const
{
    QList<UndoRedoObject *> records;
    for (const QPointer<UndoRedoObject> &record : m_redoStack)
        records.append(record.data());
    return records;
}

void MainWindowQMLIntegrated::gotNewUndoObject(UndoRedoObject *undo)
{
    // The redo stack stays: an undone change can still be redone later.
    m_undoStack.append(undo);
    updateMenuEdit();
}

void MainWindowQMLIntegrated::undo()
{
    replayTop(true);
}

void MainWindowQMLIntegrated::redo()
{
    replayTop(false);
}

void MainWindowQMLIntegrated::replayTop(bool undoing)
{
    AIActionMapWidget *view = m_taskList ? m_taskList->actionMapWidget() : nullptr;
    // Typing in one task's title or its inspector is undone as text first.
    if (view && m_taskList->selectedRows().size() == 1 && view->isEditing()) {
        if (undoing)
            view->undoText();
        else
            view->redoText();
        return;
    }

    QList<QPointer<UndoRedoObject>> &from = undoing ? m_undoStack : m_redoStack;
    QList<QPointer<UndoRedoObject>> &to = undoing ? m_redoStack : m_undoStack;
    // A record whose maker is gone cannot be replayed any more.
    while (!from.isEmpty() && from.last().isNull())
        from.removeLast();
    if (from.isEmpty()) {
        updateMenuEdit();
        return;
    }

    // The record stays on its stack while it is replayed.
    UndoRedoObject *record = from.last();
    if (m_taskList && replay(record, undoing))
        m_taskList->reloadWithFilterApplied(true, true);
    to.append(record);
    from.removeLast();

    // The dashboard's tiles are laid out anew once the list settled.
    if (view && view->selectedLibraryUID() == QLatin1String("INTERNAL PROJECT DASHBOARD"))
        QTimer::singleShot(10, this, &MainWindowQMLIntegrated::_reloadCurrentProjectSelection);
    updateMenuEdit();
}

bool MainWindowQMLIntegrated::replay(const UndoRedoObject *record, bool undoing)
{
    ActionModel *model = m_taskList->model();
    if (!model)
        return false;
    const QString uid = record->itemUID();
    const QVariant value = undoing ? record->oldValue() : record->newValue();

    switch (record->actionType()) {
    case UndoRedoObject::DeleteOrRestore:
        if (value.toString() == QLatin1String("1"))
            m_taskList->deleteItemWithUID(uid);
        else
            m_taskList->undoDeleteItemWithUID(uid);
        return true;
    case UndoRedoObject::CompleteOrReopen:
        // Completing again stamps the time of the redo.
        if (value.toString().isEmpty())
            model->uncompleteItem(uid);
        else
            model->checkAndMarkAsCompleted(uid);
        return true;
    case UndoRedoObject::Reschedule:
        if (record->changedField() == QLatin1String("review_dt"))
            model->setReviewDateForUID(storedText(value), uid);
        else if (record->changedField() == QLatin1String("duration"))
            model->setDurationForUID(storedText(value), uid);
        return true;
    case UndoRedoObject::NewParent: {
        QString source;
        QString target;
        QString project;
        if (projectsOfMove(record->extraValue(), &source, &target))
            project = undoing ? source : target;
        replayParent(uid, value.toString(), project, true);
        return true;
    }
    case UndoRedoObject::NewParentsOfDrop: {
        const QStringList parents =
            (undoing ? record->oldValue() : record->extraValue()).toStringList();
        const QStringList tasks = record->newValue().toStringList();
        // The list is reloaded once after the last task, not after each.
        for (int i = 0; i < tasks.size(); ++i)
            replayParent(tasks.at(i), parents.value(i), QString(), false);
        return true;
    }
    default:
        qCDebug(lcUiMainwindow) << "no replay for undo records of type" << record->actionType();
        return false;
    }
}

void MainWindowQMLIntegrated::replayParent(const QString &uid, const QString &parentUID,
                                           const QString &projectUID, bool reload)
{
    ActionModel *model = m_taskList->model();
    const QString current = model->getProjectUIDForActionUID(uid);
    // Without a recorded move the parent decides: a task of another project
    // takes the moved task along; the top level leaves the project alone.
    QString project = projectUID;
    if (project.isEmpty() && !parentUID.isEmpty())
        project = model->getProjectUIDForActionUID(parentUID);
    if (project == current)
        project.clear();

    // The subtree is read before the move, while it is still in one project.
    const QStringList subtasks =
        project.isEmpty() ? QStringList() : model->getSubtasksUIDListForTaskUID(uid, current);
    // A parent inside the task's own subtree is refused and writes nothing.
    if (!model->setSuperUIDForUID(parentUID, uid, project, !reload))
        return;
    for (const QString &subtask : subtasks)
        model->setProjectUIDForUID(subtask, project, false, false);
}
