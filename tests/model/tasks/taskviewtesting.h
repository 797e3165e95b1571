#pragma once

#include "model/tasks/actionmodel.h"

#include <memory>

// A view as most lists build it, with every protection level shown: a
// test names only what its view changes.
TaskViewParameters testView(const QString &uid = QString(),
                            int loadflag = TaskViewParameters::ProjectView);

// The model of that view, loaded when the UID is not empty.
std::unique_ptr<ActionModel> loadModel(QSqlDatabase db, const TaskViewParameters &view);

// The loaded tree, one row a line, indented by depth: a task row as its UID,
// a header row as "[" + its UID + " " + its project column + "] " + its name,
// an occurrence row as its UID + " @ " + its repeat date.
QStringList dumpTree(const ActionModel &model);
