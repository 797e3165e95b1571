#include "app/appcontext.h"

#include "app/preferenceshandler.h"

AppContext &AppContext::instance()
{
    static AppContext context;
    return context;
}

PreferencesHandler *AppContext::preferencesHandler() const
{
    return static_cast<PreferencesHandler *>(m_preferencesHandler.data());
}

void AppContext::setPreferencesHandler(PreferencesHandler *handler)
{
    m_preferencesHandler = handler;
}
