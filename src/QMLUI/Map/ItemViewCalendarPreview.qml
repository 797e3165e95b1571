import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.XAQuickItemViewDrag 1.0

// One calendar event above the day's next steps: its title, its time range
// and its calendar's colour. Dragged onto the list it becomes a task; a
// double click opens it in the calendar program. Titles are shown literally.
Item {
    id: root

    required property string name
    required property string subtitle
    required property int level
    required property string uid
    required property string realColorMarker

    property real pixelScale: 1
    readonly property real p: pixelScale
    property bool itemIsSelected: false
    property bool itemIsEditable: true
    property bool multiLine: true
    property bool desktopStyle: false
    property real fontPixelSize: 13 * p
    property real subtitleFontPixelSize: fontPixelSize - 3 * p
    property color fontColor: XATheme.colors.titleText
    property int fontStyle: Text.Normal
    property color fontStyleColor: "transparent"
    property color selectionFontColor: XATheme.colors.previewSelectedText
    property color selectionBackgroundColor: XATheme.colors.textSelection
    property color backgroundColor: XATheme.colors.previewRowLine
    property int sectionHeaderFontRenderType: Text.QtRendering

    readonly property bool dragAllowed: Qt.platform.os !== "ios" && Qt.platform.os !== "android"

    function composeDragMimeData() {
        return {
            "application/x-tallyforge-url-name-list": root.name,
            "quillstack/aicalendar_entry_notes": root.uid
        }
    }

    function composeDragKeys() {
        return ["quillstack/aicalendar_entry_notes", "application/x-tallyforge-url-name-list"]
    }

    function openInCalendar() {
        if (typeof QtHandler !== "undefined" && QtHandler)
            QtHandler.showEventInCalendar(root.uid)
    }

    Rectangle {
        id: menu_item_frame_
        objectName: "menu_item_frame_"
        property bool isSelected: root.itemIsSelected
        property bool inDragOperation: false
        anchors.fill: parent
        clip: true
        color: root.level === -2 ? XATheme.colors.previewHeaderRow
                                 : (root.itemIsSelected ? root.selectionBackgroundColor : "transparent")

        MouseArea {
            anchors.fill: parent
            onDoubleClicked: root.openInCalendar()
        }

        XAQuickItemViewDrag {
            id: xaQuickItemViewDrag
            objectName: "xaQuickItemViewDrag"
            anchors.fill: parent
            label: root.name
            multiSelection: false
            inSwipeAction: false
            dragEnabled: root.dragAllowed
            visible: dragEnabled
            onNeedsMimeDataForDrag: {
                mimeData = root.composeDragMimeData()
                keys = root.composeDragKeys()
            }
            onDragStarted: menu_item_frame_.inDragOperation = true
            onDragFinished: menu_item_frame_.inDragOperation = false
            onDoubleClicked: root.openInCalendar()
        }

        Rectangle {
            id: menu_item_title_frame_
            objectName: "menu_item_title_frame_"
            readonly property real titleBlock: root.fontPixelSize
                                               + (root.multiLine ? root.subtitleFontPixelSize + 2 * root.p : 0)
            readonly property real topMargin: Math.floor((root.height - titleBlock) / 2) + 1 * root.p
            anchors.left: parent.left
            anchors.leftMargin: 4 * root.p
            anchors.right: parent.right
            anchors.rightMargin: (root.itemIsSelected && root.itemIsEditable ? 40 : 12) * root.p
            anchors.top: parent.top
            anchors.topMargin: topMargin
            height: root.fontPixelSize
            color: root.itemIsSelected ? XATheme.colors.previewSelectedTitle : "transparent"
            border.color: XATheme.colors.previewSelectedBorder
            border.width: root.itemIsSelected ? 1 * root.p : 0

            Text {
                id: menu_item_title_
                objectName: "menu_item_title_"
                anchors.fill: parent
                textFormat: Text.PlainText
                text: root.name
                font.family: XATheme.fonts.pickerDay.family
                font.weight: XATheme.fonts.pickerDay.weight
                font.pixelSize: Math.max(1, root.fontPixelSize)
                color: root.itemIsSelected ? root.selectionFontColor : root.fontColor
                style: root.itemIsSelected ? Text.Normal : root.fontStyle
                styleColor: root.fontStyleColor
                renderType: root.sectionHeaderFontRenderType
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }

        Rectangle {
            id: menu_item_colormarker_
            objectName: "menu_item_colormarker_"
            width: Math.max(0, menu_item_subtitle_.height - 2 * root.p)
            height: width
            radius: width
            opacity: 0.72
            color: root.realColorMarker !== "" ? root.realColorMarker : "transparent"
            visible: root.realColorMarker !== ""
            anchors.left: parent.left
            anchors.leftMargin: 4 * root.p
            anchors.verticalCenter: menu_item_subtitle_.verticalCenter
        }

        Text {
            id: menu_item_subtitle_
            objectName: "menu_item_subtitle_"
            textFormat: Text.PlainText
            text: root.subtitle
            font.family: XATheme.fonts.splashProduct.family
            font.weight: XATheme.fonts.splashProduct.weight
            font.pixelSize: Math.max(1, root.subtitleFontPixelSize)
            height: root.subtitleFontPixelSize
            opacity: 0.6
            color: root.itemIsSelected ? root.selectionFontColor : root.fontColor
            style: root.itemIsSelected ? Text.Normal : root.fontStyle
            styleColor: root.fontStyleColor
            renderType: root.sectionHeaderFontRenderType
            visible: root.multiLine
            anchors.left: menu_item_title_frame_.left
            anchors.leftMargin: menu_item_colormarker_.visible ? menu_item_colormarker_.width + 4 * root.p : 0
            anchors.right: menu_item_title_frame_.right
            anchors.top: parent.top
            anchors.topMargin: menu_item_title_frame_.height + menu_item_title_frame_.topMargin + 2 * root.p
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            clip: true
        }

        Rectangle {
            id: menu_item_bottom_line_
            objectName: "menu_item_bottom_line_"
            height: 1
            color: root.backgroundColor
            opacity: 0.2
            anchors.left: parent.left
            anchors.leftMargin: 8 * root.p
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: !root.desktopStyle
        }
    }
}
