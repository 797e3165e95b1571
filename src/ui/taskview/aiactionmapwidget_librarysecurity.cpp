// The unlocked protection level: the password check of the authorize
// picker and the hand-over of a new level to the library trees.

#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/librarydock.h"

#include "app/preferenceshandler.h"
#include "model/library/projectlistmodel.h"

#include <QTimer>

QString AIActionMapWidget::LibraryDock::authorizeButtonPressed(const QString &password)
{
    // The highest level wins when levels share one password. Levels without
    // a stored password cost no hashing.
    int level = -1;
    for (const int candidate : {99, 5, 4, 3, 2, 1, 0}) {
        if (isHashValidForLevel(password, candidate)) {
            level = candidate;
            break;
        }
    }
    if (level < 0)
        return AIActionMapWidget::tr("Password does not match any Authentication Level. Please verify.");
    if (level > 0) {
        emit m_view.authenticationLevelChanged(level);
        // The library trees take the level whatever list is shown.
        if (authenticationLevel != level)
            setLibraryAuthenticationLevel(level);
    }
    return {};
}

void AIActionMapWidget::LibraryDock::deauthorizeButtonPressed()
{
    emit m_view.authenticationLevelChanged(0);
    if (authenticationLevel != 0)
        setLibraryAuthenticationLevel(0);
}

bool AIActionMapWidget::LibraryDock::isHashValidForLevel(const QString &password, int level)
{
    PreferencesHandler preferences;
    if (!preferences.hasPasswordForLevel(level))
        return false;
    return preferences.authenticatePasswordForLevel(password, level);
}

int AIActionMapWidget::LibraryDock::libraryAuthenticationLevel() const
{
    return authenticationLevel;
}

void AIActionMapWidget::LibraryDock::setAuthenticationReloadDelay(int ms)
{
    authenticationReloadDelay = ms;
}

void AIActionMapWidget::LibraryDock::setLibraryAuthenticationLevel(int level)
{
    authenticationLevel = level;
    QTimer::singleShot(authenticationReloadDelay, &m_view, [this] { _setLibraryAuthenticationLevel(); });
}

void AIActionMapWidget::LibraryDock::_setLibraryAuthenticationLevel()
{
    m_view.updateInboxCounter();
    for (ProjectListModel *model :
         {m_view.focusModel(), m_view.projectModel(), m_view.contextModel()})
        if (model)
            model->setAuthenticationLevel(authenticationLevel, true);
}

// What QML, the other controllers and the tests call on the view, handed on.

QString TaskViewLibraryFace::authorizeButtonPressed(const QString &password)
{
    return self().m_library->authorizeButtonPressed(password);
}

void TaskViewLibraryFace::deauthorizeButtonPressed()
{
    self().m_library->deauthorizeButtonPressed();
}

bool TaskViewLibraryFace::isHashValidForLevel(const QString &password, int level)
{
    return self().m_library->isHashValidForLevel(password, level);
}

int TaskViewLibraryFace::libraryAuthenticationLevel() const
{
    return self().m_library->libraryAuthenticationLevel();
}

void TaskViewLibraryFace::setAuthenticationReloadDelay(int ms)
{
    self().m_library->setAuthenticationReloadDelay(ms);
}

void TaskViewLibraryFace::setLibraryAuthenticationLevel(int level)
{
    self().m_library->setLibraryAuthenticationLevel(level);
}
