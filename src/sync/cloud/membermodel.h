#pragma once

#include <QAbstractItemModel>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

// The share members of one project or context, read from the member table
// with each member's initials and picture from the account details. The
// list is flat and reflects the database when the model was made; its owners
// make a new one when the members change.
class MemberModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum MemberOptions {
        ProjectMembers = 0,
        ContextMembers = 1
    };
    Q_ENUM(MemberOptions)

    // The columns, in the order of the header texts.
    enum Column {
        AccessTypeColumn,
        AccessUidColumn,
        UidColumn,
        NameColumn,
        EmailColumn,
        StatusColumn,
        MemberTypeColumn,
        DetailsTagColumn,
        DetailsImageColumn,
        ColumnCount
    };

    MemberModel(QSqlDatabase database, const QString &selectedUID, MemberOptions options,
                QObject *parent = nullptr);

    QString selectedUID() const { return m_selectedUID; }
    MemberOptions options() const { return m_options; }

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The column a role names, or -1.
    static int columnForRole(int role);

public slots:
    // Tells the views to read every row again; the database is not read.
    void setNeedsRefresh();

private:
    void load();

    QSqlDatabase m_db;
    QString m_selectedUID;
    MemberOptions m_options;
    QVector<QStringList> m_rows;
};
