#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickView>
#include <QRect>
#include <QUrl>

class ModernSettingsDialog;
class QQmlApplicationEngine;
class PushQueue;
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

    // Requests of the My Day window.
    void projectWithUIDInvalidated(const QString &uid);
    void taskWithUIDInvalidated(const QString &uid, bool flag);
    void dropURLOnMap(int x, int y, const QString &uri, const QString &urlname, const QString &projectUID,
                      int modelType, const QString &comment);
    void goToProject(const QString &uid);
    void showCalendarPreferences();

    // Switches calendar access again after the calendar settings changed.
    void calSidebarSettingsChanged();

    // The preferences window, created on the first request; a named section
    // is selected.
    void showPreferences(const QString &section = QString());
    void hidePreferences();
    void hidePreferencesRequested();

signals:
    void propagateChangesToTask(const QString &uid);
    void propagateChangesToAllProjects();

private:
    void connectPreferencesRequests();

    QQmlApplicationEngine *m_engine = nullptr;
    QPointer<QQuickView> m_splashView;
    QObject *m_rootObject = nullptr;
    PushQueue *m_cloudSyncController = nullptr; // the cloud's push queue, once sync exists
    ModernSettingsDialog *m_preferencesDialog = nullptr; // lives until the process ends
};
