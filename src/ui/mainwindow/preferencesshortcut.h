#pragma once

#include <QObject>

// The Preferences command's key, Ctrl+, in every window of the program:
// QML windows take keys before any QAction shortcut could, so the key is
// caught on its way to them.
class PreferencesShortcut : public QObject
{
    Q_OBJECT
public:
    // Watches the application's key presses for as long as it lives.
    explicit PreferencesShortcut(QObject *parent = nullptr);

signals:
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
