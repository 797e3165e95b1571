// Node values: what a row shows (title, dates, pills, counts), copied into
// its node or the task inspector, read from the per-build lookups where a
// build has made them, or where a lookup scope has made them for nodes
// that show outside a build.
// The bodies belong to the scene build (scenebuild.h); the view's members
// at the end of the file hand on to them.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/inspectors.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/nodevaluecache.h"
#include "ui/taskview/scenebuild.h"
#include "ui/taskview/scenebuilder.h"

#include "app/xahelper.h"
#include "core/clock.h"
#include "core/reserveduids.h"
#include "data/xadbhelper.h"
#include "model/library/subtasksmodel.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/progressmodel.h"
#include "ui/taskview/nodeitem.h"

#include <QBuffer>
#include <QImage>
#include <QMetaMethod>
#include <QPointer>
#include <QQuickItem>

#include <algorithm>

using TaskViewPrivate::giveModel;

namespace {

// A column of the index's row as the model shows it; empty for an index
// that names no row.
QString text(const QModelIndex &index, int column)
{
    if (!index.isValid())
        return {};
    // The index may sit in any column of the row: sibling() keeps the row and its parent and
    // changes only the column.
    return index.sibling(index.row(), column).data(Qt::DisplayRole).toString();
}

// Reads the column as text and parses that. Empty text, text that is no whole number and a number
// too large for int all give 0, so a caller cannot tell them from a stored 0: "12" gives 12, "1.5"
// gives 0.
int number(const QModelIndex &index, int column)
{
    bool ok = false;
    const int value = text(index, column).toInt(&ok);
    return ok ? value : 0;
}

// The stored date as local time; invalid for an empty or unreadable text.
QDateTime localDate(const QString &stored)
{
    return stored.isEmpty() ? QDateTime() : XAHelper::sqlDateToQDateTime(stored);
}

// Gives 1 or 0 for the node's overdue properties. The date is checked first, so an empty or
// unreadable one counts as not overdue without asking the helper, and the & 1 keeps just the
// lowest bit of the helper's answer.
int overdue(const QString &stored)
{
    return localDate(stored).isValid() ? (XAHelper::isSQLDateOverdue(stored, QString()) & 1) : 0;
}

} // namespace

// Answers from m_nodeCache while there is one, and asks the model each time when there is none. A
// null model goes past the cache on purpose: its answer is false for whatever project is asked,
// and once stored it would be handed to the other models too.
bool AIActionMapWidget::SceneBuild::projectReadOnlyFor(const ActionModel *model, const QString &projectUID)
{
    // Whether a project is shared read-only is stored with the project, not
    // with a list: every model of the build shares the answers.
    if (!m_nodeCache || !model)
        return isReadOnlySharedProject(model, projectUID);
    // Looked up by iterator, because a stored false is an answer as well: value() would give false
    // both for a project already asked and for one not yet asked.
    auto it = m_nodeCache->projectReadOnly.constFind(projectUID);
    if (it == m_nodeCache->projectReadOnly.cend())
        it = m_nodeCache->projectReadOnly.insert(projectUID, isReadOnlySharedProject(model, projectUID));
    return it.value();
}

// The nodetype picks the loader: "I" loads a header, an empty one loads a task, and another value
// gets no more than the index. This is not the "itemType" property, which the loaders write
// themselves: a header loaded with "I" can end up with itemType "P" or "C".
void AIActionMapWidget::SceneBuild::loadValuesInNode(QQuickItem *node, const QString &nodetype, const QModelIndex &index,
                                                     bool loadInspector)
{
    if (!node)
        return;
    // The flag stays true over the value writes and over initUIFromValues, so whatever reads it
    // can tell a load from an edit. A return added between here and the reset at the end would
    // leave the inspector marked as loading.
    if (loadInspector)
        node->setProperty("itemIsLoading", true);
    // createMapNode has written this already for a new node. It is written again for a node or
    // inspector that is loaded later, so that it points at the row whose values it now gets.
    node->setProperty("itemModelIndex", TaskViewPrivate::nodeIndex(index));

    if (nodetype == QLatin1String("I"))
        loadHeaderValues(node, index);
    else if (nodetype.isEmpty())
        loadTaskValues(node, index, loadInspector);

    if (loadInspector) {
        // Runs after the loaders, since it works from the values they have just written.
        TaskViewPrivate::callNodeFunction(node, "initUIFromValues");
        node->setProperty("itemIsLoading", false);
    }
}

