/*
 * A stateless object whose invokable methods give QML colour and language helpers.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// Small process-wide services for QML scenes.
class XAGlobalsHandler : public QObject
{
    Q_OBJECT
public:
    explicit XAGlobalsHandler(QObject *parent = nullptr);

    Q_INVOKABLE QColor addAlphaToColor(const QColor &color, int alpha) const;
    // An English language name such as "German", not a locale code.
    Q_INVOKABLE QString systemLanguageString() const;
    Q_INVOKABLE QString activeLanguage() const;
};
