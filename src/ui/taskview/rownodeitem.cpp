/*
 * Implements the row node of the task list: its state, its title editing and its messages to the
 * view. The visible parts come from a QML face, while the setters here take variants and convert
 * them to the typed members. A title edit runs from startEdit to endEdit; in between, the text
 * commands are handed to the editor item, and outside an edit they do nothing. Selection changes
 * and edited titles go to the view through callHandler.
 */
#include "ui/taskview/rownodeitem.h"

#include "ui/taskview/qmlcall.h"
#include "app/xaglobals.h"
#include "app/xatheme.h"

namespace {

// The drag keys and the mime data both use this name, so a drop target that matches on the key
// finds the task's UID under it.
const QString kDragFormat = QStringLiteral("application/x-kestrune-task");

} // namespace

RowNodeItem::RowNodeItem(QQuickItem *parent)
    : NodeItem(parent)
{
    if (const XATheme *theme = xaTheme())
        m_s = theme->scale();
    // A row's size before the view places it.
    setSize(QSizeF(300 * m_s, 40 * m_s));
    // What the row shows: the box, triangle, title, pills, marks, selection,
    // editor and swipe buttons.
    showPartsFrom(QStringLiteral("ItemViewTreeFace.qml"));
    connect(this, &NodeItem::itemTypeChanged, this, &RowNodeItem::isHeaderChanged);
    connect(this, &RowNodeItem::titleChanged, this, &RowNodeItem::shownTitleChanged);
    // The item title shows only while the row has no title of its own, so its changes matter only
    // then.
    connect(this, &NodeItem::itemTitleChanged, this, [this] {
        if (m_title.isEmpty())
            emit shownTitleChanged();
    });
}

QString RowNodeItem::shownTitle() const
{
    return m_title.isEmpty() ? itemTitle() : m_title;
}

QVariant RowNodeItem::callHandler(const QString &name, const QVariantList &arguments)
{
    return callView(name, arguments);
}

void RowNodeItem::updateNodeLayout()
{
    // The width left of the container after the row's indent and a margin of 8. At scale 1, a
    // container of 800 and x of 40 give 752. With no container width, or 200 or less left, the row
    // keeps the width it has.
    const qreal scale = m_s;
    const qreal offered = property("_itemContainerWidth").toReal();
    const qreal free = offered > 0 ? offered - x() - 8 * scale : 0;
    if (free > 200 * scale)
        setWidth(free);
}

bool RowNodeItem::isHeader() const
{
    return !itemType().isEmpty() || m_sectionHeader;
}

void RowNodeItem::setTitle(const QVariant &title)
{
    assign(this, m_title, title.toString(), &RowNodeItem::titleChanged);
}

void RowNodeItem::setStatus(const QVariant &status)
{
    assign(this, m_status, status.toInt(), &RowNodeItem::statusChanged);
}

void RowNodeItem::setRunstatus(const QVariant &runstatus)
{
    assign(this, m_runstatus, runstatus.toInt(), &RowNodeItem::runstatusChanged);
}

void RowNodeItem::setCollapsedIndicatorStyle(const QVariant &style)
{
    assign(this, m_collapsedIndicatorStyle, style.toInt(), &RowNodeItem::collapsedIndicatorStyleChanged);
}

void RowNodeItem::select(const QVariant &multi)
{
    setIsSelected(true);
    // Only a real bool counts: a missing argument or a number such as 1 selects the row as a
    // single one.
    assign(this, m_isMultiSelected, multi.userType() == QMetaType::Bool && multi.toBool(),
           &RowNodeItem::isMultiSelectedChanged);
}

void RowNodeItem::deselect()
{
    setIsSelected(false);
    assign(this, m_isMultiSelected, false, &RowNodeItem::isMultiSelectedChanged);
}

void RowNodeItem::enableEditMode()
{
    assign(this, m_editEnabled, true, &RowNodeItem::editEnabledChanged);
}

void RowNodeItem::disableEditMode()
{
    assign(this, m_editEnabled, false, &RowNodeItem::editEnabledChanged);
}

void RowNodeItem::disableDragMode()
{
    assign(this, m_dragEnabled, false, &RowNodeItem::dragEnabledChanged);
}

void RowNodeItem::disableDropMode()
{
    assign(this, m_dropEnabled, false, &RowNodeItem::dropEnabledChanged);
}

void RowNodeItem::hideAccessoryButtons()
{
    assign(this, m_accessoryButtonVisible, false, &RowNodeItem::accessoryButtonVisibleChanged);
}

void RowNodeItem::cancelDrag()
{
    setInDragOperation(false);
    assign(this, m_showDragOverMarker, false, &RowNodeItem::showDragOverMarkerChanged);
}

