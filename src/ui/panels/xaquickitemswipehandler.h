/*
 * A quick item that adds only a constructor to QQuickItem.
 */
#pragma once

#include <QQuickItem>

class XAQuickItemSwipeHandler : public QQuickItem
{
    Q_OBJECT
public:
    explicit XAQuickItemSwipeHandler(QQuickItem *parent = nullptr);
};
