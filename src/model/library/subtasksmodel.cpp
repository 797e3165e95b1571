#include "model/library/subtasksmodel.h"

#include "data/subtaskpickerqueries.h"
#include "model/library/subtasksitem.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <utility>

namespace {

struct Row
{
    QString uid;
    QString name;
    QString type;
    QString flagged;
    bool completed = false;
};

} // namespace

SubtasksModel::SubtasksModel(QSqlDatabase db, const QString &projectUID, const QString &itemUID, QObject *parent,
                             const QString &filter, bool includeCompleted)
    : PickerListModel(db,
                      {QStringLiteral("Tag"), QStringLiteral("Type"), QStringLiteral("UID"), QStringLiteral("Level"),
                       QStringLiteral("isSelected"), QStringLiteral("flagged")},
                      parent)
    , m_projectUID(projectUID)
    , m_itemUID(itemUID)
    , m_filter(filter)
    , m_includeCompleted(includeCompleted)
{
    setupModelDataFromDatabase(m_db, 0, rootItem(), itemUID, itemUID, filter, includeCompleted);
}

QHash<int, QByteArray> SubtasksModel::roleNames() const
{
    return pickerRoleNames(true);
}

QVariant SubtasksModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const PickerItem *item = itemForIndex(index);
    const bool completed = item->data(SubtasksItem::CompletedColumn).toString() == QLatin1String("1");
    switch (role) {
    case Qt::DisplayRole:
        return item->data(SubtasksItem::NameColumn);
    case Qt::EditRole:
        return item->data(index.column());
    case SubjectRole:
    case NameRole:
        return item->data(SubtasksItem::NameColumn);
    case IsSelectedRole:
        return completed;
    case IsSelectedImagePathRole:
        return checkBoxImagePath(completed);
    case LevelRole:
        return item->data(SubtasksItem::LevelColumn).toInt();
    case IsOpenedRole:
        return false;
    case HasChildrenRole:
        return item->childCount() > 0;
    case UidRole:
        return item->data(SubtasksItem::UidColumn);
    case ViewSettingsRole:
    case FlaggedRole:
        return item->data(SubtasksItem::FlaggedColumn);
    default:
        return QVariant();
    }
}

void SubtasksModel::setupModelDataFromDatabase(QSqlDatabase db, int level, PickerItem *parent,
                                               const QString &parentUID, const QString &selectedItemUID,
                                               const QString &filter, bool includeCompleted)
{
    m_itemUID = selectedItemUID;
    // Without a task there are no subtasks (the top level of the whole
    // database is not a task's list).
    if (!parent || parentUID.isEmpty())
        return;

    // Level by level: the children of every task of the level before, in
    // name order. A task already listed (or the listed task itself) is not
    // taken again, so a loop of parents adds nothing.
    QHash<QString, QVector<Row>> children;
    QSet<QString> seen{parentUID};
    QStringList frontier{parentUID};
    const SubtaskPickerQueries queries(db);
    while (!frontier.isEmpty()) {
        QStringList next;
        QVector<SubtaskPickerQueries::Child> found;
        if (!queries.children(frontier, filter, includeCompleted, &found))
            return;
        for (SubtaskPickerQueries::Child &child : found) {
            Row row{child.uid, child.name, child.type, child.flagged, child.completed};
            if (row.uid.isEmpty() || seen.contains(row.uid))
                continue;
            seen.insert(row.uid);
            next.append(row.uid);
            children[child.parentUID].append(std::move(row));
        }
        // A filter lists the matching direct subtasks only.
        if (!filter.isEmpty())
            break;
        frontier = next;
    }

    // Pre-order: each subtask followed at once by its own, on a stack of our
    // own so that a deep chain cannot exhaust the call stack.
    QVector<std::pair<const QVector<Row> *, int>> stack;
    static const QVector<Row> none;
    const auto childrenOf = [&](const QString &uid) -> const QVector<Row> * {
        const auto it = children.constFind(uid);
        return it == children.constEnd() ? &none : &it.value();
    };
    stack.append({childrenOf(parentUID), 0});
    while (!stack.isEmpty()) {
        auto &top = stack.last();
        if (top.second >= top.first->size()) {
            stack.removeLast();
            continue;
        }
        const Row &row = top.first->at(top.second++);
        const int depth = level + stack.size() - 1;
        parent->appendChild(new SubtasksItem({row.name, row.type, row.uid, depth,
                                              row.completed ? QStringLiteral("1") : QStringLiteral("0"),
                                              row.flagged},
                                             parent));
        stack.append({childrenOf(row.uid), 0});
    }
}
