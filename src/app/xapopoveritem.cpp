#include "app/xapopoveritem.h"

XAPopOverItem::XAPopOverItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}
