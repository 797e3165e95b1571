#include "core/calendarstore.h"

CalendarStore::~CalendarStore() = default;
