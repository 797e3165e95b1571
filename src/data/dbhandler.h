#pragma once

#include <QObject>

// Opens the main database connection and keeps the schema in shape.
class DBHandler : public QObject
{
    Q_OBJECT
public:
    explicit DBHandler(QObject *parent = nullptr);

    [[nodiscard]] bool createAndOpenMasterDBConnection();
};
