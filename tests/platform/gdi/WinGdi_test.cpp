/*
 * Checks GDI and GDI+ behaviour by drawing into memory bitmaps or windows and then comparing
 * single pixels, sizes and returned statuses with known values. The GDI tests mostly draw on a
 * white MemSurface, so a pixel that is no longer white shows where ink landed. Tests of image
 * files write a picture to a temporary folder or take a fixture from the source tree, load it and
 * look at its size, pixels or status. The window tests create PaintedWnd trees, have them rendered
 * to images and compare colours at the edges of children. Handles follow one order throughout:
 * select, draw, put the old object back, then delete.
 */
#include "mfc/Afx.h"
#include "win32/GdiPlus.h"

#include "support/CaseName.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A memory DC with a w x h bitmap filled white.
class MemSurface
{
public:
    // Keeps the object that SelectObject returns, because the destructor has to put it back. The
    // fill is needed since a new bitmap has no defined content, and the tests take white to mean
    // untouched.
    MemSurface(int w, int h)
    {
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(dc, w, h);
        old = SelectObject(dc, bitmap);
        RECT all{0, 0, w, h};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~MemSurface()
    {
        // The bitmap has to leave the DC before it is deleted, as GDI does not delete a bitmap
        // that is still selected.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

// A COLORREF holds red in its lowest byte, so kRed is 0x0000FF and kBlue is 0xFF0000. The DIB test
// below meets the opposite order in raw pixel memory.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

TEST(WinGdi, FillRectCoversLeftTopButNotRightBottom)
{
    MemSurface s(20, 20);
    HBRUSH red = CreateSolidBrush(kRed);
    RECT r{5, 5, 10, 10};
    FillRect(s.dc, &r, red);
    // The brush was passed to FillRect and never selected, so it can be deleted without putting
    // another one back.
    DeleteObject(red);
    // The rectangle 5,5,10,10 covers 5 to 9 in both directions. (9,9) is the last red pixel, while
    // (10,9) and (9,10) lie just past the right and bottom edges, and (4,5) and (7,4) just before
    // the left and top ones.
    struct Case
    {
        int x, y;
        COLORREF expected;
    } cases[] = {{5, 5, kRed},    {9, 9, kRed},   {10, 9, kWhite},
                 {9, 10, kWhite}, {4, 5, kWhite}, {7, 4, kWhite}};
    for (const Case& c : cases)
        EXPECT_EQ(GetPixel(s.dc, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(WinGdi, LinesStopBeforeTheirEndPoint)
{
    MemSurface s(20, 20);
    HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
    HGDIOBJ old = SelectObject(s.dc, pen);
    // The horizontal line from x = 2 to 12 colours 2 to 11, and the vertical one from y = 2 to 8
    // colours 2 to 7.
    MoveToEx(s.dc, 2, 3, nullptr);
    LineTo(s.dc, 12, 3);
    MoveToEx(s.dc, 15, 2, nullptr);
    LineTo(s.dc, 15, 8);
    SelectObject(s.dc, old);
    EXPECT_TRUE(DeleteObject(pen));
    // Besides both ends of each line, (1,3) shows that nothing is drawn before the start, and
    // (2,4) that a pen of width 1 does not spill into the next row.
    struct Case
    {
        int x, y;
        COLORREF expected;
    } cases[] = {{2, 3, kBlue},  {11, 3, kBlue}, {12, 3, kWhite}, {1, 3, kWhite},
                 {15, 2, kBlue}, {15, 7, kBlue}, {15, 8, kWhite}, {2, 4, kWhite}};
    for (const Case& c : cases)
        EXPECT_EQ(GetPixel(s.dc, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(WinGdi, RectangleFramesWithPenAndFillsWithBrush)
{
    MemSurface s(20, 20);
    HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
    HBRUSH brush = CreateSolidBrush(kRed);
    HGDIOBJ oldPen = SelectObject(s.dc, pen);
    HGDIOBJ oldBrush = SelectObject(s.dc, brush);
    // Right and bottom are exclusive here too: the frame runs along 2 and 7, the brush fills 3 to
    // 6, and (8,8) stays white.
    Rectangle(s.dc, 2, 2, 8, 8);
    EXPECT_EQ(GetPixel(s.dc, 2, 2), kBlue);
    EXPECT_EQ(GetPixel(s.dc, 7, 7), kBlue);
    EXPECT_EQ(GetPixel(s.dc, 4, 4), kRed);
    EXPECT_EQ(GetPixel(s.dc, 8, 8), kWhite);
    // Objects still selected cannot be deleted; once deselected they can.
    EXPECT_FALSE(DeleteObject(pen));
    // The refused deletion must have left the pen intact, since the same handle has to be deleted
    // successfully once the old pen is back.
    SelectObject(s.dc, oldPen);
    SelectObject(s.dc, oldBrush);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
}

TEST(WinGdi, ClippingLimitsDrawingAndRestoreDcLiftsIt)
{
    MemSurface s(20, 20);
    HBRUSH red = CreateSolidBrush(kRed);
    // SaveDC returns the number of the saved state. Passing that number to RestoreDC brings back
    // the state from before the clip was narrowed.
    const int saved = SaveDC(s.dc);
    // The clip keeps pixels 0 to 4, so the full-size fill reaches (4,4) but not (5,5).
    IntersectClipRect(s.dc, 0, 0, 5, 5);
    RECT all{0, 0, 20, 20};
    FillRect(s.dc, &all, red);
    EXPECT_EQ(GetPixel(s.dc, 4, 4), kRed);
    EXPECT_EQ(GetPixel(s.dc, 5, 5), kWhite);
    RestoreDC(s.dc, saved);
    // The same fill is repeated after the restore. (15,15) can only turn red if the clip is really
    // gone.
    FillRect(s.dc, &all, red);
    EXPECT_EQ(GetPixel(s.dc, 15, 15), kRed);
    DeleteObject(red);
}

TEST(WinGdi, BitBltCopiesFromSourceOffset)
{
    MemSurface src(10, 10);
    MemSurface dst(10, 10);
    SetPixel(src.dc, 3, 4, kRed);
    // Source point (2,2) lands on (0,0), so the red pixel at (3,4) arrives at (3-2, 4-2) = (1,2).
    // Target (3,4) takes source (5,6), which is white; it would be red if the offset were ignored.
    BitBlt(dst.dc, 0, 0, 10, 10, src.dc, 2, 2, SRCCOPY);
    EXPECT_EQ(GetPixel(dst.dc, 1, 2), kRed);
    EXPECT_EQ(GetPixel(dst.dc, 3, 4), kWhite);
}

TEST(WinGdi, TextIsDrawnInsideItsExtentInTheTextColour)
{
    MemSurface s(200, 40);
    LOGFONT lf;
    // A negative height asks for the character height without internal leading, so the measured
    // line height must be at least 16.
    lf.lfHeight = -16;
    wcscpy(lf.lfFaceName, L"微软雅黑");
    HFONT font = CreateFontIndirect(&lf);
    HGDIOBJ old = SelectObject(s.dc, font);
    SIZE one, two;
    GetTextExtentPoint32(s.dc, L"构件", 2, &one);
    GetTextExtentPoint32(s.dc, L"构件构件", 4, &two);
    EXPECT_GT(one.cx, 10);
    EXPECT_GT(two.cx, one.cx);
    EXPECT_GE(one.cy, 16);
    SetTextColor(s.dc, kBlue);
    // With a transparent background just the glyphs are painted, so each pixel that is not white
    // counts as ink, including the blended ones at glyph edges.
    SetBkMode(s.dc, TRANSPARENT);
    TextOut(s.dc, 10, 5, L"构件", 2);
    // Splits the ink by the measured box, placed at the drawing position (10,5). Ink outside it
    // would mean that measuring and drawing disagree.
    int inside = 0, outside = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x) {
            const COLORREF p = GetPixel(s.dc, x, y);
            const bool in = x >= 10 && x < 10 + one.cx && y >= 5 && y < 5 + one.cy;
            if (p != kWhite)
                (in ? inside : outside)++;
        }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    SelectObject(s.dc, old);
    DeleteObject(font);
}

// A text drawn again is drawn from what its first drawing kept; each drawing still takes its own colour,
// place and clip.
TEST(WinGdi, ATextDrawnAgainTakesTheColourPlaceAndClipOfEachDrawing)
{
    MemSurface s(200, 40);
    SetBkMode(s.dc, TRANSPARENT);
    const auto clear = [&s] {
        RECT all{0, 0, 200, 40};
        FillRect(s.dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    };
    // Collects the inked pixels row by row, from left to right. The comparisons below pair pixels
    // by index and rely on this fixed order.
    const auto inked = [&s] {
        std::vector<std::pair<POINT, COLORREF>> pixels;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x)
                if (const COLORREF p = GetPixel(s.dc, x, y); p != kWhite)
                    pixels.push_back({POINT{x, y}, p});
        return pixels;
    };
    SetTextColor(s.dc, kBlue);
    TextOut(s.dc, 10, 5, L"构件 AB", 5);
    const auto blue = inked();
    ASSERT_GT(blue.size(), 20u);

    clear();
    SetTextColor(s.dc, kRed);
    TextOut(s.dc, 40, 12, L"构件 AB", 5);
    const auto red = inked();
    // Equal counts are asserted first, because the loop uses one index for both lists.
    ASSERT_EQ(red.size(), blue.size());
    // The second drawing moved from (10,5) to (40,12), so each pixel must have moved by exactly 30
    // across and 7 down.
    for (size_t i = 0; i < red.size(); ++i) {
        EXPECT_EQ(red[i].first.x, blue[i].first.x + 30);
        EXPECT_EQ(red[i].first.y, blue[i].first.y + 7);
        // The same coverage over white: what blue leaves of red and green, red leaves of green and blue.
        EXPECT_EQ(GetRValue(red[i].second), 255);
        // For example, at about half coverage blue over white gives (127,127,255) and red gives
        // (255,127,127): the greens match, and the blue of one equals the red of the other.
        EXPECT_EQ(GetGValue(red[i].second), GetGValue(blue[i].second));
        EXPECT_EQ(GetBValue(red[i].second), GetRValue(blue[i].second));
    }

    clear();
    // Takes the column midway between the first and last ink found in scan order, so it follows
    // the font's real width. With those at x = 12 and x = 60, the cut would be 36.
    const int cut = (blue.front().first.x + blue.back().first.x) / 2;
    const int saved = SaveDC(s.dc);
    IntersectClipRect(s.dc, 0, 0, cut, 40);
    SetTextColor(s.dc, kBlue);
    TextOut(s.dc, 10, 5, L"构件 AB", 5);
    // The clip must be lifted before the pixels are read, because GetPixel returns CLR_INVALID
    // outside the clip region and that would count as ink.
    RestoreDC(s.dc, saved);
    const auto clipped = inked();
    EXPECT_FALSE(clipped.empty());
    for (const auto& [point, colour] : clipped)
        EXPECT_LT(point.x, cut);
    // The clipped drawing must equal the unclipped one with the columns from cut onwards removed.
    // Filtering keeps the scan order, so the colours can again be compared by index.
    std::vector<std::pair<POINT, COLORREF>> expected;
    for (const auto& pixel : blue)
        if (pixel.first.x < cut)
            expected.push_back(pixel);
    ASSERT_EQ(clipped.size(), expected.size());
    for (size_t i = 0; i < clipped.size(); ++i)
        EXPECT_EQ(clipped[i].second, expected[i].second);
}

TEST(WinGdi, DrawTextAlignsWithinTheRectangle)
{
    MemSurface s(200, 40);
    // The extent is taken with the font that is also used for drawing, so the expected positions
    // hold for whatever font the DC starts with. With a width of 30 they are 0, 170 and 85.
    SIZE size;
    GetTextExtentPoint32(s.dc, L"ABC", 3, &size);
    struct Case
    {
        UINT format;
        int expectedLeft;
    } cases[] = {{DT_LEFT | DT_SINGLELINE, 0},
                 {DT_RIGHT | DT_SINGLELINE, 200 - size.cx},
                 {DT_CENTER | DT_SINGLELINE, (200 - size.cx) / 2}};
    for (const Case& c : cases) {
        RECT all{0, 0, 200, 40};
        // Each case starts from white again, otherwise the leftmost ink could belong to an earlier
        // alignment.
        FillRect(s.dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DrawText(s.dc, L"ABC", 3, &all, c.format);
        // 200 lies one past the last column and stands for no ink found yet; it also lets the
        // outer loop stop at the first hit.
        int leftmost = 200;
        for (int x = 0; x < 200 && leftmost == 200; ++x)
            for (int y = 0; y < 40; ++y)
                if (GetPixel(s.dc, x, y) != kWhite) {
                    leftmost = x;
                    break;
                }
        // The tolerance is needed because a glyph's ink need not begin exactly at the edge of its
        // text box.
        EXPECT_NEAR(leftmost, c.expectedLeft, 3) << c.format;
    }
    // With DT_CALCRECT nothing is drawn; the empty rectangle is widened to the text, so its right
    // edge equals the measured width.
    RECT calc{0, 0, 0, 0};
    DrawText(s.dc, L"ABC", 3, &calc, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(calc.right, size.cx);
}

// Texts laid out once are kept for their next drawing; a text measures and draws the same in each font,
// width and ellipsis whether it was kept, let go among many others, or laid out anew.
TEST(WinGdi, TextsMeasureAndDrawTheSameAfterManyOthers)
{
    MemSurface s(120, 80);
    SetBkMode(s.dc, TRANSPARENT);
    const wchar_t* const longText = L"构件属性与工程量计算规则构件属性与工程量计算规则";
    struct Shape
    {
        const wchar_t* text;
        UINT format;
    } shapes[] = {{L"构件", DT_SINGLELINE},
                  {longText, DT_WORDBREAK},
                  {longText, DT_SINGLELINE | DT_END_ELLIPSIS},
                  {L"", DT_SINGLELINE}};
    HFONT fonts[2];
    for (int i = 0; i < 2; ++i) {
        LOGFONT lf;
        lf.lfHeight = i == 0 ? -12 : -20;
        fonts[i] = CreateFontIndirect(&lf);
    }
    // Everything observable about one case: the calculated rectangle, the height DrawText returned
    // while drawing, and the whole surface. Comparing the whole surface also catches ink outside
    // the box.
    struct Seen
    {
        RECT measured;
        int height;
        std::vector<COLORREF> pixels;
        bool operator==(const Seen& other) const
        {
            return measured.left == other.measured.left && measured.top == other.measured.top &&
                   measured.right == other.measured.right && measured.bottom == other.measured.bottom &&
                   height == other.height && pixels == other.pixels;
        }
    };
    // Measures first with a width of 100, the same width as the drawing box, so that wrapping and
    // ellipsis meet the same limit in both calls. The length -1 means the text ends at its
    // terminating null.
    const auto see = [&s](const Shape& shape) {
        Seen seen{RECT{0, 0, 100, 0}, 0, {}};
        DrawText(s.dc, shape.text, -1, &seen.measured, shape.format | DT_CALCRECT);
        RECT all{0, 0, 120, 80};
        FillRect(s.dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        RECT box{0, 0, 100, 80};
        seen.height = DrawText(s.dc, shape.text, -1, &box, shape.format);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x)
                seen.pixels.push_back(GetPixel(s.dc, x, y));
        return seen;
    };
    // Seen in either order, so a case laid out first in one run follows the others in the next.
    const auto seeAll = [&](bool backwards) {
        const size_t count = std::size(shapes);
        std::vector<Seen> all(2 * count);
        for (size_t step = 0; step < all.size(); ++step) {
            // Results are stored under the case number, not the step, so runs in either direction
            // can be compared index by index. With four shapes, case 6 is font 6 / 4 = 1 and shape
            // 6 % 4 = 2, the one with the ellipsis.
            const size_t i = backwards ? all.size() - 1 - step : step;
            HGDIOBJ old = SelectObject(s.dc, fonts[i / count]);
            all[i] = see(shapes[i % count]);
            // Putting the old font back leaves neither test font selected, so both can be deleted
            // at the end.
            SelectObject(s.dc, old);
        }
        return all;
    };
    const std::vector<Seen> first = seeAll(false);
    const std::vector<Seen> kept = seeAll(true);
    // The number makes each text differ from the others. They are only measured, in the DC's own
    // font, so the surface stays as it was.
    for (int i = 0; i < 1500; ++i) {
        const std::wstring other = L"其他文字 " + std::to_wstring(i);
        SIZE size;
        GetTextExtentPoint32(s.dc, other.c_str(), static_cast<int>(other.size()), &size);
    }
    const std::vector<Seen> again = seeAll(true);
    ASSERT_EQ(first.size(), 2 * std::size(shapes));
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(kept[i] == first[i]) << "kept, case " << i;
        EXPECT_TRUE(again[i] == first[i]) << "laid out again, case " << i;
    }
    // Each font keeps its own layouts: the larger one measures larger.
    for (size_t i = 0; i < std::size(shapes); ++i)
        EXPECT_GT(first[std::size(shapes) + i].height, first[i].height) << "case " << i;
    EXPECT_EQ(first[3].measured.right, 0); // the empty text takes no width
    for (HFONT font : fonts)
        DeleteObject(font);
}

TEST(WinGdi, BottomUpDibSectionKeepsRowsInCallerOrder)
{
    // A positive height makes the DIB bottom-up: its memory begins with the lowest row of the
    // picture.
    BITMAPINFO info{};
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biHeight = 3;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_TRUE(dib);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, dib);
    SetPixel(dc, 0, 0, kRed);
    // Row 0 of the picture is the last row of a bottom-up DIB.
    const auto* pixels = static_cast<const DWORD*>(bits);
    // With 4 pixels per row, index 2 * 4 = 8 starts the third and last row in memory. A DIB pixel
    // has blue in its lowest byte, so red reads as 0xFF0000 here; the mask drops the unused top
    // byte.
    EXPECT_EQ(pixels[2 * 4] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(pixels[0] & 0xFFFFFF, 0u);
    // The pixel memory belongs to the bitmap, so the bitmap is deleted last, after the final read
    // through bits.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(dib);
}

TEST(WinGdi, LoadsBmpFilesAndRegisteredBitmapResources)
{
    mvtest::TempFolder folder;
    const auto path = folder.Path() / "two.bmp";
    {
        // 2 x 1, 24 bits: a blue and a red pixel, rows padded to 4 bytes.
        const unsigned char bmp[] = {'B', 'M', 62, 0, 0, 0, 0,   0, 0, 0, 54, 0,   0,  0, 40, 0,
                                     0,   0,   2,  0, 0, 0, 1,   0, 0, 0, 1,  0,   24, 0, 0,  0,
                                     0,   0,   8,  0, 0, 0, 0,   0, 0, 0, 0,  0,   0,  0, 0,  0,
                                     0,   0,   0,  0, 0, 0, 255, 0, 0, 0, 0,  255, 0,  0};
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before it is loaded. Binary mode keeps the bytes from being altered as line
        // ends.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bmp), sizeof bmp);
    }
    // Ties resource number 4711 to the file, so LoadBitmap below must give the same picture as
    // loading by path.
    mvplatform::RegisterBitmapResource(nullptr, 4711, CString::FromUtf8(path.string()));
    HBITMAP loaded[] = {static_cast<HBITMAP>(LoadImage(nullptr, CString::FromUtf8(path.string()),
                                                       IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)),
                        LoadBitmap(nullptr, MAKEINTRESOURCE(4711))};
    for (HBITMAP bitmap : loaded) {
        ASSERT_TRUE(bitmap);
        BITMAP info;
        GetObject(bitmap, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, 2);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        EXPECT_EQ(GetPixel(dc, 0, 0), kBlue);
        EXPECT_EQ(GetPixel(dc, 1, 0), kRed);
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    // A number that was not registered gives null, not some other bitmap.
    EXPECT_EQ(LoadBitmap(nullptr, MAKEINTRESOURCE(4712)), nullptr);
}

TEST(GdiPlus, FillsExactPixelsAndScalesImages)
{
    Gdiplus::Bitmap image(4, 4);
    {
        // The inner scope ends the Graphics before the bitmap's pixels are read.
        Gdiplus::Graphics g(&image);
        g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        Gdiplus::SolidBrush red(Gdiplus::Color(255, 255, 0, 0));
        // Fills columns 0 and 1 in full height. The edges lie on whole pixels, so antialiasing
        // must not soften them: (1,1) is opaque red and (2,1) keeps alpha 0.
        g.FillRectangle(&red, 0, 0, 2, 4);
    }
    Gdiplus::Color c;
    image.GetPixel(1, 1, &c);
    EXPECT_EQ(c.GetValue(), 0xFFFF0000u);
    image.GetPixel(2, 1, &c);
    EXPECT_EQ(c.GetA(), 0);

    MemSurface s(40, 40);
    Gdiplus::Graphics g(s.dc);
    // Each source pixel becomes a 10 x 10 block. Nearest neighbour does not blend, so x = 5 comes
    // purely from red column 0 and x = 35 from transparent column 3.
    g.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
    g.DrawImage(&image, 0, 0, 40, 40);
    EXPECT_EQ(GetPixel(s.dc, 5, 20), kRed);
    EXPECT_EQ(GetPixel(s.dc, 35, 20), kWhite); // transparent half shows what was there

    HBITMAP hbm = nullptr;
    // The given colour is the background put behind transparent pixels, so column 3 comes out
    // blue. The caller owns the new bitmap and deletes it below.
    ASSERT_EQ(image.GetHBITMAP(Gdiplus::Color(255, 0, 0, 255), &hbm), Gdiplus::Ok);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, hbm);
    EXPECT_EQ(GetPixel(dc, 0, 0), kRed);
    EXPECT_EQ(GetPixel(dc, 3, 0), kBlue);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(hbm);
}

TEST(GdiPlus, MissingAndBrokenImageFilesReportTheirStatus)
{
    mvtest::TempFolder folder;
    const auto broken = folder.Path() / "broken.png";
    std::ofstream(broken) << "not an image";
    // Loading failures are kept in the object and asked for through GetLastStatus. A missing file
    // and an unreadable one must stay distinguishable.
    Gdiplus::Image missing(L"/nonexistent/x.png");
    Gdiplus::Image bad(CString::FromUtf8(broken.string()));
    EXPECT_EQ(missing.GetLastStatus(), Gdiplus::FileNotFound);
    EXPECT_EQ(bad.GetLastStatus(), Gdiplus::UnknownImageFormat);
    EXPECT_EQ(bad.GetWidth(), 0u);
}

// A picture is reached as every file is: by a path with backslashes whose folders and name may be
// spelled in another case than on the disk (a project named in lower case by a recent-files list).
struct PictureReader
{
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    UINT (*width)(const CString& path);
};

const PictureReader kPictureReaders[] = {
    {"GDI+ bitmap", [](const CString& path) { return Gdiplus::Bitmap(path.GetString()).GetWidth(); }},
    {"GDI+ image", [](const CString& path) { return Gdiplus::Image(path.GetString()).GetWidth(); }},
    {"bitmap loaded from a file",
     [](const CString& path) {
         auto* bitmap = static_cast<HBITMAP>(LoadImage(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
         BITMAP info{};
         if (bitmap && GetObject(bitmap, sizeof info, &info) != 0) {
             DeleteObject(bitmap);
             return static_cast<UINT>(info.bmWidth);
         }
         // Zero stands for a picture that could not be loaded. It is written unsigned because both
         // returns of the lambda must have the same type.
         return 0u;
     }},
};

class PictureReaderTest : public ::testing::TestWithParam<PictureReader>
{
};

TEST_P(PictureReaderTest, FindsThePictureThroughAFolderSpelledInAnotherCase)
{
    mvtest::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Textures");
    // The folder exists as Textures but is addressed as TEXTURES, so saving has to find the
    // existing folder despite the case.
    const CString elsewhere = CString(folder.WinPath().c_str()) + L"\\TEXTURES";
    Gdiplus::Bitmap picture(3, 2);
    ASSERT_EQ(Gdiplus::Ok, picture.SavePng(elsewhere + L"\\Stone.png"));
    // Checks under the spelling on disk that the picture went into the existing folder and kept
    // the case of its new name.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Textures" / "Stone.png"));
    // Reading differs from the disk in both folder and file name. The width of 3 proves that the
    // picture was really read.
    EXPECT_EQ(3u, GetParam().width(elsewhere + L"\\stone.PNG"));
}

INSTANTIATE_TEST_SUITE_P(Readers, PictureReaderTest, ::testing::ValuesIn(kPictureReaders),
                         mvtest::CaseName{});

// Builds the path from the source directory, so the fixtures are found whatever the working
// directory is. MV_SOURCE_DIR must be a string literal, as it is joined to the next one at compile
// time.
CString ImageFixture(const char* name)
{
    return CString::FromUtf8(std::string(MV_SOURCE_DIR "/tests/platform/gdi/images/") + name);
}

// Images whose header declares more than the file holds: each size is checked against the file's
// length without wrapping, and the file is refused before anything is allocated or read for it.
struct CraftedImage
{
    // Used unchanged as the test's name, so it may hold only letters and digits and must be unique
    // in the list.
    const char* name;
    const char* file;
};

class CraftedImageTest : public ::testing::TestWithParam<CraftedImage>
{
};

TEST_P(CraftedImageTest, IsRefusedAsAnUnknownImage)
{
    // The same file goes through both loaders: LoadImage reports the refusal as null, GDI+ as
    // UnknownImageFormat.
    const CString path = ImageFixture(GetParam().file);
    EXPECT_EQ(LoadImage(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
    Gdiplus::Image image(path);
    EXPECT_EQ(image.GetLastStatus(), Gdiplus::UnknownImageFormat);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CraftedImageTest,
    ::testing::Values(CraftedImage{"BmpColourCountWrapsIn32Bits", "palette-count-wraps.bmp"},
                      CraftedImage{"BmpHeaderSizeWrapsIn32Bits", "header-size-wraps.bmp"},
                      CraftedImage{"PngPixelsBeyondWhatTheFileCanHold", "pixels-beyond-file.png"}),
    [](const ::testing::TestParamInfo<CraftedImage>& info) { return std::string(info.param.name); });

TEST(WinGdi, ImagesWhoseSizesFitTheirFileLoad)
{
    struct Case
    {
        const char* file;
        // The expected colours of the top row from left to right; their number decides how many
        // pixels are checked.
        std::vector<COLORREF> pixels;
    } cases[] = {{"palette-two-colours.bmp", {kRed}}, {"two-pixels.png", {kBlue, kRed}}};
    for (const Case& c : cases) {
        auto* bitmap = static_cast<HBITMAP>(
            LoadImage(nullptr, ImageFixture(c.file), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
        ASSERT_TRUE(bitmap) << c.file;
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        for (size_t x = 0; x < c.pixels.size(); ++x)
            EXPECT_EQ(GetPixel(dc, static_cast<int>(x), 0), c.pixels[x]) << c.file << " at " << x;
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
}

// A window that paints its client area in one colour and counts its erase requests.
class PaintedWnd : public CWnd
{
public:
    explicit PaintedWnd(COLORREF c) : colour(c) {}
    COLORREF colour;
    int erases = 0;
    void OnPaint() override
    {
        // The paint DC has to be created even if nothing were drawn, because it marks the invalid
        // area as painted.
        CPaintDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        dc.FillSolidRect(&rc, colour);
    }
    BOOL OnEraseBkgnd(CDC*) override
    {
        ++erases;
        // TRUE tells the system that the background is dealt with, so all visible colour comes
        // from OnPaint.
        return TRUE;
    }
};

TEST(WinGdi, WindowPicturesComposeChildrenWhereTheyLie)
{
    PaintedWnd parent(kBlue);
    PaintedWnd child(kRed);
    ASSERT_TRUE(
        parent.CreateEx(0, nullptr, L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 100, 80, nullptr, nullptr));
    // The child covers x 10 to 29 and y 20 to 39 of the parent. That is why (10,20) and (29,39)
    // are red below and (30,40) is blue again.
    ASSERT_TRUE(child.Create(nullptr, L"child", WS_CHILD | WS_VISIBLE, CRect(10, 20, 30, 40), &parent, 5));
    const mvplatform::WindowImage image = mvplatform::RenderWindowToImage(parent.GetSafeHwnd());
    ASSERT_EQ(image.width, 100);
    ASSERT_EQ(image.height, 80);
    EXPECT_EQ(image.At(5, 5), kBlue);
    EXPECT_EQ(image.At(10, 20), kRed);
    EXPECT_EQ(image.At(29, 39), kRed);
    EXPECT_EQ(image.At(30, 40), kBlue);
    EXPECT_GE(parent.erases, 1);
    // The child goes first, since destroying the parent would destroy its child windows along with
    // it.
    child.DestroyWindow();
    parent.DestroyWindow();
}

TEST(WinGdi, SnapshotsWriteVisibleTopLevelWindowsAndDockedBarsByName)
{
    mvtest::TempFolder folder;
    PaintedWnd shown(kBlue), twin(kRed), hidden(kRed), frame(kBlue), dockBar(kBlue), bar(kRed), loose(kRed);
    PaintedWnd hiddenFrame(kBlue), hiddenFrameDock(kBlue), hiddenFrameBar(kBlue), hiddenDock(kBlue),
        barInHiddenDock(kRed);
    ASSERT_TRUE(
        shown.CreateEx(0, nullptr, L"图纸:一", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30, nullptr, nullptr));
    // Has the same title as the window before it, so its file needs a suffix. The widths 40 and 20
    // tell which window went into which file.
    ASSERT_TRUE(twin.CreateEx(0, nullptr, L"图纸:一", WS_POPUP | WS_VISIBLE, 0, 0, 20, 10, nullptr, nullptr));
    ASSERT_TRUE(hidden.CreateEx(0, nullptr, L"snapshot-hidden", WS_POPUP, 0, 0, 20, 10, nullptr, nullptr));
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"snapshot-frame", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                               nullptr));
    // 0xE81B is the top dock bar's id; a bar inside it counts, a plain child does not.
    ASSERT_TRUE(dockBar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 30), &frame, 0xE81B));
    ASSERT_TRUE(
        bar.Create(nullptr, L"snapshot-bar", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 20), &dockBar, 7));
    ASSERT_TRUE(
        loose.Create(nullptr, L"snapshot-loose", WS_CHILD | WS_VISIBLE, CRect(0, 40, 60, 60), &frame, 8));
    // A frame nobody showed still has its shown bars written; a hidden dock bar hides its bars.
    ASSERT_TRUE(hiddenFrame.CreateEx(0, nullptr, L"snapshot-hidden-frame", WS_POPUP, 0, 0, 200, 100, nullptr,
                                     nullptr));
    ASSERT_TRUE(hiddenFrameDock.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 30),
                                       &hiddenFrame, 0xE81E));
    ASSERT_TRUE(hiddenFrameBar.Create(nullptr, L"snapshot-bar-of-hidden-frame", WS_CHILD | WS_VISIBLE,
                                      CRect(0, 0, 50, 20), &hiddenFrameDock, 9));
    // This dock bar lacks WS_VISIBLE while the bar inside it has it, so that bar is left out
    // because of its parent alone.
    ASSERT_TRUE(hiddenDock.Create(nullptr, L"", WS_CHILD, CRect(0, 40, 200, 70), &hiddenFrame, 0xE81C));
    ASSERT_TRUE(barInHiddenDock.Create(nullptr, L"snapshot-bar-in-hidden-dock", WS_CHILD | WS_VISIBLE,
                                       CRect(0, 0, 50, 20), &hiddenDock, 10));

    const CString dir = CString::FromUtf8(folder.Path().string());
    // Five of the windows made here are written: the two with the same title, the frame, its
    // docked bar and the bar of the hidden frame. A lower bound leaves room for other windows that
    // exist at the time.
    EXPECT_GE(mvplatform::WriteWindowSnapshots(dir), 5);

    // The colon in the titles becomes an underscore in the file names. Width and colour are not
    // looked at when written is false.
    struct Case
    {
        const char* file;
        bool written;
        int width;
        COLORREF colour;
    } cases[] = {{"图纸_一.png", true, 40, kBlue},
                 {"图纸_一-2.png", true, 20, kRed},
                 {"snapshot-bar.png", true, 60, kRed},
                 {"snapshot-frame.png", true, 200, kRed},
                 {"snapshot-hidden.png", false, 0, 0},
                 {"snapshot-loose.png", false, 0, 0},
                 {"snapshot-bar-of-hidden-frame.png", true, 50, kBlue},
                 {"snapshot-hidden-frame.png", false, 0, 0},
                 {"snapshot-bar-in-hidden-dock.png", false, 0, 0}};
    // Pixel (2, 2) of each picture; the frame's shows the bar docked there.
    for (const Case& c : cases) {
        // The names are UTF-8, which u8path converts to the platform's own path encoding.
        const std::filesystem::path file = folder.Path() / std::filesystem::u8path(c.file);
        ASSERT_EQ(std::filesystem::exists(file), c.written) << c.file;
        if (!c.written)
            continue;
        Gdiplus::Bitmap picture(CString::FromUtf8(file.string()).GetString());
        ASSERT_EQ(picture.GetLastStatus(), Gdiplus::Ok) << c.file;
        EXPECT_EQ(static_cast<int>(picture.GetWidth()), c.width) << c.file;
        Gdiplus::Color pixel;
        ASSERT_EQ(picture.GetPixel(2, 2, &pixel), Gdiplus::Ok);
        // Rebuilds a COLORREF without the alpha so it can be compared with the constants. The
        // frame itself is blue, but its dock bar and bar both start at its corner, so (2,2) is
        // red.
        EXPECT_EQ(RGB(pixel.GetR(), pixel.GetG(), pixel.GetB()), c.colour) << c.file;
    }
    // Listed with children before their parents, so no window is already gone when its own turn
    // comes.
    for (CWnd* wnd :
         std::initializer_list<CWnd*>{&barInHiddenDock, &hiddenDock, &hiddenFrameBar, &hiddenFrameDock,
                                      &hiddenFrame, &loose, &bar, &dockBar, &frame, &hidden, &twin, &shown})
        wnd->DestroyWindow();
}

} // namespace
