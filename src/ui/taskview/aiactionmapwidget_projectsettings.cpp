// The project settings inspector: filling the panel with the shown project's
// values, the setters its fields call (name, status, flag, category, view
// settings, defaults for new tasks, the project's default view style), the
// dashboard tile list, the project's note, its start and end dates and its
// progress entries. Members of other families that the panel reaches only by
// name go through callOwnMemberByName.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/inspectors.h"
#include "ui/taskview/noteattachments.h"

#include "app/qmlnames.h"
#include "app/xahelper.h"
#include "app/xaqmlhelper.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/qmlcall.h"

#include <QMetaMethod>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

using TaskViewPrivate::shownSettingsDate;

namespace {

namespace panel = QmlNames::SettingsInspectors;

const QString kDashboardList = ReservedUids::kProjectDashboard;

QString enabledKey(const QString &uid)
{
    return QStringLiteral("DefaultViewStyleEnabledForProject-") + uid;
}

QString styleKey(const QString &uid)
{
    return QStringLiteral("DefaultViewStyleForProject-") + uid;
}

} // namespace

// ---- Filling the panel ------------------------------------------------------

void AIActionMapWidget::reloadValuesForProjectSettingsInspector()
{
    QQuickItem *details = sceneItem(panel::projectPanel);
    if (!details)
        return;
    const QString uid = m_currentProjectUID;
    const ActionModel *model = m_model;
    const auto set = [details](const char *name, const QVariant &value) { details->setProperty(name, value); };

    set(panel::itemIsLoading, true);
    set("projectUID", uid);
    // The top bar's title; before the top bar has one, the project's name.
    QString title = currentTitle();
    if (title.isEmpty() && model)
        title = model->getProjectNameForProjectUID(uid, false);
    set("projectTitle", title);
    const QString parentUID = model ? model->getProjectParentUIDForProjectUID(uid) : QString();
    set("projectParentUID", parentUID);
    set("projectParentTitle", model && !parentUID.isEmpty() ? model->getProjectNameForProjectUID(parentUID, true)
                                                            : QString());
    set("projectIsFlagged", model ? model->getProjectFlaggedForProjectUID(uid) : QString());
    set("projectRunStatus", model ? model->getProjectRunstatusForProjectUID(uid) : 0);
    set("projectStatus", model ? model->getProjectStatusForProjectUID(uid) : 0);
    set("projectBackgroundColor", model ? model->getProjectViewSettingsForProjectUID(uid) : 0);
    set("projectCategory", model ? model->getProjectCategoryForProjectUID(uid) : QString());
    const QString note = model ? model->getProjectCommentForProjectUID(uid) : QString();
    set("projectHasNote", !note.isEmpty());
    set("projectNote", note);
    set("projectReviewDTS", shownSettingsDate(model ? model->getProjectReviewDTSForProjectUID(uid) : QString()));
    // Year, month counted from 0 and day of a date; zeros without one.
    const auto writeDate = [&set](const QString &sqldts, const char *text, const char *year, const char *month,
                                  const char *day) {
        set(text, shownSettingsDate(sqldts));
        const QDateTime local = XAHelper::sqlDateToQDateTime(sqldts);
        const bool valid = local.isValid();
        set(year, valid ? local.date().year() : 0);
        set(month, valid ? local.date().month() - 1 : 0);
        set(day, valid ? local.date().day() : 0);
    };
    writeDate(model ? model->getProjectStartDTSForProjectUID(uid) : QString(), "projectStartDTS",
              "projectStartYear", "projectStartMonth", "projectStartDay");
    writeDate(model ? model->getProjectEndDTSForProjectUID(uid) : QString(), "projectEndDTS", "projectEndYear",
              "projectEndMonth", "projectEndDay");
    const QSettings settings;
    set("projectDefaultViewStyleBehaviour", settings.value(enabledKey(uid), 0).toInt());
    set("projectDefaultViewStyle", settings.value(styleKey(uid), 0).toInt());
    set("projectDefaultsBehaviour", model ? model->getProjectDefaultsBehaviourForProjectUID(uid) : 0);
    const QString priority = model ? model->getDefaultTaskPriorityForProjectUID(uid) : QString();
    set("defaults_taskPriority", priority.isEmpty() ? QStringLiteral("0") : priority);
    const QString taskType = model ? model->getDefaultTaskTypeForProjectUID(uid) : QString();
    set("defaults_taskAIDType", taskType.isEmpty() ? QStringLiteral("0") : taskType);
    set("projectCreatedDTS", shownSettingsDate(model ? model->getProjectCreatedDTSForProjectUID(uid) : QString()));
    set("projectModifiedDTS", shownSettingsDate(model ? model->getProjectModifiedDTSForProjectUID(uid) : QString()));

    loadRACIForProjectSettings(false);
    loadDashboardSettings();
    // The pill rows ran QML: the panel may be gone now.
    details = sceneItem(panel::projectPanel);
    if (!details)
        return;
    details->setProperty("displayProjectOnDashboard", dashboardContainsProject(uid));
    QmlCall::invoke(details, panel::initUIFromValues);
    details->setProperty(panel::itemIsLoading, false);
}

