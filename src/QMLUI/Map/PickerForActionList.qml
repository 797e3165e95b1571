import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// An action list in a pop-over: an optional title, then one row per option
// row (label, action). A row with the action "-" is a separator line, a row
// with "COLOR_PICKER" shows a strip of colours, every other row is a button
// that reports its position, label and action. The pop-over grows with the rows up to
// `maximumListHeight`; a longer list scrolls.
PopOver4Picker {
    id: root

    objectName: "pickerForActionList"

    property var model: []
    // The rows are named this followed by their position.
    property string rowNamePrefix: "pickerForActionListRow"
    property int selectedIndex: -1
    property bool showMouseOverIndicator: true
    property string title: ""
    property int lineHeight: 24 * s
    property int separatorHeight: 9 * s
    property int colorPickerHeight: 32 * s
    property int titleHeight: 26 * s
    property int verticalPadding: 4 * s
    property int maximumListHeight: 420 * s
    property font titleFont: XATheme.fonts.pickerTitle
    property color titleColor: XATheme.colors.pickerSecondaryText
    property color separatorColor: XATheme.colors.popoverDivider
    // The rows' text stands off the pop-over's fill in either look.
    property color rowTextColor: XATheme.colors.popoverTitle
    property var colorChoices: [XATheme.colors.chartDue, XATheme.colors.star, XATheme.colors.chartCompleted,
                                XATheme.colors.ribbonBlue, XATheme.colors.accent, XATheme.colors.subtasksMarker,
                                XATheme.colors.todayMarker, XATheme.colors.secondaryText]
    readonly property int rowCount: rows.count
    // How many rows the model holds, known before the rows are made.
    readonly property int modelCount: countOf(model)
    readonly property int contentInset: (direction === 0 || direction === 1 ? _pointerSegmentSize : 0)
                                        + (showNavigationBar ? navigationBarHeight_ : 0)

    signal listSelectionChanged(int index, string label, string action)
    signal colorSelectionChanged(color selectedColor)
    // Escape: the host puts the list away.
    signal dismissRequested()

    PickerListKeys {
        count: root.rowCount
        current: root.selectedIndex
        skipped: function(index) { return !root.isButton(index) }
        onMarkRequested: root.setSelectedForIndex(index)
        onChooseRequested: root.choose(index)
        onDismissRequested: root.dismissRequested()
    }

    function actionAt(index) {
        const row = root.model[index]
        return row && row.action !== undefined ? String(row.action) : ""
    }
    function labelAt(index) {
        const row = root.model[index]
        return row && row.label !== undefined ? String(row.label) : ""
    }
    function isButton(index) {
        const action = root.actionAt(index)
        return action !== "-" && action !== "COLOR_PICKER"
    }
    function countOf(list) {
        return list && list.length !== undefined ? list.length : 0
    }
    function rowHeight(index) {
        const action = root.actionAt(index)
        return action === "-" ? root.separatorHeight
               : action === "COLOR_PICKER" ? root.colorPickerHeight : root.lineHeight
    }
    // Where a row starts, from the model alone, so it holds before the rows
    // are laid out.
    function rowTop(index) {
        let top = root.title.length > 0 ? root.titleHeight : 0
        for (let i = 0; i < index && i < root.modelCount; ++i)
            top += root.rowHeight(i)
        return top
    }
    // The height of the title and the rows: a line per button, a
    // separator's height per separator and the colour strip's height per
    // colour row.
    function getHeightFromModel() {
        return root.rowTop(root.modelCount)
    }
    // Scrolls a long list so that the row shows.
    function showRow(index) {
        const top = root.rowTop(index)
        const bottom = top + root.rowHeight(index)
        if (top < flick.contentY)
            flick.contentY = top
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.max(0, bottom - flick.height)
    }
    function resetSelection() {
        root.selectedIndex = -1
    }
    // A position outside the list, a separator or the colour row leaves the
    // mark alone.
    function setSelectedForIndex(index) {
        if (index < 0 || index >= root.rowCount || !root.isButton(index))
            return
        root.selectedIndex = index
        root.showRow(index)
    }
    function choose(index) {
        if (index < 0 || index >= root.rowCount || !root.isButton(index))
            return
        root.selectedIndex = index
        root.listSelectionChanged(index, root.labelAt(index), root.actionAt(index))
    }

    height: Math.min(getHeightFromModel() + 2 * verticalPadding, maximumListHeight) + contentInset

    Flickable {
        id: flick
        objectName: "pickerForActionListFlickable"
        anchors.fill: parent
        anchors.topMargin: root.verticalPadding
        anchors.bottomMargin: root.verticalPadding
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: column.height
        interactive: contentHeight > height

        // Every row sits at the top the model gives it from the moment it
        // is made, so a press that arrives before the next frame lands on
        // the row drawn there.
        Item {
            id: column
            objectName: root.objectName + "Column"
            width: flick.width
            height: root.getHeightFromModel()

            Text {
                objectName: "pickerForActionListTitle"
                textFormat: Text.PlainText
                visible: root.title.length > 0
                width: column.width
                height: visible ? root.titleHeight : 0
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: root.title
                font: root.titleFont
                color: root.titleColor
            }
            Repeater {
                id: rows
                model: root.model
                delegate: Item {
                    id: row

                    required property var modelData
                    required property int index
                    readonly property string action: modelData && modelData.action !== undefined
                                                     ? String(modelData.action) : ""
                    readonly property bool separator: action === "-"
                    readonly property bool colorRow: action === "COLOR_PICKER"

                    objectName: root.rowNamePrefix + index
                    y: root.rowTop(index)
                    width: column.width
                    height: separator ? root.separatorHeight : colorRow ? root.colorPickerHeight : root.lineHeight

                    Rectangle {
                        objectName: "separator"
                        visible: row.separator
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8 * root.s
                        width: row.width - 16 * root.s
                        height: Math.max(1, root.s)
                        color: root.separatorColor
                    }
                    Row {
                        objectName: "colorPicker"
                        visible: row.colorRow
                        anchors.centerIn: parent
                        spacing: 6 * root.s

                        Repeater {
                            model: row.colorRow ? root.colorChoices : []
                            delegate: Rectangle {
                                id: swatch

                                required property var modelData
                                required property int index

                                objectName: "colorSwatch" + index
                                width: 20 * root.s
                                height: 20 * root.s
                                radius: width / 2
                                color: modelData
                                border.width: Math.max(1, root.s)
                                border.color: root.separatorColor

                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: root.colorSelectionChanged(swatch.color)
                                }
                            }
                        }
                    }
                    PickerForActionListButton {
                        visible: !row.separator && !row.colorRow
                        anchors.fill: parent
                        text: !row.separator && !row.colorRow && row.modelData && row.modelData.label !== undefined
                              ? String(row.modelData.label) : ""
                        selected: row.index === root.selectedIndex
                        showMouseOverIndicator: root.showMouseOverIndicator
                        textColor: root.rowTextColor
                        onClicked: root.choose(row.index)
                    }
                }
            }
        }
    }
}
