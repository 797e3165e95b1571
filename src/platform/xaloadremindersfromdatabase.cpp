/*
 * Appends the name of each scheduling request to one list in the order the calls arrive; a
 * repeated call adds a repeated entry.
 */
#include "platform/xaloadremindersfromdatabase.h"

XALoadRemindersFromDatabase::XALoadRemindersFromDatabase(QObject *parent)
    : QObject(parent)
{
}

void XALoadRemindersFromDatabase::clearAllRegisteredNotifications()
{
    m_calls.append(QStringLiteral("clearAllRegisteredNotifications"));
}

void XALoadRemindersFromDatabase::registerNotifications()
{
    m_calls.append(QStringLiteral("registerNotifications"));
}

void XALoadRemindersFromDatabase::registerDailyBriefing()
{
    m_calls.append(QStringLiteral("registerDailyBriefing"));
}
