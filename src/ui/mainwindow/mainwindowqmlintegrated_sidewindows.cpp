// The note editors (inside the main window or floating, one per item), the
// task and library detail panels, the quick-add window and its popover, and
// the About window.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/aiaboutdialog.h"
#include "app/windowplacement.h"
#include "app/xahelper.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "ui/mainwindow/logging.h"
#include "ui/panels/aicommentinspector.h"
#include "ui/panels/aicommentinspectorhandler.h"
#include "ui/panels/aiquickaddinspector.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/tasklist/aiprojectdockcontextmenuproxy.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSettings>
#include <QTimer>
#include <QWindow>

namespace {

// Where a quick add lands when no other list is chosen: the fallback for the quick-add window and
// the fixed target of the popover.
const QString kInboxSidewindows = ReservedUids::kInbox;

// The setting is read afresh at each call, so a change counts from the next time a note is opened
// or closed. A missing key means floating windows.
bool commentEditorInplace()
{
    return QSettings().value(QStringLiteral("displayCommentEditorInplace"), false).toBool();
}

} // namespace

// Item types are 0 for a task, 1 for a project and 2 for a context. Depending on the setting, the
// note goes to the one editor inside the main window or to a floating window. Floating windows are
// kept by UID in m_openCommentWindows, so asking twice for the same item raises its window instead
// of making a second one.
void MainWindowQMLIntegrated::showCommentInspector(const QString &uid, int itemType)
{
    noteCall("showCommentInspector");
    if (commentEditorInplace()) {
        loadAppCommentInspector(uid, itemType);
        return;
    }
    // The lookup gives null both for a UID that was never opened and for a window that has since
    // been destroyed, because the map holds QPointers. Both cases go on to make a new window.
    if (AICommentInspector *open = m_openCommentWindows.value(uid)) {
        // The user asked for the note: the keys go to it, not on to the list
        // behind, where a typed letter is a command (x completes the task).
        open->showActive();
        return;
    }
    AIActionMapWidget *view = taskView();
    ActionModel *model = view ? view->activeModel() : nullptr;
    if (!model)
        return;
    // Checked before the window is made, so an unknown type leaves nothing to clean up. It also
    // lets the last else below stand for type 0 alone.
    if (itemType < 0 || itemType > 2)
        return;

    auto *window = new AICommentInspector();
    connect(window, &AICommentInspector::closeRequested, this, &MainWindowQMLIntegrated::closeCommentInspector);
    connect(window, &AICommentInspector::taskCommentUpdated, this, &MainWindowQMLIntegrated::taskDataChanged);
    connect(window, &AICommentInspector::projectCommentUpdated, this, &MainWindowQMLIntegrated::projectDataChanged);
    connect(window, &AICommentInspector::contextCommentUpdated, this, &MainWindowQMLIntegrated::contextDataChanged);
    // The model, the anchor and the read-only state are all set before one of the show calls below
    // puts the note on screen.
    window->setModel(model);
    window->setPlacementAnchor(qobject_cast<QWindow *>(m_rootObject.data()));
    // A note of a project shared with read access only is shown, not edited.
    if (itemType == 0)
        window->setReadOnly(XAHelper::isProjectReadOnly(model, false, model->getProjectUIDForActionUID(uid)));
    else if (itemType == 1)
        window->setReadOnly(XAHelper::isProjectReadOnly(model, false, uid));
    if (itemType == 2)
        window->showForContext(uid, true);
    else if (itemType == 1)
        window->showForProject(uid, true);
    else
        window->showForTask(uid, true);
    // This entry is what closeCommentInspector later finds by UID and what a repeated request
    // raises.
    m_openCommentWindows.insert(uid, window);
    // The window follows the shown list's model from now on.
    addCommentInspector(window);
}

void MainWindowQMLIntegrated::showCommentInspector(const QString &uid)
{
    showCommentInspector(uid, 0);
}

void MainWindowQMLIntegrated::showCommentInspectorForProject(const QString &uid)
{
    showCommentInspector(uid, 1);
}

void MainWindowQMLIntegrated::showCommentInspectorForContext(const QString &uid)
{
    showCommentInspector(uid, 2);
}

// Looks the editor up through its loader each time instead of keeping a pointer, since loading and
// unloading replace the loader's item. Returns null without a root object, without the loader or
// while nothing is loaded, so callers must check.
QObject *MainWindowQMLIntegrated::inWindowCommentEditor() const
{
    if (!m_rootObject)
        return nullptr;
    QObject *loader = m_rootObject->findChild<QObject *>(QStringLiteral("applicationCommentInspector_"));
    return loader ? loader->property("item").value<QObject *>() : nullptr;
}

