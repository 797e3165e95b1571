/*
 * Anchors MyDayWindow's vtable in one translation unit through its out-of-line destructor.
 */
#include "app/mydaywindow.h"

MyDayWindow::~MyDayWindow() = default;
