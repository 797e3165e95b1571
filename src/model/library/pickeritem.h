#pragma once

#include <QList>
#include <QVariant>
#include <QVector>

// One row of a picker list: its column values, its parent (not owned) and
// the rows below it (owned). The pickers keep every row directly below the
// root and carry the depth in a level column.
class PickerItem
{
public:
    explicit PickerItem(const QVector<QVariant> &data, PickerItem *parent = nullptr);
    virtual ~PickerItem();

    PickerItem(const PickerItem &) = delete;
    PickerItem &operator=(const PickerItem &) = delete;

    void appendChild(PickerItem *child);
    PickerItem *child(int row) const;
    int childCount() const { return m_children.size(); }
    int columnCount() const { return m_data.size(); }
    // An invalid value for a column the row does not hold.
    QVariant data(int column) const;
    // A column the row does not hold is left alone.
    void setData(int column, const QVariant &value);
    PickerItem *parent() const { return m_parent; }
    // Position among the parent's children; 0 without a parent.
    int row() const;

private:
    QList<PickerItem *> m_children;
    QVector<QVariant> m_data;
    PickerItem *m_parent = nullptr;
};
