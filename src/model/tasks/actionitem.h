#pragma once

#include <QList>
#include <QVariant>

// One node of a task model's tree: a task record (or a header row, or the
// root's header labels), its owned children and a non-owning parent pointer.
class ActionItem
{
public:
    ActionItem(const QList<QVariant> &data, ActionItem *parent);
    ~ActionItem();

    ActionItem(const ActionItem &) = delete;
    ActionItem &operator=(const ActionItem &) = delete;

    void appendChild(ActionItem *child);
    void insertChild(int row, ActionItem *child);
    // Takes the pointer out of the children; the child is neither destroyed
    // nor told that it lost its parent.
    bool removeChild(ActionItem *child);

    ActionItem *child(int row) const;
    int childCount() const;
    int columnCount() const;
    QVariant data(int column) const;
    bool setData(int column, const QVariant &value);
    ActionItem *parent() const;
    int row() const;

private:
    QList<QVariant> m_itemData;
    QList<ActionItem *> m_childItems;
    ActionItem *m_parentItem = nullptr;
};