// Takes the row's uid, project and, for the recently completed list, its name from the index. The
// rest is asked of the view's own m_model, not of the index's model. Without that model the
// defaults below are what the header shows: empty texts and zeros.
void AIActionMapWidget::SceneBuild::loadHeaderValues(QQuickItem *node, const QModelIndex &index)
{
    const QString uid = text(index, ActionModel::UidColumn);
    QString projectUID = text(index, ActionModel::ProjectUidColumn);
    // A header may stand for the open list itself and have no row. Its project is then the one the
    // view's model has loaded.
    if (!index.isValid() && m_view.m_model)
        projectUID = m_view.m_model->currentModelUID();
    node->setProperty("itemProjectUID", projectUID);

    QString kind;
    QString name;
    int status = 0;
    int runstatus = 0;
    QString category;
    QString flagged;
    QString note;
    QString start;
    QString end;
    QString share;
    // This list is a row of its own and no project. It keeps the name from its row, skips the
    // project lookups and gets an empty icon path; its status, dates and note stay at the
    // defaults.
    const bool recentlyCompleted = uid == ReservedUids::kRecentlyCompleted;
    if (recentlyCompleted) {
        kind = QStringLiteral("I");
        name = text(index, ActionModel::NameColumn);
    } else {
        // The -1 stands for "no model". The context branch below uses m_model without a test,
        // which holds because kind becomes "C" only for ContextView, a value that must therefore
        // never be -1.
        const int viewType = m_view.m_model ? m_view.m_model->currentModelType() : -1;
        if (TaskViewParameters::isProjectView(viewType))
            kind = QStringLiteral("P");
        else if (viewType == TaskViewParameters::ContextView)
            kind = QStringLiteral("C");
        // A view that is neither a project nor a context view leaves kind empty, yet still goes
        // through the project lookups in the second branch.
        if (kind == QLatin1String("C")) {
            name = m_view.m_model->getContextNameForContextUID(projectUID);
            // For a context the category text carries the context's type number, which lets
            // projectIconPath below take both kinds through the same parameter.
            category = QString::number(m_view.m_model->getContextTypeForContextUID(projectUID));
        } else if (m_view.m_model) {
            name = m_view.m_model->getProjectNameForProjectUID(projectUID, true);
            status = m_view.m_model->getProjectStatusForProjectUID(projectUID);
            runstatus = m_view.m_model->getProjectRunstatusForProjectUID(projectUID);
            category = m_view.m_model->getProjectCategoryForProjectUID(projectUID);
            flagged = m_view.m_model->getProjectFlaggedForProjectUID(projectUID);
            note = m_view.m_model->getProjectCommentForProjectUID(projectUID);
            start = m_view.m_model->getProjectStartDTSForProjectUID(projectUID);
            end = m_view.m_model->getProjectEndDTSForProjectUID(projectUID);
            share = m_view.m_model->getProjectShareFlagForProjectUID(projectUID);
        }
    }
    node->setProperty("itemType", kind);
    node->setProperty("itemIconPathSelected",
                      recentlyCompleted ? QString()
                                        : XAHelper::projectIconPath(projectUID, kind, category, flagged, 0,
                                                                    m_view._nodeStyle != TransparentNodeStyle));
    node->setProperty("itemNotePreview", XADBHelper::notePreviewText(note));
    node->setProperty("itemStartDTS", XAHelper::sqlDateToLocaleAdjustedDate(start));
    node->setProperty("itemEndDTS", XAHelper::sqlDateToLocaleAdjustedDate(end));
    node->setProperty("itemInformOnProgress", share);
    // On a new node this name does not last: createMapNode calls setTitle with its own title after
    // the load. On a later reload it is the name that stays.
    TaskViewPrivate::callNodeFunction(node, "setTitle", {name});
    TaskViewPrivate::callNodeFunction(node, "setStatus", {status});
    TaskViewPrivate::callNodeFunction(node, "setRunstatus", {runstatus});
}

