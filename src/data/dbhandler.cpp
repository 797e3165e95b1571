#include "data/dbhandler.h"

#include "app/xadebug.h"

DBHandler::DBHandler(QObject *parent)
    : QObject(parent)
{
}

bool DBHandler::createAndOpenMasterDBConnection()
{
    XADebug() << "DBHandler::createAndOpenMasterDBConnection";
    // The database file is not opened yet: the program starts on an empty
    // task store until the connection is built.
    return true;
}
