import QtQuick 2.12
import QtQuick.Window 2.12
import Map 1.0

// The two settings panels as the container hosts them.
Window {
    width: 1200
    height: 1900
    visible: true

    Item {
        objectName: "mapLayoutItem"
        anchors.fill: parent

        Item {
            objectName: "mapContainer"
        }
        MapExtProjectSettingsInspector {
            objectName: "mapExtPSInspectorDetails"
            width: 560
            height: parent.height
        }
        MapExtContextSettingsInspector {
            objectName: "mapExtCSInspectorDetails"
            x: 600
            width: 560
            height: parent.height
        }
    }
}
