pragma Singleton
import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The look of every context pill, read from the theme once for all of them:
// a list holds thousands of pills, and each read of the theme's colours or
// fonts copies the whole set.
QtObject {
    readonly property color locked: XATheme.colors.pillLocked
    readonly property color lockedHover: XATheme.colors.pillLockedHover
    readonly property color unlocked: XATheme.colors.pillUnlocked
    readonly property color unlockedHover: XATheme.colors.pillUnlockedHover
    readonly property color letter: XATheme.colors.pillRaciLetter
    readonly property color ink: XATheme.colors.ink
    // The theme's thin face.
    readonly property string fontFamily: XATheme.fonts.splashProduct.family
    readonly property int fontWeight: XATheme.fonts.splashProduct.weight
    readonly property real scale: XATheme.scale

    // The pill face at 9 s, made once for each scale and look.
    property var fonts: ({})
    function font(s) {
        const key = fontFamily + "/" + fontWeight + "/" + s
        let made = fonts[key]
        if (made === undefined) {
            // A zoom passes through many scales: keep only the recent ones.
            // The object is emptied, not replaced: the pills that read it
            // are not told, their fonts stay right.
            const keys = Object.keys(fonts)
            if (keys.length >= 32) {
                for (let i = 0; i < keys.length; ++i)
                    delete fonts[keys[i]]
            }
            made = Qt.font({family: fontFamily, weight: fontWeight, pixelSize: Math.max(6, Math.round(9 * s))})
            fonts[key] = made
        }
        return made
    }
}
