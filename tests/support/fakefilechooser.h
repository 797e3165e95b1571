/*
 * Declares a scripted file chooser. Tests queue paths with addAnswer(), run the code that opens a
 * picker, then read requests() to check what was asked. Open, save and directory calls draw on the
 * same queue, so answers must be added in the order of the calls.
 */
#pragma once

#include "core/filechooser.h"

#include <QStringList>

// Answers the file pickers with prepared paths (an empty one is a cancel) and
// records each request. Installed for its lifetime.
class FakeFileChooser : public FileChooser
{
public:
    struct Request
    {
        // False for both open and directory requests; look at directory to tell those two apart.
        bool save = false;
        QString caption;
        QString folder;
        QString filter;
        bool directory = false;
    };

    FakeFileChooser();
    ~FakeFileChooser() override;

    void addAnswer(const QString &path) { m_answers.append(path); }
    // A reference to the live list: later picker calls add to it.
    const QList<Request> &requests() const { return m_requests; }

    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString existingDirectory(QWidget *parent, const QString &caption,
                              const QString &folder) override;

private:
    QString next(bool save, const QString &caption, const QString &folder, const QString &filter);

    QStringList m_answers;
    QList<Request> m_requests;
};
