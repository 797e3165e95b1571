import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// Empty space between groups of preference rows.
Item {
    width: parent ? parent.width : 0
    height: 32 * XATheme.scale
}
