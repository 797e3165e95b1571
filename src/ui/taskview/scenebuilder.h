#pragma once

#include "ui/taskview/aiactionmapwidget.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSharedPointer>
#include <QtGlobal>

#include <array>

class QQuickItem;
class QTimer;

// The part of the task view's scene build that outlives one call: a long
// list or map, and each quadrant of the matrix, is made viewport first, and
// the rest of its rows follow in short slices from the event loop. The
// builder keeps the walks still to run and its timer, how long a slice may
// take and which late rows are drawn. Completing the scene at once is one
// named step (complete); lookups never take it.
// Nested in the view it builds for, whose layout state it works with.
class AIActionMapWidget::SceneBuilder
{
public:
    explicit SceneBuilder(AIActionMapWidget &view);
    SceneBuilder(const SceneBuilder &) = delete;
    SceneBuilder &operator=(const SceneBuilder &) = delete;

    // True while no walk is left to run.
    [[nodiscard]] bool isComplete() const { return !m_walk && m_quadrantWalks.isEmpty(); }
    // Makes every row still to be made, now.
    void complete();
    // Makes the rest when y lies below the made rows.
    void completeBelow(int y);

    // The walk the first pass left, and its hand-over: from then on the
    // builder owns it and ends it when its model is reset or re-laid out.
    [[nodiscard]] PendingWalk *walk() const { return m_walk.data(); }
    void adopt(const QSharedPointer<PendingWalk> &walk);
    // A matrix quadrant's walk, after its first screen: the quadrants go on
    // one after the other, each making its rows below hideBelow hidden.
    void adoptQuadrantWalk(const QSharedPointer<PendingWalk> &walk, int hideBelow);
    // Goes on with the walk in slices from the event loop.
    void start();
    void cancel();
    // A row's values changed: the rows still to be made read them anew.
    void dropValues();
    void setContainerWidth(qreal width);
    // Reads the lookups of the walk's next rows ahead of them.
    bool beginCache(PendingWalk &walk, int limit);

    // The list's height while the walk is pending: what is made, plus the
    // rows still to make at the average height so far.
    [[nodiscard]] int pendingHeight(int madeBottom) const;
    // The made rows were stacked anew by their heights: the rows still to
    // come continue below the last of them.
    void restacked(int bottom);

    // A list made in slices is drawn only near the scrolled-to place:
    // thousands of rows out of sight would make every frame slow. Rows far
    // from it give back their parts, which they make again when they show.
    void revealLateNodes();
    // The values of the nodes that show once the view shows (near the
    // shown place when the list is drawn only there), read at once.
    [[nodiscard]] NodeLookupScope valuesOfNodesToShow() const;
    void stopCulling()
    {
        m_cullLateNodes = false;
        m_madeHidden = false;
        m_hiddenWithParts.clear();
    }
    // Whether a node about to be made at rect lies far from the shown
    // place: it is then made hidden, and what it shows is made the first
    // time it shows.
    [[nodiscard]] bool makesHidden(const QRectF &rect) const;
    // Until called again with a negative y, the nodes made below y are made
    // hidden: a build that makes its nodes at once (the matrix's quadrants)
    // leaves those far down its lists for when they show.
    void hideNodesMadeBelow(int y);
    // Until hiding stops (hideNodesMadeBelow(-1)), the nodes made above y
    // are made hidden: a rebuild that comes back to a place far down the
    // list makes the rows above it, which lie far from what it shows.
    void hideNodesMadeAbove(int y);
    // Whether a node was made hidden since the last scene reset.
    [[nodiscard]] bool madeHiddenNodes() const { return m_madeHidden; }
    // From now to the next scene reset, the nodes near the shown place are
    // drawn and the others hidden as the view scrolls (a paused walk does
    // this itself).
    void cullLateNodes(int style);

    [[nodiscard]] bool viewportFirst() const { return m_viewportFirst; }
    void setViewportFirst(bool on) { m_viewportFirst = on; }
    void setSliceBudget(int milliseconds);

private:
    void continueWalk();
    // Runs the walk until it ends or budgetNs (<= 0: no bound) is spent;
    // true when it has ended.
    bool run(qint64 budgetNs);
    // Runs the quadrants' walks as run does the walk; true when none is left.
    bool runQuadrants(qint64 budgetNs);
    void finish();
    void watch();

    AIActionMapWidget &m_view;
    QSharedPointer<PendingWalk> m_walk;
    struct QuadrantWalk
    {
        QSharedPointer<PendingWalk> walk;
        int hideBelow = -1;
    };
    QList<QuadrantWalk> m_quadrantWalks;
    bool m_runningQuadrants = false;
    QTimer *m_timer = nullptr;
    bool m_viewportFirst = true;
    int m_sliceBudgetMs = 10;
    // Set from the first pause to the next scene reset; the scroll view the
    // shown place is read from.
    bool m_cullLateNodes = false;
    // The style the view showed while those rows were made.
    int m_culledStyle = AIActionMapWidget::TaskListStyle;
    QPointer<QQuickItem> m_lateNodesScrollView;
    // The nodes hidden since they last showed, with their parts: those that
    // come to lie far from the shown place give their parts back.
    QList<QPointer<QQuickItem>> m_hiddenWithParts;
    // While a slice runs: the drawn part (top, bottom, left, right), in the
    // map's measures.
    bool m_hidingFarNodes = false;
    mutable bool m_madeHidden = false;
    std::array<int, 4> m_drawnArea{};
};
