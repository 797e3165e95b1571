#include "app/xaqmlhelper.h"

#include "app/xadebug.h"
#include "app/xaglobals.h"

#include <QDir>
#include <QMetaObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStandardPaths>

XAQMLHelper::XAQMLHelper(QObject *parent)
    : QObject(parent)
{
}

void XAQMLHelper::setAppImportPath(QQmlEngine *engine) const
{
    XADebug() << "XAQMLHelper::setAppImportPath";
    if (!engine)
        return;
    // The program's own module folders are added in front of Qt's: replacing
    // Qt's list would lose QtQuick itself on a system-wide Qt installation.
    const QString base = applicationDirPath();
    const QStringList imports = {
        base + QStringLiteral("/../PlugIns/"),
        base + QStringLiteral("/../PlugIns/quick/"),
        base + QStringLiteral("/../Resources/qml/"),
        base + QStringLiteral("/../Resources/qml/QtQuick.2/"),
    };
    for (const QString &path : imports)
        engine->addImportPath(path);
    const QStringList plugins = {
        base + QStringLiteral("/../PlugIns/"),
        base + QStringLiteral("/../PlugIns/quick/"),
        base + QStringLiteral("/../Resources/qml/"),
        base + QStringLiteral("/../Resources/qml/QtQuick/Controls.2/"),
        base + QStringLiteral("/../Resources/qml/QtQuick.2/"),
        base + QStringLiteral("/../Resources/qml/QtQuick/Dialogs/"),
        base + QStringLiteral("/../Resources/qml/QtQuick/Controls/"),
    };
    for (const QString &path : plugins)
        engine->addPluginPath(path);
}

QString XAQMLHelper::getPathFromQMLFolder(const QString &filename, bool includeURLDescriptor) const
{
    Q_UNUSED(includeURLDescriptor)
    return QStringLiteral("qrc:/QMLUI/") + filename;
}

QString XAQMLHelper::getSharedFilesFolder() const
{
    const QStringList homes = QStandardPaths::standardLocations(QStandardPaths::HomeLocation);
    const QString path = homes.value(0) + QStringLiteral("/shared-files");
    QDir dir(path);
    if (dir.exists())
        return path;
    if (QDir().mkpath(path))
        return path;
    return QString();
}

void XAQMLHelper::hideAllPicker() const
{
    QObject *root = qmlRootItem();
    if (!root)
        return;
    QObject *layout = root->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem"));
    if (layout)
        QMetaObject::invokeMethod(layout, "hideAllPicker");
}

bool XAQMLHelper::settingsViewIsVisible() const
{
    return globalSettingsViewIsVisible();
}
