// The Edit menu's text commands, routed to the editor that is open: the
// current node's title editor first, then the task inspector. Without a
// current node no editor is asked at all. Also the starts of inline edits,
// the side overlays and the preparation for another list.
// The bodies belong to the node interaction (nodeinteraction.h); the view's
// members at the end of the file hand on to them.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeinteraction.h"

#include "app/qmlnames.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "sync/cloud/aicloudlogininspectorhandler.h"
#include "ui/taskview/qmlcall.h"
#include "ui/taskview/nodeitem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTimer>

namespace {

namespace names = QmlNames::TaskView;

// A failed call and an answer of false look the same to the caller: both give false. The node and
// the inspector can therefore be asked in turn without separate error handling.
bool askBool(QQuickItem *editor, const char *function)
{
    QVariant answer;
    return QmlCall::invoke(editor, function, {}, &answer) && answer.toBool();
}

// A failed call gives an empty string, which selectedText() and cutSelectedText() treat as no
// selection.
QString askText(QQuickItem *editor, const char *function)
{
    QVariant answer;
    return QmlCall::invoke(editor, function, {}, &answer) ? answer.toString() : QString();
}

// Accepts null, so callers can pass the result of inspectorItem() unchecked. An item without an
// isEditing property counts as not editing, because an invalid QVariant converts to false.
bool editorIsEditing(const QQuickItem *editor)
{
    return editor && editor->property("isEditing").toBool();
}

// Setting an empty string still replaces what the clipboard held, so callers that must keep the
// old content check the text first.
void putOnClipboard(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace

QQuickItem *AIActionMapWidget::NodeInteraction::inspectorItem() const
{
    return m_view.sceneItem(names::inspector);
}

// ---- Text commands -------------------------------------------------------------

bool AIActionMapWidget::NodeInteraction::hasSelectedText() const
{
    // Once setTextEditStandIn() has been called, its values answer before the scene is looked at,
    // so this works without a current node.
    if (m_textEditStandIn.stated)
        return m_textEditStandIn.selectedText;
    QQuickItem *node = currentItem();
    if (!node)
        return false;
    // Asks for a selection, not for isEditing: a node without selected text passes the question on
    // to the inspector.
    if (askBool(node, "hasSelectedText"))
        return true;
    QQuickItem *inspector = inspectorItem();
    return inspector && askBool(inspector, "hasSelectedText");
}

QString AIActionMapWidget::NodeInteraction::selectedText() const
{
    QQuickItem *node = currentItem();
    if (!node)
        return {};
    // Emptiness decides the fallback: the inspector is asked only when the node returned no text.
    const QString text = askText(node, "selectedText");
    if (!text.isEmpty())
        return text;
    QQuickItem *inspector = inspectorItem();
    return inspector ? askText(inspector, "selectedText") : QString();
}

void AIActionMapWidget::NodeInteraction::copySelectedText()
{
    // The check keeps the clipboard untouched when nothing is selected.
    if (hasSelectedText())
        putOnClipboard(selectedText());
}

void AIActionMapWidget::NodeInteraction::cutSelectedText()
{
    QQuickItem *node = currentItem();
    if (!node)
        return;
    // The text is read before it is deleted, since afterwards the editor has no selection left to
    // return. With "milk" selected in the title "Buy milk", text becomes "milk", the editor is
    // told to delete it, and "milk" goes to the clipboard.
    QString text;
    if (askBool(node, "hasSelectedText")) {
        text = askText(node, "selectedText");
        QmlCall::invoke(node, "deleteSelectedText");
    } else if (QQuickItem *inspector = inspectorItem()) {
        text = askText(inspector, "selectedText");
        QmlCall::invoke(inspector, "deleteSelectedText");
    }
    // An empty result, from no selection or a failed call, must not wipe what the user copied
    // earlier.
    if (!text.isEmpty())
        putOnClipboard(text);
}

void AIActionMapWidget::NodeInteraction::pasteText()
{
    QQuickItem *node = currentItem();
    if (!node)
        return;
    const QString text = QGuiApplication::clipboard() ? QGuiApplication::clipboard()->text() : QString();
    // Pasting goes by isEditing where cutting goes by the selection, because text can be inserted
    // at a cursor with nothing selected. The return keeps one paste from landing in both editors.
    if (editorIsEditing(node)) {
        QmlCall::invoke(node, "pasteText", {text});
        return;
    }
    QQuickItem *inspector = inspectorItem();
    if (editorIsEditing(inspector))
        QmlCall::invoke(inspector, "pasteText", {text});
}

// Unlike the copy and cut commands this takes any text as it comes, so an empty string replaces
// the clipboard's content too.
void AIActionMapWidget::NodeInteraction::copyTextToClipboard(const QString &text)
{
    putOnClipboard(text);
}

bool AIActionMapWidget::NodeInteraction::isUndoTextAvailable() const
{
    if (m_textEditStandIn.stated)
        return m_textEditStandIn.undoText;
    QQuickItem *node = currentItem();
    if (!node)
        return false;
    // The open editor alone answers. If the node is being edited and has nothing to undo, the
    // result is false even when the inspector could undo, which matches undoText(), where the node
    // would receive the call.
    if (editorIsEditing(node))
        return askBool(node, "isUndoAvailable");
    QQuickItem *inspector = inspectorItem();
    return editorIsEditing(inspector) && askBool(inspector, "isUndoAvailable");
}

bool AIActionMapWidget::NodeInteraction::isRedoTextAvailable() const
{
    if (m_textEditStandIn.stated)
        return m_textEditStandIn.redoText;
    QQuickItem *node = currentItem();
    if (!node)
        return false;
    // Same choice of editor as redoText() makes through callOpenEditor(), so the state reported
    // belongs to the editor that would act. Keep the two in step.
    if (editorIsEditing(node))
        return askBool(node, "isRedoAvailable");
    QQuickItem *inspector = inspectorItem();
    return editorIsEditing(inspector) && askBool(inspector, "isRedoAvailable");
}

// Fixes the answers of hasSelectedText(), isUndoTextAvailable() and isRedoTextAvailable(); the
// commands themselves still go to the real editors. After (true, true, false, false), undo is
// reported as available, redo and selected text are not.
void AIActionMapWidget::NodeInteraction::setTextEditStandIn(bool editing, bool undoText, bool redoText,
                                                            bool selectedText)
{
    // The leading true is the stated flag. The values are assigned by position, so their order
    // must follow the member order of the struct.
    m_textEditStandIn = {true, editing, undoText, redoText, selectedText};
}

namespace {

// Calls a text function on the editor that is open: the node's, else the
// inspector's.
void callOpenEditor(QQuickItem *node, QQuickItem *inspector, const char *function)
{
    // Does nothing when neither editor is open. At most one of the two gets the call, the node
    // having precedence.
    if (!node)
        return;
    if (editorIsEditing(node))
        QmlCall::invoke(node, function);
    else if (editorIsEditing(inspector))
        QmlCall::invoke(inspector, function);
}

} // namespace

void AIActionMapWidget::NodeInteraction::undoText()
{
    // The main window's tests watch which text command ran.
    m_view.m_recordedCalls.append(QStringLiteral("undoText"));
    callOpenEditor(currentItem(), inspectorItem(), "undo");
}

void AIActionMapWidget::NodeInteraction::redoText()
{
    // Recorded before an editor is looked for, so the entry appears even when no editor takes the
    // command.
    m_view.m_recordedCalls.append(QStringLiteral("redoText"));
    callOpenEditor(currentItem(), inspectorItem(), "redo");
}

void AIActionMapWidget::NodeInteraction::selectAllText()
{
    m_view.m_recordedCalls.append(QStringLiteral("selectAllText"));
    callOpenEditor(currentItem(), inspectorItem(), "selectAll");
}

// ---- Starting edits ---------------------------------------------------------------

void AIActionMapWidget::NodeInteraction::edit()
{
    // The add commands' tests watch for the edit start.
    m_view.m_recordedCalls.append(QStringLiteral("edit"));
    // The call is already recorded here, so a read-only view still shows "edit" in the list
    // although no edit starts.
    if (m_view._readOnly)
        return;
    // The pending update is saved before the current node is looked up, so no item pointer is held
    // across the save.
    m_view.saveCachedUpdate();
    QQuickItem *node = currentItem();
    // Nodes with a reserved UID can't be edited by this route.
    if (!node || ReservedUids::isReservedUid(NodeItem::uidOf(node)))
        return;
    // An item that NodeItem::from() doesn't recognise gives an invalid index, and makeEditable()
    // then decides whether the edit goes on.
    const QModelIndex index = NodeItem::from(node) ? NodeItem::from(node)->modelIndex() : QModelIndex();
    if (!makeEditable(index))
        return;
    ensureVisible(node);
    QMetaObject::invokeMethod(node, "select", Q_ARG(QVariant, false));
    // The editor opens 10 ms later, from the event loop, after the scroll and the select call have
    // returned. With the view as context object, the timer does not fire into a destroyed view.
    QTimer::singleShot(10, &m_view, &AIActionMapWidget::_startEditCurrentItem);
}

void AIActionMapWidget::NodeInteraction::_startEditCurrentItem()
{
    m_view.m_recordedCalls.append(QStringLiteral("_startEditCurrentItem"));
    // The node is looked up again instead of being passed along from edit(), as the current item
    // may have changed or gone while the timer ran.
    if (QQuickItem *node = currentItem())
        QmlCall::invoke(node, "startEdit");
}

void AIActionMapWidget::NodeInteraction::editCurrentProject()
{
    // The library's add commands' tests watch for the edit start.
    m_view.m_recordedCalls.append(QStringLiteral("editCurrentProject"));
    if (m_view._readOnly)
        return;
    m_view.saveCachedUpdate();
    // The lambda uses this object, but the timer is tied to the view: if the view is destroyed
    // within the 150 ms, the lambda is dropped.
    QTimer::singleShot(150, &m_view, [this] { _startEditCurrentProject(); });
}

void AIActionMapWidget::NodeInteraction::_startEditCurrentProject()
{
    QQuickItem *library = m_view.sceneItem(names::libraryList);
    if (!library)
        return;
    // Focus moves to the view before the library starts its edit, so that the focus change does
    // not come while the editor is already open.
    m_view.setFocus();
    QmlCall::invoke(library, "startEdit");
}

// ---- Side overlays ----------------------------------------------------------------

bool AIActionMapWidget::NodeInteraction::isLibraryInspectorVisible() const
{
    QVariant visible;
    // Without a scene, or when the call fails, the overlay counts as hidden, and
    // toggleLibraryInspector() then takes the show path.
    return m_view._sceneRoot && QmlCall::invoke(m_view._sceneRoot, "isSettingsOverlayVisible", {}, &visible)
           && visible.toBool();
}

void AIActionMapWidget::NodeInteraction::hideLibraryInspector()
{
    if (m_view._sceneRoot && m_view.sceneItem(names::topBar))
        QmlCall::invoke(m_view._sceneRoot, "hideSettingsOverlays");
}

void AIActionMapWidget::NodeInteraction::showLibraryInspector()
{
    m_view.endEdit(true);
    QQuickItem *topBar = m_view.sceneItem(names::topBar);
    if (!m_view._sceneRoot || !topBar)
        return;
    // The three flags are tested independently, not as alternatives: each one that is set opens
    // its overlay, and with none set only the running edit has been ended.
    if (topBar->property("projectActionEnabled").toBool())
        QmlCall::invoke(m_view._sceneRoot, "showProjectSettingsOverlay");
    if (topBar->property("contextActionEnabled").toBool())
        QmlCall::invoke(m_view._sceneRoot, "showContextSettingsOverlay");
    if (topBar->property("dashboardActionEnabled").toBool())
        QmlCall::invoke(m_view._sceneRoot, "showDashboardSettingsOverlay");
}

void AIActionMapWidget::NodeInteraction::toggleLibraryInspector()
{
    if (isLibraryInspectorVisible())
        hideLibraryInspector();
    else
        showLibraryInspector();
}

void AIActionMapWidget::NodeInteraction::toggleTaskInspector()
{
    m_view.endEdit(true);
    if (m_view._sceneRoot)
        QmlCall::invoke(m_view._sceneRoot, "toggleSideBarRight");
}

// ---- The shown list ---------------------------------------------------------------

void AIActionMapWidget::NodeInteraction::setCurrentProjectUID(const QString &uid, int loadflag)
{
    // UID and load flag are stored together and first, as they are read as a pair: currentTitle()
    // uses the flag to decide whether the UID names a project or a context.
    m_view.m_currentProjectUID = uid;
    m_view.m_currentProjectLoadFlag = loadflag;
    if (m_view._cloudLoginHandler) {
        // Only a project view passes its UID on. Every other load flag clears the selection with
        // an empty UID and switches to context members.
        if (TaskViewParameters::isProjectView(loadflag))
            m_view._cloudLoginHandler->setCurrentSelection(uid, MemberModel::ProjectMembers);
        else
            m_view._cloudLoginHandler->setCurrentSelection(QString(), MemberModel::ContextMembers);
    }
    if (QQuickItem *library = m_view.sceneItem(names::libraryList))
        library->setProperty("selectedUID", uid);
}

bool AIActionMapWidget::NodeInteraction::projectUIDIsOnScreen(const QString &uid) const
{
    // In styles that show panels, the current panel's model is asked, otherwise the view's own.
    // Without a model the answer is false, and UIDs must match in case.
    const ActionModel *model = showsPanels()
                                   ? modelForCurrentPanel()
                                   : m_view.m_model.data();
    return model && model->getProjectsUIDListForModel().contains(uid, Qt::CaseSensitive);
}

void AIActionMapWidget::NodeInteraction::prepareModelChange()
{
    // The overlay is closed in a read-only view as well; only saving and ending the edit are
    // skipped there.
    hideLibraryInspector();
    if (m_view._readOnly)
        return;
    // Same order as the steps need when the list changes: the cached update is saved, then the
    // open edit is ended, both while the old list is still shown.
    m_view.saveCachedUpdate();
    m_view.endEdit(true);
}

// ---- What the view hands on ----------------------------------------------------

bool TaskViewInteractionFace::hasSelectedText() const
{
    return self().m_interaction->hasSelectedText();
}

QString TaskViewInteractionFace::selectedText() const
{
    return self().m_interaction->selectedText();
}

void TaskViewInteractionFace::copySelectedText()
{
    self().m_interaction->copySelectedText();
}

void TaskViewInteractionFace::cutSelectedText()
{
    self().m_interaction->cutSelectedText();
}

void TaskViewInteractionFace::pasteText()
{
    self().m_interaction->pasteText();
}

bool TaskViewInteractionFace::isUndoTextAvailable() const
{
    return self().m_interaction->isUndoTextAvailable();
}

bool TaskViewInteractionFace::isRedoTextAvailable() const
{
    return self().m_interaction->isRedoTextAvailable();
}

void TaskViewInteractionFace::setTextEditStandIn(bool editing, bool undoText, bool redoText, bool selectedText)
{
    self().m_interaction->setTextEditStandIn(editing, undoText, redoText, selectedText);
}

void TaskViewInteractionFace::undoText()
{
    self().m_interaction->undoText();
}

void TaskViewInteractionFace::redoText()
{
    self().m_interaction->redoText();
}

void TaskViewInteractionFace::selectAllText()
{
    self().m_interaction->selectAllText();
}

void TaskViewInteractionFace::edit()
{
    self().m_interaction->edit();
}

void TaskViewInteractionFace::_startEditCurrentItem()
{
    // The timer started in edit() calls this member, so the delayed start passes through the view
    // before it returns to the node interaction.
    self().m_interaction->_startEditCurrentItem();
}

void TaskViewInteractionFace::editCurrentProject()
{
    self().m_interaction->editCurrentProject();
}

void TaskViewInteractionFace::endMenuGridEdit(bool success)
{
    self().m_interaction->endMenuGridEdit(success);
}

void TaskViewInteractionFace::showLibraryInspector()
{
    self().m_interaction->showLibraryInspector();
}

void TaskViewInteractionFace::toggleLibraryInspector()
{
    self().m_interaction->toggleLibraryInspector();
}

void TaskViewInteractionFace::toggleTaskInspector()
{
    self().m_interaction->toggleTaskInspector();
}

void TaskViewInteractionFace::setCurrentProjectUID(const QString &uid, int loadflag)
{
    self().m_interaction->setCurrentProjectUID(uid, loadflag);
}

bool TaskViewInteractionFace::projectUIDIsOnScreen(const QString &uid) const
{
    return self().m_interaction->projectUIDIsOnScreen(uid);
}

void TaskViewInteractionFace::prepareModelChange()
{
    self().m_interaction->prepareModelChange();
}
