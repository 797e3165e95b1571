#include "ui/mainwindow/qmltyperegistry.h"

#include "app/localehelper.h"
#include "app/xapopoveritem.h"
#include "model/tasks/dataobject.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"
#include "ui/panels/xaquickitemswipehandler.h"
#include "ui/panels/xaquickitemviewdrag.h"
#include "ui/panels/xatexteditorhandler.h"
#include "ui/taskview/xagraphicslineitem.h"

#include <QQmlEngine>

namespace {
template<typename T>
void registerType(const char *name)
{
    const QByteArray uri = QByteArrayLiteral("com.tallyforge.") + name;
    // The URI must outlive the registration.
    static QList<QByteArray> uris;
    uris.append(uri);
    qmlRegisterType<T>(uris.last().constData(), 1, 0, name);
}
}

void registerKestruneQmlTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    registerType<XATextEditorHandler>("XATextEditorHandler");
    registerType<LocaleHelper>("LocaleHelper");
    registerType<XAGraphicsLineItem>("XAGraphicsLineItem");
    registerType<XAPopOverItem>("XAPopOverItem");
    registerType<CalendarBarList>("CalendarBarList");
    registerType<CalendarBarObject>("CalendarBarObject");
    registerType<XAQuickItemViewDrag>("XAQuickItemViewDrag");
    registerType<XAQuickItemSwipeHandler>("XAQuickItemSwipeHandler");
    registerType<DataObject>("DataObject");
}
