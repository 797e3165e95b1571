// Export of the shown list as a CSV file of its tasks or as a picture of the
// window.

#include "ui/tasklist/aiactiondockwidget.h"

#include "app/xahelper.h"
#include "core/filechooser.h"
#include "core/reserveduids.h"
#include "data/xadbhelper.h"
#include "io/qtcsv.h"
#include "model/tasks/actionmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextCodec>

namespace {

// A top-level row with this UID ends the CSV walk in composeCSVList().
const QString kRecentlyCompleted = ReservedUids::kRecentlyCompleted;

// Reads another column of the same row as the text the model gives for display, so flags and dates
// also arrive as strings and callers convert them. An invalid index yields an empty string.
QString cellExport(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data(Qt::DisplayRole).toString();
}

} // namespace

// The style is handed on but has no effect on the result, so this and the overload without
// arguments write the same picture.
void AIActionDockWidget::exportCurrentListAsImage(int style)
{
    exportCurrentListAs(QStringLiteral("PNG"), style);
}

void AIActionDockWidget::exportCurrentListAsImage()
{
    exportCurrentListAs(QStringLiteral("PNG"), 0);
}

void AIActionDockWidget::exportCurrentListAsCSV(int style)
{
    exportCurrentListAs(QStringLiteral("CSV"), style);
}

void AIActionDockWidget::exportCurrentListAsCSV()
{
    exportCurrentListAs(QStringLiteral("CSV"), 0);
}

// The type string does two jobs: "PNG" selects the picture and any other value the CSV branch, and
// the string itself becomes the suffix of a name typed without one.
void AIActionDockWidget::exportCurrentListAs(const QString &fileType, int style)
{
    Q_UNUSED(style)
    const bool picture = fileType == QLatin1String("PNG");
    const QString suggested = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                              + QStringLiteral("/TaskList Snapshot") + (picture ? QStringLiteral(".png") : QStringLiteral(".csv"));
    const QString title = picture ? tr("PNG Image") : tr("CSV (Comma separated)");
    const QString filter = picture ? tr("PNG (*.png)") : tr("CSV (*.csv)");
    QString file = FileChooser::current()->saveFileName(nullptr, title, suggested, filter);
    // An empty name means no file was chosen, so the export ends without a message.
    if (file.isEmpty())
        return;
    // Only a name with no suffix at all is completed: "plan" becomes "plan.CSV", while "plan.txt"
    // and "plan.v2" stay as typed.
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + fileType;
    QString reason;
    if (picture) {
        if (!m_view->grabWindowToFile(file, &reason))
            reportExportFailure(tr("The picture could not be written."),
                                QDir::toNativeSeparators(file) + QStringLiteral(": ") + reason);
        return;
    }
    if (!grabCSVToFile(file, &reason))
        reportExportFailure(tr("The CSV file could not be written."),
                            QDir::toNativeSeparators(file) + QStringLiteral(": ") + reason);
}

// Builds all rows in memory first, then replaces the content of an existing file instead of
// appending to it. The result and errorString come straight from the writer.
bool AIActionDockWidget::grabCSVToFile(const QString &fileName, QString *errorString)
{
    QtCSV::StringData data;
    const QList<QStringList> rows = composeCSVList();
    for (const QStringList &row : rows)
        data.addRow(row);
    return QtCSV::Writer::write(fileName, data, QStringLiteral(","), QStringLiteral("\""),
                                QtCSV::WriteMode::REWRITE, {}, {}, QTextCodec::codecForName("UTF-8"), errorString);
}

