// Node lookup by UID (through the kept node index, and the board's cards in
// their lanes) and by row, the current task's node, UID and list, the
// inspector's values, the My Day panel and history
// requests, and pictures of the window.
// The bodies belong to the node interaction (nodeinteraction.h); the view's
// members at the end of the file hand on to them.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/inspectoritem.h"
#include "ui/taskview/panelitem.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/scenebuild.h"

#include "app/qmlnames.h"
#include "app/xaglobals.h"
#include "app/xaqmlhelper.h"
#include "app/xatheme.h"
#include "core/reserveduids.h"
#include "core/urlopener.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/nodeitem.h"

#include <QImage>
#include <QPair>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>
#include <QUrl>

using TaskViewPrivate::cellText;

namespace names = QmlNames::TaskView;

namespace {

QString uidOf(const QModelIndex &index)
{
    return index.sibling(index.row(), ActionModel::UidColumn).data().toString();
}

// Read once, when a node joins the scene. Items handed in from outside the
// node files (a stand-in a caller adds) may carry the UID as a plain
// property.
QString nodeUID(const QQuickItem *node)
{
    if (const NodeItem *item = NodeItem::from(node))
        return item->itemUID();
    return node ? node->property("itemUID").toString() : QString();
}

bool sameParentAndRow(const QModelIndex &a, const QModelIndex &b)
{
    return a.row() == b.row() && a.parent() == b.parent();
}

} // namespace

// ---- Node lookup ------------------------------------------------------------

void AIActionMapWidget::NodeInteraction::clearNodeLookup()
{
    m_view.m_nodeIndex.clear();
}

void AIActionMapWidget::NodeInteraction::addNodeToScene(QQuickItem *node)
{
    if (node)
        m_view.m_nodeIndex.append(node, nodeUID(node));
}

void AIActionMapWidget::NodeInteraction::addLaneToScene(QQuickItem *lane)
{
    if (lane)
        m_view._kanbanswimlanemap.append(lane);
}

void AIActionMapWidget::NodeInteraction::addPanelToScene(QQuickItem *panel)
{
    if (panel)
        m_view._dashboardframemap.append(panel);
}

QQuickItem *AIActionMapWidget::NodeInteraction::kanbanCardForUID(const QString &uid) const
{
    // The board's cards live in its lanes, not in the node list.
    for (QQuickItem *lane : m_view._kanbanswimlanemap) {
        if (!lane)
            continue;
        QQuickItem *content = lane->findChild<QQuickItem *>(QLatin1String(names::swimLaneContent));
        if (!content)
            continue;
        for (QObject *child : content->children()) {
            auto *card = qobject_cast<QQuickItem *>(child);
            if (card && nodeUID(card) == uid)
                return card;
        }
    }
    return nullptr;
}

QQuickItem *AIActionMapWidget::NodeInteraction::nodeInSwimLaneForUID(const QString &swimLaneUID, const QString &nodeUID) const
{
    for (QQuickItem *lane : m_view._kanbanswimlanemap) {
        if (!lane || lane->property("uid").toString() != swimLaneUID)
            continue;
        QQuickItem *content = lane->findChild<QQuickItem *>(QLatin1String(names::swimLaneContent));
        if (!content)
            return nullptr;
        for (QQuickItem *card : content->childItems()) {
            if (NodeItem::uidOf(card) == nodeUID)
                return card;
        }
        return nullptr;
    }
    return nullptr;
}

bool AIActionMapWidget::NodeInteraction::isEditing() const
{
    if (m_textEditStandIn.stated)
        return m_textEditStandIn.editing;
    // The node of the current task, found the way the style shows it: on
    // the board in the lanes, in the panels within the selected panel
    // (a dashboard can show a task in several), elsewhere by UID.
    const QModelIndex index = m_view.currentIndex();
    if (!index.isValid())
        return false;
    const QString uid = uidOf(index);
    QQuickItem *node = nullptr;
    if (showsPanels()) {
        if (const QQuickItem *panel = m_view.currentPanel()) {
            const QString panelUID = PanelItem::uidOf(panel);
            const int loadflag = PanelItem::loadflagOf(panel);
            for (QQuickItem *candidate : m_view._nodemap) {
                if (candidate && nodeUID(candidate) == uid
                    && NodeItem::panelUidOf(candidate) == panelUID
                    && NodeItem::loadflagOf(candidate) == loadflag) {
                    node = candidate;
                    break;
                }
            }
        } else {
            node = m_view.madeNodeForUID(uid);
        }
    } else {
        // A row still to be made is not being edited.
        node = m_view.madeNodeForUID(uid);
    }
    // Without a current node the inspector's own editing does not count.
    if (!node)
        return false;
    if (NodeItem::isEditingNode(node))
        return true;
    const QQuickItem *inspector = m_view.sceneItem(names::inspector);
    return InspectorItem::isEditingIn(inspector);
}

