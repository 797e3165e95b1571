// Going to a list from a node: the project, lane and context pills and the
// date pills of a node name a list; a click shows it. The request leaves a
// short moment after the click, so the click's own handling (selection,
// pill state) is over before the view changes under it, and a second click
// in that moment goes where the last one asked.
#include "ui/taskview/aiactionmapwidget.h"

#include <QTimer>

#include <utility>

namespace {
constexpr int kGoToDelayMs = 50;
constexpr int kGoToProjectTab = 1;
constexpr int kGoToContextTab = 2;
} // namespace

void AIActionMapWidget::goToProject(const QString &uid)
{
    _goToProjectUID = uid;
    QTimer::singleShot(kGoToDelayMs, this, [this] {
        if (_goToProjectUID.isEmpty())
            return;
        const QString uid = std::exchange(_goToProjectUID, QString());
        selectLibraryTab(kGoToProjectTab);
        emit goToProjectRequested(uid);
    });
}

void AIActionMapWidget::goToContext(const QString &uid)
{
    _goToContextUID = uid;
    QTimer::singleShot(kGoToDelayMs, this, [this] {
        if (_goToContextUID.isEmpty())
            return;
        const QString uid = std::exchange(_goToContextUID, QString());
        selectLibraryTab(kGoToContextTab);
        emit goToContextRequested(uid);
    });
}

void AIActionMapWidget::goToReviewNextStepsForDate(const QString &sqlDate)
{
    _goToDate = sqlDate;
    QTimer::singleShot(kGoToDelayMs, this, [this] {
        if (_goToDate.isEmpty())
            return;
        emit goToReviewNextStepsForDateRequested(std::exchange(_goToDate, QString()));
    });
}
