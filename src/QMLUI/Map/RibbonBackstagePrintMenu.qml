import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The backstage's print menu: a second column with "Print and Export" and
// "To Printer", which opens the printer panel. In narrow windows it slides
// in from the navigation column and slides back out before it closes.
Item {
    id: root

    property string backButtonLabel: ""
    property bool wideLayoutMode: true
    property real navLayoutWidth: 220 * XATheme.scale
    property int selectedButton: 0
    property real leftMargin: 0

    signal hideBackstage()

    function goBack() {
        if (wideLayoutMode)
            root.hideBackstage()
        else
            root.state = "collapsed"
    }

    state: "collapsed"
    onVisibleChanged: {
        if (wideLayoutMode)
            leftMargin = 0
        else if (visible)
            state = "expanded"
        else
            state = "collapsed"
    }

    states: [
        State { name: "collapsed" },
        State { name: "expanded" }
    ]
    transitions: [
        Transition {
            from: "collapsed"
            to: "expanded"
            SequentialAnimation {
                NumberAnimation {
                    target: root; property: "leftMargin"; from: root.navLayoutWidth; to: 0
                    duration: 140; easing.type: Easing.InQuad
                }
            }
        },
        Transition {
            from: "expanded"
            to: "collapsed"
            SequentialAnimation {
                NumberAnimation {
                    target: root; property: "leftMargin"; to: root.navLayoutWidth
                    duration: 140; easing.type: Easing.InQuad
                }
                ScriptAction { script: if (root.visible) root.hideBackstage() }
            }
        }
    ]

    objectName: "ribbonBackstagePrintMenu"

    // The menu swallows every click and wheel turn.
    MouseArea {
        anchors.fill: parent
        onWheel: wheel.accepted = true
    }
    Rectangle {
        id: column
        objectName: "printMenuColumn"
        x: root.leftMargin
        width: 188 * XATheme.scale
        height: parent.height
        color: XATheme.colors.backstageBackground

        Column {
            anchors.fill: parent

            BackstageEntry {
                objectName: "printMenuBackButton"
                label: root.backButtonLabel
                backArrow: true
                onClicked: root.goBack()
            }
            Text {
                objectName: "printMenuTitle"
                textFormat: Text.PlainText
                leftPadding: 20 * XATheme.scale
                height: 48 * XATheme.scale
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Print and Export")
                font: XATheme.fonts.backstageTitle
                color: XATheme.colors.dialogTitleText
            }
            BackstageEntry {
                objectName: "printMenuToPrinter"
                label: qsTr("To Printer")
                selected: root.selectedButton === 1
                wideLayoutMode: root.wideLayoutMode
                onClicked: root.selectedButton = 1
            }
        }
    }
    BackstagePanel {
        objectName: "printerPanel"
        anchors.left: column.right
        anchors.right: parent.right
        height: parent.height
        visible: root.selectedButton === 1
        backButtonLabel: qsTr("To Printer")
        onHideBackstage: root.selectedButton = 0
    }
}
