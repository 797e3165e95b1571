#include "support/testregistry.h"
#include <QObject>
class ServerConnectionTest : public QObject
{
    Q_OBJECT
};
KESTRUNE_TEST(ServerConnectionTest)
#include "serverconnectiontest.moc"
