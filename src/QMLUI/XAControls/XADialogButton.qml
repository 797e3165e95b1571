import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The buttons of the modal dialogs, the template browser and the note editor.
Item {
    id: root

    property real pixelScaleFactor: 1.0
    property string text: ""
    property string iconSource: ""
    property bool isDefault: false
    property bool useImplicitWidth: true
    property bool wideDisplaySize: true
    property real leftCornerRadius: 0
    property real rightCornerRadius: 0
    property string dialogTitle: ""
    property bool pressed_: false
    property bool hovered_: false
    property font buttonFont: XATheme.buttonFontForDialog()
    property int buttonStyle: {
        switch (Qt.platform.os) {
        case "ios": return 1
        case "android": return 2
        case "osx": return 4
        case "windows": return 3
        case "winrt": return 5
        // The desktop look: this build answers as the desktop platform.
        default: return 4
        }
    }
    readonly property bool highlighted: pressed_ || hovered_ || isDefault
    readonly property real minimumWidth: (wideDisplaySize ? 128 : 88) * pixelScaleFactor

    signal clicked()

    width: useImplicitWidth ? implicitWidth : 160 * pixelScaleFactor
    implicitWidth: contentRow.width > minimumWidth - 32 * pixelScaleFactor
                   ? contentRow.width + 32 * pixelScaleFactor : minimumWidth
    height: {
        switch (buttonStyle) {
        case 1: return 43 * pixelScaleFactor
        case 2: return 48 * pixelScaleFactor
        case 5: return 30 * pixelScaleFactor
        default: return 26 * pixelScaleFactor
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: "DialogButtonFor" + root.text
    Accessible.onPressAction: root.clicked()

    Rectangle {
        id: face
        anchors.fill: parent
        radius: root.buttonStyle === 4 ? 2 * root.pixelScaleFactor : 0
        border.width: root.buttonStyle >= 3 && root.buttonStyle <= 4 ? 1 : 0
        border.color: "#f02167e5"
        color: {
            if (root.buttonStyle <= 2)
                return root.pressed_ && root.leftCornerRadius === 0 && root.rightCornerRadius === 0
                        ? "#50444444" : "transparent"
            if (root.buttonStyle === 5) {
                if (root.isDefault)
                    return root.pressed_ ? "#2167e5" : "#f02167e5"
                return root.pressed_ ? "#666666" : "#cccccc"
            }
            if (root.pressed_)
                return "#2167e5"
            return root.highlighted ? "#f02167e5" : "#fefeff"
        }
    }

    Canvas {
        // Rounded bottom corners of the pressed fill on the touch look.
        anchors.fill: parent
        visible: root.buttonStyle === 1 && root.pressed_
                 && (root.leftCornerRadius > 0 || root.rightCornerRadius > 0)
        onVisibleChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var l = root.leftCornerRadius, r = root.rightCornerRadius
            ctx.fillStyle = "#50444444"
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(width, 0)
            ctx.lineTo(width, height - r)
            ctx.arcTo(width, height, width - r, height, r)
            ctx.lineTo(l, height)
            ctx.arcTo(0, height, 0, height - l, l)
            ctx.closePath()
            ctx.fill()
        }
    }

    Row {
        id: contentRow
        anchors.centerIn: parent
        spacing: 2 * root.pixelScaleFactor

        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: root.iconSource
            visible: root.iconSource !== ""
            width: visible ? 16 * root.pixelScaleFactor : 0
            height: width
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.buttonStyle === 2 ? root.text.toUpperCase() : root.text
            font: root.buttonFont
            renderType: XATheme.uiFeatureRenderStyle
            color: {
                if (root.buttonStyle <= 2)
                    return "#2167e5"
                if (root.buttonStyle === 5)
                    return root.isDefault ? "white" : "black"
                return root.highlighted ? "#fefeff" : "#2167e5"
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onEntered: root.hovered_ = true
        onExited: root.hovered_ = false
        onPressed: root.pressed_ = true
        onReleased: root.pressed_ = false
        onCanceled: root.pressed_ = false
        onClicked: {
            root.hovered_ = false
            root.clicked()
        }
        onWheel: wheel.accepted = false
    }
}
