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

int AIActionMapWidget::currentFilterIndex() const
{
    return m_scopeFilterIndex;
}

int AIActionMapWidget::currentFilterSelector() const
{
    return m_scopeFilterSelector;
}

QString AIActionMapWidget::projectFilterUID(int index) const
{
    return m_projectFilterUIDs.value(index);
}

QString AIActionMapWidget::contextFilterUID(int index) const
{
    return m_contextFilterUIDs.value(index);
}

QMap<QString, int> AIActionMapWidget::searchFilterMap() const
{
    return m_searchFilters;
}

int AIActionMapWidget::searchFilterLimit() const
{
    return m_searchFilterLimit;
}

int AIActionMapWidget::pickerbarSelection() const
{
    return m_pickerbarSelection;
}

QString AIActionMapWidget::pickerbarCalendarSelection() const
{
    return _pickerbarCalendarDTS;
}

bool AIActionMapWidget::isSearchActive() const
{
    return m_searchActive;
}

bool AIActionMapWidget::isEnabled(AIActionBarButton button) const
{
    return m_buttonEnabled.value(button, true);
}

bool AIActionMapWidget::isChecked(AIActionBarButton button) const
{
    return m_buttonChecked.value(button, false);
}

AIActionDockContextMenuProxy *AIActionMapWidget::contextMenuProxy() const
{
    return m_contextMenuProxy;
}

AIProjectDockContextMenuProxy *AIActionMapWidget::libraryContextMenuProxy() const
{
    return m_libraryContextMenuProxy;
}

void AIActionMapWidget::setScopeBarChoice(int selector, int index)
{
    m_scopeFilterSelector = selector;
    m_scopeFilterIndex = index;
}

void AIActionMapWidget::setScopeBarUIDLists(const QStringList &projectUIDs,
                                            const QStringList &contextUIDs)
{
    m_projectFilterUIDs = projectUIDs;
    m_contextFilterUIDs = contextUIDs;
}

void AIActionMapWidget::setSearchFilterMap(const QMap<QString, int> &filters)
{
    m_searchFilters = filters;
}

void AIActionMapWidget::setSearchFilterLimit(int limit)
{
    m_searchFilterLimit = limit;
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

void AIActionMapWidget::focusSearchField()
{
    standIn("focusSearchField");
}


void AIActionMapWidget::startSearch()
{
    standIn("startSearch");
}

void AIActionMapWidget::qmlExitButtonPressed()
{
    standIn("qmlExitButtonPressed");
}

void AIActionMapWidget::deactivateSearch()
{
    m_searchActive = false;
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

void AIActionMapWidget::setPickerbarExpanded(bool expanded)
{
    Q_UNUSED(expanded)
    standIn("setPickerbarExpanded");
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

void AIActionMapWidget::showHelpOverlay()
{
    standIn("showHelpOverlay");
}

void AIActionMapWidget::setContextMenuProxy(AIActionDockContextMenuProxy *proxy)
{
    m_contextMenuProxy = proxy;
}

void AIActionMapWidget::setLibraryContextMenuProxy(AIProjectDockContextMenuProxy *proxy)
{
    m_libraryContextMenuProxy = proxy;
}

void AIActionMapWidget::reloadCalendarBar()
{
    standIn("reloadCalendarBar");
}

void AIActionMapWidget::reloadDurationBar()
{
    standIn("reloadDurationBar");
}

void AIActionMapWidget::setPickerbarSelection(int index)
{
    m_pickerbarSelection = index;
    _pickerbarDateIndex = index;
    _pickerbarDurationIndex = index;
    _pickerbarCalendarDTS.clear();
}

void AIActionMapWidget::setPickerBarSelectionByDate(const QDateTime &start, const QDateTime &end)
{
    int found = -1;
    if (m_calendarBar) {
        for (int i = 0; i < m_calendarBar->count(); ++i) {
            const CalendarBarObject *bucket = m_calendarBar->at(i);
            if (bucket->start() == start && bucket->end() == end) {
                found = i;
                break;
            }
        }
    }
    m_pickerbarSelection = found;
}

void AIActionMapWidget::setPickerBarSelectionByDuration(int lower, int upper)
{
    int found = -1;
    if (m_durationBar) {
        for (int i = 0; i < m_durationBar->count(); ++i) {
            const CalendarBarObject *bucket = m_durationBar->at(i);
            if (bucket->duration() == lower && bucket->durationEnd() == upper) {
                found = i;
                break;
            }
        }
    }
    m_pickerbarSelection = found;
}

void AIActionMapWidget::pickerbarCalendarSelectionChanged(const QString &dts)
{
    _pickerbarCalendarDTS = dts;
    emit reloadByDateBarSelection();
}

void AIActionMapWidget::setEnabled(AIActionBarButton button, bool enabled)
{
    m_buttonEnabled.insert(button, enabled);
}

void AIActionMapWidget::setChecked(AIActionBarButton button, bool checked)
{
    m_buttonChecked.insert(button, checked);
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
