/*
 * Puts the program's C++ types within reach of QML. The registration stores the theme pointer
 * first and then names the types to Qt, through one template for types QML may create and one for
 * types it may only name. provideTheme() runs later, when an engine first needs the theme, and
 * hands out that same pointer, while each engine gets its own copy of the other singletons. All of
 * this has to happen before QML that imports these modules is loaded.
 */
#include "ui/mainwindow/qmltyperegistry.h"

#include "app/localehelper.h"
#include "app/xatheme.h"
#include "app/xapopoveritem.h"
#include "app/xapickerlogic.h"
#include "app/xachartlogic.h"
#include "model/tasks/dataobject.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"
#include "ui/panels/xaquickitemswipehandler.h"
#include "ui/panels/xaquickitemviewdrag.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/panels/xatexteditorhandler.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/inspectoritem.h"
#include "ui/taskview/mapnodeitem.h"
#include "ui/taskview/rownodeitem.h"
#include "ui/taskview/nodeitem.h"
#include "ui/taskview/panelitem.h"
#include "ui/taskview/qmlcallcheck.h"
#include "ui/taskview/xagraphicslineitem.h"
#include "ui/taskview/xatreerowsmodel.h"

#include <QQmlEngine>

namespace {
template<typename T>
void registerType(const char *name)
{
    const QByteArray uri = QByteArrayLiteral("com.tallyforge.") + name;
    // The URI must outlive the registration.
    static QList<QByteArray> uris;
    // Each T has its own list. Growing it moves only the QByteArray handles, not the text they
    // point to, so a pointer taken earlier from constData() stays valid.
    uris.append(uri);
    qmlRegisterType<T>(uris.last().constData(), 1, 0, name);
}

// The controllers reach QML as context properties; registered, their enums
// are known by name ("AIActionMapWidget.KanbanStyle").
template<typename T>
void registerController(const char *name)
{
    const QByteArray uri = QByteArrayLiteral("com.tallyforge.") + name;
    static QList<QByteArray> uris;
    uris.append(uri);
    qmlRegisterUncreatableType<T>(uris.last().constData(), 1, 0, name,
                                  QStringLiteral("%1 is made by the program, not by QML").arg(QLatin1String(name)));
}

// Returns a reference to the pointer, so the registration can assign to it and the readers see the
// same slot.
XATheme *&theme()
{
    static XATheme *instance = nullptr;
    return instance;
}

QObject *provideTheme(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    // Held by C++: an engine that goes away must not take the theme along.
    QQmlEngine::setObjectOwnership(theme(), QQmlEngine::CppOwnership);
    return theme();
}
} // namespace

XATheme *registeredQmlTheme()
{
    return theme();
}

void registerKestruneQmlTypes(XATheme *instance)
{
    static bool done = false;
    // A null theme returns before the flag is set, so a later call with a real theme still
    // registers everything.
    if (done || !instance)
        return;
    done = true;
    // Set before the singleton is registered, since provideTheme() hands out whatever this slot
    // holds.
    theme() = instance;
    qRegisterMetaType<XAThemeColors>();
    qRegisterMetaType<XAThemeFonts>();
    qmlRegisterSingletonType<XATheme>("com.tallyforge.XATheme", 1, 0, "XATheme", provideTheme);
    // The engine owns what this callback returns and deletes it at its end, so each call must make
    // a new object; a shared one would need the ownership call that provideTheme() makes.
    qmlRegisterSingletonType<XAPickerLogic>("com.tallyforge.XAPickerLogic", 1, 0, "XAPickerLogic",
                                            [](QQmlEngine *, QJSEngine *) -> QObject * { return new XAPickerLogic(); });
    qmlRegisterSingletonType<XAChartLogic>("com.tallyforge.XAChartLogic", 1, 0, "XAChartLogic",
                                           [](QQmlEngine *, QJSEngine *) -> QObject * { return new XAChartLogic(); });
    registerType<XATextEditorHandler>("XATextEditorHandler");
    registerType<LocaleHelper>("LocaleHelper");
    registerType<XAGraphicsLineItem>("XAGraphicsLineItem");
    registerType<XAPopOverItem>("XAPopOverItem");
    registerType<CalendarBarList>("CalendarBarList");
    registerType<CalendarBarObject>("CalendarBarObject");
    registerType<XAQuickItemViewDrag>("XAQuickItemViewDrag");
    registerType<XAQuickItemSwipeHandler>("XAQuickItemSwipeHandler");
    registerType<DataObject>("DataObject");
    registerType<XATreeRowsModel>("XATreeRowsModel");
    registerType<NodeItem>("NodeItem");
    registerType<MapNodeItem>("MapNodeItem");
    registerType<RowNodeItem>("RowNodeItem");
    registerType<PanelItem>("PanelItem");
    registerType<InspectorItem>("InspectorItem");
    registerController<AIActionMapWidget>("AIActionMapWidget");
    registerController<MainWindowQMLIntegrated>("MainWindowQMLIntegrated");
    registerController<AIActionDockWidget>("AIActionDockWidget");
    qmlRegisterSingletonType<QmlCallCheck>("com.tallyforge.QmlCallCheck", 1, 0, "QmlCallCheck",
                                           [](QQmlEngine *, QJSEngine *) -> QObject * { return new QmlCallCheck(); });
}
