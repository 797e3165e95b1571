#pragma once

#include <QModelIndex>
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
    // Whether the node has ever shown: a node made hidden, far from where
    // the user looks, makes its parts only once this turns true. It never
    // turns back; writing true makes the parts of a node not yet shown.
    Q_PROPERTY(bool hasShown READ hasShown WRITE setHasShown NOTIFY hasShownChanged)
public:
    explicit NodeItem(QQuickItem *parent = nullptr);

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

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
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
};
