import QtQuick 2.12
import com.tallyforge.XAGraphicsLineItem 1.0

// One connector between two task nodes; the task view sets its box, line
// style and colour and frees it when the scene is reset. A map holds a
// connector for every node, so it carries no binding of its own: the script
// collector walks every object that holds one, at every collection.
XAGraphicsLineItem {
}
