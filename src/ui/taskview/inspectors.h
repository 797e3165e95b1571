#pragma once

#include "ui/taskview/aiactionmapwidget.h"

#include <QString>
#include <QStringList>

// The inspectors and pickers around the task view: the project, context
// and dashboard settings inspectors, a node's context pills, the date,
// duration and assignment pickers, the calendar preview and the cloud
// login and share pickers with the sync state they show. It keeps the
// projects the dashboard tile list shows (in memory only until the
// dashboard keeps its own list) and the list whose note a deferred clearing
// empties. The bodies live in aiactionmapwidget_projectsettings.cpp,
// _contextsettings, _dashboardsettings, _pills, _datepickers, _pickers,
// _assignments, _calendarpreview and _cloud; the view's members of the same
// names hand on to them.
struct AIActionMapWidget::Inspectors
{
    // The view the collaborator works for: its models, scene and signals.
    explicit Inspectors(AIActionMapWidget &view)
        : m_view(view)
    {}
    Inspectors(const Inspectors &) = delete;
    Inspectors &operator=(const Inspectors &) = delete;

    QStringList dashboardProjects;
    QString pendingListCommentClearUID;

    // Stored UTC text for a date text with or without an offset; empty when
    // the text is no date.
    static QString normalisedSQLDate(const QString &text);
    // The columns of a context the settings panel may write one at a time.
    static const QStringList &contextTextFields();

    // The bodies of the view's members of these families; the view's
    // own members of the same names hand on to them.
    // Cloud sync state and the cloud pickers (aiactionmapwidget_cloud.cpp).
    void showShareOnCloudPicker();
    void privateCloudSyncStarted();
    void privateCloudSyncCompleted();
    void privateCloudSyncStatusUpdated(int done, int total);
    void privateCloudSyncUpdateCheckStarted();
    void privateCloudSyncUpdateCheckCompleted();
    void privateCloudSyncUpdateListStarted();
    void privateCloudSyncUpdateListCompleted();
    void privateCloudSyncUpdateBaseTokenValid(bool valid);
    void defaultResetAllTablesRequested();
    void defaultReloadPrivateSyncConnectionRequested(int mergeType);
    void defaultShowPrivateSyncSettingsRequested();
    void cloudLoginPickerShowPage(const QString &page);
    void cloudPickerResetLogin();
    void cloudPickerResetLoginWithEmail(const QString &email, bool emailEnabled, const QString &password,
                                        bool passwordEnabled);
    void cloudSharePickerShowPage(const QString &page);
    void cloudShareStatusChanged(const QString &uid, MemberModel::MemberOptions options);
    void cloudLoginReloadUptimeHeader();
    // The calendar preview (aiactionmapwidget_calendarpreview.cpp).
    QQuickItem *createOSCalendarPreview(const QDateTime &start, const QDateTime &end);
    void showEventInCalendar(const QString &itemIdentifier);
    // The assignment pickers' models (aiactionmapwidget_pickers.cpp). The
    // picker item of that object name below the scene root; null without one.
    QObject *pickerItem(const QString &objectName) const;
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
    // A card's subtasks, which the node values load too
    // (aiactionmapwidget_nodevalues.cpp).
    void loadSubtasksModelOnQuickItem(QQuickItem *selector, const QString &itemUID, const QString &projectUID,
                                      const QString &text, bool includeCompleted = true);
    // What a choice in a picker does (aiactionmapwidget_assignments.cpp).
    void moveAIItemToKanbanSwimLane(const QString &taskuid, const QString &moveToSwimLaneUID,
                                    const QString &moveFromSwimLaneUID = QString());
    void contextAssignmentChanged(const QString &uid);
    void setProjectModelInvalidated(const QString &projectuid = QString());
    void setKanbanModelInvalidated();
    void setContextModelInvalidated();
    // Date and duration pickers (aiactionmapwidget_datepickers.cpp).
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
    // Context pills of a node (aiactionmapwidget_pills.cpp).
    int reloadContextsForNode(QQuickItem *node, const QString &uid, const QString &pillRowName, const QString &filter,
                              bool displayForItemUID, bool pillActionEdit);
    // The dashboard settings inspector (aiactionmapwidget_dashboardsettings.cpp).
    void setDashboardPreviewItems(int items);
    void dashboardSettingsInpectorDidHide();
    // The context settings inspector (aiactionmapwidget_contextsettings.cpp).
    void reloadValuesForContextSettingsInspector();
    void contextSettingsInpectorDidHide();
    void setNameForContext(const QString &contextuid, const QString &name);
    void setFlaggedForContext(const QString &contextuid, bool flagged);
    void setTypeForContext(const QString &contextuid, int contexttype);
    void setViewSettingsForContext(const QString &contextuid, int colorcode);
    void setStatusForContext(const QString &contextuid, int status);
    void setTextFieldForContext(const QString &contextuid, const QString &field, const QString &text);
    void showCommentInspectorForContext(const QString &uid);
    // The project settings inspector (aiactionmapwidget_projectsettings.cpp).
    void reloadValuesForProjectSettingsInspector();
    // The settings inspector that shows (project or context) read again.
    void reloadValuesForCurrentSettingsInspector();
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
    void setDefaultViewStyleEnabledForProject(const QString &uid, int enabled);
    void setDefaultViewStyleForProject(const QString &uid, int style);
    void removeContextForTypeFromProject(const QString &pillUID, const QString &pillType, const QString &itemUID);
    void setProjectDashboard(const QString &uid, bool show);
    void showCommentInspectorForProject(const QString &uid);
    void clearCommentForProjectOrContext(const QString &projectUID);
    void dateChangedForProject(const QString &field, const QString &sqldts);
    void addProgress(const QString &uid, int percent, const QString &results);

private:
    AIActionMapWidget &m_view;

    // What a choice in a picker does (aiactionmapwidget_assignments.cpp).
    void kanbanSwimLaneAssignmentChanged(const QString &uid);
    // Date and duration pickers (aiactionmapwidget_datepickers.cpp).
    // Writes a review date of the current task and reports it.
    void storeReviewDate(const QDateTime &date);
    // The pills of the project settings panel, read again while it shows;
    // with autoInit the panel takes them up (aiactionmapwidget_pills.cpp).
    void loadRACIForProjectSettings();
    void loadRACIForProjectSettings(bool autoInit);
    // The project settings inspector (aiactionmapwidget_projectsettings.cpp).
    // A progress entry was stored for uid: the inspector showing that task
    // lists it.
    void showNewProgress(const QString &uid);
    // Least stand-ins of the dashboard tile list: the panel's "Show" and
    // "Hide" keep the list in memory only.
    void loadDashboardSettings();
    // The dashboard tile list's membership as the settings panel reads it.
    bool dashboardContainsProject(const QString &uid) const;
    void _clearCommentForProjectOrContext();
    // Calls a member another family provides, by name, when it exists;
    // otherwise notes the call as a stand-in's.
    bool callOwnMemberByName(const char *member, const QVariantList &arguments = {});
};
