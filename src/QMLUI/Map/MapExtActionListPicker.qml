import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.QmlCallCheck 1.0

// An action list of the task view, shown where the container places it: the
// rows come from the task view's list call, the marked row from its
// selection call, and a choice goes to its choice call with the row's action
// followed by `choiceArgs`. A choice closes the picker.
PickerForActionList {
    id: root

    property string targetUID: ""
    property string listCall: ""
    property var listArgs: []
    property string selectionCall: ""
    property string choiceCall: ""
    property var choiceArgs: []

    signal chosen(int index, string label, string action)

    function call(name, args) {
        if (name === "" || typeof QtHandler === "undefined" || !QtHandler)
            return undefined
        if (typeof QtHandler[name] !== "function") {
            QmlCallCheck.missing("QtHandler", name)
            return undefined
        }
        return QtHandler[name].apply(QtHandler, args || [])
    }
    function reload() {
        const list = root.call(root.listCall, root.listArgs)
        root.model = list ? list : []
        const marked = root.selectionCall !== "" ? root.call(root.selectionCall, []) : -1
        root.selectedIndex = marked === undefined ? -1 : marked
    }

    rowNamePrefix: objectName + "Row"
    width: 280 * s
    visible: false
    // The container sets the place; the pointer points at the middle of the
    // top edge, where the button is.
    manualPositioning: true
    onVisibleChanged: {
        if (!visible)
            return
        root.pointToX = root.x + root.width / 2
        root.pointToY = root.y
    }
    onDismissRequested: root.visible = false
    onListSelectionChanged: {
        root.visible = false
        root.chosen(index, label, action)
        root.call(root.choiceCall, [action].concat(root.choiceArgs))
    }
}
