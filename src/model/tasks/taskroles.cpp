/*
 * Builds the tables that give item model roles the names under which QML delegates read them. The
 * functions share no state, and each call builds a new hash. Delegates look the names up as text,
 * so a renamed entry still compiles here and breaks only where it is read.
 */
#include "model/tasks/taskroles.h"

QHash<int, QByteArray> TaskRoles::taskRoleNames()
{
    return {{NameRole, "name"},
            {UidRole, "uid"},
            {ReviewDtsRole, "reviewDts"},
            {ReviewDtRole, "reviewDt"},
            {HasChildrenRole, "hasChildren"}};
}

QHash<int, QByteArray> LibraryRoles::libraryRoleNames()
{
    // The spelling does not always follow the constant: RunstatusRole is "runStatus" with a
    // capital S. Delegates must match the text exactly.
    return {{SubjectRole, "subject"},
            {NameRole, "name"},
            {SubtitleRole, "subtitle"},
            {LevelRole, "level"},
            {IsOpenedRole, "isOpened"},
            {HasChildrenRole, "hasChildren"},
            {UidRole, "uid"},
            {SuperUidRole, "superUid"},
            {CountRole, "count"},
            {IconPathRole, "iconPath"},
            {IconPathSelectedRole, "iconPathSelected"},
            {StatusRole, "status"},
            {RunstatusRole, "runStatus"},
            {ViewSettingsRole, "viewSettings"},
            {InformOnProgressRole, "informOnProgress"},
            {PublishFlagRole, "publishFlag"},
            {ISharedItRole, "iSharedIt"},
            {ModelTypeRole, "modelType"},
            {ItemTypeRole, "itemType"}};
}

QHash<int, QByteArray> PickerRoles::pickerRoleNames(bool withFlagged)
{
    QHash<int, QByteArray> names{{SubjectRole, "subject"},
                                 {IsSelectedRole, "isSelected"},
                                 {IsSelectedImagePathRole, "isSelectedImagePath"},
                                 {NameRole, "name"},
                                 {LevelRole, "level"},
                                 {IsOpenedRole, "isOpened"},
                                 {HasChildrenRole, "hasChildren"},
                                 {UidRole, "uid"},
                                 {ViewSettingsRole, "viewSettings"}};
    // Without the flag, FlaggedRole has no name and a delegate cannot read it by one.
    if (withFlagged)
        names.insert(FlaggedRole, "flagged");
    return names;
}

QHash<int, QByteArray> CalendarPreviewRoles::calendarPreviewRoleNames()
{
    // Level has a name here, but there is none for opened or child state, so delegates can indent
    // rows but not ask by name whether they unfold.
    return {{NameRole, "name"},
            {SubtitleRole, "subtitle"},
            {LevelRole, "level"},
            {UidRole, "uid"},
            {RealColorMarkerRole, "realColorMarker"}};
}
