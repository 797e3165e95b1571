/*
 * Defines three logging categories; two are silent below info level by default.
 */
#include "ui/taskview/logging.h"

Q_LOGGING_CATEGORY(lcUiTaskview, "kestrune.ui.taskview", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUiTaskviewDock, "kestrune.ui.taskview.dock", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTaskView, "kestrune.ui.taskview")
