/*
 * Defines the panels' logging category; debug messages are off by default.
 */
#include "ui/panels/logging.h"

Q_LOGGING_CATEGORY(lcUiPanels, "kestrune.ui.panels", QtInfoMsg)
