#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVector>

// The built-in project templates, as the localised template list names them:
// one row per template, the columns 0 title, 1 uid, 2 comment, 3 image and
// 4 template (the template's file name). Each field also answers under a
// role of its own name, whatever the column.
class TemplateModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        TitleColumn,
        UidColumn,
        CommentColumn,
        ImageColumn,
        TemplateColumn,
        ColumnCount
    };
    enum Role {
        TitleRole = Qt::UserRole + 1,
        UidRole,
        CommentRole,
        ImageRole,
        TemplateRole,
    };

    explicit TemplateModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows of a template list (an XML property list of dictionaries);
    // a text that is no such list gives none.
    static QVector<QStringList> parseTemplateList(const QString &text);

private:
    QVector<QStringList> m_rows;
};
