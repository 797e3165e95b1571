/*
 * Passes each request to Qt's static dialog functions, which block until the user is done and
 * return an empty string on cancel.
 */
#include "platform/qtfilechooser.h"

#include <QFileDialog>

QString QtFileChooser::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                    const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString QtFileChooser::existingDirectory(QWidget *parent, const QString &caption,
                                         const QString &folder)
{
    // Lists folders alone and leaves symbolic links unresolved, so the returned path is the one
    // the user picked, not the link's target.
    return QFileDialog::getExistingDirectory(
        parent, caption, folder, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QString QtFileChooser::saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                    const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}
