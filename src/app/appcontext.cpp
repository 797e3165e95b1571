/*
 * Keeps the process-wide context in a function-local static, built on first use.
 */
#include "app/appcontext.h"

#include "app/preferenceshandler.h"
#include "data/xadbhelper.h"

AppContext &AppContext::instance()
{
    static AppContext context;
    return context;
}

PreferencesHandler *AppContext::preferencesHandler() const
{
    // Null once the handler has been destroyed, because QPointer clears itself.
    return static_cast<PreferencesHandler *>(m_preferencesHandler.data());
}

void AppContext::setPreferencesHandler(PreferencesHandler *handler)
{
    m_preferencesHandler = handler;
}

QSqlDatabase AppContext::database() const
{
    if (m_database.isValid())
        return m_database;
    // The false looks the connection up without opening it.
    return QSqlDatabase::database(XADBHelper::masterConnectionName(), false);
}
