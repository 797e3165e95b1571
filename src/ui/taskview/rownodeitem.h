#pragma once

#include "ui/taskview/nodeitem.h"

// The root of a task row of the list, the matrix and the dashboard. A long
// list holds thousands of rows, so what every row carries counts thousands
// of times: the state the view sets on each row and the operations the view,
// the Edit menu and the row's own parts call on it (the selection, the title
// edit and its text commands, the drag, the locks) are part of the type
// here. Declared in a row's QML instead, each row would carry its own script
// function object for each of them, and a script value for its title, which
// the script collector then walks at every collection.
class RowNodeItem : public NodeItem
{
    Q_OBJECT
    // The title the view loaded; shownTitle falls back to the task's title
    // before the view loaded one.
    Q_PROPERTY(QString title MEMBER m_title NOTIFY titleChanged)
    Q_PROPERTY(QString shownTitle READ shownTitle NOTIFY shownTitleChanged)
    Q_PROPERTY(int status MEMBER m_status NOTIFY statusChanged)
    Q_PROPERTY(int runstatus MEMBER m_runstatus NOTIFY runstatusChanged)
    Q_PROPERTY(int collapsedIndicatorStyle MEMBER m_collapsedIndicatorStyle NOTIFY collapsedIndicatorStyleChanged)
    Q_PROPERTY(bool isMultiSelected MEMBER m_isMultiSelected NOTIFY isMultiSelectedChanged)
    Q_PROPERTY(bool showDragOverMarker MEMBER m_showDragOverMarker NOTIFY showDragOverMarkerChanged)
    Q_PROPERTY(bool accessoryButtonVisible MEMBER m_accessoryButtonVisible NOTIFY accessoryButtonVisibleChanged)
    Q_PROPERTY(bool editEnabled MEMBER m_editEnabled NOTIFY editEnabledChanged)
    Q_PROPERTY(bool dragEnabled MEMBER m_dragEnabled NOTIFY dragEnabledChanged)
    Q_PROPERTY(bool dropEnabled MEMBER m_dropEnabled NOTIFY dropEnabledChanged)
    // The title editor is open; the Edit menu's text commands act on it.
    Q_PROPERTY(bool editing MEMBER m_editing NOTIFY editingChanged)
    // The UI scale the row was made with, which its parts measure by; a new
    // scale makes the view's rows anew. A value of the type rather than a
    // binding in every row's QML: the script collector walks each row that
    // holds a binding of its own, made or hollow, at every collection.
    Q_PROPERTY(qreal s READ s CONSTANT)
    // A section header ("Recently Completed", a project's name) is no task.
    Q_PROPERTY(bool _itemIsSectionHeader MEMBER m_sectionHeader NOTIFY isHeaderChanged)
    Q_PROPERTY(bool isHeader READ isHeader NOTIFY isHeaderChanged)
    // Kept for earlier readers of the selection state.
    Q_PROPERTY(bool itemIsSelected READ isSelected NOTIFY isSelectedChanged)

public:
    explicit RowNodeItem(QQuickItem *parent = nullptr);

    QString shownTitle() const;
    qreal s() const { return m_s; }
    bool isHeader() const override;

    Q_INVOKABLE void setTitle(const QVariant &title);
    Q_INVOKABLE void setStatus(const QVariant &status);
    Q_INVOKABLE void setRunstatus(const QVariant &runstatus);
    Q_INVOKABLE void setCollapsedIndicatorStyle(const QVariant &style);
    // One of several selected rows only when multi is true itself.
    Q_INVOKABLE void select(const QVariant &multi = QVariant());
    Q_INVOKABLE void deselect();
    Q_INVOKABLE void enableEditMode();
    Q_INVOKABLE void disableEditMode();
    Q_INVOKABLE void disableDragMode();
    Q_INVOKABLE void disableDropMode();
    Q_INVOKABLE void hideAccessoryButtons();
    Q_INVOKABLE void cancelDrag();
    Q_INVOKABLE QVariant composeDragKeys();
    Q_INVOKABLE QVariant composeDragMimeData();
    // The view frees a row this way when it takes it out of the scene.
    Q_INVOKABLE void remove();
    // A click on the row: its task becomes the selection, in its panel on a
    // dashboard.
    Q_INVOKABLE void changeSelectionToMe(const QVariant &modifiers = QVariant());

    // The view's operation by name, for the row's parts and its own
    // handlers (see NodeItem::callView).
    Q_INVOKABLE QVariant callHandler(const QString &name, const QVariantList &arguments = QVariantList());
    // The row takes the width its list offers, where that is wider than
    // its own.
    Q_INVOKABLE void updateNodeLayout();

    // The title editor while it is open, else null.
    Q_INVOKABLE QQuickItem *editor() const;
    // Opens the title for editing, the cursor after the title, where the
    // row allows it.
    Q_INVOKABLE void startEdit();
    // Closes the title: saved through the view when success is true and the
    // text changed.
    Q_INVOKABLE void endEdit(const QVariant &success = QVariant());
    // The Edit menu's text commands, on the open editor; nothing otherwise.
    Q_INVOKABLE QVariant hasSelectedText() const;
    Q_INVOKABLE QVariant selectedText() const;
    Q_INVOKABLE void deleteSelectedText();
    Q_INVOKABLE void pasteText(const QVariant &text);
    Q_INVOKABLE QVariant isUndoAvailable() const;
    Q_INVOKABLE QVariant isRedoAvailable() const;
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE void selectAll();

signals:
    void titleChanged();
    void shownTitleChanged();
    void statusChanged();
    void runstatusChanged();
    void collapsedIndicatorStyleChanged();
    void isMultiSelectedChanged();
    void showDragOverMarkerChanged();
    void accessoryButtonVisibleChanged();
    void editEnabledChanged();
    void dragEnabledChanged();
    void dropEnabledChanged();
    void editingChanged();
    void isHeaderChanged();

private:
    QVariant onEditor(const char *function, const QVariantList &arguments = {}) const;

    qreal m_s = 1;
    bool m_sectionHeader = false;
    QString m_title;
    int m_status = 0;
    int m_runstatus = 0;
    int m_collapsedIndicatorStyle = 0;
    bool m_isMultiSelected = false;
    bool m_showDragOverMarker = false;
    bool m_accessoryButtonVisible = false;
    bool m_editEnabled = true;
    bool m_dragEnabled = true;
    bool m_dropEnabled = true;
    bool m_editing = false;
};
