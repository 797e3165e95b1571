import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// An inline segmented picker of 4 equal segments in one line. A segment
// whose title is empty is hidden. A click only reports the segment; the owner
// marks it by setting segmentSelected (-1 marks none).
Item {
    id: root

    property string segment0Title: ""
    property string segment1Title: ""
    property string segment2Title: ""
    property string segment3Title: ""
    property int segmentSelected: 0
    property real lineHeight: 24 * XATheme.scale
    readonly property int lineCount: 1
    readonly property var titles: [segment0Title, segment1Title, segment2Title, segment3Title]
    readonly property var shownSegments: {
        var shown = []
        for (var i = 0; i < titles.length; ++i) {
            if (titles[i] !== "")
                shown.push(i)
        }
        return shown
    }
    readonly property int perLine: Math.max(1, Math.ceil(shownSegments.length / lineCount))

    signal triggered(int newSegment)

    implicitWidth: 240 * XATheme.scale
    implicitHeight: lineHeight * lineCount

    Repeater {
        model: root.shownSegments
        delegate: Rectangle {
            id: segment
            required property int index
            required property int modelData
            readonly property bool marked: root.segmentSelected === modelData
            x: (index % root.perLine) * root.width / root.perLine
            y: Math.floor(index / root.perLine) * root.lineHeight
            width: root.width / root.perLine
            height: root.lineHeight
            color: marked ? XATheme.colors.accent : XATheme.colors.buttonFace
            border.color: XATheme.colors.fieldBorderSoft
            border.width: 1
            radius: 1
            Accessible.role: Accessible.Button
            Accessible.name: root.titles[modelData]

            Text {
                textFormat: Text.PlainText
                anchors.fill: parent
                anchors.leftMargin: 4 * XATheme.scale
                anchors.rightMargin: 4 * XATheme.scale
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: root.titles[segment.modelData]
                elide: Text.ElideRight
                font: XATheme.fonts.tabLabel
                renderType: XATheme.uiFeatureRenderStyle
                color: segment.marked ? XATheme.colors.textOnAccent : XATheme.colors.inputText
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.triggered(segment.modelData)
            }
        }
    }
}
