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
