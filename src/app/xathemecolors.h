/*
 * Carries a complete set of interface colours as one plain value that can be copied, compared and
 * passed through a QVariant. A role is declared twice: as a Q_PROPERTY, which gives it a name at
 * run time, and as a field of that name, which C++ reads directly. light() and dark() hand out
 * finished sets by value, and the two name lists let other code go through the roles as strings.
 * The type has no signals and no logic for picking a role, so a change reaches the interface when
 * the owner of a set replaces it, and the drawing code decides which role suits its ground.
 */
#pragma once

#include <QColor>
#include <QMetaType>
#include <QObject>
#include <QStringList>

// The colours of the interface, one named role each. QML reads them as
// XATheme.colors.<role>; a preset switch replaces the whole set at once, so
// every binding on them is evaluated again. Colour literals live only here.
struct XAThemeColors
{
    // Q_GADGET gives the struct a static meta-object without making it a QObject, so it stays
    // copyable but cannot emit change signals. The macro ends in a private section, which is why
    // the public: after the property list is needed even in a struct. MEMBER ties a property to
    // the field of that name: renaming only one of the two stops the build, while a field without
    // a property still compiles but cannot be read from QML. With no READ or WRITE function given,
    // a role can be both read and written by name through the meta-object.
    Q_GADGET
    Q_PROPERTY(QColor windowBackground MEMBER windowBackground)
    // The main window behind its content, before the task view covers it.
    Q_PROPERTY(QColor mainWindowGround MEMBER mainWindowGround)
    Q_PROPERTY(QColor sidebarBackground MEMBER sidebarBackground)
    Q_PROPERTY(QColor sidebarSelection MEMBER sidebarSelection)
    Q_PROPERTY(QColor sidebarText MEMBER sidebarText)
    Q_PROPERTY(QColor contentBackground MEMBER contentBackground)
    Q_PROPERTY(QColor titleText MEMBER titleText)
    Q_PROPERTY(QColor secondaryText MEMBER secondaryText)
    Q_PROPERTY(QColor brand MEMBER brand)
    Q_PROPERTY(QColor aboutBackground MEMBER aboutBackground)
    Q_PROPERTY(QColor overlayShade MEMBER overlayShade)
    Q_PROPERTY(QColor dialogBackground MEMBER dialogBackground)
    Q_PROPERTY(QColor dialogBorder MEMBER dialogBorder)
    Q_PROPERTY(QColor dialogTitleText MEMBER dialogTitleText)
    Q_PROPERTY(QColor dialogBodyText MEMBER dialogBodyText)
    Q_PROPERTY(QColor placeholderText MEMBER placeholderText)
    Q_PROPERTY(QColor fieldBorder MEMBER fieldBorder)
    Q_PROPERTY(QColor fieldBorderSoft MEMBER fieldBorderSoft)
    Q_PROPERTY(QColor fieldBackground MEMBER fieldBackground)
    Q_PROPERTY(QColor inputText MEMBER inputText)
    Q_PROPERTY(QColor textSelection MEMBER textSelection)
    Q_PROPERTY(QColor selectedText MEMBER selectedText)
    Q_PROPERTY(QColor panelBackground MEMBER panelBackground)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(QColor accentLight MEMBER accentLight)
    Q_PROPERTY(QColor actionButton MEMBER actionButton)
    Q_PROPERTY(QColor textOnAccent MEMBER textOnAccent)
    Q_PROPERTY(QColor buttonAccent MEMBER buttonAccent)
    Q_PROPERTY(QColor buttonAccentTranslucent MEMBER buttonAccentTranslucent)
    Q_PROPERTY(QColor buttonFace MEMBER buttonFace)
    Q_PROPERTY(QColor buttonFaceAlternative MEMBER buttonFaceAlternative)
    Q_PROPERTY(QColor buttonFaceAlternativePressed MEMBER buttonFaceAlternativePressed)
    Q_PROPERTY(QColor pressedShade MEMBER pressedShade)
    Q_PROPERTY(QColor star MEMBER star)
    Q_PROPERTY(QColor starHover MEMBER starHover)
    Q_PROPERTY(QColor subtasksMarker MEMBER subtasksMarker)
    Q_PROPERTY(QColor todayMarker MEMBER todayMarker)
    Q_PROPERTY(QColor pickerDarkBackground MEMBER pickerDarkBackground)
    Q_PROPERTY(QColor ribbonBlue MEMBER ribbonBlue)
    Q_PROPERTY(QColor ribbonBlueSelected MEMBER ribbonBlueSelected)
    Q_PROPERTY(QColor ribbonBlueHover MEMBER ribbonBlueHover)
    Q_PROPERTY(QColor ribbonBlueOnDark MEMBER ribbonBlueOnDark)
    Q_PROPERTY(QColor ribbonBorder MEMBER ribbonBorder)
    Q_PROPERTY(QColor ribbonTabInactive MEMBER ribbonTabInactive)
    Q_PROPERTY(QColor ribbonHoverOverlay MEMBER ribbonHoverOverlay)
    Q_PROPERTY(QColor ribbonText MEMBER ribbonText)
    Q_PROPERTY(QColor scopePressed MEMBER scopePressed)
    Q_PROPERTY(QColor scopePressedOnDark MEMBER scopePressedOnDark)
    Q_PROPERTY(QColor scopeSelected MEMBER scopeSelected)
    Q_PROPERTY(QColor scopeSelectedOnDark MEMBER scopeSelectedOnDark)
    Q_PROPERTY(QColor scopeHover MEMBER scopeHover)
    Q_PROPERTY(QColor scopeText MEMBER scopeText)
    Q_PROPERTY(QColor barHover MEMBER barHover)
    Q_PROPERTY(QColor barPressed MEMBER barPressed)
    Q_PROPERTY(QColor barDivision MEMBER barDivision)
    Q_PROPERTY(QColor barDivisionLight MEMBER barDivisionLight)
    Q_PROPERTY(QColor barDivisionDark MEMBER barDivisionDark)
    Q_PROPERTY(QColor memberCircle MEMBER memberCircle)
    Q_PROPERTY(QColor memberTag MEMBER memberTag)
    Q_PROPERTY(QColor readOnlyBand MEMBER readOnlyBand)
    Q_PROPERTY(QColor backstageBackground MEMBER backstageBackground)
    Q_PROPERTY(QColor backstageHeader MEMBER backstageHeader)
    Q_PROPERTY(QColor backstageSelection MEMBER backstageSelection)
    Q_PROPERTY(QColor backstageSelectionWide MEMBER backstageSelectionWide)
    Q_PROPERTY(QColor noteRibbonBarDark MEMBER noteRibbonBarDark)
    Q_PROPERTY(QColor noteRibbonDivision MEMBER noteRibbonDivision)
    Q_PROPERTY(QColor noteRibbonDivisionDark MEMBER noteRibbonDivisionDark)
    Q_PROPERTY(QColor titleBarActive MEMBER titleBarActive)
    Q_PROPERTY(QColor titleBarActiveLine MEMBER titleBarActiveLine)
    Q_PROPERTY(QColor titleBarWindow MEMBER titleBarWindow)
    Q_PROPERTY(QColor closeButton MEMBER closeButton)
    Q_PROPERTY(QColor closeButtonInactive MEMBER closeButtonInactive)
    Q_PROPERTY(QColor notepaper MEMBER notepaper)
    Q_PROPERTY(QColor notepaperShade MEMBER notepaperShade)
    Q_PROPERTY(QColor notepaperTitleInplace MEMBER notepaperTitleInplace)
    Q_PROPERTY(QColor themeMark MEMBER themeMark)
    Q_PROPERTY(QColor themeLabel MEMBER themeLabel)
    Q_PROPERTY(QColor thumbFrame MEMBER thumbFrame)
    Q_PROPERTY(QColor gridFooterLine MEMBER gridFooterLine)
    Q_PROPERTY(QColor gridFooterText MEMBER gridFooterText)
    Q_PROPERTY(QColor starShape MEMBER starShape)
    Q_PROPERTY(QColor pickerSegmentSelected MEMBER pickerSegmentSelected)
    Q_PROPERTY(QColor pickerSegmentDeselected MEMBER pickerSegmentDeselected)
    Q_PROPERTY(QColor pickerSegmentInactive MEMBER pickerSegmentInactive)
    Q_PROPERTY(QColor pickerSegmentLabelInactive MEMBER pickerSegmentLabelInactive)
    Q_PROPERTY(QColor popoverStroke MEMBER popoverStroke)
    Q_PROPERTY(QColor popoverFill MEMBER popoverFill)
    Q_PROPERTY(QColor popoverTitle MEMBER popoverTitle)
    Q_PROPERTY(QColor popoverAction MEMBER popoverAction)
    Q_PROPERTY(QColor popoverDivider MEMBER popoverDivider)
    Q_PROPERTY(QColor pickerStyleLine MEMBER pickerStyleLine)
    Q_PROPERTY(QColor pickerStyleLineOnDark MEMBER pickerStyleLineOnDark)
    Q_PROPERTY(QColor pickerFieldFrame MEMBER pickerFieldFrame)
    Q_PROPERTY(QColor pickerFieldFrameOnDark MEMBER pickerFieldFrameOnDark)
    Q_PROPERTY(QColor pickerPlaceholder MEMBER pickerPlaceholder)
    Q_PROPERTY(QColor pickerPlaceholderOnDark MEMBER pickerPlaceholderOnDark)
    Q_PROPERTY(QColor pickerTextSelection MEMBER pickerTextSelection)
    Q_PROPERTY(QColor pickerMarker MEMBER pickerMarker)
    Q_PROPERTY(QColor pickerEmptyText MEMBER pickerEmptyText)
    Q_PROPERTY(QColor pickerIntervalButton MEMBER pickerIntervalButton)
    Q_PROPERTY(QColor pickerSecondaryText MEMBER pickerSecondaryText)
    Q_PROPERTY(QColor pickerSignature MEMBER pickerSignature)
    Q_PROPERTY(QColor pickerRowLabel MEMBER pickerRowLabel)
    Q_PROPERTY(QColor datePillNormal MEMBER datePillNormal)
    Q_PROPERTY(QColor datePillHover MEMBER datePillHover)
    Q_PROPERTY(QColor datePillOverdue MEMBER datePillOverdue)
    Q_PROPERTY(QColor datePillOverdueHover MEMBER datePillOverdueHover)
    Q_PROPERTY(QColor datePillPassedStart MEMBER datePillPassedStart)
    Q_PROPERTY(QColor datePillPassedStartHover MEMBER datePillPassedStartHover)
    Q_PROPERTY(QColor kanbanDragCover MEMBER kanbanDragCover)
    Q_PROPERTY(QColor kanbanDropMarker MEMBER kanbanDropMarker)
    Q_PROPERTY(QColor kanbanMarkerFill MEMBER kanbanMarkerFill)
    Q_PROPERTY(QColor kanbanMarkerFrame MEMBER kanbanMarkerFrame)
    Q_PROPERTY(QColor kanbanBottomLine MEMBER kanbanBottomLine)
    Q_PROPERTY(QColor kanbanSubtasksBackground MEMBER kanbanSubtasksBackground)
    Q_PROPERTY(QColor kanbanCompletedText MEMBER kanbanCompletedText)
    Q_PROPERTY(QColor chartDue MEMBER chartDue)
    Q_PROPERTY(QColor chartDueFill MEMBER chartDueFill)
    Q_PROPERTY(QColor chartCompleted MEMBER chartCompleted)
    Q_PROPERTY(QColor chartCompletedFill MEMBER chartCompletedFill)
    Q_PROPERTY(QColor chartScaleLine MEMBER chartScaleLine)
    Q_PROPERTY(QColor chartTotalsPanel MEMBER chartTotalsPanel)
    Q_PROPERTY(QColor settingsInactiveText MEMBER settingsInactiveText)
    Q_PROPERTY(QColor settingsInactiveTextOnDark MEMBER settingsInactiveTextOnDark)
    Q_PROPERTY(QColor settingsSubtitle MEMBER settingsSubtitle)
    Q_PROPERTY(QColor settingsSubtitleOnDark MEMBER settingsSubtitleOnDark)
    Q_PROPERTY(QColor settingsDivider MEMBER settingsDivider)
    Q_PROPERTY(QColor settingsDividerOnDark MEMBER settingsDividerOnDark)
    Q_PROPERTY(QColor dashboardSettingsRow MEMBER dashboardSettingsRow)
    Q_PROPERTY(QColor dashboardSettingsRowOnDark MEMBER dashboardSettingsRowOnDark)
    Q_PROPERTY(QColor preferencesBackground MEMBER preferencesBackground)
    Q_PROPERTY(QColor settingsRow MEMBER settingsRow)
    Q_PROPERTY(QColor settingsNarrowBackground MEMBER settingsNarrowBackground)
    Q_PROPERTY(QColor settingsText MEMBER settingsText)
    Q_PROPERTY(QColor settingsTextMuted MEMBER settingsTextMuted)
    Q_PROPERTY(QColor settingsAccent MEMBER settingsAccent)
    Q_PROPERTY(QColor settingsSwitchOn MEMBER settingsSwitchOn)
    Q_PROPERTY(QColor settingsSwitchOff MEMBER settingsSwitchOff)
    Q_PROPERTY(QColor settingsNote MEMBER settingsNote)
    Q_PROPERTY(QColor paper MEMBER paper)
    Q_PROPERTY(QColor ink MEMBER ink)
    Q_PROPERTY(QColor connectorLine MEMBER connectorLine)
    Q_PROPERTY(QColor matrixPanelFill MEMBER matrixPanelFill)
    Q_PROPERTY(QColor matrixHeaderFill MEMBER matrixHeaderFill)
    Q_PROPERTY(QColor nodeNotePreview MEMBER nodeNotePreview)
    Q_PROPERTY(QColor nodeDuration MEMBER nodeDuration)
    Q_PROPERTY(QColor nodeIndicator MEMBER nodeIndicator)
    Q_PROPERTY(QColor nodeDeletedFrame MEMBER nodeDeletedFrame)
    Q_PROPERTY(QColor nodeProgress MEMBER nodeProgress)
    Q_PROPERTY(QColor nodeEditorSelection MEMBER nodeEditorSelection)
    Q_PROPERTY(QColor pillRaciLetter MEMBER pillRaciLetter)
    Q_PROPERTY(QColor pillLocked MEMBER pillLocked)
    Q_PROPERTY(QColor pillLockedHover MEMBER pillLockedHover)
    Q_PROPERTY(QColor pillUnlocked MEMBER pillUnlocked)
    Q_PROPERTY(QColor pillUnlockedHover MEMBER pillUnlockedHover)
    Q_PROPERTY(QColor priorityLow MEMBER priorityLow)
    Q_PROPERTY(QColor priorityMedium MEMBER priorityMedium)
    Q_PROPERTY(QColor priorityHigh MEMBER priorityHigh)
    Q_PROPERTY(QColor priorityTop MEMBER priorityTop)
    Q_PROPERTY(QColor priorityMonochrome MEMBER priorityMonochrome)
    Q_PROPERTY(QColor priorityOnDark MEMBER priorityOnDark)
    Q_PROPERTY(QColor noteButton MEMBER noteButton)
    Q_PROPERTY(QColor nodeHeader MEMBER nodeHeader)
    Q_PROPERTY(QColor flagImportant MEMBER flagImportant)
    Q_PROPERTY(QColor flagUrgent MEMBER flagUrgent)
    Q_PROPERTY(QColor previewHeaderRow MEMBER previewHeaderRow)
    Q_PROPERTY(QColor previewSelectedTitle MEMBER previewSelectedTitle)
    Q_PROPERTY(QColor previewSelectedBorder MEMBER previewSelectedBorder)
    Q_PROPERTY(QColor previewSelectedText MEMBER previewSelectedText)
    Q_PROPERTY(QColor previewRowLine MEMBER previewRowLine)
    // The list row's date pills and completion box, by what lies behind them.
    Q_PROPERTY(QColor rowPillOnLight MEMBER rowPillOnLight)
    Q_PROPERTY(QColor rowPillOverdueOnLight MEMBER rowPillOverdueOnLight)
    Q_PROPERTY(QColor rowPillTextOnLight MEMBER rowPillTextOnLight)
    Q_PROPERTY(QColor rowPillOnDark MEMBER rowPillOnDark)
    Q_PROPERTY(QColor rowPillOverdueOnDark MEMBER rowPillOverdueOnDark)
    Q_PROPERTY(QColor rowPillTextOnDark MEMBER rowPillTextOnDark)
    Q_PROPERTY(QColor rowPillOverdueTextOnDark MEMBER rowPillOverdueTextOnDark)
    Q_PROPERTY(QColor rowBoxBorderOnDark MEMBER rowBoxBorderOnDark)
    Q_PROPERTY(QColor rowBoxBorderOnSelection MEMBER rowBoxBorderOnSelection)
    // The library dock: dark beside the light set (the dark glass look),
    // and the muted text and field frame of its light ground.
    Q_PROPERTY(QColor sidebarDarkBackground MEMBER sidebarDarkBackground)
    Q_PROPERTY(QColor sidebarDarkSelection MEMBER sidebarDarkSelection)
    Q_PROPERTY(QColor sidebarDarkText MEMBER sidebarDarkText)
    Q_PROPERTY(QColor sidebarDarkSecondaryText MEMBER sidebarDarkSecondaryText)
    Q_PROPERTY(QColor sidebarDarkFieldBorder MEMBER sidebarDarkFieldBorder)
    Q_PROPERTY(QColor sidebarLightSecondaryText MEMBER sidebarLightSecondaryText)
    Q_PROPERTY(QColor sidebarLightFieldBorder MEMBER sidebarLightFieldBorder)
    // The label of a segmented picker's light blue, unselected buttons.
    Q_PROPERTY(QColor pickerSegmentLabelDeselected MEMBER pickerSegmentLabelDeselected)
    // The entry the keys or the pointer mark in a menu of the menu bar.
    Q_PROPERTY(QColor menuEntryMarked MEMBER menuEntryMarked)
    // The card a list row stands on over the look's picture, under dark
    // ink and under light ink.
    Q_PROPERTY(QColor rowCardOnPictureLight MEMBER rowCardOnPictureLight)
    Q_PROPERTY(QColor rowCardOnPictureDark MEMBER rowCardOnPictureDark)
public:
    // The light look (every preset but the dark one) and the dark look.
    static XAThemeColors light();
    // Returns a set of the same type as light(), so code that holds a set cannot tell from its
    // type which look it has. Roles with OnDark in their name exist in both sets, because they
    // speak of the ground behind an item and not of the look.
    static XAThemeColors dark();

