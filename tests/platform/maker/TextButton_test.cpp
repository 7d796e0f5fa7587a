// The maker's text button: owner-drawn once bound to its window, in the main colour of its state, and back to
// its normal colour once the pointer has left it.

#include "maker/ui/TextButton.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kNormal = RGB(255, 255, 255);
constexpr COLORREF kHover = RGB(255, 0, 0);

class TextButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            m_host.CreateEx(0, nullptr, L"host", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
        // As a dialog binds its template's button.
        const HWND button =
            ::CreateWindowEx(0, L"Button", L"×", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 50, 30,
                             m_host.GetSafeHwnd(), reinterpret_cast<HMENU>(340), nullptr, nullptr);
        ASSERT_TRUE(m_button.SubclassWindow(button));
        m_button.SetMainNormalClr(kNormal);
        m_button.SetMainHoverClr(kHover);
        m_button.SetMainActiveClr(kHover);
        m_button.SetMainEdgeClr(kNormal);
    }
    void TearDown() override
    {
        m_button.DestroyWindow();
        m_host.DestroyWindow();
    }

    // The pointer moves over a window as the mouse moves it: through the message queue.
    void MoveOver(CWnd& window)
    {
        ::PostMessage(window.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
        mvplatform::PumpMessages();
        mvplatform::PumpMessages();
    }
    // A point of the face away from the centred caption.
    COLORREF Face() const { return mvplatform::RenderWindowToImage(m_button.GetSafeHwnd()).At(3, 3); }

    CWnd m_host;
    CTextButton m_button;
};

TEST_F(TextButtonTest, IsOwnerDrawnOnceSubclassed)
{
    EXPECT_EQ(static_cast<UINT>(m_button.GetStyle()) & BS_TYPEMASK, static_cast<UINT>(BS_OWNERDRAW));
}

TEST_F(TextButtonTest, TakesItsHoverColourUnderThePointerAndLosesItWhenThePointerLeaves)
{
    EXPECT_EQ(Face(), kNormal);
    MoveOver(m_button);
    EXPECT_TRUE(m_button.IsHover());
    EXPECT_EQ(Face(), kHover);
    MoveOver(m_host);
    EXPECT_FALSE(m_button.IsHover());
    EXPECT_EQ(Face(), kNormal);
}

} // namespace
