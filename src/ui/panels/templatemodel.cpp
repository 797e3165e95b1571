/*
 * Reads the template list once, at construction, and serves it as a read-only table.
 * parseTemplateList() turns each dictionary of the XML into a row of ColumnCount strings, with
 * kFields mapping key names to columns. data() then answers by column or by role from those rows.
 */
#include "ui/panels/templatemodel.h"

#include "data/xadbhelper.h"

#include <QXmlStreamReader>

namespace {
// The order must match both Column and Role, since the index is used as a column and as an offset
// from TitleRole.
const char *const kFields[TemplateModel::ColumnCount] = {"title", "uid", "comment", "image", "template"};

int fieldColumn(const QString &key)
{
    for (int column = 0; column < TemplateModel::ColumnCount; ++column) {
        if (key == QLatin1String(kFields[column]))
            return column;
    }
    return -1;
}
} // namespace

TemplateModel::TemplateModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_rows(parseTemplateList(XADBHelper::getFileFromProjectTemplateFolder(QStringLiteral("Templates.plist"))))
{
}

QVector<QStringList> TemplateModel::parseTemplateList(const QString &text)
{
    QVector<QStringList> rows;
    QXmlStreamReader reader(text);
    QStringList row;
    bool inDict = false;
    int column = -1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringRef name = reader.name();
            if (name == QLatin1String("dict")) {
                inDict = true;
                row = QStringList();
                // Starts with empty fields, so a row has full width even when keys are missing,
                // and data() can index it.
                for (int i = 0; i < ColumnCount; ++i)
                    row.append(QString());
            } else if (inDict && name == QLatin1String("key")) {
                // An unknown key gives -1, and the string that follows it is skipped.
                column = fieldColumn(reader.readElementText());
            } else if (inDict && name == QLatin1String("string")) {
                const QString value = reader.readElementText();
                if (column >= 0)
                    row[column] = value;
                // A string belongs to one key only; a further string without a key is ignored.
                column = -1;
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("dict") && inDict) {
            rows.append(row);
            inDict = false;
        }
    }
    // Malformed XML discards the rows read before the error too.
    if (reader.hasError())
        return {};
    return rows;
}

int TemplateModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int TemplateModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TemplateModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QStringList &row = m_rows.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return row.at(index.column());
    // Relies on the roles being consecutive: CommentRole - TitleRole = 2, the comment column.
    if (role >= TitleRole && role <= TemplateRole)
        return row.at(role - TitleRole);
    return {};
}

QHash<int, QByteArray> TemplateModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractTableModel::roleNames();
    for (int column = 0; column < ColumnCount; ++column)
        names.insert(TitleRole + column, kFields[column]);
    return names;
}
