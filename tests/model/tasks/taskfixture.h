#pragma once

#include <QSqlDatabase>
#include <QString>

#include <memory>

class ActionModel;

// The rows the task model tests share: nested projects and tasks, a
// super_uid cycle in tasks, projects and contexts, RACI links, and NULLs in
// the columns the lookups read. Returns an error text, empty on success.
QString populateTaskFixture(QSqlDatabase db);

// A project-view task model on db with the view parameters the tests share;
// for the lookups and writes by UID, which do not depend on the view.
std::unique_ptr<ActionModel> makeTaskModel(QSqlDatabase db);
