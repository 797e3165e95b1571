#pragma once

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>

class QQuickItem;

// The task view's index of its nodes: which node shows a UID, and which UID
// each listed node was made for. The scene's node list stays with the view
// (most families walk it in order); the index follows every node that enters
// or leaves that list, so that a lookup costs one hash probe and never reads
// a property of a QML node. The first node made for a UID answers for it, as
// a search from the front of the list would.
class NodeIndex
{
public:
    // nodes: the scene's node list, in the order the nodes were made. The
    // index never changes the list's order; it appends and reads only.
    explicit NodeIndex(QList<QQuickItem *> &nodes);

    // A reset: the list is empty again, or about to be.
    void clear();
    // Lists a node made for uid at the end of the node list.
    void append(QQuickItem *node, const QString &uid);
    // The nodes have left the node list already; a UID whose first node
    // went passes to the next node of that UID still listed.
    void forget(const QSet<const QQuickItem *> &gone);
    // The node list was handed over whole: each of its nodes is read once.
    void adopt(const QList<QQuickItem *> &nodes);

    // The first listed node of uid, or null. Never makes a node.
    [[nodiscard]] QQuickItem *find(const QString &uid) const;
    // The UID a listed node was made for; empty for a node not listed.
    [[nodiscard]] QString uidOf(const QQuickItem *node) const;
    // How many nodes the index knows, for the checks of its tests.
    [[nodiscard]] int size() const { return int(m_uids.size()); }
    // The listed nodes whose row has the key of index (its internal pointer
    // and row), in node-list order; the caller checks each candidate.
    [[nodiscard]] QList<QQuickItem *> nodesAtRow(const QModelIndex &index) const;

private:
    QList<QQuickItem *> &m_nodes;
    // Mutable: a node destroyed behind the list's back is replaced by the
    // next listed node of its UID on the next lookup.
    mutable QHash<QString, QPointer<QQuickItem>> m_byUID;
    QHash<const QQuickItem *, QString> m_uids;
    // Nodes by their row, made again when the node list is no longer the one
    // they were read from: a shared copy of the list, so any change of the
    // list detaches from it. Rows move under the nodes, so they are read
    // from the nodes' own persistent indexes at that moment.
    mutable QMultiHash<QPair<quintptr, int>, QQuickItem *> m_byRow;
    mutable QList<QQuickItem *> m_byRowSource;
    mutable bool m_byRowValid = false;
};
