#pragma once

#include <QSqlDatabase>
#include <QString>

// The rows the task model tests share: nested projects and tasks, a
// super_uid cycle in tasks, projects and contexts, RACI links, and NULLs in
// the columns the lookups read. Returns an error text, empty on success.
QString populateTaskFixture(QSqlDatabase db);
