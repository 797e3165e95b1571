/*
 * Loads the main QML scene into a window, changes the preferences underneath it and compares
 * pixels of grabbed frames with the colours the theme object reports. Each test starts from
 * cleared settings and the LightSingle preset, with the shared theme following a new preferences
 * handler, and then loads the scene itself through loadScene. Changes go in through the handler
 * and come back out through the theme, the items' properties and the pictures. The window pointer
 * is good only between loadScene and cleanup, which drops the engine, the window pointer and the
 * handler in that order.
 */
#include "app/preferenceshandler.h"
#include "app/qmlnames.h"
#include "app/xatheme.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

using kestrune::test::colorText;
using kestrune::test::sameColor;

// The look follows the preferences while the program runs: a preset switch
// recolours the main window and an open dialog, a new UI scale resizes them.
// Runs in the rendering lane and keeps its pictures there.
class ThemeSwitchTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void presetSwitchRecoloursWindowAndDialog();
    void zoomResizesBoundItems();

private:
    QQuickWindow *loadScene();
    QObject *messageDialog() const;
    QRect itemRect(QQuickItem *item) const;
    // Checks that the named texts are shown in `frame`.
    void verifyShown(const QImage &frame, const QStringList &objectNames, QQuickItem *root);

    // Declared before the engine, so it is also destroyed after it when the test object goes away;
    // cleanup keeps the same order.
    std::unique_ptr<PreferencesHandler> m_preferences;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Null until a test loads the scene, and null again after cleanup.
    QQuickWindow *m_window = nullptr;
};

void ThemeSwitchTest::init()
{
    // Drops what an earlier test stored, such as the scale keys of the zoom test, before the
    // handler is built.
    QSettings().clear();
    m_preferences = std::make_unique<PreferencesHandler>();
    // The handler holds the light preset before the theme starts to follow it, so a test finds the
    // light look without waiting for a change.
    m_preferences->applyTheme(QStringLiteral("LightSingle"), false);
    XATheme *theme = kestrune::test::theme();
    theme->followPreferences(m_preferences.get());
}

void ThemeSwitchTest::cleanup()
{
    // The scene goes before the handler, so no live item outlasts the preferences it was drawn
    // from. The window pointer would dangle after this and is cleared next.
    m_engine.reset();
    m_window = nullptr;
    m_preferences.reset();
    QSettings().clear();
    kestrune::test::theme();
}

// Replaces an engine left from an earlier call. The result is null when the scene does not load;
// callers test it with QVERIFY before they touch m_window.
QQuickWindow *ThemeSwitchTest::loadScene()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = kestrune::test::loadMainScene(*m_engine);
    // The title of a shown list, as the task view gives it.
    if (QQuickItem *topBar = m_window ? kestrune::test::findItem(m_window->contentItem(), QStringLiteral("mapExtTopBar")) : nullptr)
        topBar->setProperty("projectTitle", QStringLiteral("Inbox"));
    return m_window;
}

// Returns a plain QObject because the dialog's parts are reached through its properties,
// contentItem and background. Needs a loaded scene, since m_window is used unchecked.
QObject *ThemeSwitchTest::messageDialog() const
{
    return m_window->findChild<QObject *>(QStringLiteral("messageDialog_"));
}

QRect ThemeSwitchTest::itemRect(QQuickItem *item) const
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

// An empty text from shownProblem means the item is shown. A failing QVERIFY2 returns from this
// helper only: the test is marked as failed, but the calling function runs on.
void ThemeSwitchTest::verifyShown(const QImage &frame, const QStringList &objectNames, QQuickItem *root)
{
    for (const QString &name : objectNames) {
        const QString problem =
            kestrune::test::shownProblem(m_window, frame, kestrune::test::findItem(root, name));
        QVERIFY2(problem.isEmpty(), qPrintable(name + QStringLiteral(": ") + problem));
    }
}

