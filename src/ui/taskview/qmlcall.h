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
    if (!object || arguments.size() > 3)
        return false;
    if (!has(object, function, arguments.size())) {
        const QString receiver = object->objectName().isEmpty() ? QLatin1String(object->metaObject()->className())
                                                                : object->objectName();
        reportMissing(receiver, QLatin1String(function), arguments.size());
        return false;
    }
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
