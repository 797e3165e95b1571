/*
 * Builds the two complete colour sets of the theme, one for the light look and one for the dark,
 * from literal colour codes. light() and dark() each fill a fresh value; two helpers add the roles
 * that are shared, and dark() then replaces some of those. XATheme::reload() takes one of the sets
 * and compares it with the one in use. The role names are read from the property declarations,
 * along with the subset that does not depend on the look. A new role needs a colour in both sets,
 * directly or through a helper, or it keeps its declared default.
 */
#include "app/xathemecolors.h"

#include "app/gadgetproperties.h"

#include <QMetaProperty>
#include <QStringList>

namespace {

// Six digits are read as RRGGBB and eight as AARRGGBB, alpha first: "#30ffffff" is white with
// alpha 48 of 255, about 19 percent. A mistyped code still compiles and gives an invalid QColor,
// so a mistake shows only at run time.
QColor c(const char *code)
{
    return QColor(QLatin1String(code));
}


// The bars' fixed colours, shared by both looks.
void setBarColors(XAThemeColors &colors)
{
    // light() keeps the values of this helper as they stand, while dark() writes over several of
    // them afterwards. Hover and pressed are veils of white, about 19 and 31 percent, so they
    // lighten whatever colour lies under them.
    colors.barHover = c("#30ffffff");
    colors.barPressed = c("#50ffffff");
    colors.barDivision = c("#909090");
    colors.barDivisionLight = c("#f7f7f7");
    colors.barDivisionDark = c("#1e1e1e");
    colors.memberCircle = c("#e2e2e2");
    colors.memberTag = c("#444444");
    colors.readOnlyBand = c("#80b73135");
    colors.backstageBackground = c("#ededed");
    colors.backstageHeader = c("#888888");
    colors.backstageSelection = c("#d8d8d8");
    colors.backstageSelectionWide = c("#ffffff");
    colors.noteRibbonBarDark = c("#a3a3a3");
    // This is the grey of barDivision with alpha 80. The code is written out, so it has to be
    // changed by hand when that grey changes.
    colors.noteRibbonDivision = c("#50909090");
    colors.noteRibbonDivisionDark = c("#545454");
    colors.titleBarActive = c("#303030");
    colors.titleBarActiveLine = c("#4e4e4e");
    colors.titleBarWindow = c("#ea0e0e0e");
    colors.closeButton = c("#ef5c54");
    colors.closeButtonInactive = c("#dddddd");
    colors.notepaper = c("#fdfdcf");
    colors.notepaperShade = c("#a0ffffff");
    colors.notepaperTitleInplace = c("#444444");
    colors.themeMark = c("#3366dd");
    colors.themeLabel = c("#a2f0f0f0");
    colors.thumbFrame = c("#aaaaaaaa");
    colors.gridFooterLine = c("#e0e0e0");
    colors.gridFooterText = c("#474747");
}

// Colours chosen by what lies behind them rather than by the look, so the
// same in both sets. Each keeps 3:1 against its ground (the white or black
// list, the selection of either look, the library's light ground) and its
// text 4.5:1 against it.
void setGroundColors(XAThemeColors &colors)
{
    // The names go by the ground, not by the pill: an OnLight pill is itself dark, an OnDark pill
    // is pale. White text on #3d424a has a contrast of about 10:1, well above the 4.5:1 asked for.
    colors.rowPillOnLight = c("#3d424a");
    colors.rowPillOverdueOnLight = c("#8e1f22");
    colors.rowPillTextOnLight = c("#ffffff");
    colors.rowPillOnDark = c("#f0f0f2");
    colors.rowPillOverdueOnDark = c("#ffe3e1");
    colors.rowPillTextOnDark = c("#1d1f23");
    // The overdue red changes sides with the ground: #8e1f22 fills the pill on a light ground and
    // is the text on the pale #ffe3e1 here.
    colors.rowPillOverdueTextOnDark = c("#8e1f22");
    colors.rowBoxBorderOnDark = c("#e8e8ea");
    colors.rowBoxBorderOnSelection = c("#1d1f23");
    colors.sidebarDarkBackground = c("#2b2f36");
    colors.sidebarDarkSelection = c("#3e84d4");
    colors.sidebarDarkText = c("#ffffff");
    colors.sidebarDarkSecondaryText = c("#a3a9b3");
    colors.sidebarDarkFieldBorder = c("#6b717b");
    colors.sidebarLightSecondaryText = c("#50565f");
    colors.sidebarLightFieldBorder = c("#8a9099");
    // One dark label serves both looks because pickerSegmentDeselected is the same pale blue in
    // both sets. If that face became dark in one of them, the label would need a value for each
    // look.
    colors.pickerSegmentLabelDeselected = c("#1d1f23");
    // The menus are white in either look, their entries' text black.
    colors.menuEntryMarked = c("#c9dcf5");
    // Light enough under dark ink, dark enough under light ink, whatever
    // part of the picture lies behind.
    colors.rowCardOnPictureLight = c("#e0ffffff");
    // The alphas limit how much of the picture comes through. The light card is white at 224 of
    // 255, so over black it is still grey 224; the dark card is black at 176 of 255, so over white
    // it gets no brighter than grey 79.
    colors.rowCardOnPictureDark = c("#b0000000");
}

} // namespace

