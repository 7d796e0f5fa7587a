#pragma once
// The host's windows as the document manager keeps them in step.

#include <memory>

class CFrameWnd;
class CWnd;

namespace mvarx {

// Makes the drawing view when a drawing is open and the frame exists, removes it when none is.
void UpdateDrawingView();
// The window of the drawing area: it paints the current drawing's model space.
std::unique_ptr<CWnd> MakeDrawingView();
// The command line and the status bar, docked at the foot of the frame, and their end.
void CreateFrameBars(CFrameWnd* frame);
void DestroyFrameBars();

} // namespace mvarx
