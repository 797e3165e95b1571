/*
 * Defines lcIo, whose debug messages are off unless logging rules enable them.
 */
#include "io/logging.h"

Q_LOGGING_CATEGORY(lcIo, "kestrune.io", QtInfoMsg)
