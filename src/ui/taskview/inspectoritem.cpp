/*
 * Holds three values that are written through property setters and read back by static functions
 * accepting any object. Each setter signals real changes only.
 */
#include "ui/taskview/inspectoritem.h"

InspectorItem::InspectorItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

QString InspectorItem::uidOf(const QObject *object)
{
    // The cast gives null for a null pointer as well as for another type, so both read as an empty
    // UID.
    const auto *inspector = qobject_cast<const InspectorItem *>(object);
    return inspector ? inspector->m_itemUID : QString();
}

QString InspectorItem::projectUidOf(const QObject *object)
{
    const auto *inspector = qobject_cast<const InspectorItem *>(object);
    return inspector ? inspector->m_itemProjectUID : QString();
}

bool InspectorItem::isEditingIn(const QObject *object)
{
    const auto *inspector = qobject_cast<const InspectorItem *>(object);
    return inspector && inspector->m_isEditing;
}

void InspectorItem::setItemUID(const QString &uid)
{
    if (m_itemUID == uid)
        return;
    m_itemUID = uid;
    emit itemUIDChanged();
}

void InspectorItem::setItemProjectUID(const QString &uid)
{
    if (m_itemProjectUID == uid)
        return;
    m_itemProjectUID = uid;
    emit itemProjectUIDChanged();
}

void InspectorItem::setIsEditing(bool editing)
{
    if (m_isEditing == editing)
        return;
    // Stored before the signal, so a directly connected handler already reads the new state.
    m_isEditing = editing;
    emit isEditingChanged();
}
