#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QVariant>
#include <QVariantList>

// Calls a QML function of an object by name with up to three arguments,
// passed as variants. An object without a function of that name and
// number of parameters ignores the call: false, and no warning.
namespace QmlCall {

inline bool has(const QObject *object, const char *function, int parameterCount)
{
    if (!object)
        return false;
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() == function && method.parameterCount() == parameterCount)
            return true;
    }
    return false;
}

inline bool invoke(QObject *object, const char *function, const QVariantList &arguments = {},
                   QVariant *result = nullptr)
{
    if (arguments.size() > 3 || !has(object, function, arguments.size()))
        return false;
    QVariant returned;
    QVariant a = arguments.value(0);
    QVariant b = arguments.value(1);
    QVariant c = arguments.value(2);
    bool ok = false;
    switch (arguments.size()) {
    case 0:
        ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, returned));
        break;
    case 1:
        ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, returned), Q_ARG(QVariant, a));
        break;
    case 2:
        ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, returned), Q_ARG(QVariant, a),
                                       Q_ARG(QVariant, b));
        break;
    default:
        ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, returned), Q_ARG(QVariant, a),
                                       Q_ARG(QVariant, b), Q_ARG(QVariant, c));
        break;
    }
    if (result)
        *result = returned;
    return ok;
}

} // namespace QmlCall
