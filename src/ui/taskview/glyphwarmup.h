#pragma once

class QQuickItem;

// The glyphs of the faces the views draw in, drawn once out of sight soon
// after start-up. A first mind map, work-breakdown structure or matrix of a
// session otherwise grows the glyph cache while it builds, and the window
// waits for that upload (up to a tenth of a second with a software
// renderer) at the frames the build hands over.
namespace GlyphWarmup {

// Has the container draw the glyphs of its first face now and of the next
// after each frame of its window, until it answers that it is through. A
// container without the step, or not in a window, is left alone.
void start(QQuickItem *container);

} // namespace GlyphWarmup