    // Takes the other set by reference because QColor keeps its channels inline and shares
    // nothing, so passing by value would copy the whole palette for one comparison.
    bool operator==(const XAThemeColors &other) const;
    // Defined as the negation of ==, so the two cannot disagree and a new role needs no change
    // here.
    bool operator!=(const XAThemeColors &other) const { return !(*this == other); }
    // The role names, in declaration order, for checks and dumps.
    static QStringList roleNames();
    // The roles that are the same in every preset: the inks and the task
    // nodes, which draw on their own white frames.
    static QStringList fixedRoleNames();

    // The main window
    QColor windowBackground;
    // The fields have no initialisers, so a default-constructed set holds invalid colours. An
    // invalid QColor is easy to overlook: isValid() is false, yet its name() reads "#000000" like
    // real black. A newly added role therefore needs a value in both looks.
    QColor mainWindowGround;
    QColor sidebarBackground;
    QColor sidebarSelection;
    QColor sidebarText;
    QColor contentBackground;
    QColor titleText;
    QColor secondaryText;
    QColor brand;
    QColor aboutBackground;
    // Lies over other content, so its alpha channel matters as much as its red, green and blue.
    // QColor::rgb() drops alpha and returns an opaque value; use rgba() or the QColor itself when
    // passing it on.
    QColor overlayShade;
    // Dialogs and fields
    QColor dialogBackground;
    QColor dialogBorder;
    QColor dialogTitleText;
    QColor dialogBodyText;
    QColor placeholderText;
    QColor fieldBorder;
    // A stored colour of its own, not worked out from fieldBorder on reading. Changing fieldBorder
    // in a finished set leaves this one as it was.
    QColor fieldBorderSoft;
    QColor fieldBackground;
    QColor inputText;
    QColor textSelection;
    // Belongs with textSelection: one is the ground of marked text and the other its ink, so check
    // the contrast of the two together when either changes.
    QColor selectedText;
    QColor panelBackground;
    // Accents and buttons
    QColor accent;
    QColor accentLight;
    QColor actionButton;
    QColor textOnAccent;
    QColor buttonAccent;
    // Kept apart from buttonAccent so that the drawing code needs no opacity of its own. In a
    // dump, alpha shows only in the long form: QColor(0, 0, 0, 128) gives "#000000" from name()
    // but "#80000000" from name(QColor::HexArgb).
    QColor buttonAccentTranslucent;
    QColor buttonFace;
    QColor buttonFaceAlternative;
    // The alternative face has a pressed colour of its own, while buttonFace has no such partner
    // in the set.
    QColor buttonFaceAlternativePressed;
    QColor pressedShade;
    QColor star;
    // Hover states are separate roles here, not a lightening applied to the base colour, so a new
    // value for star does not carry over to this one.
    QColor starHover;
    QColor subtasksMarker;
    QColor todayMarker;
    QColor pickerDarkBackground;
    // Ribbon, scope bar and backstage
    QColor ribbonBlue;
    QColor ribbonBlueSelected;
    QColor ribbonBlueHover;
    // The ribbon's blue for a word on its dark ground (a tab under the pointer).
    QColor ribbonBlueOnDark;
    QColor ribbonBorder;
    QColor ribbonTabInactive;
    QColor ribbonHoverOverlay;
    QColor ribbonText;
    QColor scopePressed;
    // The set offers both grounds at once and the caller picks: scopePressed or this one,
    // scopeSelected or scopeSelectedOnDark. scopeHover and scopeText have no such partner, so one
    // value has to do on either ground.
    QColor scopePressedOnDark;
    QColor scopeSelected;
    QColor scopeSelectedOnDark;
    QColor scopeHover;
    QColor scopeText;
    // The task view's bars, backstage and note ribbon and the frameless
    // windows' title bars: fixed by their design, the same in both looks
    QColor barHover;
    // For the fixed roles, light() and dark() must come out with the same value. The type does not
    // enforce this, since the two sets are independent objects, so a change made for one look has
    // to hold in the other as well.
    QColor barPressed;
    QColor barDivision;
    // Light and Dark in this name and the next tell apart two roles inside one set. They do not
    // refer to light() and dark(), both of which return a set with all three division colours.
    QColor barDivisionLight;
    QColor barDivisionDark;
    QColor memberCircle;
    QColor memberTag;
    QColor readOnlyBand;
    QColor backstageBackground;
    QColor backstageHeader;
    QColor backstageSelection;
    QColor backstageSelectionWide;
    QColor noteRibbonBarDark;
    QColor noteRibbonDivision;
    QColor noteRibbonDivisionDark;
    QColor titleBarActive;
    QColor titleBarActiveLine;
    QColor titleBarWindow;
    QColor closeButton;
    QColor closeButtonInactive;
    QColor notepaper;
    QColor notepaperShade;
    // The font set spells its counterpart notepadTitleInplace, so the role name cannot be carried
    // over from colours to fonts unchanged.
    QColor notepaperTitleInplace;
    // The look picker's grids
    QColor themeMark;
    QColor themeLabel;
    QColor thumbFrame;
    QColor gridFooterLine;
    QColor gridFooterText;
    // Pickers and their popover frame: fixed by the picker design, the same in both looks
    QColor pickerSegmentSelected;
    // The star shape before its host colours it
    QColor starShape;
    // The fields and the properties differ in order here: starShape comes before
    // pickerSegmentSelected in the property list but after it among the fields. The meta-object
    // lists roles in property order, while positional initialisation and memory layout follow the
    // fields, so do not match the two by index. The label colour for this segment state is
    // pickerSegmentLabelDeselected, near the end of the struct.
    QColor pickerSegmentDeselected;
    QColor pickerSegmentInactive;
    QColor pickerSegmentLabelInactive;
    QColor popoverStroke;
    QColor popoverFill;
    QColor popoverTitle;
    // The font set has a role of the same name, as it does for pickerSignature and settingsNote.
    // XATheme.colors.popoverAction is a QColor and XATheme.fonts.popoverAction a QFont, so the
    // group in front of the name decides which one a binding gets.
    QColor popoverAction;
    QColor popoverDivider;
    QColor pickerStyleLine;
    // The style line, the field frame and the placeholder each come as a pair, plain and OnDark.
    // Switch all three together when the ground changes, or a picker mixes colours meant for
    // different grounds.
    QColor pickerStyleLineOnDark;
    QColor pickerFieldFrame;
    QColor pickerFieldFrameOnDark;
    QColor pickerPlaceholder;
    QColor pickerPlaceholderOnDark;
    QColor pickerTextSelection;
    QColor pickerMarker;
    QColor pickerEmptyText;
    QColor pickerIntervalButton;
    QColor pickerSecondaryText;
    QColor pickerSignature;
    QColor pickerRowLabel;
    // Kanban cards
    QColor datePillNormal;
    // The pill colours form a grid of three states (normal, overdue, passed start) by pointer away
    // or over it. An overdue pill under the pointer, for example, is datePillOverdueHover. A new
    // state needs two roles, not one.
    QColor datePillHover;
    QColor datePillOverdue;
    QColor datePillOverdueHover;
    QColor datePillPassedStart;
    QColor datePillPassedStartHover;
    QColor kanbanDragCover;
    QColor kanbanDropMarker;
    QColor kanbanMarkerFill;
    QColor kanbanMarkerFrame;
    QColor kanbanBottomLine;
    QColor kanbanSubtasksBackground;
    QColor kanbanCompletedText;
    // Dashboard charts and their settings panel
    QColor chartDue;
    // The line and the fill of a chart series are separate roles, so recolouring a series means
    // changing both, here chartDue and chartDueFill.
    QColor chartDueFill;
    QColor chartCompleted;
    QColor chartCompletedFill;
    QColor chartScaleLine;
    QColor chartTotalsPanel;
    QColor settingsInactiveText;
    // Inactive text, subtitle, divider and dashboard row each have an OnDark partner. The roles of
    // the preferences window further down have none, although they share the settings prefix.
    QColor settingsInactiveTextOnDark;
    QColor settingsSubtitle;
    QColor settingsSubtitleOnDark;
    QColor settingsDivider;
    QColor settingsDividerOnDark;
    QColor dashboardSettingsRow;
    QColor dashboardSettingsRowOnDark;
    // The preferences window and its panels
    QColor preferencesBackground;
    QColor settingsRow;
    QColor settingsNarrowBackground;
    QColor settingsText;
    QColor settingsTextMuted;
    QColor settingsAccent;
    QColor settingsSwitchOn;
    // Stands for the off state by itself; it is not settingsSwitchOn with a lower opacity, so both
    // need a value.
    QColor settingsSwitchOff;
    QColor settingsNote;
    // Fixed inks: the same in every preset
    QColor paper;
    // Does not follow the look, so it suits only a ground that is fixed too. On a ground that
    // changes with the preset, use one of the text roles instead.
    QColor ink;
    // The lines that join task nodes in the maps.
    QColor connectorLine;
    // The quadrants of the Eisenhower matrix: the same in both looks
    QColor matrixPanelFill;
    QColor matrixHeaderFill;
    // Task nodes, their pills and buttons: the same in every preset
    QColor nodeNotePreview;
    QColor nodeDuration;
    QColor nodeIndicator;
    QColor nodeDeletedFrame;
    QColor nodeProgress;
    QColor nodeEditorSelection;
    QColor pillRaciLetter;
    QColor pillLocked;
    // Locked and unlocked pills each have a hover colour of their own, which makes four roles to
    // keep in step.
    QColor pillLockedHover;
    QColor pillUnlocked;
    QColor pillUnlockedHover;
    // The priority levels are named fields and not an array, so turning a priority number into a
    // colour is left to the caller, and reordering these lines does not change which level gets
    // which colour.
    QColor priorityLow;
    QColor priorityMedium;
    QColor priorityHigh;
    QColor priorityTop;
    QColor priorityMonochrome;
    QColor priorityOnDark;
    QColor noteButton;
    QColor nodeHeader;
    QColor flagImportant;
    QColor flagUrgent;
    // The calendar events above the day's next steps
    QColor previewHeaderRow;
    QColor previewSelectedTitle;
    QColor previewSelectedBorder;
    QColor previewSelectedText;
    QColor previewRowLine;
    // The list row's date pills and completion box
    QColor rowPillOnLight;
    // Light ground has a single text role for normal and overdue pills, rowPillTextOnLight, so
    // that ink must be readable on both fills. Dark ground has two, rowPillTextOnDark and
    // rowPillOverdueTextOnDark.
    QColor rowPillOverdueOnLight;
    QColor rowPillTextOnLight;
    QColor rowPillOnDark;
    QColor rowPillOverdueOnDark;
    QColor rowPillTextOnDark;
    QColor rowPillOverdueTextOnDark;
    // The box border has roles for dark ground and for a selected row only; there is no OnLight
    // form to look for.
    QColor rowBoxBorderOnDark;
    QColor rowBoxBorderOnSelection;
    // The library dock
    QColor sidebarDarkBackground;
    // Background, selection and main text have a Dark form here and a plain form in the main
    // window group, but no Light form. Only the secondary text and the field border exist as a
    // Dark and Light pair.
    QColor sidebarDarkSelection;
    QColor sidebarDarkText;
    QColor sidebarDarkSecondaryText;
    QColor sidebarDarkFieldBorder;
    QColor sidebarLightSecondaryText;
    QColor sidebarLightFieldBorder;
    QColor pickerSegmentLabelDeselected;
    QColor menuEntryMarked;
    // Light and Dark name the card and not the ink on it: the light card goes under dark ink, the
    // dark card under light ink. Choosing by ink colour would swap the two and lose the contrast.
    QColor rowCardOnPictureLight;
    QColor rowCardOnPictureDark;
};

// Lets a QVariant hold a set. The macro has to stand outside any namespace and after the complete
// struct, and it relies on the public default constructor, copy constructor and destructor. Asking
// a QVariant of an unrelated type for this value yields a default-constructed set, whose colours
// are all invalid.
Q_DECLARE_METATYPE(XAThemeColors)
