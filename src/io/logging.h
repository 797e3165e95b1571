#pragma once

#include <QLoggingCategory>

// The messages of this library, "kestrune.io".
Q_DECLARE_LOGGING_CATEGORY(lcIo)
