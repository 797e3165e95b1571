// What the view answers about the task in hand and what any family does
// before it acts: the current node, task and list, whether the scene is
// complete and an edit runs; the focus; closing the pickers, ending the
// running edit and writing the pending notes; opening a link. Each answer
// comes from the collaborator that holds it (the node interaction, the
// scene build, the notes, the library dock). The plain state these answers
// stand on (the models, the style, the scene's items) is in
// aiactionmapwidget_state.cpp, which asks nothing of any family.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/librarydock.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/noteattachments.h"
#include "ui/taskview/scenebuild.h"

#include "app/qmlnames.h"
#include "app/xaqmlhelper.h"
#include "core/taskviewparameters.h"
#include "model/tasks/actionmodel.h"

#include <QApplication>
#include <QQuickItem>
#include <QWidget>

namespace names = QmlNames::TaskView;

// ---- The task in hand ------------------------------------------------------------

QQuickItem *TaskViewBase::currentItem() const
{
    return self().m_interaction->currentItem();
}

QString TaskViewBase::currentUID() const
{
    return self().m_interaction->currentUID();
}

QString TaskViewBase::currentProjectUID() const
{
    return self().m_interaction->currentProjectUID();
}

bool TaskViewBase::isSceneComplete() const
{
    return self().m_build->isSceneComplete();
}

bool TaskViewBase::isEditing() const
{
    return self().m_interaction->isEditing();
}

// ---- Focus, the open pickers, the running edit and pending writes ----------------

void TaskViewBase::setFocus(Qt::FocusReason reason)
{
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    if (selectionCount() > 0)
        return;
    // The list takes the keys: focus moves into its item and up its scopes.
    if (QQuickItem *container = sceneItem(names::container))
        container->forceActiveFocus(reason);
}

void TaskViewBase::closeAllPickers()
{
    closeAllPickers(nullptr, false);
}

void TaskViewBase::closeAllPickers(void *except, bool includeContextMenu)
{
    if (except)
        endEdit(true);
    if (self().m_notes->taskCommentPending || self().m_notes->listCommentPending)
        saveCachedUpdate();
    XAQMLHelper().hideAllPicker();
    if (includeContextMenu)
        hideContextMenu();
}

void TaskViewBase::endEdit(bool success)
{
    self().m_interaction->endMenuGridEdit(success);
    QQuickItem *node = currentItem();
    if (!node)
        return;
    QMetaObject::invokeMethod(node, "endEdit", Q_ARG(QVariant, success));
    if (QQuickItem *inspector = sceneItem(names::inspector))
        QMetaObject::invokeMethod(inspector, names::deactivateEdit);
}

void TaskViewBase::saveCachedUpdate()
{
    // A read-only list writes nothing; the edit stays pending until the list
    // may be written again.
    if ((!self().m_notes->taskCommentPending && !self().m_notes->listCommentPending) || _mapReloadIsRunning || _readOnly)
        return;
    self().m_notes->savePendingNotes(m_model, m_currentProjectLoadFlag == TaskViewParameters::ContextView);
}

// ---- Links -----------------------------------------------------------------------

void TaskViewBase::openUrl(const QString &url)
{
    self().m_library->openUrl(url);
}
