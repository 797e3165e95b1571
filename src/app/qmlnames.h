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
} // namespace Preferences

} // namespace QmlNames