// Works in a fixed order: QML is told to load the editor, the note is read from the model, the
// handler gets the editor and then the note, and last come the read-only flag and the focus.
void MainWindowQMLIntegrated::loadAppCommentInspector(const QString &uid, int itemType)
{
    noteCall("loadAppCommentInspector");
    m_inWindowCommentUID = uid;
    m_inWindowCommentType = itemType;
    // Must come before inWindowCommentEditor() below, which finds an item only once the loader has
    // made one.
    if (m_rootObject)
        QMetaObject::invokeMethod(m_rootObject, "loadCommentInspector");

    // Without a model the note stays empty and the editor opens as editable.
    ActionModel *model = m_taskList ? m_taskList->model() : nullptr;
    QString note;
    if (model) {
        if (itemType == 0)
            note = model->getItemHTMLCommentForItemUID(uid);
        else if (itemType == 1)
            note = model->getProjectCommentForProjectUID(uid);
        else if (itemType == 2)
            note = model->getContextCommentForContextUID(uid);
    }

    QObject *editor = inWindowCommentEditor();
    if (!editor)
        return;
    m_commentHandler->setEditorItem(editor);
    m_commentHandler->loadComment(note, uid, itemType);

    // A task takes its read-only state from the project it belongs to, a project from itself.
    // Contexts are not checked and stay editable.
    bool readOnly = false;
    if (model && (itemType == 0 || itemType == 1)) {
        const QString project = itemType == 0 ? model->getProjectUIDForActionUID(uid) : uid;
        readOnly = XAHelper::isProjectReadOnly(model, true, project);
    }
    editor->setProperty("itemIsReadOnly", readOnly);
    QMetaObject::invokeMethod(editor, "activateInputFocus");
    if (note.isEmpty())
        QMetaObject::invokeMethod(editor, "setupInputForEmptyComment");
}

void MainWindowQMLIntegrated::loadAppCommentInspector(const QString &uid)
{
    loadAppCommentInspector(uid, 0);
}

// Returns true only when a changed text was accepted by the model. A missing editor or model, an
// empty UID, a read-only item, an unchanged text and an unknown type all give false without
// writing, so callers may call it before every unload without checking first.
bool MainWindowQMLIntegrated::saveInWindowComment()
{
    QObject *editor = inWindowCommentEditor();
    ActionModel *model = m_taskList ? m_taskList->model() : nullptr;
    if (!editor || !model)
        return false;
    // Type, UID and text are all read from the editor itself, not from m_inWindowCommentUID, so
    // the text is written to the item the editor says it belongs to.
    const int itemType = editor->property("itemType").toInt();
    const QString uid = editor->property("itemUID").toString();
    const QString text = editor->property("itemComment").toString();
    if (uid.isEmpty() || editor->property("itemIsReadOnly").toBool())
        return false;
    // The view is needed only to refresh the settings inspector; without it the note is still
    // saved.
    AIActionMapWidget *view = taskView();
    if (itemType == 2) {
        // The comparison comes first, so an unchanged note never reaches the setter and triggers
        // no refresh.
        if (text == model->getContextCommentForContextUID(uid) || !model->setContextCommentForContextUID(uid, text))
            return false;
        if (view)
            view->reloadValuesForContextSettingsInspector();
        return true;
    }
    if (itemType == 1) {
        if (text == model->getProjectCommentForProjectUID(uid) || !model->setProjectCommentForProjectUID(uid, text))
            return false;
        if (view)
            view->reloadValuesForProjectSettingsInspector();
        return true;
    }
    if (itemType != 0 || text == model->getItemHTMLCommentForItemUID(uid))
        return false;
    // The task is looked up by its UID in the model shown now: the list may
    // have been reloaded since the editor opened.
    return model->setHTMLNoteForUID(uid, text);
}

void MainWindowQMLIntegrated::hideCommentInspector()
{
    noteCall("hideCommentInspector");
    // Saving reads the editor's properties, so it has to happen before the unload.
    saveInWindowComment();
    // The unload waits for the event loop, so a handler in the editor that led here can return
    // before its item goes away.
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::unloadAppCommentInspector);
}

// Does not save: text not yet written must go through saveInWindowComment() first, as both callers
// here do.
void MainWindowQMLIntegrated::unloadAppCommentInspector()
{
    noteCall("unloadAppCommentInspector");
    m_inWindowCommentUID.clear();
    if (m_rootObject)
        QMetaObject::invokeMethod(m_rootObject, "unloadCommentInspector");
}

