/*
 * Runs one status bar through a sequence of insertions and removals, checking after each step both
 * the call's success and the resulting pane order. The steps are cumulative, so each expected
 * order builds on the one before. The panes are locals of the test, and the bar only refers to
 * them.
 */
#include "arx/AcStatusBar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The pane texts in order, as one string: "a,b,c".
std::wstring Texts(const AcApStatusBar& bar)
{
    std::wstring out;
    // The separator goes before each pane except the first, so three panes give two commas and an
    // empty bar gives an empty string.
    for (int i = 0; i < bar.GetPaneCount(); ++i)
        out += (i ? L"," : L"") + std::wstring(bar.GetPane(i)->GetText().GetString());
    return out;
}

TEST(AcApStatusBar, PanesGoWhereTheyAreInsertedAndStayOwnedByTheCaller)
{
    // Declared before the bar, so they are destroyed after it and outlive its pointers to them.
    AcPane a, b, c, d;
    a.SetText(L"a");
    b.SetText(L"b");
    c.SetText(L"c");
    d.SetText(L"d");
    AcApStatusBar bar;
    struct Step
    {
        const char* what;
        // The lambdas capture nothing, which lets them convert to this plain function pointer; the
        // bar and panes must come in as arguments.
        bool (*run)(AcApStatusBar&, AcPane&, AcPane&, AcPane&, AcPane&);
        bool result;
        std::wstring panes;
    };
    // Order matters here. Insert(4) fails with three panes present, whereas the last step's
    // Insert(1) succeeds with one pane, as an index equal to the count appends. Refused calls
    // leave the order unchanged.
    const Step steps[] = {
        {"add a", [](AcApStatusBar& s, AcPane& a, AcPane&, AcPane&, AcPane&) { return s.Add(&a) != 0; }, true,
         L"a"},
        {"add b", [](AcApStatusBar& s, AcPane&, AcPane& b, AcPane&, AcPane&) { return s.Add(&b) != 0; }, true,
         L"a,b"},
        {"insert c at 0",
         [](AcApStatusBar& s, AcPane&, AcPane&, AcPane& c, AcPane&) { return s.Insert(0, &c) != 0; }, true,
         L"c,a,b"},
        {"insert d past the end",
         [](AcApStatusBar& s, AcPane&, AcPane&, AcPane&, AcPane& d) { return s.Insert(4, &d) != 0; }, false,
         L"c,a,b"},
        {"add a twice", [](AcApStatusBar& s, AcPane& a, AcPane&, AcPane&, AcPane&) { return s.Add(&a) != 0; },
         false, L"c,a,b"},
        {"add null", [](AcApStatusBar& s, AcPane&, AcPane&, AcPane&, AcPane&) { return s.Add(nullptr) != 0; },
         false, L"c,a,b"},
        {"remove at 0", [](AcApStatusBar& s, AcPane&, AcPane&, AcPane&, AcPane&) { return s.Remove(0) != 0; },
         true, L"a,b"},
        {"remove at 5", [](AcApStatusBar& s, AcPane&, AcPane&, AcPane&, AcPane&) { return s.Remove(5) != 0; },
         false, L"a,b"},
        {"remove b", [](AcApStatusBar& s, AcPane&, AcPane& b, AcPane&, AcPane&) { return s.Remove(&b) != 0; },
         true, L"a"},
        {"insert d at the end",
         [](AcApStatusBar& s, AcPane&, AcPane&, AcPane&, AcPane& d) { return s.Insert(1, &d) != 0; }, true,
         L"a,d"},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(step.run(bar, a, b, c, d), step.result) << step.what;
        EXPECT_EQ(Texts(bar), step.panes) << step.what;
    }
    // The bar ends as "a,d": d is at index 1, the removed c has no index, and 2 is one past the
    // end.
    EXPECT_EQ(bar.GetIndex(&d), 1);
    EXPECT_EQ(bar.GetIndex(&c), -1);
    EXPECT_EQ(bar.GetPane(2), nullptr);
    // A removed pane is still the caller's, whole.
    EXPECT_EQ(c.GetText(), L"c");
}

} // namespace
