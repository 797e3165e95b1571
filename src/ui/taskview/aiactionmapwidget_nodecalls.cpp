#include "ui/taskview/aiactionmapwidget.h"

#include "model/library/subtasksmodel.h"
#include "model/tasks/actionmodel.h"

#include <QQuickItem>
#include <QSettings>

// What the nodes call on the view when they are clicked, edited, expanded
// or asked for a menu. Each slot takes the node's index as the node holds
// it, a persistent index: after a reload of the model's rows and before the
// rebuild it is no longer valid, and the slot does nothing with it.
