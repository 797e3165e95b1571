// The context settings inspector: filling the panel with the shown context's
// values (its address and place fields included) and the setters its fields
// call, with the context's note and the panel's hiding.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/inspectors.h"
#include "ui/taskview/scenebuild.h"
#include "ui/taskview/aiactionmapwidget_p.h"

#include "app/qmlnames.h"
#include "app/xahelper.h"
#include "data/xadbhelper.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/qmlcall.h"

#include <QQuickItem>

using TaskViewPrivate::shownSettingsDate;

namespace {

namespace panel = QmlNames::SettingsInspectors;

// The panel's property for an address or location column.
QByteArray propertyForField(const QString &field)
{
    // The two coordinates lose their "location_" part in the panel's property names. Other columns
    // keep their full name behind the prefix: adr_city becomes context_adr_city, and location_name
    // becomes context_location_name.
    if (field == QLatin1String("location_latitude"))
        return QByteArrayLiteral("context_latitude");
    if (field == QLatin1String("location_longitude"))
        return QByteArrayLiteral("context_longitude");
    return "context_" + field.toLatin1();
}

} // namespace

// One list serves two purposes: it names the columns the panel is filled from and the only columns
// setTextFieldForContext will write. A column added here is therefore readable and writable at
// once, and the panel needs a property named as propertyForField builds it.
const QStringList &AIActionMapWidget::Inspectors::contextTextFields()
{
    static const QStringList fields = {
        QStringLiteral("adr_email"), QStringLiteral("adr_acronym"), QStringLiteral("adr_name"),
        QStringLiteral("adr_lastname"), QStringLiteral("adr_phone"), QStringLiteral("adr_company"),
        QStringLiteral("adr_division"), QStringLiteral("adr_team"), QStringLiteral("adr_street"),
        QStringLiteral("adr_zip"), QStringLiteral("adr_city"), QStringLiteral("adr_country"),
        QStringLiteral("location_name"), QStringLiteral("location_latitude"), QStringLiteral("location_longitude")};
    return fields;
}

void AIActionMapWidget::Inspectors::reloadValuesForContextSettingsInspector()
{
    // A hidden panel is filled too, so it opens with its values in place.
    QQuickItem *details = m_view.sceneItem(panel::contextPanel);
    if (!details)
        return;
    // The context shown is the one whose UID the view holds as its current project UID.
    const QString uid = m_view.m_currentProjectUID;
    // May be null. Each value then falls back to an empty string or 0, so the panel does not go on
    // showing the previous context.
    const ActionModel *model = m_view.model();
    const auto set = [details](const char *name, const QVariant &value) { details->setProperty(name, value); };

    set(panel::itemIsLoading, true);
    set("contextUID", uid);
    set("contextTitle", model ? model->getContextNameForContextUID(uid) : QString());
    // A context without a parent has an empty UID here, and the title lookup is skipped for it.
    const QString parentUID = model ? model->getContextParentUIDForContextUID(uid) : QString();
    set("contextParentUID", parentUID);
    set("contextParentTitle", model && !parentUID.isEmpty() ? model->getContextNameForContextUID(parentUID)
                                                            : QString());
    set("contextIsFlagged", model ? model->getContextFlaggedForContextUID(uid) : QString());
    set("contextType", model ? model->getContextTypeForContextUID(uid) : 0);
    set("contextBackgroundColor", model ? model->getContextViewSettingsForContextUID(uid) : 0);
    set("contextStatus", model ? model->getContextStatusForContextUID(uid) : 0);
    for (const QString &field : contextTextFields()) {
        // The byte array returned by propertyForField is a temporary that lives until the end of
        // this statement, so its constData() stays valid for the call.
        details->setProperty(propertyForField(field).constData(),
                             model ? model->getContextTextFieldForContextUID(uid, field) : QString());
    }
    // The note is fetched once and feeds three properties: whether there is one, its full text and
    // the shortened preview.
    const QString note = model ? model->getContextCommentForContextUID(uid) : QString();
    set("contextHasNote", !note.isEmpty());
    set("contextNote", note);
    set("contextNotePreview", XADBHelper::notePreviewText(note));
    set("contextCreatedDTS", shownSettingsDate(model ? model->getContextCreatedDTSForContextUID(uid) : QString()));
    set("contextModifiedDTS", shownSettingsDate(model ? model->getContextModifiedDTSForContextUID(uid) : QString()));

    loadRACIForProjectSettings(false);
    // The panel is looked up again, since the item held so far may not have survived the call
    // before. If it is gone, the remaining steps are dropped.
    details = m_view.sceneItem(panel::contextPanel);
    if (!details)
        return;
    // Has to follow the last property, because the panel's QML sets up its fields from the values
    // stored above.
    QmlCall::invoke(details, panel::initUIFromValues);
    // Lowered last, so the loading flag covers the values, the RACI part and the setup of the
    // fields.
    details->setProperty(panel::itemIsLoading, false);
}

void AIActionMapWidget::Inspectors::contextSettingsInpectorDidHide()
{
    m_view.closeAllPickers();
}

// Does more than the other setters because the name is also shown outside the panel: the shown
// list is read again unless storing failed, and the top bar is set up anew in either case.
void AIActionMapWidget::Inspectors::setNameForContext(const QString &contextuid, const QString &name)
{
    if (contextuid.isEmpty() || m_view._readOnly)
        return;
    // The else below belongs to this combined test, so the list is also read again when there is
    // no model and nothing was written.
    if (m_view.model() && !m_view.model()->setContextNameForContextUID(contextuid, name))
        qCWarning(lcUiTaskview) << "the name of context" << contextuid << "was not stored";
    else
        m_view.m_build->rereadShownList();
    // Sent after a failed write as well, so that whatever shows the context can return to the
    // stored name.
    emit m_view.contextInvalidated(contextuid);
    m_view.initTopBar();
}

