/*
 * Tests that C++ types registered with QML can be used from QML source. Each test compiles a small
 * inline document with an engine of its own, creates its root object and reads back what QML made
 * of the properties and names in it. Registration runs once, before the tests, and the engines
 * made later rely on it.
 */
#include "model/tasks/dataobject.h"
#include "support/screen/qmlscene.h"
#include "support/testregistry.h"
#include "ui/mainwindow/qmltyperegistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

class QmlTypeRegistryTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void attachmentEntryIsCreatedFromQml();
    void controllerEnumsAreKnownByName_data();
    void controllerEnumsAreKnownByName();
};

void QmlTypeRegistryTest::initTestCase()
{
    // Registers every type with the shared theme, as start-up does.
    kestrune::test::registerTheme();
}

void QmlTypeRegistryTest::attachmentEntryIsCreatedFromQml()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The property seen is bound to urlAllowsPreview, so it records what QML reads from the object
    // rather than what C++ returns. It is a string, which is why the check below compares with the
    // text 2.
    component.setData("import QtQml 2.15\n"
                      "import com.tallyforge.DataObject 1.0\n"
                      "DataObject {\n"
                      "    property string seen: urlAllowsPreview\n"
                      "    name: \"Image\"\n"
                      "    url: \"holiday.png\"\n"
                      "    att_type: \"PictureMemo\"\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/test/dataobject.qml")));
    // create() leaves ownership with the caller. The pointer is declared after the engine, so the
    // object is destroyed first. A null result means the document did not compile or could not be
    // created, and errorString() then says why.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *entry = qobject_cast<DataObject *>(object.get());
    QVERIFY(entry);
    QCOMPARE(entry->name(), QStringLiteral("Image"));
    QCOMPARE(entry->att_type(), QStringLiteral("PictureMemo"));
    QCOMPARE(entry->property("seen").toString(), QStringLiteral("2"));
    QVERIFY(entry->color().isEmpty());
}

void QmlTypeRegistryTest::controllerEnumsAreKnownByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    // The task view declares its enums below the class QML knows; QML must
    // still find them under its name, or a comparison with one of them is
    // silently false.
    QTest::newRow("view style") << QStringLiteral("AIActionMapWidget.KanbanStyle")
                                << int(AIActionMapWidget::KanbanStyle);
    QTest::newRow("first view style") << QStringLiteral("AIActionMapWidget.MindMapStyle")
                                      << int(AIActionMapWidget::MindMapStyle);
    QTest::newRow("node style") << QStringLiteral("AIActionMapWidget.SquareNodeStyle")
                                << int(AIActionMapWidget::SquareNodeStyle);
    QTest::newRow("action bar button") << QStringLiteral("AIActionMapWidget.UIStylePickerButton")
                                       << int(AIActionMapWidget::UIStylePickerButton);
}

void QmlTypeRegistryTest::controllerEnumsAreKnownByName()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // With the first row the document reads "property var seen: AIActionMapWidget.KanbanStyle".
    // The property is a var so that an unknown name arrives as undefined.
    component.setData(QStringLiteral("import QtQml 2.15\n"
                                     "import com.tallyforge.AIActionMapWidget 1.0\n"
                                     "QtObject {\n"
                                     "    property var seen: %1\n"
                                     "}\n")
                          .arg(name)
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/test/enums.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    const QVariant seen = object->property("seen");
    // This has to come before toInt(), which turns an invalid variant into 0. An unknown name
    // would then pass for an enumerator whose value is 0.
    QVERIFY2(seen.isValid() && !seen.isNull(), qPrintable(name + QStringLiteral(" is unknown to QML")));
    QCOMPARE(seen.toInt(), value);
}

KESTRUNE_TEST(QmlTypeRegistryTest)
#include "qmltyperegistrytest.moc"