// The cells are matched to their headings by position alone. A new column must go in at the same
// place here, in the project row below and in _composeCSVForItem().
QList<QStringList> AIActionDockWidget::composeCSVList()
{
    QList<QStringList> rows;
    rows << QStringList{QStringLiteral("Task ID"), QStringLiteral("Type"), QStringLiteral("Name"),
                        QStringLiteral("Status"), QStringLiteral("Project"), QStringLiteral("Context"),
                        QStringLiteral("Start Date"), QStringLiteral("Due Date"), QStringLiteral("Completion Date"),
                        QStringLiteral("Duration"), QStringLiteral("Flagged"), QStringLiteral("Notes")};
    ActionModel *model = m_model.data();
    const QString listUID = model ? model->currentModelUID() : QString();
    // The list itself is item "1", the root of the numbering. Without a model this row is still
    // written, with an empty name, and no tasks follow.
    rows << QStringList{QStringLiteral("1"),
                        QStringLiteral("PROJECT"),
                        model ? model->getProjectNameForProjectUID(listUID, true) : QString(),
                        QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                        QStringLiteral("0"),
                        QString()};
    if (!model)
        return rows;
    const int top = model->rowCount(QModelIndex());
    for (int row = 0; row < top; ++row) {
        const QModelIndex index = model->index(row, 0, QModelIndex());
        // This stops the walk instead of skipping one row: the group and every top-level row after
        // it stay out of the file.
        if (cellExport(index, ActionModel::UidColumn) == kRecentlyCompleted)
            break;
        // Numbers count from one while model rows count from zero: row 2 becomes "1.3", and its
        // second child "1.3.2".
        rows += _composeCSVParseTree(index, QStringLiteral("1.") + QString::number(row + 1));
    }
    return rows;
}

// Puts a row before its children and goes down to any depth, so the file lists tasks in outline
// order.
QList<QStringList> AIActionDockWidget::_composeCSVParseTree(const QModelIndex &index, const QString &prefix)
{
    QList<QStringList> rows{_composeCSVForItem(index, prefix)};
    ActionModel *model = m_model.data();
    if (!model)
        return rows;
    const int children = model->rowCount(index);
    for (int row = 0; row < children; ++row)
        rows += _composeCSVParseTree(model->index(row, 0, index), prefix + QLatin1Char('.') + QString::number(row + 1));
    return rows;
}

QStringList AIActionDockWidget::_composeCSVForItem(const QModelIndex &index, const QString &prefix)
{
    ActionModel *model = m_model.data();
    // A row of type "I" gives an empty list, yet it still uses up its number and its children are
    // still walked.
    if (!model || cellExport(index, ActionModel::TypeColumn) == QLatin1String("I"))
        return {};
    const QString uid = cellExport(index, ActionModel::UidColumn);
    const QString comment = cellExport(index, ActionModel::CommentColumn);
    const bool noteIsHTML = cellExport(index, ActionModel::DelegatedToColumn).trimmed().toInt() == 1;
    // A plain note is escaped before flattening, so that a typed "<" or "&" is taken as text and
    // not as markup. A blank or non-numeric marker cell converts to 0 and counts as plain.
    const QString note =
        comment.isEmpty() ? QString()
                          : XADBHelper::flattenHTML(noteIsHTML ? comment : XAHelper::htmlescapeString(comment), true);
    // Status and Context are passed as empty strings to keep the later cells under their headings.
    // The project is looked up from the task's own UID, and an empty flag cell is written as "0".
    return {prefix,
            QStringLiteral("ACTION"),
            cellExport(index, ActionModel::NameColumn),
            QString(),
            model->getProjectNameForProjectUID(model->getProjectUIDForActionUID(uid), true),
            QString(),
            XAHelper::sqlDateToLocaleAdjustedDate(cellExport(index, ActionModel::StartDtColumn)),
            XAHelper::sqlDateToLocaleAdjustedDate(cellExport(index, ActionModel::EndDtColumn)),
            XAHelper::sqlDateToLocaleAdjustedDate(cellExport(index, ActionModel::CompletedDtColumn)),
            cellExport(index, ActionModel::DurationColumn),
            QString::number(cellExport(index, ActionModel::FlaggedColumn).toInt()),
            note};
}
