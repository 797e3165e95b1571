#pragma once

#include "model/tasks/actionmodel.h"

#include <memory>

// The 23 view parameters of a task model with the values most lists use;
// a test names only what its view changes:
//   ViewParams{"P"}.sort(4).withRecentlyCompleted().build(db)
struct ViewParams
{
    explicit ViewParams(const QString &viewUid = QString(), int viewType = 0)
        : uid(viewUid)
        , loadflag(viewType)
    {
    }

    QString uid;
    int loadflag = 0;
    QString search;
    QDateTime from;
    QDateTime till;
    int aidflag = 7;
    int completedflag = 1;
    int flat = 0;
    QString scopeProject;
    QString scopeContext;
    int sortOrder = 0;
    int authenticationLevel = 5;
    int subfolders = 0;
    int reviewScope = 7;
    int durationMin = -1;
    int durationMax = -1;
    int repeatTemplates = 0;
    bool recentlyCompleted = false;
    QString lane;
    int rowLimit = -1;
    QMap<QString, int> searchFilters;
    int grouping = 0;

    ViewParams &type(int value) { loadflag = value; return *this; }
    ViewParams &sort(int value) { sortOrder = value; return *this; }
    ViewParams &completed(int value) { completedflag = value; return *this; }
    ViewParams &withRecentlyCompleted() { recentlyCompleted = true; return *this; }
    ViewParams &window(const QDateTime &start, const QDateTime &end)
    {
        from = start;
        till = end;
        return *this;
    }

    // The model, loaded when the UID is not empty.
    std::unique_ptr<ActionModel> build(QSqlDatabase db) const;
};

// The loaded tree, one row a line, indented by depth: a task row as its UID,
// a header row as "[" + its UID + " " + its project column + "] " + its name,
// an occurrence row as its UID + " @ " + its repeat date.
QStringList dumpTree(const ActionModel &model);
