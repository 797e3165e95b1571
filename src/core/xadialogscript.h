#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The one door every modal question passes before anything is shown. The
// program never installs an answerer; a test does, and then answers the
// questions itself instead of a person.
class XADialogScript
{
public:
    enum class Kind {
        Message,
        TextInput,
        Rating,
        MessageBox
    };

    struct Question
    {
        Kind kind = Kind::Message;
        QString windowTitle;
        QString text;
        QString informativeText;
        QString detailedText;
        QString helpButton;
        QString cancelButton;
        QString okButton;
        QString value;
        int initialRating = 0;
    };

    struct Answer
    {
        int result = 0;
        QString value;
        int rating = 0;
        QString review;
        QString reply;
        bool rateOnStore = false; // the rating dialog's choice to rate elsewhere
    };

    using Answerer = std::function<Answer(const Question &)>;

    XADialogScript() = delete;

    static void install(Answerer answerer);
    static void uninstall();
    static bool isInstalled();
    // The scripted answer, or nothing when no answerer is installed.
    static std::optional<Answer> answer(const Question &question);
};
