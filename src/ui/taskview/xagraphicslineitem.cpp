#include "ui/taskview/xagraphicslineitem.h"

XAGraphicsLineItem::XAGraphicsLineItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}
