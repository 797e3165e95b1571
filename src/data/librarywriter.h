#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

class PushQueue;

// The writes of the library sidebar's records: projects, contexts and
// kanban lanes are created, edited, trashed, re-parented and put in a
// manual order here. Every write stores its change-log row (and hands the
// change to the push queue when one is given) in the same unit of work; a
// write that fails leaves neither its rows nor their log rows.
class LibraryWriter
{
public:
    explicit LibraryWriter(QSqlDatabase db, PushQueue *queue = nullptr);

    // The two tables whose records form the library's trees.
    enum class Table {
        Projects,
        Contexts
    };

    // A new record under parentUID (none for an empty UID or one of the
    // pseudo rows that stand for the top level). The UID written, or an
    // empty text when nothing was stored.
    [[nodiscard]] QString createProject(const QString &uid, const QString &name, const QString &parentUID) const;
    [[nodiscard]] QString createProject(const QString &uid, const QString &name, const QString &parentUID,
                                        int category) const;
    [[nodiscard]] QString createContext(const QString &uid, const QString &name, const QString &parentUID) const;
    [[nodiscard]] QString createLane(const QString &uid, const QString &name, const QString &parentUID,
                                     const QString &projectUID) const;

    // One column of a record: projects take name, category, flagged,
    // status, runstatus and viewsettings; contexts subject, flagged, status
    // and viewsettings. Any other column is refused. False unless a row
    // changed.
    [[nodiscard]] bool setField(Table table, const QString &field, const QVariant &value, const QString &uid) const;
    static bool isEditableField(Table table, const QString &field);

    // Marks the record trashed; false unless a row changed.
    [[nodiscard]] bool markDeleted(Table table, const QString &uid) const;

    // The record's new parent: none for an empty UID or the table's
    // top-level pseudo row. The caller checks that the parent does not lie
    // below the record.
    [[nodiscard]] bool moveToParent(Table table, const QString &uid, const QString &parentUID) const;

    // The manual order of the projects or the contexts: the old positions
    // go as a whole (one unit of work), then each new position is a row.
    [[nodiscard]] bool removeSortOrder(Table table) const;
    // The UID of the position row, or an empty text when nothing was stored.
    [[nodiscard]] QString saveSortOrder(Table table, const QString &uid, int sorting) const;

    // The projects given (in that order) go to the trash with their live
    // tasks, as one unit of work with every change-log row; deletedAt is the
    // stored deletion time of the tasks.
    [[nodiscard]] bool deleteProjects(const QStringList &projects, const QString &deletedAt) const;
    // The contexts given lose their task and project links and go to the
    // trash, as one unit of work.
    [[nodiscard]] bool deleteContexts(const QStringList &contexts) const;

private:
    QString insert(const QString &table, const QString &sql, const QVariantList &values, const QString &uid) const;

    QSqlDatabase m_db;
    PushQueue *m_queue = nullptr;
};
