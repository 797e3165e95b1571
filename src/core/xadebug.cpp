/*
 * Collects streamed text in a buffer and emits it as one trimmed message on destruction, if output
 * was enabled at construction.
 */
#include "core/xadebug.h"

#include <QMessageLogContext>

namespace {
bool s_enabled = false;
}

XADebug::XADebug(QtMsgType type)
    : QDebug(&m_buffer)
    , m_type(type)
    , m_enabled(s_enabled)
{
}

XADebug::~XADebug()
{
    if (m_enabled) {
        QMessageLogContext context;
        qt_message_output(m_type, context, m_buffer.trimmed());
    }
}

void XADebug::setEnabled(bool enabled)
{
    s_enabled = enabled;
}

bool XADebug::isEnabled()
{
    return s_enabled;
}
