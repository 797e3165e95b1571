import QtQuick 2.12
import com.tallyforge.QmlCallCheck 1.0

// A context, role, project, lane or date pill on a node. Locked pills only
// report a click; an unlocked pill opens its context, or in edit mode
// removes its link. Subjects come from peers: they show as plain text.
// A list holds thousands of pills, so a pill is few items and bindings: its
// look comes from PillTheme, read once for all, and the role letter and the
// action label are made only for the pills that show them.
Rectangle {
    id: root

    property string pillSubject: ""
    property string pillType: ""
    property string pillUID: ""
    property string itemUID: ""
    property bool displayForItemUID: true
    property bool pillLocked: false
    property bool pillActionEdit: false
    property string pillActionLabel: pillActionEdit ? qsTr("X") : ">>>"
    property bool pillActionEnabled: true
    // The scale of the node the pill sits on.
    property real nodeScale: parent && parent.nodeScale !== undefined ? parent.nodeScale : PillTheme.scale
    readonly property bool hovered: pillMouse.containsMouse && pillActionEnabled
    // The theme's thin face at 9 s.
    readonly property font pillFont: PillTheme.font(nodeScale)
    // Made when first needed.
    property Item typeLetter: null
    property Item actionLabel: null

    signal lockedPillTriggered()

    function remove() {
        root.visible = false
    }

    // A row that draws its pills straight on its own ground gives them the
    // fill and ink that stand out there (its `pillFill` and `pillInk`).
    readonly property bool hostColours: parent && parent.pillFill !== undefined

    height: parent && parent.pillHeight !== undefined ? parent.pillHeight : 13 * nodeScale
    width: subject.implicitWidth + (typeLetter ? 21 : 14) * nodeScale
    radius: 2
    color: hostColours ? parent.pillFill
                       : pillLocked ? (hovered ? PillTheme.lockedHover : PillTheme.locked)
                                    : (hovered ? PillTheme.unlockedHover : PillTheme.unlocked)

    onPillTypeChanged: {
        if (pillType.length > 0 && !typeLetter)
            typeLetter = letterComponent.createObject(root)
    }
    onHoveredChanged: {
        if (hovered && !actionLabel)
            actionLabel = actionComponent.createObject(root)
    }

    // The subject, centred; with a role letter both are centred together,
    // 2 s apart.
    Text {
        id: subject
        objectName: "pillSubject"
        x: root.typeLetter ? root.typeLetter.x + root.typeLetter.implicitWidth + 2 * root.nodeScale
                           : Math.round((root.width - implicitWidth) / 2)
        y: Math.round((root.height - implicitHeight) / 2)
        opacity: root.hovered ? 0.35 : 1
        textFormat: Text.PlainText
        text: root.pillSubject
        font: root.pillFont
        color: root.hostColours ? root.parent.pillInk : PillTheme.ink
    }
    Component {
        id: letterComponent
        Text {
            objectName: "pillTypeLetter"
            visible: root.pillType.length > 0
            x: Math.round((root.width - subject.implicitWidth - (visible ? implicitWidth + 2 * root.nodeScale : 0)) / 2)
            y: Math.round((root.height - implicitHeight) / 2)
            opacity: subject.opacity
            textFormat: Text.PlainText
            text: root.pillType
            font: root.pillFont
            color: root.hostColours ? root.parent.pillInk : PillTheme.letter
        }
    }
    // The action shows only under the mouse.
    Component {
        id: actionComponent
        Text {
            objectName: "pillActionLabel"
            visible: root.hovered
            x: Math.round((root.width - implicitWidth) / 2)
            y: Math.round((root.height - implicitHeight) / 2)
            textFormat: Text.PlainText
            text: root.pillActionLabel
            font: root.pillFont
            color: root.hostColours ? root.parent.pillInk : PillTheme.ink
        }
    }
    MouseArea {
        id: pillMouse
        anchors.fill: parent
        enabled: root.pillActionEnabled
        hoverEnabled: true
        onClicked: {
            if (root.pillLocked) {
                root.lockedPillTriggered()
                return
            }
            // The view's operation, where it offers it.
            const name = !root.pillActionEdit ? "goToContext"
                       : root.displayForItemUID ? "removeContextForTypeFromItem" : "removeContextForTypeFromProject"
            if (typeof QtHandler === "undefined" || !QtHandler)
                return
            if (typeof QtHandler[name] !== "function") {
                QmlCallCheck.missing("QtHandler", name)
                return
            }
            if (root.pillActionEdit)
                QtHandler[name](root.pillUID, root.pillType, root.itemUID)
            else
                QtHandler[name](root.pillUID)
        }
    }
}
