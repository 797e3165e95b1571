#pragma once

#include "ui/taskview/aiactionmapwidget.h"

#include <QAbstractItemModel>
#include <QList>
#include <QMetaObject>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QString>

// A parent whose rows the walk still has to visit, from `row` on, at that
// depth. While the walk runs it reads the plain index; between two slices
// only the persistent one is kept, since the model may move rows meanwhile.
struct TaskViewWalkFrame
{
    QModelIndex parentIndex;
    QPersistentModelIndex keptIndex;
    bool isRoot = false; // the model's invisible root: no persistent form
    QPointer<QQuickItem> parentNode;
    int level = 0;
    QPoint dockingPoint;
    int row = 0;
};

struct AIActionMapWidget::PendingWalk
{
    QPointer<QAbstractItemModel> model;
    // The style the walk lays out.
    int style = AIActionMapWidget::TaskListStyle;
    // The style the view shows meanwhile, the same but for search results
    // on a board or in panels, which are laid out as a list; a slice while
    // the view shows another style makes nothing.
    int shownStyle = AIActionMapWidget::TaskListStyle;
    QList<TaskViewWalkFrame> stack;
    QString panelUID;
    int loadflag = 0;
    // The layout state the walk advances, kept apart from the controller's
    // between slices: the controller reuses its extent for the list width.
    LayoutState layout;
    int itemWidth = 0;
    int itemHeight = 0;
    // The lookups of the rows below, read once for the whole walk.
    QSharedPointer<NodeValueCache> cache;
    // The cache covers the rows up to this many made rows.
    int cacheEnd = 0;
    // First pass: whether the row to select has been made.
    bool targetMade = false;
    // For the estimate of the list's height.
    int startY = 0;
    int madeRows = 0;
    int estimatedBottom = 0;
    // A map's extent once every node is made, known before they are; while
    // it is valid the slices never resize the scene.
    QSize plannedExtent;
    // The width of the area the list lies in, for the nodes made later;
    // kept here so that a slice looks nothing up in the scene.
    qreal containerWidth = 0;
    bool running = false;
    bool cancelled = false;
    QList<QMetaObject::Connection> connections;

    // The UIDs of the next rows the walk will make, in its order, into the
    // rows that are not collapsed; all of them when limit is negative.
    QStringList upcomingUIDs(const QStringList &collapsedKeys, int limit) const;
    // The width of a map made so far, as its finish would size it.
    int sceneWidth(double uiScale) const;

    // Between two slices only persistent places are kept: the model may move
    // rows meanwhile. The layout the walk reached goes with them.
    void pause(const LayoutState &state, int width, int height)
    {
        for (TaskViewWalkFrame &frame : stack) {
            if (!frame.isRoot)
                frame.keptIndex = frame.parentIndex;
            frame.parentIndex = QModelIndex();
        }
        layout = state;
        itemWidth = width;
        itemHeight = height;
    }
};
