// The scene build's own steps that no single family holds: making it for
// its view, with the builder that continues a walk in slices. Each family's
// bodies live in its own file.
#include "ui/taskview/scenebuild.h"
#include "ui/taskview/scenebuilder.h"

AIActionMapWidget::SceneBuild::SceneBuild(AIActionMapWidget &view)
    : m_view(view)
    , m_scene(makeSceneBuilder(view))
{
}
