#pragma once

#include "runningprogram.h"

#include <QJsonObject>
#include <QString>

// What the stories read off the window's visible-item dump.
namespace Story {

// The shown list's title; empty while no list shows.
inline QString listTitle(const QJsonObject &window)
{
    return RunningProgram::items(window, QStringLiteral("listTitle")).value(0).value(QStringLiteral("text")).toString();
}

inline bool titled(const QJsonObject &window, const QString &title)
{
    return !title.isEmpty() && listTitle(window) == title;
}

// The first shown entry of objectName whose text is text, or with any text
// when text is empty; empty when none shows.
inline QJsonObject named(const QJsonObject &window, const QString &objectName, const QString &text = QString())
{
    for (const QJsonObject &entry : RunningProgram::items(window, objectName)) {
        if (text.isEmpty() || entry.value(QStringLiteral("text")).toString() == text)
            return entry;
    }
    return {};
}

// The list row of the task titled title.
inline QJsonObject taskRow(const QJsonObject &window, const QString &title)
{
    return title.isEmpty() ? QJsonObject() : named(window, QStringLiteral("taskRowText"), title);
}

} // namespace Story
