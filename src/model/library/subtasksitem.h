#pragma once

#include "model/library/pickeritem.h"

// A row of the subtask picker: name, type, UID, level below the listed
// task, completion ("1" or "0") and the Eisenhower bits.
class SubtasksItem : public PickerItem
{
public:
    enum Column {
        NameColumn = 0,
        TypeColumn,
        UidColumn,
        LevelColumn,
        CompletedColumn,
        FlaggedColumn
    };

    explicit SubtasksItem(const QVector<QVariant> &data, PickerItem *parent = nullptr);
};
