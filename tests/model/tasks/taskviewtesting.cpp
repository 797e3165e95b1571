/*
 * Builds views and models for tests and turns a loaded tree into text lines that can be compared
 * at once. dumpTree() walks the model through its public index calls, depth first, so a parent's
 * line comes directly before those of its children.
 */
#include "taskviewtesting.h"

#include <functional>

TaskViewParameters testView(const QString &uid, int loadflag)
{
    TaskViewParameters view(uid, loadflag);
    view.authenticationLevel = 5;
    return view;
}

std::unique_ptr<ActionModel> loadModel(QSqlDatabase db, const TaskViewParameters &view)
{
    return std::make_unique<ActionModel>(db, view);
}

QStringList dumpTree(const ActionModel &model)
{
    QStringList lines;
    // A std::function, since the lambda has to call itself by name through the reference capture.
    std::function<void(const QModelIndex &, int)> dump = [&](const QModelIndex &parent, int depth) {
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            const ActionItem *item = model.itemForIndex(index);
            const QString uid = item->data(ActionModel::UidColumn).toString();
            // Two blanks a level: a row at depth 2 starts with four.
            QString line = QString(depth * 2, QLatin1Char(' '));
            if (item->data(ActionModel::TypeColumn).toString() == QLatin1String("I")
                && uid.startsWith(QLatin1String("INTERNAL")))
                line += QStringLiteral("[%1 %2] %3")
                            .arg(uid, item->data(ActionModel::ProjectUidColumn).toString(),
                                 item->data(ActionModel::NameColumn).toString());
            else if (!item->data(ActionModel::RepeatDtColumn).toString().isEmpty()
                     && item->data(ActionModel::RepeatSuperUidColumn).toString().isEmpty())
                line += uid + QStringLiteral(" @ ")
                        + item->data(ActionModel::RepeatDtColumn).toString();
            else
                line += uid;
            lines << line;
            dump(index, depth + 1);
        }
    };
    dump(QModelIndex(), 0);
    return lines;
}
