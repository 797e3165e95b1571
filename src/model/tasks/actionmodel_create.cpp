/*
 * Creates tasks for the tree model: beside or under a shown row, as a copy of a template, or filed
 * straight into a project without a row. Except for the template copy, a path settles the landing
 * project first, reads that project's defaults and then writes the task, its context links and its
 * attachment inside one DBTransaction. createTask shows the row before the commit, so
 * finishCreation has to follow it: it commits, or takes the shown row away again on failure. The
 * template copy touches the tree after its commit instead. Callers get the new uid, or an empty
 * text when nothing was created.
 */
#include "model/tasks/actionmodel.h"

#include "data/taskeditwriter.h"
#include "data/tasklookups.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel_p.h"

#include "core/clock.h"
#include "core/xaformats.h"
#include "data/dbtransaction.h"
#include "data/xadbhelper.h"
#include "model/tasks/logging.h"

#include <QSqlQuery>

using namespace ActionModelPrivate;

namespace {

const QString kInbox = ReservedUids::kInbox;

// Creation stamps are taken in UTC and written in the same SQL text form as the other date
// columns, so they do not depend on the local time zone.
QString nowText()
{
    return XAFormats::qDateTimeToSQLDate(Clock::nowUtc());
}

// A text column written as the empty text where the caller gave none.
QString textOrEmpty(const QString &text)
{
    // A null QString would be bound as SQL NULL, while an empty one is stored as text; the two
    // must not be mixed up here.
    return text.isNull() ? QString(QLatin1String("")) : text;
}

// A project's default of one digit, as the lookups of the defaults read it;
// anything else is 0.
QString oneCharacterOrZero(const QString &text)
{
    // The length alone is tested: "3" stays "3", while "" and "12" become "0". A single letter
    // passes too and turns into 0 later, in toIntOrZero.
    return text.length() == 1 ? text : QStringLiteral("0");
}

// Reads a number by way of its text, so a QVariant holding a string and one holding an int are
// treated alike: " 2 " gives 2, while an empty text, "2.5" or "abc" gives 0.
int toIntOrZero(const QVariant &value)
{
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : 0;
}

} // namespace

// ---- Private helpers ----------------------------------------------------------

QString ActionModel::viewDefaultProject() const
{
    const bool projectView = TaskViewParameters::isProjectView(m_view.loadflag);
    // The selected uid is usable as a project in a project view only; in a context view it names a
    // context. A built-in list is turned down as well, so both cases end in the inbox.
    if (projectView && !m_view.selectedProjectUID.isEmpty()
        && !ReservedUids::isInternal(m_view.selectedProjectUID))
        return m_view.selectedProjectUID;
    return kInbox;
}

// Turns a wanted project into one whose lists will show the task. The creating methods call it
// before they read the project defaults, so that the defaults belong to the project the task
// really gets.
QString ActionModel::landingProject(const QString &project) const
{
    // A task filed under a built-in list, the Repeat Templates row or a
    // context is shown by no list at all.
    if (project.isEmpty() || ReservedUids::isInternal(project)
        || project == QLatin1String("NOPROJECTUID"))
        return kInbox;
    // In a context view the uid handed in may be that of the selected context, which is not a
    // project. The lookup catches this and sends the task to the inbox.
    if (m_view.loadflag == TaskViewParameters::ContextView && !projectExists(project))
        return kInbox;
    return project;
}

// Columns and values are matched by position, so both lists must have the same length and order.
// The writer gets the sync controller along with the database.
bool ActionModel::insertTaskRow(const QStringList &columns, const QVariantList &values,
                                const QString &uid)
{
    return TaskEditWriter(m_db, m_privateCloudSyncController).insertTask(columns, values, uid);
}

// Adds a node to the tree and tells the views about it; the database is not touched. Position may
// run from 0 to the child count. Anything outside means the end: with 3 children, both -1 and 7
// become 3.
void ActionModel::insertNode(ActionItem *parentNode, int position, ActionItem *node)
{
    if (position < 0 || position > parentNode->childCount())
        position = parentNode->childCount();
    // The views must hear of the new row before the child list changes, and the end call must
    // follow the change; otherwise their row counts and indexes no longer match the tree.
    beginInsertRows(indexForItem(parentNode), position, position);
    parentNode->insertChild(position, node);
    endInsertRows();
}

