/*
 * Turns a drawing callback into an image file. Paint creates a cairo surface, runs the callback on
 * it and hands the surface to WritePng or WriteBmp, which save the pixels and destroy it. PNG
 * encoding is left to cairo, while the BMP is assembled byte by byte in memory and written in one
 * go. Both writers make the folder first and report failure only through their result. Box and
 * Line draw at once, but RoundedRect leaves a path for its caller to fill or stroke.
 */
#include "PictureKit.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace picturekit {

namespace {

// The surface with the picture painted on it; the caller destroys it.
cairo_surface_t* Paint(int width, int height, cairo_format_t format, const Painter& paint)
{
    cairo_surface_t* surface = cairo_image_surface_create(format, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    // Pending drawing must reach the pixel memory before WriteBmp reads it directly.
    cairo_surface_flush(surface);
    return surface;
}

// A folder that cannot be made shows as the file that cannot be written.
void MakeFolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    // A bare file name has no parent, so there is no folder to make.
    if (!folder.empty())
        std::filesystem::create_directories(folder, ignored);
}

// Shifting gives the same bytes on any host: 54 in four bytes becomes 54, 0, 0, 0. At most 4 bytes
// may be asked for, as a 32-bit value cannot be shifted further.
void PutLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

void Box(cairo_t* cr, double x, double y, double w, double h, const Rgb& fill)
{
    // The half-pixel inset centres the one-pixel frame on whole pixels: x 10 and w 20 run from
    // 10.5 to 29.5 and cover pixels 10 to 29.
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    Set(cr, fill);
    cairo_fill_preserve(cr);
    Set(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Line(cairo_t* cr, double x1, double y1, double x2, double y2, const Rgb& c, double width)
{
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    Set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // Without a new sub-path the first arc would be joined by a line to the current point.
    cairo_new_sub_path(cr);
    // cairo_arc links each arc to the end of the last one, which draws the straight sides.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

bool WritePng(const std::string& path, int width, int height, const Painter& paint)
{
    MakeFolderOf(path);
    cairo_surface_t* surface = Paint(width, height, CAIRO_FORMAT_ARGB32, paint);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

bool WriteBmp(const std::string& path, int width, int height, cairo_format_t format, BmpHeader header,
              const Painter& paint)
{
    cairo_surface_t* surface = Paint(width, height, format, paint);
    // BMP rows are padded to a multiple of 4 bytes: width 17 needs 51 and takes 52.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height);
    const bool full = header == BmpHeader::kSizeAndResolution;
    std::vector<char> bmp = {'B', 'M'};
    PutLittleEndian(bmp, 54 + imageBytes, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, 54, 4);
    PutLittleEndian(bmp, 40, 4);
    PutLittleEndian(bmp, static_cast<std::uint32_t>(width), 4);
    // A positive height means the bottom row comes first, as the loop below writes it.
    PutLittleEndian(bmp, static_cast<std::uint32_t>(height), 4);
    PutLittleEndian(bmp, 1, 2);
    PutLittleEndian(bmp, 24, 2);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, full ? imageBytes : 0, 4);
    // 2835 pixels a metre is 72 dpi.
    PutLittleEndian(bmp, full ? 2835 : 0, 4);
    PutLittleEndian(bmp, full ? 2835 : 0, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, 0, 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = height - 1; y >= 0; --y) {
        // The format must keep a pixel in 32 bits with blue lowest, as ARGB32 and RGB24 do. The
        // top byte is dropped, so transparent ground turns black.
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            bmp.push_back(static_cast<char>(pixels[x] & 0xFF));
            bmp.push_back(static_cast<char>((pixels[x] >> 8) & 0xFF));
            bmp.push_back(static_cast<char>((pixels[x] >> 16) & 0xFF));
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < rowBytes; ++pad)
            bmp.push_back(0);
    }
    cairo_surface_destroy(surface);
    MakeFolderOf(path);
    std::ofstream out(path, std::ios::binary);
    out.write(bmp.data(), static_cast<std::streamsize>(bmp.size()));
    // Closing before the check lets an error in the last flush count as a failure.
    out.close();
    return !out.fail();
}

} // namespace picturekit
