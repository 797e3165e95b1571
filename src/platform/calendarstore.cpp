/*
 * Defines the base store's destructor once, outside the header.
 */
#include "platform/calendarstore.h"

CalendarStore::~CalendarStore() = default;
