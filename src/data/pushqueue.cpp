#include "data/pushqueue.h"

PushQueue::~PushQueue() = default;
