#include "ui/mainwindow/mainwindowqmlintegrated.h"

// Not built yet: each member notes its call and changes nothing.

void MainWindowQMLIntegrated::databasePreferencesChanged()
{
    standIn("databasePreferencesChanged");
}

void MainWindowQMLIntegrated::cleanUpDatabaseRequested()
{
    standIn("cleanUpDatabaseRequested");
}

void MainWindowQMLIntegrated::resetAllTablesRequested()
{
    standIn("resetAllTablesRequested");
}
