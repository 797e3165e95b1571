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
        // The settings overlays and title options an open menu disables,
        // as on the real container.
        function setProjectSettingsOverlayEnabled(enabled) { }
        function setContextSettingsOverlayEnabled(enabled) { }
        function setDashboardSettingsOverlayEnabled(enabled) { }
        function setTitleOptionsMenuEnabled(enabled) { }

        Item {
            objectName: "mapContainer"
            // The drop mode a read-only project turns off, as on the real container.
            function enableDropMode() { }
            function disableDropMode() { }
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
