#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// Where a tree build spends its wall time, by kind of work. Each bucket
// counts its outermost calls only, so work that calls itself (the sizing
// passes) is not counted twice. Pills are built while a node is made, so the
// node time includes them.
struct BuildProfile
{
    qint64 totalNs = 0;
    qint64 lookupsNs = 0;
    qint64 nodesNs = 0;
    qint64 pillsNs = 0;
    qint64 sizingNs = 0;

    struct Depths
    {
        int lookups = 0;
        int nodes = 0;
        int pills = 0;
        int sizing = 0;
    };
    Depths depths;

    void reset() { *this = BuildProfile(); }
};

// Adds the time of its scope to a bucket when it is the bucket's outermost one.
class BuildProfileClock
{
public:
    BuildProfileClock(qint64 &bucket, int &depth)
        : m_bucket(bucket)
        , m_depth(depth)
    {
        if (m_depth++ == 0)
            m_timer.start();
    }
    ~BuildProfileClock()
    {
        if (--m_depth == 0)
            m_bucket += m_timer.nsecsElapsed();
    }
    BuildProfileClock(const BuildProfileClock &) = delete;
    BuildProfileClock &operator=(const BuildProfileClock &) = delete;

private:
    qint64 &m_bucket;
    int &m_depth;
    QElapsedTimer m_timer;
};
