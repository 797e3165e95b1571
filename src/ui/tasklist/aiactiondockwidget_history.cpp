#include "ui/tasklist/aiactiondockwidget.h"

#include "model/tasks/historyobject.h"

void AIActionDockWidget::addToHistory(const QString &selectionUID, int loadflag,
                                      int aidfilterPreset, int order, const QDateTime &start,
                                      const QDateTime &end, int durationstart, int durationend)
{
    Q_UNUSED(loadflag)
    Q_UNUSED(aidfilterPreset)
    Q_UNUSED(order)
    Q_UNUSED(start)
    Q_UNUSED(end)
    Q_UNUSED(durationstart)
    Q_UNUSED(durationend)
    standIn(QStringLiteral("addToHistory:") + selectionUID);
}

void AIActionDockWidget::updateHistoryStatus()
{
    standIn(QStringLiteral("updateHistoryStatus"));
}

void AIActionDockWidget::reloadPrevFromHistory()
{
    standIn(QStringLiteral("reloadPrevFromHistory"));
}

void AIActionDockWidget::reloadNextFromHistory()
{
    standIn(QStringLiteral("reloadNextFromHistory"));
}

void AIActionDockWidget::loadFromHistoryObject(HistoryObject *entry)
{
    if (!entry)
        return;
    reloadItemsBySelection(entry->selectionUID(), false, entry->loadflag(),
                           entry->aidfilterPreset(), entry->order(), QString(), 0);
}
