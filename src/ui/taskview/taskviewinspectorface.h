#pragma once

#include "ui/taskview/taskviewlibraryface.h"

// The inspectors' face of the task view: the assignment pickers, the
// project, context and dashboard settings inspectors, a node's context
// pills, the date and duration pickers, the calendar preview and the cloud
// sync state. Its members hand on to the inspectors (inspectors.h).
class TaskViewInspectorFace : public TaskViewLibraryFace
{
    Q_OBJECT
public:
    explicit TaskViewInspectorFace(QObject *parent = nullptr)
        : TaskViewLibraryFace(parent)
    {}

    // ---- Assignment pickers' models (aiactionmapwidget_pickers.cpp) ----------
public slots:
    void resetProjectModelForSelector(const QString &selector, const QString &filter = QString(),
                                      bool includeInbox = true, bool includeTopLevel = false);
    void resetKanbanModelForSelector(const QString &selector, const QString &filter = QString());
    void resetContextModelForSelector(const QString &selector, const QString &contextType = QString(),
                                      const QString &filter = QString(), bool displayForTask = true,
                                      bool displayForParentSelection = false);
    void filterDisplayContentBy(const QString &selector, const QString &contextType, const QString &text,
                                bool displayForTask = true);
    void resetSubtasksModelForSelector(const QString &selector, const QString &itemUID, const QString &projectUID,
                                       const QString &text, bool includeCompleted = true);
    void filterSubtasksDisplayContentBy(const QString &selector, const QString &itemUID, const QString &projectUID,
                                        const QString &text, bool includeCompleted = true);
    // Gives the item (a kanban card) the open subtasks of a task as its
    // `subtasksModel`; the item owns the list.
    void loadSubtasksModelOnQuickItem(QQuickItem *selector, const QString &itemUID, const QString &projectUID,
                                      const QString &text, bool includeCompleted = true);

    // ---- What a choice in a picker does (aiactionmapwidget_assignments.cpp) -
public slots:
    void moveAIItemToKanbanSwimLane(const QString &taskuid, const QString &moveToSwimLaneUID,
                                    const QString &moveFromSwimLaneUID = QString());
    void contextAssignmentChanged(const QString &uid);
    void setProjectModelInvalidated(const QString &projectuid = QString());
    void setKanbanModelInvalidated();
    void setContextModelInvalidated();

    // ---- Project settings inspector (aiactionmapwidget_projectsettings.cpp) ------------------
public slots:
    void reloadValuesForProjectSettingsInspector();
    void reloadValuesForCurrentSettingsInspector();
    // A date edited in a node or an inspector: the shown project's own dates
    // (updateProject) go to its settings, a task's to the task.
    void dateChanged(const QString &field, const QString &sqldts, bool updateProject);
    void setDefaultViewStyleEnabledForProject(const QString &uid, int enabled);
    void setDefaultViewStyleForProject(const QString &uid, int style);
    void contextAssignmentForCurrentProjectChanged(const QString &contextType);
    void projectSettingsInpectorDidHide();
    void setNameForProject(const QString &projectuid, const QString &name);
    void setFlaggedForProject(const QString &projectuid, bool flagged);
    void setRunStatusForProject(const QString &projectuid, int status);
    void setStatusForProject(const QString &projectuid, int status);
    void setViewSettingsForProject(const QString &projectuid, int colorcode);
    void setCategoryForProject(const QString &projectuid, int category);
    void setDefaultsBehaviourForProject(const QString &projectuid, int value);
    void setDefaultsTaskPriorityForProject(const QString &projectuid, int value);
    void setDefaultsTaskAIDTypeForProject(const QString &projectuid, int value);
    void removeContextForTypeFromProject(const QString &pillUID, const QString &pillType,
                                         const QString &itemUID);
    void showCommentInspectorForProject(const QString &uid);
    void clearCommentForProjectOrContext(const QString &projectUID);
    void addProgress(const QString &uid, int percent, const QString &results);
    void setProjectDashboard(const QString &uid, bool show);