// Fills a task's node or the inspector from two sources: the columns of its row, and lookups by
// uid, which come from the build's batch where it covers this task and from the model otherwise.
// loadInspector chooses the whole note over its head, and the inspector's pills and progress
// history over the card's.
void AIActionMapWidget::SceneBuild::loadTaskValues(QQuickItem *node, const QModelIndex &index, bool loadInspector)
{
    const auto *model = qobject_cast<const ActionModel *>(index.model());
    // The cast gives null for an invalid index and for a model of another class. Lookups by uid
    // can still be answered by the view's model then, but that may be null too, so the direct
    // calls on lookups below test it first.
    const ActionModel *lookups = model ? model : m_view.m_model.data();
    const QString uid = text(index, ActionModel::UidColumn);
    const QString projectUID = text(index, ActionModel::ProjectUidColumn);
    const QString kanbanUID = text(index, ActionModel::KanbanUidColumn);
    // A node shows a preview, for which the head of a long note is enough;
    // the inspector gets the whole note.
    const QString comment =
        model && !loadInspector ? model->noteHead(index) : text(index, ActionModel::CommentColumn);
    const QString duration = text(index, ActionModel::DurationColumn);
    const QString review = text(index, ActionModel::ReviewDtColumn);
    const QString startDate = text(index, ActionModel::StartDtColumn);
    const QString endDate = text(index, ActionModel::EndDtColumn);
    const QString completed = text(index, ActionModel::CompletedDtColumn);
    const QString repeat = text(index, ActionModel::RepeatColumn);

    // Dashboard and matrix show several panels, so the current panel's model is asked there. The
    // other styles use the view's one model.
    const ActionModel *readOnlyModel = m_view._mapStyle == DashboardStyle || m_view._mapStyle == EisenhowerStyle
                                           ? m_view.m_interaction->modelForCurrentPanel()
                                           : m_view.m_model.data();
    node->setProperty("itemIsReadOnly", projectReadOnlyFor(readOnlyModel, projectUID));
    // Per-task lookups come from the walk's batch when it read this task.
    const bool cached = m_nodeCache && m_nodeCache->model.data() == lookups && m_nodeCache->lookups.uids.contains(uid);
    node->setProperty("itemUID", uid);
    node->setProperty("itemCurrentListUID", m_view.m_currentProjectUID);
    node->setProperty("itemTitle", text(index, ActionModel::NameColumn));
    // Any text in the column counts as completed, even one that cannot be read as a date. Such a
    // task is marked completed while itemCompletedDTS further down stays empty.
    node->setProperty("itemCompleted", !completed.isEmpty());
    node->setProperty("itemDeleted", number(index, ActionModel::DeletedFlagColumn) == 1);
    node->setProperty("itemSuperUID", text(index, ActionModel::SuperUidColumn));
    node->setProperty("itemProjectUID", projectUID);
    node->setProperty("itemProjectName", projectNameFor(lookups, projectUID));
    node->setProperty("itemType", text(index, ActionModel::TypeColumn));
    node->setProperty("itemKanbanUID", kanbanUID);
    node->setProperty("itemKanbanName", laneNameFor(lookups, kanbanUID));
    node->setProperty("itemFlag", number(index, ActionModel::FlaggedColumn));
    node->setProperty("itemPriority", number(index, ActionModel::PriorityColumn));
    node->setProperty("itemAIDType", number(index, ActionModel::TaskTypeColumn));
    // A cached task is known to have been read by the batch, so a uid missing from
    // attachmentCounts means no attachments, not an unanswered question. The open subtasks and the
    // creation date below rely on the same rule.
    node->setProperty("itemAttachmentCount",
                      cached ? m_nodeCache->lookups.attachmentCounts.value(uid)
                             : (lookups ? lookups->getAttachmentCountForUID(uid, false) : 0));
    node->setProperty("itemHasNote", !comment.isEmpty());
    node->setProperty("itemNotePreview", XADBHelper::notePreviewText(comment));
    // On a node this is normally just the head of the note, as read above. Code that edits or
    // saves a note must take it from the row or from a loaded inspector, or the end of a long note
    // is lost.
    node->setProperty("itemNote", comment);
    // The colour number is kept in ConsultedColumn.
    node->setProperty("itemBackgroundColor", number(index, ActionModel::ConsultedColumn));
    node->setProperty("itemProgress", number(index, ActionModel::ProgressPercentColumn));
    node->setProperty("itemDuration", XAHelper::readableStringFromDurationString(duration, true));
    // Only a text that is a whole number counts as minutes: "90" gives 90, while an empty text or
    // "1.5" gives 0. itemDuration above is made from the same text but does not depend on this
    // parse.
    bool wholeMinutes = false;
    const int minutes = duration.toInt(&wholeMinutes);
    node->setProperty("itemDurationInMinutes", wholeMinutes ? minutes : 0);
    node->setProperty("itemInformOnProgress", text(index, ActionModel::InformOnProgressColumn));
    // The fold arrow of a list, mind map or structure node folds what the
    // list holds below it: a context, review or search list may hold none of
    // a task's subtasks. A card and the details count the open subtasks.
    const bool treeNode = !loadInspector && model
                          && (m_view._mapStyle == TaskListStyle || m_view._mapStyle == MindMapStyle
                              || m_view._mapStyle == WorkBreakdownStyle);
    // The order of the cases matters: a tree node asks its own model even when the task is cached.
    // Rows are counted below column 0 because Qt models by convention hang children there, so an
    // index in another column could report none.
    node->setProperty("itemHasChildren",
                      treeNode ? model->rowCount(index.sibling(index.row(), 0)) > 0
                      : cached ? m_nodeCache->lookups.withOpenSubtasks.contains(uid)
                               : (lookups && lookups->hasOpenSubtasks(uid)));
    node->setProperty("itemProjectType", projectCategoryFor(lookups, projectUID));

    // Review parts: the tumbler's day index counts from 700 for today.
    const QDateTime reviewAt = localDate(review);
    node->setProperty("itemReviewDTS", reviewAt.isValid() ? XAHelper::sqlDateToLocaleDate(review, false, false)
                                                          : QString());
    node->setProperty("itemReviewSQLDTS", XAHelper::sqlDateToLocaleAdjustedDate(review));
    if (reviewAt.isValid()) {
        // A review tomorrow gives 701, one yesterday 699. The distance is counted in calendar
        // days, so the time of day does not shift it.
        node->setProperty("itemReviewDayIndex", int(Clock::today().daysTo(reviewAt.date())) + 700);
        node->setProperty("itemReviewHourIndex", reviewAt.time().hour());
        node->setProperty("itemReviewMinuteIndex", reviewAt.time().minute());
    } else {
        // Without a review date the tumbler rests on today.
        node->setProperty("itemReviewDayIndex", 700);
        node->setProperty("itemReviewHourIndex", 14);
        node->setProperty("itemReviewMinuteIndex", 7);
    }
    node->setProperty("itemReviewDTSIsOverdue", overdue(review));
    // Without a date these parts become 1 January 2016, 9:00, not the tumbler's resting place.
    // They look like a real date, so test itemReviewDTS for being empty instead. The month counts
    // from 1 here, unlike in the start and end parts below.
    node->setProperty("itemReviewYear", reviewAt.isValid() ? reviewAt.date().year() : 2016);
    node->setProperty("itemReviewMonth", reviewAt.isValid() ? reviewAt.date().month() : 1);
    node->setProperty("itemReviewDay", reviewAt.isValid() ? reviewAt.date().day() : 1);
    node->setProperty("itemReviewHour", reviewAt.isValid() ? reviewAt.time().hour() : 9);
    node->setProperty("itemReviewMinutes", reviewAt.isValid() ? reviewAt.time().minute() : 0);

    // Start and end parts: months count from 0 here.
    const QDateTime startAt = localDate(startDate);
    node->setProperty("itemStartDTS", startAt.isValid() ? XAHelper::sqlDateToLocaleDate(startDate, false, true)
                                                        : QString());
    // Start and end pass on the stored text unchanged, even one that is unreadable. The review's
    // counterpart, itemReviewSQLDTS, is converted first.
    node->setProperty("itemStartSQLDTS", startDate);
    node->setProperty("itemStartYear", startAt.isValid() ? startAt.date().year() : 0);
    // March gives 2. A missing date gives 0, the same as January, so a reader has to look at the
    // year or day, which are 0 only without a date.
    node->setProperty("itemStartMonth", startAt.isValid() ? startAt.date().month() - 1 : 0);
    node->setProperty("itemStartDay", startAt.isValid() ? startAt.date().day() : 0);
    node->setProperty("itemStartDTSIsOverdue", overdue(startDate));
    const QDateTime endAt = localDate(endDate);
    node->setProperty("itemEndDTS", endAt.isValid() ? XAHelper::sqlDateToLocaleDate(endDate, false, true) : QString());
    node->setProperty("itemEndSQLDTS", endDate);
    node->setProperty("itemEndYear", endAt.isValid() ? endAt.date().year() : 0);
    node->setProperty("itemEndMonth", endAt.isValid() ? endAt.date().month() - 1 : 0);
    node->setProperty("itemEndDay", endAt.isValid() ? endAt.date().day() : 0);
    node->setProperty("itemEndDTSIsOverdue", overdue(endDate));

    // Repeat state: the first case that fits.
    node->setProperty("itemRepeatPattern", repeat);
    QString repeatText;
    // 0 is no repeat. A row with a pattern of its own gets 2, or 3 when RepeatDtColumn is filled.
    // A row without one that names a RepeatSuperUidColumn gets 1 and shows its review date as the
    // text. A row with both takes the pattern's case, because that is tested first.
    int repeatIcon = 0;
    if (!repeat.isEmpty()) {
        repeatText = XAHelper::readableStringFromRepeatString(repeat);
        repeatIcon = text(index, ActionModel::RepeatDtColumn).isEmpty() ? 2 : 3;
    } else if (!text(index, ActionModel::RepeatSuperUidColumn).isEmpty()) {
        repeatText = reviewAt.isValid() ? XAHelper::sqlDateToLocaleDate(review, false, false) : QString();
        repeatIcon = 1;
    }
    node->setProperty("itemRepeatReviewDTS", repeatText);
    node->setProperty("itemRepeatReviewIcon", repeatIcon);
    node->setProperty("itemCompletedDTS", localDate(completed).isValid()
                                              ? XAHelper::sqlDateToLocaleDate(completed, false, false)
                                              : QString());
    const QString created = cached ? m_nodeCache->lookups.creationDates.value(uid)
                                   : (lookups ? lookups->getCreationDateForItemUID(uid) : QString());
    node->setProperty("itemCreatedDTS",
                      localDate(created).isValid() ? XAHelper::sqlDateToLocaleDate(created, false, false) : QString());

    if (loadInspector) {
        const int level = number(index, ActionModel::ProtectionLevelColumn);
        node->setProperty("protectionLevel", level);
        // The number goes in before the description. arg() fills the lowest marker left in the
        // string, so a description inserted first could have a "%1" of its own replaced.
        node->setProperty("protectionLevelHR",
                          QStringLiteral("L%1: %2").arg(level).arg(XAHelper::descriptionForSecurityLevel(level)));
        node->setProperty("contextPillCount",
                          m_view.reloadContextsForNode(node, uid, QStringLiteral("extInspectorContextPillRect"),
                                                       QString(), true, true));
        const char *roles[] = {"R", "A", "C", "I"};
        // For "R" this fills the items named extInspectorRACI_R_PillRect with the contexts of role
        // R and writes their count to raci_R_PillCount. The names in the inspector's QML have to
        // follow this pattern.
        for (const char *role : roles) {
            const QString letter = QLatin1String(role);
            // The Latin-1 copy is a temporary that lives until the end of this whole statement, so
            // the pointer from constData() holds during the call. Kept in a variable for a later
            // statement, it would dangle.
            node->setProperty(QStringLiteral("raci_%1_PillCount").arg(letter).toLatin1().constData(),
                              m_view.reloadContextsForNode(
                                  node, uid, QStringLiteral("extInspectorRACI_%1_PillRect").arg(letter), letter,
                                  true, true));
        }
        TaskViewPrivate::showProgressHistory(node, uid);
        loadThumbnailForTaskUIDInNode(node, uid);
    } else {
        node->setProperty("contextPillCount", m_view.reloadContextsForNode(node, uid, QStringLiteral("contextPillRect"),
                                                                           QStringLiteral("ALL"), true, false));
        // This has to stay below the write of itemHasChildren, which is read back here to decide
        // on the subtask list. On a kanban card that value tells of open subtasks, not of rows in
        // the tree.
        if (m_view._mapStyle == KanbanStyle) {
            loadThumbnailForTaskUIDInNode(node, uid);
            // Only a task with open subtasks needs its list read.
            if (const NodeItem *item = NodeItem::from(node); item && item->itemHasChildren())
                m_view.m_inspectors->loadSubtasksModelOnQuickItem(node, uid, projectUID, QString(), false);
        }
    }
}

