#pragma once
// A clean host for each test: the command line's transcript captured, no queued input, no drawings
// left open, and the command groups the test registered removed again.

#include "arx/Arx.h"
#include "arx/ArxHost.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mvtest {

class ArxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mvarx::ResetCommandLine();
        mvarx::SetTranscriptWriter([this](const CString& text) { transcript += text.str(); });
        m_ui.SetCancelWhenExhausted(true);
        mvplatform::SetUiDriver(&m_ui);
    }

    void TearDown() override
    {
        acDocManager->closeAll();
        for (const std::wstring& group : m_groups)
            acedRegCmds->removeGroup(group.c_str());
        mvplatform::SetUiDriver(nullptr);
        mvarx::SetTranscriptWriter(nullptr);
        mvarx::ResetCommandLine();
    }

    void AddCommand(const wchar_t* group, const wchar_t* name, AcRxFunctionPtr handler, int flags = 3)
    {
        ASSERT_EQ(acedRegCmds->addCommand(group, name, name, flags, handler), Acad::eOk);
        m_groups.push_back(group);
    }

    bool TranscriptHas(const std::wstring& text) const { return transcript.find(text) != std::wstring::npos; }

    std::wstring transcript;
    mvplatform::ScriptedUiDriver m_ui;

private:
    std::vector<std::wstring> m_groups;
};

} // namespace mvtest
