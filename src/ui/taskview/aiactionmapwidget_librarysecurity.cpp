// The unlocked protection level: the password check of the authorize
// picker and the hand-over of a new level to the library trees.

#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/librarydock.h"

#include "app/preferenceshandler.h"
#include "model/library/projectlistmodel.h"

#include <QTimer>

QString AIActionMapWidget::authorizeButtonPressed(const QString &password)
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
        return tr("Password does not match any Authentication Level. Please verify.");
    if (level > 0) {
        emit authenticationLevelChanged(level);
        // The library trees take the level whatever list is shown.
        if (_libraryAuthenticationLevel != level)
            setLibraryAuthenticationLevel(level);
    }
    return {};
}

void AIActionMapWidget::deauthorizeButtonPressed()
{
    emit authenticationLevelChanged(0);
    if (_libraryAuthenticationLevel != 0)
        setLibraryAuthenticationLevel(0);
}

bool AIActionMapWidget::isHashValidForLevel(const QString &password, int level)
{
    PreferencesHandler preferences;
    if (!preferences.hasPasswordForLevel(level))
        return false;
    return preferences.authenticatePasswordForLevel(password, level);
}

int AIActionMapWidget::libraryAuthenticationLevel() const
{
    return _libraryAuthenticationLevel;
}

void AIActionMapWidget::setAuthenticationReloadDelay(int ms)
{
    m_library->authenticationReloadDelay = ms;
}

void AIActionMapWidget::setLibraryAuthenticationLevel(int level)
{
    _libraryAuthenticationLevel = level;
    QTimer::singleShot(m_library->authenticationReloadDelay, this, &AIActionMapWidget::_setLibraryAuthenticationLevel);
}

void AIActionMapWidget::_setLibraryAuthenticationLevel()
{
    updateInboxCounter();
    for (ProjectListModel *model : {m_focusModel.data(), m_projectModel.data(), m_contextModel.data()})
        if (model)
            model->setAuthenticationLevel(_libraryAuthenticationLevel, true);
}
