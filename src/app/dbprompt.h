#pragma once

#include "core/userprompt.h"

#include <QStringList>

// How storage reaches the user in the program: the modal QML dialogs of the
// main scene, the widget message box for questions asked outside it, and
// notices that wait until the main window exists. Tests answer through the
// dialogs' own script.
class DBPrompt : public UserPrompt
{
public:
    // Answers 0 for a scene dialog while there is no main scene.
    int ask(const Question &question) override;

    // Shown at once inside the main scene, else kept until showPendingNotices().
    void notify(const QString &text, const QString &informativeText) override;
    static void showPendingNotices();
    static QStringList pendingNotices();
};
