#pragma once

#include <QByteArray>
#include <QHash>
#include <Qt>

// The item roles of the task model, the library models and the pickers,
// declared once with the names QML reads (camelCase). The numbers are fixed:
// views and callers use them as they are. A model takes its family by
// inheriting the struct, so `ActionModel::UidRole` and the like stay valid.
struct TaskRoles
{
    enum Role {
        NameRole = Qt::UserRole + 1, // 257
        UidRole,                     // 258
        ReviewDtsRole,               // 259: the review date as stored text
        ReviewDtRole,                // 260: the review date as a date-time
        HasChildrenRole              // 261: never answered
    };

    static QHash<int, QByteArray> taskRoleNames();
};

// The library sidebar's projects, contexts and pseudo lists.
struct LibraryRoles
{
    enum Roles {
        SubjectRole = Qt::UserRole + 1, // 257
        NameRole = Qt::UserRole + 4,    // 260
        SubtitleRole,
        LevelRole,
        IsOpenedRole,
        HasChildrenRole,
        UidRole,
        SuperUidRole,
        CountRole,
        IconPathRole,
        IconPathSelectedRole,
        StatusRole,
        RunstatusRole,
        ViewSettingsRole,
        InformOnProgressRole,
        PublishFlagRole,
        ISharedItRole,
        ModelTypeRole,
        ItemTypeRole // 277
    };

    static QHash<int, QByteArray> libraryRoleNames();
};

// The context and subtask pickers: rows with a check box.
struct PickerRoles
{
    enum Roles {
        SubjectRole = Qt::UserRole + 1, // 257
        IsSelectedRole,
        IsSelectedImagePathRole,
        NameRole,
        LevelRole,
        IsOpenedRole,
        HasChildrenRole,
        UidRole,
        ViewSettingsRole, // 265
        FlaggedRole       // 266: subtasks only
    };

    // The context picker has no flag, so no FlaggedRole.
    static QHash<int, QByteArray> pickerRoleNames(bool withFlagged);
};

// The system calendar's events as the task view's preview shows them.
struct CalendarPreviewRoles
{
    enum Roles {
        NameRole = Qt::UserRole + 1, // 257: the event's title
        SubtitleRole,                // its time range, or the all-day text
        LevelRole,                   // 0 an event, -2 a day's header
        UidRole,                     // the event's identifier
        RealColorMarkerRole          // 261: the calendar's colour name, or empty
    };

    static QHash<int, QByteArray> calendarPreviewRoleNames();
};
