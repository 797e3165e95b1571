#include "ui/taskview/glyphwarmup.h"

#include "app/qmlnames.h"
#include "ui/taskview/qmlcall.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace GlyphWarmup {

void start(QQuickItem *container)
{
    using QmlNames::TaskView::warmUpGlyphs;
    QQuickWindow *window = container ? container->window() : nullptr;
    if (!window || !QmlCall::has(container, warmUpGlyphs, 0))
        return;
    // The first step is taken now; its text asks for a frame, and each
    // frame the next step. Frames are swapped on the render thread: the
    // steps come through the container's event queue, so a frame or two may
    // already be queued when the container is through.
    auto done = std::make_shared<bool>(false);
    auto connection = std::make_shared<QMetaObject::Connection>();
    const auto step = [container, done, connection] {
        if (*done)
            return;
        QVariant more;
        if (!QmlCall::invoke(container, warmUpGlyphs, {}, &more) || !more.toBool()) {
            *done = true;
            QObject::disconnect(*connection);
        }
    };
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, container, step, Qt::QueuedConnection);
    step();
}

} // namespace GlyphWarmup
