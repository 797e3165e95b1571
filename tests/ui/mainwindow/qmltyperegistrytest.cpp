#include "model/tasks/dataobject.h"
#include "support/screen/qmlscene.h"
#include "support/testregistry.h"
#include "ui/mainwindow/qmltyperegistry.h"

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
    component.setData("import QtQml 2.15\n"
                      "import com.tallyforge.DataObject 1.0\n"
                      "DataObject {\n"
                      "    property string seen: urlAllowsPreview\n"
                      "    name: \"Image\"\n"
                      "    url: \"holiday.png\"\n"
                      "    att_type: \"PictureMemo\"\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/test/dataobject.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *entry = qobject_cast<DataObject *>(object.get());
    QVERIFY(entry);
    QCOMPARE(entry->name(), QStringLiteral("Image"));
    QCOMPARE(entry->att_type(), QStringLiteral("PictureMemo"));
    QCOMPARE(entry->property("seen").toString(), QStringLiteral("2"));
    QVERIFY(entry->color().isEmpty());
}

KESTRUNE_TEST(QmlTypeRegistryTest)
#include "qmltyperegistrytest.moc"