QVariant RowNodeItem::composeDragKeys()
{
    return QStringList{kDragFormat};
}

QVariant RowNodeItem::composeDragMimeData()
{
    return QVariantMap{{kDragFormat, itemUID()}};
}

void RowNodeItem::remove()
{
    // Deletion waits for the event loop, so a handler of this row that led here can still finish.
    deleteLater();
}

void RowNodeItem::changeSelectionToMe(const QVariant &modifiers)
{
    // A dashboard row also names its panel, by UID and by object; if panelItem holds no object,
    // the row's parent item stands in.
    if (property("isPartOfDashboard").toBool()) {
        QObject *panel = property("panelItem").value<QObject *>();
        callHandler(QStringLiteral("changeSelectionByIndex"),
                    {QString(), itemModelIndex(), modifiers, panelUID(),
                     QVariant::fromValue<QObject *>(panel ? panel : parentItem())});
    } else {
        callHandler(QStringLiteral("changeSelectionByIndex"), {QString(), itemModelIndex(), modifiers});
    }
}

QQuickItem *RowNodeItem::editor() const
{
    if (!isEditing())
        return nullptr;
    // The editor is found by object name at any depth below the row, so the name in the QML has to
    // stay the same as here.
    return findChild<QQuickItem *>(QStringLiteral("itemViewTreeTitleEditor"));
}

void RowNodeItem::startEdit()
{
    // Refused during an edit, with editing disabled, on headers and on read-only items.
    if (isEditing() || !m_editEnabled || isHeader() || itemIsReadOnly())
        return;
    setHasShown(true);
    assign(this, m_editing, true, &RowNodeItem::editingChanged);
    // Opens the editor: it is made now and goes when the edit ends.
    setIsEditing(true);
    // Looked up only now, because editor() answers null until the row is in an edit.
    QQuickItem *titleEditor = editor();
    if (!titleEditor)
        return;
    const QString text = shownTitle();
    titleEditor->setProperty("text", text);
    QmlCall::invoke(titleEditor, "activateControl", {true});
    // Typing goes after the title, not over it.
    if (auto *input = titleEditor->property("inputItem").value<QObject *>()) {
        QMetaObject::invokeMethod(input, "deselect");
        input->setProperty("cursorPosition", text.size());
    }
}

void RowNodeItem::endEdit(const QVariant &success)
{
    if (!isEditing())
        return;
    // The text is read before setIsEditing(false), which takes the editor away. Without an editor
    // the shown title is used, which then counts as unchanged.
    QQuickItem *titleEditor = editor();
    const QString text = titleEditor ? titleEditor->property("text").toString() : shownTitle();
    // The editor goes with the edit; its focus loss then finds no edit.
    setIsEditing(false);
    assign(this, m_editing, false, &RowNodeItem::editingChanged);
    // Keys go back to the task area.
    forceActiveFocus();
    // A cancelled or unchanged edit sends nothing. A new title goes to the view as the "name"
    // value and is not stored in the row here; an emptied title is sent too.
    if (success.toBool() && text != shownTitle())
        callHandler(QStringLiteral("dataChangedByIndex"), {itemModelIndex(), itemType(), QStringLiteral("name"), text});
}

// Answers an invalid variant when there is no editor, which callers turn into false or an empty
// string. A function the editor lacks is reported by QmlCall::invoke.
QVariant RowNodeItem::onEditor(const char *function, const QVariantList &arguments) const
{
    QVariant result;
    if (QQuickItem *titleEditor = editor())
        QmlCall::invoke(titleEditor, function, arguments, &result);
    return result;
}

QVariant RowNodeItem::hasSelectedText() const
{
    return isEditing() && onEditor("hasSelectedText").toBool();
}

QVariant RowNodeItem::selectedText() const
{
    // Outside an edit the answer is an empty string, not an invalid variant, so script callers get
    // a string in both cases.
    return isEditing() ? onEditor("selectedText").toString() : QString();
}

void RowNodeItem::deleteSelectedText()
{
    onEditor("deleteSelectedText");
}

void RowNodeItem::pasteText(const QVariant &text)
{
    onEditor("pasteText", {text});
}

QVariant RowNodeItem::isUndoAvailable() const
{
    return isEditing() && onEditor("isUndoAvailable").toBool();
}

QVariant RowNodeItem::isRedoAvailable() const
{
    return isEditing() && onEditor("isRedoAvailable").toBool();
}

void RowNodeItem::undo()
{
    onEditor("undo");
}

void RowNodeItem::redo()
{
    onEditor("redo");
}

void RowNodeItem::selectAll()
{
    onEditor("selectAll");
}
