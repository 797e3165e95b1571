/*
 * Holds the look, size and edit state of one map node and passes the user's actions on to the
 * view. updateNodeLayout turns marker, style, kind and preview lines into colours and a height. In
 * this class it runs by itself after a change of scale, preview font or marker, so code that sets
 * a style or the number of preview lines calls it afterwards. The QML face may be absent:
 * partsChanged stores pointers to its parts, and the title methods check the editor for null.
 * Saving, selecting, collapsing and dragging reach the view through handlerCall, by operation
 * name.
 */
#include "ui/taskview/mapnodeitem.h"

#include "app/xaglobals.h"
#include "app/xatheme.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/qmlcall.h"

#include <QPointer>
#include <QtMath>

MapNodeItem::MapNodeItem(QQuickItem *parent)
    : NodeItem(parent)
{
    // What the node shows: its frame, title row, pills, footers, buttons and
    // what a drag moves.
    showPartsFrom(QStringLiteral("ItemViewBasicFace.qml"));
    // The node's own state is kept here rather than bound in its QML: a
    // binding or a handler there costs every node of a map its own script
    // objects, which the script collector walks at every collection.
    const XATheme *theme = xaTheme();
    // Without a theme the scale stays 1 and the label and frame colours stay invalid;
    // updateNodeLayout returns early as long as there is none.
    if (theme) {
        m_s = theme->scale();
        m_hidpi = theme->imageHidpiTag(m_s);
        m_labelColor = theme->colors().ink;
        m_frameColor = theme->colors().paper;
        // With the node as context, the connection ends when the node is destroyed, so the lambda
        // cannot run on a freed node.
        connect(theme, &XATheme::fontsChanged, this, [this] {
            if (updatePreviewFont())
                updateNodeLayout();
        });
    }
    // A starting size of one title row until the first layout sets the real height. At scale 1.25
    // this is 375 by 35; the floor keeps the width on whole pixels.
    setSize(QSizeF(qFloor(300 * m_s), 28 * m_s));
    updatePreviewFont();
    connect(this, &NodeItem::itemBackgroundColorChanged, this, &MapNodeItem::updateNodeLayout);
    // This only announces new row heights to the QML; the node's own height follows at the next
    // updateNodeLayout.
    connect(this, &MapNodeItem::numberOfPreviewLinesChanged, this, &MapNodeItem::measuresChanged);
    // Reads both states each time, so a node that is completed and deleted stays faded when just
    // one of them is taken back.
    const auto fade = [this] { setOpacity(itemCompleted() || itemDeleted() ? 0.82 : 1.0); };
    connect(this, &NodeItem::itemCompletedChanged, this, fade);
    connect(this, &NodeItem::itemDeletedChanged, this, fade);
    connect(this, &NodeItem::inDragOperationChanged, this, &MapNodeItem::onDragChanged);
}

void MapNodeItem::setNodeScale(qreal scale)
{
    if (qFuzzyCompare(m_s, scale))
        return;
    m_s = scale;
    if (const XATheme *theme = xaTheme())
        m_hidpi = theme->imageHidpiTag(m_s);
    setWidth(qFloor(300 * m_s));
    // Comes after the image tag and the width, because hidpi has this as its notify signal too and
    // a binding would otherwise read the old tag.
    emit nodeScaleChanged();
    updatePreviewFont();
    // Needed even if updatePreviewFont has just emitted it: the row heights follow the scale,
    // while the theme may return the same font as before.
    emit measuresChanged();
    // The height for the new measures.
    updateNodeLayout();
}

bool MapNodeItem::updatePreviewFont()
{
    const XATheme *theme = xaTheme();
    const QFont font = theme ? theme->previewFontForNode(11 * m_s) : QFont();
    if (font == m_previewFont)
        return false;
    m_previewFont = font;
    emit previewFontChanged();
    // notePreviewHeight is computed from the font's pixel size, so a new font changes the measures
    // as well.
    emit measuresChanged();
    return true;
}

void MapNodeItem::onDragChanged()
{
    if (inDragOperation()) {
        // The drag source is set up before the container enters drag mode; the end of a drag,
        // cancelled or not, only leaves that mode.
        handlerCall(QStringLiteral("initMapDragSource"), {QVariant::fromValue<QObject *>(this)});
        handlerCall(QStringLiteral("setInDragModeForContainer"), {true});
    } else {
        handlerCall(QStringLiteral("setInDragModeForContainer"), {false});
    }
}

