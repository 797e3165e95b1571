/*
 * Defines the platform category; by default debug messages are off, info and above are on.
 */
#include "platform/logging.h"

Q_LOGGING_CATEGORY(lcPlatform, "kestrune.platform", QtInfoMsg)
