#pragma once

#include "model/library/projectlistmodel.h"
#include "support/testdatabase.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

// A small library: projects A > B > C (C a grandchild of A), D, a paused
// project E, a trashed project T, a joined project S; contexts X > Y; a lane
// L on A's board; a few tasks. False and *error on a refused insert.
bool insertLibraryFixture(QSqlDatabase db, QString *error);

// A fresh test database holding the fixture above.
class LibraryDatabase
{
public:
    LibraryDatabase();
    bool isReady() const { return m_ready; }
    QString errorText() const { return m_error; }
    QSqlDatabase db() const { return m_database.db(); }

private:
    TestDatabase m_database;
    QString m_error;
    bool m_ready = false;
};

// A model of one kind on db, as the task view builds it.
std::unique_ptr<ProjectListModel> makeLibraryModel(QSqlDatabase db, int modelType,
                                                   const QString &selectedProjectUID = QString());

// "uid:level" of every row, in order.
QStringList libraryRows(const ProjectListModel &model);

// The change-log rows written so far.
int changeLogRows(QSqlDatabase db);
