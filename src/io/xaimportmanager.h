#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The mind-map and CSV importer; it announces every import it has written.
// Until the file formats are read, each start notes its kind in
// startedImports() and answers with the project UID set for it (empty: the
// user cancelled or picked a file of another kind).
class XAImportManager : public QObject
{
    Q_OBJECT
public:
    explicit XAImportManager(QObject *parent = nullptr);

    // False while the files are not read: the commands then tell the user
    // that importing is not there yet.
    static constexpr bool readsFiles() { return false; }

    // Each asks for a file and returns the UID of the project it created,
    // or the empty text.
    QString startMindMapImport();
    QString startMindManagerMapImport();
    QString startCSVImport();

    void setScriptedProjectUID(const QString &uid) { m_scriptedUID = uid; }
    QStringList startedImports() const { return m_started; }

signals:
    void importCompleted();

private:
    QString finish(const QString &kind);

    QString m_scriptedUID;
    QStringList m_started;
};
