import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A plain text button.
Rectangle {
    id: root

    property real pixelScaleFactor: 1.0
    property string hidpi: XATheme.imageHidpiTag(pixelScaleFactor)
    property string text: ""
    property alias font: label.font

    signal clicked()

    width: 107 * pixelScaleFactor
    height: 32 * pixelScaleFactor
    radius: 3
    color: "transparent"
    scale: mouseArea.pressed ? 0.95 : 1.0

    Behavior on scale {
        NumberAnimation { duration: 100; easing.type: Easing.InOutQuad }
    }

    Text {
        id: label
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.text
        color: "#4d9adf"
        font.family: "Helvetica Neue"
        font.pixelSize: 13 * root.pixelScaleFactor
        renderType: XATheme.uiFeatureRenderStyle
        elide: Text.ElideRight
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
