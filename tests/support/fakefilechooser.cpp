/*
 * Stands in for the file dialogs: construction installs the object, and each picker call is
 * recorded before an answer is taken from the front of one shared queue. With answers "a" and "b",
 * an open call gets "a", a save call then gets "b", and a third call gets the empty cancel.
 */
#include "support/fakefilechooser.h"

FakeFileChooser::FakeFileChooser()
{
    FileChooser::install(this);
}

FakeFileChooser::~FakeFileChooser()
{
    FileChooser::install(nullptr);
}

QString FakeFileChooser::openFileName(QWidget *, const QString &caption, const QString &folder,
                                      const QString &filter)
{
    return next(false, caption, folder, filter);
}

QString FakeFileChooser::saveFileName(QWidget *, const QString &caption, const QString &folder,
                                      const QString &filter)
{
    return next(true, caption, folder, filter);
}

QString FakeFileChooser::existingDirectory(QWidget *, const QString &caption,
                                           const QString &folder)
{
    // Recorded here and not through next(), because the directory mark has to be set and there is
    // no filter.
    m_requests.append({false, caption, folder, QString(), true});
    return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
}

QString FakeFileChooser::next(bool save, const QString &caption, const QString &folder, const QString &filter)
{
    m_requests.append({save, caption, folder, filter});
    return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
}