int MapNodeItem::shownPriority() const
{
    // 8 is still shown as 8, while 9 or -1 shows as 0. The stored itemPriority is left as it came.
    return itemPriority() >= 0 && itemPriority() <= 8 ? itemPriority() : 0;
}

int MapNodeItem::shownFlag() const
{
    return itemFlag() >= 0 && itemFlag() <= 3 ? itemFlag() : 0;
}

int MapNodeItem::shownMarker() const
{
    return itemBackgroundColor() >= 0 && itemBackgroundColor() <= 9 ? itemBackgroundColor() : 0;
}

bool MapNodeItem::isRecentlyCompletedSection() const
{
    return itemUID() == QLatin1String("INTERNAL RECENTLY COMPLETED");
}

qreal MapNodeItem::notePreviewHeight() const
{
    // A font of 11 pixels and 3 lines give 39.6. The default of -1 lines counts as 0, so the
    // height does not turn negative.
    return m_previewFont.pixelSize() * 1.2 * qMax(0, m_numberOfPreviewLines);
}

void MapNodeItem::partsChanged()
{
    // Without a face each lookup below yields null, which clears the stored pointers so that none
    // is left pointing at a part this node no longer has.
    QQuickItem *face = parts();
    const auto part = [face](const char *name) {
        return face ? face->property(name).value<QQuickItem *>() : nullptr;
    };
    assign(this, m_titleEditor, part("titleEditor"), &MapNodeItem::titleEditorChanged);
    // The editor holds the title as typed text, not as a binding: parts made
    // late, or let go by another node, show the title this node was given.
    if (m_titleEditor && !isEditing())
        m_titleEditor->setProperty("text", m_defaultText);
    assign(this, m_contextPillRow, part("contextPillRow"), &MapNodeItem::contextPillRowChanged);
    assign(this, m_dragFrame, part("dragFrame"), &MapNodeItem::dragFrameChanged);
}

void MapNodeItem::setStatus(const QVariant &status)
{
    // A value that does not convert to a number becomes 0.
    setItemStatus(status.toInt());
}

void MapNodeItem::setRunstatus(const QVariant &runstatus)
{
    setItemRunstatus(runstatus.toInt());
}

void MapNodeItem::setCollapsedIndicatorStyle(const QVariant &style)
{
    assign(this, m_layoutCollapsedIndicatorStyle, style.toInt(), &MapNodeItem::layoutCollapsedIndicatorStyleChanged);
}

void MapNodeItem::enableEditMode()
{
    assign(this, m_isEditable, true, &MapNodeItem::isEditableChanged);
}

void MapNodeItem::disableEditMode()
{
    assign(this, m_isEditable, false, &MapNodeItem::isEditableChanged);
}

void MapNodeItem::disableDragMode()
{
    assign(this, m_isDragable, false, &MapNodeItem::isDragableChanged);
}

void MapNodeItem::disableDropMode()
{
    assign(this, m_isValidDropTarget, false, &MapNodeItem::isValidDropTargetChanged);
}

void MapNodeItem::select(const QVariant &multi)
{
    // The type is checked because toBool would also accept a 1 or a non-empty text; those, like a
    // call without argument, select this node alone.
    const bool several = multi.userType() == QMetaType::Bool && multi.toBool();
    assign(this, m_isPartOfMultiselection, several, &MapNodeItem::isPartOfMultiselectionChanged);
    setIsSelected(true);
}

void MapNodeItem::remove()
{
    // Deletion waits for the event loop, so a handler of this node that led here can still finish.
    deleteLater();
}

QVariant MapNodeItem::handlerCall(const QString &name, const QVariantList &arguments)
{
    return callView(name, arguments);
}

