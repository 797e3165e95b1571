#include "sync/cloud/membermodel.h"

MemberModel::MemberModel(QObject *parent)
    : QObject(parent)
{
}