void ThemeSwitchTest::presetSwitchRecoloursWindowAndDialog()
{
    XATheme *theme = kestrune::test::theme();
    // A copy, because the light values are still compared after the theme has turned dark.
    const XAThemeColors light = theme->colors();
    QVERIFY(!theme->darkLook());
    QVERIFY(loadScene());
    QQuickItem *content = m_window->contentItem();
    // Measured once. The same points are read in the later frames, so a changed colour comes from
    // the switch and not from another spot.
    const QRect sidebar = itemRect(kestrune::test::findItem(content, QStringLiteral("projectDock_")));
    const QRect taskView = itemRect(kestrune::test::findItem(content, QStringLiteral("taskViewContainer")));
    // Probes on empty ground, away from every text.
    const QPoint sidebarProbe(sidebar.center().x(), sidebar.bottom() - 10);
    const QPoint taskViewProbe(taskView.right() - 10, taskView.bottom() - 10);

    QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("theme-light-window.png"));
    verifyShown(frame, {QStringLiteral("libraryTabFocusText"), QStringLiteral("listTitle"), QStringLiteral("emptyListNote")},
                content);
    QVERIFY2(sameColor(frame.pixelColor(sidebarProbe), light.sidebarBackground),
             qPrintable(colorText(frame.pixelColor(sidebarProbe))));
    QVERIFY2(sameColor(frame.pixelColor(taskViewProbe), light.contentBackground),
             qPrintable(colorText(frame.pixelColor(taskViewProbe))));

    // A question, as the program asks it.
    QVERIFY(QMetaObject::invokeMethod(m_window, QmlNames::MainWindow::prepMessageDialog,
                                      Q_ARG(QVariant, QStringLiteral("Trash")),
                                      Q_ARG(QVariant, QStringLiteral("Empty the trash?")),
                                      Q_ARG(QVariant, QStringLiteral("Deleted tasks are gone for good.")),
                                      Q_ARG(QVariant, QString())));
    // The texts were set by the call before; this one brings the dialog up. Arguments go as
    // QVariant because untyped parameters of QML functions have that type when called from C++.
    QVERIFY(QMetaObject::invokeMethod(m_window, QmlNames::MainWindow::showMessageDialogWithButtons,
                                      Q_ARG(QVariant, QString()), Q_ARG(QVariant, QStringLiteral("Cancel")),
                                      Q_ARG(QVariant, QStringLiteral("Empty"))));
    QObject *dialog = messageDialog();
    QVERIFY(dialog);
    // The property turns true only when the enter transition has ended, so the frame does not
    // catch a half-faded dialog.
    QTRY_VERIFY(dialog->property("opened").toBool());
    auto *dialogContent = dialog->property("contentItem").value<QQuickItem *>();
    const QRect dialogFrame = itemRect(dialog->property("background").value<QQuickItem *>());
    // Bottom left: no button sits there while the dialog has no info button.
    const QPoint dialogProbe(dialogFrame.left() + 10, dialogFrame.bottom() - 10);

    frame = kestrune::test::grabFrame(m_window, QStringLiteral("theme-light-dialog.png"));
    verifyShown(frame, {QStringLiteral("dialogTitle"), QStringLiteral("dialogBody"), QStringLiteral("confirmButton")},
                dialogContent);
    QVERIFY2(sameColor(frame.pixelColor(dialogProbe), light.dialogBackground),
             qPrintable(colorText(frame.pixelColor(dialogProbe))));

    // The user picks the dark preset while the dialog is open.
    m_preferences->applyTheme(QStringLiteral("DarkSingle"), true);
    // Read straight after applyTheme, without waiting: the theme has to follow the handler within
    // the call.
    QVERIFY(theme->darkLook());
    const XAThemeColors dark = theme->colors();
    // Guards the pixel checks below. If both presets had nearly the same colours, a window that
    // kept its old look would pass too. The sidebar pair is held to 10 instead of 40.
    QVERIFY(!sameColor(dark.dialogBackground, light.dialogBackground, 40));
    QVERIFY(!sameColor(dark.contentBackground, light.contentBackground, 40));
    QVERIFY(!sameColor(dark.sidebarBackground, light.sidebarBackground, 10));

    frame = kestrune::test::grabFrame(m_window, QStringLiteral("theme-dark-dialog.png"));
    QVERIFY2(sameColor(frame.pixelColor(dialogProbe), dark.dialogBackground),
             qPrintable(colorText(frame.pixelColor(dialogProbe))));
    verifyShown(frame, {QStringLiteral("dialogTitle"), QStringLiteral("dialogBody")}, dialogContent);

    // Escape, typed on the keyboard, closes the dialog.
    QVERIFY(kestrune::test::focusWindow(m_window));
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Escape")}));
    // Waits for visible and not for opened, which turns false as soon as the exit transition
    // starts. The dialog must be gone before the next frame shows the ground beneath it.
    QTRY_VERIFY(!dialog->property("visible").toBool());

    frame = kestrune::test::grabFrame(m_window, QStringLiteral("theme-dark-window.png"));
    QVERIFY2(sameColor(frame.pixelColor(sidebarProbe), dark.sidebarBackground),
             qPrintable(colorText(frame.pixelColor(sidebarProbe))));
    QVERIFY2(sameColor(frame.pixelColor(taskViewProbe), dark.contentBackground),
             qPrintable(colorText(frame.pixelColor(taskViewProbe))));
    verifyShown(frame, {QStringLiteral("libraryTabFocusText"), QStringLiteral("listTitle"), QStringLiteral("emptyListNote")},
                content);

    // And back: the light preset restores the light colours.
    m_preferences->applyTheme(QStringLiteral("LightExpanded"), true);
    // This is another light preset than the LightSingle of init, yet its content background has to
    // equal the one saved at the start.
    frame = kestrune::test::grabFrame(m_window, QStringLiteral("theme-light-again-window.png"));
    QVERIFY2(sameColor(frame.pixelColor(taskViewProbe), light.contentBackground),
             qPrintable(colorText(frame.pixelColor(taskViewProbe))));
}