void MapNodeItem::updateNodeLayout()
{
    const XATheme *theme = xaTheme();
    if (!theme)
        return;
    const XAThemeColors colors = theme->colors();
    const QColor none(Qt::transparent);
    const int marker = shownMarker();
    // The colours are settled in steps where the later one wins: marker, then node style and
    // header look, then the deleted frame.
    QColor label = m_textColorStyle == AIActionMapWidget::PlainTextColorStyle ? colors.paper : colors.ink;
    QColor frame = colors.paper;
    if (m_colorMarkerStyle == AIActionMapWidget::ColorMarkerAsBackground) {
        assign(this, m_markerBarVisible, false, &MapNodeItem::markerBarVisibleChanged);
        if (marker > 0)
            frame = theme->backgroundColorForIndex(marker, false);
    } else {
        assign(this, m_markerBarColor, theme->barColorForIndex(marker, false), &MapNodeItem::markerBarColorChanged);
        assign(this, m_markerBarVisible, marker > 0, &MapNodeItem::markerBarVisibleChanged);
    }
    // Headers stand out, except on transparent nodes; the recently completed
    // section has no frame.
    const auto headerLook = [&] {
        if (isRecentlyCompletedSection()) {
            label = colors.paper;
            frame = none;
        } else if (isHeader()) {
            label = colors.paper;
            frame = colors.nodeHeader;
        }
    };
    if (m_nodeStyle == AIActionMapWidget::RoundedNodeStyle) {
        assign(this, m_frameRadius, qreal(3), &MapNodeItem::frameRadiusChanged);
        headerLook();
    } else if (m_nodeStyle == AIActionMapWidget::TransparentNodeStyle) {
        assign(this, m_frameRadius, qreal(0), &MapNodeItem::frameRadiusChanged);
        // This style skips headerLook, so a header keeps the ordinary label colour. With markers
        // as background the frame keeps its marker colour, except on the recently completed
        // section.
        if (m_colorMarkerStyle == AIActionMapWidget::ColorMarkerAsLine || isRecentlyCompletedSection())
            frame = none;
    } else {
        assign(this, m_frameRadius, qreal(0), &MapNodeItem::frameRadiusChanged);
        headerLook();
    }
    // Comes last so that a deleted node shows its frame colour even where the style made the frame
    // transparent.
    if (itemDeleted())
        frame = colors.nodeDeletedFrame;
    assign(this, m_labelColor, label, &MapNodeItem::labelColorChanged);
    assign(this, m_frameColor, frame, &MapNodeItem::frameColorChanged);
    // The height for the node's kind and number of preview lines.
    qreal h = titleRowHeight();
    // Worked at scale 1 with an 11 pixel font: with 0 lines a task is 28 + 20 = 48 high and a
    // header 28 + 23 = 51. With 3 lines a task is 28 + 20 + 1 + 39.6 + 39 = 127.6. A negative
    // number leaves the title row alone, 28.
    if (m_numberOfPreviewLines == 0) {
        h += isHeader() ? headerFooterHeight() : pillRowHeight();
    } else if (m_numberOfPreviewLines > 0) {
        if (!isHeader())
            h += pillRowHeight();
        h += 1 + notePreviewHeight();
        h += isHeader() ? headerFooterHeight() : taskFooterHeight();
    }
    setHeight(h);
}

void MapNodeItem::setTitle(const QVariant &title)
{
    const QString text = title.toString();
    setItemTitle(text);
    // Replaced even during an edit, so endEdit compares the typed text with this newer title, and
    // a cancelled edit returns to it.
    assign(this, m_defaultText, text, &MapNodeItem::defaultTextChanged);
    if (!isEditing() && m_titleEditor)
        m_titleEditor->setProperty("text", text);
}

void MapNodeItem::deselect()
{
    // Leaving a node saves its open title; without an open edit this does nothing.
    endEdit(true);
    setIsSelected(false);
    assign(this, m_isPartOfMultiselection, false, &MapNodeItem::isPartOfMultiselectionChanged);
}

void MapNodeItem::startEdit()
{
    // Comes before the editor is looked at, since a hollow node has none. A call on a node already
    // being edited changes nothing further.
    setHasShown(true);
    if (isEditing() || !m_titleEditor || !m_titleEditor->property("editable").toBool())
        return;
    setIsEditing(true);
    QmlCall::invoke(m_titleEditor, "activateControl", {true});
}

