// The task view's retired scene items: out of the window at a reset, and
// destroyed before the reset returns.
#include "ui/taskview/retireditems.h"

#include <QQuickItem>

#include <utility>

RetiredItems::~RetiredItems()
{
    destroy();
}

void RetiredItems::retire(const QList<QQuickItem *> &items)
{
    m_items.reserve(m_items.size() + items.size());
    for (QQuickItem *item : items) {
        if (!item)
            continue;
        // Out of the window: not drawn, not hit, not among the window's
        // items. It stays a child object of its container until destroyed.
        item->setParentItem(nullptr);
        m_items.append(item);
    }
}

void RetiredItems::destroy()
{
    // Oldest first: each leaves its container's child list near the front,
    // so that a scene of thousands of items goes in linear time. The list
    // is taken over first: destroying an item may reach a reset again.
    const QList<QPointer<QQuickItem>> doomed = std::exchange(m_items, {});
    for (const QPointer<QQuickItem> &item : doomed) {
        // A node parented inside another retired node went with it.
        delete item.data();
    }
}

int RetiredItems::count() const
{
    int alive = 0;
    for (const QPointer<QQuickItem> &item : m_items) {
        if (item)
            ++alive;
    }
    return alive;
}
