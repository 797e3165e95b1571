/*
 * Defines the data code's log category, with debug messages off by default.
 */
#include "data/logging.h"

Q_LOGGING_CATEGORY(lcData, "kestrune.data", QtInfoMsg)
