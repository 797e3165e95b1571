#pragma once

#include <QModelIndex>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

// The root of every task node the task view makes (the mind map and
// outline node, the kanban card, the list, matrix and dashboard row). It
// carries the values the task view writes into a node and reads back later:
// which row the node stands for, the panel it sits in, its header kind and
// its selection and edit state. Declared here rather than in each node's
// QML, they are read through typed calls, and a misspelt name fails to
// compile instead of reading an empty value.
class NodeItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString itemUID READ itemUID WRITE setItemUID NOTIFY itemUIDChanged)
    Q_PROPERTY(QString itemProjectUID READ itemProjectUID WRITE setItemProjectUID NOTIFY itemProjectUIDChanged)
    // A QPersistentModelIndex from the view's builders (older builders
    // stored a plain QModelIndex); QML passes it back to the view unread.
    Q_PROPERTY(QVariant itemModelIndex READ itemModelIndex WRITE setItemModelIndex NOTIFY itemModelIndexChanged)
    // Empty for a task; the kind of header row otherwise.
    Q_PROPERTY(QString itemType READ itemType WRITE setItemType NOTIFY itemTypeChanged)
    Q_PROPERTY(bool itemHasChildren READ itemHasChildren WRITE setItemHasChildren NOTIFY itemHasChildrenChanged)
    // The dashboard panel a row sits in, and which of the panel's lists.
    Q_PROPERTY(QString panelUID READ panelUID WRITE setPanelUID NOTIFY panelUIDChanged)
    Q_PROPERTY(int loadflag READ loadflag WRITE setLoadflag NOTIFY loadflagChanged)
    Q_PROPERTY(bool isSelected READ isSelected WRITE setIsSelected NOTIFY isSelectedChanged)
    Q_PROPERTY(bool isEditing READ isEditing WRITE setIsEditing NOTIFY isEditingChanged)
    Q_PROPERTY(bool inDragOperation READ inDragOperation WRITE setInDragOperation NOTIFY inDragOperationChanged)
    // Whether the node's parts are made: a node made hidden, far from where
    // the user looks, makes them only once this turns true, and gives them
    // back (releaseParts) once it lies far out of view again. Writing true
    // makes the parts of a node that has none.
    Q_PROPERTY(bool hasShown READ hasShown WRITE setHasShown NOTIFY hasShownChanged)
    // What the view loads into a node from its row, for the node to show
    // (and the inspector's parts of it, which the view loads alike). Kept
    // here rather than declared in each node's QML: values of QML's own live
    // in the script heap, whose collector then walks thousands of nodes.
    Q_PROPERTY(int itemAIDType MEMBER m_itemAIDType NOTIFY itemAIDTypeChanged)
    Q_PROPERTY(int itemAttachmentCount MEMBER m_itemAttachmentCount NOTIFY itemAttachmentCountChanged)
    Q_PROPERTY(int itemBackgroundColor MEMBER m_itemBackgroundColor NOTIFY itemBackgroundColorChanged)
    Q_PROPERTY(bool itemCompleted MEMBER m_itemCompleted NOTIFY itemCompletedChanged)
    Q_PROPERTY(QString itemCompletedDTS MEMBER m_itemCompletedDTS NOTIFY itemCompletedDTSChanged)
    Q_PROPERTY(QString itemCreatedDTS MEMBER m_itemCreatedDTS NOTIFY itemCreatedDTSChanged)
    Q_PROPERTY(QString itemCurrentListUID MEMBER m_itemCurrentListUID NOTIFY itemCurrentListUIDChanged)
    Q_PROPERTY(bool itemDeleted MEMBER m_itemDeleted NOTIFY itemDeletedChanged)
    Q_PROPERTY(QString itemDuration MEMBER m_itemDuration NOTIFY itemDurationChanged)
    Q_PROPERTY(int itemDurationInMinutes MEMBER m_itemDurationInMinutes NOTIFY itemDurationInMinutesChanged)
    Q_PROPERTY(QString itemEndDTS MEMBER m_itemEndDTS NOTIFY itemEndDTSChanged)
    Q_PROPERTY(int itemEndDTSIsOverdue MEMBER m_itemEndDTSIsOverdue NOTIFY itemEndDTSIsOverdueChanged)
    Q_PROPERTY(int itemEndDay MEMBER m_itemEndDay NOTIFY itemEndDayChanged)
    Q_PROPERTY(int itemEndMonth MEMBER m_itemEndMonth NOTIFY itemEndMonthChanged)
    Q_PROPERTY(QString itemEndSQLDTS MEMBER m_itemEndSQLDTS NOTIFY itemEndSQLDTSChanged)
    Q_PROPERTY(int itemEndYear MEMBER m_itemEndYear NOTIFY itemEndYearChanged)
    Q_PROPERTY(int itemFlag MEMBER m_itemFlag NOTIFY itemFlagChanged)
    Q_PROPERTY(bool itemHasNote MEMBER m_itemHasNote NOTIFY itemHasNoteChanged)
    Q_PROPERTY(QString itemIconPathSelected MEMBER m_itemIconPathSelected NOTIFY itemIconPathSelectedChanged)
    Q_PROPERTY(QString itemInformOnProgress MEMBER m_itemInformOnProgress NOTIFY itemInformOnProgressChanged)
    Q_PROPERTY(bool itemIsCollapsed MEMBER m_itemIsCollapsed NOTIFY itemIsCollapsedChanged)
    Q_PROPERTY(bool itemIsReadOnly MEMBER m_itemIsReadOnly NOTIFY itemIsReadOnlyChanged)
    Q_PROPERTY(QString itemKanbanName MEMBER m_itemKanbanName NOTIFY itemKanbanNameChanged)
    Q_PROPERTY(QString itemKanbanUID MEMBER m_itemKanbanUID NOTIFY itemKanbanUIDChanged)
    Q_PROPERTY(QString itemNote MEMBER m_itemNote NOTIFY itemNoteChanged)
    Q_PROPERTY(QString itemNotePreview MEMBER m_itemNotePreview NOTIFY itemNotePreviewChanged)
    Q_PROPERTY(int itemPriority MEMBER m_itemPriority NOTIFY itemPriorityChanged)
    Q_PROPERTY(int itemProgress MEMBER m_itemProgress NOTIFY itemProgressChanged)
    Q_PROPERTY(QString itemProjectName MEMBER m_itemProjectName NOTIFY itemProjectNameChanged)
    Q_PROPERTY(int itemProjectType MEMBER m_itemProjectType NOTIFY itemProjectTypeChanged)
    Q_PROPERTY(QString itemRepeatPattern MEMBER m_itemRepeatPattern NOTIFY itemRepeatPatternChanged)
    Q_PROPERTY(QString itemRepeatReviewDTS MEMBER m_itemRepeatReviewDTS NOTIFY itemRepeatReviewDTSChanged)
    Q_PROPERTY(int itemRepeatReviewIcon MEMBER m_itemRepeatReviewIcon NOTIFY itemRepeatReviewIconChanged)
    Q_PROPERTY(QString itemReviewDTS MEMBER m_itemReviewDTS NOTIFY itemReviewDTSChanged)
    Q_PROPERTY(int itemReviewDTSIsOverdue MEMBER m_itemReviewDTSIsOverdue NOTIFY itemReviewDTSIsOverdueChanged)
    Q_PROPERTY(int itemReviewDay MEMBER m_itemReviewDay NOTIFY itemReviewDayChanged)
    Q_PROPERTY(int itemReviewDayIndex MEMBER m_itemReviewDayIndex NOTIFY itemReviewDayIndexChanged)
    Q_PROPERTY(int itemReviewHour MEMBER m_itemReviewHour NOTIFY itemReviewHourChanged)
    Q_PROPERTY(int itemReviewHourIndex MEMBER m_itemReviewHourIndex NOTIFY itemReviewHourIndexChanged)
    Q_PROPERTY(int itemReviewMinuteIndex MEMBER m_itemReviewMinuteIndex NOTIFY itemReviewMinuteIndexChanged)
    Q_PROPERTY(int itemReviewMinutes MEMBER m_itemReviewMinutes NOTIFY itemReviewMinutesChanged)
    Q_PROPERTY(int itemReviewMonth MEMBER m_itemReviewMonth NOTIFY itemReviewMonthChanged)
    Q_PROPERTY(QString itemReviewSQLDTS MEMBER m_itemReviewSQLDTS NOTIFY itemReviewSQLDTSChanged)
    Q_PROPERTY(int itemReviewYear MEMBER m_itemReviewYear NOTIFY itemReviewYearChanged)
    Q_PROPERTY(int itemRunstatus MEMBER m_itemRunstatus NOTIFY itemRunstatusChanged)
    Q_PROPERTY(QString itemStartDTS MEMBER m_itemStartDTS NOTIFY itemStartDTSChanged)
    Q_PROPERTY(int itemStartDTSIsOverdue MEMBER m_itemStartDTSIsOverdue NOTIFY itemStartDTSIsOverdueChanged)
    Q_PROPERTY(int itemStartDay MEMBER m_itemStartDay NOTIFY itemStartDayChanged)
    Q_PROPERTY(int itemStartMonth MEMBER m_itemStartMonth NOTIFY itemStartMonthChanged)
    Q_PROPERTY(QString itemStartSQLDTS MEMBER m_itemStartSQLDTS NOTIFY itemStartSQLDTSChanged)
    Q_PROPERTY(int itemStartYear MEMBER m_itemStartYear NOTIFY itemStartYearChanged)
    Q_PROPERTY(int itemStatus MEMBER m_itemStatus NOTIFY itemStatusChanged)
    Q_PROPERTY(QString itemSuperUID MEMBER m_itemSuperUID NOTIFY itemSuperUIDChanged)
    Q_PROPERTY(QString itemTitle MEMBER m_itemTitle NOTIFY itemTitleChanged)
