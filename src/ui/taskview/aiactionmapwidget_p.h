#pragma once

// Small helpers that several family files of the task view controller need
// alike: reading a number from the settings, the rows of an option list,
// the task model behind an index and the library list of a tab, the row a
// node stands for and what a node is given of it. Only the controller's own
// files and its collaborators include this header.

#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "ui/panels/pickeractionobject.h"
#include "app/xahelper.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/nodeitem.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QModelIndex>
#include <QPair>
#include <QPersistentModelIndex>
#include <QQuickItem>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantList>


namespace TaskViewPrivate {

// An int setting; text where a number belongs reads as the default.
inline int intSetting(const QString &key, int defaultValue)
{
    bool ok = false;
    const int value = QSettings().value(key, defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

// One row of an option list or menu: a label and the operation it runs.
inline QObject *pickerRow(const QString &label, const char *action)
{
    return new PickerActionObject(label, QString::fromLatin1(action), QString());
}

// The line between two groups of rows.
inline QObject *pickerSeparator()
{
    return new PickerActionObject(QString(), QStringLiteral("-"), QString());
}

// The task model a node's index belongs to; null for an index of another
// model or none.
inline ActionModel *taskModelOf(const QModelIndex &index)
{
    return qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(index.model()));
}

// A stored date as the settings inspectors show it: the locale's short date
// and time in local time, or nothing.
inline QString shownSettingsDate(const QString &sqldts)
{
    return XAHelper::sqlDateToLocaleDate(sqldts, false, false).trimmed();
}

// The library list a tab shows: 0 focus, 1 projects, 2 contexts; null for
// any other tab.
inline ProjectListModel *libraryTabModel(int tab, ProjectListModel *focus, ProjectListModel *projects,
                                         ProjectListModel *contexts)
{
    switch (tab) {
    case 0:
        return focus;
    case 1:
        return projects;
    case 2:
        return contexts;
    default:
        return nullptr;
    }
}

// Calls a function a node offers, declared in its QML or by its node type,
// with no argument or one; a node without it ignores the call. Functions of
// the plain item types below a node type (QQuickItem, QObject) are no
// node's. The function is found by its signature, without copying every
// method's name: a build makes thousands of nodes and calls several
// functions on each.
inline void callNodeFunction(QQuickItem *node, const char *function, const QVariantList &arguments = {})
{
    if (!node || arguments.size() > 1)
        return;
    const QMetaObject *meta = node->metaObject();
    const QByteArray signature = QByteArray(function) + (arguments.isEmpty() ? "()" : "(QVariant)");
    const int at = meta->indexOfMethod(signature.constData());
    const int own = NodeItem::from(node) ? NodeItem::staticMetaObject.methodCount() : meta->methodOffset();
    if (at < own)
        return;
    const QMetaMethod method = meta->method(at);
    if (arguments.isEmpty())
        method.invoke(node);
    else
        method.invoke(node, Q_ARG(QVariant, arguments.at(0)));
}

// Hands `model` to the picker under `property` and frees the model it shows
// now when the picker owns that one.
inline void giveModel(QObject *picker, const char *property, QObject *model)
{
    QObject *old = picker->property(property).value<QObject *>();
    picker->setProperty(property, QVariant::fromValue<QObject *>(model));
    if (old && old != model && old->parent() == picker)
        old->deleteLater();
}

// The text of another column of index's row; empty for no row.
inline QString cellText(const QModelIndex &index, int column, int role = Qt::EditRole)
{
    if (!index.isValid() || column < 0)
        return {};
    return index.sibling(index.row(), column).data(role).toString();
}

// What a node is given of its row: a persistent index, which outlives
// reloads of the model's rows; for the root (row -1) the root index, which
// points at no row and carries the model.
inline QVariant nodeIndex(const QModelIndex &index)
{
    if (index.isValid())
        return QVariant::fromValue(QPersistentModelIndex(index));
    return QVariant::fromValue(index);
}

// What a node keeps of its row: a persistent index (or, from older
// builders, a plain one).
inline QModelIndex nodeModelIndex(const QQuickItem *node)
{
    const NodeItem *item = NodeItem::from(node);
    return item ? item->modelIndex() : QModelIndex();
}

// The key a row is found by: unique per row for the task models (their
// internal pointer is the row's item) and for models whose internal
// pointer names the parent.
inline QPair<quintptr, int> rowKey(const QModelIndex &index)
{
    return {index.internalId(), index.row()};
}

// Hands the task inspector a fresh history of the task's progress entries
// (the inspector owns it; the one it showed before goes).
void showProgressHistory(QQuickItem *inspector, const QString &taskUID);

} // namespace TaskViewPrivate
