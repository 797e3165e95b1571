#include "ui/mainwindow/preferencesshortcut.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

PreferencesShortcut::PreferencesShortcut(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool PreferencesShortcut::eventFilter(QObject *watched, QEvent *event)
{
    // A key reaches the window first and then each item on its way; only the
    // window's delivery counts, so one press opens the preferences once.
    if (event->type() == QEvent::KeyPress && qobject_cast<QWindow *>(watched)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Comma && modifiers == Qt::ControlModifier && !key->isAutoRepeat()) {
            emit activated();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
