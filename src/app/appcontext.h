#pragma once

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>

class MyDayWindow;
class PreferencesHandler;
class XAGlobalsHandler;
class XATheme;

// What start-up hands the shell: the values main() works out and the
// shell's long-lived objects, as typed members. main() fills the one
// instance; the free accessors of xaglobals.h read it. Nothing here is
// owned: main() keeps the objects alive for the life of the process.
class AppContext
{
public:
    // The program's context; tests set values on it too.
    static AppContext &instance();

    QString applicationDirPath() const { return m_applicationDirPath; }
    void setApplicationDirPath(const QString &path) { m_applicationDirPath = path; }
    QString applicationFontFamily() const { return m_applicationFontFamily; }
    void setApplicationFontFamily(const QString &family) { m_applicationFontFamily = family; }
    // Empty, "de" or "fr".
    QString activeLocale() const { return m_activeLocale; }
    void setActiveLocale(const QString &locale) { m_activeLocale = locale; }

    XATheme *theme() const { return m_theme; }
    void setTheme(XATheme *theme) { m_theme = theme; }
    XAGlobalsHandler *globalsHandler() const { return m_globalsHandler; }
    void setGlobalsHandler(XAGlobalsHandler *handler) { m_globalsHandler = handler; }
    PreferencesHandler *preferencesHandler() const;
    void setPreferencesHandler(PreferencesHandler *handler);
    MyDayWindow *myDayWindow() const { return m_myDayWindow; }
    void setMyDayWindow(MyDayWindow *window) { m_myDayWindow = window; }

    // The task database's connection, as start-up opened it (and as the
    // storage preferences reopen it). Controllers and views take it from
    // here, never by the connection's name. Before start-up has handed one
    // over (a test that opened the library itself), the library's open
    // connection.
    QSqlDatabase database() const;
    void setDatabase(const QSqlDatabase &db) { m_database = db; }

    // The main scene's root: an application window, kept as a QObject and
    // guarded, since a scene may go before the context does.
    QObject *qmlRootItem() const { return m_qmlRootItem.data(); }
    void setQmlRootItem(QObject *root) { m_qmlRootItem = root; }

private:
    AppContext() = default;

    QString m_applicationDirPath;
    QString m_applicationFontFamily;
    QString m_activeLocale;
    XATheme *m_theme = nullptr;
    XAGlobalsHandler *m_globalsHandler = nullptr;
    QPointer<QObject> m_preferencesHandler;
    MyDayWindow *m_myDayWindow = nullptr;
    QPointer<QObject> m_qmlRootItem;
    QSqlDatabase m_database;
};
