#include "platform/xaloadremindersfromdatabase.h"

XALoadRemindersFromDatabase::XALoadRemindersFromDatabase(QObject *parent)
    : QObject(parent)
{
}

void XALoadRemindersFromDatabase::clearAllRegisteredNotifications()
{
}

void XALoadRemindersFromDatabase::registerNotifications()
{
}

void XALoadRemindersFromDatabase::registerDailyBriefing()
{
}
