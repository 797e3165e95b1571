#pragma once

#include <QList>
#include <QVariant>
#include <QVector>

// One row of a library list: its column values, its parent (not owned) and
// the rows below it (owned). A node does not enter itself in its parent's
// children; the builder appends it.
class ProjectItem
{
public:
    explicit ProjectItem(const QVector<QVariant> &data, ProjectItem *parent = nullptr);
    ~ProjectItem();

    ProjectItem(const ProjectItem &) = delete;
    ProjectItem &operator=(const ProjectItem &) = delete;

    void appendChild(ProjectItem *child);
    void insertChild(int row, ProjectItem *child);
    // Takes the child out without destroying it; false when it is not a child.
    bool removeChild(ProjectItem *child);
    // Takes every child out without destroying them; the caller owns them then.
    QList<ProjectItem *> takeChildren();

    ProjectItem *child(int row) const;
    int childCount() const { return m_children.size(); }
    int columnCount() const { return m_data.size(); }
    // An invalid value for a column the row does not hold.
    QVariant data(int column) const;
    // A column the row does not hold is left alone.
    void setData(int column, const QVariant &value);
    ProjectItem *parent() const { return m_parent; }
    // Position in the parent's children: 0 without a parent, -1 when the
    // parent does not list this node.
    int row() const;

private:
    QList<ProjectItem *> m_children;
    QVector<QVariant> m_data;
    ProjectItem *m_parent = nullptr;
};
