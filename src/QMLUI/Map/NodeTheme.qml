pragma Singleton
import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The look of every list row, read from the theme once for all of them: a
// list holds thousands of rows, and each read of the theme's colours or fonts
// copies the whole set. The values follow the theme when the look changes.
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

    readonly property font headerFont: XATheme.fonts.panelTitle
    readonly property font titleFont: XATheme.fonts.nodeTitle
    readonly property font smallFont: XATheme.fonts.smallButton
}
