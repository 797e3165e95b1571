#include "app/xatheme.h"

XATheme::XATheme(QObject *parent)
    : QObject(parent)
{
}

int XATheme::uiFeatureRenderStyle() const
{
    return 0;
}

QString XATheme::imageHidpiTag(double scaleFactor) const
{
    return scaleFactor > 1.0 ? QStringLiteral("@2x") : QString();
}
