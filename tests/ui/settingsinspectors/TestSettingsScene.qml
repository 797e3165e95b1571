import QtQuick 2.12
import QtQuick.Window 2.12

// The two settings panels as the controller sees them: every value it
// writes, and a record of the QML calls it makes.
Window {
    width: 640
    height: 480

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
        Item {
            objectName: "mapExtPSInspectorDetails"
            property var itemIsLoading: false
            property var projectUID
            property var projectTitle
            property var projectParentUID
            property var projectParentTitle
            property var projectIsFlagged
            property var projectRunStatus
            property var projectStatus
            property var projectBackgroundColor
            property var projectCategory
            property var projectHasNote
            property var projectNote
            property var projectNotePreview
            property var projectReviewDTS
            property var projectStartDTS
            property var projectStartYear
            property var projectStartMonth
            property var projectStartDay
            property var projectEndDTS
            property var projectEndYear
            property var projectEndMonth
            property var projectEndDay
            property var projectDefaultViewStyleBehaviour
            property var projectDefaultViewStyle
            property var projectDefaultsBehaviour
            property var defaults_taskPriority
            property var defaults_taskAIDType
            property var projectCreatedDTS
            property var projectModifiedDTS
            property var displayProjectOnDashboard
            property int raci_O_PillCount: -1
            property int raci_B_PillCount: -1
            property int raci_P_PillCount: -1
            property int raci_T_PillCount: -1
            property int defaultsContextPillCount: -1
            property int defaults_raci_R_PillCount: -1
            property int defaults_raci_A_PillCount: -1
            property int defaults_raci_C_PillCount: -1
            property int defaults_raci_I_PillCount: -1
            property int initCount: 0
            property bool loadingAtInit: false
            function initUIFromValues() {
                initCount += 1
                loadingAtInit = itemIsLoading
            }
            Item { objectName: "extProjectInspectorRACI_O_PillRect"; width: 100; height: 10 }
            Item { objectName: "extProjectInspectorRACI_B_PillRect"; width: 100; height: 10 }
            Item { objectName: "extProjectInspectorRACI_P_PillRect"; width: 100; height: 10 }
            Item { objectName: "extProjectInspectorRACI_T_PillRect"; width: 100; height: 10 }
            Item { objectName: "extInspectorDefaultsContextPillRect"; width: 100; height: 10 }
            Item { objectName: "extProjectInspectorDefaultsRACI_R_PillRect"; width: 100; height: 10 }
            Item { objectName: "extProjectInspectorDefaultsRACI_A_PillRect"; width: 100; height: 10 }
            Item { objectName: "extProjectInspectorDefaultsRACI_C_PillRect"; width: 100; height: 10 }
            Item { objectName: "extProjectInspectorDefaultsRACI_I_PillRect"; width: 100; height: 10 }
        }
        Item {
            objectName: "mapExtCSInspectorDetails"
            visible: false
            property var itemIsLoading: false
            property var contextUID
            property var contextTitle
            property var contextParentUID
            property var contextParentTitle
            property var contextIsFlagged
            property var contextType
            property var contextBackgroundColor
            property var contextStatus
            property var context_adr_email
            property var context_adr_acronym
            property var context_adr_name
            property var context_adr_lastname
            property var context_adr_phone
            property var context_adr_company
            property var context_adr_division
            property var context_adr_team
            property var context_adr_street
            property var context_adr_zip
            property var context_adr_city
            property var context_adr_country
            property var context_location_name
            property var context_latitude
            property var context_longitude
            property var contextHasNote
            property var contextNote
            property var contextNotePreview
            property var contextCreatedDTS
            property var contextModifiedDTS
            property int initCount: 0
            property bool loadingAtInit: false
            function initUIFromValues() {
                initCount += 1
                loadingAtInit = itemIsLoading
            }
        }
    }
}
