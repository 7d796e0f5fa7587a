/*
 * Draws every toolbar strip in memory as a 24-bit .bmp file and hands the bytes to the platform
 * under the strip's bitmap id. One table holds each strip's id, image count and colour; the lookup
 * by id feeds both the count and the builder, and the builder asks for the colour of one pixel at
 * a time. Registration walks the same table, so a row added there is registered with the others.
 */
#include "resources/ToolbarResources.h"

#include "mfc/Afx.h"

namespace {

constexpr int kImageSize = 16;
// The classic button face: the colour the image lists treat as the background.
constexpr COLORREF kFace = RGB(192, 192, 192);

struct Strip
{
    UINT nBitmapID;
    int nCount;
    COLORREF clrGlyph;
};

constexpr Strip kStrips[] = {
    {1110, 5, RGB(0x26, 0x88, 0xEE)}, {1111, 15, RGB(0x2E, 0x9E, 0x4F)}, {1112, 14, RGB(0xD9, 0x6A, 0x1E)},
    {209, 10, RGB(0x8E, 0x44, 0xAD)}, {208, 8, RGB(0xC0, 0x39, 0x2B)},   {1113, 14, RGB(0x16, 0xA0, 0x85)},
};

const Strip* FindStrip(UINT nBitmapID)
{
    for (const Strip& strip : kStrips)
        if (strip.nBitmapID == nBitmapID)
            return &strip;
    return nullptr;
}

// Image i: a framed square in the strip's colour holding i + 1 dots, so every button of a strip differs.
COLORREF GlyphPixel(const Strip& strip, int index, int x, int y)
{
    if (x == 0 || y == 0 || x == kImageSize - 1 || y == kImageSize - 1)
        return kFace;
    if (x == 1 || y == 1 || x == kImageSize - 2 || y == kImageSize - 2)
        return strip.clrGlyph;
    // The inner 12 x 12 pixels split into 4 x 4 cells of three pixels, two for the dot and one for
    // the gap. Pixel (5, 2) lies in cell (1, 0), dot number 1, so it is coloured from image 1 on.
    // Sixteen dots are the limit: images past index 15 would look alike.
    const int cellX = (x - 2) / 3, cellY = (y - 2) / 3;
    const bool inDot = (x - 2) % 3 < 2 && (y - 2) % 3 < 2 && cellX < 4 && cellY < 4;
    if (inDot && cellY * 4 + cellX <= index)
        return strip.clrGlyph;
    return RGB(255, 255, 255);
}

void PutU16(std::vector<unsigned char>& out, size_t at, unsigned value)
{
    out[at] = static_cast<unsigned char>(value & 0xFF);
    out[at + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

void PutU32(std::vector<unsigned char>& out, size_t at, unsigned value)
{
    PutU16(out, at, value & 0xFFFF);
    PutU16(out, at + 2, value >> 16);
}

} // namespace

int GetToolbarStripCount(UINT nBitmapID)
{
    const Strip* strip = FindStrip(nBitmapID);
    return strip ? strip->nCount : 0;
}

std::vector<unsigned char> BuildToolbarStrip(UINT nBitmapID)
{
    const Strip* strip = FindStrip(nBitmapID);
    if (!strip)
        return {};
    const int width = strip->nCount * kImageSize;
    // Bitmap rows are padded to a multiple of 4 bytes. Each image adds 48 bytes to a row, so the
    // rounding changes nothing as long as kImageSize is 16.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    const size_t dataOffset = 14 + 40;
    std::vector<unsigned char> bmp(dataOffset + stride * kImageSize, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    PutU32(bmp, 2, static_cast<unsigned>(bmp.size()));
    PutU32(bmp, 10, static_cast<unsigned>(dataOffset));
    PutU32(bmp, 14, 40);
    PutU32(bmp, 18, static_cast<unsigned>(width));
    // A positive height declares the rows bottom-up, which has to match the row order of the loop
    // below.
    PutU32(bmp, 22, kImageSize);
    PutU16(bmp, 26, 1);
    PutU16(bmp, 28, 24);
    PutU32(bmp, 34, static_cast<unsigned>(stride * kImageSize));
    for (int y = 0; y < kImageSize; ++y) {
        // Rows are stored bottom-up.
        unsigned char* row = bmp.data() + dataOffset + stride * (kImageSize - 1 - y);
        for (int x = 0; x < width; ++x) {
            const COLORREF clr = GlyphPixel(*strip, x / kImageSize, x % kImageSize, y);
            // The format stores each pixel as blue, green, red.
            row[x * 3] = GetBValue(clr);
            row[x * 3 + 1] = GetGValue(clr);
            row[x * 3 + 2] = GetRValue(clr);
        }
    }
    return bmp;
}

void RegisterToolbarResources(HINSTANCE module)
{
    for (const Strip& strip : kStrips)
        mvplatform::RegisterBitmapResource(module, strip.nBitmapID, BuildToolbarStrip(strip.nBitmapID));
    // The offset toolbar's four buttons; its layout turns all but the first into places for its boxes.
    mvplatform::ToolBarResource toolbar;
    toolbar.items = {32927, 32928, 32929, 32930};
    mvplatform::RegisterToolBarResource(260, toolbar);
}
