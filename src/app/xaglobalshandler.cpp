/*
 * Computes its answers from the arguments, the system locale or the stored global locale, and
 * keeps no state.
 */
#include "app/xaglobalshandler.h"

#include "app/xaglobals.h"

#include <QLocale>

XAGlobalsHandler::XAGlobalsHandler(QObject *parent)
    : QObject(parent)
{
}

QColor XAGlobalsHandler::addAlphaToColor(const QColor &color, int alpha) const
{
    QColor result = color;
    // Alpha runs from 0 (transparent) to 255 (opaque).
    result.setAlpha(alpha);
    return result;
}

QString XAGlobalsHandler::systemLanguageString() const
{
    return QLocale::languageToString(QLocale::system().language());
}

QString XAGlobalsHandler::activeLanguage() const
{
    return globalActiveLocale();
}
