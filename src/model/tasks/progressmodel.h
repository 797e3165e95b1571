#pragma once

#include "data/taskstatewriter.h"

#include <QAbstractListModel>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// The progress history of one task, newest first: each entry's results,
// next steps, percentage and date, read once at construction. Entries of the
// same second keep the order they were stored in, the later one first.
class ProgressModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        UidRole = Qt::UserRole + 1, // 257
        ItemUidRole,                // 258
        ProcessedByRole,            // 259
        ResultsRole,                // 260
        NextStepsRole,              // 261
        ProgressPercentRole,        // 262
        EntryDTSRole,               // 263: local date and time, the locale's short format
        EntryDTSRawRole,            // 264: as stored (UTC)
    };
    Q_ENUM(Roles)

    ProgressModel(QSqlDatabase database, const QString &taskUID, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The empty text, or why the history could not be read.
    QString lastError() const { return m_lastError; }

private:
    using Entry = TaskStateWriter::ProgressEntry;
    QVector<Entry> m_entries;
    QString m_lastError;
};
