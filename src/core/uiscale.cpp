/*
 * Turns two stored numbers into a scale factor; a missing, unreadable or out-of-range value falls
 * back to 1.0.
 */
#include "core/uiscale.h"

#include <QSettings>

double uiScaleFactor()
{
    QSettings settings;
    if (settings.value(QStringLiteral("appUIScaleFactorSource"), 0).toInt() != 1)
        return 1.0;
    switch (settings.value(QStringLiteral("appUIScaleFactor"), 0).toInt()) {
    case 1: return 1.5;
    case 2: return 2.0;
    case 3: return 3.0;
    case 4: return 4.0;
    default: return 1.0;
    }
}
