#pragma once
// JPEG pictures for the GDI layer: decoded into cairo surfaces like PNG and BMP files, and written by the
// GDI+ JPEG encoder. Transparent pixels are written as their colour over black, as a JPEG has no alpha.

#include "base/String.h"

#include <vector>

struct _cairo_surface;

namespace mvgdi {

bool IsJpeg(const std::vector<unsigned char>& bytes);
// A 32-bit ARGB surface, or null when the bytes are no readable JPEG picture.
_cairo_surface* DecodeJpeg(const std::vector<unsigned char>& bytes);
// Writes the surface as a baseline JPEG of that quality (1 to 100) into a file beside the target, then
// moves it over the target, so a failed write leaves no half picture.
bool EncodeJpeg(_cairo_surface* surface, const CString& path, int quality);

} // namespace mvgdi
