#include "support/testregistry.h"
#include <QObject>
class MaintenanceTest : public QObject
{
    Q_OBJECT
};
KESTRUNE_TEST(MaintenanceTest)
#include "maintenancetest.moc"
