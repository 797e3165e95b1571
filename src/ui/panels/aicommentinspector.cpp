#include "ui/panels/aicommentinspector.h"

#include "model/tasks/actionmodel.h"
#include "ui/panels/logging.h"

AICommentInspector::AICommentInspector(QObject *parent)
    : QObject(parent)
{
}

QString AICommentInspector::taskUID() const
{
    return m_itemType == 0 ? m_itemUID : QString();
}

QString AICommentInspector::itemUID() const
{
    return m_itemUID;
}

int AICommentInspector::itemType() const
{
    return m_itemType;
}

ActionModel *AICommentInspector::model() const
{
    return m_model;
}

void AICommentInspector::setModel(ActionModel *model)
{
    m_model = model;
}

void AICommentInspector::setCachedComment(const QString &comment)
{
    m_cachedComment = comment;
    m_hasCachedComment = true;
}

void AICommentInspector::showForTask(const QString &uid, bool show)
{
    Q_UNUSED(show)
    showFor(uid, 0);
}

void AICommentInspector::showForProject(const QString &uid, bool show)
{
    Q_UNUSED(show)
    showFor(uid, 1);
}

void AICommentInspector::showForContext(const QString &uid, bool show)
{
    Q_UNUSED(show)
    showFor(uid, 2);
}

void AICommentInspector::showFor(const QString &uid, int itemType)
{
    m_itemUID = uid;
    m_itemType = itemType;
    m_cachedComment.clear();
    m_hasCachedComment = false;
}

void AICommentInspector::saveCachedUpdate()
{
    if (!m_hasCachedComment || m_itemUID.isEmpty())
        return;
    m_hasCachedComment = false;
    if (m_itemType != 0) {
        // Project and context notes are written once the window exists.
        qCDebug(lcUiPanels) << "the note window does not write project or context notes yet";
        return;
    }
    if (!m_model)
        return;
    // By UID: the task need not be a row of the model any more.
    if (m_model->setValueForUID(m_itemUID, QStringLiteral("comment"), m_cachedComment)
        && m_model->setValueForUID(m_itemUID, QStringLiteral("delegatedto"), QStringLiteral("1")))
        emit taskCommentUpdated(m_itemUID);
}

void AICommentInspector::hide()
{
    saveCachedUpdate();
    emit closeRequested(m_itemUID);
}
