#include "ui/taskview/aiactionmapwidget.h"

#include "app/qmlnames.h"

#include <QMetaMethod>
#include <QQuickItem>

namespace names = QmlNames::TaskView;

// Until the scene reset and the bars have their own family, the reset
// empties the scene so that every builder starts from nothing, and the bar
// fills only note their call.

void AIActionMapWidget::resetSceneView()
{
    standIn("resetSceneView");
    if (_calendarPreview)
        delete _calendarPreview.data();
    _calendarPreview = nullptr;
    // Items can own one another (a panel owns its nodes), so each is freed
    // only while it still exists.
    QList<QPointer<QQuickItem>> doomed;
    for (QList<QQuickItem *> *items :
         {&_nodemap, &_connectionmap, &_dashboardgraphmap, &_dashboardframemap, &_kanbanswimlanemap}) {
        for (QQuickItem *item : qAsConst(*items))
            doomed.append(item);
        items->clear();
    }
    for (const QPointer<QQuickItem> &item : qAsConst(doomed))
        delete item.data();
    clearNodeLookup();
    unlockScrollInList();
}

void AIActionMapWidget::initScopeBar(const QString &searchText)
{
    Q_UNUSED(searchText)
    standIn("initScopeBar");
}

void AIActionMapWidget::initTopBar()
{
    standIn("initTopBar");
}

void AIActionMapWidget::setupFlickableForMatrix()
{
    QQuickItem *scrollView = sceneItem(names::scrollView);
    if (!scrollView)
        return;
    const QMetaObject *meta = scrollView->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == names::setupFlickableForMatrix) {
            QMetaObject::invokeMethod(scrollView, names::setupFlickableForMatrix);
            return;
        }
    }
}

