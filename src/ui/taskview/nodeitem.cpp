#include "ui/taskview/nodeitem.h"

#include "ui/taskview/logging.h"
#include "ui/taskview/qmlcall.h"

#include <QHash>
#include <QPair>
#include <QPersistentModelIndex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

namespace {

// The name of the context of a node's parts, by which they are found.
const QString kPartsContextName = QStringLiteral("nodePartsContext");

QQmlContext *contextOfParts(QQuickItem *parts)
{
    return parts ? parts->findChild<QQmlContext *>(kPartsContextName, Qt::FindDirectChildrenOnly) : nullptr;
}

// The node kept parts show, or last showed.
QObject *nodeOfParts(QQuickItem *parts)
{
    QQmlContext *context = contextOfParts(parts);
    return context ? context->contextProperty(QStringLiteral("root")).value<QObject *>() : nullptr;
}

// Frees a node's parts: their context first, which stops their bindings, so
// that none of them runs on a part the teardown already took apart.
void destroyParts(QQuickItem *parts)
{
    if (!parts)
        return;
    delete contextOfParts(parts);
    delete parts;
}

} // namespace

NodeItem::NodeItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

NodeItem::~NodeItem()
{
    // The parts it shows, and those it let go that no node took since, go
    // first: their bindings read the node as `root` from a context that
    // outlives it, and must not run while the node comes apart.
    destroyParts(m_parts);
    if (m_keptParts && nodeOfParts(m_keptParts) == this)
        destroyParts(m_keptParts);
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

// Parts that nodes let go, kept for the next nodes of the same engine that
// show: a scroll points made parts at another node rather than making new
// ones, which costs a map node several times as much. While kept, parts
// are in no scene and draw nothing, and belong to the engine rather than to
// a node, so that no look-up below a node finds them; the node they last
// showed frees them should it go first (see ~NodeItem).

// Enough for the nodes a scroll of a viewport or two lets go at once.
constexpr int kKeptPartsPerKind = 64;

using KeptParts = QVector<QPointer<QQuickItem>>;

// The kept parts of one kind in one engine, without those gone since with
// the node they last showed.
KeptParts &keptParts(QQmlEngine *engine, const QString &faceFile)
{
    static QHash<QPair<QQmlEngine *, QString>, KeptParts> kept;
    KeptParts &ofKind = kept[qMakePair(engine, faceFile)];
    ofKind.erase(std::remove(ofKind.begin(), ofKind.end(), QPointer<QQuickItem>()), ofKind.end());
    return ofKind;
}

// Names node in the context of its parts: "root", and the view its own
// context names "QtHandler", which the parts' own components may call.
void pointPartsAt(QQmlContext *partsContext, NodeItem *node, const QQmlContext *nodeContext)
{
    const QString handler = QStringLiteral("QtHandler");
    const QVariant view = nodeContext->contextProperty(handler);
    if (partsContext->contextProperty(handler) != view)
        partsContext->setContextProperty(handler, view);
    partsContext->setContextProperty(QStringLiteral("root"), QVariant::fromValue<QObject *>(node));
}

// Kept parts of this kind for node: those it let go itself when they are
// still kept (they show it as they are), others pointed at it, or null
// when none are kept.
QQuickItem *takeKeptParts(const QQmlContext *nodeContext, const QString &faceFile, NodeItem *node,
                          QQuickItem *own)
{
    KeptParts &kept = keptParts(nodeContext->engine(), faceFile);
    if (kept.isEmpty())
        return nullptr;
    const int itsOwn = own ? kept.indexOf(own) : -1;
    QQuickItem *parts = kept.takeAt(itsOwn >= 0 ? itsOwn : kept.size() - 1);
    // The bindings follow "root" to the new node before the parts join it,
    // so they never show another node's values in its place.
    if (itsOwn < 0)
        pointPartsAt(contextOfParts(parts), node, nodeContext);
    parts->setParent(node);
    parts->setParentItem(node);
    return parts;
}

// Keeps parts a node lets go; false when enough of their kind are kept.
bool keepParts(QQmlEngine *engine, const QString &faceFile, QQuickItem *parts)
{
    if (!engine || !contextOfParts(parts))
        return false;
    KeptParts &kept = keptParts(engine, faceFile);
    if (kept.size() >= kKeptPartsPerKind)
        return false;
    parts->setParentItem(nullptr);
    parts->setParent(engine);
    kept.append(parts);
    return true;
}

} // namespace

void NodeItem::showPartsFrom(const QString &faceFile)
{
    m_faceFile = faceFile;
    connect(this, &NodeItem::hasShownChanged, this, &NodeItem::matchPartsToShown);
}

void NodeItem::matchPartsToShown()
{
    QQmlContext *context = qmlContext(this);
    QQmlEngine *engine = context ? context->engine() : nullptr;
    if (!m_hasShown) {
        // Let go while the node is out of view and nothing in it is pressed,
        // edited or dragged (releaseParts), so it goes at once or is kept
        // for the next node that shows.
        if (QQuickItem *parts = m_parts.data()) {
            m_parts = nullptr;
            partsChanged();
            if (keepParts(engine, m_faceFile, parts))
                m_keptParts = parts;
            else
                destroyParts(parts);
        }
        return;
    }
    if (m_parts || !engine)
        return;
    // Parts it let go show it still unless another node took them since.
    QQuickItem *own = nodeOfParts(m_keptParts) == this ? m_keptParts.data() : nullptr;
    m_keptParts = nullptr;
    if (QQuickItem *kept = takeKeptParts(context, m_faceFile, this, own)) {
        m_parts = kept;
        partsChanged();
        // The pills are made by the view, not bound: parts another node let
        // go still hold its pills.
        if (kept != own)
            fillContextPills(true);
        return;
    }
    QQmlComponent *component = partsComponent(context, m_faceFile);
    if (!component)
        return;
    // A context of the parts' own, beside the node's rather than in it:
    // kept parts then show another node by pointing `root` at it.
    auto *partsContext = new QQmlContext(engine->rootContext());
    pointPartsAt(partsContext, this, context);
    QObject *made = component->beginCreate(partsContext);
    auto *parts = qobject_cast<QQuickItem *>(made);
    if (!parts) {
        delete made;
        delete partsContext;
        return;
    }
    partsContext->setObjectName(kPartsContextName);
    partsContext->setParent(parts);
    QQmlEngine::setObjectOwnership(parts, QQmlEngine::CppOwnership);
    parts->setParent(this);
    parts->setParentItem(this);
    component->completeCreate();
    m_parts = parts;
    partsChanged();
    fillContextPills(false);
}

void NodeItem::fillContextPills(bool clearOld)
{
    // A node whose parts are made after the view loaded its values (it has
    // its UID then) fills its context pills itself; a header has none.
    const bool task = !isHeader() && !m_itemUID.isEmpty();
    if (!task && !clearOld)
        return;
    setProperty("contextPillCount",
                callView(QStringLiteral("reloadContextsForNode"),
                         {QVariant::fromValue<QObject *>(this), task ? m_itemUID : QString(),
                          QStringLiteral("contextPillRect"), QStringLiteral("ALL"), true, false})
                    .toInt());
}
