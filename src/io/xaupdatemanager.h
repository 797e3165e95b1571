#pragma once

#include <QList>
#include <QObject>

// The release check. Until it talks to the maker's server it counts the
// checks it was asked for.
class XAUpdateManager : public QObject
{
    Q_OBJECT
public:
    explicit XAUpdateManager(QObject *parent = nullptr);

    int checkCount() const;
    // The flags of the checks asked for by the user, oldest first.
    QList<bool> userChecks() const { return m_userChecks; }

public slots:
    void autocheckForUpdates();
    void checkForUpdate(bool overrideShowDialog);

private:
    int m_checkCount = 0;
    QList<bool> m_userChecks;
};
