/*
 * Defines the core log category, with debug messages off by default.
 */
#include "core/logging.h"

Q_LOGGING_CATEGORY(lcCore, "kestrune.core", QtInfoMsg)
