#include "ui/taskview/aiactionmapwidget.h"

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

// The Edit menu's text commands, routed to the editor that is open: the
// current node's title editor first, then the task inspector. Without a
// current node no editor is asked at all. Also the starts of inline edits,
// the side overlays and the preparation for another list.

namespace {

namespace names = QmlNames::TaskView;

bool askBool(QQuickItem *editor, const char *function)
{
    QVariant answer;
    return QmlCall::invoke(editor, function, {}, &answer) && answer.toBool();
}

QString askText(QQuickItem *editor, const char *function)
{
    QVariant answer;
    return QmlCall::invoke(editor, function, {}, &answer) ? answer.toString() : QString();
}

bool editorIsEditing(const QQuickItem *editor)
{
    return editor && editor->property("isEditing").toBool();
}

void putOnClipboard(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace

QQuickItem *AIActionMapWidget::inspectorItem() const
{
    return sceneItem(names::inspector);
}

// ---- Text commands -------------------------------------------------------------

bool AIActionMapWidget::hasSelectedText() const
{
    if (m_textEditStandIn.stated)
        return m_textEditStandIn.selectedText;
    QQuickItem *node = currentItem();
    if (!node)
        return false;
    if (askBool(node, "hasSelectedText"))
        return true;
    QQuickItem *inspector = inspectorItem();
    return inspector && askBool(inspector, "hasSelectedText");
}

QString AIActionMapWidget::selectedText() const
{
    QQuickItem *node = currentItem();
    if (!node)
        return {};
    const QString text = askText(node, "selectedText");
    if (!text.isEmpty())
        return text;
    QQuickItem *inspector = inspectorItem();
    return inspector ? askText(inspector, "selectedText") : QString();
}

void AIActionMapWidget::copySelectedText()
{
    if (hasSelectedText())
        putOnClipboard(selectedText());
}

void AIActionMapWidget::cutSelectedText()
{
    QQuickItem *node = currentItem();
    if (!node)
        return;
    QString text;
    if (askBool(node, "hasSelectedText")) {
        text = askText(node, "selectedText");
        QmlCall::invoke(node, "deleteSelectedText");
    } else if (QQuickItem *inspector = inspectorItem()) {
        text = askText(inspector, "selectedText");
        QmlCall::invoke(inspector, "deleteSelectedText");
    }
    if (!text.isEmpty())
        putOnClipboard(text);
}

void AIActionMapWidget::pasteText()
{
    QQuickItem *node = currentItem();
    if (!node)
        return;
    const QString text = QGuiApplication::clipboard() ? QGuiApplication::clipboard()->text() : QString();
    if (editorIsEditing(node)) {
        QmlCall::invoke(node, "pasteText", {text});
        return;
    }
    QQuickItem *inspector = inspectorItem();
    if (editorIsEditing(inspector))
        QmlCall::invoke(inspector, "pasteText", {text});
}

void AIActionMapWidget::copyTextToClipboard(const QString &text)
{
    putOnClipboard(text);
}

bool AIActionMapWidget::isUndoTextAvailable() const
{
    if (m_textEditStandIn.stated)
        return m_textEditStandIn.undoText;
    QQuickItem *node = currentItem();
    if (!node)
        return false;
    if (editorIsEditing(node))
        return askBool(node, "isUndoAvailable");
    QQuickItem *inspector = inspectorItem();
    return editorIsEditing(inspector) && askBool(inspector, "isUndoAvailable");
}

bool AIActionMapWidget::isRedoTextAvailable() const
{
    if (m_textEditStandIn.stated)
        return m_textEditStandIn.redoText;
    QQuickItem *node = currentItem();
    if (!node)
        return false;
    if (editorIsEditing(node))
        return askBool(node, "isRedoAvailable");
    QQuickItem *inspector = inspectorItem();
    return editorIsEditing(inspector) && askBool(inspector, "isRedoAvailable");
}

void AIActionMapWidget::setTextEditStandIn(bool editing, bool undoText, bool redoText, bool selectedText)
{
    m_textEditStandIn = {true, editing, undoText, redoText, selectedText};
}

namespace {

// Calls a text function on the editor that is open: the node's, else the
// inspector's.
void callOpenEditor(QQuickItem *node, QQuickItem *inspector, const char *function)
{
    if (!node)
        return;
    if (editorIsEditing(node))
        QmlCall::invoke(node, function);
    else if (editorIsEditing(inspector))
        QmlCall::invoke(inspector, function);
}

} // namespace

void AIActionMapWidget::undoText()
{
    // The main window's tests watch which text command ran.
    m_recordedCalls.append(QStringLiteral("undoText"));
    callOpenEditor(currentItem(), inspectorItem(), "undo");
}

void AIActionMapWidget::redoText()
{
    m_recordedCalls.append(QStringLiteral("redoText"));
    callOpenEditor(currentItem(), inspectorItem(), "redo");
}

void AIActionMapWidget::selectAllText()
{
    m_recordedCalls.append(QStringLiteral("selectAllText"));
    callOpenEditor(currentItem(), inspectorItem(), "selectAll");
}

// ---- Starting edits ---------------------------------------------------------------

void AIActionMapWidget::edit()
{
    // The add commands' tests watch for the edit start.
    m_recordedCalls.append(QStringLiteral("edit"));
    if (_readOnly)
        return;
    saveCachedUpdate();
    QQuickItem *node = currentItem();
    if (!node || ReservedUids::isReservedUid(NodeItem::uidOf(node)))
        return;
    const QModelIndex index = NodeItem::from(node) ? NodeItem::from(node)->modelIndex() : QModelIndex();
    if (!makeEditable(index))
        return;
    ensureVisible(node);
    QMetaObject::invokeMethod(node, "select", Q_ARG(QVariant, false));
    QTimer::singleShot(10, this, &AIActionMapWidget::_startEditCurrentItem);
}

void AIActionMapWidget::_startEditCurrentItem()
{
    m_recordedCalls.append(QStringLiteral("_startEditCurrentItem"));
    if (QQuickItem *node = currentItem())
        QmlCall::invoke(node, "startEdit");
}

void AIActionMapWidget::editCurrentProject()
{
    // The library's add commands' tests watch for the edit start.
    m_recordedCalls.append(QStringLiteral("editCurrentProject"));
    if (_readOnly)
        return;
    saveCachedUpdate();
    QTimer::singleShot(150, this, &AIActionMapWidget::_startEditCurrentProject);
}

void AIActionMapWidget::_startEditCurrentProject()
{
    QQuickItem *library = sceneItem(names::libraryList);
    if (!library)
        return;
    setFocus();
    QmlCall::invoke(library, "startEdit");
}

void AIActionMapWidget::endMenuGridEdit(bool success)
{
    // The container's tests watch for the call.
    m_recordedCalls.append(QStringLiteral("endMenuGridEdit"));
    if (_sceneRoot)
        QmlCall::invoke(_sceneRoot, "endMenuGridEdit", {success});
}

// ---- Side overlays ----------------------------------------------------------------

bool AIActionMapWidget::isLibraryInspectorVisible() const
{
    QVariant visible;
    return _sceneRoot && QmlCall::invoke(_sceneRoot, "isSettingsOverlayVisible", {}, &visible) && visible.toBool();
}

void AIActionMapWidget::hideLibraryInspector()
{
    if (_sceneRoot && sceneItem(names::topBar))
        QmlCall::invoke(_sceneRoot, "hideSettingsOverlays");
}

void AIActionMapWidget::showLibraryInspector()
{
    endEdit(true);
    QQuickItem *topBar = sceneItem(names::topBar);
    if (!_sceneRoot || !topBar)
        return;
    if (topBar->property("projectActionEnabled").toBool())
        QmlCall::invoke(_sceneRoot, "showProjectSettingsOverlay");
    if (topBar->property("contextActionEnabled").toBool())
        QmlCall::invoke(_sceneRoot, "showContextSettingsOverlay");
    if (topBar->property("dashboardActionEnabled").toBool())
        QmlCall::invoke(_sceneRoot, "showDashboardSettingsOverlay");
}

void AIActionMapWidget::toggleLibraryInspector()
{
    if (isLibraryInspectorVisible())
        hideLibraryInspector();
    else
        showLibraryInspector();
}

void AIActionMapWidget::toggleTaskInspector()
{
    endEdit(true);
    if (_sceneRoot)
        QmlCall::invoke(_sceneRoot, "toggleSideBarRight");
}

void AIActionMapWidget::reloadValuesForCurrentSettingsInspector()
{
    QVariant overlay;
    if (!_sceneRoot || !QmlCall::invoke(_sceneRoot, "currentSettingsOverlay", {}, &overlay))
        return;
    if (overlay.toInt() == 1)
        reloadValuesForProjectSettingsInspector();
    else if (overlay.toInt() == 2)
        reloadValuesForContextSettingsInspector();
}

// ---- The shown list ---------------------------------------------------------------

void AIActionMapWidget::setCurrentProjectUID(const QString &uid, int loadflag)
{
    m_currentProjectUID = uid;
    m_currentProjectLoadFlag = loadflag;
    if (_cloudLoginHandler) {
        if (TaskViewParameters::isProjectView(loadflag))
            _cloudLoginHandler->setCurrentSelection(uid, MemberModel::ProjectMembers);
        else
            _cloudLoginHandler->setCurrentSelection(QString(), MemberModel::ContextMembers);
    }
    if (QQuickItem *library = sceneItem(names::libraryList))
        library->setProperty("selectedUID", uid);
}

bool AIActionMapWidget::projectUIDIsOnScreen(const QString &uid) const
{
    const ActionModel *model = (_mapStyle == DashboardStyle || _mapStyle == EisenhowerStyle)
                                   ? modelForCurrentPanel()
                                   : m_model.data();
    return model && model->getProjectsUIDListForModel().contains(uid, Qt::CaseSensitive);
}

void AIActionMapWidget::prepareModelChange()
{
    hideLibraryInspector();
    if (_readOnly)
        return;
    saveCachedUpdate();
    endEdit(true);
}
