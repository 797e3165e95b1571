// The node interaction's own steps that no single family holds: making it
// for its view, the panel styles' test, and the task and selection models of
// the current panel with the count of its selected tasks, which families all
// over the view ask for, and the word to the container that an edit of its
// menu grid ended. Each family's bodies live in its own file.
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/panelitem.h"
#include "ui/taskview/qmlcall.h"

#include "model/tasks/actionmodel.h"

#include <QItemSelectionModel>
#include <QQuickItem>

AIActionMapWidget::NodeInteraction::NodeInteraction(AIActionMapWidget &view)
    : m_view(view)
{
}

bool AIActionMapWidget::NodeInteraction::showsPanels() const
{
    return m_view._mapStyle == DashboardStyle || m_view._mapStyle == EisenhowerStyle;
}

ActionModel *AIActionMapWidget::NodeInteraction::modelForCurrentPanel() const
{
    if (showsPanels()) {
        if (QQuickItem *panel = m_view.currentPanel()) {
            if (auto *model = qobject_cast<ActionModel *>(PanelItem::modelOf(panel)))
                return model;
        }
    }
    return m_view.m_model;
}

QItemSelectionModel *AIActionMapWidget::NodeInteraction::selectionModelForCurrentPanel() const
{
    if (showsPanels()) {
        if (QQuickItem *panel = m_view.currentPanel()) {
            if (QItemSelectionModel *selection = PanelItem::selectionOf(panel))
                return selection;
        }
    }
    return m_view._selectionModel;
}

int AIActionMapWidget::NodeInteraction::selectionCount() const
{
    switch (m_view._mapStyle) {
    case DashboardStyle:
    case EisenhowerStyle: {
        // Only a selected panel counts; the view's own selection is not
        // what a panel shows.
        QItemSelectionModel *selection = PanelItem::selectionOf(m_view.currentPanel());
        if (!selection || !selection->hasSelection())
            return 0;
        return selection->selectedRows(0).size();
    }
    case KanbanStyle:
        return m_view._kanbanCurrentIndex.isValid() ? 1 : 0;
    default:
        if (!m_view._selectionModel || !m_view._selectionModel->hasSelection())
            return 0;
        return m_view._selectionModel->selectedRows(0).size();
    }
}

void AIActionMapWidget::NodeInteraction::endMenuGridEdit(bool success)
{
    // The container's tests watch for the call.
    m_view.m_recordedCalls.append(QStringLiteral("endMenuGridEdit"));
    if (m_view._sceneRoot)
        QmlCall::invoke(m_view._sceneRoot, "endMenuGridEdit", {success});
}
