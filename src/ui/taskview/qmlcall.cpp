// The loud end of calls by name between C++ and QML: what happens when the
// name finds nothing.
#include "ui/taskview/qmlcall.h"

#include "ui/taskview/logging.h"

namespace QmlCall {

bool strict()
{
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
    const QString message =
        QStringLiteral("%1 has no function %2%3; the call does nothing").arg(receiver, function, taking);
    if (strict())
        qFatal("%s", qPrintable(message));
    qCWarning(lcUiTaskview).noquote() << message;
}

} // namespace QmlCall
