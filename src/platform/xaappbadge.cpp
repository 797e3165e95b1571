#include "platform/xaappbadge.h"

XAAppBadge::XAAppBadge(QObject *parent)
    : QObject(parent)
{
}

int XAAppBadge::badgeNumber() const
{
    return m_badgeNumber;
}

bool XAAppBadge::badgeShown() const
{
    return m_badgeShown;
}

QKeySequence XAAppBadge::shortcut() const
{
    return m_shortcut;
}

void XAAppBadge::hideBadge()
{
    m_badgeShown = false;
}

void XAAppBadge::setBadgeNumber(int number)
{
    m_badgeNumber = number;
    m_badgeShown = true;
}

bool XAAppBadge::setShortcut(const QKeySequence &sequence)
{
    m_shortcut = sequence;
    return true;
}

void XAAppBadge::setEnabled(bool enabled)
{
    m_enabled = enabled;
}
