#pragma once

#include <QString>

// How code below the shell reaches the user: storage and models never show
// a window themselves, they hand the question to the prompt the program
// installed at start-up (the shell's dialogs), and a test installs its own.
class UserPrompt
{
public:
    enum class Kind {
        SceneDialog, // modal dialog inside the main scene
        MessageBox,  // message box, for questions asked outside it
    };

    struct Question
    {
        Kind kind = Kind::SceneDialog;
        QString windowTitle;
        QString text;
        QString informativeText;
        QString helpButton;   // answer 2 (the message box's info button)
        QString cancelButton; // answer 0
        QString okButton;     // answer 1
    };

    virtual ~UserPrompt();

    // The answer: 0 cancel, 1 confirm, 2 info.
    virtual int ask(const Question &question) = 0;
    // A notice with a single "OK" button, shown when the user can see it.
    virtual void notify(const QString &text, const QString &informativeText) = 0;

    // The installed prompt, else one that answers every question with 0
    // (cancel) and only logs notices.
    static UserPrompt *current();
    // Not owned; nullptr removes it.
    static void install(UserPrompt *prompt);
};
