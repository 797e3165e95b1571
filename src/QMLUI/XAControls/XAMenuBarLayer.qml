import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0

// The window's menu bar. The controller's menu tree is the one source: this
// bar shows its menus and entries, an entry triggers its action, opening a
// menu runs that menu's own preparation, and every key of the tree with Ctrl
// or Alt is an application-wide shortcut enabled with its action, so it
// also works while another window of the program has the focus.
MenuBar {
    id: root
    objectName: "applicationMenuBar_"

    // The menu tree (maps of menus, separators and actions) and its keys.
    property var menuModel: null
    // How long after the menus are built the bar starts making their
    // entries on its own, in milliseconds.
    property int fillDelay: 1000
    // The menus and sub-menus open now. While one is, a key without Ctrl or
    // Alt is the menu's: Delete must not delete the task behind it.
    property int openMenus: 0
    // Set by the window while something stands over its tasks and holds the
    // keys (a picker, a panel, the help): the same keys stay there.
    property bool tasksCovered: false

    function rebuild() {
        root.openMenus = 0
        while (root.count > 0)
            root.takeMenu(0).destroy()
        if (!root.menuModel)
            return
        var menus = root.menuModel.menus
        for (var i = 0; i < menus.length; ++i)
            root.addMenu(createMenu(menus[i]))
        backgroundFill.restart()
    }

    // A menu holds its entries' descriptions until it first opens or the
    // background fill reaches it: the hundreds of entries of all menus are
    // made one menu at a time, after the window's first frame.
    function createMenu(entry) {
        return menuComponent.createObject(root, { title: entry.title, source: entry.menu, entries: entry.entries })
    }

    // With `deep`, the sub-menus are filled too.
    function fillMenu(menu, deep) {
        if (!menu.filled)
            root.fillEntries(menu)
        if (!deep)
            return
        for (var i = 0; i < menu.count; ++i) {
            var item = menu.itemAt(i)
            if (item && item.subMenu)
                root.fillMenu(item.subMenu, true)
        }
    }

    function fillEntries(menu) {
        menu.filled = true
        var entries = menu.entries
        for (var i = 0; i < entries.length; ++i) {
            var e = entries[i]
            if (e.kind === "separator")
                menu.addItem(separatorComponent.createObject(root))
            else if (e.kind === "menu")
                menu.addMenu(createMenu(e))
            else
                menu.addItem(itemComponent.createObject(root, { command: e.action, shortcutText: e.shortcut }))
        }
        // A menu is as wide as its widest entry with its key. Its entries
        // follow the pointer only once it has moved (see pointerMoved).
        var width = 0
        for (var j = 0; j < menu.count; ++j) {
            var made = menu.itemAt(j)
            width = Math.max(width, made.implicitWidth)
            made.hoverEnabled = Qt.binding(function() { return menu.pointerMoved ? undefined : false })
        }
        menu.width = width
    }

    // The bar's title of a menu; null for a sub-menu.
    function titleOf(menu) {
        for (var i = 0; i < root.count; ++i) {
            var title = root.itemAt(i)
            if (title && title.menu === menu)
                return title
        }
        return null
    }

    // Fills the next menu not filled yet; false when every menu is.
    function fillNextMenu() {
        for (var i = 0; i < root.count; ++i) {
            var menu = root.menuAt(i)
            if (menu && !menu.filled) {
                root.fillMenu(menu, true)
                return true
            }
        }
        return false
    }

    // A second after the menus are built, one menu per turn: start-up is
    // over by then, and a first opening finds its entries made.
    Timer {
        id: backgroundFill
        interval: root.fillDelay
        repeat: true
        onTriggered: {
            interval = 20
            if (!root.fillNextMenu()) {
                stop()
                interval = Qt.binding(function() { return root.fillDelay })
            }
        }
    }

    // Up reaches the bar from a menu's first entry and from a menu with no
    // entry marked yet (as one opened by the pointer or by its Alt key);
    // the bar would close the menu. It marks the entry above instead, and
    // from the top goes round to the menu's last entry.
    function openMenu() {
        for (var i = 0; i < root.count; ++i) {
            var menu = root.menuAt(i)
            if (menu && menu.opened)
                return menu
        }
        return null
    }
    function markEntryAbove(menu) {
        var from = menu.currentIndex < 0 ? menu.count : menu.currentIndex
        for (var k = 1; k <= menu.count; ++k) {
            var i = (from - k + menu.count) % menu.count
            var item = menu.itemAt(i)
            if (item && item.enabled && item.activeFocusOnTab) {
                menu.currentIndex = i
                return true
            }
        }
        return false
    }
    Keys.onUpPressed: function(event) {
        var menu = root.openMenu()
        event.accepted = menu !== null && root.markEntryAbove(menu)
    }

    // In an open menu the underlined letter alone runs its entry, or opens
    // its sub-menu, as in the desktop's own menus (Alt with the letter
    // works anyway). The menu's list hears the keys the menu leaves.
    function chooseByLetter(menu, event) {
        if (!menu || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) !== 0
                || event.text.length !== 1)
            return false
        var letter = event.text.toLowerCase()
        var matches = []
        for (var i = 0; i < menu.count; ++i) {
            var item = menu.itemAt(i)
            var text = item && item.enabled && item.text ? item.text : ""
            var at = text.indexOf("&")
            if (at >= 0 && at + 1 < text.length && text.charAt(at + 1).toLowerCase() === letter)
                matches.push(i)
        }
        if (matches.length === 0)
            return false
        // The one entry of that letter runs at once; where several share it,
        // each press marks the next of them and Return runs the marked one.
        if (matches.length === 1) {
            menu.currentIndex = matches[0]
            menu.itemAt(matches[0]).triggered()
            return true
        }
        var next = matches[0]
        for (var m = 0; m < matches.length; ++m) {
            if (matches[m] > menu.currentIndex) {
                next = matches[m]
                break
            }
        }
        menu.currentIndex = next
        return true
    }

    onMenuModelChanged: rebuild()
    Connections {
        target: root.menuModel
        function onMenusChanged() { root.rebuild() }
    }

    Component {
        id: menuComponent
        Menu {
            id: menu
            property var source: null
            // A menu that opens under a resting pointer (by its key, or a
            // sub-menu opened by the keys) marks no entry there and opens no
            // sub-menu until the pointer moves, as the desktop's menus do:
            // the keys stay with the menu the user opened.
            property bool pointerMoved: false
            property var pointerAtOpening: null
            function notePointer(x, y) {
                var at = menu.pointerAtOpening
                if (!at || Math.abs(x - at.x) + Math.abs(y - at.y) > 2)
                    menu.pointerMoved = true
            }
            // The entries' descriptions, made into items on the first opening.
            property var entries: []
            property bool filled: false
            // A menu opens below the bar and never covers it: one taller than
            // the room under the bar is cut to that room and scrolls.
            contentItem: ListView {
                implicitHeight: contentHeight
                model: menu.contentModel
                interactive: contentHeight > height
                // The menu walks its entries by the keys; a list that
                // scrolls would otherwise take them for itself.
                keyNavigationEnabled: false
                Keys.onPressed: event.accepted = root.chooseByLetter(menu, event)
                clip: true
                currentIndex: menu.currentIndex
                ScrollIndicator.vertical: ScrollIndicator {}
            }
            onOpened: {
                ++root.openMenus
                // The list of a menu of the bar takes the keys the menu does
                // not: its letters. A sub-menu the pointer opened in passing
                // leaves them where they are.
                if (menu.currentIndex < 0 && root.titleOf(menu) !== null)
                    menu.contentItem.forceActiveFocus()
            }
            onClosed: root.openMenus = Math.max(0, root.openMenus - 1)
            // The entries take no hover until the pointer moves: meanwhile
            // the menu's background hears where it goes.
            Component.onCompleted: {
                if (menu.background)
                    pointerWatchComponent.createObject(menu.background, { menu: menu })
            }
            onAboutToShow: {
                menu.pointerMoved = !menu.background
                menu.pointerAtOpening = root.menuModel ? root.menuModel.pointerPosition() : null
                root.fillMenu(menu, false)
                menu.topMargin = Math.max(0, root.mapToItem(null, 0, root.height).y)
                if (root.menuModel)
                    root.menuModel.menuAboutToShow(menu.source)
            }
            onAboutToHide: {
                // Closed by Escape while the pointer rests on its title, the
                // bar would keep the title lit and stay in its open state,
                // opening every menu the pointer then merely passes over. A
                // title shown anew no longer counts as hovered when the bar
                // (which hears of the closing after this handler) looks.
                var title = root.titleOf(menu)
                if (title && title.hovered) {
                    title.visible = false
                    title.visible = true
                }
                if (root.menuModel)
                    root.menuModel.menuAboutToHide(menu.source)
            }
        }
    }

    Component {
        id: pointerWatchComponent
        MouseArea {
            property var menu: null
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: menu !== null && !menu.pointerMoved
            function note(x, y) {
                var at = mapToGlobal(x, y)
                menu.notePointer(at.x, at.y)
            }
            onEntered: note(mouseX, mouseY)
            onPositionChanged: note(mouse.x, mouse.y)
        }
    }

    Component {
        id: separatorComponent
        MenuSeparator {}
    }

    Component {
        id: itemComponent
        MenuItem {
            id: item
            property var command: null
            property string shortcutText: ""
            text: command ? command.text : ""
            enabled: command ? command.enabled : false
            checkable: command ? command.checkable : false
            checked: command ? command.checked : false
            implicitWidth: Math.max(implicitContentWidth + leftPadding + rightPadding + shortcutLabel.implicitWidth
                                    + 48 * XATheme.scale,
                                    260 * XATheme.scale)
            // The marked entry stands out clearly, for the keys above all:
            // the style's own mark is all but white on white.
            palette.light: XATheme.colors.menuEntryMarked
            onTriggered: {
                // The menus are gone before the command runs: a dialog it
                // opens or a picture it takes of the window must not find
                // them still open.
                if (item.menu)
                    item.menu.dismiss()
                if (item.command)
                    item.command.trigger()
                // The action owns the check mark; a click must not keep its own.
                item.checked = Qt.binding(function() { return item.command ? item.command.checked : false })
            }

            Text {
                id: shortcutLabel
                anchors.right: parent.right
                anchors.rightMargin: 12 * XATheme.scale
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: item.shortcutText
                color: XATheme.colors.secondaryText
                opacity: item.enabled ? 1.0 : 0.5
            }
        }
    }

    // Application-wide keys, each tied to the one action it reaches.
    Instantiator {
        model: root.menuModel ? root.menuModel.shortcuts : []
        delegate: Shortcut {
            required property var modelData
            readonly property bool plain: modelData.sequences.some(function(sequence) {
                return !/(Ctrl|Alt|Meta)\+/.test(sequence)
            })
            sequences: modelData.sequences
            // A key without Ctrl or Alt (Delete) acts on what this window
            // shows: typed in another window of the program it is that
            // window's.
            context: plain ? Qt.WindowShortcut : Qt.ApplicationShortcut
            enabled: (modelData.action ? modelData.action.enabled : false)
                     && !(plain && (root.openMenus > 0 || root.tasksCovered))
            onActivated: modelData.action.trigger()
        }
    }
}
