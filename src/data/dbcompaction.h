#pragma once

#include <QSqlDatabase>

// Compacting the database file after rows were removed. SQLite rewrites the
// whole file to compact it, which takes seconds on a large file and holds
// the calling thread, so it runs only when free pages make up a real share
// of the file. A server database keeps its own free space (autovacuum) and
// is left alone.
class DBCompaction
{
public:
    DBCompaction() = delete;

    struct Result
    {
        bool ran = false;     // the file was rewritten
        bool ok = true;       // false when reading the page counts or compacting failed
        qint64 freePages = 0; // before compacting
        qint64 pages = 0;
    };

    // Compacts when at least minFreeShare of the file's pages are free.
    // Never inside an open transaction (compacting cannot run there).
    static Result compactIfWorthwhile(QSqlDatabase db, double minFreeShare = 0.25);
};
