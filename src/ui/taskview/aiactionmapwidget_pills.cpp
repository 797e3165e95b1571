// The context pills of a node: the pill row below a node is filled from the
// contexts its task is linked to, one pill per link, when the node is made
// and when a link changes; and the pill rows of the project settings panel,
// which the project and context settings inspectors both read again.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/inspectors.h"

#include "app/qmlnames.h"
#include "app/xaglobalshandler.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/nodeitem.h"
#include "ui/taskview/qmlcall.h"
#include "ui/taskview/scenebuild.h"

#include <QMetaProperty>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVector>

namespace panel = QmlNames::SettingsInspectors;

namespace {

// The item of that name below `node` (the node itself included): first
// among its QObject children, then along the visual tree, where items that
// views and loaders create may sit without a QObject parent below it.
QQuickItem *findPillRow(QQuickItem *node, const QString &name)
{
    if (node->objectName() == name)
        return node;
    if (auto *found = node->findChild<QQuickItem *>(name))
        return found;
    const QList<QQuickItem *> children = node->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findPillRow(child, name))
            return found;
    }
    return nullptr;
}

// The properties the builder writes on each pill, in the order it writes
// them; looked up by name once per pill type rather than once per pill.
const QVector<QMetaProperty> &pillProperties(const QMetaObject *type)
{
    static const QMetaObject *known = nullptr;
    static QVector<QMetaProperty> properties;
    if (type != known) {
        known = type;
        properties.clear();
        for (const char *name :
             {"pillUID", "pillType", "pillSubject", "displayForItemUID", "itemUID", "pillActionEdit"})
            properties.append(type->property(type->indexOfProperty(name)));
    }
    return properties;
}

} // namespace

int AIActionMapWidget::Inspectors::reloadContextsForNode(QQuickItem *node, const QString &uid,
                                                         const QString &pillRowName, const QString &filter,
                                                         bool displayForItemUID, bool pillActionEdit)
{
    const BuildProfileClock clock(m_view.m_buildProfile.pillsNs, m_view.m_buildProfile.depths.pills);
    if (!node)
        return 0;
    // A pill's creation runs QML; should anything free the row meanwhile,
    // the loop below sees it.
    QPointer<QQuickItem> row = findPillRow(node, pillRowName);
    if (!row)
        return 0;
    // The old pills hide at once and go when the event loop next turns,
    // with the contexts earlier calls made for them.
    const QList<QQuickItem *> old = row->childItems();
    for (QQuickItem *pill : old) {
        QmlCall::invoke(pill, "remove");
        pill->setParentItem(nullptr);
        pill->deleteLater();
    }
    const QList<QQmlContext *> oldContexts = row->findChildren<QQmlContext *>(QString(), Qt::FindDirectChildrenOnly);
    for (QQmlContext *context : oldContexts)
        context->deleteLater();
    if (!m_view._contextPillComponent || !m_view._sceneEngine || uid.isEmpty())
        return 0;
    if (m_view._contextPillComponent->isError()) {
        qCWarning(lcUiTaskview) << "the context pill cannot be built:" << m_view._contextPillComponent->errorString();
        return 0;
    }

    const NodeItem *item = NodeItem::from(node);
    const auto *model = item ? qobject_cast<const ActionModel *>(item->modelIndex().model()) : nullptr;
    if (!model)
        model = m_view.model();
    if (!model)
        return 0;
    bool cached = false;
    QList<QStringList> links;
    if (displayForItemUID && filter == QLatin1String("ALL"))
        links = m_view.m_build->cachedContextLinks(model, uid, &cached);
    if (!cached)
        links = displayForItemUID ? model->getContextRACIUIDListForActionUID(uid, filter)
                                  : model->getContextRACIUIDListForProjectUID(uid, filter);
    if (links.isEmpty())
        return 0;

    // One context for the pills of this call, owned by their row.
    auto *context = new QQmlContext(m_view._sceneEngine->rootContext(), row);
    context->setContextProperty(QStringLiteral("QtHandler"), &m_view);
    if (m_view.globalsHandler())
        context->setContextProperty(QStringLiteral("xaGlobalsHandler"), m_view.globalsHandler());
    int count = 0;
    for (const QStringList &link : links) {
        if (!row)
            break;
        if (link.size() < 3)
            continue;
        // Each pill is made at once, never by waiting on the event loop: a
        // pill that cannot be made is skipped, and nothing else runs
        // meanwhile that could free the row.
        QObject *object = m_view._contextPillComponent->beginCreate(context);
        auto *pill = qobject_cast<QQuickItem *>(object);
        if (!pill) {
            qCWarning(lcUiTaskview) << "skipped the pill of context" << link.at(0) << "on" << uid << ":"
                                    << m_view._contextPillComponent->errorString();
            if (object)
                m_view._contextPillComponent->completeCreate();
            delete object;
            continue;
        }
        pill->setObjectName(link.at(0));
        pill->setParent(row);
        pill->setParentItem(row);
        const QVariant values[] = {link.at(0), link.at(1), link.at(2), displayForItemUID, uid, pillActionEdit};
        const QVector<QMetaProperty> &properties = pillProperties(pill->metaObject());
        for (int i = 0; i < properties.size(); ++i)
            properties.at(i).write(pill, values[i]);
        m_view._contextPillComponent->completeCreate();
        ++count;
    }
    return count;
}

// ---- The project settings panel's pills --------------------------------------------

void AIActionMapWidget::Inspectors::loadRACIForProjectSettings()
{
    loadRACIForProjectSettings(false);
}

void AIActionMapWidget::Inspectors::loadRACIForProjectSettings(bool autoInit)
{
    QQuickItem *details = m_view.sceneItem(panel::projectPanel);
    if (!details || !details->isVisible())
        return;
    const QString uid = m_view.m_currentProjectUID;
    for (const panel::PillRow &row : panel::projectPillRows) {
        const int count = reloadContextsForNode(details, uid, QLatin1String(row.row), QLatin1String(row.type),
                                                false, true);
        details = m_view.sceneItem(panel::projectPanel);
        if (!details)
            return;
        details->setProperty(row.count, count);
    }
    if (autoInit) {
        QmlCall::invoke(details, panel::initUIFromValues);
        details->setProperty(panel::itemIsLoading, false);
    }
}

// What QML, the other controllers and the tests call on the view, handed on.

int TaskViewInspectorFace::reloadContextsForNode(QQuickItem *node, const QString &uid, const QString &pillRowName,
                                                 const QString &filter, bool displayForItemUID, bool pillActionEdit)
{
    return self().m_inspectors->reloadContextsForNode(node, uid, pillRowName, filter, displayForItemUID, pillActionEdit);
}
