/*
 * Turns the operations that QML calls into lines of text appended to calls, in the order they
 * arrive, so a test can compare them with what it expects. dayPickerModel and sceneRoot only
 * answer and leave no line. projectIconPath records and answers, and resetProjectModelForSelector,
 * once it has a database and a scene, also builds a project list and hands it to a picker. Tests
 * compare the lines as text, so a changed format has to be changed in the expectations too.
 */
#include "recordingqthandler.h"

#include "model/library/projectlistmodel.h"
#include "support/screen/qmlscene.h"

#include <QQuickItem>

RecordingQtHandler::RecordingQtHandler(QObject *parent)
    : QObject(parent)
{
}

RecordingQtHandler::~RecordingQtHandler() = default;

QStringList RecordingQtHandler::dayPickerModel() const
{
    QStringList days;
    // With a delta of 700 the list has 1400 entries, and "Today" sits at index 700. Its neighbours
    // are "day 699" and "day 701": the number is the index in the list, not a distance from today.
    for (int i = 0; i < 2 * dayPickerMaxDelta(); ++i)
        days.append(i == dayPickerMaxDelta() ? QStringLiteral("Today") : QStringLiteral("day %1").arg(i));
    return days;
}

void RecordingQtHandler::selectedItemDurationChanged(int minutes)
{
    calls.append(QStringLiteral("selectedItemDurationChanged %1").arg(minutes));
}

void RecordingQtHandler::reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex)
{
    // The three indexes are noted as they come, without working out a date: 701, 9 and 30 give
    // "reviewDatePickerTumblerSetDate 701 9 30".
    calls.append(QStringLiteral("reviewDatePickerTumblerSetDate %1 %2 %3").arg(dateIndex).arg(hourIndex).arg(minuteIndex));
}

void RecordingQtHandler::reviewDatePickerClearDate()
{
    calls.append(QStringLiteral("reviewDatePickerClearDate"));
}

void RecordingQtHandler::selectedItemProtectionLevelChanged(int level)
{
    calls.append(QStringLiteral("selectedItemProtectionLevelChanged %1").arg(level));
}

void RecordingQtHandler::repeatStringChanged(const QString &repeatString)
{
    // The text is joined on instead of filled into a marker, so a percent sign in it is kept as it
    // is.
    calls.append(QStringLiteral("repeatStringChanged ") + repeatString);
}

void RecordingQtHandler::pickerbarCalendarSelectionChanged(const QString &dts)
{
    calls.append(QStringLiteral("pickerbarCalendarSelectionChanged ") + dts);
}

void RecordingQtHandler::dateChanged(const QString &field, const QString &sqldts, bool updateProject)
{
    // The flag shows as a word between field and date: a field "due" gives "dateChanged due
    // project ..." when the project is updated too, and "dateChanged due ..." when it is not.
    calls.append(QStringLiteral("dateChanged ") + field + (updateProject ? QStringLiteral(" project ") : QStringLiteral(" "))
                 + sqldts);
}

void RecordingQtHandler::setRunStatusForProject(const QString &projectuid, int status)
{
    calls.append(QStringLiteral("setRunStatusForProject %1 %2").arg(projectuid).arg(status));
}

void RecordingQtHandler::resetProjectModelForSelector(const QString &selector, const QString &filter,
                                                      bool includeInbox, bool includeTopLevel)
{
    // Noted before the early returns below, so the call is seen even where no list can be made.
    // The quotes make an empty filter visible: selector "p" with the default arguments gives
    // "resetProjectModelForSelector p '' 1 0".
    calls.append(QStringLiteral("resetProjectModelForSelector %1 '%2' %3 %4")
                     .arg(selector, filter)
                     .arg(includeInbox)
                     .arg(includeTopLevel));
    // A test that sets no database or no scene gets the recording alone. The scene pointer also
    // becomes null when the scene is destroyed.
    if (!db.isValid() || !scene)
        return;
    // The scene's root may itself be the picker, so its own name is compared before the search.
    QQuickItem *picker = scene->objectName() == selector ? scene.data() : kestrune::test::findItem(scene, selector);
    if (!picker)
        return;
    // Parented to the handler, so a list that is never replaced is deleted with it.
    auto *model = new ProjectListModel(db, QString(), filter, 0, 0, ProjectListModel::ProjectPickerModel, QString(),
                                       includeInbox, includeTopLevel, this);
    // Passed as a plain QObject pointer, the type QML uses for object values. The result of
    // setProperty is not checked.
    picker->setProperty("projectModel", QVariant::fromValue<QObject *>(model));
    // The old list goes only after the picker has the new one, and deleteLater puts that off until
    // the event loop runs, so bindings still being evaluated don't lose their model midway.
    if (m_projectModel)
        m_projectModel->deleteLater();
    m_projectModel = model;
}

void RecordingQtHandler::setProjectModelInvalidated(const QString &projectuid)
{
    calls.append(QStringLiteral("setProjectModelInvalidated ") + projectuid);
}

void RecordingQtHandler::moveAIItemToAIProject(const QString &rowuid, const QString &projectuid,
                                               const QString &oldprojectuid, bool disableReload)
{
    // disableReload is not part of the line. The three ids are filled in by one arg call, so a
    // percent sign inside one id is not taken for a marker of the next.
    Q_UNUSED(disableReload)
    calls.append(QStringLiteral("moveAIItemToAIProject %1 %2 %3").arg(rowuid, projectuid, oldprojectuid));
}

void RecordingQtHandler::moveAIProjectToAIProject(const QString &parentProjectUID, const QString &projectUID)
{
    calls.append(QStringLiteral("moveAIProjectToAIProject %1 %2").arg(parentProjectUID, projectUID));
}

