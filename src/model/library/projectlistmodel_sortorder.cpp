#include "model/library/projectlistmodel.h"

#include "data/librarywriter.h"

// A new order is stored as a whole: the old positions go first, then one
// row per record. Each step writes its rows and their change-log rows as one
// unit of work.
void ProjectListModel::removeProjectSortOrder()
{
    static_cast<void>(writer().removeSortOrder(LibraryWriter::Table::Projects));
}

void ProjectListModel::saveProjectSortOrder(const QString &aiprojects_uid, int sorting)
{
    static_cast<void>(writer().saveSortOrder(LibraryWriter::Table::Projects, aiprojects_uid, sorting));
}

void ProjectListModel::removeContextSortOrder()
{
    static_cast<void>(writer().removeSortOrder(LibraryWriter::Table::Contexts));
}

void ProjectListModel::saveContextSortOrder(const QString &aicontexts_uid, int sorting)
{
    static_cast<void>(writer().saveSortOrder(LibraryWriter::Table::Contexts, aicontexts_uid, sorting));
}
