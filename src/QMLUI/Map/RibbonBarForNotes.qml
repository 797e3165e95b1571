import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The ribbon above the note editor: four tabs of formatting, insertion,
// clipboard and text commands. The editor writes what the selection is
// and answers each signal. A panel too narrow for its buttons turns the
// rightmost ones into icons first.
Item {
    id: root

    readonly property bool _hasHandler: typeof QtHandler !== "undefined" && QtHandler
    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)

    // The selection, written by the note editor.
    property bool textIsSelected: false
    property bool selectionIsQuickTitle: false
    property bool selectionIsQuickHeading: false
    property bool selectionIsQuickBody: false
    property bool selectionIsBold: false
    property bool selectionIsItalic: false
    property bool selectionIsUnderlined: false
    property bool selectionIsBulletedList: false
    property bool selectionIsNumberedList: false
    property bool selectionIsAlignedLeft: false
    property bool selectionIsAlignedCenter: false
    property bool selectionIsAlignedRight: false
    property string selectionFontFamily: qsTr("Font")
    property string selectionFontSize: qsTr("Size")

    property bool showRibbonExpanded: true
    property bool optimizeForTouch: true
    property int uiStyle: 0
    property int iconStyle: 1
    property int _statusBarTopInset: 0
    // The tab shown: 1 START, 2 INSERT, 3 SELECTION, 4 TEXT.
    property int selectedTab: 1

    readonly property real tabBarHeight: (optimizeForTouch ? 42 : 22) * XATheme.scale
    readonly property real actionBarHeight: (optimizeForTouch ? 56 : 32) * XATheme.scale
    readonly property color textColor: uiStyle === 1 ? XATheme.colors.paper : XATheme.colors.ribbonText

    // Where the pickers of the font family, the font size and the link open.
    readonly property int ribbonFontFamilyInset: _insetOf(fontFamilyButton)
    readonly property int ribbonFontFamilyWidth: fontFamilyButton.width
    readonly property int ribbonFontSizeInset: _insetOf(fontSizeButton)
    readonly property int ribbonFontSizeWidth: fontSizeButton.width
    readonly property int ribbonInsertURLInset: _insetOf(insertURLButton)
    readonly property int ribbonInsertURLWidth: insertURLButton.width

    signal quickFormatTitle()
    signal quickFormatHeading()
    signal quickFormatBody()
    signal quickFormatBulletedList()
    signal quickFormatNumberedList()
    signal insertDateAndTime()
    signal insertURL()
    signal paste()
    signal cut()
    signal copy()
    signal selectAll()
    signal deselectAll()
    signal indent()
    signal outdent()
    signal showFontFamilyPicker()
    signal showFontSizePicker()
    signal bold()
    signal italic()
    signal underlined()
    signal alignLeft()
    signal alignCenter()
    signal alignRight()
    signal ribbonBarExpandedChanged(bool showExpanded)
    signal saveAndClose()

    // A text panel button's x in the ribbon; the sum follows the layout.
    function _insetOf(button) {
        return Math.floor(actionBar.x + button.parent.x + button.x)
    }
    // Shows every button of a panel row with its label, then turns buttons
    // into icons from the last towards the first until the row fits.
    function fitPanel(row) {
        var buttons = []
        for (var i = 0; i < row.children.length; ++i) {
            if (row.children[i].hasOwnProperty("showIconOnly"))
                buttons.push(row.children[i])
        }
        for (var j = 0; j < buttons.length; ++j)
            buttons[j].showIconOnly = false
        if (row.width <= 0)
            return
        var total = function() {
            var sum = 0
            for (var k = 0; k < buttons.length; ++k)
                sum += buttons[k].width
            return sum + Math.max(0, buttons.length - 1) * row.spacing
        }
        for (var n = buttons.length - 1; n >= 0 && total() > row.width; --n)
            buttons[n].showIconOnly = true
    }

    objectName: "ribbonForNotesLayoutItem"
    height: _statusBarTopInset + tabBarHeight + (showRibbonExpanded ? actionBarHeight : 0)

    onSelectedTabChanged: if (_hasHandler) QtHandler.closeAllPickers()

    // The tab row.
    Item {
        id: tabBar
        objectName: "noteRibbonTabBar"
        anchors.left: parent.left
        anchors.right: parent.right
        y: root._statusBarTopInset
        height: root.tabBarHeight

        Rectangle {
            objectName: "noteRibbonTabLine"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: XATheme.colors.ribbonBorder
        }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 8 * XATheme.scale
            height: parent.height

            Repeater {
                model: [qsTr("START"), qsTr("INSERT"), qsTr("SELECTION"), qsTr("TEXT")]

                Rectangle {
                    id: tab

                    required property string modelData
                    required property int index
                    readonly property bool selected: root.selectedTab === index + 1

                    objectName: "noteRibbonTab" + (index + 1)
                    width: tabLabel.implicitWidth + 20 * XATheme.scale
                    height: parent.height
                    color: selected ? XATheme.colors.paper : "transparent"
                    border.width: selected ? 1 : 0
                    border.color: XATheme.colors.ribbonBorder

                    Text {
                        id: tabLabel
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: tab.modelData.toUpperCase()
                        font: XATheme.fonts.tabLabel
                        color: tab.selected ? XATheme.colors.ribbonText : root.textColor
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.selectedTab = tab.index + 1
                    }
                }
            }
        }
    }

    // The action bar with the panel of the selected tab.
    Rectangle {
        id: actionBar
        objectName: "noteRibbonActionBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabBar.bottom
        height: root.actionBarHeight
        visible: root.showRibbonExpanded
        color: root.uiStyle === 1 ? XATheme.colors.noteRibbonBarDark : XATheme.colors.paper

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: root.uiStyle === 1 ? XATheme.colors.noteRibbonDivisionDark : XATheme.colors.noteRibbonDivision
        }

        PanelRow {
            id: startPanel
            objectName: "noteRibbonPanelStart"
            visible: root.selectedTab === 1

            NoteButton { objectName: "noteButtonTitle"; label: qsTr("Title"); iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontSize" + root.hidpi + ".png"; selected: root.selectionIsQuickTitle; onClicked: root.quickFormatTitle() }
            NoteButton { objectName: "noteButtonHeading"; label: qsTr("Heading"); iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontSize" + root.hidpi + ".png"; selected: root.selectionIsQuickHeading; onClicked: root.quickFormatHeading() }
            NoteButton { objectName: "noteButtonBody"; label: qsTr("Body"); iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontFamily" + root.hidpi + ".png"; selected: root.selectionIsQuickBody; onClicked: root.quickFormatBody() }
            NoteButton { objectName: "noteButtonBulletedList"; label: qsTr("Bulleted List"); iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontLI" + root.hidpi + ".png"; selected: root.selectionIsBulletedList; onClicked: root.quickFormatBulletedList() }
            NoteButton { objectName: "noteButtonNumberedList"; label: qsTr("Numbered List"); iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontNumbered" + root.hidpi + ".png"; selected: root.selectionIsNumberedList; onClicked: root.quickFormatNumberedList() }
        }
        PanelRow {
            id: insertPanel
            objectName: "noteRibbonPanelInsert"
            visible: root.selectedTab === 2

            NoteButton { objectName: "noteButtonDateTime"; label: qsTr("Date & Time"); iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontDate32px" + root.hidpi + ".png"; onClicked: root.insertDateAndTime() }
            NoteButton { id: insertURLButton; objectName: "noteButtonURL"; label: qsTr("URL"); iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontLink" + root.hidpi + ".png"; onClicked: root.insertURL() }
        }
        PanelRow {
            id: selectionPanel
            objectName: "noteRibbonPanelSelection"
            visible: root.selectedTab === 3

            NoteButton { objectName: "noteButtonPaste"; label: qsTr("Paste"); iconSource: "qrc:/IconSetScreenDark/Small/png/isbClipboardPaste32px" + root.hidpi + ".png"; onClicked: root.paste() }
            NoteButton { objectName: "noteButtonCut"; label: qsTr("Cut"); iconSource: "qrc:/IconSetScreenDark/Small/png/ToolbarEditCut18px" + root.hidpi + ".png"; onClicked: root.cut() }
            NoteButton { objectName: "noteButtonCopy"; label: qsTr("Copy"); iconSource: "qrc:/IconSetScreenDark/Small/png/isbClipboardCopy18px" + root.hidpi + ".png"; onClicked: root.copy() }
            NoteButton { objectName: "noteButtonSelectAll"; label: qsTr("Select All"); iconSource: "qrc:/IconSetScreenDark/Small/png/isbDeselect18px" + root.hidpi + ".png"; onClicked: root.selectAll() }
            NoteButton { objectName: "noteButtonDeselect"; label: qsTr("Deselect"); iconSource: "qrc:/IconSetScreenDark/Small/png/isbDeselect18px" + root.hidpi + ".png"; onClicked: root.deselectAll() }
        }
        PanelRow {
            id: textPanel
            objectName: "noteRibbonPanelText"
            visible: root.selectedTab === 4

            NoteButton { id: fontFamilyButton; objectName: "noteButtonFontFamily"; label: root.selectionFontFamily; iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontFamily" + root.hidpi + ".png"; onClicked: root.showFontFamilyPicker() }
            NoteButton { id: fontSizeButton; objectName: "noteButtonFontSize"; label: root.selectionFontSize; iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontSize" + root.hidpi + ".png"; onClicked: root.showFontSizePicker() }
            NoteButton { objectName: "noteButtonBold"; label: qsTr("Bold"); iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontBold" + root.hidpi + ".png"; selected: root.selectionIsBold; onClicked: root.bold() }
            NoteButton { objectName: "noteButtonItalic"; label: qsTr("Italic"); iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontItalic" + root.hidpi + ".png"; selected: root.selectionIsItalic; onClicked: root.italic() }
            NoteButton { objectName: "noteButtonUnderlined"; label: qsTr("Underlined"); iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontUnderlined" + root.hidpi + ".png"; selected: root.selectionIsUnderlined; onClicked: root.underlined() }
            NoteButton { objectName: "noteButtonAlignLeft"; label: qsTr("Left"); iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontAlignLeft" + root.hidpi + ".png"; selected: root.selectionIsAlignedLeft; onClicked: root.alignLeft() }
            NoteButton { objectName: "noteButtonAlignCenter"; label: qsTr("Center"); iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontAlignCenter" + root.hidpi + ".png"; selected: root.selectionIsAlignedCenter; onClicked: root.alignCenter() }
            NoteButton { objectName: "noteButtonAlignRight"; label: qsTr("Right"); iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontAlignRight" + root.hidpi + ".png"; selected: root.selectionIsAlignedRight; onClicked: root.alignRight() }
            NoteButton { objectName: "noteButtonOutdent"; label: qsTr("Outdent"); iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontOutdent" + root.hidpi + ".png"; onClicked: root.outdent() }
            NoteButton { objectName: "noteButtonIndent"; label: qsTr("Indent"); iconSource: "qrc:/DialogAndEditorIcons/png/Formatting2/FontIndent" + root.hidpi + ".png"; onClicked: root.indent() }
        }
    }

    // A panel row: fits its buttons whenever it shows or changes width.
    component PanelRow: Row {
        id: row

        anchors.left: parent ? parent.left : undefined
        anchors.right: parent ? parent.right : undefined
        anchors.leftMargin: 8 * XATheme.scale
        anchors.rightMargin: 8 * XATheme.scale
        height: parent ? parent.height : 0
        spacing: 2 * XATheme.scale

        onVisibleChanged: if (visible) root.fitPanel(row)
        onWidthChanged: if (visible) root.fitPanel(row)
        Component.onCompleted: if (visible) root.fitPanel(row)
    }

    // A button of a panel: an icon with its label, or the icon alone.
    component NoteButton: Rectangle {
        id: button

        property string label: ""
        property string iconSource: ""
        property bool selected: false
        property bool showIconOnly: false

        signal clicked()

        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        height: root.actionBarHeight - 6 * XATheme.scale
        width: 8 * XATheme.scale + buttonIcon.width + (showIconOnly ? 0 : 4 * XATheme.scale + buttonLabel.implicitWidth)
               + 8 * XATheme.scale
        radius: 3 * XATheme.scale
        color: selected ? XATheme.colors.ribbonBlue : buttonMouse.pressed ? XATheme.colors.ribbonHoverOverlay : "transparent"

        Image {
            id: buttonIcon
            objectName: button.objectName + "Icon"
            x: 8 * XATheme.scale
            anchors.verticalCenter: parent.verticalCenter
            width: 18 * XATheme.scale
            height: width
            source: button.iconSource
        }
        Text {
            id: buttonLabel
            objectName: button.objectName + "Label"
            textFormat: Text.PlainText
            anchors.left: buttonIcon.right
            anchors.leftMargin: 4 * XATheme.scale
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            visible: !button.showIconOnly
            font: XATheme.fonts.smallButton
            color: button.selected ? XATheme.colors.textOnAccent : root.textColor
            renderType: XATheme.uiFeatureRenderStyle
        }
        MouseArea {
            id: buttonMouse
            anchors.fill: parent
            onClicked: button.clicked()
        }
    }
}
