#pragma once

#include "model/tasks/actionmodel.h"
#include "taskfixture.h"

#include <QAbstractItemModelTester>
#include <QSqlDatabase>
#include <QString>

#include <memory>

// A task model for one view of the test database, watched by the item-model
// tester for as long as it lives.
struct WatchedModel
{
    std::unique_ptr<ActionModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;

    ActionModel *operator->() const { return model.get(); }
    ActionModel &operator*() const { return *model; }
};

// Rows are added by hand to the root (or below a row) before the tester
// starts watching; watch() starts it.
std::unique_ptr<ActionModel> makeModel(QSqlDatabase db, const QString &uid, int loadflag);
void watch(WatchedModel &watched);
WatchedModel watchedModel(QSqlDatabase db, const QString &uid, int loadflag);

// A task row of 28 values (empty texts) or a header row of 27 values with
// the field names, appended below parent.
ActionItem *addTaskRow(ActionItem *parent, const QString &uid, const QString &project,
                       const QString &name = QString());
ActionItem *addHeaderRow(ActionItem *parent, const QString &uid, const QString &folder);

// Column 0 UIDs of a node's children, in row order.
QStringList childUIDs(const ActionItem *node);

int changeLogRows(QSqlDatabase db, const QString &changetype, const QString &table,
                  const QString &uid);
int changeLogRows(QSqlDatabase db);
