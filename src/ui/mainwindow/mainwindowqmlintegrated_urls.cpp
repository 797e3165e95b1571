// Links of the program's own scheme that other programs open, and links
// dropped on the My Day window's task tabs.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "model/tasks/actionmodel.h"
#include "ui/mainwindow/logging.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

namespace {

// The UID a "uid=" query names, or an empty text when the query does not
// begin with it. The UID runs to the end of the query; a plus left encoded
// once more (as "%2B" inside an already decoded query) counts as a plus.
QString uidFromQuery(const QUrl &url)
{
    const QString query = url.query(QUrl::FullyDecoded);
    if (query.size() < 5 || !query.startsWith(QLatin1String("uid=")))
        return {};
    QString uid = query.mid(4);
    uid.replace(QLatin1String("%2B"), QLatin1String("+"));
    return uid;
}

} // namespace

void MainWindowQMLIntegrated::urlHandlerForCustomScheme(const QUrl &url)
{
    // Links that arrive before the window is ready are not kept for later.
    if (m_startupPrepIsRunning)
        return;
    noteCall("urlHandlerForCustomScheme");
    const QString path = url.path(QUrl::FullyDecoded);
    if (AIActionMapWidget *view = taskView())
        view->hideMyDayPanel();

    if (path == QLatin1String("/addtask")) {
        goToInbox();
        addNewItemAtTopLevelAsDefault();
    } else if (path == QLatin1String("/open")) {
        goToInbox();
    } else if (path == QLatin1String("/complete")) {
        const QString uid = uidFromQuery(url);
        ActionModel *model = m_taskList ? m_taskList->model() : nullptr;
        const QString projectUID = uid.isEmpty() || !model ? QString() : model->getProjectUIDForActionUID(uid);
        if (projectUID.isEmpty()) {
            goToInbox();
            return;
        }
        goToProject(projectUID);
        // Navigation has replaced the shown model: ask the new one.
        ActionModel *shown = m_taskList->model();
        const QModelIndex index = shown ? shown->indexForUID(uid, QString()) : QModelIndex();
        if (index.isValid() && taskView())
            taskView()->completeItemAtIndex(index, false);
        reloadReminders();
    } else if (path == QLatin1String("/openproject")) {
        const QString uid = uidFromQuery(url);
        if (uid.isEmpty())
            goToInbox();
        else
            goToProject(uid);
    } else if (path == QLatin1String("/add")) {
        // The add links of reports and CSV exports: a new inbox task named
        // by the link, read by the task list's own link reader.
        if (m_taskList) {
            QUrl addLink(QStringLiteral("kestrune:///add"));
            addLink.setQuery(url.query(QUrl::FullyEncoded), QUrl::StrictMode);
            const QString uid = m_taskList->addNewItem(addLink, QString());
            qCDebug(lcUiMainwindow) << "task added from a link:" << uid;
        }
        goToInbox();
    }
}

void MainWindowQMLIntegrated::dropURLOnMap(int x, int y, const QString &uri, const QString &urlname,
                                           const QString &projectUID, int modelType, const QString &comment)
{
    if (AIActionMapWidget *view = taskView())
        view->dropURLOnMap(x, y, uri, urlname, projectUID, modelType, comment);
}
