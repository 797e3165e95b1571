import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The pop-over in which an attachment picture of a task is shown large.
// A new picture replaces the shown one in place; Done hides the pop-over
// and lets the picture go. While the mouse is pressed on the picture it
// fills the page instead of fitting it.
PopOver4Picker {
    id: root

    property string imageSource: ""
    property font headerFont: XATheme.fonts.dialogHeader
    property color headerColor: XATheme.colors.ink
    property int headerHeight: handlerValue("rootObjectNavigationBarHeaderHeight", 32 * s)
    property int footerInset: handlerValue("rootObjectFooterInsetHeight", 0) + handlerValue("rootObjectStatusBarHeight", 0)
    property bool inspectorDarkUIStyle: false
    readonly property alias image: picture

    // Shows `image` (a data URL) centred in `container`: 1024 s wide and high
    // where the container leaves 64 s on each side, else the container less
    // those margins.
    function showInContainer(image, container) {
        const margin = 2 * 64 * root.s
        root.direction = 1
        root.width = container.width > 1024 * root.s + margin ? 1024 * root.s : container.width - margin
        root.height = container.height > 1024 * root.s + margin ? 1024 * root.s : container.height - margin
        root.x = Math.round((container.width - root.width) / 2)
        root.y = Math.round((container.height - root.height) / 2)
        root.imageSource = image
        root.visible = true
    }

    showHandle: false
    manualPositioning: true
    showDoneButton: true
    showNavigationBar: true
    navigationBarTitle: qsTr("Preview")
    navigationBarTitleFont_: headerFont
    navigationBarColor_: headerColor
    navigationBarHeight_: headerHeight
    onDoneButtonClicked: {
        root.visible = false
        root.imageSource = ""
    }

    Item {
        id: page
        anchors.fill: parent
        anchors.leftMargin: 4 * root.s
        anchors.rightMargin: 4 * root.s
        clip: true

        Image {
            id: picture
            objectName: "previewImage"
            anchors.fill: parent
            source: root.imageSource
            asynchronous: false
            cache: false
            fillMode: pressArea.pressed ? Image.PreserveAspectCrop : Image.PreserveAspectFit
            horizontalAlignment: Image.AlignHCenter
            verticalAlignment: Image.AlignVCenter
        }
        MouseArea {
            id: pressArea
            objectName: "previewPressArea"
            anchors.fill: parent
        }
    }
}
