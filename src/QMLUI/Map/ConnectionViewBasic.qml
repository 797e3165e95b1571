import QtQuick 2.12
import com.tallyforge.XAGraphicsLineItem 1.0
import com.tallyforge.XATheme 1.0

// One connector between two task nodes; the task view sets its box and
// line style and frees it when the scene is reset.
XAGraphicsLineItem {
    color: XATheme.colors.connectorLine
}
