// What the main frame shows besides the module's bars: the drawing area with the current drawing's
// model space (lines, polylines, circles, points and texts), the command line with the last lines of the transcript, the status bar with its panes;
// and the pictures of the frame and of every shown window.

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcStatusBar.h"
#include "arx/AcedColor.h"
#include "arx/AcadApp.h"
#include "arx/AcadMenuGroups.h"
#include "arx/ArxHost.h"
#include "arx/HostWindows.h"
#include "mfc/AfxWin.h"
#include "mfc/ControlBar.h"
#include "mfc/GdiDC.h"
#include "mfc/MDIFrameWnd.h"
#include "win32/Files.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {

// Draws the main frame's own content and writes it out as pictures. DrawingView and the bars hold
// no copy of the drawing, transcript, panes or toolbars: they read them again at each paint.
// CreateFrameBars makes the bars and docks them in a fixed order, Bars() keeps them alive, and
// DestroyFrameBars takes them down, after which they can be created again. WriteSnapshotSet waits
// for the windows to settle, lays the frame out and then renders it.
constexpr COLORREF kModelBackground = RGB(33, 40, 48);
constexpr UINT kCommandLineBarId = 0xE880;
constexpr UINT kStatusBarId = AFX_IDW_STATUS_BAR;
// The four toolbar dock bars, one a side.
constexpr UINT kToolbarDockBarFirstId = 0xE8A0;
// How long a picture waits at most for the windows to settle.
constexpr std::chrono::milliseconds kSettleLongest{5000};

// The defaults, white and shown, stand for a layer that cannot be looked up.
struct LayerLook
{
    COLORREF colour = RGB(255, 255, 255);
    bool shown = true;
};

// Reads a layer's colour and visibility, and falls back to the defaults of LayerLook when the
// table or the layer cannot be opened, so that the entity is still drawn.
LayerLook LookOfLayer(AcDbDatabase* db, const ACHAR* name)
{
    LayerLook look;
    AcDbLayerTable* table = nullptr;
    if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return look;
    AcDbSymbolTableRecord* record = nullptr;
    if (table->getAt(name, record, AcDb::kForRead) == Acad::eOk) {
        if (auto* layer = AcDbLayerTableRecord::cast(record)) {
            look.shown = !layer->isOff() && !layer->isFrozen();
            const AcCmColor colour = layer->color();
            // A true colour is taken as it is; otherwise the layer holds a colour index, which
            // acedGetRGB turns into RGB.
            look.colour = colour.colorMethod() == AcCmColor::kByColor
                              ? RGB(colour.red(), colour.green(), colour.blue())
                              : acedGetRGB(colour.colorIndex());
        }
        record->close();
    }
    table->close();
    return look;
}

// One entity reduced to what painting needs. The point a is set for each kind: a line's start, a
// circle's centre, a text's or point's position, a polyline's first vertex. b belongs to lines,
// radius to circles, text and height to texts, vertices to polylines. Fields a kind does not use
// stay 0 or empty, which the extents in OnPaint rely on.
struct Shape
{
    AcGePoint3d a;
    AcGePoint3d b;
    double radius = 0;
    CString text;
    double height = 0;
    // A polyline's vertices, the first one again at the end when it is closed.
    std::vector<AcGePoint3d> vertices;
    enum Kind { Line, Circle, Text, Point, Polyline } kind = Line;
    COLORREF colour = RGB(255, 255, 255);
};

