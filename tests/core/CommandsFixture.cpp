#include "CommandsFixture.h"

#include "core/ProjectCommands.h"
#include "core/UIControl_Function.h"

#include "arx/ArxHost.h"

namespace mvtest {

void CommandsFixture::SetUp()
{
    ProductFixture::SetUp();
    CUIControl_Function::ClearAllCallBacks();
    ResetProjectCommandState();
}

void CommandsFixture::TearDown()
{
    CloseProject();
    mvarx::ClearQueuedInput();
    mvarx::ResetCommandLine();
    EndProduct();
    CUIControl_Function::ClearAllCallBacks();
}

} // namespace mvtest
