#pragma once
// A UI driver that works each dialog by a function, as a user at the screen would; every other
// interaction is cancelled.

#include "win32/UiDriver.h"

#include <functional>

namespace mvtest {

class HandDriver : public mvplatform::CancellingUiDriver
{
public:
    explicit HandDriver(std::function<void(mvplatform::UiDialog&)> hand) : m_hand(std::move(hand)) {}
    void RunDialog(mvplatform::UiDialog& dialog) override { m_hand(dialog); }

private:
    std::function<void(mvplatform::UiDialog&)> m_hand;
};

} // namespace mvtest
