/*
 * Passes the parent item on to QQuickItem and adds nothing else.
 */
#include "ui/panels/xaquickitemswipehandler.h"

XAQuickItemSwipeHandler::XAQuickItemSwipeHandler(QQuickItem *parent)
    : QQuickItem(parent)
{
}
