#pragma once

#include <QSet>
#include <QVariant>
#include <QVector>

#include <utility>

// One node of an item model's tree: its column values, its owned children
// and a non-owning parent pointer. Item is the node class itself
// (class TaskRow : public TreeNode<TaskRow>). Each node keeps its position
// among its parent's children, so row() answers in constant time; inserting
// or removing a child renumbers the siblings after it.
template<typename Item>
class TreeNode
{
public:
    explicit TreeNode(QVector<QVariant> data, Item *parent = nullptr)
        : m_data(std::move(data))
        , m_parent(parent)
    {
    }
    ~TreeNode() { qDeleteAll(m_children); }

    TreeNode(const TreeNode &) = delete;
    TreeNode &operator=(const TreeNode &) = delete;

    void appendChild(Item *child)
    {
        node(child)->m_row = m_children.size();
        m_children.append(child);
    }
    // A row outside 0..childCount() is clamped rather than corrupting the list.
    void insertChild(int row, Item *child)
    {
        row = qBound(0, row, int(m_children.size()));
        m_children.insert(row, child);
        renumberFrom(row);
    }
    // Several children at once, in their order, from the row on.
    void insertChildren(int row, const QVector<Item *> &children)
    {
        if (children.isEmpty())
            return;
        row = qBound(0, row, int(m_children.size()));
        QVector<Item *> merged;
        merged.reserve(m_children.size() + children.size());
        merged << m_children.mid(0, row) << children << m_children.mid(row);
        m_children.swap(merged);
        renumberFrom(row);
    }
    // Takes the child out without destroying it and without telling it that
    // it lost its parent; false when it is not a child.
    bool removeChild(Item *child)
    {
        const int row = indexOfChild(child);
        if (row < 0)
            return false;
        m_children.remove(row);
        renumberFrom(row);
        return true;
    }
    // Takes these children out without destroying them (others are ignored).
    void removeChildren(const QSet<Item *> &children)
    {
        int kept = 0;
        int firstRemoved = m_children.size();
        for (int i = 0; i < m_children.size(); ++i) {
            if (!children.contains(m_children.at(i)))
                m_children[kept++] = m_children.at(i);
            else
                firstRemoved = qMin(firstRemoved, i);
        }
        m_children.resize(kept);
        renumberFrom(firstRemoved);
    }
    // Takes every child out without destroying them; the caller owns them then.
    QVector<Item *> takeChildren()
    {
        QVector<Item *> children;
        children.swap(m_children);
        return children;
    }
    void reserveChildren(int count) { m_children.reserve(count); }

    Item *child(int row) const
    {
        return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
    }
    int childCount() const { return m_children.size(); }
    int columnCount() const { return m_data.size(); }
    // An invalid value for a column the row does not hold.
    QVariant data(int column) const
    {
        return column >= 0 && column < m_data.size() ? m_data.at(column) : QVariant();
    }
    // False (and nothing changed) for a column the row does not hold.
    bool setData(int column, const QVariant &value)
    {
        if (column < 0 || column >= m_data.size())
            return false;
        m_data[column] = value;
        return true;
    }
    Item *parent() const { return m_parent; }
    // Position in the parent's children: 0 without a parent, -1 when the
    // parent does not list this node.
    int row() const
    {
        if (!m_parent)
            return 0;
        return node(m_parent)->indexOfChild(static_cast<const Item *>(this));
    }

private:
    static TreeNode *node(Item *item) { return item; }
    static const TreeNode *node(const Item *item) { return item; }

    int indexOfChild(const Item *child) const
    {
        // The kept position is right unless the node was put under another
        // parent than the one it names.
        const int row = node(child)->m_row;
        if (row >= 0 && row < m_children.size() && m_children.at(row) == child)
            return row;
        return m_children.indexOf(const_cast<Item *>(child));
    }
    void renumberFrom(int row)
    {
        for (int i = row; i < m_children.size(); ++i)
            node(m_children.at(i))->m_row = i;
    }

    QVector<QVariant> m_data;
    QVector<Item *> m_children;
    Item *m_parent = nullptr;
    int m_row = -1;
};
