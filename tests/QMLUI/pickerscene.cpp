/*
 * Wraps a snippet of QML in a Window, shows it and gives a test its items, its log and synthetic
 * left clicks. Each load makes a new engine and scene but keeps the one handler, whose address is
 * handed to QML as a context property. Lookups and clicks work on the window of the last load, so
 * a test loads first.
 */
#include "pickerscene.h"

#include "support/screen/qmlscene.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

PickerScene::PickerScene()
    : m_handler(std::make_unique<RecordingQtHandler>())
{
    kestrune::test::registerTheme();
}

PickerScene::~PickerScene()
{
    // QML objects must go before the engine that runs them.
    m_root.reset();
    m_engine.reset();
}

QQuickWindow *PickerScene::load(const QByteArray &imports, const QByteArray &body, int width, int height)
{
    m_root.reset();
    m_engine = std::make_unique<QQmlEngine>();
    kestrune::test::addImportPaths(*m_engine);
    // Set before the component is created, so the scene's first bindings already find the handler.
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"), m_handler.get());
    m_handler->windowWidth = width;
    m_handler->windowHeight = height;
    QQmlComponent component(m_engine.get());
    component.setData("import QtQuick 2.12\nimport QtQuick.Window 2.12\n" + imports + "\nWindow {\n id: window\n width: "
                          + QByteArray::number(width) + "; height: " + QByteArray::number(height)
                          + "; visible: true\n property var log: []\n" + body + "\n}\n",
                      QUrl(QStringLiteral("qrc:/QMLUI/pickerscene.qml")));
    m_root.reset(component.create());
    if (!m_root) {
        qWarning() << component.errorString();
        return nullptr;
    }
    m_window = qobject_cast<QQuickWindow *>(m_root.get());
    // The body may have loaded while the window is not on screen yet; pointer events need an
    // exposed one.
    if (!m_window || !QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    m_handler->scene = m_window->contentItem();
    return m_window;
}

QQuickItem *PickerScene::item(const QString &objectName) const
{
    return m_window ? kestrune::test::findItem(m_window->contentItem(), objectName) : nullptr;
}

QStringList PickerScene::log() const
{
    return m_root ? m_root->property("log").toStringList() : QStringList();
}

bool PickerScene::click(QQuickItem *target) const
{
    return target && clickAt(target, QPointF(target->width() / 2, target->height() / 2));
}

bool PickerScene::clickAt(QQuickItem *target, QPointF at) const
{
    if (!target || !m_window)
        return false;
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, target->mapToScene(at).toPoint());
    return true;
}
