// The read-only test asks the task model for the user's membership of a
// shared project and tells the user through the application's dialogs.
#include "app/xahelper.h"

#include "app/xaqmlhelper.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"

#include <QCoreApplication>

// A null model or a reserved UID counts as writable and never opens the dialog. Otherwise the
// model's member type decides.
bool XAHelper::isProjectReadOnly(ActionModel *model, bool displayWarningDialog, const QString &uid)
{
    if (!model || ReservedUids::isReservedUid(uid))
        return false;
    return _isProjectReadOnlyProcessMemberType(
        model->getProjectMemberTypeForSharedProjectUID(uid), displayWarningDialog);
}

// Member type 0 alone means read-only; other values return before any dialog is built.
bool XAHelper::_isProjectReadOnlyProcessMemberType(int memberType, bool displayWarningDialog)
{
    if (memberType != 0)
        return false;
    // The dialog merely informs: its result is discarded, and the answer is true whether or not it
    // was shown.
    if (displayWarningDialog) {
        XAQMLHelper dialogs;
        const QString title = QCoreApplication::translate("XAHelper", "Read Only Access");
        (void)dialogs.execDialogForApplication(
            title, title,
            QCoreApplication::translate(
                "XAHelper",
                "This is a Shared Project. The Project Owner has allowed you to read, but not "
                "update tasks directly. For task updates contact the Project Owner."),
            QString(), QString(), QString(), QCoreApplication::translate("XAHelper", "Close"));
    }
    return true;
}
