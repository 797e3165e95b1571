// The node interaction's own steps that no single family holds: making it
// for its view, and the panel styles' test that the selection, keys, lookup
// and edits share. Each family's bodies live in its own file.
#include "ui/taskview/nodeinteraction.h"

AIActionMapWidget::NodeInteraction::NodeInteraction(AIActionMapWidget &view)
    : m_view(view)
{
}

bool AIActionMapWidget::NodeInteraction::showsPanels() const
{
    return m_view._mapStyle == DashboardStyle || m_view._mapStyle == EisenhowerStyle;
}
