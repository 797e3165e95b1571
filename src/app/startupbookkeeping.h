#pragma once

class QSettings;

// The counters and marks that start-up keeps in the settings store.
class StartupBookkeeping
{
public:
    // Updates "UUID", "appOpenCounter", "lastOpenedVersion",
    // "currentVersionOpenCounter" and, on the first start of this
    // generation, applies the default theme preset.
    static void update(QSettings &settings);
};