void RecordingQtHandler::endEdit(bool success)
{
    // arg turns the flag into a number: "endEdit 1" for success, "endEdit 0" otherwise.
    calls.append(QStringLiteral("endEdit %1").arg(success));
}

void RecordingQtHandler::closeAllPickers()
{
    calls.append(QStringLiteral("closeAllPickers"));
}

void RecordingQtHandler::saveCachedUpdate()
{
    calls.append(QStringLiteral("saveCachedUpdate"));
}

void RecordingQtHandler::toggleProjectDashboard(int order)
{
    calls.append(QStringLiteral("toggleProjectDashboard %1").arg(order));
}

void RecordingQtHandler::setDashboardPreviewItems(int items)
{
    calls.append(QStringLiteral("setDashboardPreviewItems %1").arg(items));
}

void RecordingQtHandler::changeSelectionByIndex(const QString &type, const QVariant &index, int modifiers)
{
    // The index is left out of the line, so a test sees the type and the modifiers but not which
    // item was meant.
    Q_UNUSED(index)
    calls.append(QStringLiteral("changeSelectionByIndex '%1' %2").arg(type).arg(modifiers));
}

void RecordingQtHandler::showTaskInspector()
{
    calls.append(QStringLiteral("showTaskInspector"));
}

void RecordingQtHandler::hideTaskInspector()
{
    calls.append(QStringLiteral("hideTaskInspector"));
}

void RecordingQtHandler::dataChangedByIndex(const QVariant &index, const QString &type, const QString &field,
                                            const QString &value)
{
    Q_UNUSED(index)
    calls.append(QStringLiteral("dataChangedByIndex '%1' %2 %3").arg(type, field, value));
}

void RecordingQtHandler::layoutKanbanSwimLaneForNode(QObject *card, bool inDragOperation, int dragX, int dragY)
{
    // The drag position is written only during a drag: a card named "c1" at 12, 40 gives
    // "layoutKanbanSwimLaneForNode c1 drag 12 40", otherwise "layoutKanbanSwimLaneForNode c1". A
    // null card is allowed and leaves the name empty.
    calls.append(inDragOperation ? QStringLiteral("layoutKanbanSwimLaneForNode %1 drag %2 %3")
                                       .arg(card ? card->objectName() : QString())
                                       .arg(dragX)
                                       .arg(dragY)
                                 : QStringLiteral("layoutKanbanSwimLaneForNode %1").arg(card ? card->objectName() : QString()));
}

void RecordingQtHandler::dragStartForKanbanNode(const QString &uid)
{
    calls.append(QStringLiteral("dragStartForKanbanNode ") + uid);
}

void RecordingQtHandler::dragStopForKanbanNode()
{
    calls.append(QStringLiteral("dragStopForKanbanNode"));
}

void RecordingQtHandler::unlockScrollInList()
{
    calls.append(QStringLiteral("unlockScrollInList"));
}

QObject *RecordingQtHandler::sceneRoot() const
{
    return scene.data();
}

void RecordingQtHandler::goToReviewNextStepsForDate(const QString &sqlDate)
{
    calls.append(QStringLiteral("goToReviewNextStepsForDate ") + sqlDate);
}

void RecordingQtHandler::goToProject(const QString &uid)
{
    calls.append(QStringLiteral("goToProject ") + uid);
}

QString RecordingQtHandler::projectIconPath(const QString &uid, const QString &type, const QString &category,
                                            const QString &flagged, int iconStyle, bool multiColorIcons)
{
    // Each call adds a line, so a QML binding that is evaluated again shows up again in calls. The
    // path returned depends on multiColorIcons alone; the other arguments are only recorded.
    calls.append(QStringLiteral("projectIconPath %1 %2 %3 %4 %5 %6")
                     .arg(uid, type, category, flagged)
                     .arg(iconStyle)
                     .arg(multiColorIcons));
    return multiColorIcons ? QStringLiteral("qrc:/IconSetScreenLight/Regular/png/isbProjectWhite.png")
                           : QStringLiteral("qrc:/IconSetScreenDark/Regular/png/isbProject.png");
}

void RecordingQtHandler::deselectAll(const QString &except)
{
    // The exception is not noted, so this line is the same with and without one.
    Q_UNUSED(except)
    calls.append(QStringLiteral("deselectAll"));
}

void RecordingQtHandler::toggleMyDayPanel()
{
    calls.append(QStringLiteral("toggleMyDayPanel"));
}

void RecordingQtHandler::goToPrevInHistory()
{
    calls.append(QStringLiteral("goToPrevInHistory"));
}

void RecordingQtHandler::goToNextInHistory()
{
    calls.append(QStringLiteral("goToNextInHistory"));
}

void RecordingQtHandler::startSearch()
{
    calls.append(QStringLiteral("startSearch"));
}

void RecordingQtHandler::qmlExitButtonPressed()
{
    calls.append(QStringLiteral("qmlExitButtonPressed"));
}

void RecordingQtHandler::startMoveTrigger(int x, int y)
{
    calls.append(QStringLiteral("startMoveTrigger %1 %2").arg(x).arg(y));
}

void RecordingQtHandler::moveTrigger(int x, int y)
{
    calls.append(QStringLiteral("moveTrigger %1 %2").arg(x).arg(y));
}

void RecordingQtHandler::reviewDataChanged()
{
    calls.append(QStringLiteral("reviewDataChanged"));
}

void RecordingQtHandler::hide()
{
    calls.append(QStringLiteral("hide"));
}

void RecordingQtHandler::hideCommentInspector()
{
    calls.append(QStringLiteral("hideCommentInspector"));
}
