#include "app/qmlnames.h"
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/kitchenfixture.h"
#include "support/screen/qmlscene.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace KitchenFixture;
namespace panel = QmlNames::SettingsInspectors;

// The program's own settings panels with the controller: every value it
// writes exists on them, and clicks and typing in them reach the database.
class RealPanelsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void panelsCarryEveryValueTheControllerWrites();
    void projectPanelShowsAndStoresItsValues();
    void contextPanelStoresATypedZip();

private:
    QString stored(const QString &table, const QString &column, const QString &uid) const;
    QQuickItem *item(const QString &name) const;
    void click(QQuickItem *target);

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<AIActionMapWidget> m_view;
    QQuickWindow *m_window = nullptr;
    QStringList m_warnings;
};

void RealPanelsTest::init()
{
    QSettings().clear();
    m_warnings.clear();
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QSqlDatabase db = m_database->db();
    const QString error = KitchenFixture::populate(db, Clock::now());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(ContextBuilder(db, QStringLiteral("C BOB")).subject(QStringLiteral("Bob")).insert());
    QVERIFY(ContextLinkBuilder::forProject(db, QStringLiteral("L O BOB"), kProject, QStringLiteral("C BOB"))
                .type(QStringLiteral("O"))
                .insert());
    QVERIFY(ContextLinkBuilder::forProject(db, QStringLiteral("L O ALICE"), kProject, kAlice)
                .type(QStringLiteral("O"))
                .insert());
    TaskViewParameters parameters(kProject);
    parameters.authenticationLevel = 5;
    m_model = std::make_unique<ActionModel>(db, parameters);

    kestrune::test::registerTheme();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    kestrune::test::addImportPaths(*m_engine);
    connect(m_engine.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &errors) {
        for (const QQmlError &e : errors)
            m_warnings.append(e.toString());
    });
    m_view = std::make_unique<AIActionMapWidget>();
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"), m_view.get());
    m_engine->load(QUrl(QStringLiteral("qrc:/settingstest/TestRealPanels.qml")));
    QVERIFY2(!m_engine->rootObjects().isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setModel(m_model.get(), false);
    m_view->setCurrentProjectUID(kProject, 0);
    m_view->setReadOnlyMode(false);
}

void RealPanelsTest::cleanup()
{
    m_view.reset();
    m_engine.reset();
    m_window = nullptr;
    m_model.reset();
    m_database.reset();
}

QString RealPanelsTest::stored(const QString &table, const QString &column, const QString &uid) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select %1 from %2 where uid = ?").arg(column, table));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    return query.value(0).toString();
}

QQuickItem *RealPanelsTest::item(const QString &name) const
{
    return kestrune::test::findItem(m_window->contentItem(), name);
}

void RealPanelsTest::click(QQuickItem *target)
{
    QVERIFY(target);
    QVERIFY(target->isVisible());
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void RealPanelsTest::panelsCarryEveryValueTheControllerWrites()
{
    QQuickItem *project = item(QLatin1String(panel::projectPanel));
    QQuickItem *context = item(QLatin1String(panel::contextPanel));
    QVERIFY(project);
    QVERIFY(context);
    for (const char *name : panel::projectProperties)
        QVERIFY2(project->metaObject()->indexOfProperty(name) >= 0, name);
    for (const panel::PillRow &row : panel::projectPillRows) {
        QVERIFY2(project->metaObject()->indexOfProperty(row.count) >= 0, row.count);
        QVERIFY2(item(QLatin1String(row.row)), row.row);
    }
    for (const char *name : panel::contextProperties)
        QVERIFY2(context->metaObject()->indexOfProperty(name) >= 0, name);
    for (QQuickItem *p : {project, context}) {
        QVERIFY(p->metaObject()->indexOfProperty(panel::itemIsLoading) >= 0);
        for (const char *function : {"initUIFromValues()", "editTitle()", "deactivateEdit()",
                                     "activateFirstInputOnPanel()", "reviewAllDataForChanges()", "hasSelectedText()",
                                     "selectedText()", "deleteSelectedText()", "pasteText(QVariant)", "undo()",
                                     "redo()", "isUndoAvailable()", "isRedoAvailable()", "selectAll()"})
            QVERIFY2(p->metaObject()->indexOfMethod(function) >= 0, function);
    }
}

void RealPanelsTest::projectPanelShowsAndStoresItsValues()
{
    m_view->reloadValuesForProjectSettingsInspector();
    QQuickItem *parentLabel = item(QStringLiteral("projectParentLabel"));
    QVERIFY(parentLabel);
    QCOMPARE(parentLabel->property("text").toString(), QStringLiteral("Top Level Project"));
    QCOMPARE(item(QStringLiteral("projectTitleInput"))->property("currentText").toString(),
             QStringLiteral("Kitchen renovation"));
    QQuickItem *owners = item(QStringLiteral("extProjectInspectorRACI_O_PillRect"));
    QCOMPARE(owners->childItems().size(), 2);
    QVERIFY(owners->childItems().at(0)->width() > 0);

    // The "Folder" tab, the red light and a start date in the calendar.
    click(kestrune::test::findItem(item(QStringLiteral("projectCategoryTabs")), QStringLiteral("tab1")));
    QCOMPARE(stored(QStringLiteral("aiprojects"), QStringLiteral("category"), kProject), QStringLiteral("1"));
    click(kestrune::test::findItem(item(QStringLiteral("projectTrafficLight")), QStringLiteral("segment2")));
    QCOMPARE(stored(QStringLiteral("aiprojects"), QStringLiteral("status"), kProject), QStringLiteral("2"));
    click(item(QStringLiteral("projectStartDateButton")));
    QQuickItem *calendar = item(QStringLiteral("projectCalendarPicker"));
    QTRY_VERIFY(calendar->isVisible());
    click(kestrune::test::findItem(calendar, QStringLiteral("setButton")));
    QVERIFY(!stored(QStringLiteral("aiprojects"), QStringLiteral("start_dt"), kProject).isEmpty());
    QCOMPARE(item(QLatin1String(panel::projectPanel))->property("projectStartYear").toInt(), QDate::currentDate().year());
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
}

void RealPanelsTest::contextPanelStoresATypedZip()
{
    m_view->setCurrentProjectUID(kStore, 1);
    m_view->reloadValuesForContextSettingsInspector();
    QCOMPARE(item(QStringLiteral("contextParentLabel"))->property("text").toString(),
             QStringLiteral("Top Level Context"));
    QQuickItem *zip = item(QStringLiteral("contextInput_adr_zip"));
    click(zip);
    QTRY_VERIFY(zip->property("isEditing").toBool());
    for (const char key : QByteArrayLiteral("10115"))
        QTest::keyClick(m_window, key);
    QTest::keyClick(m_window, Qt::Key_Return);
    QTRY_COMPARE(stored(QStringLiteral("aicontexts"), QStringLiteral("adr_zip"), kStore), QStringLiteral("10115"));
    QCOMPARE(item(QLatin1String(panel::contextPanel))->property("context_adr_zip").toString(), QStringLiteral("10115"));
    // The kind tabs: "Location".
    click(kestrune::test::findItem(item(QStringLiteral("contextKindTabs")), QStringLiteral("tab2")));
    QCOMPARE(stored(QStringLiteral("aicontexts"), QStringLiteral("type"), kStore), QStringLiteral("2"));
}

KESTRUNE_TEST(RealPanelsTest)

#include "realpanelstest.moc"
