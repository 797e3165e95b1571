import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The plain text button in the dialog button font.
FileBrowserTextButton {
    font: XATheme.fonts.dialogButton
}
