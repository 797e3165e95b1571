// The scene build's own steps that no single family holds: making it for
// its view, with the builder that continues a walk in slices, and which
// styles are made in slices. Each family's
// bodies live in its own file.
#include "ui/taskview/scenebuild.h"
#include "ui/taskview/scenebuilder.h"

AIActionMapWidget::SceneBuild::SceneBuild(AIActionMapWidget &view)
    : m_view(view)
    , m_scene(makeSceneBuilder(view))
{
}

bool AIActionMapWidget::SceneBuild::isSlicedStyle(int style)
{
    // The work-breakdown structure's columns stand side by side: it is made
    // in slices since its extent is worked out before its nodes, so no slice
    // widens the container.
    return style == TaskListStyle || style == MindMapStyle || style == WorkBreakdownStyle;
}
