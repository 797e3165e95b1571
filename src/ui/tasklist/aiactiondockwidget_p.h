#pragma once

// What more than one family file of the task list controller shares and
// nothing outside src/ui/tasklist needs: the logging category and the reader
// of a stored number.

#include "ui/tasklist/logging.h"

#include <QSettings>
#include <QString>

namespace TaskListPrivate {

// A stored number; text or nothing reads as the fallback.
inline int intSetting(const QString &key, int fallback)
{
    bool ok = false;
    const int value = QSettings().value(key, fallback).toInt(&ok);
    return ok ? value : fallback;
}

} // namespace TaskListPrivate
