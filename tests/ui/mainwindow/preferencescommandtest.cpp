/*
 * Runs the preferences commands on one controller and looks at the resulting dialog through the
 * application's window list. The tests build on each other in declaration order: the first creates
 * the dialog, the second leaves it hidden, and the third needs it in that state.
 */
#include "app/appcontext.h"
#include "app/modernsettingsdialog.h"
#include "app/preferenceshandler.h"
#include "support/screen/qmlscene.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

// The main window controller's preferences commands: the window is made
// once, shown at a section, hidden on request, and Ctrl+, opens it.
class PreferencesCommandTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windowIsMadeOnceAndShowsSections();
    void hideRequestHidesIt();
    void controlCommaOpensIt();

private:
    static QList<ModernSettingsDialog *> dialogs();
    std::unique_ptr<MainWindowQMLIntegrated> m_controller;
};

void PreferencesCommandTest::initTestCase()
{
    // Leftover settings could change the section that the first call is expected to show.
    QSettings().clear();
    kestrune::test::registerTheme();
    // A handler that is already registered is kept; the dialog is later compared with whichever
    // one the context holds.
    if (!AppContext::instance().preferencesHandler())
        AppContext::instance().setPreferencesHandler(new PreferencesHandler());
    m_controller = std::make_unique<MainWindowQMLIntegrated>();
}

// Hidden dialogs are found too, since topLevelWindows() does not depend on visibility. That is how
// a second dialog would be noticed.
QList<ModernSettingsDialog *> PreferencesCommandTest::dialogs()
{
    QList<ModernSettingsDialog *> found;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *dialog = qobject_cast<ModernSettingsDialog *>(window))
            found.append(dialog);
    }
    return found;
}

void PreferencesCommandTest::windowIsMadeOnceAndShowsSections()
{
    // Holds only if no earlier test has opened the preferences, so this one has to stay first.
    QVERIFY(dialogs().isEmpty());
    m_controller->showPreferences();
    QCOMPARE(dialogs().size(), 1);
    ModernSettingsDialog *dialog = dialogs().constFirst();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->rootObject()->property("selectedButton").toInt(), 1);
    QCOMPARE(dialog->preferencesHandler(), AppContext::instance().preferencesHandler());

    m_controller->showCalendarPreferences();
    QCOMPARE(dialogs().size(), 1);
    // The pointer taken before is used on purpose: the same dialog has to change its section.
    QCOMPARE(dialog->rootObject()->property("selectedButton").toInt(), 11);
    QCOMPARE(dialog->selectedToolbarItem(), QStringLiteral("QtMacTBIdentifierIntegrationButton"));

    // Without a section the panel shown stays.
    m_controller->showPreferences();
    QCOMPARE(dialog->rootObject()->property("selectedButton").toInt(), 11);
}

void PreferencesCommandTest::hideRequestHidesIt()
{
    m_controller->showPreferences(QStringLiteral("STORAGE"));
    ModernSettingsDialog *dialog = dialogs().constFirst();
    QVERIFY(dialog->isVisible());
    // Visibility is checked right after the emit, so the controller must react to the signal
    // directly, not through the event loop.
    emit AppContext::instance().preferencesHandler()->hidePreferencesRequested();
    QVERIFY(!dialog->isVisible());
    m_controller->showPreferences();
    // Still the section chosen by "STORAGE" above: hiding does not reset it.
    QCOMPARE(dialog->rootObject()->property("selectedButton").toInt(), 5);
    m_controller->hidePreferences();
    QVERIFY(!dialog->isVisible());
}

void PreferencesCommandTest::controlCommaOpensIt()
{
    // The key goes to an unrelated window, so the shortcut has to work across the application and
    // not just in the main window.
    QQuickWindow other;
    other.resize(200, 100);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    ModernSettingsDialog *dialog = dialogs().constFirst();
    QVERIFY(!dialog->isVisible());
    // A comma without Ctrl must do nothing.
    QTest::keyClick(&other, Qt::Key_Comma);
    QVERIFY(!dialog->isVisible());
    QTest::keyClick(&other, Qt::Key_Comma, Qt::ControlModifier);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialogs().size(), 1);
}

KESTRUNE_TEST(PreferencesCommandTest)
#include "preferencescommandtest.moc"
