/*
 * Defines the log category of the cloud code; debug messages stay off by default.
 */
#include "sync/cloud/logging.h"

Q_LOGGING_CATEGORY(lcSyncCloud, "kestrune.sync.cloud", QtInfoMsg)
