#pragma once

class QKeyEvent;

// The keys the program's small windows (the preferences, About) answer
// alike, after their own items had the chance to take them.
namespace WindowKeys {

// True, with the event accepted, when the key asks the window to close:
// Escape or the platform's close key that no item of the window took.
// `delivered` says whether an item had the keys: without one the event
// arrives accepted and stays so.
[[nodiscard]] bool closesWindow(QKeyEvent *event, bool delivered);

} // namespace WindowKeys
