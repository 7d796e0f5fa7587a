#pragma once
// The host's windows as the document manager keeps them in step.

namespace mvarx {

// Makes the drawing view when a drawing is open and the frame exists, removes it when none is.
void UpdateDrawingView();

} // namespace mvarx
