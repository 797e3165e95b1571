#pragma once

#include <QString>
#include <QStringList>

// How the database code reaches the user: the modal QML dialogs of the main
// scene, the widget message box for questions asked outside it, and notices
// that wait until the main window exists. Tests answer through the dialogs'
// own script.
class DBPrompt
{
public:
    enum class Kind {
        SceneDialog, // modal QML dialog (answers 0 while there is no main scene)
        MessageBox,  // widget message box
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

    DBPrompt() = delete;

    // The dialog result: 0 cancel, 1 confirm, 2 info.
    static int ask(const Question &question);

    // A notice with a single "OK" button: shown at once inside the main scene,
    // else kept until showPendingNotices().
    static void notify(const QString &text, const QString &informativeText);
    static void showPendingNotices();
    static QStringList pendingNotices();
};