// Each role is assigned once, here or in one of the two helpers, so the place of the helper calls
// does not matter in this set. The OnDark roles are filled here as well: the two sets differ in
// their values, not in the roles they cover.
XAThemeColors XAThemeColors::light()
{
    XAThemeColors colors;
    colors.windowBackground = c("#f4f5f7");
    colors.mainWindowGround = c("#a0a0a0");
    colors.sidebarBackground = c("#eef0f3");
    colors.sidebarSelection = c("#c9dcf5");
    colors.sidebarText = c("#1d1f23");
    colors.contentBackground = c("#ffffff");
    colors.titleText = c("#2b2f36");
    colors.secondaryText = c("#666b74");
    colors.brand = c("#3e84d4");
    colors.aboutBackground = c("#ececec");
    // 0xe2 is 226 of 255, so about 11 percent of what lies beneath still shows. Both looks use the
    // same shade.
    colors.overlayShade = c("#e2000000");
    colors.dialogBackground = c("#fbfbfb");
    colors.dialogBorder = c("#c8c8cc");
    colors.dialogTitleText = c("#222222");
    colors.dialogBodyText = c("#444444");
    colors.placeholderText = c("#909090");
    colors.fieldBorder = c("#909090");
    colors.fieldBorderSoft = c("#42444444");
    colors.fieldBackground = c("#ffffff");
    colors.inputText = c("#000000");
    colors.textSelection = c("#52a2ff");
    colors.selectedText = c("#000000");
    colors.panelBackground = c("#ededed");
    colors.accent = c("#4d9adf");
    colors.accentLight = c("#9dc3ed");
    colors.actionButton = c("#5dc15d");
    colors.textOnAccent = c("#ffffff");
    colors.buttonAccent = c("#2167e5");
    // The blue of buttonAccent with alpha 240, about 94 percent. It is not derived from that role,
    // so the two have to be changed together, here and in dark().
    colors.buttonAccentTranslucent = c("#f02167e5");
    colors.buttonFace = c("#fefeff");
    colors.buttonFaceAlternative = c("#cccccc");
    colors.buttonFaceAlternativePressed = c("#666666");
    // Dark grey at about 31 percent, which darkens a light face. dark() uses white at the same
    // alpha, because a dark shade would hardly show on its faces.
    colors.pressedShade = c("#50444444");
    colors.star = c("#c3c3c7");
    colors.starHover = c("#919195");
    colors.subtasksMarker = c("#6d7783");
    colors.todayMarker = c("#ff2b36");
    colors.pickerDarkBackground = c("#393a39");
    colors.ribbonBlue = c("#0068d8");
    colors.ribbonBlueSelected = c("#1f87f7");
    colors.ribbonBlueHover = c("#0048b8");
    colors.ribbonBlueOnDark = c("#7fb4ff");
    colors.ribbonBorder = c("#919191");
    colors.ribbonTabInactive = c("#a3a3a3");
    colors.ribbonHoverOverlay = c("#dddddddd");
    colors.ribbonText = c("#222222");
    colors.scopePressed = c("#e5e5e5");
    colors.scopePressedOnDark = c("#707070");
    colors.scopeSelected = c("#838283");
    colors.scopeSelectedOnDark = c("#545454");
    colors.scopeHover = c("#0064dc");
    colors.scopeText = c("#404040");
    colors.pickerSegmentSelected = c("#4d9adf");
    colors.starShape = c("#008000");
    colors.pickerSegmentDeselected = c("#9dc3ed");
    colors.pickerSegmentInactive = c("#e2e1e6");
    colors.pickerSegmentLabelInactive = c("#666666");
    colors.popoverStroke = c("#e2c0c0c0");
    colors.popoverFill = c("#f5f5f5");
    colors.popoverTitle = c("#000000");
    colors.popoverAction = c("#427bfb");
    colors.popoverDivider = c("#c8c7cc");
    colors.pickerStyleLine = c("#444444");
    colors.pickerStyleLineOnDark = c("#888888");
    colors.pickerFieldFrame = c("#82ffffff");
    colors.pickerFieldFrameOnDark = c("#42000000");
    colors.pickerPlaceholder = c("#b8b8b8");
    colors.pickerPlaceholderOnDark = c("#888888");
    colors.pickerTextSelection = c("#b9d4fe");
    colors.pickerMarker = c("#4d9ade");
    colors.pickerEmptyText = c("#e0e0e0");
    colors.pickerIntervalButton = c("#40ffffff");
    colors.pickerSecondaryText = c("#909090");
    colors.pickerSignature = c("#666666");
    colors.pickerRowLabel = c("#acadac");
    colors.datePillNormal = c("#d0e3e3e6");
    colors.datePillHover = c("#b1b1b3");
    // The overdue and passed-start pills use one colour for both states: alpha 48 at rest, opaque
    // under the pointer. #30b52d30 thus becomes #b52d30. The normal pill above differs, as its
    // hover state is another grey.
    colors.datePillOverdue = c("#30b52d30");
    colors.datePillOverdueHover = c("#b52d30");
    colors.datePillPassedStart = c("#306fc666");
    colors.datePillPassedStartHover = c("#6fc666");
    colors.kanbanDragCover = c("#404394fd");
    colors.kanbanDropMarker = c("#0354bd");
    colors.kanbanMarkerFill = c("#a0ffffff");
    colors.kanbanMarkerFrame = c("#82000000");
    colors.kanbanBottomLine = c("#33333333");
    // Black with alpha 8 is only about 3 percent: over white it gives grey 247.
    colors.kanbanSubtasksBackground = c("#08000000");
    colors.kanbanCompletedText = c("#00aa3d");
    colors.chartDue = c("#dcdcdc");
    // The fill repeats the colour of its line at half opacity, 128 of 255, and the completed pair
    // below does the same. A new line colour has to be carried over to its fill.
    colors.chartDueFill = c("#80dcdcdc");
    colors.chartCompleted = c("#4286f4");
    colors.chartCompletedFill = c("#804286f4");
    colors.chartScaleLine = c("#ca000000");
    colors.chartTotalsPanel = c("#80000000");
    colors.settingsInactiveText = c("#9a9a9a");
    colors.settingsInactiveTextOnDark = c("#d0ffffff");
    colors.settingsSubtitle = c("#444444");
    colors.settingsSubtitleOnDark = c("#92ffffff");
    colors.settingsDivider = c("#c8c7cc");
    colors.settingsDividerOnDark = c("#252525");
    colors.dashboardSettingsRow = c("#a2ffffff");
    colors.dashboardSettingsRowOnDark = c("#a2000000");
    colors.preferencesBackground = c("#ececec");
    colors.settingsRow = c("#ffffff");
    colors.settingsNarrowBackground = c("#f0f0f0");
    colors.settingsText = c("#000000");
    colors.settingsTextMuted = c("#444444");
    colors.settingsAccent = c("#4394fd");
    // The switch colours repeat accent and accentLight as separate codes, in this set and in the
    // dark one. A new accent does not reach them by itself.
    colors.settingsSwitchOn = c("#4d9adf");
    colors.settingsSwitchOff = c("#9dc3ed");
    colors.settingsNote = c("#c0392b");
    // Paper, ink and the connector line have the same values in dark(), and fixedRoleNames() lists
    // them by name as independent of the look.
    colors.paper = c("#ffffff");
    colors.ink = c("#000000");
    colors.connectorLine = c("#444444");
    colors.matrixPanelFill = c("#50ffffff");
    colors.matrixHeaderFill = c("#a0343434");
    setBarColors(colors);
    // From here down to setGroundColors() the values equal those in dark(). A change to one of
    // them has to be made in both places, or the role starts to follow the look.
    colors.nodeNotePreview = c("#9a9a9a");
    colors.nodeDuration = c("#6d7783");
    colors.nodeIndicator = c("#ffa500");
    colors.nodeDeletedFrame = c("#80ff0000");
    colors.nodeProgress = c("#c0c0c0");
    colors.nodeEditorSelection = c("#b9d4fe");
    colors.pillRaciLetter = c("#6d95e2");
    colors.pillLocked = c("#d0e3e3e6");
    colors.pillLockedHover = c("#b1b1b3");
    colors.pillUnlocked = c("#e0e5effe");
    colors.pillUnlockedHover = c("#85a6e6");
    colors.priorityLow = c("#3eaa09");
    colors.priorityMedium = c("#f2ce4f");
    colors.priorityHigh = c("#e7951d");
    colors.priorityTop = c("#b32f34");
    colors.priorityMonochrome = c("#606060");
    colors.priorityOnDark = c("#a2ffffff");
    colors.noteButton = c("#c0c0c0");
    colors.nodeHeader = c("#393a39");
    colors.flagImportant = c("#427afb");
    colors.flagUrgent = c("#b32f34");
    colors.previewHeaderRow = c("#33ffffff");
    colors.previewSelectedTitle = c("#60ffffff");
    colors.previewSelectedBorder = c("#4d9adf");
    colors.previewSelectedText = c("#ffffff");
    colors.previewRowLine = c("#12000000");
    setGroundColors(colors);
    return colors;
}

