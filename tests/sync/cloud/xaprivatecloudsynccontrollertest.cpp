#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"

#include <QTest>

class XAPrivateCloudSyncControllerTest : public QObject
{
    Q_OBJECT
private slots:
    void rememberedRequestsStayBounded();
};

void XAPrivateCloudSyncControllerTest::rememberedRequestsStayBounded()
{
    // No open connection: only the list in memory is exercised.
    XAPrivateCloudSyncController controller(nullptr, QSqlDatabase());
    const int handedOver = 2500;
    for (int i = 0; i < handedOver; ++i)
        controller.dispatchSyncRequest(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QString::number(i));

    const QList<XAPrivateCloudSyncController::SyncRequest> requests = controller.dispatchedRequests();
    QCOMPARE(requests.size(), 1000);
    // The newest ones are kept, in the order they came.
    QCOMPARE(requests.first().uid, QString::number(handedOver - 1000));
    QCOMPARE(requests.last().uid, QString::number(handedOver - 1));
    QVERIFY(!requests.last().queued);
}

KESTRUNE_TEST(XAPrivateCloudSyncControllerTest)
#include "xaprivatecloudsynccontrollertest.moc"
