/*
 * Gives QML a way to reach QmlCall::reportMissing, with its warning or fatal end.
 */
#include "ui/taskview/qmlcallcheck.h"

#include "ui/taskview/qmlcall.h"

QmlCallCheck::QmlCallCheck(QObject *parent)
    : QObject(parent)
{
}

void QmlCallCheck::missing(const QString &receiver, const QString &function, int argumentCount) const
{
    QmlCall::reportMissing(receiver, function, argumentCount);
}
