import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import Map 1.0

// A preference row of buttons, each running one action of the handler. A
// button is deselected while its action runs. `finishingActions` names the
// actions after which the row signals actionFinished(), for the panel to
// reload what they changed.
SettingsOptionRow {
    id: root

    property var titles: []
    property var actions: []
    property var finishingActions: []
    property string buttonNamePrefix: ""

    signal actionFinished()

    function run(index, button) {
        var action = actions[index]
        button.segmentSelected = false
        QtPreferencesHandler[action]()
        button.segmentSelected = true
        if (finishingActions.indexOf(action) >= 0)
            actionFinished()
    }

    Row {
        anchors.fill: parent
        spacing: 8 * XATheme.scale
        Repeater {
            model: root.titles.length
            delegate: MapExtInspectorInlineButton {
                id: button
                required property int index
                objectName: root.buttonNamePrefix + root.actions[index]
                width: (root.controlWidth - (root.titles.length - 1) * 8 * XATheme.scale) / root.titles.length
                height: parent.height
                segmentTitle: root.titles[index]
                segmentSelected: true
                onTriggered: root.run(index, button)
            }
        }
    }
}
