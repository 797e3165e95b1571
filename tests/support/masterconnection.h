#pragma once

#include <QString>

// The program's own main connection "MASTER" in tests that open it the way
// start-up does, on the test process's own data folder.
namespace MasterConnection {

// The application's data folder, where the default database file lies.
QString storageFolder();
// The first column of the first row of sql on "MASTER"; empty on failure.
QString scalar(const QString &sql);
// Closes and unregisters "MASTER".
void close();

} // namespace MasterConnection
