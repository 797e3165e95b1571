#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

// The parent links of one table's records (projects, contexts), kept in the
// order they were read, and the depth-first walk over them. Synced data can
// hold loops of super_uid: a record whose children were already walked, or
// the walk's own root, is never entered twice, so every walk ends.
class LibraryHierarchy
{
public:
    // Records with an empty or NULL parent hang below the empty UID.
    void add(const QString &uid, const QString &parentUID);

    struct Step
    {
        int record = -1; // position in the order of add()
        int depth = 0;   // 0 for the root's own children
    };
    // The records below root in pre-order: each record is followed at once
    // by its own records, unless descend(record) says no.
    QVector<Step> walk(const QString &root, const std::function<bool(int)> &descend) const;

    QString uid(int record) const { return m_uids.value(record); }
    int size() const { return m_uids.size(); }

private:
    QVector<QString> m_uids;
    QHash<QString, QVector<int>> m_children;
};
