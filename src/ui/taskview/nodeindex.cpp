// The task view's node index: the UID -> node map, kept as nodes are made,
// collapsed away and reset, so that lookups read no QML property.
#include "ui/taskview/nodeindex.h"

#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/nodeitem.h"

#include <QPersistentModelIndex>
#include <QQuickItem>

NodeIndex::NodeIndex(QList<QQuickItem *> &nodes)
    : m_nodes(nodes)
{
}

void NodeIndex::clear()
{
    m_byUID.clear();
    m_uids.clear();
    m_byRow.clear();
    m_byRowSource.clear();
    m_byRowValid = false;
}

void NodeIndex::append(QQuickItem *node, const QString &uid)
{
    m_nodes.append(node);
    if (!node)
        return;
    m_uids.insert(node, uid);
    // The first node made for a UID keeps it, as a search from the front
    // would find it.
    auto found = m_byUID.find(uid);
    if (found == m_byUID.end())
        m_byUID.insert(uid, node);
    else if (!found.value())
        found.value() = node;
}

void NodeIndex::forget(const QSet<const QQuickItem *> &gone)
{
    QSet<QString> orphaned;
    for (const QQuickItem *node : gone) {
        const auto own = m_uids.constFind(node);
        if (own == m_uids.constEnd())
            continue;
        const auto found = m_byUID.constFind(own.value());
        if (found != m_byUID.constEnd() && found.value().data() == node) {
            m_byUID.remove(own.value());
            orphaned.insert(own.value());
        }
        m_uids.erase(own);
    }
    for (QQuickItem *node : qAsConst(m_nodes)) {
        if (orphaned.isEmpty())
            break;
        const QString uid = m_uids.value(node);
        if (node && orphaned.remove(uid))
            m_byUID.insert(uid, node);
    }
}

void NodeIndex::adopt(const QList<QQuickItem *> &nodes)
{
    clear();
    m_nodes.clear();
    m_nodes.reserve(nodes.size());
    for (QQuickItem *node : nodes)
        append(node, NodeItem::uidOf(node));
}

QQuickItem *NodeIndex::find(const QString &uid) const
{
    const auto found = m_byUID.constFind(uid);
    if (found == m_byUID.constEnd())
        return nullptr;
    if (found.value())
        return found.value();
    // Destroyed behind the list's back (the list keeps nodes until a reset
    // or a collapse takes them out): the next listed node of the UID, if any.
    for (QQuickItem *node : m_nodes) {
        if (node && m_uids.value(node) == uid) {
            m_byUID.insert(uid, node);
            return node;
        }
    }
    m_byUID.remove(uid);
    return nullptr;
}

QString NodeIndex::uidOf(const QQuickItem *node) const
{
    return m_uids.value(node);
}

QList<QQuickItem *> NodeIndex::nodesAtRow(const QModelIndex &index) const
{
    if (!m_byRowValid || !m_byRowSource.isSharedWith(m_nodes)) {
        m_byRow.clear();
        m_byRow.reserve(m_nodes.size());
        // Inserted last to first: values() of a key then list the nodes in
        // node-list order, and the first match is the one a scan would find.
        for (int i = int(m_nodes.size()) - 1; i >= 0; --i) {
            QQuickItem *node = m_nodes.at(i);
            const QModelIndex row = TaskViewPrivate::nodeModelIndex(node);
            if (row.isValid())
                m_byRow.insert(TaskViewPrivate::rowKey(row), node);
        }
        m_byRowSource = m_nodes;
        m_byRowValid = true;
    }
    return m_byRow.values(TaskViewPrivate::rowKey(index));
}
