#include "io/xaprintmanager.h"

XAPrintManager::XAPrintManager(QObject *parent)
    : QObject(parent)
{
}