public:
    explicit NodeItem(QQuickItem *parent = nullptr);
    ~NodeItem() override;

    // The node behind an item of the scene, or null for anything else
    // (a panel, a lane, a connector).
    static NodeItem *from(QObject *object) { return qobject_cast<NodeItem *>(object); }
    static const NodeItem *from(const QObject *object) { return qobject_cast<const NodeItem *>(object); }
    // The same values read from any item: what a node that is not there
    // (or an item that is not a node) would hold.
    static QString uidOf(const QObject *object);
    static QString projectUidOf(const QObject *object);
    static QString typeOf(const QObject *object);
    static QString panelUidOf(const QObject *object);
    static int loadflagOf(const QObject *object);
    static bool isSelectedNode(const QObject *object);
    static bool isEditingNode(const QObject *object);

    QString itemUID() const { return m_itemUID; }
    void setItemUID(const QString &uid);
    QString itemProjectUID() const { return m_itemProjectUID; }
    void setItemProjectUID(const QString &uid);
    QVariant itemModelIndex() const { return m_itemModelIndex; }
    void setItemModelIndex(const QVariant &index);
    // The row the node was made for, whichever kind of index it keeps.
    QModelIndex modelIndex() const;
    QString itemType() const { return m_itemType; }
    void setItemType(const QString &type);
    bool itemHasChildren() const { return m_itemHasChildren; }
    void setItemHasChildren(bool hasChildren);
    QString panelUID() const { return m_panelUID; }
    void setPanelUID(const QString &uid);
    int loadflag() const { return m_loadflag; }
    void setLoadflag(int loadflag);
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected);
    bool isEditing() const { return m_isEditing; }
    void setIsEditing(bool editing);
    bool inDragOperation() const { return m_inDragOperation; }
    void setInDragOperation(bool dragging);
    bool hasShown() const { return m_hasShown; }
    void setHasShown(bool shown);
    // A hidden node far from where the user looks gives its parts back; it
    // makes them again when it shows. A node the user works with keeps them:
    // the selected one, the one being edited or dragged. True when released.
    Q_INVOKABLE bool releaseParts();
    // A header row or node (a project's name, a section) stands for no task.
    virtual bool isHeader() const { return !m_itemType.isEmpty(); }
    // Typed access to the loaded values the node types read and write
    // themselves.
    QString itemTitle() const { return m_itemTitle; }
    int itemPriority() const { return m_itemPriority; }
    int itemFlag() const { return m_itemFlag; }
    int itemBackgroundColor() const { return m_itemBackgroundColor; }
    bool itemCompleted() const { return m_itemCompleted; }
    bool itemDeleted() const { return m_itemDeleted; }
    bool itemIsCollapsed() const { return m_itemIsCollapsed; }
    bool itemIsReadOnly() const { return m_itemIsReadOnly; }

