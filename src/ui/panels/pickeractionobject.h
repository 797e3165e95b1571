#pragma once

#include <QObject>
#include <QString>

// One row of an option list that the task view hands to a QML picker: the
// label shown, the action code the handler receives and an option. A row
// with an empty label and the action "-" is a separator; the action
// "COLOR_PICKER" asks the picker for its inline colour row.
class PickerActionObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString action READ action WRITE setAction NOTIFY actionChanged)
    Q_PROPERTY(QString option READ option WRITE setOption NOTIFY optionChanged)

public:
    explicit PickerActionObject(QObject *parent = nullptr);
    PickerActionObject(const QString &label, const QString &action, const QString &option,
                       QObject *parent = nullptr);

    QString label() const { return m_label; }
    QString action() const { return m_action; }
    QString option() const { return m_option; }

    void setLabel(const QString &label);
    void setAction(const QString &action);
    void setOption(const QString &option);

signals:
    void labelChanged();
    void actionChanged();
    void optionChanged();

private:
    QString m_label;
    QString m_action;
    QString m_option;
};
