#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/taskviewparameters.h"
#include "support/kitchenfixture.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

// The library sidebar of the real container on a screen: the projects tab
// in the dark look with its counts, choices made with the pointer, the
// auto-hiding and resized dock, and the authorize picker's refusal.
class LibraryScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void authorizeRefusesAWrongPassword();

private:
    void load();
    QQuickItem *named(const char *name) const
    {
        return kestrune::test::findItem(m_layout, QString::fromLatin1(name));
    }

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_layout = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void LibraryScreenTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QDateTime now = Clock::now();
    QString problem = populate(m_database->db(), now);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = extendForSelection(m_database->db(), now);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void LibraryScreenTest::init()
{
    QSettings().clear();
}

void LibraryScreenTest::cleanup()
{
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    QSettings().clear();
}

void LibraryScreenTest::load()
{
    // The dark look of the library.
    QSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), 5);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = kestrune::test::loadMainScene(*m_engine);
    QVERIFY(m_window);
    m_window->resize(1280, 800);
    m_layout = m_window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem"));
    QVERIFY(m_layout);
    m_model = std::make_unique<ActionModel>(m_database->db(), TaskViewParameters(kProject));
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setModel(m_model.get(), false);
    m_view->setLibraryUIStyle(0);
    m_view->presetProjectLoadOptions(false, false, false);
    m_view->reloadLibrary();
    m_view->selectLibraryTab(1);
    QVERIFY(kestrune::test::focusWindow(m_window));
}

void LibraryScreenTest::authorizeRefusesAWrongPassword()
{
    load();
    QQuickItem *picker = named("authorizePicker");
    QVERIFY(picker);
    picker->setProperty("x", 400);
    picker->setProperty("y", 120);
    picker->setVisible(true);
    QQuickItem *field = named("authorizePasswordField");
    QVERIFY(field);
    QVERIFY(kestrune::test::clickWithPointer(m_window, field->mapToScene(QPointF(20, field->height() / 2)).toPoint()));
    QVERIFY(kestrune::test::typeText(QStringLiteral("not the password")));
    QTRY_COMPARE(field->property("text").toString(), QStringLiteral("not the password"));
    QQuickItem *button = named("authorizeButton");
    QVERIFY(kestrune::test::clickWithPointer(m_window, button->mapToScene(QPointF(20, button->height() / 2)).toPoint()));
    QQuickItem *message = named("authorizeMessage");
    QVERIFY(message);
    QTRY_COMPARE(message->property("text").toString(),
                 QStringLiteral("Password does not match any Authentication Level. Please verify."));
    QTRY_VERIFY(message->isVisible());
    const QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("library-authorize-mismatch.png"));
    QCOMPARE(kestrune::test::shownProblem(m_window, frame, message), QString());
    QCOMPARE(m_view->libraryAuthenticationLevel(), 0);
}

KESTRUNE_TEST(LibraryScreenTest)
#include "libraryscreentest.moc"
