import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The progress pie of task nodes, the inspector and the top bar: an outline
// and a pie from twelve o'clock clockwise over the done share.
Canvas {
    id: root

    property int percentValue: 0
    property color outlineColor: XATheme.colors.paper
    property color fillColor: XATheme.colors.paper
    property real inset: 3 * XATheme.scale

    width: 24 * XATheme.scale
    height: 24 * XATheme.scale
    onPercentValueChanged: requestPaint()
    onOutlineColorChanged: requestPaint()
    onFillColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    Component.onCompleted: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var cx = width / 2
        var cy = height / 2
        ctx.lineWidth = 1
        ctx.strokeStyle = root.outlineColor
        ctx.beginPath()
        ctx.arc(cx, cy, Math.max(0, width / 2 - 0.5), 0, 2 * Math.PI, false)
        ctx.stroke()
        var share = Math.max(0, Math.min(100, root.percentValue)) / 100
        if (share <= 0)
            return
        var start = -Math.PI / 2
        ctx.fillStyle = root.fillColor
        ctx.beginPath()
        ctx.moveTo(cx, cy)
        ctx.arc(cx, cy, Math.max(0, width / 2 - root.inset), start, start + 2 * Math.PI * share, false)
        ctx.closePath()
        ctx.fill()
    }
}
