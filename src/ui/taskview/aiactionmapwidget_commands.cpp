#include "ui/taskview/aiactionmapwidget.h"

#include "core/urlopener.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"
#include "ui/taskview/logging.h"

#include <QQuickItem>
#include <QSettings>
#include <QVariantMap>

int AIActionMapWidget::aidflag() const
{
    return m_aidflag;
}

void AIActionMapWidget::setAidflag(int aidflag)
{
    m_aidflag = aidflag;
}

int AIActionMapWidget::itemSorting() const
{
    return m_itemSorting;
}

int AIActionMapWidget::ribbonAIDFilterIconId() const
{
    return m_ribbonAIDFilterIconId;
}

QVariantList AIActionMapWidget::importPickerList() const
{
    const auto row = [](const QString &title, const QString &action) {
        return QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("action"), action}};
    };
    const QString separator = QStringLiteral("-");
    return {row(QStringLiteral("Import macOS Reminders..."),
                QStringLiteral("IMPORT_MACOS_REMINDERS")),
            row(separator, separator),
            row(QStringLiteral("Import Google Tasks..."), QStringLiteral("IMPORT_GOOGLE_TASKS")),
            row(separator, separator),
            row(tr("Import MindMap (.mm)..."), QStringLiteral("IMPORT_MM")),
            row(tr("Import MindMap (.mmap)..."), QStringLiteral("IMPORT_MMAP")),
            row(separator, separator),
            row(tr("Import from CSV File (.csv)..."), QStringLiteral("IMPORT_CSV"))};
}

AIActionDockContextMenuProxy *AIActionMapWidget::contextMenuProxy() const
{
    return m_contextMenuProxy;
}

AIProjectDockContextMenuProxy *AIActionMapWidget::libraryContextMenuProxy() const
{
    return m_libraryContextMenuProxy;
}

void AIActionMapWidget::setItemSorting(int order)
{
    m_itemSorting = order;
}

void AIActionMapWidget::updateRibbonAIDFilterIcon()
{
    if (m_aidflag == 0 || m_aidflag == 7)
        m_ribbonAIDFilterIconId = 0;
    else if (m_aidflag & 8)
        m_ribbonAIDFilterIconId = 1;
    else if (m_aidflag & 1)
        m_ribbonAIDFilterIconId = 2;
    else if (m_aidflag & 2)
        m_ribbonAIDFilterIconId = 3;
    else if (m_aidflag & 4)
        m_ribbonAIDFilterIconId = 4;
}

void AIActionMapWidget::importPickerSelectionChanged(const QString &action)
{
    if (action == QLatin1String("IMPORT_MACOS_REMINDERS"))
        emit importFromOSXReminderButtonPressed();
    else if (action == QLatin1String("IMPORT_GOOGLE_TASKS"))
        emit importFromGoogleTasksButtonPressed();
    else if (action == QLatin1String("IMPORT_MM"))
        emit importMindMapButtonPressed();
    else if (action == QLatin1String("IMPORT_MMAP"))
        emit importMindManagerMapButtonPressed();
    else if (action == QLatin1String("IMPORT_CSV"))
        emit importTaskListCSVButtonPressed();
}

void AIActionMapWidget::viewAsList(double scale)
{
    Q_UNUSED(scale)
    setMapStyle(TaskListStyle, false);
    emit requestReload();
}

void AIActionMapWidget::viewAsKanban(double scale)
{
    Q_UNUSED(scale)
    setMapStyle(KanbanStyle, false);
    emit requestReload();
}

void AIActionMapWidget::selectItemByUID(const QString &uid, bool edit)
{
    Q_UNUSED(edit)
    if (!m_model)
        return;
    // In the matrix a task stands in one quadrant: it is selected in the
    // panel whose list holds it.
    if (_mapStyle == EisenhowerStyle) {
        for (QQuickItem *panel : panels()) {
            auto *model = panel ? qobject_cast<ActionModel *>(panel->property("model").value<QObject *>()) : nullptr;
            const QModelIndex shown = model ? model->indexForUID(uid, QString()) : QModelIndex();
            if (shown.isValid()) {
                changeSelectionByIndex(QString(), shown, 0, panel->property("uid").toString(), panel);
                return;
            }
        }
        return;
    }
    const QModelIndex index = m_model->indexForUID(uid, QString());
    if (index.isValid())
        selectIndex(index);
}

void AIActionMapWidget::setContextMenuProxy(AIActionDockContextMenuProxy *proxy)
{
    m_contextMenuProxy = proxy;
}

void AIActionMapWidget::setLibraryContextMenuProxy(AIProjectDockContextMenuProxy *proxy)
{
    m_libraryContextMenuProxy = proxy;
}

QList<QObject *> AIActionMapWidget::focusActionPickerList() const
{
    standIn("focusActionPickerList");
    return {};
}

QList<QObject *> AIActionMapWidget::projectsActionPickerList() const
{
    standIn("projectsActionPickerList");
    return {};
}

QList<QObject *> AIActionMapWidget::contextsActionPickerList() const
{
    standIn("contextsActionPickerList");
    return {};
}