// Covers the same roles as light(), so a switch of the look leaves none without a value. Unlike
// there, order counts here: some roles are set by setBarColors() first and replaced afterwards.
XAThemeColors XAThemeColors::dark()
{
    XAThemeColors colors;
    colors.windowBackground = c("#1b1c1f");
    colors.mainWindowGround = c("#a0a0a0");
    colors.sidebarBackground = c("#101113");
    colors.sidebarSelection = c("#2d5f9e");
    colors.sidebarText = c("#e8e8ea");
    colors.contentBackground = c("#26282c");
    colors.titleText = c("#f0f0f2");
    colors.secondaryText = c("#9aa0aa");
    colors.brand = c("#3e84d4");
    colors.aboutBackground = c("#2a2c30");
    colors.overlayShade = c("#e2000000");
    colors.dialogBackground = c("#323438");
    colors.dialogBorder = c("#55575c");
    colors.dialogTitleText = c("#f2f2f4");
    colors.dialogBodyText = c("#c8c8cc");
    colors.placeholderText = c("#7d8088");
    colors.fieldBorder = c("#6d6f74");
    colors.fieldBorderSoft = c("#42ffffff");
    colors.fieldBackground = c("#1e1f22");
    colors.inputText = c("#f2f2f4");
    // The selection is darker than in the light set, #2d6bc4 instead of #52a2ff, so the text on it
    // changes from black to white as well.
    colors.textSelection = c("#2d6bc4");
    colors.selectedText = c("#ffffff");
    colors.panelBackground = c("#2e3034");
    colors.accent = c("#4d9adf");
    colors.accentLight = c("#3a5f86");
    colors.actionButton = c("#4aa84a");
    colors.textOnAccent = c("#ffffff");
    colors.buttonAccent = c("#4a86f0");
    colors.buttonAccentTranslucent = c("#f04a86f0");
    colors.buttonFace = c("#3c3e43");
    colors.buttonFaceAlternative = c("#55575c");
    colors.buttonFaceAlternativePressed = c("#88898d");
    colors.pressedShade = c("#50ffffff");
    colors.star = c("#6d6f74");
    colors.starHover = c("#a0a2a8");
    colors.subtasksMarker = c("#9aa3ae");
    colors.todayMarker = c("#ff4a53");
    colors.pickerDarkBackground = c("#393a39");
    colors.ribbonBlue = c("#0068d8");
    colors.ribbonBlueSelected = c("#1f87f7");
    colors.ribbonBlueHover = c("#0048b8");
    colors.ribbonBlueOnDark = c("#7fb4ff");
    colors.ribbonBorder = c("#5d5f63");
    colors.ribbonTabInactive = c("#5d5f63");
    // White at about 27 percent. The light set's #dddddddd covers about 87 percent with pale grey,
    // against which the pale ribbonText of this set would hardly stand out.
    colors.ribbonHoverOverlay = c("#44ffffff");
    colors.ribbonText = c("#f2f2f4");
    colors.scopePressed = c("#55575c");
    colors.scopePressedOnDark = c("#707070");
    colors.scopeSelected = c("#6d6f74");
    colors.scopeSelectedOnDark = c("#545454");
    colors.scopeHover = c("#0064dc");
    colors.scopeText = c("#d0d2d6");
    colors.pickerSegmentSelected = c("#4d9adf");
    colors.starShape = c("#008000");
    colors.pickerSegmentDeselected = c("#9dc3ed");
    colors.pickerSegmentInactive = c("#55575c");
    // Light enough to read on the inactive face above, and still greyed.
    colors.pickerSegmentLabelInactive = c("#b0b2b8");
    colors.popoverStroke = c("#55575c");
    colors.popoverFill = c("#2e3034");
    colors.popoverTitle = c("#f2f2f4");
    colors.popoverAction = c("#427bfb");
    colors.popoverDivider = c("#55575c");
    colors.pickerStyleLine = c("#444444");
    colors.pickerStyleLineOnDark = c("#888888");
    colors.pickerFieldFrame = c("#82ffffff");
    colors.pickerFieldFrameOnDark = c("#42000000");
    colors.pickerPlaceholder = c("#b8b8b8");
    colors.pickerPlaceholderOnDark = c("#888888");
    colors.pickerTextSelection = c("#b9d4fe");
    colors.pickerMarker = c("#4d9ade");
    colors.pickerEmptyText = c("#6d6f74");
    colors.pickerIntervalButton = c("#40ffffff");
    colors.pickerSecondaryText = c("#909090");
    colors.pickerSignature = c("#9aa0aa");
    colors.pickerRowLabel = c("#acadac");
    colors.datePillNormal = c("#d0505257");
    colors.datePillHover = c("#6d6f74");
    colors.datePillOverdue = c("#30b52d30");
    colors.datePillOverdueHover = c("#b52d30");
    colors.datePillPassedStart = c("#306fc666");
    colors.datePillPassedStartHover = c("#6fc666");
    colors.kanbanDragCover = c("#404394fd");
    colors.kanbanDropMarker = c("#0354bd");
    // The marker fill changes from white to black here, and the bottom line and the subtasks
    // background from black to white. The drag cover and the drop marker keep their blue.
    colors.kanbanMarkerFill = c("#a0000000");
    colors.kanbanMarkerFrame = c("#82000000");
    colors.kanbanBottomLine = c("#33ffffff");
    // White lifts a dark ground a little: over #26282c, alpha 8 raises the red channel from 38 to
    // about 45.
    colors.kanbanSubtasksBackground = c("#08ffffff");
    colors.kanbanCompletedText = c("#00aa3d");
    colors.chartDue = c("#dcdcdc");
    colors.chartDueFill = c("#80dcdcdc");
    colors.chartCompleted = c("#4286f4");
    colors.chartCompletedFill = c("#804286f4");
    colors.chartScaleLine = c("#ca000000");
    colors.chartTotalsPanel = c("#a0000000");
    colors.settingsInactiveText = c("#9a9a9a");
    colors.settingsInactiveTextOnDark = c("#d0ffffff");
    colors.settingsSubtitle = c("#444444");
    colors.settingsSubtitleOnDark = c("#92ffffff");
    colors.settingsDivider = c("#c8c7cc");
    colors.settingsDividerOnDark = c("#252525");
    colors.dashboardSettingsRow = c("#a2ffffff");
    colors.dashboardSettingsRowOnDark = c("#a2000000");
    colors.preferencesBackground = c("#2a2c30");
    colors.settingsRow = c("#323438");
    colors.settingsNarrowBackground = c("#26282c");
    colors.settingsText = c("#f2f2f4");
    colors.settingsTextMuted = c("#a0a2a8");
    colors.settingsAccent = c("#4394fd");
    colors.settingsSwitchOn = c("#4d9adf");
    colors.settingsSwitchOff = c("#3a5f86");
    colors.settingsNote = c("#ff7a6b");
    colors.paper = c("#ffffff");
    colors.ink = c("#000000");
    colors.connectorLine = c("#444444");
    colors.matrixPanelFill = c("#50ffffff");
    colors.matrixHeaderFill = c("#a0343434");
    // Has to run before the assignments below. Called after them, it would put the light values
    // back, such as #ededed over the #2e3034 of backstageBackground.
    setBarColors(colors);
    // In the dark look the backstage and the member list sit on dark grounds.
    colors.backstageBackground = c("#2e3034");
    colors.backstageHeader = c("#55575c");
    colors.backstageSelection = c("#3a3c41");
    colors.backstageSelectionWide = c("#1b1c1f");
    // Circle and tag swap their lightness together. With only one of them changed, #444444 would
    // meet #55575c, or #f2f2f4 would meet #e2e2e2.
    colors.memberCircle = c("#55575c");
    colors.memberTag = c("#f2f2f4");
    // In this set barDivision is the lightest of the three division colours, where the light set
    // has it in the middle. barDivisionLight stays lighter than barDivisionDark.
    colors.barDivision = c("#5d5f63");
    colors.barDivisionLight = c("#2e3034");
    colors.barDivisionDark = c("#101113");
    // Follows this set's own barDivision, #5d5f63, with the same alpha of 80 as in the light pair.
    colors.noteRibbonDivision = c("#505d5f63");
    colors.gridFooterLine = c("#3a3c41");
    colors.gridFooterText = c("#d0d2d6");
    // These node values repeat light() one for one, and both copies must stay equal for as long as
    // the roles count as fixed.
    colors.nodeNotePreview = c("#9a9a9a");
    colors.nodeDuration = c("#6d7783");
    colors.nodeIndicator = c("#ffa500");
    colors.nodeDeletedFrame = c("#80ff0000");
    colors.nodeProgress = c("#c0c0c0");
    colors.nodeEditorSelection = c("#b9d4fe");
    colors.pillRaciLetter = c("#6d95e2");
    colors.pillLocked = c("#d0e3e3e6");
    colors.pillLockedHover = c("#b1b1b3");
    colors.pillUnlocked = c("#e0e5effe");
    colors.pillUnlockedHover = c("#85a6e6");
    colors.priorityLow = c("#3eaa09");
    colors.priorityMedium = c("#f2ce4f");
    colors.priorityHigh = c("#e7951d");
    colors.priorityTop = c("#b32f34");
    colors.priorityMonochrome = c("#606060");
    colors.priorityOnDark = c("#a2ffffff");
    colors.noteButton = c("#c0c0c0");
    colors.nodeHeader = c("#393a39");
    colors.flagImportant = c("#427afb");
    colors.flagUrgent = c("#b32f34");
    colors.previewHeaderRow = c("#33ffffff");
    colors.previewSelectedTitle = c("#60ffffff");
    colors.previewSelectedBorder = c("#4d9adf");
    colors.previewSelectedText = c("#ffffff");
    colors.previewRowLine = c("#12000000");
    // Nothing is assigned after this call, so the ground colours end up identical in both sets. A
    // value given to one of these roles further up would be overwritten here.
    setGroundColors(colors);
    return colors;
}

