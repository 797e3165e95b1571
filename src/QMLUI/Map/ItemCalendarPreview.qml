import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The calendar events of the shown day, above the day's next steps: one row
// per event of "calendarSelectionModel", in a list that does not scroll. The
// task view reads the height to place the list's root node below it.
Item {
    id: root

    // Set by the task view; the map container's when not.
    property real documentPixelScaleFactor: 0
    readonly property real p: documentPixelScaleFactor !== 0
                              ? documentPixelScaleFactor
                              : (parent && parent.documentPixelScaleFactor ? parent.documentPixelScaleFactor : 1)
    readonly property real rowHeight: 32 * p
    readonly property int rows: eventList.count

    property color fontColor: XATheme.colors.titleText
    property int fontStyle: Text.Normal
    property color fontStyleColor: "transparent"

    objectName: "calendarPreview"
    width: 300 * p
    height: rows * rowHeight + 4 * p + 8 * p

    function remove() {
        root.destroy()
    }

    ListView {
        id: eventList
        objectName: "calendarPreviewList"
        x: 0
        y: 4 * root.p
        width: root.width
        height: root.rows * root.rowHeight
        interactive: false
        model: typeof calendarSelectionModel !== "undefined" ? calendarSelectionModel : null
        delegate: ItemViewCalendarPreview {
            width: root.width
            height: root.rowHeight
            pixelScale: root.p
            itemIsSelected: false
            itemIsEditable: !(uid.indexOf("GLOBAL") === 0 || uid.indexOf("INTERNAL") === 0)
            multiLine: true
            desktopStyle: false
            fontPixelSize: 13 * root.p
            subtitleFontPixelSize: fontPixelSize - 3 * root.p
            fontColor: root.fontColor
            fontStyle: root.fontStyle
            fontStyleColor: root.fontStyleColor
            selectionFontColor: XATheme.colors.previewSelectedText
            selectionBackgroundColor: XATheme.colors.textSelection
            backgroundColor: XATheme.colors.previewRowLine
        }
    }
}