// Stores one task and, if asked to, shows it at once. It opens no transaction of its own: the
// caller holds one and must pass the returned uid to finishCreation, which withdraws the shown row
// if the commit fails. An empty result means the insert failed and no row was shown. The parent
// node may be null when the task is not shown.
QString ActionModel::createTask(ActionItem *parentNode, int position, const QString &parentUID,
                                const QString &project, const QString &taskType,
                                const QString &priority, const QString &protection,
                                const QString &flagged, const QString &tag, const QString &url,
                                const QString &nextReview, bool addToCurrentView,
                                const QString &shareTag)
{
    const QString uid = XAFormats::createNewUID(QString());
    QStringList columns{QStringLiteral("uid"), QStringLiteral("aiprojects_uid"),
                        QStringLiteral("name"), QStringLiteral("super_uid"),
                        QStringLiteral("task_type"), QStringLiteral("flagged"),
                        QStringLiteral("priority"), QStringLiteral("protectionlevel"),
                        QStringLiteral("url"), QStringLiteral("informonprogress"),
                        QStringLiteral("created_dt")};
    // The order follows the column list above exactly; a value added here needs its column at the
    // same place there. An empty parent uid becomes NULL, which makes a top-level task, whereas
    // name and url are stored as empty text.
    QVariantList values{uid,
                        project,
                        textOrEmpty(tag),
                        textOrNull(parentUID),
                        toIntOrZero(taskType),
                        toIntOrZero(flagged),
                        toIntOrZero(priority),
                        toIntOrZero(protection),
                        textOrEmpty(url),
                        textOrNull(shareTag),
                        nowText()};
    // Column and value are appended together, so the lists stay aligned. Without a date the column
    // is left out of the statement.
    if (!nextReview.isEmpty()) {
        columns << QStringLiteral("review_dt");
        values << nextReview;
    }
    if (!insertTaskRow(columns, values, uid))
        return {};

    if (addToCurrentView && parentNode) {
        // Shown at once with what the row was given; the next load fills in
        // the rest.
        QList<QVariant> record;
        // The record is filled to its full width first, because the assignments by column number
        // below need an existing element at that place.
        for (int column = 0; column < TaskColumnCount; ++column)
            record << QString(QLatin1String(""));
        record[NameColumn] = tag;
        record[UidColumn] = uid;
        record[ProjectUidColumn] = project;
        record[PriorityColumn] = priority;
        record[FlaggedColumn] = flagged;
        record[TaskTypeColumn] = taskType;
        record[ReviewDtColumn] = nextReview;
        record[ProtectionLevelColumn] = protection;
        insertNode(parentNode, position, new ActionItem(record, parentNode));
    }
    return uid;
}

// ---- Creating beside or under a shown row -----------------------------------------

