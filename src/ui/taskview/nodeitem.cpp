#include "ui/taskview/nodeitem.h"

#include "ui/taskview/logging.h"
#include "ui/taskview/qmlcall.h"

#include <QHash>
#include <QPair>
#include <QPersistentModelIndex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

NodeItem::NodeItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

QString NodeItem::uidOf(const QObject *object)
{
    const NodeItem *node = from(object);
    return node ? node->m_itemUID : QString();
}

QString NodeItem::projectUidOf(const QObject *object)
{
    const NodeItem *node = from(object);
    return node ? node->m_itemProjectUID : QString();
}

QString NodeItem::typeOf(const QObject *object)
{
    const NodeItem *node = from(object);
    return node ? node->m_itemType : QString();
}

QString NodeItem::panelUidOf(const QObject *object)
{
    const NodeItem *node = from(object);
    return node ? node->m_panelUID : QString();
}

int NodeItem::loadflagOf(const QObject *object)
{
    const NodeItem *node = from(object);
    return node ? node->m_loadflag : 0;
}

bool NodeItem::isSelectedNode(const QObject *object)
{
    const NodeItem *node = from(object);
    return node && node->m_isSelected;
}

bool NodeItem::isEditingNode(const QObject *object)
{
    const NodeItem *node = from(object);
    return node && node->m_isEditing;
}

void NodeItem::setItemUID(const QString &uid)
{
    if (m_itemUID == uid)
        return;
    m_itemUID = uid;
    emit itemUIDChanged();
}

void NodeItem::setItemProjectUID(const QString &uid)
{
    if (m_itemProjectUID == uid)
        return;
    m_itemProjectUID = uid;
    emit itemProjectUIDChanged();
}

void NodeItem::setItemModelIndex(const QVariant &index)
{
    // A rebuilt node is handed an equal index again: no signal then, as a
    // QML var property would not compare them either way, but the bindings
    // on it would re-run for nothing.
    if (m_itemModelIndex.userType() == index.userType() && m_itemModelIndex == index)
        return;
    m_itemModelIndex = index;
    emit itemModelIndexChanged();
}

QModelIndex NodeItem::modelIndex() const
{
    if (m_itemModelIndex.userType() == qMetaTypeId<QPersistentModelIndex>())
        return m_itemModelIndex.value<QPersistentModelIndex>();
    return m_itemModelIndex.value<QModelIndex>();
}

void NodeItem::setItemType(const QString &type)
{
    if (m_itemType == type)
        return;
    m_itemType = type;
    emit itemTypeChanged();
}

void NodeItem::setItemHasChildren(bool hasChildren)
{
    if (m_itemHasChildren == hasChildren)
        return;
    m_itemHasChildren = hasChildren;
    emit itemHasChildrenChanged();
}

void NodeItem::setPanelUID(const QString &uid)
{
    if (m_panelUID == uid)
        return;
    m_panelUID = uid;
    emit panelUIDChanged();
}

void NodeItem::setLoadflag(int loadflag)
{
    if (m_loadflag == loadflag)
        return;
    m_loadflag = loadflag;
    emit loadflagChanged();
}

void NodeItem::setIsSelected(bool selected)
{
    if (m_isSelected == selected)
        return;
    m_isSelected = selected;
    emit isSelectedChanged();
}

void NodeItem::setIsEditing(bool editing)
{
    if (m_isEditing == editing)
        return;
    m_isEditing = editing;
    emit isEditingChanged();
}

void NodeItem::setInDragOperation(bool dragging)
{
    if (m_inDragOperation == dragging)
        return;
    m_inDragOperation = dragging;
    emit inDragOperationChanged();
}

void NodeItem::setHasShown(bool shown)
{
    if (!shown || m_hasShown)
        return;
    m_hasShown = true;
    emit hasShownChanged();
}

bool NodeItem::releaseParts()
{
    if (!m_hasShown || isVisible() || m_isSelected || m_isEditing || m_inDragOperation)
        return false;
    m_hasShown = false;
    emit hasShownChanged();
    return true;
}

void NodeItem::componentComplete()
{
    QQuickItem::componentComplete();
    if (isVisible())
        setHasShown(true);
}

void NodeItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Only a node that is complete shows: during its making the view may
    // still hide it.
    if (change == ItemVisibleHasChanged && value.boolValue && isComponentComplete())
        setHasShown(true);
}

QVariant NodeItem::callView(const QString &name, const QVariantList &arguments)
{
    const QQmlContext *context = qmlContext(this);
    QObject *view = context ? context->contextProperty(QStringLiteral("QtHandler")).value<QObject *>() : nullptr;
    if (!view)
        return {};
    QVariant result;
    if (!QmlCall::invokeAsScript(view, name, arguments, &result))
        QmlCall::reportMissing(QStringLiteral("QtHandler"), name, int(arguments.size()));
    return result;
}

namespace {

// One component of each kind of parts for all nodes of an engine, read once.
QQmlComponent *partsComponent(QQmlContext *nodeContext, const QString &faceFile)
{
    static QHash<QPair<QQmlEngine *, QString>, QPointer<QQmlComponent>> components;
    QQmlEngine *engine = nodeContext->engine();
    QPointer<QQmlComponent> &component = components[qMakePair(engine, faceFile)];
    if (!component) {
        // Beside the node's own document, wherever that was read from.
        const QUrl url = nodeContext->baseUrl().resolved(QUrl(faceFile));
        component = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous, engine);
        if (component->isError())
            qCWarning(lcUiTaskview) << "a node's parts could not be read:" << component->errorString();
    }
    return component->isReady() ? component.data() : nullptr;
}

} // namespace

void NodeItem::showPartsFrom(const QString &faceFile)
{
    m_faceFile = faceFile;
    connect(this, &NodeItem::hasShownChanged, this, &NodeItem::matchPartsToShown);
}

void NodeItem::matchPartsToShown()
{
    if (!m_hasShown) {
        // Let go while the node is out of view and nothing in it is pressed,
        // edited or dragged (releaseParts), so it goes at once.
        if (m_parts) {
            delete m_parts.data();
            partsChanged();
        }
        return;
    }
    QQmlContext *context = qmlContext(this);
    if (m_parts || !context)
        return;
    QQmlComponent *component = partsComponent(context, m_faceFile);
    if (!component)
        return;
    QObject *made = component->beginCreate(context);
    auto *parts = qobject_cast<QQuickItem *>(made);
    if (!parts) {
        delete made;
        return;
    }
    QQmlEngine::setObjectOwnership(parts, QQmlEngine::CppOwnership);
    parts->setParent(this);
    parts->setParentItem(this);
    component->completeCreate();
    m_parts = parts;
    partsChanged();
    // A node whose parts are made after the view loaded its values (it has
    // its UID then) fills its context pills itself.
    if (!isHeader() && !m_itemUID.isEmpty())
        setProperty("contextPillCount",
                    callView(QStringLiteral("reloadContextsForNode"),
                             {QVariant::fromValue<QObject *>(this), m_itemUID, QStringLiteral("contextPillRect"),
                              QStringLiteral("ALL"), true, false})
                        .toInt());
}
