import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.QmlCallCheck 1.0

// The star and rocket buttons of the task details bar: they show and switch
// the importance and urgency of the task the inspector shows.
Row {
    id: root

    // The inspector's task and its Eisenhower value (1 important, 2 urgent).
    property var itemModelIndex: null
    property int flagged: 0
    property bool enabledForTask: true
    property color uiFlagAsImportantBackgroundColor: XATheme.colors.flagImportant
    property color uiFlagAsUrgentBackgroundColor: XATheme.colors.flagUrgent

    readonly property bool isImportant: (flagged & 1) !== 0
    readonly property bool isUrgent: (flagged & 2) !== 0

    function callHandler(name, args) {
        if (typeof QtHandler === "undefined" || !QtHandler || root.itemModelIndex === null
                || root.itemModelIndex === undefined)
            return
        if (typeof QtHandler[name] !== "function") {
            QmlCallCheck.missing("QtHandler", name)
            return
        }
        QtHandler[name].apply(QtHandler, args)
    }

    spacing: 6 * XATheme.scale

    Rectangle {
        id: importantButton
        objectName: "navBarImportantButton"
        readonly property string label: qsTr("Important")
        width: 26 * XATheme.scale
        height: width
        radius: 4 * XATheme.scale
        color: root.isImportant ? root.uiFlagAsImportantBackgroundColor : "transparent"
        opacity: root.enabledForTask ? 1 : 0.4
        // A stop of Tab between the list and the inspector's fields: Space
        // or Return switches the flag, a frame shows the keys are here.
        activeFocusOnTab: root.enabledForTask
        Keys.onSpacePressed: toggle()
        Keys.onReturnPressed: toggle()
        Keys.onEnterPressed: toggle()
        function toggle() {
            if (root.enabledForTask)
                root.callHandler("setImportantForItem", [root.itemModelIndex, !root.isImportant])
        }
        Rectangle {
            objectName: "inspectorFocusFrame"
            visible: parent.activeFocus
            anchors.fill: parent
            anchors.margins: -2 * XATheme.scale
            radius: parent.radius
            color: "transparent"
            border.color: XATheme.colors.pickerMarker
            border.width: 1
        }

        Image {
            anchors.centerIn: parent
            width: 18 * XATheme.scale
            height: width
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            source: root.isImportant ? "qrc:/Elements/png/iconmonstr-star-2-24White.png"
                                     : "qrc:/Elements/png/iconmonstr-star-2-24.png"
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.enabledForTask
            onClicked: root.callHandler("setImportantForItem", [root.itemModelIndex, !root.isImportant])
        }
    }

    Rectangle {
        id: urgentButton
        objectName: "navBarUrgentButton"
        readonly property string label: qsTr("Urgent")
        width: 26 * XATheme.scale
        height: width
        radius: 4 * XATheme.scale
        color: root.isUrgent ? root.uiFlagAsUrgentBackgroundColor : "transparent"
        opacity: root.enabledForTask ? 1 : 0.4
        // A stop of Tab between the list and the inspector's fields: Space
        // or Return switches the flag, a frame shows the keys are here.
        activeFocusOnTab: root.enabledForTask
        Keys.onSpacePressed: toggle()
        Keys.onReturnPressed: toggle()
        Keys.onEnterPressed: toggle()
        function toggle() {
            if (root.enabledForTask)
                root.callHandler("setUrgentForItem", [root.itemModelIndex, !root.isUrgent])
        }
        Rectangle {
            objectName: "inspectorFocusFrame"
            visible: parent.activeFocus
            anchors.fill: parent
            anchors.margins: -2 * XATheme.scale
            radius: parent.radius
            color: "transparent"
            border.color: XATheme.colors.pickerMarker
            border.width: 1
        }

        Image {
            anchors.centerIn: parent
            width: 18 * XATheme.scale
            height: width
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            source: root.isUrgent ? "qrc:/Elements/png/iconmonstr-rocket-13-24White.png"
                                  : "qrc:/Elements/png/iconmonstr-rocket-13-24.png"
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.enabledForTask
            onClicked: root.callHandler("setUrgentForItem", [root.itemModelIndex, !root.isUrgent])
        }
    }
}
