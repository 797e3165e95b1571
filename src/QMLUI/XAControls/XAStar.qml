import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A five-pointed star in one colour.
Canvas {
    id: root

    property color color: XATheme.colors.star

    width: 18
    height: 18
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var cx = width / 2, cy = height / 2
        var outer = Math.min(width, height) / 2, inner = outer * 0.45
        ctx.fillStyle = root.color
        ctx.beginPath()
        for (var i = 0; i < 10; ++i) {
            var r = i % 2 === 0 ? outer : inner
            var a = -Math.PI / 2 + i * Math.PI / 5
            var px = cx + r * Math.cos(a), py = cy + r * Math.sin(a)
            if (i === 0)
                ctx.moveTo(px, py)
            else
                ctx.lineTo(px, py)
        }
        ctx.closePath()
        ctx.fill()
    }
}
