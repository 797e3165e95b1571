/*
 * Loads the main window, splash and My Day scenes and looks up, through the root object's
 * meta-object, the functions and properties that QmlNames lists for each. A shared check gathers
 * the absent names into one text, which the scene tests expect to be empty and then print on
 * failure. The splash and My Day tests go through a view held by the fixture, which is dropped
 * after each test; the main window test uses an engine of its own. One more test feeds in wrong
 * names to show that the check can fail.
 */
#include "app/qmlnames.h"
#include "support/screen/qmlscene.h"
#include "support/testregistry.h"

#include <QMetaMethod>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// Every name C++ uses to reach into a scene exists on that scene as loaded:
// a misspelt name on either side fails here instead of silently at run time.
class QmlNamesTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void mainWindowHasEveryName();
    void splashHasEveryName();
    void myDayHasEveryName();
    void unknownNameIsNoticed();

private:
    static bool hasFunction(const QObject *object, const char *name);
    static QString missingIn(const QObject *object, const char *const *functions, int functionCount,
                             const char *const *properties, int propertyCount);
    QQuickItem *loadView(const QString &url);

    // Owns the scene behind the item that loadView() returns, so that item is valid only until the
    // next loadView() or cleanup(). It stays null in the main window test.
    std::unique_ptr<QQuickView> m_view;
};

// Qt Test runs this after each test function, failed ones included, so no scene lives on into the
// next test.
void QmlNamesTest::cleanup()
{
    m_view.reset();
}

// Compares bare names, because indexOfMethod() would need the full signature with its parameter
// types. The walk covers inherited methods too.
bool QmlNamesTest::hasFunction(const QObject *object, const char *name)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == name)
            return true;
    }
    return false;
}

// Lists absent functions first, marked with "()", then absent properties; an empty result means
// that nothing is missing. A null array is fine as long as its count is 0.
QString QmlNamesTest::missingIn(const QObject *object, const char *const *functions, int functionCount,
                                const char *const *properties, int propertyCount)
{
    QStringList missing;
    for (int i = 0; i < functionCount; ++i) {
        if (!hasFunction(object, functions[i]))
            missing.append(QLatin1String(functions[i]) + QStringLiteral("()"));
    }
    for (int i = 0; i < propertyCount; ++i) {
        if (object->metaObject()->indexOfProperty(properties[i]) < 0)
            missing.append(QLatin1String(properties[i]));
    }
    return missing.join(QStringLiteral(", "));
}

// The theme and the import paths must be in place before setSource(), which resolves the scene's
// imports. The result is null when the scene fails to load, so callers check it before use.
QQuickItem *QmlNamesTest::loadView(const QString &url)
{
    kestrune::test::registerTheme();
    m_view = std::make_unique<QQuickView>();
    kestrune::test::addImportPaths(*m_view->engine());
    m_view->setSource(QUrl(url));
    return m_view->rootObject();
}

void QmlNamesTest::mainWindowHasEveryName()
{
    using namespace QmlNames::MainWindow;
    QQmlApplicationEngine engine;
    QQuickWindow *window = kestrune::test::loadMainScene(engine);
    QVERIFY(window);
    const QString missing = missingIn(window, rootFunctions, int(std::size(rootFunctions)), rootProperties,
                                      int(std::size(rootProperties)));
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // This function sits on a nested item, found by its object name, so the check of the window's
    // root cannot cover it.
    QObject *layout = window->findChild<QQuickItem *>(QLatin1String(mapLayoutItem));
    QVERIFY(layout);
    QVERIFY(hasFunction(layout, hideAllPicker));
    // Invoking it also proves that it can be called without arguments, which a match by name does
    // not show.
    QVERIFY(QMetaObject::invokeMethod(layout, hideAllPicker));
}

void QmlNamesTest::splashHasEveryName()
{
    using namespace QmlNames::Splash;
    QQuickItem *root = loadView(QStringLiteral("qrc:///welcome/QMLUI/Welcome/Splash.qml"));
    // value(0) yields an empty error when the list has none, where at(0) would assert.
    QVERIFY2(root, qPrintable(m_view->errors().value(0).toString()));
    const QString missing = missingIn(root, nullptr, 0, rootProperties, int(std::size(rootProperties)));
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void QmlNamesTest::myDayHasEveryName()
{
    using namespace QmlNames::MyDay;
    QQuickItem *root = loadView(QStringLiteral("qrc:///myday/QMLUI/MyDay/XAMyDayOverlay.qml"));
    QVERIFY2(root, qPrintable(m_view->errors().value(0).toString()));
    const char *const functions[] = {showAsOverlay};
    const QString missing = missingIn(root, functions, 1, rootProperties, int(std::size(rootProperties)));
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QObject *overlayItem = root->findChild<QObject *>(QLatin1String(overlay));
    QVERIFY(overlayItem);
    // This property belongs to the nested overlay item, not to the root checked above.
    QVERIFY(overlayItem->metaObject()->indexOfProperty(calendarDockExpanded) >= 0);
}

void QmlNamesTest::unknownNameIsNoticed()
{
    // The check itself: a name the scene lacks is reported.
    QQuickItem *root = loadView(QStringLiteral("qrc:///welcome/QMLUI/Welcome/Splash.qml"));
    QVERIFY(root);
    const char *const properties[] = {"displayMesage"};
    const char *const functions[] = {"showAsOverlay"};
    // The exact text also pins the order and the "()" that tells a function from a property.
    QCOMPARE(missingIn(root, functions, 1, properties, 1), QStringLiteral("showAsOverlay(), displayMesage"));
}

KESTRUNE_TEST(QmlNamesTest)
#include "qmlnamestest.moc"
