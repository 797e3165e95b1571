/*
 * Stores the three texts of a picker row and notifies QML after a real change.
 */
#include "ui/panels/pickeractionobject.h"

PickerActionObject::PickerActionObject(QObject *parent)
    : QObject(parent)
{
}

PickerActionObject::PickerActionObject(const QString &label, const QString &action, const QString &option,
                                       QObject *parent)
    : QObject(parent)
    , m_label(label)
    , m_action(action)
    , m_option(option)
{
}

void PickerActionObject::setLabel(const QString &label)
{
    // Setting an equal text emits nothing, which keeps two-way bindings from looping; the other
    // two setters follow the same rule.
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

void PickerActionObject::setAction(const QString &action)
{
    if (m_action == action)
        return;
    m_action = action;
    emit actionChanged();
}

void PickerActionObject::setOption(const QString &option)
{
    if (m_option == option)
        return;
    m_option = option;
    emit optionChanged();
}
