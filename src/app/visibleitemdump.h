#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QCoreApplication;
class QQuickWindow;
class QTimer;

// Writes what the program shows, for tests that watch it from outside the
// process: every shown Qt Quick window (title, object name, geometry on the
// screen, native window id) and inside it every visible item that has an object name or a text
// (object name, text, rectangle in window coordinates, visibility), and
// every open pop-up menu of widgets (the context menus) as a window named
// "popupMenu" whose entries are its enabled commands. It runs
// only when the environment variable KESTRUNE_ITEM_DUMP names a file; the
// file is replaced whole, shortly after each frame a window draws.
class VisibleItemDump : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kEnvironmentVariable = "KESTRUNE_ITEM_DUMP";

    // Starts the dump when the environment asks for it; otherwise nothing.
    static void startIfRequested(QCoreApplication *app);

    VisibleItemDump(const QString &path, QObject *parent = nullptr);

    // The dump as JSON text, of the windows shown now.
    static QByteArray snapshot();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QQuickWindow *window);
    void write();

    QString m_path;
    QTimer *m_pending = nullptr;
};
