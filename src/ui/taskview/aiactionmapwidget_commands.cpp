#include "ui/taskview/aiactionmapwidget.h"

#include "core/urlopener.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"
#include "ui/taskview/logging.h"

#include <QQuickItem>
#include <QSettings>
#include <QVariantMap>

int AIActionMapWidget::aidflag() const
{
    return m_aidflag;
}

void AIActionMapWidget::setAidflag(int aidflag)
{
    m_aidflag = aidflag;
}

int AIActionMapWidget::itemSorting() const
{
    return m_itemSorting;
}

int AIActionMapWidget::ribbonAIDFilterIconId() const
{
    return m_ribbonAIDFilterIconId;
}

AIActionDockContextMenuProxy *AIActionMapWidget::contextMenuProxy() const
{
    return m_contextMenuProxy;
}

AIProjectDockContextMenuProxy *AIActionMapWidget::libraryContextMenuProxy() const
{
    return m_libraryContextMenuProxy;
}

void AIActionMapWidget::selectItemByUID(const QString &uid, bool edit)
{
    Q_UNUSED(edit)
    if (!m_model)
        return;
    // In the matrix a task stands in one quadrant: it is selected in the
    // panel whose list holds it.
    if (_mapStyle == EisenhowerStyle) {
        for (QQuickItem *panel : panels()) {
            auto *model = panel ? qobject_cast<ActionModel *>(panel->property("model").value<QObject *>()) : nullptr;
            const QModelIndex shown = model ? model->indexForUID(uid, QString()) : QModelIndex();
            if (shown.isValid()) {
                changeSelectionByIndex(QString(), shown, 0, panel->property("uid").toString(), panel);
                return;
            }
        }
        return;
    }
    const QModelIndex index = m_model->indexForUID(uid, QString());
    if (index.isValid())
        selectIndex(index);
}

void AIActionMapWidget::setContextMenuProxy(AIActionDockContextMenuProxy *proxy)
{
    m_contextMenuProxy = proxy;
}

void AIActionMapWidget::setLibraryContextMenuProxy(AIProjectDockContextMenuProxy *proxy)
{
    m_libraryContextMenuProxy = proxy;
}

