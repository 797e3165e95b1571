// The preferences window and the receivers of the preferences' requests.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/modernsettingsdialog.h"
#include "app/preferenceshandler.h"
#include "app/qmlnames.h"
#include "app/windowplacement.h"
#include "app/xaglobals.h"
#include "ui/mainwindow/logging.h"
#include "ui/mainwindow/preferencesshortcut.h"
#include "ui/panels/mydayviewhost.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QWindow>

// Builds the preferences dialog on the first request and keeps it, so later requests show and
// raise the same window. The shortcut, the calendar request and the plain call all end in
// showPreferences with a section, which may be empty. Hiding leaves the dialog in place for the
// next request.
void MainWindowQMLIntegrated::connectPreferencesRequests()
{
    auto *shortcut = new PreferencesShortcut(this);
    connect(shortcut, &PreferencesShortcut::activated, this, [this] { showPreferences(); });
}

void MainWindowQMLIntegrated::showPreferences(const QString &section)
{
    // Handed over on every call and before the dialog is built, so the handler has the current
    // event store by the time the dialog receives it.
    if (PreferencesHandler *preferences = preferencesHandler())
        preferences->setEventStore(globalEventStore());
    if (!m_preferencesDialog) {
        m_preferencesDialog = new ModernSettingsDialog();
        // The task view controller, once the main scene has published it.
        QObject *taskView = m_engine ? m_engine->rootContext()
                                           ->contextProperty(QLatin1String(QmlNames::MainWindow::handler))
                                           .value<QObject *>()
                                     : nullptr;
        m_preferencesDialog->setHandler(taskView);
        // Runs once after each of the two setters, and both runs come before createPropertiesView,
        // so the view is created with both handlers already set.
        m_preferencesDialog->initPropertiesForQML();
        m_preferencesDialog->setPreferencesHandler(preferencesHandler());
        m_preferencesDialog->initPropertiesForQML();
        m_preferencesDialog->createPropertiesView();
        WindowPlacement::placeInside(m_preferencesDialog, qobject_cast<QWindow *>(m_rootObject.data()));
    }
    m_preferencesDialog->show();
    m_preferencesDialog->raise();
    // An empty section leaves the dialog on whatever section it already shows.
    if (!section.isEmpty())
        m_preferencesDialog->selectSection(section);
}

void MainWindowQMLIntegrated::showPreferences()
{
    showPreferences(QString());
}

void MainWindowQMLIntegrated::showCalendarPreferences()
{
    showPreferences(QStringLiteral("INTEGRATION"));
}

void MainWindowQMLIntegrated::hidePreferences()
{
    if (m_preferencesDialog)
        m_preferencesDialog->hide();
}

void MainWindowQMLIntegrated::hidePreferencesRequested()
{
    hidePreferences();
}
