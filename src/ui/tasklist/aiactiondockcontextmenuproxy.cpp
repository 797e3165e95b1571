#include "ui/tasklist/aiactiondockcontextmenuproxy.h"

AIActionDockContextMenuProxy::AIActionDockContextMenuProxy(QObject *parent)
    : QObject(parent)
{
}
