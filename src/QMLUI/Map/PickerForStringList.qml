import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// An index list in a pop-over: an optional title, one row per string ("-"
// draws a separator line), the selected row marked. The pop-over grows with
// the rows up to `maximumListHeight`; a longer list scrolls.
PopOver4Picker {
    id: root

    objectName: "pickerForStringList"

    property var model: []
    // The rows are named this followed by their position.
    property string rowNamePrefix: "pickerForStringListRow"
    property string title: ""
    property int selectedIndex: -1
    property bool showMouseOverIndicator: true
    property int lineHeight: 24 * s
    property int separatorHeight: 9 * s
    property int titleHeight: 26 * s
    property int verticalPadding: 4 * s
    property int maximumListHeight: 420 * s
    property font titleFont: XATheme.fonts.pickerTitle
    property color titleColor: XATheme.colors.pickerSecondaryText
    property color separatorColor: XATheme.colors.popoverDivider
    // The rows' text stands off the pop-over's fill in either look.
    property color rowTextColor: XATheme.colors.popoverTitle
    readonly property int rowCount: rows.count
    // How many rows the model holds, known before the rows are made.
    readonly property int modelCount: countOf(model)
    readonly property int contentInset: (direction === 0 || direction === 1 ? _pointerSegmentSize : 0)
                                        + (showNavigationBar ? navigationBarHeight_ : 0)

    signal listSelectionChanged(int index, string label)
    // Escape: the host puts the list away.
    signal dismissRequested()

    PickerListKeys {
        count: root.rowCount
        current: root.selectedIndex
        skipped: root.isSeparator
        onMarkRequested: root.setSelectedForIndex(index)
        onChooseRequested: root.choose(index)
        onDismissRequested: root.dismissRequested()
    }

    function isSeparator(index) {
        return String(root.model[index]) === "-"
    }
    function countOf(list) {
        return list && list.length !== undefined ? list.length : 0
    }
    function rowHeight(index) {
        return root.isSeparator(index) ? root.separatorHeight : root.lineHeight
    }
    // Where a row starts below the title, from the model alone, so it holds
    // before the rows are laid out.
    function rowTop(index) {
        let top = root.title.length > 0 ? root.titleHeight : 0
        for (let i = 0; i < index && i < root.modelCount; ++i)
            top += root.rowHeight(i)
        return top
    }
    // The height of the title and the rows, without padding.
    function getHeightFromModel() {
        return root.rowTop(root.modelCount)
    }
    // Scrolls a long list so that the row shows.
    function showRow(index) {
        const top = root.rowTop(index)
        const bottom = top + root.rowHeight(index)
        if (top < flick.contentY)
            flick.contentY = index === 0 ? 0 : top
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.max(0, bottom - flick.height)
    }
    function resetSelection() {
        root.selectedIndex = -1
    }
    // A position outside the list or on a separator leaves the mark alone.
    function setSelectedForIndex(index) {
        if (index < 0 || index >= root.rowCount || root.isSeparator(index))
            return
        root.selectedIndex = index
        root.showRow(index)
    }
    function choose(index) {
        if (index < 0 || index >= root.rowCount || root.isSeparator(index))
            return
        root.selectedIndex = index
        root.listSelectionChanged(index, String(root.model[index]))
    }

    height: Math.min(getHeightFromModel() + 2 * verticalPadding, maximumListHeight) + contentInset

    Flickable {
        id: flick
        objectName: "pickerForStringListFlickable"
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
                objectName: "pickerForStringListTitle"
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
                    readonly property bool separator: String(modelData) === "-"

                    objectName: root.rowNamePrefix + index
                    y: root.rowTop(index)
                    width: column.width
                    height: separator ? root.separatorHeight : root.lineHeight

                    Rectangle {
                        objectName: "separator"
                        visible: row.separator
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8 * root.s
                        width: row.width - 16 * root.s
                        height: Math.max(1, root.s)
                        color: root.separatorColor
                    }
                    PickerForActionListButton {
                        visible: !row.separator
                        anchors.fill: parent
                        text: row.separator ? "" : String(row.modelData)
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
