#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class CalendarStore;
class QWindow;

// The desktop-integration object. It owns the system calendar store while
// calendar access is switched on.
//
// The window's own support object is made for the main window with the main
// window controller as its validation object; its QObject parent is then the
// window. What the desktop lacks (Spaces, hidden title text, activity
// hand-over between devices) is kept in process: the published activity is
// remembered so that the lists shown can be checked.
class XAOSXSupport : public QObject
{
    Q_OBJECT
public:
    XAOSXSupport(QWindow *window, int mode, bool registerHandlers, QObject *parent = nullptr);
    ~XAOSXSupport() override;

    // The scheme the program answers to; there is no bundle to read it from.
    static QString getFirstURLSchemeFromMainBundle();
    // Translucent title bars and Spaces are macOS 10.10+ features: never here.
    static bool isMacOSX10Plus();
    static bool isMacOSX13Plus();
    // The window manager offers full screen for every window.
    static bool hasFullScreenSupport();

    QObject *validationObject() const;
    void setValidationObject(QObject *object);
    void enableFullScreenSupport(QWindow *window);
    void enableVisibleOnAllSpacesSupport(QObject *window);
    void registerURLHandler(const QString &scheme);
    QString registeredURLScheme() const;
    void initStatusBarItemPopover();
    void startActivityWithUID(const QString &uid, const QString &viewtype);
    void updateActivityWithUID(const QString &uid, const QString &viewtype);
    QString activityUID() const;
    QString activityViewType() const;
    void setMainWindowFullSizeStyle();
    bool appInFullScreenMode() const;
    // The width of the tool bar's spacer that lines up with the library
    // sidebar; kept until the window's own tool bar reads it.
    void setToolbarSpacerWidth(int width);
    int toolbarSpacerWidth() const;

public slots:
    void escapeFullScreenMode();

    void registerAppDelegates();
    void enableGlobalEventStore(bool on);
    // Null while calendar access is switched off, or when the store could
    // not be opened.
    CalendarStore *globalEventStore() const;

public:
    // What opens the calendar store when access is switched on: the desktop's
    // store unless set. A maker that returns null stands for a store that
    // cannot be opened. An empty function goes back to the desktop's store;
    // a store opened before keeps its maker.
    using EventStoreMaker = std::function<std::unique_ptr<CalendarStore>()>;
    static void setEventStoreMaker(EventStoreMaker maker);
public slots:

    // Translucent window backgrounds do not exist on this desktop: windows
    // keep the transparent background their scene draws.
    static void setVibrancyForWindow(QWindow *window, int vibrancyStyle, bool showTitle);

signals:
    void eventStoreDidChange();
    void goToProjectRequested(const QString &uid);
    void goToContextRequested(const QString &uid);
    void spaceDidChange();
    void customURLSchemeTriggered(const QUrl &url);
    void menuActionTogglePanel(int x, int y);

private:
    QPointer<QWindow> m_window;
    QPointer<QWindow> m_fullScreenWindow;
    QObject *m_validationObject = nullptr;
    QString m_urlScheme;
    QString m_activityUID;
    QString m_activityViewType;
    bool m_statusItemCreated = false;
    bool m_urlHandlerConnected = false;
    int m_toolbarSpacerWidth = 0;
    bool m_delegatesRegistered = false;
    bool m_eventStoreEnabled = false;
    std::unique_ptr<CalendarStore> m_eventStore;
};
