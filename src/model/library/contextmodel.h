#pragma once

#include "data/contextpickerstore.h"
#include "model/library/pickerlistmodel.h"

class PickerItem;

// The list behind the context and RACI pickers: the live contexts, flat in
// tree order with their depth, each with the selected task's or project's
// link of the picker's type. A click toggles that link; a new context can be
// created from the typed text. Loaded once by the constructor.
class ContextModel : public PickerListModel
{
    Q_OBJECT
public:
    // 0: links of a task; 1: links of a project; 2: a "Top Level" row first
    // and no links (choosing a parent context); 3 and above: no links.
    enum ContextOptions : int {
        TaskContexts = 0,
        ProjectContexts = 1,
        ParentChoice = 2
    };

    ContextModel(QSqlDatabase db, const QString &selectedItemUID, const QString &contextType,
                 QObject *parent = nullptr, ContextOptions options = TaskContexts,
                 const QString &searchstring = QString());

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Renames the context of the row (column 0 only); false when nothing was stored.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Adds the "Top Level" row for option 2, then the contexts below super_uid.
    void setupModelDataFromDatabase(QSqlDatabase db, PickerItem *item, const QString &super_uid,
                                    const QString &selectedItemUID, const QString &contextType,
                                    ContextOptions options, const QString &searchstring);

    // A new context (named "untitled" without a tag); its UID, or an empty
    // text when nothing was stored. In the list of a participant or RACI role
    // it is a person. The rows stay as they are.
    Q_INVOKABLE QString appendContext(const QString &tag = QString(), const QString &super_uid = QString());
    // Links the context to the selected task or project; false when nothing was stored.
    Q_INVOKABLE bool assignContextToSelectedTask(const QString &contextuid);
    // Drops every link of the quick-add pseudo task.
    bool removeQuickAddTemps();

    // The change-log row and the cloud push of one change, inside the
    // caller's unit of work when one is open; false when the row failed.
    bool addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &uid);

    QString selectedItemUID() const { return m_selectedItemUID; }

public slots:
    void switchSelectionOnItem(int numIndex);

private:
    bool isQuickAddTemp() const;
    QString storedLinkType() const;
    // The reads and writes of the picker, on its connection and queue.
    ContextPickerStore store() const;
    // The kind of record whose links the list shows.
    ContextPickerStore::Owner linkOwner() const;

    QString m_selectedItemUID;
    QString m_contextType;
    QString m_searchstring;
    int m_options = TaskContexts;
};
