#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickView>
#include <QRect>
#include <QUrl>

class QQmlApplicationEngine;
class XAMyDayHandler;

// The controller behind the main QML window.
class MainWindowQMLIntegrated : public QObject
{
    Q_OBJECT
public:
    explicit MainWindowQMLIntegrated(QObject *parent = nullptr);

    void initMyDayViewController(XAMyDayHandler *handler);
    void setEngine(QQmlApplicationEngine *engine);
    QQmlApplicationEngine *engine() const;
    void setSplashView(QQuickView *view);

    static bool windowShowFrameOnStartup();
    static bool windowEnableVibrancy();
    static int windowTopInset();
    static QRect getWindowRectFromSettings();

public slots:
    void mainQMLObjectCreated(QObject *object, const QUrl &url);
    void splashQMLStatusChanged(QQuickView::Status status);

private:
    QQmlApplicationEngine *m_engine = nullptr;
    QPointer<QQuickView> m_splashView;
    QObject *m_rootObject = nullptr;
    QObject *m_cloudSyncController = nullptr;
};
