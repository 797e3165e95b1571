import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.QmlCallCheck 1.0

// The frame of every popover picker: a balloon with a pointer towards the
// point it belongs to, an optional navigation bar, and a content area that
// takes the host's picker. The balloon swallows every click and wheel turn,
// so nothing beneath it reacts.
Canvas {
    id: root

    readonly property real s: XATheme.scale
    readonly property string platform: XATheme.platform
    property string hidpi: XATheme.imageHidpiTag(s)
    property bool runsOnTinyScreen: XATheme.runsOnTinyScreen()
    property bool showAsPopUpOnTinyScreen: true
    property bool showHandle: platform === "osx" || platform === "ios" || platform === "windows" || platform === "winrt"
    property int direction: 0
    property int pointToX: 0
    property int pointToY: 0
    property bool manualPositioning: false
    property var positioningTarget: null
    property int radius: platform === "ios" || platform === "osx" ? 10 * s : 0
    property int _pointerSegmentSize: platform === "ios" || platform === "osx" ? 10 * s
                                      : (platform === "winrt" || platform === "windows" ? 0 : 7 * s)
    property int strokeWidth: platform === "android" ? 0 : (platform === "windows" || platform === "winrt" ? 1 * s : 1)
    property color strokeColor: XATheme.colors.popoverStroke
    property color fillColor: XATheme.colors.popoverFill
    property bool showNavigationBar: false
    property int navigationBarHeight_: handlerValue("rootObjectNavigationBarHeaderHeight", 32 * s)
    property int contentBottomInset_: runsOnTinyScreen && !showAsPopUpOnTinyScreen
                                      ? handlerValue("rootObjectFooterInsetHeight", 0)
                                        + handlerValue("rootObjectStatusBarHeight", 0) : 0
    property string navigationBarTitle: ""
    property font navigationBarTitleFont_: XATheme.fonts.dialogHeader
    property font navigationBarActionFont_: XATheme.fonts.popoverAction
    property color navigationBarColor_: XATheme.colors.popoverTitle
    property bool showDoneButton: runsOnTinyScreen
    property string doneButtonLabel_: platform === "android" ? qsTr("DONE") : qsTr("Done")
    property color doneButtonColor_: XATheme.colors.popoverAction
    property bool showBackButton: false
    property color navigationBarDivisionLineColor: platform === "android" || platform === "ios"
                                                   ? XATheme.colors.popoverDivider : "transparent"
    property color divisionLineColor: XATheme.colors.popoverDivider
    property int fontRenderType: XATheme.uiFeatureRenderStyle
    default property alias content: contentArea.data

    readonly property bool tinyFullScreen: runsOnTinyScreen && !showAsPopUpOnTinyScreen

    signal doneButtonClicked()
    signal backButtonClicked()

    // A value the task view knows (window size, bar heights); the fallback
    // holds where the frame is shown without it.
    function handlerValue(name, fallback) {
        if (typeof QtHandler === "undefined" || !QtHandler)
            return fallback
        if (typeof QtHandler[name] !== "function") {
            QmlCallCheck.missing("QtHandler", name)
            return fallback
        }
        return QtHandler[name]()
    }

    function updateLayout(forceLayout) {
        if (!root.visible && !forceLayout)
            return
        if (root.manualPositioning)
            return
        if (!root.showHandle && root.positioningTarget) {
            if (root.tinyFullScreen) {
                root.x = 0
                root.y = handlerValue("rootObjectStatusBarHeight", 0)
                root.width = handlerValue("rootObjectWidth", root.width)
                root.height = handlerValue("rootObjectHeight", root.height)
            } else {
                root.x = Math.round((root.positioningTarget.width - root.width) / 2)
                root.y = Math.round((root.positioningTarget.height - root.height) / 2)
            }
            return
        }
        if (root.direction === 0 || root.direction === 1) {
            const windowWidth = handlerValue("rootObjectWidth", root.parent ? root.parent.width : root.width)
            let x = Math.round(root.pointToX - root.width / 2)
            if (x + root.width > windowWidth - 4 * root.s)
                x = windowWidth - root.width - 4 * root.s
            if (x < 0)
                x = 4 * root.s
            root.x = x
        } else if (root.direction === 2) {
            root.x = root.pointToX - root.width
        } else if (root.direction === 3) {
            root.x = root.pointToX
        }
    }

    onPositioningTargetChanged: updateLayout(true)
    onWidthChanged: updateLayout(true)
    onPointToXChanged: updateLayout(true)
    onShowHandleChanged: updateLayout(true)
    onDirectionChanged: {
        updateLayout(true)
        requestPaint()
    }
    Component.onCompleted: updateLayout(true)
    onVisibleChanged: if (visible) requestPaint()
    // A new look changes the colours while the pop-over shows: the balloon
    // is drawn anew in them, as its text is.
    onFillColorChanged: requestPaint()
    onStrokeColorChanged: requestPaint()
    onXChanged: requestPaint()
    onYChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPointToYChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.clearRect(0, 0, width, height)
        ctx.lineWidth = root.strokeWidth
        ctx.strokeStyle = root.strokeColor
        ctx.fillStyle = root.fillColor
        const p = root.showHandle ? root._pointerSegmentSize : 0
        const half = Math.round(p)
        const left = root.direction === 3 ? p : 0
        const top = root.direction === 0 ? p : 0
        const right = width - (root.direction === 2 ? p : 0)
        const bottom = height - (root.direction === 1 ? p : 0)
        const r = Math.max(0, Math.min(root.radius, (right - left) / 2, (bottom - top) / 2))
        const tipX = root.pointToX - root.x
        const tipY = root.pointToY - root.y
        ctx.beginPath()
        ctx.moveTo(left + r, top)
        if (p > 0 && root.direction === 0) {
            ctx.lineTo(tipX - half, top)
            ctx.lineTo(tipX, 0)
            ctx.lineTo(tipX + half, top)
        }
        ctx.lineTo(right - r, top)
        ctx.arcTo(right, top, right, top + r, r)
        if (p > 0 && root.direction === 2) {
            ctx.lineTo(right, tipY - half)
            ctx.lineTo(width, tipY)
            ctx.lineTo(right, tipY + half)
        }
        ctx.lineTo(right, bottom - r)
        ctx.arcTo(right, bottom, right - r, bottom, r)
        if (p > 0 && root.direction === 1) {
            ctx.lineTo(tipX + half, bottom)
            ctx.lineTo(tipX, height)
            ctx.lineTo(tipX - half, bottom)
        }
        ctx.lineTo(left + r, bottom)
        ctx.arcTo(left, bottom, left, bottom - r, r)
        if (p > 0 && root.direction === 3) {
            ctx.lineTo(left, tipY + half)
            ctx.lineTo(0, tipY)
            ctx.lineTo(left, tipY - half)
        }
        ctx.lineTo(left, top + r)
        ctx.arcTo(left, top, left + r, top, r)
        ctx.closePath()
        ctx.fill()
        if (root.strokeWidth > 0)
            ctx.stroke()
    }

    // Nothing beneath the balloon receives input through it.
    MouseArea {
        objectName: "popoverInputShield"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
        onWheel: wheel.accepted = true
    }

    Item {
        id: navigationBar
        objectName: "popoverNavigationBar"
        visible: root.showNavigationBar
        anchors.top: parent.top
        anchors.topMargin: root.showHandle && root.direction === 0 ? root._pointerSegmentSize : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: contentArea.anchors.leftMargin
        anchors.rightMargin: contentArea.anchors.rightMargin
        height: root.navigationBarHeight_

        Item {
            objectName: "popoverBackButton"
            visible: root.showBackButton
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 42 * root.s

            Image {
                anchors.left: parent.left
                anchors.leftMargin: root.platform === "ios" || root.platform === "android" ? 16 * root.s : 0
                anchors.verticalCenter: parent.verticalCenter
                width: 16 * root.s
                height: 16 * root.s
                source: "qrc:/Elements/png/carretLeft" + root.hidpi + ".png"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.backButtonClicked()
            }
        }
        Text {
            objectName: "popoverTitle"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: root.navigationBarTitle
            font: root.navigationBarTitleFont_
            color: root.navigationBarColor_
            renderType: root.fontRenderType
        }
        Text {
            id: doneLabel
            objectName: "popoverDoneLabel"
            textFormat: Text.PlainText
            visible: root.showDoneButton
            anchors.right: parent.right
            anchors.rightMargin: 16 * root.s
            anchors.verticalCenter: parent.verticalCenter
            text: root.doneButtonLabel_
            font: root.navigationBarActionFont_
            color: root.doneButtonColor_
            renderType: root.fontRenderType
        }
        MouseArea {
            objectName: "popoverDoneArea"
            visible: root.showDoneButton
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: doneLabel.width + 16 * root.s
            onClicked: root.doneButtonClicked()
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1 * root.s
            color: root.navigationBarDivisionLineColor
        }
    }

    Item {
        id: contentArea
        objectName: "popoverContentArea"
        readonly property int p: root._pointerSegmentSize
        readonly property bool flatTopBottom: root.runsOnTinyScreen && root.showAsPopUpOnTinyScreen && !root.showHandle
        readonly property bool flatSides: root.runsOnTinyScreen && root.showAsPopUpOnTinyScreen
        anchors.fill: parent
        anchors.topMargin: flatTopBottom ? 0
                           : (root.showHandle && root.direction === 0 ? p : 0)
                             + (!root.showHandle && (root.direction === 0 || root.direction === 1) ? p / 2 : 0)
                             + (root.showNavigationBar ? root.navigationBarHeight_ : 0)
        anchors.bottomMargin: flatTopBottom ? 0
                              : (root.showHandle && root.direction === 1 ? p : 0)
                                + (!root.showHandle && (root.direction === 0 || root.direction === 1) ? p / 2 : 0)
                                + (!root.showHandle && root.contentBottomInset_ > 0 ? root.contentBottomInset_ : 0)
        anchors.rightMargin: flatSides ? 0 : (root.showHandle && root.direction === 2 ? p : 0)
        anchors.leftMargin: flatSides ? 0 : (root.showHandle && root.direction === 3 ? p : 0)
    }
}
