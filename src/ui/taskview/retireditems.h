#pragma once

#include <QList>
#include <QPointer>
#include <QtGlobal>

#include <memory>

class QQuickItem;
class QTimer;

// The items of replaced scenes, out of the window and waiting to be
// destroyed. Destroying a node costs far more than making one invisible: a
// long list's nodes, destroyed at once, held the next list back by a tenth
// of a second. A reset hands its items over here; they leave the window at
// once and the event loop destroys them in short slices after the new scene
// is shown.
class RetiredItems
{
public:
    RetiredItems();
    ~RetiredItems();
    RetiredItems(const RetiredItems &) = delete;
    RetiredItems &operator=(const RetiredItems &) = delete;

    // Takes the items out of the window and destroys them soon.
    void retire(const QList<QQuickItem *> &items);
    // Destroys retired items, oldest first, until budgetNs is spent; all of
    // them when budgetNs is not positive.
    void destroy(qint64 budgetNs);
    // How many retired items are still alive.
    [[nodiscard]] int count() const;

private:
    QList<QPointer<QQuickItem>> m_items;
    std::unique_ptr<QTimer> m_timer;
};