void MapNodeItem::endEdit(const QVariant &success)
{
    if (!isEditing())
        return;
    // Cleared before the save, so that a deselect or a second endEdit reached from the view's
    // answer returns at once instead of saving twice.
    setIsEditing(false);
    // The save may rebuild the scene, which frees the editor with its node.
    QPointer<QQuickItem> editor = m_titleEditor;
    // The node can go in the same rebuild, so after the save both pointers are tested again before
    // use.
    QPointer<MapNodeItem> self = this;
    if (!editor)
        return;
    if (success.toBool()) {
        const QString text = editor->property("text").toString();
        if (text != m_defaultText) {
            // Stored before the view is called, because members must not be touched once that call
            // may have freed the node.
            assign(this, m_defaultText, text, &MapNodeItem::defaultTextChanged);
            handlerCall(QStringLiteral("dataChangedByIndex"),
                        {itemModelIndex(), itemType(), QStringLiteral("name"), text});
        }
    } else {
        editor->setProperty("text", m_defaultText);
    }
    if (editor)
        QmlCall::invoke(editor, "deactivateControl");
    // The keys go back to the task area through the node, as after an edit
    // in the list: Up, Down and Home go on from the task just named.
    if (self && self->isVisible())
        self->forceActiveFocus();
}

void MapNodeItem::cancelDrag()
{
    if (QQuickItem *face = parts())
        QmlCall::invoke(face, "cancelDrag");
    // Done even without a face; the change signal then runs onDragChanged, which takes the
    // container out of drag mode.
    setInDragOperation(false);
}

void MapNodeItem::changeSelectionToMe(const QVariant &modifiers)
{
    // A click inside a multiple selection leaves it whole, so that it can be dragged together. The
    // focus moves here in either case.
    if (!isSelected() && !m_isPartOfMultiselection)
        handlerCall(QStringLiteral("changeSelectionByIndex"), {itemType(), itemModelIndex(), modifiers.toInt()});
    forceActiveFocus();
}

QVariant MapNodeItem::composeDragKeys()
{
    // Three cases: a multiple selection asks the view, a single task offers its own id plus its
    // source, and a header offers the source only for type "I", otherwise nothing.
    if (!isHeader() && m_isPartOfMultiselection) {
        const QVariant keys = handlerCall(QStringLiteral("multiSelectionDragKeys"));
        return keys.isValid() ? keys : QVariant(QVariantList());
    }
    if (!isHeader())
        return QStringList{QStringLiteral("quillstack/aiitems_id"), QStringLiteral("quillstack/drag/source/aiprojects_uid"),
                           QStringLiteral("quillstack/drag/source/type")};
    if (itemType() == QLatin1String("I"))
        return QStringList{QStringLiteral("quillstack/drag/source/aiprojects_uid"),
                           QStringLiteral("quillstack/drag/source/type")};
    return QVariantList();
}

QVariant MapNodeItem::composeDragMimeData()
{
    // The cases must match composeDragKeys, so that each key offered for a single node has a value
    // here.
    if (!isHeader() && m_isPartOfMultiselection) {
        const QVariant data = handlerCall(QStringLiteral("multiSelectionDragData"));
        return data.isValid() ? data : QVariant(QVariantMap());
    }
    QVariantMap data;
    if (!isHeader())
        data.insert(QStringLiteral("quillstack/aiitems_id"), itemUID());
    if (!isHeader() || itemType() == QLatin1String("I")) {
        data.insert(QStringLiteral("quillstack/drag/source/aiprojects_uid"), itemProjectUID());
        // Looked up by name at run time; a node without such a property puts an invalid value
        // under this key.
        data.insert(QStringLiteral("quillstack/drag/source/type"), property("currentProjectType"));
    }
    return data;
}

void MapNodeItem::toggleCollapsed()
{
    handlerCall(itemIsCollapsed() ? QStringLiteral("expandItem") : QStringLiteral("collapseItem"),
                {itemUID(), itemProjectUID()});
}

void MapNodeItem::toggleInspector()
{
    // Any answer other than a real true, including none at all, opens the inspector.
    const QVariant visible = handlerCall(QStringLiteral("isTaskInspectorVisible"));
    handlerCall(visible.userType() == QMetaType::Bool && visible.toBool() ? QStringLiteral("hideTaskInspector")
                                                                          : QStringLiteral("showTaskInspector"));
}
