// The back and forward history of the lists the user has shown: each load
// adds an entry, and going back or forward loads the entry's list again,
// with the library on the tab that lists it.

#include "ui/tasklist/aiactiondockwidget.h"

#include "core/reserveduids.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/historyobject.h"

namespace {
// Each direction keeps the last lists shown, the one on screen included.
constexpr int kHistoryDepth = 11;
} // namespace

void AIActionDockWidget::addToHistory(const QString &selectionUID, int loadflag,
                                      int aidfilterPreset, int order, const QDateTime &start,
                                      const QDateTime &end, int durationstart, int durationend)
{
    if (selectionUID.isEmpty() || selectionUID == ReservedUids::kContexts)
        return;
    // A list shown on the way to this one was no place the user went to.
    if (m_historyStepStart >= 0 && m_backHistory.size() > m_historyStepStart)
        delete m_backHistory.takeLast();
    // Another filter, sort or window on the list on screen is the same place.
    if (!m_backHistory.isEmpty() && m_backHistory.last()->selectionUID() == selectionUID)
        return;
    // The forward entries stay: a new list does not close the way forward.
    m_backHistory.append(new HistoryObject(selectionUID, loadflag, aidfilterPreset, order, start,
                                           end, durationstart, durationend, nullptr));
}

void AIActionDockWidget::beginHistoryStep()
{
    m_historyStepStart = m_backHistory.size();
}

void AIActionDockWidget::endHistoryStep()
{
    m_historyStepStart = -1;
    updateHistoryStatus();
}

void AIActionDockWidget::updateHistoryStatus()
{
    // Entries trimmed here are in neither list any more, so nothing else
    // refers to them.
    while (m_backHistory.size() > kHistoryDepth)
        delete m_backHistory.takeFirst();
    while (m_forwardHistory.size() > kHistoryDepth)
        delete m_forwardHistory.takeFirst();
    m_view->setPrevHistoryCount(m_backHistory.size());
    m_view->setNextHistoryCount(m_forwardHistory.size());
}

void AIActionDockWidget::reloadPrevFromHistory()
{
    if (m_backHistory.size() < 2)
        return;
    m_forwardHistory.append(m_backHistory.takeLast());
    // The reload offers the entry's list again, which is already last.
    loadFromHistoryObject(m_backHistory.last());
}

void AIActionDockWidget::reloadNextFromHistory()
{
    if (m_forwardHistory.isEmpty())
        return;
    // The reload records the list anew at the end of the back history, so
    // the entry taken off here is referred to by nothing afterwards.
    HistoryObject *entry = m_forwardHistory.takeLast();
    loadFromHistoryObject(entry);
    delete entry;
}

void AIActionDockWidget::recordShownList(const QString &selectionUID, int loadflag, int aidfilterPreset, int order,
                                         const QDateTime &start, const QDateTime &end, int durationstart,
                                         int durationend)
{
    addToHistory(selectionUID, loadflag, aidfilterPreset, order, start, end, durationstart, durationend);
    updateHistoryStatus();
}

void AIActionDockWidget::loadFromHistoryObject(HistoryObject *entry)
{
    if (!entry)
        return;
    showLibraryTabListing(entry->selectionUID());
    reloadItemsBySelection(entry->selectionUID(), false, entry->loadflag(),
                           entry->aidfilterPreset(), entry->order(), QString(), 0);
}

void AIActionDockWidget::showLibraryTabListing(const QString &uid)
{
    // The library highlights the list on screen: going back to a list that
    // another tab lists turns to that tab, so the highlight shows. A tab
    // that lists it already stays.
    const QList<ProjectListModel *> tabs{m_view->focusModel(), m_view->projectModel(), m_view->contextModel()};
    const auto lists = [&](int tab) {
        ProjectListModel *model = tabs.value(tab);
        return model && model->indexForUID(uid).isValid();
    };
    if (lists(m_view->libraryTab()))
        return;
    for (int tab = 0; tab < tabs.size(); ++tab) {
        if (lists(tab)) {
            m_view->selectLibraryTab(tab);
            return;
        }
    }
}

QStringList AIActionDockWidget::backHistoryUIDs() const
{
    QStringList uids;
    for (const HistoryObject *entry : m_backHistory)
        uids.append(entry->selectionUID());
    return uids;
}

QStringList AIActionDockWidget::forwardHistoryUIDs() const
{
    QStringList uids;
    for (const HistoryObject *entry : m_forwardHistory)
        uids.append(entry->selectionUID());
    return uids;
}

QList<HistoryObject *> AIActionDockWidget::historyEntries() const
{
    return m_backHistory + m_forwardHistory;
}
