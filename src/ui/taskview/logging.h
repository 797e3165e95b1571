#pragma once

#include <QLoggingCategory>

// The messages of this library, "kestrune.ui.taskview". Warnings (failures the program
// survives) are shown by default; its debug messages only when switched on
// (QT_LOGGING_RULES="kestrune.ui.taskview.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcUiTaskview)

// The library dock's stored width alone, "kestrune.ui.taskview.dock": one
// line per width written, for a story that drags the dock's edge.
Q_DECLARE_LOGGING_CATEGORY(lcUiTaskviewDock)

// The category the controller's construction and pending edits log to,
// debug included (the same name as lcUiTaskview, which hides debug).
Q_DECLARE_LOGGING_CATEGORY(lcTaskView)
