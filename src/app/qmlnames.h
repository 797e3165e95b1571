#pragma once

// Every name by which C++ reaches into a QML scene: functions it invokes,
// properties it sets or reads, objects it finds and context properties it
// publishes. A name spelled wrongly on either side fails silently at run
// time, so C++ spells each one only here, and the scene tests check that each
// exists on the loaded scene.
namespace QmlNames {

// The main window (QMLUI/mainOSX.qml).
namespace MainWindow {
// Functions of the root: prepare, show and read back the modal questions.
inline constexpr char prepMessageDialog[] = "prepMessageDialog";
inline constexpr char showMessageDialogWithButtons[] = "showMessageDialogWithButtons";
inline constexpr char prepInputDialog[] = "prepInputDialog";
inline constexpr char showInputDialogWithButtons[] = "showInputDialogWithButtons";
inline constexpr char prepRatingInputDialog[] = "prepRatingInputDialog";
inline constexpr char showRatingInputDialogWithDefaultButtons[] = "showRatingInputDialogWithDefaultButtons";
inline constexpr char inputGetLastValue[] = "inputGetLastValue";
inline constexpr char ratingInputGetLastRatingValue[] = "ratingInputGetLastRatingValue";
inline constexpr char ratingInputGetLastReviewValue[] = "ratingInputGetLastReviewValue";
inline constexpr char ratingInputGetLastReplyValue[] = "ratingInputGetLastReplyValue";
inline constexpr char ratingInputGetLastRateOnAppStoreValue[] = "ratingInputGetLastRateOnAppStoreValue";
// Properties of the root: the helper waiting for each kind of answer.
inline constexpr char messageDialogHandler[] = "messageDialogHandler";
inline constexpr char messageInputHandler[] = "messageInputHandler";
inline constexpr char messageRatingInputHandler[] = "messageRatingInputHandler";
// The task view's layout item and its function that closes every picker.
inline constexpr char mapLayoutItem[] = "mapLayoutItem";
inline constexpr char hideAllPicker[] = "hideAllPicker";
// Context properties of the main engine.
inline constexpr char showOnStartup[] = "__showOnStartup";
inline constexpr char showAsVibrancy[] = "__showAsVibrancy";
inline constexpr char windowTopInset[] = "__windowTopInset";
inline constexpr char windowX[] = "__x";
inline constexpr char windowY[] = "__y";
inline constexpr char windowWidth[] = "__width";
inline constexpr char windowHeight[] = "__height";
inline constexpr char globalsHandler[] = "__xaGlobalsHandler";
// The menu tree and its keys, shown as the window's menu bar.
inline constexpr char menuBarModel[] = "QtMenuBarModel";
inline constexpr char preferencesHandler[] = "QtPreferencesHandler";
inline constexpr char handler[] = "QtHandler";
inline constexpr char focusSelectionModel[] = "focusSelectionModel";
inline constexpr char projectSelectionModel[] = "projectSelectionModel";
inline constexpr char contextSelectionModel[] = "contextSelectionModel";

inline constexpr const char *rootFunctions[] = {
    prepMessageDialog, showMessageDialogWithButtons, prepInputDialog, showInputDialogWithButtons,
    prepRatingInputDialog, showRatingInputDialogWithDefaultButtons, inputGetLastValue,
    ratingInputGetLastRatingValue, ratingInputGetLastReviewValue, ratingInputGetLastReplyValue,
    ratingInputGetLastRateOnAppStoreValue};
inline constexpr const char *rootProperties[] = {messageDialogHandler, messageInputHandler,
                                                 messageRatingInputHandler};
} // namespace MainWindow

// The task view's container (Map/MapExtContainer.qml) below "mapLayoutItem",
// as the task view controller reaches it.
namespace TaskView {
// Objects, found by name below the layout item.
inline constexpr char layoutItem[] = "mapLayoutItem";
inline constexpr char scrollView[] = "mapScrollView";
inline constexpr char container[] = "mapContainer";
// The container's first child, which holds the maps' connectors under the nodes.
inline constexpr char connectorLayer[] = "connectorLayer";
inline constexpr char background[] = "mapBackground";
inline constexpr char contentAreaBackground[] = "contentAreaBackgroundColor";
inline constexpr char inspector[] = "mapExtInspector";
inline constexpr char sideBarRight[] = "mapSideBarRight";
inline constexpr char topBar[] = "mapExtTopBar";
inline constexpr char ribbonBar[] = "mapExtRibbonBar";
inline constexpr char ribbonLayoutItem[] = "ribbonLayoutItem";
inline constexpr char filterBar[] = "mapFilterBar";
inline constexpr char matrixContent[] = "matrixContent_";
inline constexpr char swimLaneContent[] = "swimLaneContent_";
inline constexpr char buttonFilterBar[] = "mapExtButtonFilterBar";
inline constexpr char libraryList[] = "menu_content_";
// Functions and signals.
inline constexpr char initSideBarRight[] = "initSideBarRight";
inline constexpr char isSideBarRightVisible[] = "isSideBarRightVisible";
inline constexpr char initUIFromValues[] = "initUIFromValues";
inline constexpr char deactivateEdit[] = "deactivateEdit";
inline constexpr char unlockFlickable[] = "unlockFlickable";
inline constexpr char setSelectionCount[] = "setSelectionCount";
inline constexpr char enableDropMode[] = "enableDropMode";
inline constexpr char disableDropMode[] = "disableDropMode";
inline constexpr char scrollViewMoved[] = "scrollViewMoved";
inline constexpr char editTitle[] = "editTitle";
inline constexpr char hideFilterBar[] = "hideFilterBar";
inline constexpr char setupFlickableForMatrix[] = "setupFlickableForMatrix";
inline constexpr char showSideBarRight[] = "showSideBarRight";
inline constexpr char hideSideBarRight[] = "hideSideBarRight";
inline constexpr char lockFlickable[] = "lockFlickable";
inline constexpr char reviewAllDataForChanges[] = "reviewAllDataForChanges";
inline constexpr char mapX[] = "mapX";
inline constexpr char mapY[] = "mapY";
inline constexpr char mapWidth[] = "mapWidth";
inline constexpr char mapHeight[] = "mapHeight";
inline constexpr char mapSetX[] = "mapSetX";
inline constexpr char mapSetY[] = "mapSetY";
inline constexpr char showInputMethod[] = "showInputMethod";
inline constexpr char hideInputMethod[] = "hideInputMethod";
inline constexpr char cancelSourceDrag[] = "cancelSourceDrag";
inline constexpr char changeTabBarSelection[] = "changeTabBarSelection";
inline constexpr char isInSourceDragOperation[] = "isInSourceDragOperation";
inline constexpr char selectedTab[] = "selectedTab";
inline constexpr char selectedUID[] = "selectedUID";
inline constexpr char mapGoToTopCorner[] = "mapGoToTopCorner";
inline constexpr char showCloudLoginPicker[] = "showCloudLoginPicker";
// The layout item draws the glyphs of the views' faces once, a step per call.
inline constexpr char warmUpGlyphs[] = "warmUpGlyphs";
// Properties.
inline constexpr char ribbonBarVisible[] = "ribbonBarVisible";
inline constexpr char ribbonBarShowExpanded[] = "ribbonBarShowExpanded";
inline constexpr char currentPerspective[] = "currentPerspective";
inline constexpr char itemSortOrder[] = "itemSortOrder";
inline constexpr char inspectorDarkUIStyle[] = "inspectorDarkUIStyle";
inline constexpr char inspectorSolidBackgroundColor[] = "inspectorSolidBackgroundColor_";
inline constexpr char actionBarHeight[] = "actionBarHeight";
// The bar looks: dark or light, and the background kind (0 glass, 1 solid,
// 2 transparent), on the layout item; the filter bar carries its dark flag too.
inline constexpr char topBarDarkUIStyle[] = "topBarDarkUIStyle";
inline constexpr char topBarSolidBackgroundColor[] = "topBarSolidBackgroundColor_";
inline constexpr char actionBarDarkUIStyle[] = "actionBarDarkUIStyle";
inline constexpr char actionBarSolidBackgroundColor[] = "actionBarSolidBackgroundColor_";
inline constexpr char filterBarDarkUIStyle[] = "filterBarDarkUIStyle";
inline constexpr char filterBarSolidBackgroundColor[] = "filterBarSolidBackgroundColor_";
inline constexpr char taskStyleSelectionIconId[] = "taskStyleSelectionIconId";
inline constexpr char taskFilterSelectionIconId[] = "taskFilterSelectionIconId";
inline constexpr char historyCount[] = "historyCount";
inline constexpr char forwardHistoryCount[] = "forwardHistoryCount";
inline constexpr char projectDuration[] = "projectDuration";
inline constexpr char projectProgress[] = "projectProgress";
inline constexpr char projectProgressValue[] = "projectProgressValue";
inline constexpr char projectIsReadOnly[] = "projectIsReadOnly";
inline constexpr char joinedProjectAsManager[] = "joinedProjectAsManager";
inline constexpr char joinedProjectAsTeamMember[] = "joinedProjectAsTeamMember";
inline constexpr char backgroundStyle[] = "backgroundStyle";
inline constexpr char backgroundImage[] = "backgroundImage";
inline constexpr char backgroundRepeat[] = "backgroundRepeat";
inline constexpr char viewportWidth[] = "viewportWidth";
inline constexpr char viewportHeight[] = "viewportHeight";
inline constexpr char viewportBottomInset[] = "viewportBottomInset";
inline constexpr char readjustingSize[] = "__readjustingSize";
inline constexpr char useInPlacePickers[] = "useInPlacePickers";
inline constexpr char statusBarTopInset[] = "statusBarTopInset";
inline constexpr char navigationBarHeaderHeight[] = "navigationBarHeaderHeight";
inline constexpr char navigationBarBottomInset[] = "navigationBarBottomInset";
// The preview of an attachment picture (a function of the layout item) and
// the task a web view's snapshot belongs to.
inline constexpr char showAttachmentPreviewBase64Image[] = "showAttachmentPreviewBase64Image";
inline constexpr char saveAsThumbnailForTaskUID[] = "saveAsThumbnailForTaskUID";

// What each object must offer, for the scene checks.
struct Offer
{
    const char *object;
    const char *name;
};
inline constexpr Offer functions[] = {{layoutItem, initSideBarRight},
                                      {layoutItem, isSideBarRightVisible},
                                      {inspector, initUIFromValues},
                                      {inspector, deactivateEdit},
                                      {scrollView, unlockFlickable},
                                      {scrollView, scrollViewMoved},
                                      {sideBarRight, setSelectionCount},
                                      {container, enableDropMode},
                                      {container, disableDropMode},
                                      {layoutItem, showSideBarRight},
                                      {layoutItem, hideSideBarRight},
                                      {scrollView, lockFlickable},
                                      {inspector, reviewAllDataForChanges},
                                      {scrollView, mapX},
                                      {scrollView, mapY},
                                      {scrollView, mapWidth},
                                      {scrollView, mapHeight},
                                      {scrollView, mapSetX},
                                      {scrollView, mapSetY},
                                      {libraryList, cancelSourceDrag},
                                      {libraryList, changeTabBarSelection},
                                      {scrollView, mapGoToTopCorner},
                                      {layoutItem, showCloudLoginPicker},
                                      {layoutItem, warmUpGlyphs}};
inline constexpr Offer properties[] = {{layoutItem, ribbonBarVisible},
                                       {layoutItem, inspectorDarkUIStyle},
                                       {layoutItem, inspectorSolidBackgroundColor},
                                       {layoutItem, actionBarHeight},
                                       {inspector, inspectorDarkUIStyle},
                                       {ribbonLayoutItem, taskStyleSelectionIconId},
                                       {ribbonLayoutItem, taskFilterSelectionIconId},
                                       {topBar, historyCount},
                                       {topBar, forwardHistoryCount},
                                       {topBar, projectDuration},
                                       {topBar, projectProgress},
                                       {topBar, projectProgressValue},
                                       {topBar, projectIsReadOnly},
                                       {topBar, joinedProjectAsManager},
                                       {topBar, joinedProjectAsTeamMember},
                                       {background, backgroundStyle},
                                       {background, backgroundImage},
                                       {background, backgroundRepeat},
                                       {scrollView, viewportWidth},
                                       {scrollView, viewportHeight},
                                       {scrollView, viewportBottomInset},
                                       {scrollView, readjustingSize},
                                       {layoutItem, topBarDarkUIStyle},
                                       {layoutItem, topBarSolidBackgroundColor},
                                       {layoutItem, actionBarDarkUIStyle},
                                       {layoutItem, actionBarSolidBackgroundColor},
                                       {layoutItem, filterBarDarkUIStyle},
                                       {layoutItem, filterBarSolidBackgroundColor},
                                       {buttonFilterBar, filterBarDarkUIStyle},
                                       {libraryList, isInSourceDragOperation},
                                       {libraryList, selectedTab},
                                       {libraryList, selectedUID},
                                       {layoutItem, ribbonBarShowExpanded},
                                       {ribbonBar, currentPerspective},
                                       {topBar, itemSortOrder}};
} // namespace TaskView

// The splash screen (QMLUI/Welcome/Splash.qml).
namespace Splash {
inline constexpr char displayMessage[] = "displayMessage";
inline constexpr char productLabel[] = "productLabel";
inline constexpr char globalsHandler[] = "xaGlobalsHandler";
inline constexpr const char *rootProperties[] = {displayMessage, productLabel};
} // namespace Splash

// The My Day window (QMLUI/MyDay/XAMyDayOverlay.qml).
namespace MyDay {
inline constexpr char showAsOverlay[] = "showAsOverlay";
inline constexpr char showLoadAnimation[] = "showLoadAnimation";
inline constexpr char firstRun[] = "_firstRun";
inline constexpr char calendarEnabled[] = "calendarEnabled";
inline constexpr char calendarDockExpanded[] = "calendarDockExpanded";
// The overlay item; it carries calendarDockExpanded too.
inline constexpr char overlay[] = "mydayOverlay_";
inline constexpr char globalsHandler[] = "xaGlobalsHandler";
inline constexpr char myDayHandler[] = "QtMyDayHandler";
inline constexpr const char *rootProperties[] = {showLoadAnimation, firstRun, calendarEnabled, calendarDockExpanded};
} // namespace MyDay

// The About window (QMLUI/AIAboutDialog.qml).
namespace About {
inline constexpr char globalsHandler[] = "xaGlobalsHandler";
inline constexpr char handler[] = "QtHandler";
} // namespace About

// Set on the QML object that asks the preferences for the calendar list.
namespace Preferences {
inline constexpr char calFilterModelItems[] = "calFilterModelItems";
// The preferences window (QMLUI/AIModernSettingsDialog.qml): the root's
// functions, its signal for a click on a section button, the panel shown and
// the marked button.
inline constexpr char preselectSection[] = "preselectSection";
inline constexpr char markToolbarItem[] = "markToolbarItem";
inline constexpr char toolbarItemTriggered[] = "toolbarItemTriggered(QString)";
inline constexpr char selectedButton[] = "selectedButton";
inline constexpr char markedItem[] = "markedItem";
// Context properties of the preferences window's scene.
inline constexpr char globalsHandler[] = "xaGlobalsHandler";
inline constexpr char handler[] = "QtHandler";
inline constexpr char preferencesHandler[] = "QtPreferencesHandler";
inline constexpr char pixelScaleFactor[] = "qtPixelScaleFactor";
inline constexpr const char *rootFunctions[] = {preselectSection, markToolbarItem};
inline constexpr const char *rootProperties[] = {selectedButton, markedItem};
} // namespace Preferences

// The project and context settings panels the task view fills
// (Map/MapExtProjectSettingsInspector.qml, Map/MapExtContextSettingsInspector.qml).
namespace SettingsInspectors {
inline constexpr char projectPanel[] = "mapExtPSInspectorDetails";
inline constexpr char contextPanel[] = "mapExtCSInspectorDetails";
inline constexpr char initUIFromValues[] = "initUIFromValues";
inline constexpr char itemIsLoading[] = "itemIsLoading";
// The project panel's values, in the order they are written.
inline constexpr const char *projectProperties[] = {
    "projectUID", "projectTitle", "projectParentUID", "projectParentTitle", "projectIsFlagged",
    "projectRunStatus", "projectStatus", "projectBackgroundColor", "projectCategory", "projectHasNote",
    "projectNote", "projectNotePreview", "projectReviewDTS", "projectStartDTS", "projectStartYear", "projectStartMonth",
    "projectStartDay", "projectEndDTS", "projectEndYear", "projectEndMonth", "projectEndDay",
    "projectDefaultViewStyleBehaviour", "projectDefaultViewStyle", "projectDefaultsBehaviour",
    "defaults_taskPriority", "defaults_taskAIDType", "projectCreatedDTS", "projectModifiedDTS",
    "displayProjectOnDashboard"};
// The nine pill rows of a project: link type, row object, count property.
struct PillRow
{
    const char *type;
    const char *row;
    const char *count;
};
inline constexpr PillRow projectPillRows[] = {
    {"O", "extProjectInspectorRACI_O_PillRect", "raci_O_PillCount"},
    {"B", "extProjectInspectorRACI_B_PillRect", "raci_B_PillCount"},
    {"P", "extProjectInspectorRACI_P_PillRect", "raci_P_PillCount"},
    {"T", "extProjectInspectorRACI_T_PillRect", "raci_T_PillCount"},
    {"", "extInspectorDefaultsContextPillRect", "defaultsContextPillCount"},
    {"R", "extProjectInspectorDefaultsRACI_R_PillRect", "defaults_raci_R_PillCount"},
    {"A", "extProjectInspectorDefaultsRACI_A_PillRect", "defaults_raci_A_PillCount"},
    {"C", "extProjectInspectorDefaultsRACI_C_PillRect", "defaults_raci_C_PillCount"},
    {"I", "extProjectInspectorDefaultsRACI_I_PillRect", "defaults_raci_I_PillCount"}};
// The context panel's values, in the order they are written; the address
// and location values are "context_" + the column ("context_latitude" and
// "context_longitude" for the two location_ coordinates).
inline constexpr const char *contextProperties[] = {
    "contextUID", "contextTitle", "contextParentUID", "contextParentTitle", "contextIsFlagged",
    "contextType", "contextBackgroundColor", "contextStatus", "context_adr_email", "context_adr_acronym",
    "context_adr_name", "context_adr_lastname", "context_adr_phone", "context_adr_company",
    "context_adr_division", "context_adr_team", "context_adr_street", "context_adr_zip", "context_adr_city",
    "context_adr_country", "context_location_name", "context_latitude", "context_longitude",
    "contextHasNote", "contextNote", "contextNotePreview", "contextCreatedDTS", "contextModifiedDTS"};
} // namespace SettingsInspectors

} // namespace QmlNames