QString ActionModel::appendRowAsSibling(int insertBeforeRow, const QModelIndex &index, int aidType,
                                        QString tag, QString url, QString nextReview,
                                        QString addToProject, bool addToCurrentView)
{
    // finishCreation logs this message when an attachment fails, so a text left from an earlier
    // call must not remain in it.
    m_lastErrorMessage.clear();
    QString project;
    QString parentUID;
    ActionItem *parentNode = nullptr;
    int position = insertBeforeRow;
    // The index decides where the task goes. Without one it goes to the top level, on a section
    // header it becomes a row inside that section, and on a task it becomes a sibling under the
    // same parent. A position of -1 asks for the place to be worked out; another value is kept.
    // When the task is not shown, the node stays null and the parent uid empty.
    if (addToCurrentView) {
        if (!index.isValid()) {
            parentNode = m_rootItem;
            project = viewDefaultProject();
            if (position == -1)
                position = nextSectionStartsAtRow(this->index(0, 0), false);
        } else {
            ActionItem *target = itemForIndex(index);
            project = target->data(ProjectUidColumn).toString();
            if (target->data(UidColumn).toString() == kSectionHeader) {
                parentNode = target;
                if (position == -1)
                    position = nextSectionStartsAtRow(index, true);
            } else {
                parentNode = target->parent() ? target->parent() : m_rootItem;
                // Inside a section this is the uid of the header row, which is no task. It is
                // cleared further down, so the new task is stored at the top level although it is
                // shown below the header.
                if (parentNode != m_rootItem)
                    parentUID = parentNode->data(UidColumn).toString();
                if (position == -1)
                    position = nextSectionStartsAtRow(index, false);
            }
        }
    }
    // An explicitly named project wins over that of the target row, and the default of the view
    // comes last.
    if (!addToProject.isEmpty())
        project = addToProject;
    else if (project.isEmpty())
        project = viewDefaultProject();
    project = landingProject(project);
    if (!isWritableTaskUID(parentUID))
        parentUID.clear();

    const TaskLookups::ProjectDefaults defaults = TaskLookups(m_db).projectDefaults(project);
    // A type of 0 or more is the caller's choice and beats the project default. With -1 the
    // default applies, so a default of "2" gives a task of type 2.
    const QString taskType = aidType >= 0 ? QString::number(aidType) : oneCharacterOrZero(defaults.taskType);
    // The task, its context links and its attachment are one unit of work.
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return {};
    const QString uid = createTask(parentNode, position, parentUID, project, taskType,
                                   oneCharacterOrZero(defaults.priority), oneCharacterOrZero(defaults.protection),
                                   QStringLiteral("0"), tag, url, nextReview, addToCurrentView, defaults.shareTag);
    if (uid.isEmpty())
        return {};

    // The links are written after the task row and inside the same transaction, so a failed commit
    // leaves neither behind.
    if (m_view.loadflag == TaskViewParameters::ContextView) {
        // In a context view the task belongs to the context it was made in:
        // the sub-context of its section, or the shown one.
        QString context = m_view.selectedProjectUID;
        // A section that carries no uid in its project column leaves the context of the view in
        // place.
        const QModelIndex section = sectionHeaderForIndex(index);
        if (section.isValid() && itemForIndex(section)->data(UidColumn).toString() == kSectionHeader
            && !itemForIndex(section)->data(ProjectUidColumn).toString().isEmpty())
            context = itemForIndex(section)->data(ProjectUidColumn).toString();
        addContextToUID(context, uid, QString());
    }
    // A link that cannot be stored fails the whole unit, and with it the task.
    if (!transferDefaultContextsToItemUID(project, uid))
        transaction.rollback();
    // This runs after a rollback as well. Returning early there would leave the row that
    // createTask has already shown standing in the tree without a stored task.
    if (!finishCreation(transaction, uid, url))
        return {};
    if (addToCurrentView)
        announceLayoutChange();
    return uid;
}

