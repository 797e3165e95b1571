/*
 * Defines the logging category lcModelTasks, whose debug messages are off by default.
 */
#include "model/tasks/logging.h"

Q_LOGGING_CATEGORY(lcModelTasks, "kestrune.model.tasks", QtInfoMsg)