// Leaves the comparison to the helper shared by gadgets instead of naming the roles, so there is
// no list to extend here when a role is added.
bool XAThemeColors::operator==(const XAThemeColors &other) const
{
    return gadgetPropertiesEqual(*this, other);
}

// Reads the names from the meta-object, so a newly declared property appears without an edit here.
// They come in declaration order, which fixedRoleNames() depends on.
QStringList XAThemeColors::roleNames()
{
    QStringList names;
    const QMetaObject &meta = staticMetaObject;
    // Starting at propertyOffset() leaves out properties that a base class would contribute.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        names.append(QString::fromLatin1(meta.property(i).name()));
    return names;
}

// The place of a declaration decides: a role declared after connectorLine counts as fixed and
// needs the same colour in light() and dark(). One declared before it is left out, which is why
// paper and ink are named one by one.
QStringList XAThemeColors::fixedRoleNames()
{
    QStringList names{QStringLiteral("paper"), QStringLiteral("ink"), QStringLiteral("connectorLine")};
    // If connectorLine is at position 5, mid(6) takes everything behind it. The literal has to
    // match the property's name: without a match indexOf() gives -1, mid(0) returns the whole
    // list, and every role would pass as fixed.
    const QStringList all = roleNames();
    // The task nodes' roles follow the connector line in declaration order.
    names += all.mid(all.indexOf(QStringLiteral("connectorLine")) + 1);
    return names;
}
