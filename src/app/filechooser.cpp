/*
 * Hands out the installed file chooser, or a built-in one while none is installed;
 * install(nullptr) brings the built-in one back.
 */
#include "app/filechooser.h"

#include "app/qtfilechooser.h"

namespace {

FileChooser *&installedChooser()
{
    static FileChooser *chooser = nullptr;
    return chooser;
}

} // namespace

FileChooser *FileChooser::current()
{
    static QtFileChooser platformChooser;
    return installedChooser() ? installedChooser() : &platformChooser;
}

void FileChooser::install(FileChooser *chooser)
{
    installedChooser() = chooser;
}
