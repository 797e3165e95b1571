import QtQuick 2.12
import QtWebEngine 1.10

// A web page loaded out of the user's way for a thumbnail snapshot: the
// task view places it behind its nodes, and once the page has loaded the
// view hands its picture to the controller together with itself, so that
// the controller can let it go.
WebEngineView {
    id: root
    objectName: "thumbnailLoader_"

    // The task the snapshot belongs to; empty when an attachment browser
    // entry hosts the view and takes the picture itself.
    property string saveAsThumbnailForTaskUID: ""

    signal pageLoadFinished()

    // Rendered (a hidden view draws nothing to grab), behind the nodes.
    visible: true
    z: -1000
    zoomFactor: 0.5

    onLoadingChanged: {
        if (loadRequest.status === WebEngineLoadRequest.LoadSucceededStatus) {
            // The page reports its load before its first picture reaches
            // the scene; a grab at once would keep an empty page.
            settle.restart()
        } else if (loadRequest.status === WebEngineLoadRequest.LoadFailedStatus) {
            if (root.saveAsThumbnailForTaskUID !== "")
                QtHandler._webThumbnailLoadFailed(root)
        }
    }

    Timer {
        id: settle
        interval: 1000
        onTriggered: {
            root.grabToImage(function(result) {
                if (root.saveAsThumbnailForTaskUID !== "")
                    QtHandler._setAttachmentAsThumbnailForCurrentTaskLoaderFinised(
                        root.saveAsThumbnailForTaskUID, result.image, root)
                root.pageLoadFinished()
            }, Qt.size(root.width, root.height))
        }
    }
}
