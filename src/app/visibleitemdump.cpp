/*
 * Turns the visible windows and menus into JSON text and saves it to a file after something has
 * been drawn. An application-wide event filter finds Qt Quick windows as they appear and ties
 * their signals to one single-shot timer, which menus start directly. When the timer runs out,
 * write() takes a fresh snapshot: it walks the item tree of each visible Qt Quick window and the
 * actions of each visible menu.
 */
#include "app/visibleitemdump.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QTimer>

namespace {

// Frames come in bursts (animations); one write after the burst is enough.
constexpr int kCoalesceMs = 100;

bool shown(const QQuickItem *item)
{
    // An item's opacity property does not include its parents' opacity, so an opaque item inside a
    // fully transparent one is only found out by walking up.
    for (const QQuickItem *step = item; step; step = step->parentItem()) {
        if (!step->isVisible() || step->opacity() <= 0.0)
            return false;
    }
    return true;
}

void collect(QQuickItem *item, QJsonArray &items)
{
    // An item without such a property yields an invalid variant, which cannot convert to a string,
    // so items of any class can be asked.
    const QVariant text = item->property("text");
    const bool hasText = text.canConvert<QString>() && !text.toString().isEmpty();
    // An item that is visible but fully transparent, itself or through a parent, is still listed,
    // with "visible" false. A hidden item is left out.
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
    // The children are visited even when the item itself was left out, so a named item inside an
    // unnamed container is found. A parent's entry comes before those of its children.
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, items);
}

QJsonObject windowEntry(const QString &title, WId id, const QString &objectName, const QRect &frame, bool active,
                        const QJsonArray &items)
{
    // As text the id keeps every digit; a reader that holds JSON numbers as doubles could lose
    // some above 2^53.
    return QJsonObject{{QStringLiteral("title"), title},
                       {QStringLiteral("windowId"), QString::number(id)},
                       {QStringLiteral("objectName"), objectName},
                       {QStringLiteral("x"), frame.x()},
                       {QStringLiteral("y"), frame.y()},
                       {QStringLiteral("width"), frame.width()},
                       {QStringLiteral("height"), frame.height()},
                       {QStringLiteral("active"), active},
                       {QStringLiteral("items"), items}};
}

// A menu's commands as a user reads them: the text without its mnemonic
// marks, the rectangle in the menu's own coordinates.
QJsonArray menuEntries(const QMenu *menu)
{
    QJsonArray items;
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        if (!action->isVisible() || action->isSeparator() || !action->isEnabled())
            continue;
        const QRect rect = menu->actionGeometry(action);
        // "&&" shows one ampersand; a single one marks the mnemonic.
        const QChar kept(1);
        QString text = action->text();
        // The placeholder keeps the doubled marks out of the removal that follows: "Cut && &Paste"
        // loses only the mnemonic mark and ends as "Cut & Paste".
        text.replace(QStringLiteral("&&"), QString(kept));
        text.remove(QLatin1Char('&'));
        text.replace(kept, QLatin1Char('&'));
        items.append(QJsonObject{{QStringLiteral("objectName"), QStringLiteral("menuEntry")},
                                 {QStringLiteral("type"), QStringLiteral("QAction")},
                                 {QStringLiteral("text"), text},
                                 {QStringLiteral("x"), rect.x()},
                                 {QStringLiteral("y"), rect.y()},
                                 {QStringLiteral("width"), rect.width()},
                                 {QStringLiteral("height"), rect.height()},
                                 {QStringLiteral("visible"), true}});
    }
    return items;
}

} // namespace

void VisibleItemDump::startIfRequested(QCoreApplication *app)
{
    const QString path = qEnvironmentVariable(kEnvironmentVariable);
    if (path.isEmpty() || !app)
        return;
    // The application is the parent and deletes the dump with itself. A filter installed on the
    // application object sees the events of all objects in its thread, so windows made later are
    // found too.
    auto *dump = new VisibleItemDump(path, app);
    app->installEventFilter(dump);
}

VisibleItemDump::VisibleItemDump(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_pending(new QTimer(this))
{
    m_pending->setSingleShot(true);
    // Each start() begins the interval anew, so frames at 0, 16 and 32 ms lead to one write at
    // about 132 ms.
    m_pending->setInterval(kCoalesceMs);
    connect(m_pending, &QTimer::timeout, this, &VisibleItemDump::write);
}

bool VisibleItemDump::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose || event->type() == QEvent::Show) {
        if (auto *window = qobject_cast<QQuickWindow *>(watched))
            watch(window);
    }
    // A menu draws no Qt Quick frame: its showing and hiding write the dump.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && qobject_cast<QMenu *>(watched))
        m_pending->start();
    // The base class answers false, so the event still reaches its target; this filter only
    // observes.
    return QObject::eventFilter(watched, event);
}

void VisibleItemDump::watch(QQuickWindow *window)
{
    // A window can be exposed many times. The mark on the window keeps the connections to one set;
    // without it each exposure would add another.
    if (window->property("_kestruneDumped").toBool())
        return;
    window->setProperty("_kestruneDumped", true);
    // Frames may be drawn on the render thread; the write happens here.
    connect(window, &QQuickWindow::frameSwapped, m_pending, qOverload<>(&QTimer::start), Qt::QueuedConnection);
    // Hiding a window draws no frame, so this signal is what takes a closed window out of the
    // dump.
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
        // The geometry leaves out title bar and border, and item rectangles are relative to the
        // same client area: an item at x 30 in a window at x 200 lies at 230 on the screen.
        windows.append(windowEntry(window->title(), window->winId(), window->objectName(), window->geometry(),
                                   window->isActive(), items));
    }
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        auto *menu = qobject_cast<QMenu *>(widget);
        if (!menu || !menu->isVisible())
            continue;
        windows.append(windowEntry(menu->title(), menu->winId(), QStringLiteral("popupMenu"), menu->geometry(),
                                   menu->isActiveWindow(), menuEntries(menu)));
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("windows"), windows}}).toJson(QJsonDocument::Indented);
}

void VisibleItemDump::write()
{
    // The text goes to a temporary file that replaces the target on commit, so a reader finds
    // either the old dump or the new one. If opening fails, this dump is skipped and the next
    // timer run tries again.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(snapshot());
    (void)file.commit();
}
