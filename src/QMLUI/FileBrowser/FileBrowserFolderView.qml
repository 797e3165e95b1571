import QtQuick 2.12
import Qt.labs.folderlistmodel 2.12

// One folder's contents in the file browser; two of them slide past each
// other when the user goes down into a folder or up to its parent.
ListView {
    id: root

    property alias folder: folderModel.folder
    readonly property url parentFolder: folderModel.parentFolder

    signal rowActivated(bool isDir, url fileUrl, string path)
    signal keyboardUsed()

    model: FolderListModel {
        id: folderModel
        showDirsFirst: true
        showDotAndDotDot: false
    }
    keyNavigationEnabled: true
    Keys.onPressed: {
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down
                || event.key === Qt.Key_Left || event.key === Qt.Key_Right)
            keyboardUsed()
    }
    Keys.onReturnPressed: {
        if (currentIndex >= 0)
            rowActivated(folderModel.isFolder(currentIndex), folderModel.get(currentIndex, "fileURL"),
                         folderModel.get(currentIndex, "filePath"))
    }
}