// Copies what is to be drawn out of the database, so that nothing is left open while OnPaint
// works. Entities that do not open, are of another kind or lie on a layer that is off or frozen
// are left out. The order of the space's list is kept, so later entities are painted over earlier
// ones.
std::vector<Shape> ModelSpaceShapes()
{
    std::vector<Shape> shapes;
    AcApDocument* doc = acDocManager->curDocument();
    AcDbDatabase* db = doc ? doc->database() : nullptr;
    if (!db)
        return shapes;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->currentSpaceId(), AcDb::kForRead) != Acad::eOk)
        return shapes;
    const std::vector<AcDbObjectId> ids = space->mvEntityIds();
    space->close();
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
            continue;
        const LayerLook look = LookOfLayer(db, entity->layerName());
        Shape shape;
        const AcCmColor own = entity->color();
        // The entity's own true colour wins; by-layer and by-block both take the layer's colour,
        // and what remains is a colour index.
        shape.colour = own.colorMethod() == AcCmColor::kByColor ? RGB(own.red(), own.green(), own.blue())
                       : own.isByLayer() || own.isByBlock() ? look.colour
                                                            : acedGetRGB(own.colorIndex());
        bool known = true;
        if (const AcDbLine* line = AcDbLine::cast(entity)) {
            shape.a = line->startPoint();
            shape.b = line->endPoint();
        } else if (const AcDbCircle* circle = AcDbCircle::cast(entity)) {
            shape.kind = Shape::Circle;
            shape.a = circle->center();
            shape.radius = circle->radius();
        } else if (const AcDbText* text = AcDbText::cast(entity)) {
            shape.kind = Shape::Text;
            shape.a = text->position();
            shape.text = text->textStringConst();
            shape.height = text->height();
        } else if (const AcDbPolyline* polyline = AcDbPolyline::cast(entity)) {
            shape.kind = Shape::Polyline;
            for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
                AcGePoint3d vertex;
                polyline->getPointAt(i, vertex);
                shape.vertices.push_back(vertex);
            }
            // With two vertices the closing segment would just retrace the first one, so it is
            // added from three vertices on.
            if (polyline->isClosed() && shape.vertices.size() > 2)
                shape.vertices.push_back(shape.vertices.front());
            // A polyline without vertices is dropped, since front() must not be called on an empty
            // list.
            known = !shape.vertices.empty();
            if (known)
                shape.a = shape.vertices.front();
        } else if (const AcDbPoint* point = AcDbPoint::cast(entity)) {
            shape.kind = Shape::Point;
            shape.a = point->position();
        } else {
            known = false;
        }
        // The shape holds copies of the values by now, so the entity can be closed, whether its
        // kind was known or not.
        entity->close();
        // Leaving hidden entities out here also keeps them from stretching the extents the view is
        // zoomed to.
        if (known && look.shown)
            shapes.push_back(shape);
    }
    return shapes;
}

// The drawing area: the current drawing's model space, zoomed to its extents, on the host's dark ground.
class DrawingView : public CWnd
{
public:
    // OnPaint fills the whole client area itself, so reporting the background as erased spares a
    // second fill and the flicker it brings.
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

