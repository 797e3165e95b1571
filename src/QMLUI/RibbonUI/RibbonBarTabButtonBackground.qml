import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The fill of a ribbon tab, with rounded top corners and an optional stroke.
Canvas {
    id: root

    property color fillColor: XATheme.colors.paper
    property color strokeColor: XATheme.colors.ribbonBorder
    property bool stroke: false
    property real topRadius: 0

    onFillColorChanged: requestPaint()
    onStrokeColorChanged: requestPaint()
    onStrokeChanged: requestPaint()
    onVisibleChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var r = Math.min(topRadius, width / 2, height)
        ctx.beginPath()
        ctx.moveTo(0.5, height)
        ctx.lineTo(0.5, r)
        ctx.arcTo(0.5, 0.5, r, 0.5, r)
        ctx.lineTo(width - r, 0.5)
        ctx.arcTo(width - 0.5, 0.5, width - 0.5, r, r)
        ctx.lineTo(width - 0.5, height)
        ctx.fillStyle = root.fillColor
        ctx.fill()
        if (root.stroke && r > 0) {
            ctx.lineWidth = 1
            ctx.strokeStyle = root.strokeColor
            ctx.stroke()
        }
    }
}
