// The project settings inspector: filling the panel with the shown project's
// values (and reading again whichever settings inspector shows), the dates
// a node or inspector hands over sent to the project or the task, the
// setters its fields call (name, status, flag, category, view
// settings, defaults for new tasks, the project's default view style), the
// dashboard tile list, the project's note, its start and end dates and its
// progress entries. Members of other families that the panel reaches only by
// name go through callOwnMemberByName.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/inspectoritem.h"
#include "ui/taskview/inspectors.h"
#include "ui/taskview/scenebuild.h"
#include "ui/taskview/noteattachments.h"

#include "app/qmlnames.h"
#include "app/xahelper.h"
#include "app/xaqmlhelper.h"
#include "core/reserveduids.h"
#include "data/xadbhelper.h"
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

// addProgress compares the view's current project with this uid: on a match the entry goes to the
// model of the current panel, otherwise to the view's own model.
const QString kDashboardList = ReservedUids::kProjectDashboard;

// Key of the setting that says whether a project has a default view style, one per project: uid
// "P1" gives "DefaultViewStyleEnabledForProject-P1". The panel fill and the setter both build it
// here, so they cannot drift apart; a changed text would leave the values already stored unread.
QString enabledKey(const QString &uid)
{
    return QStringLiteral("DefaultViewStyleEnabledForProject-") + uid;
}

// Key of the style itself. It is kept apart from the enabled key, so writing one of the two leaves
// the other as it was.
QString styleKey(const QString &uid)
{
    return QStringLiteral("DefaultViewStyleForProject-") + uid;
}

} // namespace

// ---- Filling the panel ------------------------------------------------------

