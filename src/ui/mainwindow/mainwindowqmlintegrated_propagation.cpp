#include "ui/mainwindow/mainwindowqmlintegrated.h"

// Not built yet: each member notes its call and changes nothing.

void MainWindowQMLIntegrated::changeModel(ActionModel *newModel)
{
    Q_UNUSED(newModel)
    standIn("changeModel");
}

void MainWindowQMLIntegrated::changePropagatorForTasks(const QString &modifiedTaskUID)
{
    Q_UNUSED(modifiedTaskUID)
    standIn("changePropagatorForTasks");
}

void MainWindowQMLIntegrated::changePropagatorForProjects()
{
    standIn("changePropagatorForProjects");
}

void MainWindowQMLIntegrated::changePropagatorForProjects(const QString &modifiedProjectUID)
{
    Q_UNUSED(modifiedProjectUID)
    standIn("changePropagatorForProjects");
}

void MainWindowQMLIntegrated::itemCountInCurrentListChanged(const QString &updatedActionItemUID, const QString &sourceProjectUID)
{
    Q_UNUSED(updatedActionItemUID)
    Q_UNUSED(sourceProjectUID)
    standIn("itemCountInCurrentListChanged");
}

void MainWindowQMLIntegrated::itemCountInCurrentListChanged(const QString &updatedActionItemUID)
{
    Q_UNUSED(updatedActionItemUID)
    standIn("itemCountInCurrentListChanged");
}

void MainWindowQMLIntegrated::itemCountForContextUIDChanged(const QString &contextUID)
{
    Q_UNUSED(contextUID)
    standIn("itemCountForContextUIDChanged");
}

void MainWindowQMLIntegrated::itemSelectionChanged(const QModelIndex &qmi, bool singleSelection, bool startEdit)
{
    Q_UNUSED(qmi)
    Q_UNUSED(singleSelection)
    Q_UNUSED(startEdit)
    standIn("itemSelectionChanged");
}

void MainWindowQMLIntegrated::itemSelectionChanged(const QModelIndex &qmi, bool singleSelection)
{
    Q_UNUSED(qmi)
    Q_UNUSED(singleSelection)
    standIn("itemSelectionChanged");
}

void MainWindowQMLIntegrated::itemSelectionChanged(const QModelIndex &qmi)
{
    Q_UNUSED(qmi)
    standIn("itemSelectionChanged");
}

void MainWindowQMLIntegrated::taskWithUIDInvalidated(const QString &taskUID, bool fullReloadIfNotFound)
{
    Q_UNUSED(taskUID)
    Q_UNUSED(fullReloadIfNotFound)
    standIn("taskWithUIDInvalidated");
}

void MainWindowQMLIntegrated::taskWithUIDInvalidated(const QString &taskUID)
{
    Q_UNUSED(taskUID)
    standIn("taskWithUIDInvalidated");
}

void MainWindowQMLIntegrated::projectWithUIDInvalidated(const QString &projectUID)
{
    Q_UNUSED(projectUID)
    standIn("projectWithUIDInvalidated");
}

void MainWindowQMLIntegrated::contextWithUIDInvalidated(const QString &contextuid)
{
    Q_UNUSED(contextuid)
    standIn("contextWithUIDInvalidated");
}

void MainWindowQMLIntegrated::reloadContexts()
{
    standIn("reloadContexts");
}

void MainWindowQMLIntegrated::projectDataChanged(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("projectDataChanged");
}

void MainWindowQMLIntegrated::contextDataChanged(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("contextDataChanged");
}

void MainWindowQMLIntegrated::taskDataChanged(const QString &uid)
{
    Q_UNUSED(uid)
    standIn("taskDataChanged");
}
