/*
 * Fills a test database with a small library and offers helpers that open a model on it and reduce
 * its state to values that are easy to compare. The LibraryDatabase constructor opens the database
 * and inserts the rows, so a test checks isReady() first and then passes db() to makeLibraryModel.
 * The tests compare libraryRows and changeLogRows before and after an edit.
 */
#include "libraryfixture.h"

#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"

bool insertLibraryFixture(QSqlDatabase db, QString *error)
{
    QList<RowBuilder> rows;
    // Rows are inserted in this order, so parents come before their children and project A and
    // context X before the task and link that refer to them.
    rows << ProjectBuilder(db, QStringLiteral("A")).name(QStringLiteral("Alpha"))
         << ProjectBuilder(db, QStringLiteral("B")).parent(QStringLiteral("A"))
         << ProjectBuilder(db, QStringLiteral("C")).parent(QStringLiteral("B"))
         << ProjectBuilder(db, QStringLiteral("D")).with(QStringLiteral("flagged"), 1)
         << ProjectBuilder(db, QStringLiteral("E")).with(QStringLiteral("runstatus"), 1)
         << ProjectBuilder(db, QStringLiteral("T")).deleted()
         << ProjectBuilder(db, QStringLiteral("S")).shareTag(QStringLiteral("team"))
         << ContextBuilder(db, QStringLiteral("X"))
         << ContextBuilder(db, QStringLiteral("Y")).parent(QStringLiteral("X"))
         << TaskBuilder(db, QStringLiteral("t1")).project(QStringLiteral("A"))
         << TaskBuilder(db, QStringLiteral("t2")).project(QStringLiteral("GLOBAL INBOX"))
         << ContextLinkBuilder::forTask(db, QStringLiteral("l1"), QStringLiteral("t1"), QStringLiteral("X"));
    RowBuilder lane(db, QStringLiteral("aikanbanstreams"));
    lane.set(QStringLiteral("uid"), QStringLiteral("L"))
        .set(QStringLiteral("name"), QStringLiteral("Doing"))
        .set(QStringLiteral("ASSOC_TYPE"), QStringLiteral("P"))
        .set(QStringLiteral("ASSOC_TARGET"), QStringLiteral("A"));
    rows << lane;
    for (RowBuilder &row : rows) {
        // Stops at the first refused row. Rows inserted before it stay, so the database is not
        // usable as a fixture after a false result.
        if (!row.insert()) {
            *error = row.lastError();
            return false;
        }
    }
    return true;
}

LibraryDatabase::LibraryDatabase()
{
    m_error = m_database.errorText();
    // The second step runs only if the database opened, and it replaces the error text only when
    // an insert fails. The text therefore belongs to whichever step went wrong.
    m_ready = m_database.isValid() && insertLibraryFixture(m_database.db(), &m_error);
}

std::unique_ptr<ProjectListModel> makeLibraryModel(QSqlDatabase db, int modelType, const QString &selectedProjectUID)
{
    // Only the library kind is opened with a quick-access entry; the other kinds get an empty
    // string.
    const QString quickAccess = modelType == ProjectListModel::LibraryModel ? QStringLiteral("QUICK_FLAGGED")
                                                                            : QString();
    return std::make_unique<ProjectListModel>(db, selectedProjectUID, QString(), 0, 0, modelType, quickAccess, true,
                                              modelType == ProjectListModel::ProjectPickerModel);
}

QStringList libraryRows(const ProjectListModel &model)
{
    QStringList rows;
    // The tree is exposed as a flat list, so walking the top-level rows reaches all of them and
    // the depth comes from LevelRole. The chain A, B, C reads "A:0", "B:1", "C:2".
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        rows.append(index.data(ProjectListModel::UidRole).toString() + QLatin1Char(':')
                    + QString::number(index.data(ProjectListModel::LevelRole).toInt()));
    }
    return rows;
}

int changeLogRows(QSqlDatabase db)
{
    // Inserting the fixture leaves this at zero, so tests can compare with absolute counts.
    return RowBuilder::countRows(db, QStringLiteral("aisynclog"));
}
