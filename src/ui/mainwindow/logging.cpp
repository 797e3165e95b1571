/*
 * Defines the main window's log category; debug messages are off by default.
 */
#include "ui/mainwindow/logging.h"

Q_LOGGING_CATEGORY(lcUiMainwindow, "kestrune.ui.mainwindow", QtInfoMsg)
