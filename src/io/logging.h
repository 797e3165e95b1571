#pragma once

#include <QLoggingCategory>

// The messages of this library, "kestrune.io". Warnings (failures the program
// survives) are shown by default; its debug messages only when switched on
// (QT_LOGGING_RULES="kestrune.io.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcIo)
