// The task view's retired scene items: out of the window at a reset,
// destroyed in slices from the event loop afterwards.
#include "ui/taskview/retireditems.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTimer>

namespace {

// One slice of destruction: short enough to leave every frame its time.
constexpr qint64 kRetireSliceNs = 4 * 1000 * 1000;

} // namespace

RetiredItems::RetiredItems() = default;

RetiredItems::~RetiredItems() = default;

void RetiredItems::retire(const QList<QQuickItem *> &items)
{
    if (items.isEmpty())
        return;
    m_items.reserve(m_items.size() + items.size());
    for (QQuickItem *item : items) {
        if (!item)
            continue;
        // Out of the window: not drawn, not hit, not among the window's
        // items. It stays a child object of its container until destroyed.
        item->setParentItem(nullptr);
        m_items.append(item);
    }
    if (!m_timer) {
        m_timer = std::make_unique<QTimer>();
        m_timer->setInterval(0);
        QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { destroy(kRetireSliceNs); });
    }
    m_timer->start();
}

void RetiredItems::destroy(qint64 budgetNs)
{
    QElapsedTimer clock;
    clock.start();
    // Oldest first: each leaves its container's child list near the front.
    while (!m_items.isEmpty()) {
        // A node parented inside another retired node went with it.
        delete m_items.takeFirst().data();
        if (budgetNs > 0 && clock.nsecsElapsed() >= budgetNs)
            break;
    }
    if (m_items.isEmpty() && m_timer)
        m_timer->stop();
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
