#include "model/tasks/dataobject.h"

DataObject::DataObject(QObject *parent)
    : QObject(parent)
{
}
