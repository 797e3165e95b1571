#pragma once

#include "model/tasks/actionmodel.h"

// The model's raw statements, for tests that break the file under a model
// or read a value back past it.
class ActionModelSqlAccess
{
public:
    static bool runCommand(ActionModel &model, const QString &sql, const QVariantList &values = {})
    {
        return model.runCommand(sql, values);
    }
    static QVariant getValueFromSQL(const ActionModel &model, const QString &sql, const QVariantList &values = {})
    {
        return model.getValueFromSQL(sql, values);
    }
};