void AIActionMapWidget::Inspectors::reloadValuesForProjectSettingsInspector()
{
    // The fill runs in a fixed order: raise the loading flag, write the properties, load the pill
    // rows, look the panel up again, let the panel's QML build its fields from the properties,
    // lower the flag. Without a panel in the scene nothing happens.
    QQuickItem *details = m_view.sceneItem(panel::projectPanel);
    if (!details)
        return;
    // A copy, so that every value below belongs to the same project even if QML run by the pill
    // rows changes the current one.
    const QString uid = m_view.m_currentProjectUID;
    // May be null. Each read below then falls back to an empty text or 0, so the panel is still
    // filled and does not keep the values of the project shown before.
    const ActionModel *model = m_view.model();
    // The lambda holds the item found above. It must not be used once the pill rows have run QML,
    // as that item may be gone; the last writes go through the pointer that is looked up again.
    const auto set = [details](const char *name, const QVariant &value) { details->setProperty(name, value); };

    set(panel::itemIsLoading, true);
    set("projectUID", uid);
    // The top bar's title; before the top bar has one, the project's name.
    QString title = m_view.currentTitle();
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
    // The note as one line of plain text, for the preview beside its buttons.
    set("projectNotePreview", XADBHelper::notePreviewText(note));
    set("projectReviewDTS", shownSettingsDate(model ? model->getProjectReviewDTSForProjectUID(uid) : QString()));
    // Year, month counted from 0 and day of a date; zeros without one.
    const auto writeDate = [&set](const QString &sqldts, const char *text, const char *year, const char *month,
                                  const char *day) {
        set(text, shownSettingsDate(sqldts));
        // For a stored date that is 15 March 2024 once converted, this writes year 2024, month 2
        // and day 15. A real month can be 0 (January), so only a year or day of 0 tells that there
        // is no date.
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
    // Both values come from the user's settings and not from the model, so they are filled in
    // without a model too; a project that never had them set reads 0 for each.
    const QSettings settings;
    set("projectDefaultViewStyleBehaviour", settings.value(enabledKey(uid), 0).toInt());
    set("projectDefaultViewStyle", settings.value(styleKey(uid), 0).toInt());
    set("projectDefaultsBehaviour", model ? model->getProjectDefaultsBehaviourForProjectUID(uid) : 0);
    // The panel gets "0" where the project has no default priority, never an empty text. The
    // default task type below is treated the same way.
    const QString priority = model ? model->getDefaultTaskPriorityForProjectUID(uid) : QString();
    set("defaults_taskPriority", priority.isEmpty() ? QStringLiteral("0") : priority);
    const QString taskType = model ? model->getDefaultTaskTypeForProjectUID(uid) : QString();
    set("defaults_taskAIDType", taskType.isEmpty() ? QStringLiteral("0") : taskType);
    set("projectCreatedDTS", shownSettingsDate(model ? model->getProjectCreatedDTSForProjectUID(uid) : QString()));
    set("projectModifiedDTS", shownSettingsDate(model ? model->getProjectModifiedDTSForProjectUID(uid) : QString()));

    // Called with false because this method runs initUIFromValues and lowers the loading flag
    // itself at the end; true would do both before the remaining values are written. The call does
    // nothing while the panel is hidden, though the rest of the fill goes on.
    loadRACIForProjectSettings(false);
    loadDashboardSettings();
    // The pill rows ran QML: the panel may be gone now.
    details = m_view.sceneItem(panel::projectPanel);
    // The item that carried the loading flag is gone with the panel, so there is nothing left to
    // reset.
    if (!details)
        return;
    details->setProperty("displayProjectOnDashboard", dashboardContainsProject(uid));
    // Must follow the last property write, since the panel builds its fields from what the
    // properties hold at this moment. The loading flag drops only after it.
    QmlCall::invoke(details, panel::initUIFromValues);
    details->setProperty(panel::itemIsLoading, false);
}

// The type of the changed context is not used: the whole panel is read again, with all its pill
// rows and their counts.
void AIActionMapWidget::Inspectors::contextAssignmentForCurrentProjectChanged(const QString &contextType)
{
    Q_UNUSED(contextType)
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::Inspectors::projectSettingsInpectorDidHide()
{
    m_view.closeAllPickers();
}

void AIActionMapWidget::Inspectors::reloadValuesForCurrentSettingsInspector()
{
    // The QML scene root knows which settings overlay is open and answers with a number: 1 is the
    // project's, 2 the context's. With any other answer, without a scene root or when the call
    // fails, nothing is read again.
    QVariant overlay;
    if (!m_view._sceneRoot || !QmlCall::invoke(m_view._sceneRoot, "currentSettingsOverlay", {}, &overlay))
        return;
    if (overlay.toInt() == 1)
        m_view.reloadValuesForProjectSettingsInspector();
    else if (overlay.toInt() == 2)
        m_view.reloadValuesForContextSettingsInspector();
}

// ---- Setters ----------------------------------------------------------------

void AIActionMapWidget::Inspectors::setNameForProject(const QString &projectuid, const QString &name)
{
    // This guard opens the setters that write to the model: with an empty uid or in a read-only
    // list they return before anything is stored, signalled or read again.
    if (projectuid.isEmpty() || m_view._readOnly)
        return;
    // A write the model refuses is only logged. The shown list is read again just when the name
    // was not refused, because its rows may carry the old name.
    if (m_view.model() && !m_view.model()->setProjectNameForProjectUID(projectuid, name))
        qCWarning(lcUiTaskview) << "the name of project" << projectuid << "was not stored";
    else
        m_view.m_build->rereadShownList();
    // Sent after a refused write as well, so listeners must read the project again and not assume
    // that the new name was stored.
    emit m_view.projectInvalidated(projectuid);
    // The top bar shows the title of the list, which may be the name that just changed.
    m_view.initTopBar();
}

// The flag, run status, status, colour and category setters share one shape: guard, write, log a
// refusal, then emit projectInvalidated whether or not the write went through. They leave the
// panel as it is, unlike the setters for defaults further down.
void AIActionMapWidget::Inspectors::setFlaggedForProject(const QString &projectuid, bool flagged)
{
    if (projectuid.isEmpty() || m_view._readOnly)
        return;
    if (m_view.model() && !m_view.model()->setFlagForProjectUID(projectuid, flagged))
        qCWarning(lcUiTaskview) << "the flag of project" << projectuid << "was not stored";
    emit m_view.projectInvalidated(projectuid);
}

void AIActionMapWidget::Inspectors::setRunStatusForProject(const QString &projectuid, int status)
{
    if (projectuid.isEmpty() || m_view._readOnly)
        return;
    if (m_view.model() && !m_view.model()->setProjectRunStatusForProjectUID(projectuid, status))
        qCWarning(lcUiTaskview) << "the run status of project" << projectuid << "was not stored";
    emit m_view.projectInvalidated(projectuid);
}

// Status and run status are two separate values of a project, each with its own setter in the
// model; writing one does not touch the other here.
void AIActionMapWidget::Inspectors::setStatusForProject(const QString &projectuid, int status)
{
    if (projectuid.isEmpty() || m_view._readOnly)
        return;
    if (m_view.model() && !m_view.model()->setProjectStatusForProjectUID(projectuid, status))
        qCWarning(lcUiTaskview) << "the status of project" << projectuid << "was not stored";
    emit m_view.projectInvalidated(projectuid);
}

// The colour code is stored as the project's view settings, the same value that the panel fill
// reads back into projectBackgroundColor.
void AIActionMapWidget::Inspectors::setViewSettingsForProject(const QString &projectuid, int colorcode)
{
    if (projectuid.isEmpty() || m_view._readOnly)
        return;
    if (m_view.model() && !m_view.model()->setProjectViewSettingsForProjectUID(projectuid, colorcode))
        qCWarning(lcUiTaskview) << "the colour marker of project" << projectuid << "was not stored";
    emit m_view.projectInvalidated(projectuid);
}

void AIActionMapWidget::Inspectors::setCategoryForProject(const QString &projectuid, int category)
{
    if (projectuid.isEmpty() || m_view._readOnly)
        return;
    if (m_view.model() && !m_view.model()->setProjectCategoryForProjectUID(projectuid, category))
        qCWarning(lcUiTaskview) << "the category of project" << projectuid << "was not stored";
    emit m_view.projectInvalidated(projectuid);
}

// The setters for defaults emit no projectInvalidated; they read the panel again instead. After a
// refused write this puts the stored value back into the field.
void AIActionMapWidget::Inspectors::setDefaultsBehaviourForProject(const QString &projectuid, int value)
{
    if (projectuid.isEmpty() || m_view._readOnly)
        return;
    if (m_view.model() && !m_view.model()->setProjectDefaultsBehaviourForProjectUID(projectuid, value))
        qCWarning(lcUiTaskview) << "the defaults of project" << projectuid << "were not stored";
    reloadValuesForProjectSettingsInspector();
}

// A stored 0 and a missing default look the same in the panel, since the fill turns an empty
// priority into "0".
void AIActionMapWidget::Inspectors::setDefaultsTaskPriorityForProject(const QString &projectuid, int value)
{
    if (projectuid.isEmpty() || m_view._readOnly)
        return;
    if (m_view.model() && !m_view.model()->setDefaultTaskPriorityForProjectUID(projectuid, value))
        qCWarning(lcUiTaskview) << "the default priority of project" << projectuid << "was not stored";
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::Inspectors::setDefaultsTaskAIDTypeForProject(const QString &projectuid, int value)
{
    if (projectuid.isEmpty() || m_view._readOnly)
        return;
    if (m_view.model() && !m_view.model()->setDefaultTaskTypeForProjectUID(projectuid, value))
        qCWarning(lcUiTaskview) << "the default task type of project" << projectuid << "was not stored";
    reloadValuesForProjectSettingsInspector();
}

// Writes to the user's settings and not to the project, so a read-only list does not stop it. The
// number is stored as given and read back with toInt.
void AIActionMapWidget::Inspectors::setDefaultViewStyleEnabledForProject(const QString &uid, int enabled)
{
    if (uid.isEmpty())
        return;
    // The reload right after this already sees the new value, although it reads through another
    // QSettings object: within one process such objects share their data at once.
    QSettings().setValue(enabledKey(uid), enabled);
    reloadValuesForProjectSettingsInspector();
}

// Stores the style whether or not the default style is enabled for the project; the two settings
// do not check each other.
void AIActionMapWidget::Inspectors::setDefaultViewStyleForProject(const QString &uid, int style)
{
    if (uid.isEmpty())
        return;
    QSettings().setValue(styleKey(uid), style);
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::Inspectors::removeContextForTypeFromProject(const QString &pillUID, const QString &pillType,
                                                                    const QString &itemUID)
{
    // The model takes the project's uid second and the type last, while this method gets the type
    // second. All three are strings, so a swap would compile without a word.
    if (m_view.model() && !m_view.model()->removeContextFromProjectUID(pillUID, itemUID, pillType))
        qCWarning(lcUiTaskview) << "the link of context" << pillUID << "to project" << itemUID << "stays";
    // Only the pill rows and their counts are read again, not the whole panel. Passing true makes
    // that call run initUIFromValues and lower the loading flag itself, as no other step follows
    // here to do it.
    loadRACIForProjectSettings(true);
}

// ---- The dashboard tile list (least stand-in) ---------------------------------

void AIActionMapWidget::Inspectors::loadDashboardSettings()
{
    m_view.standIn("loadDashboardSettings");
}

void AIActionMapWidget::Inspectors::setProjectDashboard(const QString &uid, bool show)
{
    m_view.standIn("setProjectDashboard");
    if (uid.isEmpty())
        return;
    // Removing first keeps each uid in the list at most once: showing a project twice leaves one
    // entry, and hiding it leaves none. A project shown again moves to the end.
    dashboardProjects.removeAll(uid);
    if (show)
        dashboardProjects.append(uid);
}

// The uid must match exactly, letter case included. The panel fill uses this for its
// displayProjectOnDashboard property.
bool AIActionMapWidget::Inspectors::dashboardContainsProject(const QString &uid) const
{
    return dashboardProjects.contains(uid, Qt::CaseSensitive);
}

// ---- Notes --------------------------------------------------------------------

void AIActionMapWidget::Inspectors::showCommentInspectorForProject(const QString &uid)
{
    // Open pickers close even when the uid is empty; only the request for the comment inspector
    // needs a uid.
    m_view.closeAllPickers();
    if (!uid.isEmpty())
        emit m_view.showCommentInspectorForProjectRequested(uid);
}

void AIActionMapWidget::Inspectors::clearCommentForProjectOrContext(const QString &projectUID)
{
    // The uid waits in a member while the call returns to QML, and the question to the user comes
    // up from the timer. A second call before the timer fires replaces the uid. The timer is bound
    // to the view and does not fire once the view is gone.
    pendingListCommentClearUID = projectUID;
    QTimer::singleShot(1, &m_view, [this] { _clearCommentForProjectOrContext(); });
}

void AIActionMapWidget::Inspectors::_clearCommentForProjectOrContext()
{
    // The pickers close without saving the pending note edit: only a
    // confirmed clear saves it, a cancelled one leaves it pending.
    XAQMLHelper().hideAllPicker();
    const QString uid = pendingListCommentClearUID;
    if (uid.isEmpty())
        return;
    const QString title = AIActionMapWidget::tr("Clear comment");
    const int answer = XAQMLHelper().execDialogForApplication(
        title, title,
        AIActionMapWidget::tr("Do you really want to clear this comment field? This action cannot be undone."),
        QString(), QString(), AIActionMapWidget::tr("Cancel"), AIActionMapWidget::tr("Clear comment"));
    // Only 1, the answer of the "Clear comment" button, goes on. Any other answer leaves the note
    // and the pending edit untouched.
    if (answer != 1)
        return;
    // The pending edit has to be saved before the note is emptied. In the other order the save
    // would write the old text back over the cleared note.
    m_view.saveCachedUpdate();
    // The uid alone does not tell a project from a context. The kind of list that is loaded
    // decides which setter empties the note and which panel is read again.
    const bool contextList = m_view.m_currentProjectLoadFlag == TaskViewParameters::ContextView;
    if (m_view.model()) {
        const bool stored = contextList ? m_view.model()->setContextCommentForContextUID(uid, QString())
                                        : m_view.model()->setProjectCommentForProjectUID(uid, QString());
        if (!stored)
            qCWarning(lcUiTaskview) << "the note of" << uid << "was not cleared";
    }
    // The pending edit is dropped together with its flag, so a later save cannot bring back text
    // the user has just cleared.
    m_view.m_notes->pendingListComment.clear();
    m_view.m_notes->listCommentPending = false;
    if (contextList)
        reloadValuesForContextSettingsInspector();
    else
        reloadValuesForProjectSettingsInspector();
}

// ---- Project dates ------------------------------------------------------------

void AIActionMapWidget::Inspectors::dateChangedForProject(const QString &field, const QString &sqldts)
{
    // A date that arrives while the map reloads is dropped, without a log line and without reading
    // the panel again.
    if (m_view.mapReloadIsRunning())
        return;
    m_view.saveCachedUpdate();
    // A list the user may only read keeps its project's dates.
    if (m_view._readOnly)
        return;
    const QString uid = m_view.m_currentProjectUID;
    // Only these three field names are stored. Another name changes no date, but the panel is
    // still read again at the end.
    const bool known = field == QLatin1String("review_dt") || field == QLatin1String("start_dt")
                       || field == QLatin1String("end_dt");
    if (known && m_view.model()) {
        // Stored dates are UTC text: what the pickers send with a local
        // offset is turned into it first, and text that is no date stays out.
        const QString stored = sqldts.isEmpty() ? QString() : Inspectors::normalisedSQLDate(sqldts);
        // An empty text is valid input and clears the date: "" stays "" and is stored. A text such
        // as "abc" that comes back empty from the conversion is refused instead, so that it does
        // not wipe the stored date.
        if (!sqldts.isEmpty() && stored.isEmpty()) {
            qCWarning(lcUiTaskview) << "ignored the date" << sqldts << "for" << field << "of project" << uid;
        } else {
            bool ok = false;
            if (field == QLatin1String("review_dt"))
                ok = m_view.model()->setProjectReviewDTSForProjectUID(uid, stored);
            else if (field == QLatin1String("start_dt"))
                ok = m_view.model()->setProjectStartDTSForProjectUID(uid, stored);
            else
                ok = m_view.model()->setProjectEndDTSForProjectUID(uid, stored);
            if (!ok)
                qCWarning(lcUiTaskview) << "the date" << field << "of project" << uid << "was not stored";
        }
    }
    // Runs after a refused date too, so the field goes back to the date that is really stored.
    reloadValuesForProjectSettingsInspector();
}

// ---- Progress entries -----------------------------------------------------------

void AIActionMapWidget::Inspectors::addProgress(const QString &uid, int percent, const QString &results)
{
    if (m_view._readOnly)
        return;
    // The entry is signed with the address from the user's settings; it is an empty text if none
    // is set.
    const QString author = QSettings().value(QStringLiteral("prefPrivateCloudEmail")).toString();
    // In a normal list the view's own model takes the entry, and the method ends inside this
    // branch. The dashboard goes on below with the model of the panel in use.
    if (m_view.m_currentProjectUID != kDashboardList) {
        if (!m_view.model())
            return;
        if (!m_view.model()->addProgressForUID(uid, author, results, QString(), percent))
            qCWarning(lcUiTaskview) << "the progress of" << uid << "was not stored";
        else
            showNewProgress(uid);
        // The totals are refreshed whether or not the entry was stored; only the history depends
        // on that.
        callOwnMemberByName("updateTopViewTotals");
        return;
    }
    ActionModel *model = m_view.m_interaction->modelForCurrentPanel();
    if (!model)
        return;
    if (!model->addProgressForUID(uid, author, results, QString(), percent))
        qCWarning(lcUiTaskview) << "the progress of" << uid << "was not stored";
    else
        showNewProgress(uid);
    // The dashboard row is updated by hand: the item first reads its values again, then the view
    // redraws it. The other order would draw the old progress. A uid that this model does not hold
    // gives an invalid index and is passed over.
    const QModelIndex index = model->indexForUID(uid, QString());
    if (index.isValid()) {
        model->reloadItemAtIndex(index);
        m_view.update(index);
    }
    callOwnMemberByName("updateTopViewTotals");
}

void AIActionMapWidget::Inspectors::showNewProgress(const QString &uid)
{
    // The entry just added shows in the history of the inspector that took it.
    QQuickItem *inspector = m_view.sceneItem(QmlNames::TaskView::inspector);
    // The inspector may be closed by now or show another task; its history is then left alone.
    if (inspector && InspectorItem::uidOf(inspector) == uid)
        TaskViewPrivate::showProgressHistory(inspector, uid);
}

// ---- Members of other families, by name -----------------------------------------

bool AIActionMapWidget::Inspectors::callOwnMemberByName(const char *member, const QVariantList &arguments)
{
    // Searches the view's methods by name, inherited ones first, since Qt numbers those of base
    // classes lowest. The first method with the same name, argument count and argument types is
    // called, so overloads are told apart by their arguments.
    const QMetaObject *meta = m_view.metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != member || method.parameterCount() != arguments.size())
            continue;
        bool typesMatch = true;
        // Types must be equal; nothing is converted. An int argument does not match a double
        // parameter, even though C++ itself would accept it.
        for (int p = 0; p < arguments.size(); ++p)
            typesMatch = typesMatch && method.parameterType(p) == arguments.at(p).userType();
        if (!typesMatch)
            continue;
        // Room for three arguments at most; slots left empty are ignored by invoke. Each filled
        // slot only points into the caller's list, which works because the direct connection
        // finishes the call before this method returns.
        QGenericArgument args[3];
        for (int p = 0; p < arguments.size() && p < 3; ++p)
            args[p] = QGenericArgument(arguments.at(p).typeName(), arguments.at(p).constData());
        // The result says whether the call took place. Whatever the called method itself returns
        // is lost.
        return method.invoke(&m_view, Qt::DirectConnection, args[0], args[1], args[2]);
    }
    m_view.standIn(member);
    return false;
}

// What QML, the other controllers and the tests call on the view, handed on.

void TaskViewInspectorFace::reloadValuesForCurrentSettingsInspector()
{
    // Here and in the forwarders below m_inspectors is used without a check, so the view must have
    // created it before QML or a test calls in.
    self().m_inspectors->reloadValuesForCurrentSettingsInspector();
}

// The flag only picks the receiver; the field name and the date text are handed on unchanged.
// Conversion to UTC text for a project happens in dateChangedForProject.
void TaskViewInspectorFace::dateChanged(const QString &field, const QString &sqldts, bool updateProject)
{
    // The shown project's own dates belong to its settings inspector.
    if (updateProject)
        self().m_inspectors->dateChangedForProject(field, sqldts);
    else
        self().m_interaction->dateChanged(field, sqldts);
}

void TaskViewInspectorFace::reloadValuesForProjectSettingsInspector()
{
    self().m_inspectors->reloadValuesForProjectSettingsInspector();
}

void TaskViewInspectorFace::contextAssignmentForCurrentProjectChanged(const QString &contextType)
{
    self().m_inspectors->contextAssignmentForCurrentProjectChanged(contextType);
}

void TaskViewInspectorFace::projectSettingsInpectorDidHide()
{
    self().m_inspectors->projectSettingsInpectorDidHide();
}

void TaskViewInspectorFace::setNameForProject(const QString &projectuid, const QString &name)
{
    self().m_inspectors->setNameForProject(projectuid, name);
}

void TaskViewInspectorFace::setFlaggedForProject(const QString &projectuid, bool flagged)
{
    self().m_inspectors->setFlaggedForProject(projectuid, flagged);
}

void TaskViewInspectorFace::setRunStatusForProject(const QString &projectuid, int status)
{
    self().m_inspectors->setRunStatusForProject(projectuid, status);
}

void TaskViewInspectorFace::setStatusForProject(const QString &projectuid, int status)
{
    self().m_inspectors->setStatusForProject(projectuid, status);
}

void TaskViewInspectorFace::setViewSettingsForProject(const QString &projectuid, int colorcode)
{
    self().m_inspectors->setViewSettingsForProject(projectuid, colorcode);
}

void TaskViewInspectorFace::setCategoryForProject(const QString &projectuid, int category)
{
    self().m_inspectors->setCategoryForProject(projectuid, category);
}

void TaskViewInspectorFace::setDefaultsBehaviourForProject(const QString &projectuid, int value)
{
    self().m_inspectors->setDefaultsBehaviourForProject(projectuid, value);
}

void TaskViewInspectorFace::setDefaultsTaskPriorityForProject(const QString &projectuid, int value)
{
    self().m_inspectors->setDefaultsTaskPriorityForProject(projectuid, value);
}

void TaskViewInspectorFace::setDefaultsTaskAIDTypeForProject(const QString &projectuid, int value)
{
    self().m_inspectors->setDefaultsTaskAIDTypeForProject(projectuid, value);
}

void TaskViewInspectorFace::setDefaultViewStyleEnabledForProject(const QString &uid, int enabled)
{
    self().m_inspectors->setDefaultViewStyleEnabledForProject(uid, enabled);
}

void TaskViewInspectorFace::setDefaultViewStyleForProject(const QString &uid, int style)
{
    self().m_inspectors->setDefaultViewStyleForProject(uid, style);
}

void TaskViewInspectorFace::removeContextForTypeFromProject(const QString &pillUID, const QString &pillType,
                                                            const QString &itemUID)
{
    self().m_inspectors->removeContextForTypeFromProject(pillUID, pillType, itemUID);
}

void TaskViewInspectorFace::setProjectDashboard(const QString &uid, bool show)
{
    self().m_inspectors->setProjectDashboard(uid, show);
}

void TaskViewInspectorFace::showCommentInspectorForProject(const QString &uid)
{
    self().m_inspectors->showCommentInspectorForProject(uid);
}

// Despite the parameter's name the uid may be that of a context: which one it is gets decided when
// the clear runs, from the kind of list loaded then.
void TaskViewInspectorFace::clearCommentForProjectOrContext(const QString &projectUID)
{
    self().m_inspectors->clearCommentForProjectOrContext(projectUID);
}

void TaskViewInspectorFace::addProgress(const QString &uid, int percent, const QString &results)
{
    self().m_inspectors->addProgress(uid, percent, results);
}
