/*
 * Turns the actions under a QMenuBar into nested lists of maps that QML can draw menus from.
 * rebuild() walks the tree depth first through entriesOf() and fills the menu list and the flat
 * shortcut list in one pass. Titles and key texts are copied at that moment, while menus and
 * actions go in as object pointers, so their live state can be read from them. Only setMenuBar()
 * starts a rebuild, so a tree changed afterwards needs another call to show up. dump() walks the
 * tree separately and writes it as text.
 */
#include "ui/mainwindow/xamenubarmodel.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

// Returns one level of the tree and calls itself for submenus. The whole walk must pass the same
// shortcuts and taken objects, or two entries could claim one key.
QVariantList entriesOf(const QList<QAction *> &actions, QVariantList &shortcuts, QSet<QString> &taken)
{
    QVariantList entries;
    for (QAction *a : actions) {
        QVariantMap entry;
        if (a->isSeparator()) {
            entry.insert(QStringLiteral("kind"), QStringLiteral("separator"));
        } else if (QMenu *sub = a->menu()) {
            entry.insert(QStringLiteral("kind"), QStringLiteral("menu"));
            entry.insert(QStringLiteral("title"), sub->title());
            entry.insert(QStringLiteral("menu"), QVariant::fromValue<QObject *>(sub));
            entry.insert(QStringLiteral("entries"), entriesOf(sub->actions(), shortcuts, taken));
        } else {
            entry.insert(QStringLiteral("kind"), QStringLiteral("action"));
            entry.insert(QStringLiteral("action"), QVariant::fromValue<QObject *>(a));
            // A key already reached by an earlier entry stays with that
            // entry, as a native menu resolves it: no key is ever ambiguous.
            QStringList free;
            // With Ctrl+N taken earlier, an action that has Ctrl+N and Ctrl+Shift+N keeps only
            // Ctrl+Shift+N, and its menu line shows that key. An action with Ctrl+N alone gets an
            // empty "shortcut" and no map in the shortcut list.
            for (const QString &sequence : XAMenuBarModel::sequencesFor(a)) {
                if (!taken.contains(sequence)) {
                    taken.insert(sequence);
                    free << sequence;
                }
            }
            // The menu names only a key that reaches this entry.
            entry.insert(QStringLiteral("shortcut"),
                         free.isEmpty() ? QString()
                                        : QKeySequence(free.first(), QKeySequence::PortableText)
                                              .toString(QKeySequence::NativeText));
            if (!free.isEmpty()) {
                QVariantMap shortcut;
                shortcut.insert(QStringLiteral("action"), QVariant::fromValue<QObject *>(a));
                shortcut.insert(QStringLiteral("sequences"), free);
                shortcuts << shortcut;
            }
        }
        entries << entry;
    }
    return entries;
}

// An enabled, uncheckable action Save with Ctrl+S at depth 1 becomes two spaces and then "Save |
// keys=Ctrl+S | tip=" with its status tip. The key is the action's own first one, even where
// entriesOf() leaves that key to an earlier entry.
void dumpInto(const QList<QAction *> &actions, int depth, QStringList &lines)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    for (const QAction *a : actions) {
        if (a->isSeparator()) {
            lines << indent + QStringLiteral("----");
            continue;
        }
        if (const QMenu *sub = a->menu()) {
            lines << indent + QStringLiteral("[%1]").arg(sub->title());
            dumpInto(sub->actions(), depth + 1, lines);
            continue;
        }
        QStringList parts{a->text()};
        if (!a->shortcut().isEmpty())
            parts << QStringLiteral("keys=") + a->shortcuts().first().toString(QKeySequence::PortableText);
        if (a->isCheckable())
            parts << (a->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
        if (!a->isEnabled())
            parts << QStringLiteral("disabled");
        parts << QStringLiteral("tip=") + a->statusTip();
        lines << indent + parts.join(QStringLiteral(" | "));
    }
}

} // namespace

XAMenuBarModel::XAMenuBarModel(QObject *parent)
    : QObject(parent)
{
}

// The bar is not owned, and the pointer turns null when the bar is destroyed. Passing null empties
// both lists and still emits menusChanged().
void XAMenuBarModel::setMenuBar(QMenuBar *menuBar)
{
    m_menuBar = menuBar;
    rebuild();
}

QVariantList XAMenuBarModel::menus() const
{
    return m_menus;
}

QVariantList XAMenuBarModel::shortcuts() const
{
    return m_shortcuts;
}

QStringList XAMenuBarModel::sequencesFor(const QAction *action)
{
    QStringList sequences;
    for (const QKeySequence &key : action->shortcuts())
        sequences << key.toString(QKeySequence::PortableText);
    return sequences;
}

// Null gives an empty string; otherwise the text ends with a newline. Entries on the bar that have
// no menu are left out, as in rebuild().
QString XAMenuBarModel::dump(const QMenuBar *menuBar)
{
    QStringList lines;
    if (!menuBar)
        return QString();
    for (const QAction *a : menuBar->actions()) {
        if (a->isSeparator())
            lines << QStringLiteral("====");
        else if (const QMenu *menu = a->menu()) {
            lines << QStringLiteral("[%1]").arg(menu->title());
            dumpInto(menu->actions(), 1, lines);
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The QMenu itself is not popped up here, so its signal is emitted by hand for the slots connected
// to it. Null or an object that is not a QMenu is ignored.
void XAMenuBarModel::menuAboutToShow(QObject *menu)
{
    if (auto *m = qobject_cast<QMenu *>(menu))
        emit m->aboutToShow();
}

void XAMenuBarModel::menuAboutToHide(QObject *menu)
{
    if (auto *m = qobject_cast<QMenu *>(menu))
        emit m->aboutToHide();
}

QPoint XAMenuBarModel::pointerPosition() const
{
    return QCursor::pos();
}

void XAMenuBarModel::rebuild()
{
    m_menus.clear();
    m_shortcuts.clear();
    if (m_menuBar) {
        QSet<QString> taken;
        for (QAction *a : m_menuBar->actions()) {
            if (a->isSeparator() || !a->menu())
                continue;
            QVariantMap menu;
            menu.insert(QStringLiteral("kind"), QStringLiteral("menu"));
            menu.insert(QStringLiteral("title"), a->menu()->title());
            menu.insert(QStringLiteral("menu"), QVariant::fromValue<QObject *>(a->menu()));
            menu.insert(QStringLiteral("entries"), entriesOf(a->menu()->actions(), m_shortcuts, taken));
            m_menus << menu;
        }
    }
    // Emitted once both lists are complete: they share this signal, so a reader woken by it gets
    // menus and shortcuts from the same pass.
    emit menusChanged();
}
