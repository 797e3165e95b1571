import QtQuick 2.12
import Map 1.0

// A task's note in the rich-text editor, as the quick-add window's note tab
// shows it.
Item {
    id: root

    property string itemComment: ""
    property bool isEditable: true
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property bool ribbonBarVisible: true
    property bool showBorderFrame: false
    property int iconIndent: 44
    property int iconSpacer: 2
    property int iconGroupSpacer: 16
    property alias placeholder: commentField.placeholder
    property alias text: commentField.text

    signal updated(string newComment)
    signal itemClicked()
    signal focusRequested()

    function activateFocus() {
        commentField.focus = true
        commentField.forceActiveFocus()
        root.focusRequested()
    }

    objectName: "CommentInput"

    // Loading a note is no edit: only the user's typing reports a change.
    property bool _loading: false

    onItemCommentChanged: {
        _loading = true
        commentField.text = itemComment
        _loading = false
    }

    Rectangle {
        id: detailsPanel
        objectName: "detailsPanel"
        anchors.fill: parent
        color: "transparent"

        HTMLEditorItem {
            id: commentField
            objectName: "commentField"
            anchors.fill: parent
            ribbonBarVisible: root.ribbonBarVisible
            showBorderFrame: root.showBorderFrame
            onEditorTextChanged: {
                if (root._loading)
                    return
                root.isModified = true
                root.updated(commentField.text)
            }
            onEditorDeactivated: commentField.focus = false
        }
    }
}
