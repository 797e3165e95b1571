import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The background of the container's overlays: straight bottom and side
// edges with the two top corners rounded, filled and outlined as asked.
Item {
    id: root

    property color color: XATheme.colors.paper
    property color borderColor: XATheme.colors.dialogBorder
    property real borderWidth: 1
    property bool _fill: true
    property bool _stroke: false
    property real _topLeftRadius: 0
    property real _topRightRadius: 0

    objectName: "mapExtContainerOverlayBackground"

    onColorChanged: if (canvas.item) canvas.item.requestPaint()
    onBorderColorChanged: if (canvas.item) canvas.item.requestPaint()

    // Made while shown: the container holds some thirty of these hidden, and
    // a canvas paints as soon as it is in the window, shown or not; painting
    // them all held back the window's first frame.
    Loader {
        id: canvas
        anchors.fill: parent
        active: root.visible
        sourceComponent: Canvas {
            objectName: "mapExtContainerOverlayBackgroundCanvas"
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()

            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                var inset = root._stroke ? root.borderWidth / 2 : 0
                var w = width - inset
                var h = height - inset
                var left = root._topLeftRadius
                var right = root._topRightRadius
                ctx.beginPath()
                ctx.moveTo(inset, h)
                ctx.lineTo(inset, inset + left)
                if (left > 0)
                    ctx.arc(inset + left, inset + left, left, Math.PI, 1.5 * Math.PI, false)
                ctx.lineTo(w - right, inset)
                if (right > 0)
                    ctx.arc(w - right, inset + right, right, 1.5 * Math.PI, 2 * Math.PI, false)
                ctx.lineTo(w, h)
                ctx.closePath()
                if (root._fill) {
                    ctx.fillStyle = root.color
                    ctx.fill()
                }
                if (root._stroke) {
                    ctx.lineWidth = root.borderWidth
                    ctx.strokeStyle = root.borderColor
                    ctx.stroke()
                }
            }
        }
    }
}
