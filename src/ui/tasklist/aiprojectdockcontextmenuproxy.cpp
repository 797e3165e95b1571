#include "ui/tasklist/aiprojectdockcontextmenuproxy.h"

AIProjectDockContextMenuProxy::AIProjectDockContextMenuProxy(QObject *parent)
    : QObject(parent)
{
}
