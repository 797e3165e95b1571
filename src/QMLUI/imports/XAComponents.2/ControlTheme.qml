pragma Singleton
import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The look of the small controls that every task row carries, read from the
// theme once for all of them: a list holds thousands of rows, and each read
// of the theme's colours or fonts copies the whole set. The values follow the
// theme when the look changes.
QtObject {
    readonly property real scale: XATheme.scale
    // The sharp pictures for screens with more than one device pixel per point.
    readonly property bool hidpi: XATheme.scale * XATheme.devicePixelRatio >= 1.1

    readonly property color fieldBorder: XATheme.colors.fieldBorder
    readonly property color accent: XATheme.colors.accent
    readonly property color nodeDuration: XATheme.colors.nodeDuration
    readonly property font smallFont: XATheme.fonts.smallButton
}
