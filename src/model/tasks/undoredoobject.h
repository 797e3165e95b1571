#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// One undoable change as the views report it to the main window's undo
// stack: the kind of change, the task it touched (the drop target for a
// multi-task drop), the changed column and the values around the change.
// Made once by the view that changed the task and not changed afterwards;
// the undo stack decides from actionType() how to replay it.
class UndoRedoObject : public QObject
{
    Q_OBJECT
public:
    // The kinds of change the views produce.
    enum ActionType {
        DeleteOrRestore = 3,  // "deleted_flag"
        CompleteOrReopen = 5, // "completed_dt"
        Reschedule = 7,       // "review_dt" or "duration"
        NewParent = 8,        // "super_uid" of one task
        NewParentsOfDrop = 9, // "super_uid" of several dropped tasks; lists
    };
    Q_ENUM(ActionType)

    // The parent comes before the extra value; producers without an extra
    // value pass an invalid QVariant.
    UndoRedoObject(int actionType, QString itemUID, QString changedField, QVariant oldValue,
                   QVariant newValue, QObject *parent, QVariant extraValue);

    int actionType() const { return m_actionType; }
    QString itemUID() const { return m_itemUID; }
    QString changedField() const { return m_changedField; }
    QVariant oldValue() const { return m_oldValue; }
    QVariant newValue() const { return m_newValue; }
    // Type 9: the moved tasks' parents after the drop, aligned with the
    // lists in oldValue() (former parents) and newValue() (moved tasks).
    QVariant extraValue() const { return m_extraValue; }

    void setActionType(int actionType) { m_actionType = actionType; }
    void setItemUID(QString itemUID) { m_itemUID = std::move(itemUID); }
    void setChangedField(QString changedField) { m_changedField = std::move(changedField); }
    void setOldValue(QVariant oldValue) { m_oldValue = std::move(oldValue); }
    void setNewValue(QVariant newValue) { m_newValue = std::move(newValue); }
    void setExtraValue(QVariant extraValue) { m_extraValue = std::move(extraValue); }

private:
    int m_actionType = 0;
    QString m_itemUID;
    QString m_changedField;
    QVariant m_oldValue;
    QVariant m_newValue;
    QVariant m_extraValue;
};
