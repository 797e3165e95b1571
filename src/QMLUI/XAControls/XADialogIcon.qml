import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The round badge at the top left of the modal dialogs.
Rectangle {
    id: root

    property alias source: image.source

    width: 72 * XATheme.scale
    height: width
    radius: width / 2
    color: XATheme.colors.actionButton

    Image {
        id: image
        anchors.centerIn: parent
        width: 38 * XATheme.scale
        height: width
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
