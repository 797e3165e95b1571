#pragma once

#include <QList>
#include <QPointer>
#include <QtGlobal>

class QQuickItem;

// The items of a replaced scene on their way out. A reset first takes every
// item of the old scene out of the window, so that no frame shows half of
// it and no removal moves the items still to go, and then destroys them
// all before it returns: nothing of the old scene outlives the turn that
// replaced it, and its memory comes back at once.
class RetiredItems
{
public:
    RetiredItems() = default;
    ~RetiredItems();
    RetiredItems(const RetiredItems &) = delete;
    RetiredItems &operator=(const RetiredItems &) = delete;

    // Takes the items out of the window; destroy() destroys them.
    void retire(const QList<QQuickItem *> &items);
    // Destroys every retired item and every part drawn in it, oldest first.
    void destroy();
    // How many retired items are still alive: none once destroy() returned.
    [[nodiscard]] int count() const;

private:
    QList<QPointer<QQuickItem>> m_items;
    // Items drawn inside a retired item that no object owns: the rows of
    // its repeaters, which they hand to the event loop to destroy; they go
    // with the item here.
    QList<QPointer<QQuickItem>> m_parts;
};
