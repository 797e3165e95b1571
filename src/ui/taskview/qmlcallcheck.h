#pragma once

#include <QObject>
#include <QString>

// What the QML wrappers around the controllers (callHandler and its kin)
// report to when the controller they were given has no function of the
// name: a warning that names it, fatal under tests. Registered once as the
// QML singleton QmlCallCheck.
class QmlCallCheck : public QObject
{
    Q_OBJECT
public:
    explicit QmlCallCheck(QObject *parent = nullptr);

    // receiver: the name QML knows the controller by ("QtHandler"); a
    // negative argumentCount leaves the count out of the message.
    Q_INVOKABLE void missing(const QString &receiver, const QString &function, int argumentCount = -1) const;
};
