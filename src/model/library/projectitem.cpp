#include "model/library/projectitem.h"

ProjectItem::ProjectItem(const QVector<QVariant> &data, ProjectItem *parent)
    : m_data(data)
    , m_parent(parent)
{
}

ProjectItem::~ProjectItem()
{
    qDeleteAll(m_children);
}

void ProjectItem::appendChild(ProjectItem *child)
{
    m_children.append(child);
}

void ProjectItem::insertChild(int row, ProjectItem *child)
{
    m_children.insert(qBound(0, row, m_children.size()), child);
}

bool ProjectItem::removeChild(ProjectItem *child)
{
    return m_children.removeOne(child);
}

QList<ProjectItem *> ProjectItem::takeChildren()
{
    QList<ProjectItem *> children;
    children.swap(m_children);
    return children;
}

ProjectItem *ProjectItem::child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

QVariant ProjectItem::data(int column) const
{
    return column >= 0 && column < m_data.size() ? m_data.at(column) : QVariant();
}

void ProjectItem::setData(int column, const QVariant &value)
{
    if (column >= 0 && column < m_data.size())
        m_data[column] = value;
}

int ProjectItem::row() const
{
    if (!m_parent)
        return 0;
    return m_parent->m_children.indexOf(const_cast<ProjectItem *>(this));
}
