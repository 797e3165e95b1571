/*
 * Keeps two borrowed pointers and picks the chooser anew on each call to current(): the installed
 * one first, then the platform's, then a built-in one that cancels.
 */
#include "core/filechooser.h"

namespace {

FileChooser *s_installedFilechooser = nullptr;
FileChooser *s_platform = nullptr;

// Stands in while no platform dialogs are known: every question is
// answered as cancelled.
class CancellingChooser : public FileChooser
{
public:
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
};

} // namespace

QString FileChooser::existingDirectory(QWidget *, const QString &, const QString &)
{
    return {};
}

FileChooser *FileChooser::current()
{
    if (s_installedFilechooser)
        return s_installedFilechooser;
    if (s_platform)
        return s_platform;
    // Built on the first call that finds neither pointer set, then shared; callers must not delete
    // it.
    static CancellingChooser cancelling;
    return &cancelling;
}

void FileChooser::install(FileChooser *chooser)
{
    // Only the pointer is kept, so the chooser must live until another or nullptr replaces it.
    s_installedFilechooser = chooser;
}

void FileChooser::setPlatformChooser(FileChooser *chooser)
{
    s_platform = chooser;
}
