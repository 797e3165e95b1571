#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

class CalendarStore;
class PushQueue;
class QQuickCloseEvent;
class QWindow;

// The controller of the My Day window. The window itself is created and
// shown by the My Day host (mydayviewhost.h); the task lists and the
// calendar model arrive with the My Day scene.
class XAMyDayHandler : public QObject
{
    Q_OBJECT
public:
    explicit XAMyDayHandler(QObject *parent = nullptr);

    void setRootObject(QQuickItem *root);
    QQuickItem *rootObject() const { return m_root; }
    void setMainWindowController(QObject *controller);
    // The cloud's push queue for the changes the My Day lists make; optional.
    void setPrivateCloudSyncController(PushQueue *controller);
    void setVibrancy(QWindow *window);
    // Null when calendar access is off.
    void setEventStore(CalendarStore *store);
    CalendarStore *eventStore() const { return m_eventStore; }

    int windowPrefsWidth() const;
    int windowPrefsHeight() const;

    void showCalendarSidebar();
    void hideCalendarSidebar();
    // Whether the My Day window is shown; false without a window.
    bool isVisible() const;

public slots:
    void eventStoreDidChangeInfo();
    void windowPrefsWidthChanged(int width);
    void windowPrefsHeightChanged(int height);
    void closing(QQuickCloseEvent *event);
    void reloadModelRequested(const QString &uid);
    void reloadModelRequested();
    // Rebuilds the list of the selected tab (Today, Inbox, Overdue).
    void updateModelForMyDay();
    void iosCalendarRequestAccessGranted();
    void iosCalendarRequestAccessFailed();
    // The first-run introduction shows again from the next start.
    void reenableFirstRun();

signals:
    void invalidateProject(const QString &uid);
    void invalidateTask(const QString &uid, bool flag);
    void processDropURLOnMap(int x, int y, const QString &uri, const QString &urlname, const QString &projectUID,
                             int modelType, const QString &comment);
    void goToProject(const QString &uid);
    void requestShowCalendarPreferences();

private:
    void applyCalendarState();
    void setCalendarDockExpanded(bool expanded);

    QPointer<QQuickItem> m_root;
    QObject *m_mainWindowController = nullptr;
    PushQueue *m_cloudSyncController = nullptr; // not owned
    CalendarStore *m_eventStore = nullptr;
};
