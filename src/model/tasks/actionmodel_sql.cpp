#include "model/tasks/actionmodel.h"

QString ActionModel::taskSelectList(const QString &prefix)
{
    // Query order leads with the identity (uid, name, type); the record
    // columns follow from column 3 on.
    static const int kLeading[] = {UidColumn, NameColumn, TypeColumn};
    const QString qualifier = prefix.isEmpty() ? QString() : prefix + QLatin1Char('.');
    QStringList names;
    for (int column : kLeading)
        names << qualifier + getFieldNameFromColumn(column);
    for (int column = ProjectUidColumn; column < TaskColumnCount; ++column)
        names << qualifier + getFieldNameFromColumn(column);
    return names.join(QStringLiteral(", ")) + QLatin1Char(' ');
}
