pragma Singleton
import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The look of every list row and map node, read from the theme once for all
// of them: a list or a map holds thousands of nodes, and each read of the
// theme's colours or fonts copies the whole set. The values follow the theme
// when the look changes.
QtObject {
    readonly property real scale: XATheme.scale

    readonly property color accent: XATheme.colors.accent
    readonly property color accentLight: XATheme.colors.accentLight
    readonly property color textSelection: XATheme.colors.textSelection
    readonly property color secondaryText: XATheme.colors.secondaryText
    readonly property color titleText: XATheme.colors.titleText
    readonly property color textOnAccent: XATheme.colors.textOnAccent
    readonly property color datePillNormal: XATheme.colors.datePillNormal
    readonly property color datePillOverdue: XATheme.colors.datePillOverdue
    readonly property bool darkLook: XATheme.darkLook
    // A row's card over the look's picture, under the row's ink.
    readonly property color cardOnPicture: darkLook ? XATheme.colors.rowCardOnPictureDark
                                                    : XATheme.colors.rowCardOnPictureLight

    // The date pills and the completion box of a list row stand out from
    // whatever lies behind them (the list's ground or the selection): solid
    // pills with light text on a light ground, light pills with dark text on
    // a dark one.
    readonly property color pillOnLight: XATheme.colors.rowPillOnLight
    readonly property color pillOverdueOnLight: XATheme.colors.rowPillOverdueOnLight
    readonly property color pillTextOnLight: XATheme.colors.rowPillTextOnLight
    readonly property color pillOnDark: XATheme.colors.rowPillOnDark
    readonly property color pillOverdueOnDark: XATheme.colors.rowPillOverdueOnDark
    readonly property color pillTextOnDark: XATheme.colors.rowPillTextOnDark
    readonly property color pillOverdueTextOnDark: XATheme.colors.rowPillOverdueTextOnDark
    readonly property color boxBorderOnDark: XATheme.colors.rowBoxBorderOnDark
    readonly property color boxBorderOnSelection: XATheme.colors.rowBoxBorderOnSelection
    readonly property color boxBorder: XATheme.colors.fieldBorder

    // The map node and its title editor.
    readonly property color paper: XATheme.colors.paper
    readonly property color ink: XATheme.colors.ink
    readonly property color nodeHeader: XATheme.colors.nodeHeader
    readonly property color nodeDeletedFrame: XATheme.colors.nodeDeletedFrame
    readonly property color nodeDuration: XATheme.colors.nodeDuration
    readonly property color nodeNotePreview: XATheme.colors.nodeNotePreview
    readonly property color nodeIndicator: XATheme.colors.nodeIndicator
    readonly property color nodeProgress: XATheme.colors.nodeProgress
    readonly property color flagImportant: XATheme.colors.flagImportant
    readonly property color flagUrgent: XATheme.colors.flagUrgent
    readonly property color dropMarker: XATheme.colors.kanbanDropMarker
    readonly property color dragCover: XATheme.colors.kanbanDragCover
    readonly property color inputText: XATheme.colors.inputText
    readonly property color fieldBackground: XATheme.colors.fieldBackground
    readonly property color editorSelection: XATheme.colors.nodeEditorSelection
    readonly property font dayFont: XATheme.fonts.pickerDay
    readonly property font headerTitleFont: XATheme.fonts.splashProduct

    readonly property font headerFont: XATheme.fonts.panelTitle
    readonly property font titleFont: XATheme.fonts.nodeTitle
    readonly property font smallFont: XATheme.fonts.smallButton
}