// The pattern shared with the setters for type, colour marker and status: an empty UID or a
// read-only view ends the call with no write and no signal. A failed write is only logged, and
// contextInvalidated still follows.
void AIActionMapWidget::Inspectors::setFlaggedForContext(const QString &contextuid, bool flagged)
{
    if (contextuid.isEmpty() || m_view._readOnly)
        return;
    if (m_view.model() && !m_view.model()->setFlagForContextUID(contextuid, flagged))
        qCWarning(lcUiTaskview) << "the flag of context" << contextuid << "was not stored";
    emit m_view.contextInvalidated(contextuid);
}

void AIActionMapWidget::Inspectors::setTypeForContext(const QString &contextuid, int contexttype)
{
    if (contextuid.isEmpty() || m_view._readOnly)
        return;
    // The number is handed to the model as it came; no range is checked here.
    if (m_view.model() && !m_view.model()->setContextTypeForContextUID(contextuid, contexttype))
        qCWarning(lcUiTaskview) << "the kind of context" << contextuid << "was not stored";
    emit m_view.contextInvalidated(contextuid);
}

void AIActionMapWidget::Inspectors::setViewSettingsForContext(const QString &contextuid, int colorcode)
{
    if (contextuid.isEmpty() || m_view._readOnly)
        return;
    // Writes the value that the panel reads back as contextBackgroundColor.
    if (m_view.model() && !m_view.model()->setContextViewSettingsForContextUID(contextuid, colorcode))
        qCWarning(lcUiTaskview) << "the colour marker of context" << contextuid << "was not stored";
    emit m_view.contextInvalidated(contextuid);
}

void AIActionMapWidget::Inspectors::setStatusForContext(const QString &contextuid, int status)
{
    if (contextuid.isEmpty() || m_view._readOnly)
        return;
    // Writes the value that the panel reads back as contextStatus.
    if (m_view.model() && !m_view.model()->setContextStatusForContextUID(contextuid, status))
        qCWarning(lcUiTaskview) << "the status of context" << contextuid << "was not stored";
    emit m_view.contextInvalidated(contextuid);
}

// Differs from the other setters in its ending: it emits no contextInvalidated but fills the panel
// again.
void AIActionMapWidget::Inspectors::setTextFieldForContext(const QString &contextuid, const QString &field,
                                                           const QString &text)
{
    if (contextuid.isEmpty() || m_view._readOnly)
        return;
    // The column name reaches the statement: only the panel's own fields.
    if (!contextTextFields().contains(field)) {
        // A refused column leaves the panel as it is; the reload at the end is not reached.
        qCWarning(lcUiTaskview) << "refused to write the column" << field << "of context" << contextuid;
        return;
    }
    // An emptied field stores the empty text, not NULL.
    const QString value = text.isNull() ? QStringLiteral("") : text;
    if (m_view.model() && !m_view.model()->setContextTextFieldForContextUID(contextuid, field, value))
        qCWarning(lcUiTaskview) << "the" << field << "of context" << contextuid << "was not stored";
    // Runs after a failed write too, so the field returns to what is stored. It fills the panel
    // for the context currently shown, whatever contextuid was passed.
    reloadValuesForContextSettingsInspector();
}

void AIActionMapWidget::Inspectors::showCommentInspectorForContext(const QString &uid)
{
    // Pickers close even if the UID is empty and no inspector is requested.
    m_view.closeAllPickers();
    if (!uid.isEmpty())
        emit m_view.showCommentInspectorForContextRequested(uid);
}

// What QML, the other controllers and the tests call on the view, handed on.

void TaskViewInspectorFace::reloadValuesForContextSettingsInspector()
{
    self().m_inspectors->reloadValuesForContextSettingsInspector();
}

void TaskViewInspectorFace::contextSettingsInpectorDidHide()
{
    self().m_inspectors->contextSettingsInpectorDidHide();
}

void TaskViewInspectorFace::setNameForContext(const QString &contextuid, const QString &name)
{
    self().m_inspectors->setNameForContext(contextuid, name);
}

void TaskViewInspectorFace::setFlaggedForContext(const QString &contextuid, bool flagged)
{
    self().m_inspectors->setFlaggedForContext(contextuid, flagged);
}

void TaskViewInspectorFace::setTypeForContext(const QString &contextuid, int contexttype)
{
    self().m_inspectors->setTypeForContext(contextuid, contexttype);
}

void TaskViewInspectorFace::setViewSettingsForContext(const QString &contextuid, int colorcode)
{
    self().m_inspectors->setViewSettingsForContext(contextuid, colorcode);
}

void TaskViewInspectorFace::setStatusForContext(const QString &contextuid, int status)
{
    self().m_inspectors->setStatusForContext(contextuid, status);
}

void TaskViewInspectorFace::setTextFieldForContext(const QString &contextuid, const QString &field, const QString &text)
{
    self().m_inspectors->setTextFieldForContext(contextuid, field, text);
}

void TaskViewInspectorFace::showCommentInspectorForContext(const QString &uid)
{
    self().m_inspectors->showCommentInspectorForContext(uid);
}

// Needs no view, as the list is static. The reference stays valid until the program ends.
const QStringList &TaskViewInspectorFace::contextTextFields()
{
    return AIActionMapWidget::Inspectors::contextTextFields();
}
