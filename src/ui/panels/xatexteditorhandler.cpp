/*
 * Passes the parent on to QObject and adds nothing else.
 */
#include "ui/panels/xatexteditorhandler.h"

XATextEditorHandler::XATextEditorHandler(QObject *parent)
    : QObject(parent)
{
}
