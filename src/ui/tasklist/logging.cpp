/*
 * Defines the logging category that the header declares, exactly once.
 */
#include "ui/tasklist/logging.h"

Q_LOGGING_CATEGORY(lcTaskList, "kestrune.ui.tasklist")
