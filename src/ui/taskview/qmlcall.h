#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

// Calls a QML function of an object by name with up to three arguments,
// passed as variants. A missing object (a scene not built yet) ignores the
// call: false. An object without a function of that name and number of
// parameters is a misspelt or removed name: false, with a warning that
// names it, and under tests the end of the process.
namespace QmlCall {

// Says that a call by name found nothing to call on receiver. With
// KESTRUNE_STRICT_QML_CALLS set (the test runs set it) the warning is fatal,
// so a renamed function fails the test that reaches it instead of leaving a
// control that silently does nothing.
void reportMissing(const QString &receiver, const QString &function, int parameterCount);
bool strict();

// The function of that name and number of parameters, or an invalid one.
// The most derived comes first, as for a call by name: a node's QML may
// declare its own function in place of its node type's.
inline QMetaMethod find(const QObject *object, const char *function, int parameterCount)
{
    if (!object)
        return {};
    const QMetaObject *meta = object->metaObject();
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() == function && method.parameterCount() == parameterCount)
            return method;
    }
    return {};
}

inline bool has(const QObject *object, const char *function, int parameterCount)
{
    return find(object, function, parameterCount).isValid();
}

inline bool invoke(QObject *object, const char *function, const QVariantList &arguments = {},
                   QVariant *result = nullptr)
{
    if (!object || arguments.size() > 3)
        return false;
    const QMetaMethod method = find(object, function, int(arguments.size()));
    if (!method.isValid()) {
        const QString receiver = object->objectName().isEmpty() ? QLatin1String(object->metaObject()->className())
                                                                : object->objectName();
        reportMissing(receiver, QLatin1String(function), int(arguments.size()));
        return false;
    }
    QVariant returned;
    // A script function answers a variant; a node type's method may answer
    // nothing, and asking it for a variant would refuse the call.
    const QGenericReturnArgument answer =
        method.returnType() == QMetaType::Void ? QGenericReturnArgument() : Q_RETURN_ARG(QVariant, returned);
    QVariant a = arguments.value(0);
    QVariant b = arguments.value(1);
    QVariant c = arguments.value(2);
    bool ok = false;
    switch (arguments.size()) {
    case 0:
        ok = method.invoke(object, Qt::DirectConnection, answer);
        break;
    case 1:
        ok = method.invoke(object, Qt::DirectConnection, answer, Q_ARG(QVariant, a));
        break;
    case 2:
        ok = method.invoke(object, Qt::DirectConnection, answer, Q_ARG(QVariant, a), Q_ARG(QVariant, b));
        break;
    default:
        ok = method.invoke(object, Qt::DirectConnection, answer, Q_ARG(QVariant, a), Q_ARG(QVariant, b),
                           Q_ARG(QVariant, c));
        break;
    }
    if (result)
        *result = returned;
    return ok;
}

// Calls a public function of object by name as a script call would: the
// first of that name and number of parameters whose parameters the
// arguments convert to (a number to an int, an object to the item type a
// parameter asks for, a kept row to a row). False when none does; the
// caller reports it.
bool invokeAsScript(QObject *object, const QString &function, const QVariantList &arguments,
                    QVariant *result = nullptr);

} // namespace QmlCall
