#pragma once

#include "runningprogram.h"
#include "support/screen/screencheck.h"

#include <QJsonObject>
#include <QRect>
#include <QString>

#include <functional>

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

// The tick of a task's box is drawn while the task is completed.
inline bool ticked(const QJsonObject &window, const QString &text)
{
    const QJsonObject row = taskRow(window, text);
    return !row.isEmpty() && !RunningProgram::itemInRowOf(window, QStringLiteral("checkboxImage"), row).isEmpty();
}

// A stored completion moment, as the library file holds it: empty for an
// open task, a moment with its zone for a completed one.
inline bool isOpen(const QString &value)
{
    return value == QLatin1String("NULL");
}

inline bool isCompleted(const QString &value)
{
    return value.size() >= 11 && value.endsWith(QLatin1String("+0000"));
}

// From the inbox of a fresh start, through the library's project tab, to
// the project named project: the window once its list shows and ready()
// holds of it; empty, with what never showed in failure, when it did not.
inline QJsonObject openProject(RunningProgram &program, const QString &project,
                               const std::function<bool(const QJsonObject &)> &ready, QString *failure)
{
    QJsonObject window = program.mainWindowWhen([](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Inbox"))
               && !RunningProgram::items(shown, QStringLiteral("libraryTabProjectText")).isEmpty();
    });
    if (window.isEmpty()
        || !RunningProgram::click(window, RunningProgram::items(window, QStringLiteral("libraryTabProjectText")).first())) {
        *failure = QStringLiteral("the inbox never showed");
        return {};
    }
    window = program.mainWindowWhen(
        [&](const QJsonObject &shown) { return !RunningProgram::itemWithText(shown, project).isEmpty(); });
    if (window.isEmpty() || !RunningProgram::click(window, RunningProgram::itemWithText(window, project))) {
        *failure = QStringLiteral("the project tab never listed %1").arg(project);
        return {};
    }
    window = program.mainWindowWhen([&](const QJsonObject &shown) { return titled(shown, project) && ready(shown); });
    if (window.isEmpty())
        *failure = QStringLiteral("%1 never showed its tasks").arg(project);
    return window;
}

// The window once the first entry named objectName lies inside it: the
// wheel turns over the entry's column (the inspector is taller than a small
// window) until it does. Empty when it never came into view.
inline QJsonObject scrolledIntoView(RunningProgram &program, QJsonObject window, const QString &objectName)
{
    const auto inView = [&](const QJsonObject &shown) {
        const QJsonObject entry = RunningProgram::items(shown, objectName).value(0);
        return !entry.isEmpty()
               && QRect(QPoint(0, 0), RunningProgram::frameOf(shown).size()).contains(RunningProgram::rectOf(entry));
    };
    for (int turn = 0; turn < 20 && !window.isEmpty(); ++turn) {
        const QJsonObject entry = RunningProgram::items(window, objectName).value(0);
        const QRect frame = RunningProgram::frameOf(window);
        if (inView(window)) {
            // The column may still be settling from the change before (a
            // panel growing, a list filling): the entry is taken where it
            // rests, as a user's eye would find it.
            const QJsonObject rested = program.mainWindowAtRest(
                [&](const QJsonObject &shown) { return RunningProgram::items(shown, objectName).value(0); });
            if (rested.isEmpty() || inView(rested))
                return rested;
            window = rested;
            continue;
        }
        if (kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                     window.value(QStringLiteral("windowId")).toString(),
                                     QString::number(RunningProgram::rectOf(entry).center().x()),
                                     QString::number(frame.height() / 2)})
                != 0
            || kestrune::test::xdotool({QStringLiteral("click"), QStringLiteral("5")}) != 0)
            return {};
        window = program.mainWindowAtRest([&](const QJsonObject &shown) {
            const QJsonObject now = RunningProgram::items(shown, objectName).value(0);
            return RunningProgram::rectOf(now) != RunningProgram::rectOf(entry) ? now : QJsonObject();
        });
    }
    return {};
}

} // namespace Story
