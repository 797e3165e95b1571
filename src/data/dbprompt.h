#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// How the database code reaches the user: the modal questions of the main
// scene, the widget message box for questions asked outside it, and notices
// that wait until the main window exists.
class DBPrompt
{
public:
    enum class Kind {
        SceneDialog, // modal QML dialog of the main scene (answers 0 while there is none)
        MessageBox,  // widget message box
    };

    struct Question
    {
        Kind kind = Kind::SceneDialog;
        QString windowTitle;
        QString text;
        QString informativeText;
        QString detailedText;
        QString helpButton;   // answer 2
        QString cancelButton; // answer 0
        QString okButton;     // answer 1
    };

    using Hook = std::function<int(const Question &)>;

    DBPrompt() = delete;

    // The dialog result: 0 cancel, 1 confirm, 2 info.
    static int ask(const Question &question);

    // Tests answer the questions themselves; an empty hook restores the dialogs.
    static void setHook(Hook hook);

    // A notice with a single "OK" button: shown at once inside the main scene,
    // else kept until showPendingNotices().
    static void notify(const QString &text, const QString &informativeText);
    static void showPendingNotices();
    static QStringList pendingNotices();
};
