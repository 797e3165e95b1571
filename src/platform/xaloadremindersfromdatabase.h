#pragma once

#include <QObject>
#include <QString>

// The reminder scheduler. Until it reads the review list it registers
// nothing; it still announces a reminder the user activates.
class XALoadRemindersFromDatabase : public QObject
{
    Q_OBJECT
public:
    explicit XALoadRemindersFromDatabase(QObject *parent = nullptr);

public slots:
    void clearAllRegisteredNotifications();
    void registerNotifications();
    void registerDailyBriefing();

signals:
    void reminderPopupActivated(const QString &uid);
};
