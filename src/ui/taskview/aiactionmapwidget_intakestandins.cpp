#include "ui/taskview/aiactionmapwidget.h"

#include "app/xahelper.h"
#include "model/tasks/actionmodel.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"

