#pragma once

#include "model/library/pickerlistmodel.h"

// The list behind the subtask picker and a kanban card's subtasks: the live
// subtasks of one task at every depth (completed ones on request), flat in
// tree order with their depth, or with a filter text the matching direct
// subtasks. Loaded once by the constructor; it writes nothing.
class SubtasksModel : public PickerListModel
{
    Q_OBJECT
public:
    // An empty item UID lists nothing.
    SubtasksModel(QSqlDatabase db, const QString &projectUID, const QString &itemUID, QObject *parent = nullptr,
                  const QString &filter = QString(), bool includeCompleted = true);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends the subtasks below parentUID to parent, starting at level.
    // Reads one statement per level, however many rows a level holds, and
    // lists a task at most once, so a loop of parents ends the load.
    void setupModelDataFromDatabase(QSqlDatabase db, int level, PickerItem *parent, const QString &parentUID,
                                    const QString &selectedItemUID, const QString &filter, bool includeCompleted);

    QString projectUID() const { return m_projectUID; }
    QString itemUID() const { return m_itemUID; }

private:
    QString m_projectUID;
    QString m_itemUID;
    QString m_filter;
    bool m_includeCompleted = true;
};
