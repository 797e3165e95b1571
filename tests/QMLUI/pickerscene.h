#pragma once

#include "recordingqthandler.h"

#include <QByteArray>
#include <QQuickWindow>

#include <memory>

class QQmlEngine;
class QQuickItem;

// A window holding one picker scene, with a recording task view published
// as "QtHandler" and a `log` list the scene's handlers may push to.
class PickerScene
{
public:
    PickerScene();
    ~PickerScene();

    // Loads `body` (items placed in a width x height window); null on failure.
    QQuickWindow *load(const QByteArray &imports, const QByteArray &body, int width = 480, int height = 400);
    QQuickItem *item(const QString &objectName) const;
    QStringList log() const;
    QQuickWindow *window() const { return m_window; }
    RecordingQtHandler &handler() { return *m_handler; }
    // A click of the left button at the item's centre (or at `at` in it).
    bool click(QQuickItem *target) const;
    bool clickAt(QQuickItem *target, QPointF at) const;

private:
    std::unique_ptr<RecordingQtHandler> m_handler;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    QQuickWindow *m_window = nullptr;
};
