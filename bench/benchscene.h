#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

class AIActionMapWidget;
class ActionModel;
class QQmlApplicationEngine;
class QQuickWindow;

// What the view benchmarks share: the program's QML set-up, a window made
// from QML, waiting on the event loop, and the process's memory and load.
namespace BenchScene {

// The font, theme and QML types the program sets up before its first
// window, and the engine's import path.
void prepareQml(QQmlApplicationEngine &engine);

// prepareQml, then the window that qml makes; null when it makes none.
QQuickWindow *loadWindow(QQmlApplicationEngine &engine, const QByteArray &qml, const QUrl &url = QUrl());

// The program's own task-view container in a 1600 x 1000 window, loaded
// and shown, with a view bound to it, editable at scale 1. url names the
// window for QML's messages.
struct Container
{
    explicit Container(const QUrl &url);
    ~Container();

    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    // The list the view shows; the view goes first.
    std::unique_ptr<ActionModel> model;
    std::unique_ptr<AIActionMapWidget> view;
};

// How a wait ended, and its longest single return to the event loop.
struct Wait
{
    bool done = false;
    qint64 longestNs = 0;
};

// Runs the event loop until done() holds or ms have passed.
template<typename Condition>
Wait waitFor(Condition done, int ms)
{
    Wait wait;
    QElapsedTimer clock;
    clock.start();
    while (!(wait.done = done())) {
        if (clock.elapsed() > ms)
            return wait;
        // One pass of the event loop at a time: the condition is looked at
        // after each, as the program's own loop would answer the next event.
        // (QCoreApplication::processEvents with a time limit was seen to stay
        // away for seconds while a sliced build ran.)
        QElapsedTimer turn;
        turn.start();
        QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
        wait.longestNs = std::max(wait.longestNs, turn.nsecsElapsed());
    }
    return wait;
}

double residentMegabytes();
double peakMegabytes();
// A size field of a process's status ("VmRSS:", "VmHWM:") in MiB: this
// process's, or another's by its id; 0 once that process has ended.
double processMegabytes(const char *field, qint64 pid = 0);
// The peak resident size starts again from the present size.
void resetPeak();
// The one-minute load average.
double loadAverage();

} // namespace BenchScene
