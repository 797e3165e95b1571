#pragma once

#include <QObject>

// The mind-map and CSV importer; it announces every import it has written.
class XAImportManager : public QObject
{
    Q_OBJECT
public:
    explicit XAImportManager(QObject *parent = nullptr);

signals:
    void importCompleted();
};
