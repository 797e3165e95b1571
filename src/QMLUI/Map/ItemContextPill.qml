import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A context, role, project, lane or date pill on a node. Locked pills only
// report a click; an unlocked pill opens its context, or in edit mode
// removes its link. Subjects come from peers: they show as plain text.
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
    property real nodeScale: parent && parent.nodeScale !== undefined ? parent.nodeScale : XATheme.scale
    readonly property bool hovered: pillMouse.containsMouse && pillActionEnabled
    readonly property alias actionLabel: actionText

    signal lockedPillTriggered()

    // The view's operation, where it offers it.
    function handlerCall(name, args) {
        if (typeof QtHandler !== "undefined" && QtHandler && typeof QtHandler[name] === "function")
            return QtHandler[name].apply(QtHandler, args || [])
        return undefined
    }
    function trigger() {
        if (!root.pillActionEnabled)
            return
        if (root.pillLocked) {
            root.lockedPillTriggered()
        } else if (root.pillActionEdit) {
            handlerCall(root.displayForItemUID ? "removeContextForTypeFromItem" : "removeContextForTypeFromProject",
                        [root.pillUID, root.pillType, root.itemUID])
        } else {
            handlerCall("goToContext", [root.pillUID])
        }
    }
    function remove() {
        root.visible = false
    }

    height: parent && parent.pillHeight !== undefined ? parent.pillHeight : 13 * nodeScale
    width: subject.implicitWidth + (pillType.length > 0 ? 21 : 14) * nodeScale
    radius: 2
    color: pillLocked ? (hovered ? XATheme.colors.pillLockedHover : XATheme.colors.pillLocked)
                      : (hovered ? XATheme.colors.pillUnlockedHover : XATheme.colors.pillUnlocked)

    Row {
        anchors.centerIn: parent
        spacing: 2 * root.nodeScale
        opacity: root.hovered ? 0.35 : 1
        Loader {
            active: root.pillType.length > 0
            visible: active
            sourceComponent: Text {
                objectName: "pillTypeLetter"
                textFormat: Text.PlainText
                text: root.pillType
                font: pillFont.font
                color: XATheme.colors.pillRaciLetter
            }
        }
        Text {
            id: subject
            objectName: "pillSubject"
            textFormat: Text.PlainText
            text: root.pillSubject
            font: pillFont.font
            color: XATheme.colors.ink
        }
    }
    // The action shows only under the mouse, so it is made only then: a
    // list holds thousands of pills.
    Loader {
        id: actionText
        anchors.centerIn: parent
        active: root.hovered
        sourceComponent: Text {
            objectName: "pillActionLabel"
            textFormat: Text.PlainText
            text: root.pillActionLabel
            font: pillFont.font
            color: XATheme.colors.ink
        }
    }
    // The theme's thin face at 9 s.
    FontMetrics {
        id: pillFont
        font.family: XATheme.fonts.splashProduct.family
        font.weight: XATheme.fonts.splashProduct.weight
        font.pixelSize: Math.max(6, Math.round(9 * root.nodeScale))
    }
    MouseArea {
        id: pillMouse
        anchors.fill: parent
        enabled: root.pillActionEnabled
        hoverEnabled: true
        onClicked: root.trigger()
    }
}
