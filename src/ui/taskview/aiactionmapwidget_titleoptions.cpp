// The title bar's options list: the rows of the options picker of the action
// bar and what a choice in it runs, with the cloud share or log-in step.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/commandsurfaces.h"
#include "ui/taskview/aiactionmapwidget_p.h"

#include "app/qmlnames.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "ui/panels/pickeractionobject.h"
#include "ui/taskview/qmlcall.h"

#include <QQuickItem>
#include <QSettings>

using TaskViewPrivate::pickerRow;
using TaskViewPrivate::pickerSeparator;

namespace {

constexpr char kCloudLoginPicker[] = "cloudLoginPicker";

} // namespace

// The type picks the rows, and a type other than P, C or D gets an empty list; the uid matters
// only for projects. The second argument of each pickerRow is the action that
// actionBarShowOptionsForSelectionChanged() compares letter by letter, so a renamed action has to
// change in both methods.
QList<QObject *> TaskViewSurfaceFace::actionBarShowOptionsForSelection(const QString &type, const QString &uid) const
{
    if (type == QLatin1String("P")) {
        if (uid == ReservedUids::kInbox)
            return {};
        // A member without the right to change the project sees less: "0"
        // nothing, "1" only its settings.
        const QString flag = m_model ? m_model->getProjectShareFlagForProjectUID(uid) : QString();
        // Without a model the flag is a null string, which equals neither "0" nor "1", so the full
        // list of rows further down is returned.
        if (flag == QLatin1String("0"))
            return {};
        if (flag == QLatin1String("1"))
            return {pickerRow(AIActionMapWidget::tr("Edit"), "EDIT_PROJECT")};
        return {pickerRow(AIActionMapWidget::tr("Edit"), "EDIT_PROJECT"), pickerSeparator(), pickerRow(AIActionMapWidget::tr("Share Project"), "SHARE_PROJECT"),
                pickerSeparator(), pickerRow(AIActionMapWidget::tr("Delete Project"), "REMOVE_PROJECT")};
    }
    if (type == QLatin1String("C"))
        return {pickerRow(AIActionMapWidget::tr("Edit"), "EDIT_CONTEXT"), pickerSeparator(), pickerRow(AIActionMapWidget::tr("Delete Context"), "REMOVE_CONTEXT")};
    if (type == QLatin1String("D"))
        return {pickerRow(AIActionMapWidget::tr("Edit"), "EDIT_DASHBOARD")};
    return {};
}

// An action that matches no branch does nothing. The operations are named by strings, so the
// compiler does not notice when one is renamed elsewhere. Only the two delete operations receive
// the uid; the edit and share branches do not use it.
void TaskViewSurfaceFace::actionBarShowOptionsForSelectionChanged(const QString &action, const QString &uid)
{
    if (action == QLatin1String("EDIT_PROJECT"))
        self().m_commands->callOperation("showLibraryInspector()");
    else if (action == QLatin1String("SHARE_INBOX"))
        cloudShareOrLogin();
    else if (action == QLatin1String("SHARE_PROJECT"))
        cloudShareOrLogin();
    else if (action == QLatin1String("REMOVE_PROJECT"))
        self().m_commands->callOperation("deleteProjectFromLibrary(QString)", Q_ARG(QString, uid));
    else if (action == QLatin1String("EDIT_CONTEXT"))
        self().m_commands->callOperation("showLibraryInspector()");
    else if (action == QLatin1String("REMOVE_CONTEXT"))
        self().m_commands->callOperation("deleteContextFromLibrary(QString)", Q_ARG(QString, uid));
    else if (action == QLatin1String("EDIT_DASHBOARD"))
        self().m_commands->callOperation("showLibraryInspector()");
}

void TaskViewSurfaceFace::cloudShareOrLogin()
{
    if (!_sceneRoot)
        return;
    // A key that was never stored reads as an empty string, which leads to the log-in picker
    // below.
    const QString email = QSettings().value(QStringLiteral("prefPrivateCloudEmail"), QString()).toString();
    const QQuickItem *login = sceneItem(kCloudLoginPicker);
    // Sharing needs the picker item, a stored email and a valid token together; if one is lacking,
    // the log-in picker opens instead. The item is tested first because its property is read last,
    // and a property it does not have reads as false.
    if (login && !email.isEmpty() && login->property("baseTokenValid").toBool())
        self().m_commands->callOperation("showShareOnCloudPicker()");
    else
        QmlCall::invoke(_sceneRoot, QmlNames::TaskView::showCloudLoginPicker);
}
