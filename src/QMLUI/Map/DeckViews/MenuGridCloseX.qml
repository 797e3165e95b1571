import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A small cross of two strokes, drawn on a canvas; repainted when a colour
// changes.
Item {
    id: root

    property color color: XATheme.colors.secondaryText
    property color strokeColor_: root.color
    property color fillColor_: "transparent"
    property real strokeWidth_: 1.5 * XATheme.scale
    property real legLength: 10 * XATheme.scale
    property real legSpread: 0

    signal clicked()

    width: 20 * XATheme.scale
    height: width

    onColorChanged: cross.requestPaint()
    onStrokeColor_Changed: cross.requestPaint()
    onFillColor_Changed: cross.requestPaint()

    Canvas {
        id: cross
        objectName: "closeXCanvas"
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var cx = width / 2
            var cy = height / 2
            var half = root.legLength / 2
            ctx.fillStyle = root.fillColor_
            ctx.fillRect(0, 0, width, height)
            ctx.strokeStyle = root.strokeColor_
            ctx.lineWidth = root.strokeWidth_
            ctx.lineCap = "round"
            ctx.beginPath()
            ctx.moveTo(cx - half - root.legSpread, cy - half)
            ctx.lineTo(cx + half + root.legSpread, cy + half)
            ctx.moveTo(cx + half + root.legSpread, cy - half)
            ctx.lineTo(cx - half - root.legSpread, cy + half)
            ctx.stroke()
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
