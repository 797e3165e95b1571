import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.PanelItem 1.0

// A quadrant of the Eisenhower matrix: a header with the quadrant's name and
// a list that scrolls by itself. The task view places the task nodes in
// "matrixContent_" and lays the four quadrants out. The list it shows, its
// selection and its model are the panel type's own (uid, loadflag,
// isSelected, model, selectionModel).
PanelItem {
    id: root

    readonly property real u: XATheme.scale
    readonly property bool runsOnTinyScreen: XATheme.runsOnTinyScreen()
    readonly property bool displayTouchInterface: !XATheme.uiFeatureMouseHoverSupported()
    readonly property bool touchOptimized: XATheme.uiFeatureTouchOptimized()

    property string label
    property string shortLabel
    property string sublabel
    property int maxEntries: 0
    property color selectionColor: XATheme.colors.accent
    property color labelColor: XATheme.colors.textOnAccent
    property color sublabelColor: XATheme.colors.textOnAccent
    property int touchButtonSize: 42 * u
    property bool headerDarkUIStyle: true

    // The quadrant's rows within a list's height above and below the shown
    // part are drawn, the others wait hidden; a row shown makes its parts
    // then, and a row a list's height further away gives them back. The
    // task view makes the rows far down hidden.
    function showRowsNearView() {
        const top = flickable.contentY - flickable.height
        const bottom = flickable.contentY + 2 * flickable.height
        const rows = content.children
        for (let i = 0; i < rows.length; ++i) {
            const row = rows[i]
            if (row.itemUID === undefined)
                continue
            const near = row.y + row.height >= top && row.y <= bottom
            if (row.visible !== near)
                row.visible = near
            if (!near && (row.y + row.height < top - flickable.height || row.y > bottom + flickable.height))
                row.releaseParts()
        }
    }
    function remove() {
        root.destroy()
    }

    clip: true
    anchors.margins: 1

    // The quadrant's fill and frame, under everything it holds.
    Rectangle {
        anchors.fill: parent
        color: XATheme.colors.matrixPanelFill
        border.color: root.isSelected ? root.selectionColor : XATheme.colors.ink
        border.width: root.isSelected ? 2 * root.u : 1
    }

    Rectangle {
        id: header
        objectName: "dashboardHeader_"
        property bool displayActions: false
        property bool displayTouchActions: root.displayTouchInterface

        anchors.left: root.left
        anchors.top: root.top
        anchors.right: root.right
        anchors.margins: 1 * root.u
        height: (root.runsOnTinyScreen ? 24 : 32) * root.u
        color: XATheme.colors.matrixHeaderFill

        Text {
            objectName: "matrixHeaderLabel_"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.sublabel
            color: root.labelColor
            font: root.runsOnTinyScreen ? XATheme.fonts.matrixHeaderSmall : XATheme.fonts.matrixHeader
        }
    }

    Flickable {
        id: flickable
        objectName: "dashboardContentFlickable_"
        anchors.left: root.left
        anchors.right: root.right
        anchors.bottom: root.bottom
        anchors.top: header.bottom
        anchors.margins: 1 * root.u
        flickableDirection: Flickable.VerticalFlick
        pixelAligned: true
        clip: true
        contentWidth: width
        contentHeight: content.height
        onContentYChanged: root.showRowsNearView()
        onHeightChanged: root.showRowsNearView()

        ScrollBar.vertical: ScrollBar {
            id: flickableVerticalScrollbar_
            enabled: !root.touchOptimized
            visible: !root.touchOptimized
            interactive: !root.touchOptimized
        }

        Item {
            id: content
            objectName: "matrixContent_"
            width: flickable.width
            property alias panelUID: root.uid
            property alias panel: root

            // A click on the free area selects this quadrant: the view type
            // goes along, as the four quadrants share one list UID.
            MouseArea {
                width: parent.width
                height: Math.max(parent.height, flickable.height)
                onClicked: {
                    if (typeof QtHandler !== "undefined" && QtHandler)
                        QtHandler.selectPanel(root.uid, root.loadflag)
                }
            }
        }
    }
}
