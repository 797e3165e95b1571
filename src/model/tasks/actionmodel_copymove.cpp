/*
 * Moves tasks between projects and makes new task rows out of existing ones. Both kinds of copy
 * work alike: readCopyValues reads the source row as a list in the order of copyColumns(), single
 * positions are overwritten, extra values are appended, and insertTaskRow writes the result under
 * a new uid. Each public operation first asks isWritableTaskUID and gives up if the answer is no.
 * Creating the instance of a repeating task also takes over the template's context links, in the
 * same transaction as the row.
 */
#include "model/tasks/actionmodel.h"

#include "data/taskeditwriter.h"

#include "core/clock.h"
#include "core/xaformats.h"
#include "data/dbtransaction.h"
#include "model/tasks/logging.h"
#include "data/taskmoves.h"
#include "data/pushqueue.h"

#include <QSqlQuery>

namespace {

// Positions in copyColumns().
enum CopyColumn {
    // These must follow every change to copyColumns(): a shifted position would overwrite the
    // wrong field without any error. "uid", "name" and "type" fill 0 to 2, so ProjectUidColumn,
    // the first one added by the loop, stands at 3.
    CopyUid = 0,
    CopyProject = 3,
    CopyStart = 5,
    CopyEnd = 6,
    CopyCompleted = 7,
    CopyShareTag = 13,
    CopyReview = 15,
    CopyDeleted = 19,
    CopyRepeat = 20,
    CopySuperUid = 22,
};

QString nowTextCopymove()
{
    return XAFormats::qDateTimeToSQLDate(Clock::nowUtc());
}

} // namespace

QStringList ActionModel::copyColumns()
{
    // The task columns 0 to 23 with uid first. A copy is in no lane, has no
    // progress and is no stored repeat occurrence.
    QStringList columns{QStringLiteral("uid"), QStringLiteral("name"), QStringLiteral("type")};
    // Relies on the column numbers from ProjectUidColumn to ProtectionLevelColumn being
    // consecutive; a new column between them joins the copy and moves the positions after it.
    for (int column = ProjectUidColumn; column <= ProtectionLevelColumn; ++column)
        columns << getFieldNameFromColumn(column);
    return columns;
}

// Callers must check for an empty list before they assign by position, since there is nothing to
// index in it.
QVariantList ActionModel::readCopyValues(const QString &uid) const
{
    const QStringList columns = copyColumns();
    QVariantList values;
    // Every value travels as text; an empty one is written as NULL.
    for (const QVariant &value : TaskEditWriter(m_db).taskValues(uid, columns))
        values << textOrNull(value.isNull() ? QString() : value.toString());
    return values;
}

bool ActionModel::setProjectUIDForUID(const QString &uid, const QString &projectuid,
                                      bool emitLayoutChanged, bool unused)
{
    Q_UNUSED(unused)
    if (!isWritableTaskUID(uid))
        return false;
    // A task that leaves its project gets a null share tag; one that enters a project takes over
    // that project's tag.
    QVariant shareTag = textOrNull(QString());
    if (!projectuid.isEmpty())
        shareTag = textOrNull(shareTagForProject(projectuid));
    // A null project uid is turned into empty text, so "no project" reaches the writer in one form
    // only.
    if (!TaskEditWriter(m_db, m_privateCloudSyncController)
             .setProject(uid, QString(projectuid.isNull() ? QLatin1String("") : projectuid), shareTag))
        return false;
    // Comes after the successful write, so that the reload reads the new project.
    reloadItems();
    if (emitLayoutChanged)
        announceLayoutChange();
    return true;
}

bool ActionModel::moveAIItemToAIProject(const QString &uid, const QString &projectuid)
{
    if (!isWritableTaskUID(uid))
        return false;
    // An ordinary move reopens the task and takes it out of the trash.
    TaskMoves::Options options;
    options.reopen = true;
    return TaskMoves(m_db, m_privateCloudSyncController).moveToProject(uid, projectuid, options);
}

