/*
 * Defines the logging category of the library models; with QtInfoMsg as its threshold, debug
 * messages stay off unless a filter rule enables them.
 */
#include "model/library/logging.h"

Q_LOGGING_CATEGORY(lcModelLibrary, "kestrune.model.library", QtInfoMsg)
