// The task view's retired scene items: out of the window at a reset, and
// destroyed with every part drawn in them before the reset returns.
#include "ui/taskview/retireditems.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <utility>

namespace {

// From how many retired items the reset collects the script engine's
// garbage at once: a list of a few hundred rows leaves little.
constexpr int kCollectAfterItems = 1000;

} // namespace

RetiredItems::~RetiredItems()
{
    destroy();
}

void RetiredItems::retire(const QList<QQuickItem *> &items)
{
    m_items.reserve(m_items.size() + items.size());
    QList<QQuickItem *> pending;
    for (QQuickItem *item : items) {
        if (!item)
            continue;
        // The rows a repeater made are no one's child objects: a repeater
        // destroyed with the item leaves them to the event loop (deleteLater),
        // and they would outlive the reset, out of the window but holding
        // their memory and bindings. Items some other object owns are left
        // to it.
        pending = item->childItems();
        while (!pending.isEmpty()) {
            QQuickItem *part = pending.takeLast();
            if (!part->parent())
                m_parts.append(part);
            pending.append(part->childItems());
        }
        // Out of the window: not drawn, not hit, not among the window's
        // items. It stays a child object of its container until destroyed.
        item->setParentItem(nullptr);
        m_items.append(item);
    }
}

void RetiredItems::destroy()
{
    // Oldest first: each leaves its container's child lists near the front,
    // so that a scene of thousands of items goes in linear time. The lists
    // are taken over first: destroying an item may reach a reset again.
    const QList<QPointer<QQuickItem>> doomed = std::exchange(m_items, {});
    const QList<QPointer<QQuickItem>> parts = std::exchange(m_parts, {});
    QQmlEngine *engine = doomed.isEmpty() ? nullptr : qmlEngine(doomed.constFirst().data());
    for (const QPointer<QQuickItem> &item : doomed) {
        // A node parented inside another retired node went with it.
        delete item.data();
    }
    // What the items' repeaters handed to the event loop; its pending
    // deletion goes with it.
    for (const QPointer<QQuickItem> &part : parts)
        delete part.data();
    // A large scene leaves much to the script engine's collector, which
    // would otherwise stop the GUI thread at some later moment, often in
    // the middle of the next build; the switch pauses anyway, before the
    // new scene's first frame.
    if (engine && doomed.size() > kCollectAfterItems)
        engine->collectGarbage();
}

int RetiredItems::count() const
{
    int alive = 0;
    for (const QPointer<QQuickItem> &item : m_items) {
        if (item)
            ++alive;
    }
    for (const QPointer<QQuickItem> &part : m_parts) {
        if (part)
            ++alive;
    }
    return alive;
}
