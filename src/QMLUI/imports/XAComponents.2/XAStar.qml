import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A star drawn on a canvas, twice as wide as high: the library grid and the
// rating dialogs show it.
Canvas {
    id: root

    property color color: XATheme.colors.starShape
    property color fillColor_: color
    property color strokeColor_: color
    property int strokeWidth_: 0

    // The star's corners for a canvas of w x h, in drawing order: the top,
    // the lower right point, the left and right side points, the lower left.
    function pathPoints(w, h) {
        const side = Math.floor(0.374 * h)
        return [Qt.point(w / 2, 0), Qt.point(Math.floor(0.825 * w), h), Qt.point(0, side), Qt.point(w, side),
                Qt.point(Math.floor(0.175 * w), h)]
    }

    height: 7 * XATheme.scale
    width: 2 * height
    onColorChanged: requestPaint()
    onFillColor_Changed: requestPaint()
    onStrokeColor_Changed: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    Component.onCompleted: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.clearRect(0, 0, width, height)
        ctx.lineWidth = 1
        ctx.fillStyle = root.fillColor_
        ctx.strokeStyle = root.strokeColor_
        const points = pathPoints(width, height)
        ctx.beginPath()
        ctx.moveTo(points[0].x, points[0].y)
        for (let i = 1; i < points.length; ++i)
            ctx.lineTo(points[i].x, points[i].y)
        ctx.closePath()
        ctx.fill()
        if (root.strokeWidth_ > 0)
            ctx.stroke()
    }
}
