// The dashboard settings inspector: how many tasks each list tile of the
// dashboard previews, and what closing the inspector leaves behind.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/inspectors.h"

#include <QSettings>

void AIActionMapWidget::Inspectors::setDashboardPreviewItems(int items)
{
    // The inspector offers 4, 6 and 8; anything else is the middle choice.
    const int stored = items == 4 || items == 8 ? items : 6;
    QSettings settings;
    if (settings.value(QStringLiteral("dashboardPreviewItems")).toInt() == stored)
        return;
    settings.setValue(QStringLiteral("dashboardPreviewItems"), stored);
    m_view.reloadDashboard();
}

void AIActionMapWidget::Inspectors::dashboardSettingsInpectorDidHide()
{
    m_view.closeAllPickers();
}

// What QML, the other controllers and the tests call on the view, handed on.

void TaskViewInspectorFace::setDashboardPreviewItems(int items)
{
    self().m_inspectors->setDashboardPreviewItems(items);
}

void TaskViewInspectorFace::dashboardSettingsInpectorDidHide()
{
    self().m_inspectors->dashboardSettingsInpectorDidHide();
}
