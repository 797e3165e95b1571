#pragma once

#include <QQuickItem>
#include <QString>

// The root of the task inspector. It carries the values of the inspector
// that the task view reads back: which task and project it shows, and
// whether the user is editing in it. The inspector's other fields are the
// QML's own; these are read through typed calls.
class InspectorItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString itemUID READ itemUID WRITE setItemUID NOTIFY itemUIDChanged)
    Q_PROPERTY(QString itemProjectUID READ itemProjectUID WRITE setItemProjectUID NOTIFY itemProjectUIDChanged)
    // Bound by the inspector to its title editor and note field.
    Q_PROPERTY(bool isEditing READ isEditing WRITE setIsEditing NOTIFY isEditingChanged)
public:
    explicit InspectorItem(QQuickItem *parent = nullptr);

    // The values read from any item: what an item that is not the
    // inspector would hold.
    static QString uidOf(const QObject *object);
    static QString projectUidOf(const QObject *object);
    static bool isEditingIn(const QObject *object);

    QString itemUID() const { return m_itemUID; }
    void setItemUID(const QString &uid);
    QString itemProjectUID() const { return m_itemProjectUID; }
    void setItemProjectUID(const QString &uid);
    bool isEditing() const { return m_isEditing; }
    void setIsEditing(bool editing);

signals:
    void itemUIDChanged();
    void itemProjectUIDChanged();
    void isEditingChanged();

private:
    QString m_itemUID;
    QString m_itemProjectUID;
    bool m_isEditing = false;
};
