#include "support/screen/qmlscene.h"
#include "support/testregistry.h"
#include "ui/mainwindow/xamenubarmodel.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The window's menu bar over a small menu tree: the menus show at once, their
// entries are made when a menu first opens or, a moment after the bar is
// built, by the bar itself, and an entry made either way reaches its action.
class MenuBarLayerTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void entriesComeWithTheFirstOpening();
    void entriesComeWithoutAnOpening();
    void closedMenuLeavesTheBarAtRest_data();
    void closedMenuLeavesTheBarAtRest();
    void upGoesRoundAnOpenMenu();
    void plainKeysStayInAnOpenMenu();
    void underlinedLetterRunsItsEntry();
    void restingPointerLeavesTheKeysToTheMenu();

private:
    // The bar in a window, making entries on its own after `fillDelay` ms;
    // with `hovering`, its controls follow the pointer as on the desktop.
    // With sharedLetter, a third menu whose two entries share a letter.
    void load(int fillDelay, bool hovering = false, bool sharedLetter = false);
    QObject *menuAt(int index) const;
    // The View menu once a click on its title has opened it; null when it
    // never opened.
    QObject *openViewByItsTitle() const;
    static int countOf(QObject *menu);
    static QObject *itemOf(QObject *menu, int index);

    std::unique_ptr<QMenuBar> m_menuBar;
    QAction *m_inbox = nullptr;
    QAction *m_projects = nullptr;
    QAction *m_review = nullptr;
    QAction *m_reload = nullptr;
    QAction *m_deep = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_manual = nullptr;
    QMenu *m_view = nullptr;
    std::unique_ptr<XAMenuBarModel> m_model;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    QQuickItem *m_bar = nullptr;
};

void MenuBarLayerTest::load(int fillDelay, bool hovering, bool sharedLetter)
{
    // The desktop's pointer hovers; the headless platform's does not unless told.
    if (hovering)
        qputenv("QT_QUICK_CONTROLS_HOVER_ENABLED", "1");
    kestrune::test::registerTheme();
    m_menuBar = std::make_unique<QMenuBar>();
    m_view = m_menuBar->addMenu(QStringLiteral("&View"));
    m_inbox = m_view->addAction(QStringLiteral("&Inbox"));
    m_projects = m_view->addAction(QStringLiteral("&Projects"));
    m_view->addSeparator();
    QMenu *library = m_view->addMenu(QStringLiteral("Project &Library"));
    m_deep = library->addAction(QStringLiteral("Expand All"));
    QMenu *help = m_menuBar->addMenu(QStringLiteral("&Help"));
    m_manual = help->addAction(QStringLiteral("&Manual"));
    m_manual->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    m_delete = help->addAction(QStringLiteral("&Delete"));
    m_delete->setShortcut(QKeySequence(QStringLiteral("Del")));
    if (sharedLetter) {
        QMenu *review = m_menuBar->addMenu(QStringLiteral("&Review"));
        m_review = review->addAction(QStringLiteral("&Review"));
        m_reload = review->addAction(QStringLiteral("&Reload"));
    }
    m_model = std::make_unique<XAMenuBarModel>();
    m_model->setMenuBar(m_menuBar.get());

    m_engine = std::make_unique<QQmlEngine>();
    kestrune::test::addImportPaths(*m_engine);
    m_engine->rootContext()->setContextProperty(QStringLiteral("testMenuModel"), m_model.get());
    QQmlComponent component(m_engine.get());
    component.setData("import QtQuick 2.12\nimport QtQuick.Controls 2.12\nimport XAControls 1.0\n"
                      "ApplicationWindow { width: 480; height: 360; visible: true\n"
                      " menuBar: XAMenuBarLayer { objectName: \"bar\"; menuModel: testMenuModel; fillDelay: "
                          + QByteArray::number(fillDelay) + " } }\n",
                      QUrl(QStringLiteral("qrc:/QMLUI/menubarlayertest.qml")));
    m_root.reset(component.create());
    QVERIFY2(m_root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(m_root.get());
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    m_bar = m_root->findChild<QQuickItem *>(QStringLiteral("bar"));
    QVERIFY(m_bar);
}

void MenuBarLayerTest::cleanup()
{
    qunsetenv("QT_QUICK_CONTROLS_HOVER_ENABLED");
    m_root.reset();
    m_engine.reset();
    m_model.reset();
    m_menuBar.reset();
}

QObject *MenuBarLayerTest::menuAt(int index) const
{
    QQmlExpression expression(qmlContext(m_bar), m_bar, QStringLiteral("menuAt(%1)").arg(index));
    return expression.evaluate().value<QObject *>();
}

QObject *MenuBarLayerTest::openViewByItsTitle() const
{
    auto *window = qobject_cast<QQuickWindow *>(m_root.get());
    QQuickItem *viewTitle = nullptr;
    QMetaObject::invokeMethod(m_bar, "itemAt", Q_RETURN_ARG(QQuickItem *, viewTitle), Q_ARG(int, 0));
    QObject *view = menuAt(0);
    if (!window || !viewTitle || !view)
        return nullptr;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      viewTitle->mapToScene(QPointF(viewTitle->width() / 2, viewTitle->height() / 2)).toPoint());
    return QTest::qWaitFor([view]() { return view->property("opened").toBool(); }) ? view : nullptr;
}

