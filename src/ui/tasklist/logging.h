#pragma once

#include <QLoggingCategory>

// The messages of the task list controller, "kestrune.ui.tasklist": its
// warnings (failures the program survives) and, when switched on
// (QT_LOGGING_RULES="kestrune.ui.tasklist.debug=true"), its notes on
// members that have no body yet.
Q_DECLARE_LOGGING_CATEGORY(lcTaskList)