// Gives the inspector a new history for the task and retires the one it had. The new model is a
// child of the inspector and goes away with it at the latest.
void TaskViewPrivate::showProgressHistory(QQuickItem *inspector, const QString &taskUID)
{
    if (!inspector)
        return;
    // Fetched before the property is overwritten, as nothing else here leads to the old model. The
    // cast gives null when the property is unset or holds another kind of object, and then there
    // is nothing to remove.
    auto *previous = qobject_cast<ProgressModel *>(inspector->property("progressHistoryModel").value<QObject *>());
    inspector->setProperty("progressHistoryModel", QVariant::fromValue<QObject *>(
                                                       new ProgressModel(XADBHelper::masterDatabase(), taskUID, inspector)));
    // The rows of the old history may still be drawn in this frame.
    if (previous && previous->parent() == inspector)
        previous->deleteLater();
}

// Puts the task's picture into the node as a data URL, so the QML side needs neither a file nor an
// image provider. The picture comes from the view's model, whichever model the node's index
// belongs to.
void AIActionMapWidget::SceneBuild::loadThumbnailForTaskUIDInNode(QQuickItem *node, const QString &uid)
{
    if (!node)
        return;
    QImage thumbnail = m_view.m_model ? m_view.m_model->getThumbnailForTaskUID(uid) : QImage();
    if (thumbnail.isNull() || thumbnail.width() == 0) {
        // The empty source clears the picture of the task shown before, which a reloaded inspector
        // would otherwise keep.
        node->setProperty("thumbnailImageSource", QString());
        return;
    }
    // Encoded at the size of the card's picture box, never enlarged.
    const double s = m_view._uiScale * m_view._scaleFactor;
    // At a scale of 1.25 the box is 320 by 247, as int() cuts off the fraction. The lower bound of
    // 1 keeps a very small scale from giving an empty box, to which nothing could be scaled.
    const QSize box(std::max(1, int(256 * s)), std::max(1, int(198 * s)));
    // One side over the limit is enough. At scale 1 a picture of 1024 by 768 becomes 256 by 192,
    // keeping its proportions, and one of 100 by 80 stays as it is.
    if (thumbnail.width() > box.width() || thumbnail.height() > box.height())
        thumbnail = thumbnail.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    thumbnail.save(&buffer, "PNG");
    node->setProperty("thumbnailImageSource",
                      QString(QLatin1String("data:image/png;base64,") + QString::fromLatin1(png.toBase64())));
}

