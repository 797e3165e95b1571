/*
 * Keeps an identifier, two start counters and a theme mark in the settings store passed in. The
 * order of the steps matters: the version is compared and its counter reset before that counter is
 * raised.
 */
#include "app/startupbookkeeping.h"

#include "app/preferenceshandler.h"
#include "app/xaglobals.h"

#include <QSettings>
#include <QUuid>

#include <limits>

namespace {

// The stored count plus this start. A count at the top of the int range
// stays there: a damaged or very old settings store never turns it negative.
int nextCount(const QSettings &settings, const QString &key)
{
    // In 64 bits a stored 2147483647 becomes 2147483648 and is bounded back to 2147483647; text
    // that is no number reads as 0 and gives 1.
    const qint64 stored = settings.value(key, 0).toLongLong();
    return int(qBound<qint64>(std::numeric_limits<int>::min(), stored + 1, std::numeric_limits<int>::max()));
}

} // namespace

void StartupBookkeeping::update(QSettings &settings)
{
    if (!settings.contains(QStringLiteral("UUID")))
        settings.setValue(QStringLiteral("UUID"), QUuid::createUuid().toString());
    settings.sync();

    settings.setValue(QStringLiteral("appOpenCounter"),
                      nextCount(settings, QStringLiteral("appOpenCounter")));

    const QString version = globalShortVersionString();
    // The compared text holds only the first two version parts, so going from 5.1.2 to 5.1.3
    // resets nothing. After a change the counter goes to 0 here and to 1 below.
    if (settings.value(QStringLiteral("lastOpenedVersion"), QString()).toString() != version) {
        settings.setValue(QStringLiteral("lastOpenedVersion"), version);
        settings.setValue(QStringLiteral("currentVersionOpenCounter"), 0);
    }
    settings.setValue(QStringLiteral("currentVersionOpenCounter"),
                      nextCount(settings, QStringLiteral("currentVersionOpenCounter")));

    // Only the key's presence is tested; its value plays no part.
    if (!settings.contains(QStringLiteral("defaultThemeAppliedForVersion"))) {
        PreferencesHandler handler;
        handler.applyTheme(handler.defaultThemeForEdition(QStringLiteral("TALLYFORGE")), true);
        settings.setValue(QStringLiteral("defaultThemeAppliedForVersion"), 5);
    }
}
