/*
 * Puts the file dialogs behind the FileChooser interface, so callers need not use QFileDialog
 * themselves. The calls are modal, and an empty result means the user cancelled.
 */
#pragma once

#include "core/filechooser.h"

// The platform's open and save dialogs.
class QtFileChooser : public FileChooser
{
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString existingDirectory(QWidget *parent, const QString &caption,
                              const QString &folder) override;
};