    // Works in two passes over the same list: the first finds the extents, the second draws with
    // the scale and offsets that follow from them. An empty drawing leaves the plain background.
    void OnPaint() override
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, kModelBackground);
        const std::vector<Shape> shapes = ModelSpaceShapes();
        if (shapes.empty())
            return;
        // The limits start inside out, the minimum at the largest double and the maximum at its
        // negative, so that the first point sets all four.
        double minX = std::numeric_limits<double>::max(), minY = minX;
        double maxX = -minX, maxY = -minX;
        auto extend = [&](double x, double y) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        };
        for (const Shape& s : shapes) {
            // The radius is 0 except for circles and the height is 0 except for texts, so these
            // two calls give a circle's box, a text's rise above its position and the bare point a
            // for the rest.
            extend(s.a.x - s.radius, s.a.y - s.radius);
            extend(s.a.x + s.radius, s.a.y + s.radius + s.height);
            if (s.kind == Shape::Line)
                extend(s.b.x, s.b.y);
            for (const AcGePoint3d& vertex : s.vertices)
                extend(vertex.x, vertex.y);
        }
        const double margin = 20;
        // A single point, or a line along one axis, has a span of 0; the small floor keeps the
        // division below defined.
        const double spanX = std::max(maxX - minX, 1e-9), spanY = std::max(maxY - minY, 1e-9);
        // The tighter direction sets one scale for both axes, so circles stay round. A 100 by 50
        // drawing in an 840 by 240 client could be scaled by 800 / 100 = 8 or 200 / 50 = 4, and
        // takes 4.
        const double scale =
            std::min((client.Width() - 2 * margin) / spanX, (client.Height() - 2 * margin) / spanY);
        // Half of what is left over goes on each side. In that example the drawing is 400 by 200
        // pixels, so offsetX is 220 and offsetY is 20.
        const double offsetX = (client.Width() - spanX * scale) / 2, offsetY = (client.Height() - spanY * scale) / 2;
        // Drawing y grows upwards and client y downwards, so y is taken from the bottom: in the
        // same example the lowest point lands at 240 - 20 = 220 and the highest at 20.
        auto toView = [&](const AcGePoint3d& p) {
            return CPoint(static_cast<int>(std::lround(offsetX + (p.x - minX) * scale)),
                          static_cast<int>(std::lround(client.Height() - offsetY - (p.y - minY) * scale)));
        };
        const HDC hdc = dc.GetSafeHdc();
        ::SetBkMode(hdc, TRANSPARENT);
        for (const Shape& s : shapes) {
            // A pen is made for each shape's colour. The old one is selected back at the end of
            // the pass, because GDI does not delete a pen that is still selected.
            const HPEN pen = ::CreatePen(PS_SOLID, 1, s.colour);
            const HGDIOBJ oldPen = ::SelectObject(hdc, pen);
            // Ellipse fills its inside with the current brush; the null brush leaves the outline
            // alone, so shapes beneath a circle stay visible.
            const HGDIOBJ oldBrush = ::SelectObject(hdc, ::GetStockObject(NULL_BRUSH));
            const CPoint a = toView(s.a);
            switch (s.kind) {
            case Shape::Line: {
                const CPoint b = toView(s.b);
                ::MoveToEx(hdc, a.x, a.y, nullptr);
                ::LineTo(hdc, b.x, b.y);
                break;
            }
            case Shape::Circle: {
                // A circle too small for the scale still gets a radius of one pixel instead of
                // vanishing.
                const int r = std::max(1, static_cast<int>(std::lround(s.radius * scale)));
                ::Ellipse(hdc, a.x - r, a.y - r, a.x + r, a.y + r);
                break;
            }
            case Shape::Polyline: {
                std::vector<POINT> points;
                for (const AcGePoint3d& vertex : s.vertices) {
                    const CPoint at = toView(vertex);
                    points.push_back(POINT{at.x, at.y});
                }
                ::Polyline(hdc, points.data(), static_cast<int>(points.size()));
                break;
            }
            // A point has no size of its own, so it gets a small ring of fixed size that does not
            // grow with the zoom.
            case Shape::Point:
                ::Ellipse(hdc, a.x - 2, a.y - 2, a.x + 2, a.y + 2);
                break;
            // TextOut takes the top left corner by default, while the position is the text's foot,
            // so the scaled height is taken off y. The height moves the text but does not size it:
            // the letters keep the font of the device context.
            case Shape::Text:
                ::SetTextColor(hdc, s.colour);
                ::TextOut(hdc, a.x, a.y - static_cast<int>(std::lround(s.height * scale)), s.text.GetString(),
                          s.text.GetLength());
                break;
            }
            ::SelectObject(hdc, oldBrush);
            ::SelectObject(hdc, oldPen);
            ::DeleteObject(pen);
        }
    }
};

// Gives the width the foot bars ask for, that of the docking frame's client area and at least 1,
// so that a minimized or not yet sized frame does not produce an empty bar.
int FrameWidth(CControlBar& bar)
{
    CRect client;
    if (CFrameWnd* frame = bar.GetDockingFrame())
        frame->GetClientRect(&client);
    return std::max<int>(client.Width(), 1);
}

// The command line docked under the drawing area: the last lines of the transcript.
class CommandLineBar : public CControlBar
{
public:
    static constexpr int kLines = 4;
    static constexpr int kLineHeight = 16;

    // Four rows of 16 pixels and 3 pixels above and below them make a height of 70.
    CSize CalcFixedLayout(BOOL, BOOL) override { return CSize(FrameWidth(*this), kLines * kLineHeight + 6); }
    BOOL FillsDockSide() const override { return FALSE; }

    void DoPaint(CDC* dc) override
    {
        CRect client;
        GetClientRect(&client);
        dc->FillSolidRect(&client, RGB(255, 255, 255));
        dc->FillSolidRect(CRect(0, 0, client.right, 1), ::GetSysColor(COLOR_BTNSHADOW));
        const HDC hdc = dc->GetSafeHdc();
        const HGDIOBJ oldFont = ::SelectObject(hdc, ::GetStockObject(DEFAULT_GUI_FONT));
        ::SetBkMode(hdc, TRANSPARENT);
        ::SetTextColor(hdc, RGB(0, 0, 0));
        const std::vector<CString> lines = mvarx::RecentCommandLines(kLines);
        // Fewer lines than fit are pushed down, so the newest sits at the foot: two lines start at
        // 3 + 2 * 16 = 35 and the last row ends at 67 of 70. This counts on getting at most kLines
        // lines.
        int y = 3 + (kLines - static_cast<int>(lines.size())) * kLineHeight;
        for (const CString& line : lines) {
            // DT_NOPREFIX, set for this row, shows an ampersand as typed instead of underlining
            // the next letter; a line too long for the bar ends in an ellipsis.
            RECT row{4, y, client.right - 4, y + kLineHeight};
            ::DrawText(hdc, line.GetString(), line.GetLength(), &row,
                       DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
            y += kLineHeight;
        }
        ::SelectObject(hdc, oldFont);
    }
};

// The application status bar at the foot of the frame: one sunken box per visible pane.
class StatusBarWindow : public CControlBar
{
public:
    static constexpr int kHeight = 22;

