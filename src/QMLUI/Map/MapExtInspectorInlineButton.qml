import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A push button inside inspector and settings rows.
Item {
    id: root

    property string segmentTitle: "0"
    property string segmentToolTip: "0"
    property bool segmentSelected: false
    property int tabCount: 1
    property bool runsOnDesktop: true
    readonly property real faceInset: (width - (width / tabCount - 2 + 2 * XATheme.scale) * tabCount) / 2 + 1

    signal triggered(int newSegment)
    signal tooltipTextChanged(string tooltip)
    signal tooltipMousePositionChanged(real x, real y)
    signal tooltipMouseExited()

    Accessible.role: Accessible.Button
    Accessible.name: "InlineButton" + (segmentTitle.length > 0 ? segmentTitle : XATheme.getNextAccessibleCount())

    Rectangle {
        id: face
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.faceInset
        anchors.rightMargin: root.faceInset
        anchors.verticalCenter: parent.verticalCenter
        height: (root.runsOnDesktop ? 20 : 24) * XATheme.scale
        color: root.segmentSelected ? XATheme.colors.accent : XATheme.colors.accentLight
        opacity: mouseArea.pressed ? 0.8 : 1.0

        Text {
            textFormat: Text.PlainText
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root.segmentTitle
            color: XATheme.colors.textOnAccent
            elide: Text.ElideRight
            font: XATheme.fonts.tabLabel
            renderType: XATheme.uiFeatureRenderStyle
        }
        MouseArea {
            id: mouseArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: root.triggered(0)
            onEntered: root.tooltipTextChanged(root.segmentToolTip)
            onPositionChanged: root.tooltipMousePositionChanged(mouse.x + root.x + face.x, mouse.y + face.y)
            onExited: root.tooltipMouseExited()
        }
    }
}
