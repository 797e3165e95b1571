import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import Map 1.0

// A preference shown as a one-line text field. It reads its key whenever it
// becomes visible and writes the edited text when editing ends. With
// `storeFunction` the handler checks and stores the text and answers why it
// refused it; the answer shows under the field. A `secret` row keeps the
// proxy password in the keyring, never in the settings file.
SettingsOptionRow {
    id: root

    property string settingsKey: ""
    property string changeSlot: ""
    property string storeFunction: ""
    property bool secret: false
    property string note: ""
    readonly property alias field: input

    function reload() {
        note = ""
        if (secret)
            QtPreferencesHandler.reloadProxyPassword()
        else
            input.resetText(QtPreferencesHandler.getStringFromSettings(settingsKey, ""))
    }
    function store(text) {
        if (secret) {
            QtPreferencesHandler.setProxyPassword(text)
            return
        }
        if (storeFunction !== "") {
            note = QtPreferencesHandler[storeFunction](text)
            if (note !== "")
                return
        } else {
            QtPreferencesHandler.setStringForSettings(settingsKey, text)
        }
        if (changeSlot !== "")
            QtPreferencesHandler[changeSlot]()
    }

    extraHeight: note !== "" ? 20 * XATheme.scale : 0
    onVisibleChanged: if (visible) reload()
    Component.onCompleted: reload()

    Connections {
        target: root.secret ? QtPreferencesHandler : null
        function onProxyPasswordLoaded(password, inKeyring) {
            input.resetText(password)
            root.note = inKeyring ? "" : qsTr("No keyring answered: the password is kept only until KestruneMe quits.")
        }
        function onProxyPasswordStored(inKeyring) {
            root.note = inKeyring ? "" : qsTr("No keyring answered: the password is kept only until KestruneMe quits.")
        }
    }

    MapExtInspectorInlineTextInput {
        id: input
        objectName: root.settingsKey + "Field"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        echoMode: root.secret ? TextInput.Password : TextInput.Normal
        onTitleUpdated: root.store(title)
    }
    Text {
        objectName: root.settingsKey + "Note"
        textFormat: Text.PlainText
        visible: root.note !== ""
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.bottom
        text: root.note
        elide: Text.ElideRight
        font: XATheme.fonts.settingsNote
        renderType: XATheme.uiFeatureRenderStyle
        color: XATheme.colors.settingsNote
    }
}
