#pragma once

#include <QString>

// A row is live (not in the trash) when its deleted_flag is 0 or was never
// set: stored files hold both, so every statement that skips trashed rows
// asks for both, in one of the two spellings below.
class LiveRows
{
public:
    LiveRows() = delete;

    // "(deleted_flag=0 or deleted_flag is null)", the column qualified by
    // alias ("ic" gives "ic.deleted_flag") when one is given.
    static QString condition(const char *alias = nullptr);
    // The same test written so that no index serves it, for statements that
    // must reach their rows through another index (a UID list, a parent)
    // rather than through the index of deleted_flag.
    static QString unindexedCondition(const char *alias = nullptr);
};
