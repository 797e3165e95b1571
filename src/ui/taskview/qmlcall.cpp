// The loud end of calls by name between C++ and QML: what happens when the
// name finds nothing.
#include "ui/taskview/qmlcall.h"

#include "ui/taskview/logging.h"

#include <QModelIndex>
#include <QPersistentModelIndex>

#include <array>

namespace {

// QMetaMethod::invoke takes at most ten arguments. The arrays in invokeAsScript have this size,
// and its call passes every slot, so the two must change together.
constexpr int kMostArguments = 10;

// value as a parameter of the given type, as the script engine hands it on:
// false when it cannot be one.
bool asParameter(const QVariant &value, int type, QVariant *parameter)
{
    if (type == QMetaType::QVariant || value.userType() == type) {
        *parameter = value;
        return true;
    }
    // A missing argument is the parameter's empty value.
    if (!value.isValid()) {
        *parameter = QVariant(type, nullptr);
        return true;
    }
    // A null value becomes a null pointer of the wanted type. An object of another class is
    // refused, and so is a value that holds something other than a QObject.
    if (QMetaType::typeFlags(type) & QMetaType::PointerToQObject) {
        QObject *object = value.isNull() ? nullptr : qvariant_cast<QObject *>(value);
        const QMetaObject *wanted = QMetaType::metaObjectForType(type);
        if (object && wanted && !object->metaObject()->inherits(wanted))
            return false;
        if (!object && !value.isNull())
            return false;
        *parameter = QVariant(type, &object);
        return true;
    }
    // The nodes keep their row as a kept index.
    if (type == QMetaType::QModelIndex && value.userType() == qMetaTypeId<QPersistentModelIndex>()) {
        *parameter = QVariant::fromValue(QModelIndex(value.value<QPersistentModelIndex>()));
        return true;
    }
    // convert() changes the variant in place, so it works on a copy. For an int parameter the text
    // "7" becomes 7, while "abc" fails and rules the function out.
    QVariant converted = value;
    if (!converted.convert(type))
        return false;
    *parameter = converted;
    return true;
}

} // namespace

namespace QmlCall {

bool strict()
{
    // The environment is read at the first call and the answer kept, so setting the variable later
    // has no effect. Unset, empty and "0" mean off; any other text, even "false", means on.
    static const bool enabled = [] {
        const QByteArray value = qgetenv("KESTRUNE_STRICT_QML_CALLS");
        return !value.isEmpty() && value != "0";
    }();
    return enabled;
}

void reportMissing(const QString &receiver, const QString &function, int parameterCount)
{
    const QString taking = parameterCount < 0 ? QString()
                                              : QStringLiteral(" taking %1 argument(s)").arg(parameterCount);
    // The three texts go in with one arg() call, so a percent sign inside a name is not taken for
    // a place marker. With a count of 2 the message reads "... has no function ... taking 2
    // argument(s); ...".
    const QString message =
        QStringLiteral("%1 has no function %2%3; the call does nothing").arg(receiver, function, taking);
    if (strict())
        qFatal("%s", qPrintable(message));
    qCWarning(lcUiTaskview).noquote() << message;
}

// Tries the candidates one by one and calls the first that fits. On false, result is left
// untouched; after a function that returns nothing it holds an invalid variant.
bool invokeAsScript(QObject *object, const QString &function, const QVariantList &arguments, QVariant *result)
{
    if (!object || arguments.size() > kMostArguments)
        return false;
    const QByteArray name = function.toLatin1();
    const QMetaObject *meta = object->metaObject();
    // Counting down meets the methods of the most derived class first, so a redeclared function
    // wins over the inherited one. Signals and non-public methods are passed over.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name || method.parameterCount() != arguments.size()
            || method.access() != QMetaMethod::Public
            || (method.methodType() != QMetaMethod::Slot && method.methodType() != QMetaMethod::Method))
            continue;
        std::array<QVariant, kMostArguments> values;
        bool fits = true;
        for (int p = 0; p < arguments.size() && fits; ++p)
            fits = asParameter(arguments.at(p), method.parameterType(p), &values[size_t(p)]);
        // An overload whose parameters do not fit is no failure yet: another of the same name and
        // count may follow.
        if (!fits)
            continue;
        const QList<QByteArray> types = method.parameterTypes();
        // These only point into values, which therefore has to live until the call below has
        // returned.
        std::array<QGenericArgument, kMostArguments> passed;
        for (int p = 0; p < arguments.size(); ++p) {
            // A variant parameter takes the variant itself, any other the value inside it.
            const void *data = method.parameterType(p) == QMetaType::QVariant
                                   ? static_cast<const void *>(&values[size_t(p)])
                                   : values[size_t(p)].constData();
            passed[size_t(p)] = QGenericArgument(types.at(p).constData(), data);
        }
        QVariant returned;
        QGenericReturnArgument answer;
        // A variant answer is written into returned itself. For any other type returned is first
        // made a value of that type, an int 0 for example, and the call writes over its storage.
        // For void the answer stays empty.
        const int returnType = method.returnType();
        if (returnType == QMetaType::QVariant) {
            answer = QGenericReturnArgument("QVariant", &returned);
        } else if (returnType != QMetaType::Void && returnType != QMetaType::UnknownType) {
            returned = QVariant(returnType, nullptr);
            answer = QGenericReturnArgument(method.typeName(), returned.data());
        }
        // The call runs at once in this thread, so the answer is there when it returns. Unused
        // slots stay empty and end the argument list. A refused call gives up without trying
        // another overload.
        if (!method.invoke(object, Qt::DirectConnection, answer, passed[0], passed[1], passed[2], passed[3],
                           passed[4], passed[5], passed[6], passed[7], passed[8], passed[9]))
            return false;
        if (result)
            *result = returned;
        return true;
    }
    return false;
}

} // namespace QmlCall