QQuickItem *AIActionMapWidget::SceneBuild::madeNodeForUID(const QString &uid) const
{
    if (m_view._mapStyle == KanbanStyle)
        return m_view.m_interaction->kanbanCardForUID(uid);
    return m_view.m_nodeIndex.find(uid);
}

// ---- The current task's node -------------------------------------------------

QString AIActionMapWidget::NodeInteraction::currentUID() const
{
    if (m_view._mapStyle != KanbanStyle) {
        if (const QQuickItem *node = currentItem())
            return NodeItem::uidOf(node);
    }
    // A view without nodes (before its scene is built) still has a current row.
    const QModelIndex index = m_view.currentIndex();
    return index.isValid() ? cellText(index, ActionModel::UidColumn, Qt::DisplayRole) : QString();
}

QString AIActionMapWidget::NodeInteraction::currentProjectUID() const
{
    return m_view.m_currentProjectUID;
}

QQuickItem *AIActionMapWidget::NodeInteraction::nodeForIndex(const QModelIndex &index, const QString &panelUID,
                                                             int loadflag) const
{
    if (!index.isValid())
        return nullptr;
    if (m_view._mapStyle == KanbanStyle) {
        for (QQuickItem *lane : m_view._kanbanswimlanemap) {
            QQuickItem *content = lane ? lane->findChild<QQuickItem *>(QStringLiteral("swimLaneContent_")) : nullptr;
            if (!content)
                continue;
            for (QQuickItem *card : content->childItems()) {
                const QModelIndex cardIndex = TaskViewPrivate::nodeModelIndex(card);
                if (cardIndex.isValid() && cardIndex.model() == index.model() && sameParentAndRow(cardIndex, index))
                    return card;
            }
        }
        return nullptr;
    }
    const bool panels = showsPanels();
    const QList<QQuickItem *> candidates = m_view.m_nodeIndex.nodesAtRow(index);
    for (QQuickItem *node : candidates) {
        if (!node)
            continue;
        if (panels
            && (NodeItem::panelUidOf(node) != panelUID || NodeItem::loadflagOf(node) != loadflag))
            continue;
        const QModelIndex nodeIndex = TaskViewPrivate::nodeModelIndex(node);
        if (nodeIndex.isValid() && nodeIndex.row() == index.row() && nodeIndex.internalId() == index.internalId())
            return node;
    }
    return nullptr;
}

QQuickItem *AIActionMapWidget::NodeInteraction::currentItem() const
{
    if (m_view._mapStyle == KanbanStyle) {
        if (m_view._kanbanLastSelectionUID.isEmpty() || m_view._kanbanLastSelectionSwimLaneUID.isEmpty())
            return nullptr;
        return nodeInSwimLaneForUID(m_view._kanbanLastSelectionSwimLaneUID, m_view._kanbanLastSelectionUID);
    }
    const QModelIndex index = m_view.currentIndex();
    if (!index.isValid())
        return nullptr;
    QString panelUID;
    int loadflag = 0;
    if (showsPanels()) {
        panelUID = m_view.currentPanelUID();
        loadflag = PanelItem::loadflagOf(m_view.currentPanel());
    }
    return nodeForIndex(index, panelUID, loadflag);
}

// ---- Inspector ----------------------------------------------------------------

bool AIActionMapWidget::NodeInteraction::featureCheckInPlacePickerEnabled() const
{
    return QSettings().value(QStringLiteral("itemValueSelectionUIStyle"), 0).toInt() == 1;
}