// Only member type 0 means read-only; any other number leaves the project editable. Reserved lists
// are answered before the model is asked, and without a model the answer is false, so nothing is
// locked for want of one.
bool AIActionMapWidget::SceneBuild::isReadOnlySharedProject(const ActionModel *model, const QString &projectUID)
{
    if (!model || ReservedUids::isReservedUid(projectUID))
        return false;
    return model->getProjectMemberTypeForSharedProjectUID(projectUID) == 0;
}

// The caller must keep the returned scope in a variable for as long as nodes are being filled. A
// result that is dropped is destroyed at once, and lookups it began end with it.
AIActionMapWidget::NodeLookupScope AIActionMapWidget::SceneBuild::valuesOfNodesToShow()
{
    return m_scene->valuesOfNodesToShow();
}

// ---- A card's subtasks -----------------------------------------------------------

void AIActionMapWidget::Inspectors::loadSubtasksModelOnQuickItem(QQuickItem *selector, const QString &itemUID,
                                                                 const QString &projectUID, const QString &text,
                                                                 bool includeCompleted)
{
    // Without a model in the view there is no database to read from, and the selector keeps the
    // list it had.
    if (!selector || !m_view.model())
        return;
    // The tree below the task: the picker's task is both the list's top and
    // the row it marks.
    auto *model = new SubtasksModel(m_view.model()->database(), projectUID, itemUID, selector, text, includeCompleted);
    model->setPrivateCloudSyncController(m_view.model()->privateCloudSyncController());
    model->setLightBackgroundTheme(true);
    giveModel(selector, "subtasksModel", model);
    // Asked for last, when the model has its sync controller and theme and is already set on the
    // selector.
    model->setNeedsRefresh();
}

