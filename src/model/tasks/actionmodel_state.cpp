#include "model/tasks/actionmodel.h"

#include "app/clock.h"
#include "data/xadbhelper.h"

void ActionModel::checkAndMarkAsDeleted(QString uid)
{
    if (uid.isEmpty() || XADBHelper::isReservedUID(uid))
        return;
    const QString now =
        Clock::nowUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
    // Only a live row goes to the trash; the condition sits in the UPDATE,
    // so a trashed or missing task writes nothing and logs nothing.
    writeWithLog(QStringLiteral("UPDATE"), QStringLiteral("aiitems"),
                 QStringLiteral("update aiitems set deleted_flag=1, deleted_dt=? where uid=?"
                                " and (deleted_flag is null or deleted_flag=0)"),
                 {now, uid}, uid);
}