void AIActionMapWidget::NodeInteraction::loadInspectorValues()
{
    if (!m_view._sceneRoot)
        return;
    QQuickItem *inspector = m_view.sceneItem(names::inspector);
    if (!inspector)
        return;
    inspector->setProperty(names::useInPlacePickers, featureCheckInPlacePickerEnabled());

    QModelIndex chosen;
    switch (m_view._mapStyle) {
    case DashboardStyle:
    case EisenhowerStyle:
        if (QItemSelectionModel *selection = PanelItem::selectionOf(m_view.currentPanel()))
            chosen = selection->currentIndex();
        break;
    case KanbanStyle:
        chosen = m_view._kanbanCurrentIndex;
        break;
    default:
        if (m_view._selectionModel) {
            const QModelIndexList rows = m_view._selectionModel->selectedRows(0);
            if (rows.size() == 1)
                chosen = rows.constFirst();
        }
        break;
    }
    // With nothing or several tasks selected the inspector keeps what it
    // shows; so it does on a section or group header, which is no task.
    if (chosen.isValid()
        && !ReservedUids::isReservedUid(chosen.sibling(chosen.row(), ActionModel::UidColumn).data().toString()))
        m_view.loadValuesInNode(inspector, QString(), chosen, true);
}

void AIActionMapWidget::NodeInteraction::editInspectorTitle()
{
    // Noted like the stand-ins' calls: the add commands' tests watch for it.
    m_view.m_recordedCalls.append(QStringLiteral("editInspectorTitle"));
    QTimer::singleShot(1, &m_view, [this] { _editInspectorTitle(); });
}

void AIActionMapWidget::NodeInteraction::_editInspectorTitle()
{
    if (!m_view.isTaskInspectorVisible())
        return;
    if (QQuickItem *inspector = m_view.sceneItem(names::inspector))
        QMetaObject::invokeMethod(inspector, names::editTitle);
}

void AIActionMapWidget::NodeInteraction::inspectorStatusChanged(bool display)
{
    QSettings().setValue(QStringLiteral("SideBarInspectorVisible"), display);
}

// ---- History and the My Day panel --------------------------------------------

void AIActionMapWidget::NodeInteraction::goToPrevInHistory()
{
    emit m_view.reloadPrevFromHistory();
}

void AIActionMapWidget::NodeInteraction::goToNextInHistory()
{
    emit m_view.reloadNextFromHistory();
}

void AIActionMapWidget::NodeInteraction::toggleMyDayPanel()
{
    QTimer::singleShot(50, &m_view, [this] { _toggleMyDayPanel(); });
}

void AIActionMapWidget::NodeInteraction::viewMyDayPanel()
{
    QTimer::singleShot(50, &m_view, [this] { _viewMyDayPanel(); });
}

void AIActionMapWidget::NodeInteraction::hideMyDayPanel()
{
    QTimer::singleShot(50, &m_view, [this] { _hideMyDayPanel(); });
}

void AIActionMapWidget::NodeInteraction::_toggleMyDayPanel()
{
    XAQMLHelper().toggleMyDayView();
    updateNativeStatusBarColor();
}

void AIActionMapWidget::NodeInteraction::_viewMyDayPanel()
{
    // The My Day overlay sets its own status-bar colour when it opens.
    XAQMLHelper().showMyDayView();
}

void AIActionMapWidget::NodeInteraction::_hideMyDayPanel()
{
    XAQMLHelper().hideMyDayView();
    updateNativeStatusBarColor();
}

void AIActionMapWidget::NodeInteraction::updateNativeStatusBarColor()
{
    const XATheme *theme = xaTheme();
    if (!theme)
        return;
    const XAQMLHelper helper;
    if (helper.myDayViewIsVisible())
        theme->loadNativeStatusBarColorForMyDayView();
    else if (helper.settingsViewIsVisible())
        theme->loadNativeStatusBarColorForSettingsView();
    else
        theme->loadNativeStatusBarColorForContentView(m_view._topBarDark);
}

int AIActionMapWidget::NodeInteraction::dayPickerMaxDelta() const
{
    // Today's entry in the review-date tumbler, which runs 700 days either way.
    return 700;
}

// ---- Pictures of the window ---------------------------------------------------

