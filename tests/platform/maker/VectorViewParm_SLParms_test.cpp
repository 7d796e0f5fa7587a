// The section view fits the whole drawing into its area: the outline and every dimension's label,
// whatever the section's proportions and the view's width.

#include "maker/ui/VectorViewParm_SLParms.h"

#include <gtest/gtest.h>

namespace {

struct Section
{
    const char* name;
    double b;
    double h;
    int viewWidth;
    int viewHeight;
};

CVectorDrawable Line(double x1, double y1, double x2, double y2)
{
    CVectorDrawable d;
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    return d;
}

CVectorDrawable Dimension(double x1, double y1, double x2, double y2, const wchar_t* text)
{
    CVectorDrawable d = Line(x1, y1, x2, y2);
    d.kind = CVectorDrawable::Kind::Dimension;
    d.offset = 16;
    d.text = text;
    return d;
}

class SectionFit : public testing::TestWithParam<Section>
{
};

TEST_P(SectionFit, KeepsTheOutlineAndEveryLabelInsideTheDrawingArea)
{
    const Section& s = GetParam();
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, L"host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr));
    CVectorViewParm_SLParms view;
    ASSERT_TRUE(view.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, s.viewWidth, s.viewHeight), &host, 5));
    view.SetDrawables({Line(0, 0, s.b, 0), Line(s.b, 0, s.b, s.h), Line(s.b, s.h, 0, s.h), Line(0, s.h, 0, 0),
                       Dimension(0, 0, s.b, 0, L"b=1200"), Dimension(s.b, 0, s.b, s.h, L"h=750")});
    view.Parms_SetValue(L"矩形截面");
    view.ZoomAll();

    const CRect area = view.GetDrawingArea();
    ASSERT_FALSE(area.IsRectEmpty());
    const CPoint low = view.ToClient(0, 0);
    const CPoint high = view.ToClient(s.b, s.h);
    EXPECT_TRUE(area.PtInRect(low) && area.PtInRect(high));
    // Below the section's name in the top left corner.
    EXPECT_GT(high.y, area.top + 2 + view.GetLabelExtent(L"矩形截面").cy);
    // The drawing is not shrunk to a dot to make room: it spans a good part of the area one way.
    EXPECT_TRUE(3 * (high.x - low.x) > area.Width() || 3 * (low.y - high.y) > area.Height());
    for (const CVectorDrawable& d : view.GetDrawables()) {
        if (d.kind != CVectorDrawable::Kind::Dimension)
            continue;
        const CRect label = view.GetDimensionTextRect(d, view.GetLabelExtent(d.text));
        CRect inside;
        inside.IntersectRect(label, area);
        EXPECT_TRUE(inside == label) << d.text.ToUtf8() << " is cut at the edge of the area";
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionFit,
                         testing::Values(Section{"NarrowColumnInThePanel", 500, 750, 140, 300},
                                         Section{"SquareColumn", 600, 600, 160, 300},
                                         Section{"WideBeam", 1200, 300, 160, 300},
                                         Section{"TallWall", 200, 3000, 120, 320},
                                         Section{"WideView", 500, 750, 380, 300}),
                         [](const testing::TestParamInfo<Section>& info) { return std::string(info.param.name); });

} // namespace
