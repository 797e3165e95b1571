#include "ui/taskview/logging.h"

Q_LOGGING_CATEGORY(lcUiTaskview, "kestrune.ui.taskview", QtInfoMsg)
