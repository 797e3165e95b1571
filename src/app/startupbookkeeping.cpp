#include "app/startupbookkeeping.h"

#include "app/preferenceshandler.h"
#include "app/xaglobals.h"

#include <QSettings>
#include <QUuid>

void StartupBookkeeping::update(QSettings &settings)
{
    if (!settings.contains(QStringLiteral("UUID")))
        settings.setValue(QStringLiteral("UUID"), QUuid::createUuid().toString());
    settings.sync();

    settings.setValue(QStringLiteral("appOpenCounter"),
                      settings.value(QStringLiteral("appOpenCounter"), 0).toInt() + 1);

    const QString version = globalShortVersionString();
    if (settings.value(QStringLiteral("lastOpenedVersion"), QString()).toString() != version) {
        settings.setValue(QStringLiteral("lastOpenedVersion"), version);
        settings.setValue(QStringLiteral("currentVersionOpenCounter"), 0);
    }
    settings.setValue(QStringLiteral("currentVersionOpenCounter"),
                      settings.value(QStringLiteral("currentVersionOpenCounter"), 0).toInt() + 1);

    if (!settings.contains(QStringLiteral("defaultThemeAppliedForVersion"))) {
        PreferencesHandler handler;
        handler.applyTheme(handler.defaultThemeForEdition(QStringLiteral("TALLYFORGE")), true);
        settings.setValue(QStringLiteral("defaultThemeAppliedForVersion"), 5);
    }
}
