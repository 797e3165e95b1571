#pragma once

#include <QKeySequence>
#include <QObject>

// The launcher badge and the global hot key. Until they are registered with
// the desktop it keeps the number and the key it was given, and refuses a
// sequence without a key as the desktop would.
class XAAppBadge : public QObject
{
    Q_OBJECT
public:
    explicit XAAppBadge(QObject *parent = nullptr);

    int badgeNumber() const;
    bool badgeShown() const;
    QKeySequence shortcut() const;
    bool isEnabled() const;

public slots:
    void hideBadge();
    void setBadgeNumber(int number);
    bool setShortcut(const QKeySequence &sequence);
    void setEnabled(bool enabled);

signals:
    void activated();

private:
    int m_badgeNumber = 0;
    bool m_badgeShown = false;
    bool m_enabled = true;
    QKeySequence m_shortcut;
};
