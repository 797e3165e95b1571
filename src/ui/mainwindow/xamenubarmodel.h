#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVariantList>

class QAction;
class QMenu;
class QMenuBar;

// The menu bar as the QML window shows it. The QAction tree under one
// QMenuBar stays the one source of texts, keys, check marks, enabled states
// and triggered() connections; this object hands that tree to QML as plain
// lists, lets QML open menus (emitting their aboutToShow()) and names the
// keys that reach each action, each key once, in menu-bar order.
class XAMenuBarModel : public QObject
{
    Q_OBJECT
    // Top-level menus: maps with "kind" ("menu"), "title", "menu" (the QMenu)
    // and "entries"; an entry is a menu again, a "separator", or an "action"
    // with "action" (the QAction) and "shortcut" (the key as shown).
    Q_PROPERTY(QVariantList menus READ menus NOTIFY menusChanged)
    // Maps with "action" and "sequences" (portable key texts).
    Q_PROPERTY(QVariantList shortcuts READ shortcuts NOTIFY menusChanged)
public:
    explicit XAMenuBarModel(QObject *parent = nullptr);

    void setMenuBar(QMenuBar *menuBar);
    QVariantList menus() const;
    QVariantList shortcuts() const;

    // The keys that reach an action, as portable texts: the action's own
    // ones, and for a key on "+" its keypad twin is matched by Qt itself.
    static QStringList sequencesFor(const QAction *action);
    // The tree under a menu bar, one line per entry, indented by depth.
    static QString dump(const QMenuBar *menuBar);

    // Called by QML when one of the menus opens or closes.
    Q_INVOKABLE void menuAboutToShow(QObject *menu);
    Q_INVOKABLE void menuAboutToHide(QObject *menu);
    // Where the pointer is on the desktop, in global coordinates: a menu
    // opening notes it to tell a moving pointer from a resting one.
    Q_INVOKABLE QPoint pointerPosition() const;

signals:
    void menusChanged();

private:
    void rebuild();

    QPointer<QMenuBar> m_menuBar;
    QVariantList m_menus;
    QVariantList m_shortcuts;
};
