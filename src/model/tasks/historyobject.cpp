/*
 * Stores the parameters of one history entry and announces changes to them. Each setter passes
 * through assign, which compares before it writes, so setting an equal value emits nothing. The
 * constructors fill the members directly and emit no signal.
 */
#include "model/tasks/historyobject.h"

namespace {

// Assigns and reports whether the value really changed.
template<typename T>
bool assign(T &member, const T &value)
{
    // For dates, equal means the same moment. A QDateTime for that moment in another time zone is
    // taken as unchanged, and the member keeps its old zone.
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

// The members take their starting values from the initialisers in the header.
HistoryObject::HistoryObject(QObject *parent)
    : QObject(parent)
{
}

// The text and the dates are taken by value and moved into the members, so a caller that passes
// temporaries pays for no extra copy.
HistoryObject::HistoryObject(QString selectionUID, int loadflag, int aidfilterPreset, int order,
                             QDateTime start, QDateTime end, int durationStart, int durationEnd,
                             QObject *parent)
    : QObject(parent)
    , m_selectionUID(std::move(selectionUID))
    , m_loadflag(loadflag)
    , m_aidfilterPreset(aidfilterPreset)
    , m_order(order)
    , m_start(std::move(start))
    , m_end(std::move(end))
    , m_durationStart(durationStart)
    , m_durationEnd(durationEnd)
{
}

void HistoryObject::setSelectionUID(const QString &selectionUID)
{
    if (assign(m_selectionUID, selectionUID))
        emit selectionUIDChanged();
}

void HistoryObject::setLoadFlag(int loadflag)
{
    if (assign(m_loadflag, loadflag))
        emit loadflagChanged();
}

void HistoryObject::setAidFilterPreset(int aidfilterPreset)
{
    if (assign(m_aidfilterPreset, aidfilterPreset))
        emit aidfilterPresetChanged();
}

void HistoryObject::setOrder(int order)
{
    if (assign(m_order, order))
        emit orderChanged();
}

void HistoryObject::setStart(const QDateTime &start)
{
    if (assign(m_start, start))
        emit startChanged();
}

void HistoryObject::setEnd(const QDateTime &end)
{
    if (assign(m_end, end))
        emit endChanged();
}

void HistoryObject::setDurationStart(int durationStart)
{
    if (assign(m_durationStart, durationStart))
        emit durationStartChanged();
}

void HistoryObject::setDurationEnd(int durationEnd)
{
    if (assign(m_durationEnd, durationEnd))
        emit durationEndChanged();
}
