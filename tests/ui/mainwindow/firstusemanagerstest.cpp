#include "mainwindowharness.h"

#include "io/xaimportmanager.h"
#include "io/xaupdatemanager.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/panels/xatutorialmanager.h"

#include <QTest>

// The managers the first inbox does not need are made when first used:
// made then, they are wired as start-up used to wire them, and the
// automatic release check still runs once, after the window shows.
class FirstUseManagersTest : public QObject
{
    Q_OBJECT
private slots:
    void releaseCheckFollowsTheFirstFrame();
    void managersMadeOnFirstUseAreWired();
};

void FirstUseManagersTest::releaseCheckFollowsTheFirstFrame()
{
    MainWindowHarness harness;
    QVERIFY(harness.open().isEmpty());
    MainWindowQMLIntegrated *controller = harness.controller();
    controller->setPreloadDelays(60, 120);
    QVERIFY(harness.loadRoot());
    QVERIFY(harness.waitForFinalize());
    // Finalize is over and the window visible: the check has not run yet.
    QCOMPARE(harness.root()->property("visible").toBool(), true);
    QCOMPARE(controller->updateManager()->checkCount(), 0);
    QTRY_COMPARE(controller->updateManager()->checkCount(), 1);
    QVERIFY(harness.calls().contains(QStringLiteral("preloadInspector")));
    // A user's check goes to the same manager.
    controller->checkForUpdate();
    QCOMPARE(controller->updateManager()->checkCount(), 2);
    QCOMPARE(controller->updateManager()->userChecks(), QList<bool>{true});
}

void FirstUseManagersTest::managersMadeOnFirstUseAreWired()
{
    MainWindowHarness harness;
    QVERIFY(harness.start().isEmpty());
    MainWindowQMLIntegrated *controller = harness.controller();
    XAImportManager *importer = controller->importManager();
    QVERIFY(importer);
    QCOMPARE(controller->importManager(), importer);
    XATutorialManager *tutorial = controller->tutorialManager();
    QVERIFY(tutorial);
    QCOMPARE(controller->tutorialManager(), tutorial);
    QCOMPARE(tutorial->privateCloudSyncController(), controller->cloudSyncController());
    QVERIFY(controller->printManager());
    QCOMPARE(controller->printManager(), controller->printManager());

    // Their announcements reach the controller: each reloads after the
    // change, as a sync does.
    controller->clearRecordedCalls();
    emit importer->importCompleted();
    QCOMPARE(controller->recordedCalls().count(QStringLiteral("reloadAfterSync")), 1);
    emit tutorial->tutorialEntriesCreated();
    QCOMPARE(controller->recordedCalls().count(QStringLiteral("reloadAfterSync")), 2);
}

KESTRUNE_TEST(FirstUseManagersTest)
#include "firstusemanagerstest.moc"
