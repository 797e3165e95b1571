/*
 * Answers whether a key event closes a window, reading its accepted flag only when an item
 * received it.
 */
#include "app/windowkeys.h"

#include <QKeyEvent>
#include <QKeySequence>

bool WindowKeys::closesWindow(QKeyEvent *event, bool delivered)
{
    if (delivered && event->isAccepted())
        return false;
    if (event->key() != Qt::Key_Escape && !event->matches(QKeySequence::Close))
        return false;
    event->accept();
    return true;
}