    // ---- Context settings inspector (aiactionmapwidget_contextsettings.cpp) ------------------
public:
    // The columns of a context the settings panel may write one at a time.
    static const QStringList &contextTextFields();

public slots:
    void reloadValuesForContextSettingsInspector();
    void contextSettingsInpectorDidHide();
    void setNameForContext(const QString &contextuid, const QString &name);
    void setFlaggedForContext(const QString &contextuid, bool flagged);
    void setTypeForContext(const QString &contextuid, int contexttype);
    void setViewSettingsForContext(const QString &contextuid, int colorcode);
    void setStatusForContext(const QString &contextuid, int status);
    void setTextFieldForContext(const QString &contextuid, const QString &field, const QString &text);
    void showCommentInspectorForContext(const QString &uid);

    // ---- Context pills of a node (aiactionmapwidget_pills.cpp) -------------------------------
public:
    // Rebuilds a node's context pills; the number of pills made.
    Q_INVOKABLE int reloadContextsForNode(QQuickItem *node, const QString &uid,
                                          const QString &pillRowName, const QString &filter,
                                          bool displayForItemUID, bool pillActionEdit);

    // ---- Date and duration pickers (aiactionmapwidget_datepickers.cpp) -----------------------
public slots:
    QStringList dayPickerModel() const;
    QStringList dayPickerModel_Days(int year, int month) const;
    QStringList dayPickerModel_Months() const;
    QStringList dayPickerModel_Years(int yearmin, int yearmax) const;
    QStringList dayPickerModel_Hours() const;
    QStringList dayPickerModel_Minutes() const;
    QStringList dayPickerModel_AMPM() const;
    bool dayPickerModel_HasAMPM() const;
    QStringList durationPickerModel_Days() const;
    QStringList durationPickerModel_Hours() const;
    QStringList durationPickerModel_Minutes() const;
    QString weekdayHRForCode(int code) const;
    QString monthHRForCode(int code) const;
    void reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex);
    void reviewDatePickerSetDate(int year, int month, int day, int hour, int minutes);
    void reviewDatePickerClearDate();
    void calendarPickerSetDate(const QString &fieldIndex, int dateYear, int dateMonth, int dateDay);
    void calendarPickerClearDate(const QString &fieldIndex);
    void calendarPickerProjectSetDate(const QString &fieldIndex, int dateYear, int dateMonth, int dateDay);
    void calendarPickerProjectClearDate(const QString &fieldIndex);

    // ---- Cloud sync state (aiactionmapwidget_cloud.cpp) -----------------------------------
public slots:
    void showShareOnCloudPicker();
    void privateCloudSyncStarted();
    void privateCloudSyncCompleted();
    void privateCloudSyncStatusUpdated(int done, int total);
    void privateCloudSyncUpdateCheckStarted();
    void privateCloudSyncUpdateCheckCompleted();
    void privateCloudSyncUpdateListStarted();
    void privateCloudSyncUpdateListCompleted();
    void privateCloudSyncUpdateBaseTokenValid(bool valid);
    // Relays of the cloud login handler's requests, and its picker updates.
    void defaultResetAllTablesRequested();
    void defaultReloadPrivateSyncConnectionRequested(int mergeType);
    void defaultShowPrivateSyncSettingsRequested();
    void cloudLoginPickerShowPage(const QString &page);
    void cloudPickerResetLogin();
    void cloudPickerResetLoginWithEmail(const QString &email, bool emailEnabled,
                                        const QString &password, bool passwordEnabled);
    void cloudSharePickerShowPage(const QString &page);
    void cloudShareStatusChanged(const QString &uid, MemberModel::MemberOptions options);
    void cloudLoginReloadUptimeHeader();

    // ---- The calendar preview (aiactionmapwidget_calendarpreview.cpp) -------
public:
    // The calendar preview for the window start to end, placed in the map
    // container; null when its component cannot be made.
    QQuickItem *createOSCalendarPreview(const QDateTime &start, const QDateTime &end);
    Q_INVOKABLE void showEventInCalendar(const QString &itemIdentifier);

    // ---- The dashboard settings inspector (aiactionmapwidget_dashboardsettings.cpp) -------
public slots:
    // Tasks per list tile: 4, 6 or 8; kept in "dashboardPreviewItems".
    void setDashboardPreviewItems(int items);
    void dashboardSettingsInpectorDidHide();
};
