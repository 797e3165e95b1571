import QtQuick 2.12

// A loader whose item is made when first wanted and then kept: at once
// (makeNow), or a slice at a time between frames ahead of need (makeAhead).
// Wanted while a load in slices still runs, the load finishes at once.
Loader {
    active: false

    function makeNow() {
        asynchronous = false
        active = true
    }
    function makeAhead() {
        if (active)
            return
        asynchronous = true
        active = true
    }
}
