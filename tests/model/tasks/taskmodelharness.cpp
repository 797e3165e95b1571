/*
 * Builds task models for tests, puts them under Qt's item-model tester, adds rows by hand and
 * counts change log entries. watchedModel() does building and watching in one go; a test that
 * needs handmade rows calls makeModel(), adds them, and then calls watch().
 */
#include "taskmodelharness.h"

#include "support/rowbuilder.h"

#include <QSqlQuery>

std::unique_ptr<ActionModel> makeModel(QSqlDatabase db, const QString &uid, int loadflag)
{
    return std::make_unique<ActionModel>(db, uid, loadflag, QString(), QDateTime(), QDateTime(), 7,
                                         1, 0, QString(), QString(), 0, 5, 0, 7, -1, -1, 0, false,
                                         QString(), -1, QMap<QString, int>(), 0);
}

void watch(WatchedModel &watched)
{
    watched.tester = std::make_unique<QAbstractItemModelTester>(
        watched.model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

WatchedModel watchedModel(QSqlDatabase db, const QString &uid, int loadflag)
{
    WatchedModel watched;
    // The model sits on the heap, so the tester's pointer to it stays good when the struct is
    // moved to the caller.
    watched.model = makeModel(db, uid, loadflag);
    watch(watched);
    return watched;
}

ActionItem *addTaskRow(ActionItem *parent, const QString &uid, const QString &project,
                       const QString &name)
{
    QList<QVariant> record;
    // Every column gets an empty text first, so the assignments by index below have a cell to
    // write to.
    for (int column = 0; column < ActionModel::TaskColumnCount; ++column)
        record << QString();
    record[ActionModel::NameColumn] = name.isEmpty() ? uid : name;
    record[ActionModel::UidColumn] = uid;
    record[ActionModel::ProjectUidColumn] = project;
    auto *item = new ActionItem(record, parent);
    // The row enters through its parent item, not through a call on the model, hence before the
    // tester watches.
    parent->appendChild(item);
    return item;
}

ActionItem *addHeaderRow(ActionItem *parent, const QString &uid, const QString &folder)
{
    // The UID fills columns 0 and 2. The loop then appends from index 4 on.
    QList<QVariant> record{uid, QStringLiteral("I"), uid, folder};
    for (int column = ActionModel::PriorityColumn; column <= ActionModel::RepeatDtColumn; ++column)
        record << ActionModel::getFieldNameFromColumn(column);
    auto *item = new ActionItem(record, parent);
    parent->appendChild(item);
    return item;
}

QStringList childUIDs(const ActionItem *node)
{
    QStringList uids;
    for (int row = 0; row < node->childCount(); ++row)
        uids << node->child(row)->data(ActionModel::UidColumn).toString();
    return uids;
}

int changeLogRows(QSqlDatabase db, const QString &changetype, const QString &table,
                  const QString &uid)
{
    return RowBuilder::countRows(db, QStringLiteral("aisynclog"),
                                 QStringLiteral("changetype=? and tablename=? and uid=?"),
                                 {changetype, table, uid});
}

int changeLogRows(QSqlDatabase db)
{
    return RowBuilder::countRows(db, QStringLiteral("aisynclog"));
}