    CSize CalcFixedLayout(BOOL, BOOL) override { return CSize(FrameWidth(*this), kHeight); }
    BOOL FillsDockSide() const override { return FALSE; }

    void DoPaint(CDC* dc) override
    {
        CRect client;
        GetClientRect(&client);
        dc->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
        // The background is filled before this test, so without an application status bar the
        // window shows an empty strip and no stale pixels.
        AcApStatusBar* bar = acedGetApplicationStatusBar();
        if (!bar)
            return;
        const HDC hdc = dc->GetSafeHdc();
        const HGDIOBJ oldFont = ::SelectObject(hdc, ::GetStockObject(DEFAULT_GUI_FONT));
        ::SetBkMode(hdc, TRANSPARENT);
        ::SetTextColor(hdc, ::GetSysColor(COLOR_BTNTEXT));
        int x = 2;
        for (int i = 0; i < bar->GetPaneCount(); ++i) {
            const AcPane* pane = bar->GetPane(i);
            // A hidden pane is skipped without moving x, so the panes after it close up.
            if (!pane || !pane->IsVisible())
                continue;
            const CString text = pane->GetText();
            SIZE extent{0, 0};
            ::GetTextExtentPoint32(hdc, text.GetString(), text.GetLength(), &extent);
            // The pane's own width is a minimum. With a width of 50 and a text 60 pixels wide the
            // box becomes 70, and the 4 pixels taken off each side below still leave 62 for the
            // text.
            const int width = std::max<int>(pane->GetWidth(), extent.cx + 10);
            const CRect box(x, 2, x + width, client.bottom - 2);
            dc->Draw3dRect(&box, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
            RECT inside{box.left + 4, box.top, box.right - 4, box.bottom};
            ::DrawText(hdc, text.GetString(), text.GetLength(), &inside,
                       DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
            x = box.right + 2;
        }
        ::SelectObject(hdc, oldFont);
    }
};

// The toolbars of the host's menu groups that are shown and docked at one side of the frame, as a user
// sees them there: in rows along a top or bottom side, in columns along a left or right one, each a
// gripper and a square button per item with its small bitmap (the first letter of its name when the
// bitmap cannot be read). Floating toolbars are not drawn.
class ToolbarDockBar : public CControlBar
{
public:
    static constexpr int kButton = 24;
    static constexpr int kGripper = 8;
    static constexpr int kGap = 4;

    explicit ToolbarDockBar(IAcadToolbar::DockStatus side) : m_side(side) {}
    // The bitmaps in the cache belong to this bar. A null entry stands for a file that could not
    // be loaded and has nothing to free.
    ~ToolbarDockBar() override
    {
        for (auto& [path, bitmap] : m_bitmaps)
            if (bitmap)
                ::DeleteObject(bitmap);
    }

    BOOL FillsDockSide() const override { return FALSE; }

    // Measures the same Layout() that DoPaint draws, so the bar is as thick as its rows need. One
    // row along the top ends at 2 + 28 = 30, which makes the bar 32 thick. A side without shown
    // toolbars asks for thickness 0 and takes no room from the drawing area.
    CSize CalcFixedLayout(BOOL, BOOL) override
    {
        const std::vector<Placed> placed = Layout();
        int across = 0, along = 0;
        for (const Placed& toolbar : placed) {
            across = std::max<int>(across, Horizontal() ? toolbar.rect.bottom : toolbar.rect.right);
            along = std::max<int>(along, Horizontal() ? toolbar.rect.right : toolbar.rect.bottom);
        }
        const int thickness = placed.empty() ? 0 : across + 2;
        // Along a left or right side the bar is as long as its toolbars, so the bars below keep their place.
        return Horizontal() ? CSize(FrameExtent(), thickness) : CSize(thickness, placed.empty() ? 0 : along + kGap);
    }

    void DoPaint(CDC* dc) override
    {
        CRect client;
        GetClientRect(&client);
        dc->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
        const HDC hdc = dc->GetSafeHdc();
        const HGDIOBJ oldFont = ::SelectObject(hdc, ::GetStockObject(DEFAULT_GUI_FONT));
        ::SetBkMode(hdc, TRANSPARENT);
        ::SetTextColor(hdc, ::GetSysColor(COLOR_BTNTEXT));
        // The layout is worked out again for each paint, since toolbars may have been shown,
        // hidden or moved since the last one. Light edges at the top left and dark ones at the
        // bottom right make the toolbar look raised.
        for (const Placed& toolbar : Layout()) {
            dc->Draw3dRect(&toolbar.rect, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
            // The gripper is the first 8 pixels of the toolbar, at its left end in a row and at
            // its top in a column.
            CRect grip = toolbar.rect;
            if (Horizontal())
                grip.right = grip.left + kGripper;
            else
                grip.bottom = grip.top + kGripper;
            grip.DeflateRect(2, 2);
            dc->Draw3dRect(&grip, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
            for (int i = 0; i < toolbar.toolbar->Count(); ++i)
                DrawButton(dc, *toolbar.toolbar->Item(i), ButtonRect(toolbar, i));
        }
        ::SelectObject(hdc, oldFont);
    }

private:
    // A toolbar and its place in the bar's client coordinates. The pointer is borrowed from the
    // menu group and is used just within the call that asked for the layout.
    struct Placed
    {
        IAcadToolbar* toolbar;
        CRect rect;
    };

    bool Horizontal() const
    {
        return m_side == IAcadToolbar::kDockStatusTop || m_side == IAcadToolbar::kDockStatusBottom;
    }

    // The frame's length in the direction the toolbars run: its width for top and bottom, its
    // height for left and right. It is where Layout() wraps, and at least 1.
    int FrameExtent() const
    {
        CRect client;
        if (CFrameWnd* frame = GetDockingFrame())
            frame->GetClientRect(&client);
        return std::max<int>(Horizontal() ? client.Width() : client.Height(), 1);
    }

    // The shown toolbars of this side in the order of their groups, a new row (or column) begun where
    // the next would run past the frame's edge.
    std::vector<Placed> Layout() const
    {
        std::vector<Placed> placed;
        IAcadApplication* application = acedGetAcadApplication();
        const int limit = FrameExtent();
        // Here along runs in the direction of the row, across is where the current row begins, and
        // line is the thickness of that row so far. Layout() works in these terms and turns them
        // into x and y when it builds the rectangle, so one loop serves all four sides.
        int along = kGap, across = 2, line = 0;
        for (int g = 0; g < application->MenuGroupCount(); ++g) {
            IAcadMenuGroup* group = application->MenuGroup(g);
            for (int t = 0; t < group->ToolbarCount(); ++t) {
                IAcadToolbar* toolbar = group->Toolbar(t);
                if (!toolbar->Visible() || toolbar->GetDockStatus() != m_side)
                    continue;
                // Three buttons need 8 + 3 * 24 + 4 = 84 pixels. The first such toolbar covers 4
                // to 88 and the next would start at 92; with a limit of 150 it would end at 176,
                // so it begins a new row at 2 + 28 + 2 = 32.
                const int length = kGripper + toolbar->Count() * kButton + 4;
                // The first test lets a toolbar longer than the frame stay at the start of its
                // row; without it such a toolbar would leave an empty row before it.
                if (along > kGap && along + length > limit) {
                    along = kGap;
                    across += line + 2;
                    line = 0;
                }
                const int thickness = kButton + 4;
                placed.push_back({toolbar, Horizontal() ? CRect(along, across, along + length, across + thickness)
                                                        : CRect(across, along, across + thickness, along + length)});
                along += length + kGap;
                line = std::max(line, thickness);
            }
        }
        return placed;
    }

    // Button 2 starts 8 + 2 + 2 * 24 = 58 pixels into its toolbar. The 4 pixels Layout() adds to
    // length and thickness are the 2 pixel border on either side of the buttons.
    CRect ButtonRect(const Placed& toolbar, int index) const
    {
        const int offset = kGripper + 2 + index * kButton;
        return Horizontal() ? CRect(toolbar.rect.left + offset, toolbar.rect.top + 2,
                                    toolbar.rect.left + offset + kButton, toolbar.rect.top + 2 + kButton)
                            : CRect(toolbar.rect.left + 2, toolbar.rect.top + offset, toolbar.rect.left + 2 + kButton,
                                    toolbar.rect.top + offset + kButton);
    }

    // Loads each path once and keeps the handle for later paints. Failures and empty paths are
    // remembered as null as well, so a missing file is not tried again at each paint. The handle
    // stays the cache's, and callers must not delete it.
    HBITMAP BitmapOf(const CString& path)
    {
        const auto found = m_bitmaps.find(path);
        if (found != m_bitmaps.end())
            return found->second;
        HBITMAP bitmap = path.IsEmpty() ? nullptr
                                        : static_cast<HBITMAP>(::LoadImage(nullptr, path.GetString(), IMAGE_BITMAP, 0,
                                                                           0, LR_LOADFROMFILE));
        m_bitmaps.emplace(path, bitmap);
        return bitmap;
    }

    void DrawButton(CDC* dc, const IAcadToolbarItem& item, const CRect& rect)
    {
        CString small, large;
        item.GetBitmaps(small, large);
        const HDC hdc = dc->GetSafeHdc();
        const int size = 16;
        // Centres the 16 pixel picture in its 24 pixel button, leaving 4 pixels on each side.
        const int x = rect.left + (rect.Width() - size) / 2, y = rect.top + (rect.Height() - size) / 2;
        BITMAP info{};
        // The size is needed to stretch the whole bitmap into the square. When there is no bitmap
        // or its size cannot be read, control falls through to the letter below.
        if (HBITMAP bitmap = BitmapOf(small); bitmap && ::GetObject(bitmap, sizeof(info), &info) > 0) {
            const HDC source = ::CreateCompatibleDC(hdc);
            // A bitmap can be selected into one device context at a time, so the old one is put
            // back before the context goes; the cached handle is then free for the next paint.
            const HGDIOBJ old = ::SelectObject(source, bitmap);
            ::StretchBlt(hdc, x, y, size, size, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
            ::SelectObject(source, old);
            ::DeleteDC(source);
            return;
        }
        const CRect face(x, y, x + size, y + size);
        dc->Draw3dRect(&face, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));
        // Taking at most one character also covers an empty name, which leaves just the box.
        RECT inside = face;
        ::DrawText(hdc, item.Name().GetString(), std::min(item.Name().GetLength(), 1), &inside,
                   DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    }

    IAcadToolbar::DockStatus m_side;
    // Owned handles by file path, with null for a path that gave no bitmap. The destructor frees
    // them.
    std::map<CString, HBITMAP> m_bitmaps;
};

// Owns the frame's bars while the frame refers to them by plain pointers, so a bar's window has to
// be destroyed before its object is released. The snapshot folder is separate from the bars and
// survives DestroyFrameBars.
struct FrameBars
{
    std::vector<std::unique_ptr<ToolbarDockBar>> toolbars;
    std::unique_ptr<CommandLineBar> commandLine;
    std::unique_ptr<StatusBarWindow> statusBar;
    CString snapshotFolder;
};

// The one instance is made on first use and shared by the functions below.
FrameBars& Bars()
{
    static FrameBars bars;
    return bars;
}

// Creates the bar's window, allows docking on its side and then docks it, in that order: a bar has
// to have a window and docking enabled before DockControlBar can place it. The caller gets the
// ownership back, or null when the window could not be created, in which case the bar is freed
// here.
template <typename Bar>
std::unique_ptr<Bar> Dock(std::unique_ptr<Bar> bar, CFrameWnd* frame, UINT id, const wchar_t* title, DWORD align,
                          UINT dockBar)
{
    if (!bar->CreateControlBar(frame, WS_CHILD | WS_VISIBLE | align, id, RECT{0, 0, 100, 20}, title))
        return nullptr;
    bar->EnableDocking(align);
    frame->DockControlBar(bar.get(), dockBar);
    return bar;
}

// Bars made through here land in the bottom dock bar in the order of the calls, which is what puts
// one above the other.
template <typename Bar> std::unique_ptr<Bar> DockAtFoot(CFrameWnd* frame, UINT id, const wchar_t* title)
{
    return Dock(std::make_unique<Bar>(), frame, id, title, CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM);
}

} // namespace

// The view has no window yet; the caller owns it and creates the window.
std::unique_ptr<CWnd> mvarx::MakeDrawingView()
{
    return std::make_unique<DrawingView>();
}

void mvarx::CreateFrameBars(CFrameWnd* frame)
{
    // An existing command line means the bars are already in place, so a second call changes
    // nothing, and neither does a call without a frame.
    FrameBars& bars = Bars();
    if (!frame || bars.commandLine)
        return;
    // The toolbars come first on each side, as the host docks them before any module's bar.
    struct Side
    {
        IAcadToolbar::DockStatus side;
        DWORD align;
        UINT dockBar;
    };
    const Side sides[] = {{IAcadToolbar::kDockStatusTop, CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP},
                          {IAcadToolbar::kDockStatusLeft, CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT},
                          {IAcadToolbar::kDockStatusRight, CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT},
                          {IAcadToolbar::kDockStatusBottom, CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM}};
    // The id moves on for each side even if its bar cannot be created, so a side keeps its number:
    // top 0xE8A0, left 0xE8A1, right 0xE8A2, bottom 0xE8A3.
    UINT id = kToolbarDockBarFirstId;
    for (const Side& side : sides)
        if (auto bar = Dock(std::make_unique<ToolbarDockBar>(side.side), frame, id++, L"Toolbars", side.align,
                            side.dockBar))
            bars.toolbars.push_back(std::move(bar));
    // The command line sits above the status bar: the first row of the bottom dock bar is its top one.
    bars.commandLine = DockAtFoot<CommandLineBar>(frame, kCommandLineBarId, L"Command Line");
    bars.statusBar = DockAtFoot<StatusBarWindow>(frame, kStatusBarId, L"Status Bar");
    // The layout is worked out once, after the last bar is docked, so the frame makes room for
    // them together.
    frame->RecalcLayout();
}

// Destroys the windows first and the objects after them, as the frame and the windows still point
// at the objects until then. With the command line reset, CreateFrameBars can build the bars anew.
// Calling this without bars does nothing.
void mvarx::DestroyFrameBars()
{
    FrameBars& bars = Bars();
    std::vector<CControlBar*> all{bars.commandLine.get(), bars.statusBar.get()};
    for (const auto& toolbar : bars.toolbars)
        all.push_back(toolbar.get());
    // A bar may be missing because its creation failed, or have lost its window already; both are
    // passed over.
    for (CControlBar* bar : all)
        if (bar && bar->GetSafeHwnd())
            bar->DestroyWindow();
    bars.toolbars.clear();
    bars.commandLine.reset();
    bars.statusBar.reset();
}

void mvarx::SetSnapshotFolder(const CString& folder)
{
    Bars().snapshotFolder = folder;
}

CString mvarx::GetSnapshotFolder()
{
    return Bars().snapshotFolder;
}

// Returns how many pictures were written: those of WriteWindowSnapshots, plus one for the frame
// and one for the drawing area when each succeeds. With three window pictures and both of the
// others the result is 5.
int mvarx::WriteSnapshotSet(const CString& folder)
{
    // The pictures show what the user sees once the last click has had its effect: what it posted,
    // what the workers it started still post, and the paints all that asks for.
    mvplatform::PumpUntilIdle(kSettleLongest);
    // The result is not looked at, since an existing folder is as good as a new one; if the folder
    // cannot be made, that shows in the number of pictures.
    CreateDirectoryW(folder, nullptr);
    int written = mvplatform::WriteWindowSnapshots(folder);
    CMDIFrameWnd* frame = acedGetAcadFrame();
    if (frame && frame->GetSafeHwnd()) {
        // The bars take their places first, because the view is sized below to the room they
        // leave.
        frame->RecalcLayout();
        // The drawing area fills the space the bars leave, as the frame's MDI child does.
        CWnd* view = acedGetAcadDwgView();
        if (view && view->GetSafeHwnd()) {
            CRect client;
            ::GetClientRect(::GetParent(view->GetSafeHwnd()), &client);
            // The view is fitted to its parent's client area before either picture is rendered, so
            // frame.png and drawing.png show it at the same size and zoom.
            view->MoveWindow(0, 0, client.Width(), client.Height(), FALSE);
        }
        if (mvplatform::RenderWindowToPng(frame->GetSafeHwnd(), folder + L"/frame.png"))
            ++written;
        // The drawing area alone, as the frame shows it.
        if (view && view->GetSafeHwnd() && mvplatform::RenderWindowToPng(view->GetSafeHwnd(), folder + L"/drawing.png"))
            ++written;
    }
    return written;
}