bool AIActionMapWidget::NodeInteraction::grabWindowToFile(const QString &path, QString *errorString)
{
    auto fail = [&](const QString &reason) {
        qCWarning(lcUiTaskview) << "Window picture not written:" << path << reason;
        if (errorString)
            *errorString = reason;
        return false;
    };
    // The window that shows the task view; before the scene exists, the
    // main QML root (a window, or an item that names its window).
    QQuickWindow *window = m_view._sceneRoot ? m_view._sceneRoot->window() : nullptr;
    if (!window) {
        QObject *root = qmlRootItem();
        window = qobject_cast<QQuickWindow *>(root);
        if (!window)
            if (auto *item = qobject_cast<QQuickItem *>(root))
                window = item->window();
    }
    if (!window)
        return fail(AIActionMapWidget::tr("There is no window to take a picture of."));
    // The picture shows the window's content, not the menu that asked for it
    // nor any other pop-up of the moment: the layer of pop-ups is left out of
    // this one frame.
    QList<QPair<QPointer<QQuickItem>, qreal>> popupLayers;
    if (QQuickItem *content = window->contentItem()) {
        for (QQuickItem *child : content->childItems()) {
            if (child->inherits("QQuickOverlay")) {
                popupLayers.append({child, child->opacity()});
                child->setOpacity(0);
            }
        }
    }
    const QImage picture = window->grabWindow();
    for (const auto &layer : qAsConst(popupLayers))
        if (layer.first)
            layer.first->setOpacity(layer.second);
    if (picture.isNull())
        return fail(AIActionMapWidget::tr("The window could not be captured."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (!picture.save(&file, "PNG") || !file.commit())
        return fail(file.errorString().isEmpty() ? AIActionMapWidget::tr("The picture could not be written.")
                                                 : file.errorString());
    // A local file URL: a name with '#', '?' or '%' stays one file name.
    if (!UrlOpener::instance()->openUrl(QUrl::fromLocalFile(path)))
        qCWarning(lcUiTaskview) << "No application opened" << path;
    return true;
}

void AIActionMapWidget::NodeInteraction::_grabToFileCompleted(const QString &filePath)
{
    if (filePath.isEmpty())
        return;
    if (!UrlOpener::instance()->openUrl(QUrl::fromLocalFile(filePath)))
        qCWarning(lcUiTaskview) << "No application opened" << filePath;
}

// ---- What the view hands on ----------------------------------------------------

void TaskViewInteractionFace::addNodeToScene(QQuickItem *node)
{
    self().m_interaction->addNodeToScene(node);
}

void TaskViewInteractionFace::addLaneToScene(QQuickItem *lane)
{
    self().m_interaction->addLaneToScene(lane);
}

void TaskViewInteractionFace::addPanelToScene(QQuickItem *panel)
{
    self().m_interaction->addPanelToScene(panel);
}

QQuickItem *TaskViewInteractionFace::nodeInSwimLaneForUID(const QString &swimLaneUID, const QString &nodeUID) const
{
    return self().m_interaction->nodeInSwimLaneForUID(swimLaneUID, nodeUID);
}

bool TaskViewInteractionFace::featureCheckInPlacePickerEnabled() const
{
    return self().m_interaction->featureCheckInPlacePickerEnabled();
}

void TaskViewInteractionFace::loadInspectorValues()
{
    self().m_interaction->loadInspectorValues();
}

void TaskViewInteractionFace::editInspectorTitle()
{
    self().m_interaction->editInspectorTitle();
}

void TaskViewInteractionFace::inspectorStatusChanged(bool display)
{
    self().m_interaction->inspectorStatusChanged(display);
}

void TaskViewInteractionFace::goToPrevInHistory()
{
    self().m_interaction->goToPrevInHistory();
}

void TaskViewInteractionFace::goToNextInHistory()
{
    self().m_interaction->goToNextInHistory();
}

void TaskViewInteractionFace::toggleMyDayPanel()
{
    self().m_interaction->toggleMyDayPanel();
}

void TaskViewInteractionFace::hideMyDayPanel()
{
    self().m_interaction->hideMyDayPanel();
}

int TaskViewInteractionFace::dayPickerMaxDelta() const
{
    return self().m_interaction->dayPickerMaxDelta();
}

bool TaskViewInteractionFace::grabWindowToFile(const QString &path, QString *errorString)
{
    return self().m_interaction->grabWindowToFile(path, errorString);
}

void TaskViewInteractionFace::_grabToFileCompleted(const QString &filePath)
{
    self().m_interaction->_grabToFileCompleted(filePath);
}

QQuickItem *TaskViewInteractionFace::madeNodeForUID(const QString &uid) const
{
    return self().m_build->madeNodeForUID(uid);
}
