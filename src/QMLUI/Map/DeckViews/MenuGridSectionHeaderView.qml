import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The header row of a library section: its label, a caret that opens or
// closes the section, and a three-dot button when the section has a menu.
Item {
    id: root

    required property string name
    required property string uid
    required property bool isOpened
    property bool darkStyle: false
    property bool hasMenu: false
    readonly property color mutedColor: darkStyle && !XATheme.darkLook ? XATheme.colors.sidebarDarkSecondaryText
                                      : darkStyle ? XATheme.colors.secondaryText
                                                  : XATheme.colors.sidebarLightSecondaryText

    // The three-dot button was pressed; the menu opens below it.
    signal menuRequested(string uid, Item button)

    readonly property string caretSource: {
        var mobile = XATheme.platform === "ios" || XATheme.platform === "android"
        var base = mobile ? (root.isOpened ? "triangleDown" : "triangleLeft")
                          : (root.isOpened ? "carretDown" : "carretLeft")
        // The artwork has no white closed caret: the closed one keeps its colour.
        var white = root.darkStyle && root.isOpened && !mobile
        return "qrc:/Elements/png/" + base + (white ? "White" : "") + ".png"
    }

    objectName: "librarySectionHeader"
    height: 26 * XATheme.scale

    Text {
        objectName: "librarySectionHeaderText"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 16 * XATheme.scale
        text: root.name
        textFormat: Text.PlainText
        color: root.mutedColor
        font: XATheme.fonts.smallButton
    }
    Text {
        id: menuButton
        objectName: "librarySectionHeaderMenu"
        visible: root.hasMenu
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: caret.left
        anchors.rightMargin: 8 * XATheme.scale
        text: "\u2026"
        textFormat: Text.PlainText
        color: root.mutedColor
        font: XATheme.fonts.smallButton
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6 * XATheme.scale
            onClicked: root.menuRequested(root.uid, menuButton)
        }
    }
    Image {
        id: caret
        objectName: "librarySectionCaret"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 10 * XATheme.scale
        width: 12 * XATheme.scale
        height: width
        source: root.caretSource
        fillMode: Image.PreserveAspectFit
        MouseArea {
            anchors.fill: parent
            anchors.margins: -8 * XATheme.scale
            onClicked: {
                if (typeof QtHandler === "undefined" || !QtHandler)
                    return
                if (root.isOpened)
                    QtHandler.collapseLibrarySection(root.uid)
                else
                    QtHandler.expandLibrarySection(root.uid)
            }
        }
    }
}
