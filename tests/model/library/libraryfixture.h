#pragma once

#include "model/library/projectlistmodel.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

// A small library: projects A > B > C (C a grandchild of A), D, a paused
// project E, a trashed project T, a joined project S; contexts X > Y; a lane
// L on A's board; a few tasks. False and *error on a refused insert.
bool insertLibraryFixture(QSqlDatabase db, QString *error);

// A model of one kind on db, as the task view builds it.
std::unique_ptr<ProjectListModel> makeLibraryModel(QSqlDatabase db, int modelType,
                                                   const QString &selectedProjectUID = QString());

// "uid:level" of every row, in order.
QStringList libraryRows(const ProjectListModel &model);

// The change-log rows written so far.
int changeLogRows(QSqlDatabase db);
