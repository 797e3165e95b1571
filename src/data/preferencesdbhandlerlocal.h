#pragma once

#include <QObject>
#include <QString>

// Sets up a database file the user has just chosen to create, on a short-lived
// connection "SETUP" of its own. Its texts are in the context "XADBHelper".
class PreferencesDBHandlerLocal : public QObject
{
    Q_OBJECT
public:
    explicit PreferencesDBHandlerLocal(QObject *parent = nullptr);

    // An empty or new file gets the schema and the fixed projects; a file that
    // already holds the task tables keeps its content. False, with the reason
    // in lastError(), when the file cannot be opened or set up (a file that is
    // not a database, a read-only folder, a full disk); the file is then left
    // as it was.
    [[nodiscard]] bool createDatabaseWithPath(const QString &path);
    QString lastError() const { return m_lastError; }

private:
    QString m_lastError;
};
