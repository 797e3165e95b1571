#pragma once

#include <QDebug>
#include <QString>

// Base holding the text buffer, so that it exists before the QDebug base of
// XADebug is built on it.
class XADebugBuffer
{
protected:
    QString m_buffer;
};

// The program's debug stream. Every function logs its signature and its
// progress through it; it is built switched off, so nothing reaches the
// message output unless a developer switches it on.
class XADebug : private XADebugBuffer, public QDebug
{
public:
    explicit XADebug(QtMsgType type = QtDebugMsg);
    ~XADebug();

    XADebug(const XADebug &) = delete;
    XADebug &operator=(const XADebug &) = delete;

    template<typename T>
    XADebug &operator<<(const T &value)
    {
        if (m_enabled)
            static_cast<QDebug &>(*this) << value;
        return *this;
    }

    // Applies to streams created afterwards.
    static void setEnabled(bool enabled);
    static bool isEnabled();

private:
    QtMsgType m_type = QtDebugMsg;
    bool m_enabled = false;
};
