#include "io/xaimportmanager.h"

XAImportManager::XAImportManager(QObject *parent)
    : QObject(parent)
{
}