// Returns the new uid, or an empty string when nothing was copied. Without reopen the copy keeps
// the completed and deleted values of its source, without toTopLevel its parent, and without
// adoptShareTag its share tag.
QString ActionModel::copyAIItemToAIProject(const QString &uid, const QString &projectuid,
                                           bool toTopLevel, bool reopen, bool adoptShareTag)
{
    if (!isWritableTaskUID(uid))
        return {};
    QVariantList values = readCopyValues(uid);
    if (values.isEmpty())
        return {};
    // The project that landingProject returns, not the argument, must be used for both the project
    // column and the share tag, or the two could disagree.
    const QString project = landingProject(projectuid);
    const QString newUID = XAFormats::createNewUID(QString());
    values[CopyUid] = newUID;
    values[CopyProject] = project;
    if (reopen) {
        values[CopyCompleted] = textOrNull(QString());
        values[CopyDeleted] = textOrNull(QString());
    }
    if (adoptShareTag)
        values[CopyShareTag] = textOrNull(shareTagForProject(project));
    if (toTopLevel)
        values[CopySuperUid] = textOrNull(QString());
    // Appended values and appended column names must stay in the same order; this one belongs to
    // "created_dt".
    values << nowTextCopymove();
    if (!insertTaskRow(copyColumns() << QStringLiteral("created_dt"), values, newUID)) {
        _isFlatModelCheck();
        return {};
    }
    return newUID;
}

bool ActionModel::transferAllTemplateContexts(const QString &templateUID, const QString &newUID)
{
    // The empty type is one of the five kinds transferred. The first failure ends the loop with
    // some kinds already copied, so the caller needs a transaction to undo them.
    for (const QString &type : {QString(), QStringLiteral("R"), QStringLiteral("A"),
                                QStringLiteral("C"), QStringLiteral("I")}) {
        if (!transferTemplateContextsToItemUID(templateUID, newUID, type))
            return false;
    }
    return true;
}

bool ActionModel::createRepeatPatternInstance(const QModelIndex &index)
{
    // An index of another model, such as a proxy, would lead itemForIndex to an item that is not
    // its own.
    if (!index.isValid() || index.model() != this)
        return false;
    const QModelIndex uidIndex = index.sibling(index.row(), UidColumn);
    const QString templateUID = data(uidIndex, Qt::EditRole).toString();
    if (!isWritableTaskUID(templateUID))
        return false;
    QVariantList values = readCopyValues(templateUID);
    if (values.isEmpty())
        return false;

    ActionItem *item = itemForIndex(index);
    // An empty occurrence date is kept as the empty text.
    const QString occurrence = item->data(RepeatDtColumn).isNull()
                                   ? QString(QLatin1String(""))
                                   : item->data(RepeatDtColumn).toString();
    // The copy becomes a child of its template, loses the repeat rule, start and end, and takes
    // the occurrence date as its review date. Clearing the repeat rule keeps the instance from
    // repeating in turn.
    const QString newUID = XAFormats::createNewUID(QString());
    values[CopyUid] = newUID;
    values[CopyRepeat] = textOrNull(QString());
    values[CopyReview] = textOrNull(occurrence);
    values[CopyStart] = textOrNull(QString());
    values[CopyEnd] = textOrNull(QString());
    values[CopySuperUid] = templateUID;
    // The order matches "repeat_super_uid", "repeat_dt" and "created_dt" below. The occurrence
    // goes in as it is here, while the review date above has passed through textOrNull.
    values << templateUID << occurrence << nowTextCopymove();

    {
        // The instance stands with its template's links, or not at all.
        DBTransaction transaction(m_db);
        if (!transaction.isActive()
            || !insertTaskRow(copyColumns() << QStringLiteral("repeat_super_uid")
                                            << QStringLiteral("repeat_dt")
                                            << QStringLiteral("created_dt"),
                              values, newUID))
            return false;
        // A link that cannot be stored fails the whole instance.
        if (!transferAllTemplateContexts(templateUID, newUID))
            transaction.rollback();
        // Reached after a rollback too; commit() then has to report failure, which leads to the
        // log entry and the false result.
        if (!transaction.commit()) {
            qCWarning(lcModelTasks) << "ActionModel: instance of" << templateUID << "failed:"
                                    << transaction.errorText();
            return false;
        }
    }

    // Done only after the commit. The row shown so far for the template's occurrence now carries
    // the uid of the stored instance, and the reload needs that uid to fetch the new row.
    item->setData(UidColumn, newUID);
    reloadItemAtIndex(index);
    return true;
}
