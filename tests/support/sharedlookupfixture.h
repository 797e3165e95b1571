#pragma once

#include <QSqlDatabase>
#include <QString>

// The rows behind the lookups the task model and the library share:
// projects P ("Plan") > Sub and a joined project J (member rights 1); P
// shared with members; tasks T1, T2 (30 minutes) and M in P, T3 in Sub, T4 below T1;
// contexts K > K2; P and T1 linked to K. False and *error on a refused insert.
bool insertSharedLookupFixture(QSqlDatabase db, QString *error);