// Closes in two independent parts: the in-window editor, whatever UID is passed, and then the
// floating window registered for this UID. The first part does not return early, so both can
// happen in one call.
void MainWindowQMLIntegrated::closeCommentInspector(const QString &uid)
{
    noteCall("closeCommentInspector");
    // Switching the setting while editors are open must not lose a note:
    // the in-window text is written first, and the floating windows are
    // closed and saved whatever the setting says now.
    if (commentEditorInplace() && inWindowCommentEditor()) {
        saveInWindowComment();
        unloadAppCommentInspector();
    }
    // Taking the entry out at once means that reopening the same note makes a new window instead
    // of raising the one about to be deleted.
    QPointer<AICommentInspector> window = m_openCommentWindows.take(uid);
    if (!window)
        return;
    // Saved before the disconnects, so an update signal sent while saving still reaches this
    // controller.
    window->saveCachedUpdate();
    disconnect(window, &AICommentInspector::closeRequested, this, &MainWindowQMLIntegrated::closeCommentInspector);
    disconnect(window, &AICommentInspector::projectCommentUpdated, this, &MainWindowQMLIntegrated::projectDataChanged);
    disconnect(window, &AICommentInspector::contextCommentUpdated, this, &MainWindowQMLIntegrated::contextDataChanged);
    m_closingCommentWindows.insert(uid, window);
    // The close request can come from the window's own signal, and deleting the sender inside its
    // signal would pull it away in mid-call. The delay lets that call finish.
    QTimer::singleShot(100, this, &MainWindowQMLIntegrated::_closeCommentInspector);
}

// Deletes every waiting window, not just the one whose timer fired. With one closed at 0 ms and
// another at 60 ms, both go at 100 ms, and the timer at 160 ms finds an empty map and does
// nothing.
void MainWindowQMLIntegrated::_closeCommentInspector()
{
    // The map is copied and cleared first, so the loop does not depend on it if a destructor leads
    // back here. A window already gone is a null pointer, which delete ignores.
    const QMap<QString, QPointer<AICommentInspector>> closing = m_closingCommentWindows;
    m_closingCommentWindows.clear();
    for (const QPointer<AICommentInspector> &window : closing)
        delete window.data();
}

// Unlike closeCommentInspector, this deletes without the 100 ms wait, and it takes along windows
// still waiting from earlier closes.
void MainWindowQMLIntegrated::closeAllCommentInspectors()
{
    noteCall("closeAllCommentInspectors");
    // The loop walks a copy, because a close request arriving during hide() would remove entries
    // from the member map.
    const QMap<QString, QPointer<AICommentInspector>> open = m_openCommentWindows;
    for (auto it = open.cbegin(); it != open.cend(); ++it) {
        AICommentInspector *window = it.value();
        if (!window)
            continue;
        window->hide();
        disconnect(window, &AICommentInspector::closeRequested, this, &MainWindowQMLIntegrated::closeCommentInspector);
        disconnect(window, &AICommentInspector::projectCommentUpdated, this, &MainWindowQMLIntegrated::projectDataChanged);
        disconnect(window, &AICommentInspector::contextCommentUpdated, this, &MainWindowQMLIntegrated::contextDataChanged);
        m_closingCommentWindows.insert(it.key(), window);
    }
    m_openCommentWindows.clear();
    _closeCommentInspector();
}

void MainWindowQMLIntegrated::toggleActionDetailsWindow()
{
    if (AIActionMapWidget *view = taskView())
        view->toggleTaskInspector();
}

void MainWindowQMLIntegrated::showActionDetailsWindow(bool startEdit)
{
    Q_UNUSED(startEdit)
    if (AIActionMapWidget *view = taskView())
        view->showTaskInspector();
}

void MainWindowQMLIntegrated::showActionDetailsWindow()
{
    showActionDetailsWindow(false);
}

void MainWindowQMLIntegrated::showCollectionDetailsEditor()
{
    AIActionMapWidget *view = taskView();
    if (!view)
        return;
    // From the library's menu, the settings asked for are those of the
    // project or context the menu was opened on, which need not be the list
    // shown: that entry is shown first, as a click on it shows it.
    const AIProjectDockContextMenuProxy *libraryMenu = m_taskList ? m_taskList->libraryContextMenuProxy() : nullptr;
    const int tab = view->selectedLibraryTab();
    // sender() is the menu only when one of its signals called this slot. A direct call skips the
    // switch and shows the settings of the current list.
    if (libraryMenu && sender() == libraryMenu && (tab == 1 || tab == 2)) {
        const QString uid = libraryMenu->currentUID();
        if (!uid.isEmpty() && uid != view->currentModelUID())
            projectSelectionChanged(view->selectedLibraryTypeIdentifier(), uid);
    }
    view->showLibraryInspector();
}

