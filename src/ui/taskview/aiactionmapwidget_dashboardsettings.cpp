// The dashboard settings inspector: how many tasks each list tile of the
// dashboard previews, and what closing the inspector leaves behind.
#include "ui/taskview/aiactionmapwidget.h"

#include <QSettings>

void AIActionMapWidget::setDashboardPreviewItems(int items)
{
    // The inspector offers 4, 6 and 8; anything else is the middle choice.
    const int stored = items == 4 || items == 8 ? items : 6;
    QSettings settings;
    if (settings.value(QStringLiteral("dashboardPreviewItems")).toInt() == stored)
        return;
    settings.setValue(QStringLiteral("dashboardPreviewItems"), stored);
    reloadDashboard();
}

void AIActionMapWidget::dashboardSettingsInpectorDidHide()
{
    closeAllPickers();
}