signals:
    void itemUIDChanged();
    void itemProjectUIDChanged();
    void itemModelIndexChanged();
    void itemTypeChanged();
    void itemHasChildrenChanged();
    void panelUIDChanged();
    void loadflagChanged();
    void isSelectedChanged();
    void isEditingChanged();
    void inDragOperationChanged();
    void hasShownChanged();
    void itemAIDTypeChanged();
    void itemAttachmentCountChanged();
    void itemBackgroundColorChanged();
    void itemCompletedChanged();
    void itemCompletedDTSChanged();
    void itemCreatedDTSChanged();
    void itemCurrentListUIDChanged();
    void itemDeletedChanged();
    void itemDurationChanged();
    void itemDurationInMinutesChanged();
    void itemEndDTSChanged();
    void itemEndDTSIsOverdueChanged();
    void itemEndDayChanged();
    void itemEndMonthChanged();
    void itemEndSQLDTSChanged();
    void itemEndYearChanged();
    void itemFlagChanged();
    void itemHasNoteChanged();
    void itemIconPathSelectedChanged();
    void itemInformOnProgressChanged();
    void itemIsCollapsedChanged();
    void itemIsReadOnlyChanged();
    void itemKanbanNameChanged();
    void itemKanbanUIDChanged();
    void itemNoteChanged();
    void itemNotePreviewChanged();
    void itemPriorityChanged();
    void itemProgressChanged();
    void itemProjectNameChanged();
    void itemProjectTypeChanged();
    void itemRepeatPatternChanged();
    void itemRepeatReviewDTSChanged();
    void itemRepeatReviewIconChanged();
    void itemReviewDTSChanged();
    void itemReviewDTSIsOverdueChanged();
    void itemReviewDayChanged();
    void itemReviewDayIndexChanged();
    void itemReviewHourChanged();
    void itemReviewHourIndexChanged();
    void itemReviewMinuteIndexChanged();
    void itemReviewMinutesChanged();
    void itemReviewMonthChanged();
    void itemReviewSQLDTSChanged();
    void itemReviewYearChanged();
    void itemRunstatusChanged();
    void itemStartDTSChanged();
    void itemStartDTSIsOverdueChanged();
    void itemStartDayChanged();
    void itemStartMonthChanged();
    void itemStartSQLDTSChanged();
    void itemStartYearChanged();
    void itemStatusChanged();
    void itemSuperUIDChanged();
    void itemTitleChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

    // Writes a value of a node type's own and announces it when it changed,
    // as a QML property does.
    template<typename Node, typename T, typename Signal>
    static void assign(Node *node, T &member, const T &value, Signal changed)
    {
        if (member == value)
            return;
        member = value;
        (node->*changed)();
    }
    // Calls the view's operation name (on "QtHandler" of the node's scene)
    // with arguments, as a script call on the view would, and answers what
    // it answered. A node in a scene without a view does nothing; a view
    // without the operation is reported. Kept in the node type rather than
    // as a function of each node's QML: a function there costs every node
    // of a long list its own script objects, which the collector walks.
    QVariant callView(const QString &name, const QVariantList &arguments);
    // The node shows the parts made from faceFile, a document beside the
    // node's own, while hasShown holds: they are made (or taken from those
    // another node of the scene let go) the first time it shows, and given
    // back when the view lets it go hollow again, so a hollow node holds no
    // script object for them. The parts name the node they show `root`.
    void showPartsFrom(const QString &faceFile);
    QQuickItem *parts() const { return m_parts; }
    // After the parts were made or freed.
    virtual void partsChanged() {}
    void setItemTitle(const QString &title) { assign(this, m_itemTitle, title, &NodeItem::itemTitleChanged); }
    void setItemStatus(int status) { assign(this, m_itemStatus, status, &NodeItem::itemStatusChanged); }
    void setItemRunstatus(int runstatus) { assign(this, m_itemRunstatus, runstatus, &NodeItem::itemRunstatusChanged); }

