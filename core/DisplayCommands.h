#pragma once
// The bodies of the display commands: the display-control bar, the display modes of its trees and the
// layers of picked entities.

void ShowGJBarBody();
void ToggleShowGJBarBody();
void HideSelEntLayerBody();
void ShowSelEntLayerBody();
void ShowCurComTypeBody();
void ShowRelateComTypeBody();
void ShowAllComTypeBody();
void SetShowModeBody();
// Another section drawing for the component the property bar shows.
void ComPropertyChangeVectorBody();
// The switches of the toolbar command window.
void FloatingDisplayBody();
void NumberTrackingBody();
// Switches between the product's menu and the plain CAD menu.
void SwitchCADMenuBody();
// The module-wide CAD-menu flag (0 at load): 1 while the plain CAD menu is loaded.
int GetCADMenuFlag();
// The attribute display settings of the hover tooltip; the monitor is made again to read them.
void AttributeDisplayBody();
// The fill display switches; the slab components are drawn again.
void FillDisplayBody();
// Hide / show the toolbar "CAD常用编辑".
void HideCadCmdBarBody();
void ShowCadCmdBarBody();
// The dialog of boxes that show and hide the toolbars and the dock bars.
void ToolBarBoxesBody();
// The tree of boxes that show and hide the toolbars and the dock bars; refused while the 3D view shows.
void ToolsControlBody();
