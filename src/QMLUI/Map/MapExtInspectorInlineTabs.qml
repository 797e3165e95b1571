import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A row of tab labels for an inspector value: one tab per element of the
// model (roles `label` and `value`), the chosen one underlined by a marker
// bar. A click reports the tab's position, counted from 0.
Item {
    id: root

    readonly property real s: XATheme.scale
    property alias model: tabs.model
    property int segmentSelected: 0
    property bool isEditable: true
    property font labelFont: XATheme.fonts.tabLabel
    property color labelColor: XATheme.colors.ink
    property color inactiveLabelColor: XATheme.colors.settingsInactiveText
    property color markerColor: XATheme.colors.accent
    readonly property int tabCount: tabs.count

    signal triggered(int newSegment)

    implicitHeight: 28 * s
    implicitWidth: 300 * s

    Row {
        anchors.fill: parent

        Repeater {
            id: tabs

            Item {
                id: tab

                required property int index
                required property string label

                objectName: "tab" + index
                width: root.tabCount > 0 ? root.width / root.tabCount : 0
                height: root.height

                Text {
                    objectName: "tabLabel"
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    anchors.bottomMargin: 3 * root.s
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideMiddle
                    text: tab.label
                    font: root.labelFont
                    color: root.segmentSelected === tab.index ? root.labelColor : root.inactiveLabelColor
                    renderType: XATheme.uiFeatureRenderStyle
                }
                Rectangle {
                    objectName: "tabMarker"
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 8 * root.s
                    height: 3 * root.s
                    radius: height / 2
                    color: root.markerColor
                    visible: root.segmentSelected === tab.index
                }
                MouseArea {
                    objectName: "tabMouseArea"
                    anchors.fill: parent
                    enabled: root.isEditable
                    onClicked: root.triggered(tab.index)
                }
            }
        }
    }
}
