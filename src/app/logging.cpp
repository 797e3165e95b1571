/*
 * Defines the lcApp logging category, with debug messages off by default.
 */
#include "app/logging.h"

Q_LOGGING_CATEGORY(lcApp, "kestrune.app", QtInfoMsg)
