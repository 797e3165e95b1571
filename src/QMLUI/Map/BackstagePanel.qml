import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// An empty backstage section: its back label and the way back. The
// settings menu and the printer panel take this place when they exist.
Rectangle {
    id: root

    property string backButtonLabel: ""
    property bool wideLayoutMode: true

    signal hideBackstage()

    color: XATheme.colors.backstageBackground

    MouseArea {
        anchors.fill: parent
        onWheel: wheel.accepted = true
    }
    BackstageEntry {
        objectName: root.objectName + "Back"
        label: root.backButtonLabel
        backArrow: true
        onClicked: root.hideBackstage()
    }
}
