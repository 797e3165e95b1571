#include "ui/taskview/aiactionmapwidget.h"

#include "app/qmlnames.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "ui/panels/pickeractionobject.h"
#include "ui/taskview/qmlcall.h"

#include <QQuickItem>
#include <QSettings>

namespace {

constexpr char kCloudLoginPicker[] = "cloudLoginPicker";

QObject *rowTitleoptions(const QString &label, const char *action)
{
    return new PickerActionObject(label, QString::fromLatin1(action), QString());
}

QObject *separatorTitleoptions()
{
    return new PickerActionObject(QString(), QStringLiteral("-"), QString());
}

} // namespace

QList<QObject *> AIActionMapWidget::actionBarShowOptionsForSelection(const QString &type, const QString &uid) const
{
    if (type == QLatin1String("P")) {
        if (uid == ReservedUids::kInbox)
            return {};
        // A member without the right to change the project sees less: "0"
        // nothing, "1" only its settings.
        const QString flag = m_model ? m_model->getProjectShareFlagForProjectUID(uid) : QString();
        if (flag == QLatin1String("0"))
            return {};
        if (flag == QLatin1String("1"))
            return {rowTitleoptions(tr("Edit"), "EDIT_PROJECT")};
        return {rowTitleoptions(tr("Edit"), "EDIT_PROJECT"), separatorTitleoptions(), rowTitleoptions(tr("Share Project"), "SHARE_PROJECT"),
                separatorTitleoptions(), rowTitleoptions(tr("Delete Project"), "REMOVE_PROJECT")};
    }
    if (type == QLatin1String("C"))
        return {rowTitleoptions(tr("Edit"), "EDIT_CONTEXT"), separatorTitleoptions(), rowTitleoptions(tr("Delete Context"), "REMOVE_CONTEXT")};
    if (type == QLatin1String("D"))
        return {rowTitleoptions(tr("Edit"), "EDIT_DASHBOARD")};
    return {};
}

void AIActionMapWidget::actionBarShowOptionsForSelectionChanged(const QString &action, const QString &uid)
{
    if (action == QLatin1String("EDIT_PROJECT"))
        callOperation("showLibraryInspector()");
    else if (action == QLatin1String("SHARE_INBOX"))
        cloudShareOrLogin();
    else if (action == QLatin1String("SHARE_PROJECT"))
        cloudShareOrLogin();
    else if (action == QLatin1String("REMOVE_PROJECT"))
        callOperation("deleteProjectFromLibrary(QString)", Q_ARG(QString, uid));
    else if (action == QLatin1String("EDIT_CONTEXT"))
        callOperation("showLibraryInspector()");
    else if (action == QLatin1String("REMOVE_CONTEXT"))
        callOperation("deleteContextFromLibrary(QString)", Q_ARG(QString, uid));
    else if (action == QLatin1String("EDIT_DASHBOARD"))
        callOperation("showLibraryInspector()");
}

void AIActionMapWidget::cloudShareOrLogin()
{
    if (!_sceneRoot)
        return;
    const QString email = QSettings().value(QStringLiteral("prefPrivateCloudEmail"), QString()).toString();
    const QQuickItem *login = sceneItem(kCloudLoginPicker);
    if (login && !email.isEmpty() && login->property("baseTokenValid").toBool())
        callOperation("showShareOnCloudPicker()");
    else
        QmlCall::invoke(_sceneRoot, QmlNames::TaskView::showCloudLoginPicker);
}