// Creates a subtask of the given row. The project's behaviour setting chooses where the first
// values come from: 2 takes the project defaults and its default contexts, 1 copies type,
// priority, protection, flag and contexts from the parent, and anything else starts with zeros and
// no links.
QString ActionModel::appendRowAsChild(int row, const QModelIndex &parent, int aidType, QString tag,
                                      QString url, QString nextReview, QString addToProject,
                                      bool addToCurrentView)
{
    // The place follows from the parent instead: last among its children, or ahead of the first
    // section at the top level.
    Q_UNUSED(row)
    QString project;
    QString parentUID;
    ActionItem *parentNode = nullptr;
    ActionItem *parentRow = nullptr;
    bool closedParent = false;
    if (addToCurrentView) {
        if (parent.isValid()) {
            parentRow = itemForIndex(parent);
            parentNode = parentRow;
            parentUID = parentRow->data(UidColumn).toString();
            project = parentRow->data(ProjectUidColumn).toString();
            // Header rows count as closed: a task never hangs below one.
            closedParent = !parentRow->data(CompletedDtColumn).toString().isEmpty()
                           || !isWritableTaskUID(parentUID);
        } else {
            parentNode = m_rootItem;
            project = m_view.selectedProjectUID;
        }
    }
    if (!addToProject.isEmpty())
        project = addToProject;
    else if (project.isEmpty())
        project = viewDefaultProject();

    // A new top-level task stands above the first section, group or
    // Recently Completed row, where the next load puts it.
    int position = parentRow ? -1 : nextSectionStartsAtRow(index(0, 0), false);
    // Below a completed task or a header the new task would not stand as an open subtask, so it
    // moves to the top level of the shown list. Clearing the parent uid also keeps it from taking
    // over the contexts of that row.
    if (closedParent) {
        parentNode = m_rootItem;
        parentUID.clear();
        project = m_view.selectedProjectUID;
        position = nextSectionStartsAtRow(index(0, 0), false);
    }
    project = landingProject(project);
    if (!isWritableTaskUID(parentUID))
        parentUID.clear();

    const TaskLookups::ProjectDefaults defaults = TaskLookups(m_db).projectDefaults(project);
    // A missing or unreadable setting converts to 0 and so leads to the plain case with zeros.
    const int behaviour = defaults.behaviour.trimmed().toInt();
    QString taskType = QStringLiteral("0");
    QString priority = QStringLiteral("0");
    QString protection = QStringLiteral("0");
    QString flagged = QStringLiteral("0");
    // The requested type counts in this branch only; the other two do not look at it.
    if (behaviour == 2) {
        taskType = aidType >= 0 ? QString::number(aidType) : oneCharacterOrZero(defaults.taskType);
        priority = oneCharacterOrZero(defaults.priority);
        protection = oneCharacterOrZero(defaults.protection);
    } else if (behaviour == 1 && parentRow) {
        // Without a parent row there is nothing to inherit: the values stay 0.
        taskType = QString::number(toIntOrZero(parentRow->data(TaskTypeColumn)));
        // The round trip through a number turns a blank cell into "0", so the shown record never
        // receives an empty value here.
        priority = QString::number(toIntOrZero(parentRow->data(PriorityColumn)));
        protection = QString::number(toIntOrZero(parentRow->data(ProtectionLevelColumn)));
        flagged = QString::number(toIntOrZero(parentRow->data(FlaggedColumn)));
    }

    // The task, its context links and its attachment are one unit of work.
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return {};
    const QString uid = createTask(parentNode, position, parentUID, project, taskType, priority,
                                   protection, flagged, tag, url, nextReview, addToCurrentView,
                                   defaults.shareTag);
    if (uid.isEmpty())
        return {};

    // Starts as true because a task without links to copy has nothing that could fail.
    bool linked = true;
    if (behaviour == 2)
        linked = transferDefaultContextsToItemUID(project, uid);
    else if (behaviour == 1 && !parentUID.isEmpty())
        linked = transferInheritedContextsToItemUID(parentUID, uid);
    // A link that cannot be stored fails the whole unit, and with it the task.
    if (!linked)
        transaction.rollback();
    if (!finishCreation(transaction, uid, url))
        return {};
    if (addToCurrentView)
        announceLayoutChange();
    _isFlatModelCheck();
    return uid;
}

// ---- Duplicates and tasks filed into a project --------------------------------------

QString ActionModel::appendRowAsSiblingUsingTemplate(int row, const QModelIndex &index,
                                                     QString templateUID)
{
    Q_UNUSED(row)
    if (templateUID.isEmpty())
        return {};
    // An empty record means that the template could not be loaded, and the method ends before
    // anything is written.
    QList<QVariant> record = loadItemByUID(templateUID);
    if (record.isEmpty())
        return {};

    ActionItem *parentNode = m_rootItem;
    int position = m_rootItem->childCount();
    if (index.isValid()) {
        ActionItem *target = itemForIndex(index);
        parentNode = target->parent() ? target->parent() : m_rootItem;
        // The copy goes directly below its target: a target in row 2 puts it in row 3. The upper
        // bound keeps the place within the child list.
        position = qMin(target->row() + 1, parentNode->childCount());
    }

    const QString uid = XAFormats::createNewUID(QString());
    // The uid is replaced in the record itself, since that record feeds both the insert and the
    // shown node. Otherwise the copy would carry the uid of its template.
    record[UidColumn] = uid;
    QStringList columns;
    QVariantList values;
    // Query order: uid, name, type, then the record from column 3 on.
    const QList<int> order = [] {
        QList<int> columnOrder{UidColumn, NameColumn, TypeColumn};
        for (int column = ProjectUidColumn; column < TaskColumnCount; ++column)
            columnOrder << column;
        return columnOrder;
    }();
    for (int column : order) {
        columns << getFieldNameFromColumn(column);
        // Blank cells of the template are stored as NULL, not as empty text.
        values << textOrNull(record.at(column).toString());
    }
    columns << QStringLiteral("created_dt");
    values << nowText();

    // The copy stands with its links and attachments, or not at all.
    {
        // The block ends the transaction before the tree is changed, so a failed copy needs no row
        // to be taken away again.
        DBTransaction transaction(m_db);
        if (!transaction.isActive() || !insertTaskRow(columns, values, uid))
            return {};
        // A link that cannot be stored fails the whole copy.
        if (!transferAllTemplateContexts(templateUID, uid))
            transaction.rollback();
        transferTemplateAttachmentsToItemUID(templateUID, uid);
        if (!transaction.commit()) {
            qCWarning(lcModelTasks) << "ActionModel: copy of" << templateUID << "failed:" << transaction.errorText();
            return {};
        }
    }

    insertNode(parentNode, position, new ActionItem(record, parentNode));
    if (index.isValid())
        announceLayoutChange();
    return uid;
}

