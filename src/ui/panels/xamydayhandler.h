#pragma once

#include <QObject>

class QQuickItem;

// The controller of the My Day window.
class XAMyDayHandler : public QObject
{
    Q_OBJECT
public:
    explicit XAMyDayHandler(QObject *parent = nullptr);

    void setRootObject(QQuickItem *root);
    void setMainWindowController(QObject *controller);
    void setPrivateCloudSyncController(QObject *controller);
    void setEventStore(void *store);

    int windowPrefsWidth() const;
    int windowPrefsHeight() const;

public slots:
    void eventStoreDidChangeInfo();
    void windowPrefsWidthChanged(int width);
    void windowPrefsHeightChanged(int height);

private:
    QQuickItem *m_root = nullptr;
    QObject *m_mainWindowController = nullptr;
    QObject *m_cloudSyncController = nullptr;
    void *m_eventStore = nullptr;
};
