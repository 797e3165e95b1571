#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The reminder scheduler. Until it reads the review list it registers
// nothing; it still announces a reminder the user activates.
class XALoadRemindersFromDatabase : public QObject
{
    Q_OBJECT
public:
    explicit XALoadRemindersFromDatabase(QObject *parent = nullptr);

    // The calls received so far, oldest first (until reminders exist).
    QStringList calls() const { return m_calls; }

public slots:
    void clearAllRegisteredNotifications();
    void registerNotifications();
    void registerDailyBriefing();

signals:
    void reminderPopupActivated(const QString &uid);

private:
    QStringList m_calls;
};
