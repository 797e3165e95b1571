#include "ui/taskview/aiactionmapwidget.h"

#include "app/xahelper.h"
#include "model/tasks/actionmodel.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"

void AIActionMapWidget::update(const QModelIndex &index)
{
    standIn("update");
    if (!m_model || !index.isValid() || index.model() != m_model)
        return;
    reloadTask(index.sibling(index.row(), ActionModel::UidColumn).data().toString());
}
