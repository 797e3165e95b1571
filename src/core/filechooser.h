#pragma once

#include <QString>

class QWidget;

// The one door to the file pickers. The program uses the platform's dialogs;
// a test installs a chooser of its own that answers with prepared paths.
class FileChooser
{
public:
    virtual ~FileChooser() = default;

    // The chosen file, or the empty text when the user cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    // The chosen folder (folders only, symbolic links not resolved), or the
    // empty text when the user cancelled. Choosers without one cancel.
    virtual QString existingDirectory(QWidget *parent, const QString &caption,
                                      const QString &folder);

    // The installed chooser, else the platform's (handed over at start-up),
    // else one that answers as if the user cancelled.
    static FileChooser *current();
    // Not owned; nullptr goes back to the platform's dialogs.
    static void install(FileChooser *chooser);
    // The platform's dialogs, set once by the program at start-up. Not owned.
    static void setPlatformChooser(FileChooser *chooser);
};