int MenuBarLayerTest::countOf(QObject *menu)
{
    return menu ? menu->property("count").toInt() : -1;
}

QObject *MenuBarLayerTest::itemOf(QObject *menu, int index)
{
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    return item;
}

void MenuBarLayerTest::entriesComeWithTheFirstOpening()
{
    // Long enough that nothing but the opening makes the entries.
    load(3600 * 1000);
    if (QTest::currentTestFailed())
        return;
    // The bar shows both menus; none holds an entry before it is looked at.
    QCOMPARE(m_bar->property("count").toInt(), 2);
    QObject *view = menuAt(0);
    QVERIFY(view);
    QCOMPARE(view->property("title").toString(), QStringLiteral("&View"));
    QCOMPARE(countOf(view), 0);

    // Opening it makes its entries, sized to the widest, and runs the
    // menu's own preparation.
    QSignalSpy prepared(m_view, &QMenu::aboutToShow);
    QVERIFY(QMetaObject::invokeMethod(view, "open"));
    QCOMPARE(prepared.count(), 1);
    QCOMPARE(countOf(view), 4);
    QVERIFY(view->property("width").toReal() > 0);
    QTRY_VERIFY(view->property("opened").toBool());
    QTRY_VERIFY(view->property("height").toReal() > 0);
    QObject *first = itemOf(view, 0);
    QVERIFY(first);
    QCOMPARE(first->property("text").toString(), QStringLiteral("&Inbox"));

    // An entry made on opening reaches its action.
    QSignalSpy triggered(m_inbox, &QAction::triggered);
    QVERIFY(QMetaObject::invokeMethod(first, "triggered"));
    QCOMPARE(triggered.count(), 1);
}

void MenuBarLayerTest::entriesComeWithoutAnOpening()
{
    load(200);
    if (QTest::currentTestFailed())
        return;
    // A moment after the bar is built, every menu and sub-menu holds its
    // entries without being opened.
    QObject *view = menuAt(0);
    QObject *help = menuAt(1);
    QVERIFY(view && help);
    QTRY_COMPARE_WITH_TIMEOUT(countOf(help), 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(countOf(view), 4, 5000);
    QObject *library = itemOf(view, 3);
    QVERIFY(library);
    auto *sub = library->property("subMenu").value<QObject *>();
    QVERIFY(sub);
    QTRY_COMPARE(countOf(sub), 1);
    QSignalSpy triggered(m_deep, &QAction::triggered);
    QVERIFY(QMetaObject::invokeMethod(itemOf(sub, 0), "triggered"));
    QCOMPARE(triggered.count(), 1);
}

void MenuBarLayerTest::closedMenuLeavesTheBarAtRest_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Escape") << true;
    QTest::newRow("a click on its title") << false;
}

