#pragma once

#include "model/library/pickeritem.h"

// A row of the context picker: subject, type, UID, level, the UID of the
// selected record's link to the context (empty when there is none) and the
// colour marker.
class ContextItem : public PickerItem
{
public:
    enum Column {
        SubjectColumn = 0,
        TypeColumn,
        UidColumn,
        LevelColumn,
        LinkColumn,
        ViewSettingsColumn
    };

    explicit ContextItem(const QVector<QVariant> &data, PickerItem *parent = nullptr);
};