void MainWindowQMLIntegrated::toggleQuickAddWindow()
{
    // Until the window is drawn there is nothing to hide: each press says
    // again that it is not there yet.
    if (AIQuickAddInspector::showsWindow() && m_quickAddWindow && m_quickAddWindow->isVisible())
        m_quickAddWindow->hide();
    else
        showQuickAddWindow();
}

void MainWindowQMLIntegrated::showQuickAddWindow()
{
    noteCall("showQuickAddWindow");
    if (!m_quickAddWindow)
        return;
    // The inbox stays the target unless the library selection is of type P or S, has a UID and can
    // be written to. A selected project with read access only therefore sends the new task to the
    // inbox.
    QString target = kInboxSidewindows;
    AIActionMapWidget *view = taskView();
    if (view) {
        const QString type = view->selectedLibraryTypeIdentifier();
        const QString selected = view->selectedLibraryUID();
        ActionModel *model = m_taskList ? m_taskList->model() : nullptr;
        if ((type == QLatin1String("P") || type == QLatin1String("S")) && !selected.isEmpty()
            && !XAHelper::isProjectReadOnly(model, false, selected))
            target = selected;
    }
    m_quickAddWindow->showForProject(target, true, 0, 0, false);
    if (!AIQuickAddInspector::showsWindow())
        showNotYetNotice(tr("The quick-add window is not available yet."));
}

void MainWindowQMLIntegrated::toggleQuickAddPopover(int x, int y)
{
    // The position is kept in members because the delayed slot takes no arguments. Two calls
    // within 10 ms still toggle twice, both with the later position.
    m_popoverX = x;
    m_popoverY = y;
    QTimer::singleShot(10, this, &MainWindowQMLIntegrated::_toggleQuickAddPopover);
}

void MainWindowQMLIntegrated::_toggleQuickAddPopover()
{
    // Made and connected only when no popover exists yet. Connecting on each toggle would add a
    // typed task once per connection.
    if (!m_quickAddPopover) {
        m_quickAddPopover = new AIQuickAddInspector(1, nullptr);
        m_quickAddPopover->setObjectName(QStringLiteral("quickAddPopover"));
        if (m_taskList) {
            connect(m_quickAddPopover, &AIQuickAddInspector::quickAddTask, m_taskList, &AIActionDockWidget::addNewQuickTask);
            // List input typed into the popover reaches the list as well.
            connect(m_quickAddPopover, &AIQuickAddInspector::quickAddList, m_taskList, &AIActionDockWidget::addNewQuickList);
        }
    }
    if (m_quickAddPopover->isVisible()) {
        m_quickAddPopover->hide();
        return;
    }
    // Set at each showing, since the list may have changed its model since the last one.
    m_quickAddPopover->setModel(m_taskList ? m_taskList->model() : nullptr);
    m_quickAddPopover->showForProject(kInboxSidewindows, true, m_popoverX, m_popoverY, true);
    if (!AIQuickAddInspector::showsWindow())
        showNotYetNotice(tr("The quick-add window is not available yet."));
}

void MainWindowQMLIntegrated::showCloudSyncPreferences()
{
    showPreferences(QStringLiteral("NETWORK"));
}

void MainWindowQMLIntegrated::about()
{
    // The dialog is built and placed once, then kept; later calls only show it again.
    if (!m_aboutDialog) {
        m_aboutDialog = new AIAboutDialog();
        m_aboutDialog->setHandlerObject(taskView());
        m_aboutDialog->initPropertiesForQML();
        m_aboutDialog->createPropertiesView();
        WindowPlacement::placeInside(m_aboutDialog, qobject_cast<QWindow *>(m_rootObject.data()));
    }
    m_aboutDialog->show();
}

void MainWindowQMLIntegrated::closeInputPicker()
{
    if (m_quickAddWindow)
        m_quickAddWindow->closeAllPicker();
    if (m_taskList)
        m_taskList->closeAllPicker();
    if (AIActionMapWidget *view = taskView())
        view->hideContextMenu();
}

// Narrower than closeInputPicker: the task list's pickers and the view's context menu are left as
// they are.
void MainWindowQMLIntegrated::mapRequestsClosePicker()
{
    if (m_quickAddWindow)
        m_quickAddWindow->closeAllPicker();
}
