import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The buttons of the modal dialogs, the template browser and the note editor.
Item {
    id: root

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
    property font buttonFont: XATheme.fonts.dialogButton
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
    readonly property real minimumWidth: (wideDisplaySize ? 128 : 88) * XATheme.scale

    signal clicked()

    width: useImplicitWidth ? implicitWidth : 160 * XATheme.scale
    implicitWidth: contentRow.width > minimumWidth - 32 * XATheme.scale
                   ? contentRow.width + 32 * XATheme.scale : minimumWidth
    height: {
        switch (buttonStyle) {
        case 1: return 43 * XATheme.scale
        case 2: return 48 * XATheme.scale
        case 5: return 30 * XATheme.scale
        default: return 26 * XATheme.scale
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: "DialogButtonFor" + root.text
    Accessible.onPressAction: root.clicked()

    Rectangle {
        id: face
        anchors.fill: parent
        radius: root.buttonStyle === 4 ? 2 * XATheme.scale : 0
        border.width: root.buttonStyle >= 3 && root.buttonStyle <= 4 ? 1 : 0
        border.color: XATheme.colors.buttonAccentTranslucent
        color: {
            if (root.buttonStyle <= 2)
                return root.pressed_ && root.leftCornerRadius === 0 && root.rightCornerRadius === 0
                        ? XATheme.colors.pressedShade : "transparent"
            if (root.buttonStyle === 5) {
                if (root.isDefault)
                    return root.pressed_ ? XATheme.colors.buttonAccent : XATheme.colors.buttonAccentTranslucent
                return root.pressed_ ? XATheme.colors.buttonFaceAlternativePressed : XATheme.colors.buttonFaceAlternative
            }
            if (root.pressed_)
                return XATheme.colors.buttonAccent
            return root.highlighted ? XATheme.colors.buttonAccentTranslucent : XATheme.colors.buttonFace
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
            ctx.fillStyle = XATheme.colors.pressedShade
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
        spacing: 2 * XATheme.scale

        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: root.iconSource
            visible: root.iconSource !== ""
            width: visible ? 16 * XATheme.scale : 0
            height: width
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: root.buttonStyle === 2 ? root.text.toUpperCase() : root.text
            font: root.buttonFont
            renderType: XATheme.uiFeatureRenderStyle
            color: {
                if (root.buttonStyle <= 2)
                    return XATheme.colors.buttonAccent
                if (root.buttonStyle === 5)
                    return root.isDefault ? XATheme.colors.textOnAccent : XATheme.colors.inputText
                return root.highlighted ? XATheme.colors.buttonFace : XATheme.colors.buttonAccent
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