void MenuBarLayerTest::closedMenuLeavesTheBarAtRest()
{
    // A menu opened from its title and closed while the pointer still rests
    // there: the pointer then passing over the bar opens nothing, and the
    // title it leaves is no longer lit.
    QFETCH(bool, byEscape);
    load(3600 * 1000, true);
    if (QTest::currentTestFailed())
        return;
    auto *window = qobject_cast<QQuickWindow *>(m_root.get());
    const auto titleAt = [this](int index) {
        QQuickItem *title = nullptr;
        QMetaObject::invokeMethod(m_bar, "itemAt", Q_RETURN_ARG(QQuickItem *, title), Q_ARG(int, index));
        return title;
    };
    QQuickItem *viewTitle = titleAt(0);
    QQuickItem *helpTitle = titleAt(1);
    QVERIFY(viewTitle && helpTitle);
    const auto centreOf = [window](QQuickItem *item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    };
    QObject *view = menuAt(0);
    QObject *help = menuAt(1);

    QTest::mouseMove(window, centreOf(viewTitle));
    QTRY_VERIFY(viewTitle->property("hovered").toBool());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(viewTitle));
    QTRY_VERIFY(view->property("opened").toBool());
    if (byEscape)
        QTest::keyClick(window, Qt::Key_Escape);
    else
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(viewTitle));
    QTRY_VERIFY(!view->property("visible").toBool());

    QTest::mouseMove(window, centreOf(helpTitle));
    QTRY_VERIFY(helpTitle->property("hovered").toBool());
    QTest::qWait(100);
    QVERIFY2(!help->property("visible").toBool(), "passing over the bar opened a menu");
    QVERIFY(!viewTitle->property("highlighted").toBool());
    // Off the bar nothing stays lit; a click still opens a menu.
    QTest::mouseMove(window, QPoint(window->width() / 2, window->height() - 10));
    QTRY_VERIFY(!helpTitle->property("highlighted").toBool());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(helpTitle));
    QTRY_VERIFY(help->property("opened").toBool());
}

// Up walks an open menu round: on a menu just opened by the pointer it
// marks the last entry, from the first entry it goes to the last again; the
// menu stays open throughout and Return runs the marked entry.
void MenuBarLayerTest::upGoesRoundAnOpenMenu()
{
    load(3600 * 1000);
    if (QTest::currentTestFailed())
        return;
    auto *window = qobject_cast<QQuickWindow *>(m_root.get());
    QObject *view = openViewByItsTitle();
    QVERIFY2(view, "a click on its title never opened the View menu");
    QCOMPARE(view->property("currentIndex").toInt(), -1);

    // Inbox, Projects, a separator and the Project Library sub-menu.
    for (const int marked : {3, 1, 0, 3, 1, 0}) {
        QTest::keyClick(window, Qt::Key_Up);
        QVERIFY2(view->property("opened").toBool(), "Up closed the menu");
        QTRY_COMPARE(view->property("currentIndex").toInt(), marked);
    }
    QSignalSpy triggered(m_inbox, &QAction::triggered);
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_COMPARE(triggered.count(), 1);
    QTRY_VERIFY(!view->property("visible").toBool());
}

// With a menu open a key without Ctrl or Alt is the menu's: Delete runs no
// command on what lies behind the menu. Ctrl+M still runs its entry, and
// Delete is the command's again once the menu is closed, in the bar's own
// window only and while nothing covers its tasks.
void MenuBarLayerTest::plainKeysStayInAnOpenMenu()
{
    load(3600 * 1000);
    if (QTest::currentTestFailed())
        return;
    auto *window = qobject_cast<QQuickWindow *>(m_root.get());
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QSignalSpy deletes(m_delete, &QAction::triggered);
    QSignalSpy manuals(m_manual, &QAction::triggered);
    QObject *view = openViewByItsTitle();
    QVERIFY2(view, "a click on its title never opened the View menu");

    QTest::keyClick(window, Qt::Key_Delete);
    QTest::qWait(50);
    QCOMPARE(deletes.count(), 0);
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    QTRY_COMPARE(manuals.count(), 1);

    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!view->property("visible").toBool());
    QTest::keyClick(window, Qt::Key_Delete);
    QTRY_COMPARE(deletes.count(), 1);

    // While the window has something over its tasks (a picker, the help)
    // Delete is that cover's.
    QVERIFY(m_bar->setProperty("tasksCovered", true));
    QTest::keyClick(window, Qt::Key_Delete);
    QTest::qWait(50);
    QCOMPARE(deletes.count(), 1);
    QVERIFY(m_bar->setProperty("tasksCovered", false));

    // In another window of the program Delete is that window's; Ctrl+M
    // still reaches its entry from there.
    QQuickWindow other;
    other.resize(200, 100);
    other.show();
    other.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_Delete);
    QTest::qWait(50);
    QCOMPARE(deletes.count(), 1);
    QTest::keyClick(&other, Qt::Key_M, Qt::ControlModifier);
    QTRY_COMPARE(manuals.count(), 2);
}

