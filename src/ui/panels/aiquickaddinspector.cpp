/*
 * Holds the state of quick add without drawing anything: the model, the target list and a
 * visibility flag that showForProject() and hide() switch.
 */
#include "ui/panels/aiquickaddinspector.h"

#include "model/tasks/actionmodel.h"

AIQuickAddInspector::AIQuickAddInspector(int style, QWindow *parent)
    : QObject(nullptr)
    , m_style(style)
{
    // A window is never the QObject parent of the side windows: they live
    // until the process ends.
    Q_UNUSED(parent)
}

int AIQuickAddInspector::style() const
{
    return m_style;
}

ActionModel *AIQuickAddInspector::model() const
{
    return m_model;
}

void AIQuickAddInspector::setModel(ActionModel *model)
{
    m_model = model;
}

QString AIQuickAddInspector::targetProjectUID() const
{
    return m_targetProjectUID;
}

bool AIQuickAddInspector::isVisible() const
{
    return m_visible;
}

// The target changes even when show is false. In that case the visibility flag stays as it was, so
// a call with false does not hide; only hide() clears the flag.
void AIQuickAddInspector::showForProject(const QString &projectuid, bool show, int x, int y, bool asPopover)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    Q_UNUSED(asPopover)
    m_targetProjectUID = projectuid;
    if (show)
        m_visible = true;
}

void AIQuickAddInspector::hide()
{
    m_visible = false;
}

void AIQuickAddInspector::closeAllPicker()
{
}
