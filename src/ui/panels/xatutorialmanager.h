#pragma once

#include <QObject>
#include <QPointer>

class XAPrivateCloudSyncController;

// Creates the tutorial entries. Until it writes them it keeps the cloud sync
// controller it is given and announces nothing.
class XATutorialManager : public QObject
{
    Q_OBJECT
public:
    explicit XATutorialManager(QObject *parent = nullptr);

    void setPrivateCloudSyncController(XAPrivateCloudSyncController *controller);
    XAPrivateCloudSyncController *privateCloudSyncController() const;

signals:
    void tutorialEntriesCreated();

private:
    QPointer<XAPrivateCloudSyncController> m_controller;
};