void AIActionMapWidget::loadRACIForProjectSettings()
{
    loadRACIForProjectSettings(false);
}

void AIActionMapWidget::loadRACIForProjectSettings(bool autoInit)
{
    QQuickItem *details = sceneItem(panel::projectPanel);
    if (!details || !details->property("visible").toBool())
        return;
    const QString uid = m_currentProjectUID;
    for (const panel::PillRow &row : panel::projectPillRows) {
        const int count = reloadContextsForNode(details, uid, QLatin1String(row.row), QLatin1String(row.type),
                                                false, true);
        details = sceneItem(panel::projectPanel);
        if (!details)
            return;
        details->setProperty(row.count, count);
    }
    if (autoInit) {
        QmlCall::invoke(details, panel::initUIFromValues);
        details->setProperty(panel::itemIsLoading, false);
    }
}

void AIActionMapWidget::contextAssignmentForCurrentProjectChanged(const QString &contextType)
{
    Q_UNUSED(contextType)
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::projectSettingsInpectorDidHide()
{
    closeAllPickers();
}

// ---- Setters ----------------------------------------------------------------

void AIActionMapWidget::setNameForProject(const QString &projectuid, const QString &name)
{
    if (projectuid.isEmpty() || _readOnly)
        return;
    if (m_model && !m_model->setProjectNameForProjectUID(projectuid, name))
        qCWarning(lcUiTaskview) << "the name of project" << projectuid << "was not stored";
    emit projectInvalidated(projectuid);
    initTopBar();
}

void AIActionMapWidget::setFlaggedForProject(const QString &projectuid, bool flagged)
{
    if (projectuid.isEmpty() || _readOnly)
        return;
    if (m_model && !m_model->setFlagForProjectUID(projectuid, flagged))
        qCWarning(lcUiTaskview) << "the flag of project" << projectuid << "was not stored";
    emit projectInvalidated(projectuid);
}

void AIActionMapWidget::setRunStatusForProject(const QString &projectuid, int status)
{
    if (projectuid.isEmpty() || _readOnly)
        return;
    if (m_model && !m_model->setProjectRunStatusForProjectUID(projectuid, status))
        qCWarning(lcUiTaskview) << "the run status of project" << projectuid << "was not stored";
    emit projectInvalidated(projectuid);
}

void AIActionMapWidget::setStatusForProject(const QString &projectuid, int status)
{
    if (projectuid.isEmpty() || _readOnly)
        return;
    if (m_model && !m_model->setProjectStatusForProjectUID(projectuid, status))
        qCWarning(lcUiTaskview) << "the status of project" << projectuid << "was not stored";
    emit projectInvalidated(projectuid);
}

void AIActionMapWidget::setViewSettingsForProject(const QString &projectuid, int colorcode)
{
    if (projectuid.isEmpty() || _readOnly)
        return;
    if (m_model && !m_model->setProjectViewSettingsForProjectUID(projectuid, colorcode))
        qCWarning(lcUiTaskview) << "the colour marker of project" << projectuid << "was not stored";
    emit projectInvalidated(projectuid);
}

void AIActionMapWidget::setCategoryForProject(const QString &projectuid, int category)
{
    if (projectuid.isEmpty() || _readOnly)
        return;
    if (m_model && !m_model->setProjectCategoryForProjectUID(projectuid, category))
        qCWarning(lcUiTaskview) << "the category of project" << projectuid << "was not stored";
    emit projectInvalidated(projectuid);
}

void AIActionMapWidget::setDefaultsBehaviourForProject(const QString &projectuid, int value)
{
    if (projectuid.isEmpty() || _readOnly)
        return;
    if (m_model && !m_model->setProjectDefaultsBehaviourForProjectUID(projectuid, value))
        qCWarning(lcUiTaskview) << "the defaults of project" << projectuid << "were not stored";
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::setDefaultsTaskPriorityForProject(const QString &projectuid, int value)
{
    if (projectuid.isEmpty() || _readOnly)
        return;
    if (m_model && !m_model->setDefaultTaskPriorityForProjectUID(projectuid, value))
        qCWarning(lcUiTaskview) << "the default priority of project" << projectuid << "was not stored";
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::setDefaultsTaskAIDTypeForProject(const QString &projectuid, int value)
{
    if (projectuid.isEmpty() || _readOnly)
        return;
    if (m_model && !m_model->setDefaultTaskTypeForProjectUID(projectuid, value))
        qCWarning(lcUiTaskview) << "the default task type of project" << projectuid << "was not stored";
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::setDefaultViewStyleEnabledForProject(const QString &uid, int enabled)
{
    if (uid.isEmpty())
        return;
    QSettings().setValue(enabledKey(uid), enabled);
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::setDefaultViewStyleForProject(const QString &uid, int style)
{
    if (uid.isEmpty())
        return;
    QSettings().setValue(styleKey(uid), style);
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::removeContextForTypeFromProject(const QString &pillUID, const QString &pillType,
                                                        const QString &itemUID)
{
    if (m_model && !m_model->removeContextFromProjectUID(pillUID, itemUID, pillType))
        qCWarning(lcUiTaskview) << "the link of context" << pillUID << "to project" << itemUID << "stays";
    loadRACIForProjectSettings(true);
}

// ---- The dashboard tile list (least stand-in) ---------------------------------

void AIActionMapWidget::loadDashboardSettings()
{
    standIn("loadDashboardSettings");
}

void AIActionMapWidget::setProjectDashboard(const QString &uid, bool show)
{
    standIn("setProjectDashboard");
    if (uid.isEmpty())
        return;
    m_inspectors->dashboardProjects.removeAll(uid);
    if (show)
        m_inspectors->dashboardProjects.append(uid);
}

bool AIActionMapWidget::dashboardContainsProject(const QString &uid) const
{
    return m_inspectors->dashboardProjects.contains(uid, Qt::CaseSensitive);
}

// ---- Notes --------------------------------------------------------------------

void AIActionMapWidget::showCommentInspectorForProject(const QString &uid)
{
    closeAllPickers();
    if (!uid.isEmpty())
        emit showCommentInspectorForProjectRequested(uid);
}

void AIActionMapWidget::clearCommentForProjectOrContext(const QString &projectUID)
{
    m_inspectors->pendingListCommentClearUID = projectUID;
    QTimer::singleShot(1, this, &AIActionMapWidget::_clearCommentForProjectOrContext);
}

void AIActionMapWidget::_clearCommentForProjectOrContext()
{
    // The pickers close without saving the pending note edit: only a
    // confirmed clear saves it, a cancelled one leaves it pending.
    XAQMLHelper().hideAllPicker();
    const QString uid = m_inspectors->pendingListCommentClearUID;
    if (uid.isEmpty())
        return;
    const QString title = tr("Clear comment");
    const int answer = XAQMLHelper().execDialogForApplication(
        title, title, tr("Do you really want to clear this comment field? This action cannot be undone."),
        QString(), QString(), tr("Cancel"), tr("Clear comment"));
    if (answer != 1)
        return;
    saveCachedUpdate();
    const bool contextList = m_currentProjectLoadFlag == TaskViewParameters::ContextView;
    if (m_model) {
        const bool stored = contextList ? m_model->setContextCommentForContextUID(uid, QString())
                                        : m_model->setProjectCommentForProjectUID(uid, QString());
        if (!stored)
            qCWarning(lcUiTaskview) << "the note of" << uid << "was not cleared";
    }
    m_notes->pendingListComment.clear();
    m_notes->listCommentPending = false;
    if (contextList)
        reloadValuesForContextSettingsInspector();
    else
        reloadValuesForProjectSettingsInspector();
}

// ---- Project dates ------------------------------------------------------------

void AIActionMapWidget::dateChangedForProject(const QString &field, const QString &sqldts)
{
    if (_mapReloadIsRunning)
        return;
    saveCachedUpdate();
    const QString uid = m_currentProjectUID;
    const bool known = field == QLatin1String("review_dt") || field == QLatin1String("start_dt")
                       || field == QLatin1String("end_dt");
    if (known && m_model) {
        // Stored dates are UTC text: what the pickers send with a local
        // offset is turned into it first, and text that is no date stays out.
        const QString stored = sqldts.isEmpty() ? QString() : Inspectors::normalisedSQLDate(sqldts);
        if (!sqldts.isEmpty() && stored.isEmpty()) {
            qCWarning(lcUiTaskview) << "ignored the date" << sqldts << "for" << field << "of project" << uid;
        } else {
            bool ok = false;
            if (field == QLatin1String("review_dt"))
                ok = m_model->setProjectReviewDTSForProjectUID(uid, stored);
            else if (field == QLatin1String("start_dt"))
                ok = m_model->setProjectStartDTSForProjectUID(uid, stored);
            else
                ok = m_model->setProjectEndDTSForProjectUID(uid, stored);
            if (!ok)
                qCWarning(lcUiTaskview) << "the date" << field << "of project" << uid << "was not stored";
        }
    }
    reloadValuesForProjectSettingsInspector();
}

// ---- Progress entries -----------------------------------------------------------

void AIActionMapWidget::addProgress(const QString &uid, int percent, const QString &results)
{
    if (_readOnly)
        return;
    const QString author = QSettings().value(QStringLiteral("prefPrivateCloudEmail")).toString();
    if (m_currentProjectUID != kDashboardList) {
        if (!m_model)
            return;
        if (!m_model->addProgressForUID(uid, author, results, QString(), percent))
            qCWarning(lcUiTaskview) << "the progress of" << uid << "was not stored";
        callOwnMemberByName("updateTopViewTotals");
        return;
    }
    ActionModel *model = modelForCurrentPanel();
    if (!model)
        return;
    if (!model->addProgressForUID(uid, author, results, QString(), percent))
        qCWarning(lcUiTaskview) << "the progress of" << uid << "was not stored";
    const QModelIndex index = model->indexForUID(uid, QString());
    if (index.isValid()) {
        model->reloadItemAtIndex(index);
        update(index);
    }
    callOwnMemberByName("updateTopViewTotals");
}

// ---- Members of other families, by name -----------------------------------------

bool AIActionMapWidget::callOwnMemberByName(const char *member, const QVariantList &arguments)
{
    const QMetaObject *meta = metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != member || method.parameterCount() != arguments.size())
            continue;
        bool typesMatch = true;
        for (int p = 0; p < arguments.size(); ++p)
            typesMatch = typesMatch && method.parameterType(p) == arguments.at(p).userType();
        if (!typesMatch)
            continue;
        QGenericArgument args[3];
        for (int p = 0; p < arguments.size() && p < 3; ++p)
            args[p] = QGenericArgument(arguments.at(p).typeName(), arguments.at(p).constData());
        return method.invoke(this, Qt::DirectConnection, args[0], args[1], args[2]);
    }
    standIn(member);
    return false;
}
