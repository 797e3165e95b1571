#include "ui/tasklist/aiactiondockwidget.h"

#include "app/xahelper.h"
#include "model/tasks/actionmodel.h"

#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString kInbox = QStringLiteral("GLOBAL INBOX");
// The pseudo task whose contexts the quick-add window edits.
const QString kQuickAddTemp = QStringLiteral("QUICK ADD TEMP");

bool isReservedList(const QString &uid)
{
    return uid.isEmpty() || uid.startsWith(QLatin1String("INTERNAL"))
           || uid.startsWith(QLatin1String("GLOBAL"));
}

} // namespace

QString AIActionDockWidget::addNewItem(int aidType, int addAtLevel, bool autoEdit,
                                       const QString &title, bool autoUpdate)
{
    Q_UNUSED(autoUpdate)
    if (!m_model || XAHelper::isProjectReadOnly(m_model, false, m_selectionUID))
        return {};
    int level = addAtLevel;
    if (level == -1) {
        bool ok = false;
        level = QSettings().value(QStringLiteral("displayTaskListAddTaskBehaviour"), 0).toInt(&ok);
        if (!ok)
            level = 0;
    }
    const QModelIndex current = m_view->currentIndex();
    QString uid;
    if (level == 0 && current.isValid())
        uid = m_model->appendRowAsChild(-1, current, aidType, title, QString(), QString(),
                                        QString(), true);
    else if (level == 1 && current.isValid())
        uid = m_model->appendRowAsSibling(current.row() + 1, current, aidType, title, QString(),
                                          QString(), QString(), true);
    else
        uid = m_model->appendRowAsSibling(-1, QModelIndex(), aidType, title, QString(),
                                          QString(), QString(), true);
    if (!uid.isEmpty() && m_model) {
        const QModelIndex added = m_model->indexForUID(uid, QString());
        if (added.isValid())
            updateAndSelect(added, autoEdit);
    }
    return uid;
}

QString AIActionDockWidget::addNewItem(const QUrl &url, const QString &title)
{
    if (!m_model)
        return {};
    const QString text = url.toString();
    const bool addURL = text.startsWith(QLatin1String("kestrune:///add?"))
                        || text.startsWith(QLatin1String("kestrune://add/?"));
    QString name = title.isEmpty() ? text : title;
    QString note;
    bool html = false;
    if (addURL) {
        const QUrlQuery query(url);
        name = query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
        note = query.queryItemValue(QStringLiteral("note"), QUrl::FullyDecoded);
        html = query.queryItemValue(QStringLiteral("type")) == QLatin1String("HTML");
    }
    const QString uid = m_model->appendRowToCollection(kInbox, name, QString(), QString(),
                                                       QString(), QString(), note, QString());
    if (!uid.isEmpty() && html)
        (void)m_model->setValueForUID(uid, QStringLiteral("delegatedto"), QStringLiteral("1"));
    return uid;
}

QString AIActionDockWidget::addNewQuickTask(const QString &projectuid, const QString &title,
                                            const QString &comment, const QString &review_dts,
                                            const QString &start_dts, const QString &end_dts)
{
    if (!m_model)
        return {};
    const QString project = isReservedList(projectuid) ? kInbox : projectuid;
    const QString uid = m_model->appendRowToCollection(project, title, QString(), review_dts,
                                                       start_dts, end_dts, comment, QString());
    if (uid.isEmpty())
        return {};
    for (const QString &context : m_model->getContextUIDListForActionUID(kQuickAddTemp, QString()))
        m_model->addContextToUID(context, uid, QString());
    return uid;
}

void AIActionDockWidget::addNewQuickList(const QString &projectuid, const QString &text)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString title = line.trimmed();
        if (!title.isEmpty())
            addNewQuickTask(projectuid, title, QString(), QString(), QString(), QString());
    }
}

void AIActionDockWidget::updateAndSelect(const QModelIndex &index, bool enableEdit)
{
    m_view->clearSelection();
    m_view->selectIndex(index);
    if (enableEdit)
        QTimer::singleShot(100, this, &AIActionDockWidget::edit);
}

void AIActionDockWidget::update(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    m_view->reloadTask(index.sibling(index.row(), ActionModel::UidColumn).data().toString());
}

void AIActionDockWidget::addNewDropItem(QDropEvent *event, bool asSubtask,
                                        const QString &targetUID, const QDateTime &reviewDate,
                                        const QString &duration)
{
    Q_UNUSED(event)
    Q_UNUSED(asSubtask)
    Q_UNUSED(targetUID)
    Q_UNUSED(reviewDate)
    Q_UNUSED(duration)
    standIn(QStringLiteral("addNewDropItem"));
}

void AIActionDockWidget::addAndEdit()
{
    addNewItem(-1, -1, true, QString(), true);
}

void AIActionDockWidget::addPlain()
{
    addNewItem(-1, -1, false, QString(), true);
}

void AIActionDockWidget::addTopLevelAndEdit()
{
    addNewItem(-1, 2, true, QString(), true);
}
