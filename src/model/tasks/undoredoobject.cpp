/*
 * Keeps one change exactly as the view passes it. Strings and variants arrive by value and are
 * moved into the members, with no check that they fit the action type.
 */
#include "model/tasks/undoredoobject.h"

UndoRedoObject::UndoRedoObject(int actionType, QString itemUID, QString changedField,
                               QVariant oldValue, QVariant newValue, QObject *parent,
                               QVariant extraValue)
    : QObject(parent)
    , m_actionType(actionType)
    , m_itemUID(std::move(itemUID))
    , m_changedField(std::move(changedField))
    , m_oldValue(std::move(oldValue))
    , m_newValue(std::move(newValue))
    , m_extraValue(std::move(extraValue))
{
}
