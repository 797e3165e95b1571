#include "app/visibleitemdump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QTimer>

namespace {

// Frames come in bursts (animations); one write after the burst is enough.
constexpr int kCoalesceMs = 100;

bool shown(const QQuickItem *item)
{
    for (const QQuickItem *step = item; step; step = step->parentItem()) {
        if (!step->isVisible() || step->opacity() <= 0.0)
            return false;
    }
    return true;
}

void collect(QQuickItem *item, QJsonArray &items)
{
    const QVariant text = item->property("text");
    const bool hasText = text.canConvert<QString>() && !text.toString().isEmpty();
    if ((hasText || !item->objectName().isEmpty()) && item->isVisible()) {
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        items.append(QJsonObject{{QStringLiteral("objectName"), item->objectName()},
                                 {QStringLiteral("type"), QString::fromLatin1(item->metaObject()->className())},
                                 {QStringLiteral("text"), hasText ? text.toString() : QString()},
                                 {QStringLiteral("x"), rect.x()},
                                 {QStringLiteral("y"), rect.y()},
                                 {QStringLiteral("width"), rect.width()},
                                 {QStringLiteral("height"), rect.height()},
                                 {QStringLiteral("visible"), shown(item)}});
    }
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, items);
}

} // namespace

void VisibleItemDump::startIfRequested(QCoreApplication *app)
{
    const QString path = qEnvironmentVariable(kEnvironmentVariable);
    if (path.isEmpty() || !app)
        return;
    auto *dump = new VisibleItemDump(path, app);
    app->installEventFilter(dump);
}

VisibleItemDump::VisibleItemDump(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_pending(new QTimer(this))
{
    m_pending->setSingleShot(true);
    m_pending->setInterval(kCoalesceMs);
    connect(m_pending, &QTimer::timeout, this, &VisibleItemDump::write);
}

bool VisibleItemDump::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose || event->type() == QEvent::Show) {
        if (auto *window = qobject_cast<QQuickWindow *>(watched))
            watch(window);
    }
    return QObject::eventFilter(watched, event);
}

void VisibleItemDump::watch(QQuickWindow *window)
{
    if (window->property("_kestruneDumped").toBool())
        return;
    window->setProperty("_kestruneDumped", true);
    // Frames may be drawn on the render thread; the write happens here.
    connect(window, &QQuickWindow::frameSwapped, m_pending, qOverload<>(&QTimer::start), Qt::QueuedConnection);
    connect(window, &QWindow::visibleChanged, m_pending, qOverload<>(&QTimer::start), Qt::QueuedConnection);
    m_pending->start();
}

QByteArray VisibleItemDump::snapshot()
{
    QJsonArray windows;
    const auto topLevels = QGuiApplication::topLevelWindows();
    for (QWindow *candidate : topLevels) {
        auto *window = qobject_cast<QQuickWindow *>(candidate);
        if (!window || !window->isVisible())
            continue;
        QJsonArray items;
        collect(window->contentItem(), items);
        const QRect frame = window->geometry();
        windows.append(QJsonObject{{QStringLiteral("title"), window->title()},
                                   {QStringLiteral("windowId"), QString::number(window->winId())},
                                   {QStringLiteral("objectName"), window->objectName()},
                                   {QStringLiteral("x"), frame.x()},
                                   {QStringLiteral("y"), frame.y()},
                                   {QStringLiteral("width"), frame.width()},
                                   {QStringLiteral("height"), frame.height()},
                                   {QStringLiteral("active"), window->isActive()},
                                   {QStringLiteral("items"), items}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("windows"), windows}}).toJson(QJsonDocument::Indented);
}

void VisibleItemDump::write()
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(snapshot());
    (void)file.commit();
}
