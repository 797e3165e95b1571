#pragma once

#include <QString>

// The My Day window as the shell sees it. The window and its controller
// live in the panels above the shell; they hand the shell this much, so that
// the shell's commands reach the window without knowing its classes.
class MyDayWindow
{
public:
    virtual ~MyDayWindow();

    virtual void showMyDayView(const QString &preloadTaskList) = 0;
    virtual void hideMyDayView() = 0;
    virtual void toggleMyDayView(const QString &preloadTaskList) = 0;
    [[nodiscard]] virtual bool myDayViewIsVisible() const = 0;
};