// In an open menu the underlined letter alone runs its entry, whether or
// not an entry is marked yet, and opens an entry's sub-menu; a letter that
// several entries share goes from one to the next.
void MenuBarLayerTest::underlinedLetterRunsItsEntry()
{
    load(3600 * 1000, false, true);
    if (QTest::currentTestFailed())
        return;
    auto *window = qobject_cast<QQuickWindow *>(m_root.get());
    QSignalSpy projects(m_projects, &QAction::triggered);
    QObject *view = openViewByItsTitle();
    QVERIFY2(view, "a click on its title never opened the View menu");
    QTest::keyClick(window, Qt::Key_P);
    QTRY_COMPARE(projects.count(), 1);
    QTRY_VERIFY(!view->property("visible").toBool());

    // Opened again, Down marks Inbox; L then opens Project Library.
    view = openViewByItsTitle();
    QVERIFY2(view, "the View menu never opened again");
    QTest::keyClick(window, Qt::Key_Down);
    QTRY_COMPARE(view->property("currentIndex").toInt(), 0);
    QTest::keyClick(window, Qt::Key_L);
    QObject *library = itemOf(view, 3);
    QVERIFY(library);
    auto *sub = library->property("subMenu").value<QObject *>();
    QVERIFY(sub);
    QTRY_VERIFY(sub->property("opened").toBool());
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!view->property("visible").toBool());

    // A letter two entries share marks the first, then the next, and
    // Return runs the one marked: each can be reached.
    QSignalSpy reviews(m_review, &QAction::triggered);
    QSignalSpy reloads(m_reload, &QAction::triggered);
    QObject *shared = menuAt(2);
    QVERIFY(shared);
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(shared->property("opened").toBool());
    QTest::keyClick(window, Qt::Key_R);
    QTRY_COMPARE(shared->property("currentIndex").toInt(), 0);
    QTest::keyClick(window, Qt::Key_R);
    QTRY_COMPARE(shared->property("currentIndex").toInt(), 1);
    QCOMPARE(reviews.count() + reloads.count(), 0);
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_COMPARE(reloads.count(), 1);
    QCOMPARE(reviews.count(), 0);
}

// A menu opened by its key under a resting pointer marks nothing there and
// opens no sub-menu under it, so its letters still reach its entries; once
// the pointer moves over it, the entries follow the pointer again.
void MenuBarLayerTest::restingPointerLeavesTheKeysToTheMenu()
{
    load(3600 * 1000, true);
    if (QTest::currentTestFailed())
        return;
    auto *window = qobject_cast<QQuickWindow *>(m_root.get());
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Where the Project Library entry shows once the menu is open.
    QObject *view = openViewByItsTitle();
    QVERIFY2(view, "a click on its title never opened the View menu");
    auto *library = qobject_cast<QQuickItem *>(itemOf(view, 3));
    QVERIFY(library);
    auto *sub = library->property("subMenu").value<QObject *>();
    QVERIFY(sub);
    const QPoint onLibrary = library->mapToScene(QPointF(library->width() / 2, library->height() / 2)).toPoint();
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!view->property("visible").toBool());
    // The desktop's pointer: where it is, and its moves over the window.
    const auto pointTo = [window](const QPoint &at) {
        QCursor::setPos(window->mapToGlobal(at));
        QTest::mouseMove(window, at);
    };
    pointTo(onLibrary);

    QTest::keyClick(window, Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(view->property("opened").toBool());
    // The window hovers what now lies under the resting pointer.
    QTest::mouseMove(window, onLibrary);
    QTest::qWait(400);
    QVERIFY2(!sub->property("visible").toBool(), "the resting pointer opened the sub-menu");
    QCOMPARE(view->property("currentIndex").toInt(), -1);
    QSignalSpy projects(m_projects, &QAction::triggered);
    QTest::keyClick(window, Qt::Key_P);
    QTRY_COMPARE(projects.count(), 1);
    QTRY_VERIFY(!view->property("visible").toBool());

    // Opened again, the pointer moving over the entry opens its sub-menu.
    QTest::keyClick(window, Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(view->property("opened").toBool());
    pointTo(onLibrary + QPoint(8, 0));
    pointTo(onLibrary + QPoint(12, 1));
    QTRY_VERIFY(sub->property("opened").toBool());
}

KESTRUNE_TEST(MenuBarLayerTest)
#include "menubarlayertest.moc"
