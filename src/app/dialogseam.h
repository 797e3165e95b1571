#pragma once

#include <QString>

#include <functional>

// The one way code outside a window's own QML asks the user a question. The
// modal dialogs of the main scene are plugged in at start-up; tests plug in
// a scripted answer. Until something is plugged in, every question is
// answered 0 (cancel) without showing anything, as a dialog does before the
// main scene exists.
class DialogSeam
{
public:
    struct Question
    {
        QString windowTitle;
        QString text;
        QString informativeText;
        QString detailedText;
        QString helpButton;
        QString cancelButton;
        QString okButton;
    };

    // Returns the dialog result: 0 cancel, 1 confirm, 2 info.
    using Asker = std::function<int(const Question &)>;

    DialogSeam() = delete;

    // An empty asker restores the default answer 0.
    static void setAsker(Asker asker);
    [[nodiscard]] static int ask(const Question &question);

    // A notice with one button: the text is also the window title.
    static void inform(const QString &text, const QString &informativeText, const QString &buttonLabel);
};
