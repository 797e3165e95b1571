#pragma once

#include "data/pushqueue.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>

class PickerItem;

// What the context and subtask pickers share: a flat list of rows directly
// below a root that holds the header labels, the navigation over it, the
// check-box images and the re-announcement of the loaded rows. The rows are
// loaded once by the derived model; a changed list comes as a new model.
class PickerListModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    ~PickerListModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // True picks the dark check boxes drawn for a light background.
    void setLightBackgroundTheme(bool light);
    bool lightBackgroundTheme() const { return m_lightBackground; }
    void setPrivateCloudSyncController(PushQueue *controller);
    PushQueue *privateCloudSyncController() const
    {
        return m_privateCloudSyncObject ? m_privateCloudSyncController : nullptr;
    }

    static QString escapeString(const QString &text);

public slots:
    // Views read every row again; the database is not read.
    void setNeedsRefresh();

protected:
    PickerListModel(QSqlDatabase db, const QStringList &headers, QObject *parent);

    PickerItem *rootItem() const { return m_rootItem; }
    PickerItem *itemForIndex(const QModelIndex &index) const;
    // The check box of a row, "@2x" at a UI scale of 1.5 and more.
    QString checkBoxImagePath(bool checked) const;

    QSqlDatabase m_db;

private:
    PickerItem *m_rootItem = nullptr;
    bool m_lightBackground = false;
    // Not owned; the guard notices when the queue's object is destroyed.
    PushQueue *m_privateCloudSyncController = nullptr;
    QPointer<QObject> m_privateCloudSyncObject;
};
