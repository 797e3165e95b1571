import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The pointer of a pop-over: a filled, stroked triangle whose tip points up
// (0), down (1), left (2) or right (3), filling the item.
Canvas {
    id: root

    property int direction: 0
    property color fillColor: XATheme.colors.popoverFill
    property color strokeColor: XATheme.colors.popoverStroke
    property real strokeWidth: 1

    // The three corners, tip first, inside the stroke.
    function corners() {
        const h = root.strokeWidth / 2
        const w = root.width
        const t = root.height
        if (root.direction === 1)
            return [[w / 2, t - h], [w - h, h], [h, h]]
        if (root.direction === 2)
            return [[h, t / 2], [w - h, h], [w - h, t - h]]
        if (root.direction === 3)
            return [[w - h, t / 2], [h, t - h], [h, h]]
        return [[w / 2, h], [h, t - h], [w - h, t - h]]
    }

    onDirectionChanged: requestPaint()
    onFillColorChanged: requestPaint()
    onStrokeColorChanged: requestPaint()
    onStrokeWidthChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const c = root.corners()
        ctx.beginPath()
        ctx.moveTo(c[0][0], c[0][1])
        ctx.lineTo(c[1][0], c[1][1])
        ctx.lineTo(c[2][0], c[2][1])
        ctx.closePath()
        ctx.fillStyle = root.fillColor
        ctx.fill()
        if (root.strokeWidth > 0) {
            ctx.lineWidth = root.strokeWidth
            ctx.strokeStyle = root.strokeColor
            ctx.stroke()
        }
    }
}
