#pragma once

#include <QObject>
#include <QString>

// The QML-facing handler of the user's preferences.
class PreferencesHandler : public QObject
{
    Q_OBJECT
public:
    explicit PreferencesHandler(QObject *parent = nullptr);

    Q_INVOKABLE void applyTheme(const QString &name, bool applyNow);
};
