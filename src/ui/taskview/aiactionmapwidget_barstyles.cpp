// The looks of the top bar, the action bar and the filter bar: each reads its
// style from the settings and sets whether the bar draws dark and its
// background kind on the scene root.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/aiactionmapwidget_p.h"

#include "app/qmlnames.h"

#include <QQuickItem>
#include <QSettings>

namespace names = QmlNames::TaskView;

namespace {

// The look of one bar as the settings give it: 0 Automatic, 1 Light Glass,
// 2 Dark Glass, 3 Transparent, 4 Light, 5 Dark. Anything else, text
// included, looks like Automatic.
int barStyle(const char *key)
{
    return TaskViewPrivate::intSetting(QLatin1String(key), 0);
}

bool darkBar(int style)
{
    return style == 2 || style == 5;
}

// 0 glass (translucent), 1 solid, 2 transparent.
int barBackgroundKind(int style)
{
    switch (style) {
    case 3:
        return 2;
    case 4:
    case 5:
        return 1;
    default:
        return 0;
    }
}

constexpr char topBarKey[] = "topBarUIStyle";
constexpr char actionBarKey[] = "actionBarUIStyle";
constexpr char filterBarKey[] = "dateTimeSelectorUIStyle";

} // namespace

void TaskViewDisplayFace::loadFilterBarUIBackgroundStyle()
{
    if (_sceneRoot)
        _sceneRoot->setProperty(names::filterBarSolidBackgroundColor, barBackgroundKind(barStyle(filterBarKey)));
}

void TaskViewDisplayFace::loadFilterBarUIStyle()
{
    if (!_sceneRoot)
        return;
    // Without its bar in the scene the flag stays as it was everywhere, so
    // the root never claims a look the bar does not show.
    QQuickItem *filterBar = sceneItem(names::buttonFilterBar);
    if (!filterBar)
        return;
    const bool dark = darkBar(barStyle(filterBarKey));
    _sceneRoot->setProperty(names::filterBarDarkUIStyle, dark);
    filterBar->setProperty(names::filterBarDarkUIStyle, dark);
}

void TaskViewDisplayFace::loadTopBarUIBackgroundStyle()
{
    if (_sceneRoot)
        _sceneRoot->setProperty(names::topBarSolidBackgroundColor, barBackgroundKind(barStyle(topBarKey)));
}

void TaskViewDisplayFace::loadTopBarUIStyle()
{
    if (!_sceneRoot)
        return;
    _topBarDark = darkBar(barStyle(topBarKey));
    _sceneRoot->setProperty(names::topBarDarkUIStyle, _topBarDark);
}

void TaskViewDisplayFace::loadActionBarUIBackgroundStyle()
{
    if (_sceneRoot)
        _sceneRoot->setProperty(names::actionBarSolidBackgroundColor, barBackgroundKind(barStyle(actionBarKey)));
}

void TaskViewDisplayFace::loadActionBarUIStyle()
{
    if (_sceneRoot)
        _sceneRoot->setProperty(names::actionBarDarkUIStyle, darkBar(barStyle(actionBarKey)));
}
