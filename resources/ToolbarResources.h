#pragma once
// The toolbars' own resources: the bitmap strip of each toolbar kind and the offset toolbar's buttons.

#include "base/WinTypes.h"

#include <vector>

// The bitmap strips 1110, 1111, 1112, 209, 208 and 1113 and the toolbar resource 260.
void RegisterToolbarResources(HINSTANCE module);

// The strip's .bmp file bytes: count 16 x 16 images side by side, 24 bits; empty for an unknown id.
std::vector<unsigned char> BuildToolbarStrip(UINT nBitmapID);
// How many images the strip holds; 0 for an unknown id.
int GetToolbarStripCount(UINT nBitmapID);