private:
    void matchPartsToShown();
    // Asks the view for the node's context pills; clearOld takes away those
    // that kept parts still show when the node has none.
    void fillContextPills(bool clearOld);

    QString m_faceFile;
    QPointer<QQuickItem> m_parts;
    // The parts this node let go, while kept for the next node that shows.
    QPointer<QQuickItem> m_keptParts;
    QString m_itemUID;
    QString m_itemProjectUID;
    QVariant m_itemModelIndex;
    QString m_itemType;
    QString m_panelUID;
    int m_loadflag = 0;
    bool m_itemHasChildren = false;
    bool m_isSelected = false;
    bool m_isEditing = false;
    bool m_inDragOperation = false;
    bool m_hasShown = false;
    int m_itemAIDType = 0;
    int m_itemAttachmentCount = 0;
    int m_itemBackgroundColor = 0;
    bool m_itemCompleted = false;
    QString m_itemCompletedDTS;
    QString m_itemCreatedDTS;
    QString m_itemCurrentListUID;
    bool m_itemDeleted = false;
    QString m_itemDuration;
    int m_itemDurationInMinutes = 0;
    QString m_itemEndDTS;
    int m_itemEndDTSIsOverdue = 0;
    int m_itemEndDay = 0;
    int m_itemEndMonth = 0;
    QString m_itemEndSQLDTS;
    int m_itemEndYear = 0;
    int m_itemFlag = 0;
    bool m_itemHasNote = false;
    QString m_itemIconPathSelected;
    QString m_itemInformOnProgress;
    bool m_itemIsCollapsed = false;
    bool m_itemIsReadOnly = false;
    QString m_itemKanbanName;
    QString m_itemKanbanUID;
    QString m_itemNote;
    QString m_itemNotePreview;
    int m_itemPriority = 0;
    int m_itemProgress = 0;
    QString m_itemProjectName;
    int m_itemProjectType = 0;
    QString m_itemRepeatPattern;
    QString m_itemRepeatReviewDTS;
    int m_itemRepeatReviewIcon = 0;
    QString m_itemReviewDTS;
    int m_itemReviewDTSIsOverdue = 0;
    int m_itemReviewDay = 0;
    int m_itemReviewDayIndex = 0;
    int m_itemReviewHour = 0;
    int m_itemReviewHourIndex = 0;
    int m_itemReviewMinuteIndex = 0;
    int m_itemReviewMinutes = 0;
    int m_itemReviewMonth = 0;
    QString m_itemReviewSQLDTS;
    int m_itemReviewYear = 0;
    int m_itemRunstatus = 0;
    QString m_itemStartDTS;
    int m_itemStartDTSIsOverdue = 0;
    int m_itemStartDay = 0;
    int m_itemStartMonth = 0;
    QString m_itemStartSQLDTS;
    int m_itemStartYear = 0;
    int m_itemStatus = 0;
    QString m_itemSuperUID;
    QString m_itemTitle;
};