void ActionModel::transferTemplateAttachmentsToItemUID(const QString &templateUID,
                                                       const QString &newuid)
{
    (void)TaskEditWriter(m_db, m_privateCloudSyncController).copyAttachments(templateUID, newuid);
}

// Files a task into a project without adding a row to the shown tree. Note, dates and parent are
// written only when given, and a parent uid that names no task is ignored.
QString ActionModel::appendRowToCollection(QString collectionUID, QString tag, QString url,
                                           QString nextReview, QString startdts, QString enddts,
                                           QString comment, QString superuid)
{
    const QString project = landingProject(collectionUID);
    const TaskLookups::ProjectDefaults defaults = TaskLookups(m_db).projectDefaults(project);
    const QString uid = XAFormats::createNewUID(QString());
    QStringList columns{QStringLiteral("uid"), QStringLiteral("aiprojects_uid"),
                        QStringLiteral("name"), QStringLiteral("url"),
                        QStringLiteral("task_type"), QStringLiteral("priority"),
                        QStringLiteral("protectionlevel"), QStringLiteral("created_dt")};
    QVariantList values{uid,
                        project,
                        textOrEmpty(tag),
                        textOrEmpty(url),
                        toIntOrZero(oneCharacterOrZero(defaults.taskType)),
                        toIntOrZero(oneCharacterOrZero(defaults.priority)),
                        toIntOrZero(oneCharacterOrZero(defaults.protection)),
                        nowText()};
    const QList<QPair<QString, QString>> optional{{QStringLiteral("review_dt"), nextReview},
                                                  {QStringLiteral("start_dt"), startdts},
                                                  {QStringLiteral("end_dt"), enddts}};
    for (const auto &date : optional) {
        if (!date.second.isEmpty()) {
            columns << date.first;
            values << date.second;
        }
    }
    if (!comment.isEmpty()) {
        // The note arrives as HTML.
        columns << QStringLiteral("comment") << QStringLiteral("delegatedto");
        // An HTML note is always written together with this mark; setHTMLNoteForUID sets the same
        // pair.
        values << comment << QStringLiteral("1");
    }
    if (isWritableTaskUID(superuid)) {
        columns << QStringLiteral("super_uid");
        values << superuid;
    }
    // The task, its attachment and its context links are one unit of work.
    DBTransaction transaction(m_db);
    if (!transaction.isActive() || !insertTaskRow(columns, values, uid))
        return {};
    // A failed attachment is logged and the task is kept, whereas a failed context link below
    // gives up the task as well.
    if (!url.isEmpty() && !addAttachmentToUID(url, uid, 0))
        qCWarning(lcModelTasks) << "ActionModel: attachment of" << uid << "not added:" << m_lastErrorMessage;
    if (!transferDefaultContextsToItemUID(project, uid))
        transaction.rollback();
    // The url is passed empty because the attachment has been added above; passing it on would add
    // it a second time.
    return finishCreation(transaction, uid, QString()) ? uid : QString();
}

// Last step of a creation. The transaction must be the one the task was written in, and the uid
// must be that of the new task, since it is used to find the shown row again. True means the
// commit went through.
bool ActionModel::finishCreation(DBTransaction &transaction, const QString &uid, const QString &url)
{
    // A file that cannot be attached leaves the task as it is; a failed
    // statement fails the whole unit.
    if (!url.isEmpty() && !addAttachmentToUID(url, uid, 0))
        qCWarning(lcModelTasks) << "ActionModel: attachment of" << uid << "not added:" << m_lastErrorMessage;
    if (transaction.commit())
        return true;
    qCWarning(lcModelTasks) << "ActionModel: task" << uid << "not created:" << transaction.errorText();
    // The row shown at once goes again: nothing of the task was stored.
    const QModelIndex shown = indexForUID(uid, QString());
    // A task that was created without a row is not found here, and then there is nothing to take
    // away.
    if (shown.isValid())
        removeRowFromView(shown.row(), shown.parent());
    return false;
}
