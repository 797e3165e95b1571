/*
 * Collects records with their parent UIDs and lists everything below a root, depth first. add()
 * numbers the records in call order and files each number under its parent; walk() returns those
 * numbers with a depth, so a caller can keep its own record data in the same order.
 */
#include "model/library/libraryhierarchy.h"

#include <QSet>

#include <utility>

void LibraryHierarchy::add(const QString &uid, const QString &parentUID)
{
    // size() is the position the new record is about to get, so this must run before the UID is
    // appended.
    m_children[parentUID].append(m_uids.size());
    m_uids.append(uid);
}

QVector<LibraryHierarchy::Step> LibraryHierarchy::walk(const QString &root,
                                                       const std::function<bool(int)> &descend) const
{
    QVector<Step> result;
    QSet<QString> entered{root};
    // A stack of our own: a deep tree cannot exhaust the call stack.
    QVector<std::pair<const QVector<int> *, int>> stack;
    static const QVector<int> none;
    const auto childrenOf = [this](const QString &uid) {
        const auto it = m_children.constFind(uid);
        return it == m_children.constEnd() ? &none : &it.value();
    };
    stack.append({childrenOf(root), 0});
    while (!stack.isEmpty()) {
        auto &top = stack.last();
        if (top.second >= top.first->size()) {
            stack.removeLast();
            continue;
        }
        // The position moves on before anything is pushed: the append at the end of the loop may
        // reallocate the stack, after which top must not be used.
        const int record = top.first->at(top.second++);
        const QString &uid = m_uids.at(record);
        if (uid.isEmpty() || entered.contains(uid))
            continue;
        // The stack holds one entry per open level: one entry gives depth 0 for the root's
        // children, two give depth 1 for theirs.
        result.append({record, stack.size() - 1});
        if (descend && !descend(record))
            continue;
        // Only a record that is descended into is marked, so after a refusal another record with
        // the same UID can still be listed.
        entered.insert(uid);
        stack.append({childrenOf(uid), 0});
    }
    return result;
}
