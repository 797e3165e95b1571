import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The round badge at the top left of the modal dialogs.
Rectangle {
    id: root

    property real pixelScaleFactor: 1.0
    property alias source: image.source

    width: 72 * pixelScaleFactor
    height: width
    radius: width / 2
    color: XATheme.uiFloatingActionButtonColor("")

    Image {
        id: image
        anchors.centerIn: parent
        width: 38 * root.pixelScaleFactor
        height: width
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
