#include "ui/panels/xaquickitemviewdrag.h"

XAQuickItemViewDrag::XAQuickItemViewDrag(QQuickItem *parent)
    : QQuickItem(parent)
{
}