// Items bound to the theme's scale must grow with it. At 1.5 the sidebar goes from 240 to 240 *
// 1.5 = 360, and the title's font by the same factor.
void ThemeSwitchTest::zoomResizesBoundItems()
{
    QVERIFY(loadScene());
    QQuickItem *content = m_window->contentItem();
    QQuickItem *sidebar = kestrune::test::findItem(content, QStringLiteral("projectDock_"));
    QQuickItem *title = kestrune::test::findItem(content, QStringLiteral("listTitle"));
    QCOMPARE(sidebar->width(), 240.0);
    // Taken before the change as the base for the comparison. The later int() cuts the fraction,
    // so a title of 15 pixels is expected at 22, not 23.
    const int titlePixels = title->property("font").value<QFont>().pixelSize();

    QSettings settings;
    settings.setValue(QStringLiteral("appUIScaleFactorSource"), 1);
    settings.setValue(QStringLiteral("appUIScaleFactor"), 1); // 1.5
    // QSettings announces no changes, so the handler is told to read the new values.
    m_preferences->defaultDisplaySettingsChanged();

    QCOMPARE(kestrune::test::theme()->scale(), 1.5);
    // The theme's scale is compared at once, while the item's width gets time to settle.
    QTRY_COMPARE(sidebar->width(), 360.0);
    QCOMPARE(title->property("font").value<QFont>().pixelSize(), int(titlePixels * 1.5));
    const QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("theme-zoom-window.png"));
    verifyShown(frame, {QStringLiteral("libraryTabFocusText"), QStringLiteral("listTitle")}, content);
}

KESTRUNE_TEST(ThemeSwitchTest)
#include "themeswitchtest.moc"
