/*
 * Holds the badge number, its visibility and the shortcut in plain members; setting a number also
 * shows the badge, and hiding it keeps the number.
 */
#include "platform/xaappbadge.h"

#include <QDebug>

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
    // Masking off the modifiers means Ctrl plus an unknown key is refused as well. Only the first
    // key combination of the sequence is checked, and a refusal leaves the earlier shortcut in
    // place.
    if (sequence.isEmpty() || (sequence[0] & ~Qt::KeyboardModifierMask) == Qt::Key_unknown) {
        qWarning().noquote() << "XAAppBadge Global Shortcut failed to register:" << sequence.toString();
        return false;
    }
    m_shortcut = sequence;
    return true;
}

bool XAAppBadge::isEnabled() const
{
    return m_enabled;
}

void XAAppBadge::setEnabled(bool enabled)
{
    m_enabled = enabled;
}
