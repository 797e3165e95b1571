// Going to a list from a node: the project, lane and context pills and the
// date pills of a node name a list; a click shows it. The request leaves a
// short moment after the click, so the click's own handling (selection,
// pill state) is over before the view changes under it, and a second click
// in that moment goes where the last one asked.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/commandsurfaces.h"

#include <QTimer>

#include <functional>
#include <utility>

namespace {
constexpr int kGoToDelayMs = 50;
constexpr int kGoToProjectTab = 1;
constexpr int kGoToContextTab = 2;

// Keeps target as the last one asked for, and hands it to go once the
// moment has passed; a later request within it takes its place.
void goLater(AIActionMapWidget *view, QString &pending, const QString &target,
             std::function<void(const QString &)> go)
{
    pending = target;
    QTimer::singleShot(kGoToDelayMs, view, [&pending, go = std::move(go)] {
        if (!pending.isEmpty())
            go(std::exchange(pending, QString()));
    });
}
} // namespace

void TaskViewTaskFace::goToProject(const QString &uid)
{
    goLater(&self(), self().m_commands->goToProjectUID, uid, [this](const QString &target) {
        selectLibraryTab(kGoToProjectTab);
        emit goToProjectRequested(target);
    });
}

void TaskViewTaskFace::goToContext(const QString &uid)
{
    goLater(&self(), self().m_commands->goToContextUID, uid, [this](const QString &target) {
        selectLibraryTab(kGoToContextTab);
        emit goToContextRequested(target);
    });
}

void TaskViewTaskFace::goToReviewNextStepsForDate(const QString &sqlDate)
{
    goLater(&self(), self().m_commands->goToDate, sqlDate,
            [this](const QString &target) { emit goToReviewNextStepsForDateRequested(target); });
}
