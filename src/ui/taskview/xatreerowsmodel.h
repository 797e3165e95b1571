#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QVector>

// The rows of a tree model, every branch open, as one indented list: what
// the provisional task view and library sidebar show until the scene draws
// nodes. Column 0 is the title, column 1 the type letter, column 2 the UID.
class XATreeRowsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *sourceModel READ sourceModel WRITE setSourceModel NOTIFY sourceModelChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Roles {
        TitleRole = Qt::UserRole + 1,
        UidRole,
        TypeLetterRole,
        DepthRole,
        IsSectionRole
    };
    Q_ENUM(Roles)

    explicit XATreeRowsModel(QObject *parent = nullptr);

    QObject *sourceModel() const;
    void setSourceModel(QObject *model);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row showing a UID, -1 when none does.
    Q_INVOKABLE int rowForUID(const QString &uid) const;
    // The title of the row showing a UID, empty when none does.
    Q_INVOKABLE QString titleForUID(const QString &uid) const;

signals:
    void sourceModelChanged();
    void countChanged();

private:
    struct Row
    {
        QString title;
        QString uid;
        QString typeLetter;
        int depth = 0;
        bool isSection = false;
    };

    void rebuild();
    void collect(const QModelIndex &parent, int depth, int budget);
    // A change of values in some rows: those rows are read again in place;
    // anything this cannot place rebuilds the list.
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    Row rowFor(const QModelIndex &index, int depth) const;

    QPointer<QAbstractItemModel> m_source;
    QVector<Row> m_rows;
    // Each UID's row; a UID shown in more than one row maps to -1.
    QHash<QString, int> m_rowOfUID;
    int m_levelRole = -1;
};