// ---- What the view hands on ----------------------------------------------------

AIActionMapWidget::NodeLookupScope::NodeLookupScope(AIActionMapWidget *view, ActionModel *model,
                                                    const QStringList &uids)
    : m_view(view)
    , m_began(view && view->beginNodeValueCache(model, uids))
{
}

// Ends the lookups only if this scope began them. A scope whose begin answered false leaves alone
// those that others may still be using. A null view also leaves m_began false, so m_view is not
// touched here.
AIActionMapWidget::NodeLookupScope::~NodeLookupScope()
{
    if (m_began)
        m_view->endNodeValueCache();
}

AIActionMapWidget::NodeLookupScope TaskViewSceneFace::valuesOfNodesToShow()
{
    // Returned directly, so the scope is built in the caller's own object. A named copy on the way
    // could end the lookups when it is destroyed.
    return self().m_build->valuesOfNodesToShow();
}

bool TaskViewSceneFace::beginNodeValueCache(const QModelIndex &parent)
{
    return self().m_build->beginNodeValueCache(parent);
}

// The form NodeLookupScope uses, for a given set of tasks instead of the rows below a parent. A
// true answer has to be matched by endNodeValueCache, which the scope does on destruction.
bool TaskViewSceneFace::beginNodeValueCache(ActionModel *model, const QStringList &uids)
{
    return self().m_build->beginNodeValueCache(model, uids);
}

void TaskViewSceneFace::endNodeValueCache()
{
    self().m_build->endNodeValueCache();
}

void TaskViewSceneFace::loadValuesInNode(QQuickItem *node, const QString &nodetype, const QModelIndex &index,
                                         bool loadInspector)
{
    self().m_build->loadValuesInNode(node, nodetype, index, loadInspector);
}

void TaskViewSceneFace::loadThumbnailForTaskUIDInNode(QQuickItem *node, const QString &uid)
{
    self().m_build->loadThumbnailForTaskUIDInNode(node, uid);
}

bool TaskViewSceneFace::isReadOnlySharedProject(const ActionModel *model, const QString &projectUID)
{
    // Called on the class and not through m_build, so unlike its neighbours it needs no scene
    // build to exist.
    return AIActionMapWidget::SceneBuild::isReadOnlySharedProject(model, projectUID);
}
