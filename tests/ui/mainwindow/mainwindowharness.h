#pragma once

#include "../tasklist/tasklistfixture.h"

#include <QQmlApplicationEngine>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class MainWindowQMLIntegrated;

// The main window controller started the way the program starts it, on the
// task list library, with a root window that notes every call it receives:
// its log holds "loadMapExtContainer", "finalizeStartup", "visible" (the
// window was shown) and the four preload functions, each with the time.
class MainWindowHarness
{
public:
    MainWindowHarness();
    ~MainWindowHarness();

    // Opens the library (once) and makes the process-wide preferences.
    QString openLibrary();
    // Runs on the main connection that is open already instead of the
    // library.
    void useOpenDatabase();
    // Opens the library and creates the controller (construction only).
    // The empty text, or what went wrong.
    QString open();
    // Hands over the engine and loads the logging root; true once the root
    // object arrived.
    bool loadRoot();
    // Waits until finalize has run.
    bool waitForFinalize();
    // open(), loadRoot() and waitForFinalize() in turn.
    QString start();

    MainWindowQMLIntegrated *controller() const { return m_controller.get(); }
    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    QObject *root() const;
    // The root's log: call names, oldest first.
    QStringList calls() const;
    // The milliseconds since the engine began loading at which each call
    // of the log was noted.
    QList<double> callTimes() const;
    TaskListFixture::Library &library() { return m_library; }
    // Selects an entry in the library sidebar the task view reads; false
    // before the container loaded.
    bool selectLibraryEntry(const QString &uid, int tab = 1);

private:
    TaskListFixture::Library m_library;
    bool m_libraryOpen = false;
    QTemporaryDir m_qmlDir;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<MainWindowQMLIntegrated> m_controller;
};
