#include "support/testregistry.h"
#include "ui/taskview/retireditems.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <memory>

// The items of a replaced scene: destroyed before the reset returns, and
// with a large scene the script engine's garbage goes at the same moment
// rather than in a collection that stops a later build.
class RetiredItemsTest : public QObject
{
    Q_OBJECT
private slots:
    void destroysEveryItemAndCollectsAfterALargeScene_data();
    void destroysEveryItemAndCollectsAfterALargeScene();
};

void RetiredItemsTest::destroysEveryItemAndCollectsAfterALargeScene_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("collected");
    QTest::newRow("a small list: no collection of its own") << 20 << false;
    QTest::newRow("a large list") << 3000 << true;
}

void RetiredItemsTest::destroysEveryItemAndCollectsAfterALargeScene()
{
    QFETCH(int, items);
    QFETCH(bool, collected);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\nItem { property var note: ({text: \"a node\"}) }", QUrl());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    std::unique_ptr<QObject> container(component.create());
    QList<QQuickItem *> scene;
    for (int i = 0; i < items; ++i) {
        auto *item = qobject_cast<QQuickItem *>(component.create());
        QVERIFY(item);
        item->setParent(container.get());
        item->setParentItem(qobject_cast<QQuickItem *>(container.get()));
        scene << item;
    }
    // An object only the script engine holds, and nothing refers to: it
    // goes at the engine's next collection.
    QPointer<QObject> garbage = engine.newQObject(new QObject()).toQObject();
    QVERIFY(garbage);

    RetiredItems retired;
    retired.retire(scene);
    QCOMPARE(retired.count(), items);
    retired.destroy();
    QCOMPARE(retired.count(), 0);
    QCOMPARE(qobject_cast<QQuickItem *>(container.get())->childItems().size(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(garbage.isNull(), collected);
    delete garbage.data();
}

KESTRUNE_TEST(RetiredItemsTest)
#include "retireditemstest.moc"
