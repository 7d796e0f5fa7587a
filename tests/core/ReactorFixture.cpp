/*
 * Stands a simulated host up around each reactor test and hands the tests readable views of what
 * the tested code left behind. SetUp clears process-wide logs and installs the transcript writer
 * and UI driver before the main frame is made; TearDown closes documents, commands and bars while
 * that frame still stands. MakeDrawer has to run before AddDrawerRow, which writes into the bar it
 * made. Group names noted by AddCommand are what TearDown later removes from the command stack.
 */
#include "ReactorFixture.h"

#include "panels/ComponentBar_Control.h"
#include "panels/Morvane_Control.h"

#include "maker/context/SensorsAnalyticsOpr.h"
#include "maker/context/VQDrawBarInfoTable.h"
#include "maker/context/VqReactorManage.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/log/ErrLog.h"
#include "win32/Files.h"
#include "win32/Time.h"

#include <json/json.h>

#include <fstream>
#include <sstream>

namespace {

// A path that cannot be opened gives an empty vector, so a log that was never written reads as one
// without lines.
std::vector<std::string> ReadLines(const CString& path)
{
    std::vector<std::string> lines;
    std::ifstream in(mvplatform::ToPosixPath(path));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

void ReactorTest::SetUp()
{
    CoreFolderTest::SetUp();
    VqCls::oth::CErrLog::Instance()->SetErrorLogDir(CString());
    // The messages sit in a singleton that outlives the test, so lines of an earlier test would
    // otherwise turn up in CommandLog().
    VqCls::oth::CErrLog::Instance()->ClearCurCmdMsgs();
    CSensorsAnalyticsOpr::Release();
    CVqReactorManage::StartMdfReactorCtrl(false);
    mvplatform::Clock::SetManual(true);
    mvarx::ResetCommandLine();
    mvarx::SetTranscriptWriter([this](const CString& text) { transcript += text.str(); });
    ui.SetCancelWhenExhausted(true);
    mvplatform::SetUiDriver(&ui);
    mvarx::CreateAcadFrame();
}

void ReactorTest::TearDown()
{
    // Documents close first, while the frame, driver and transcript writer are still in place for
    // whatever closing them sets off.
    acDocManager->closeAll();
    for (const std::wstring& group : m_groups)
        acedRegCmds->removeGroup(group.c_str());
    if (CComponentBar_Control* bar = GetComponentBar()) {
        // The bar object may outlive its window, so the handle is checked before the window is
        // destroyed and the object is then released.
        if (::IsWindow(bar->GetSafeHwnd()))
            bar->DestroyWindow();
        DestroyComponentBar();
    }
    if (CMorvane_Control* bar = GetDrawerDockBar()) {
        if (::IsWindow(bar->GetSafeHwnd()))
            bar->DestroyWindow();
        DestroyDrawerDockBar();
    }
    mvarx::DestroyAcadFrame();
    // The driver and the writer both refer to this fixture, so the host has to let go of them
    // before the fixture is destroyed.
    mvplatform::SetUiDriver(nullptr);
    mvarx::SetTranscriptWriter(nullptr);
    mvarx::ResetCommandLine();
    mvplatform::Clock::SetManual(false);
    CSensorsAnalyticsOpr::Release();
    CoreFolderTest::TearDown();
}

void ReactorTest::MakeDrawer()
{
    // A failed ASSERT leaves this function only; the calling test runs on unless it checks for a
    // fatal failure.
    ASSERT_EQ(CreateDrawerDockBar(), 1);
    ASSERT_EQ(CreateComponentBar(), 1);
    GetDrawerDockBar()->GetDrawerDialog().GetDrawBarDataSet()->DeleteAllRows();
}

void ReactorTest::AddDrawerRow(const CString& command, int mode, int comType, const CString& alias)
{
    using Field = CVQDrawBarInfoTable::CFieldInfo;
    NDataModelDataSet* rows = GetDrawerDockBar()->GetDrawerDialog().GetDrawBarDataSet();
    const int row = rows->InsertRow();
    // The id follows from the row index: index 0 gives 200, index 3 gives 203.
    rows->SetAsInteger(Field::id, row, 200 + row);
    rows->SetAsString(Field::name, row, command);
    rows->SetAsString(Field::command, row, command);
    rows->SetAsString(Field::owncommand, row, alias);
    rows->SetAsInteger(Field::mode, row, mode);
    rows->SetAsInteger(Field::comtype, row, comType);
}

std::vector<std::wstring> ReactorTest::CommandLog() const
{
    CStringArray lines;
    VqCls::oth::CErrLog::Instance()->GetCurCmdMsgs(lines);
    std::vector<std::wstring> result;
    for (int i = 0; i < lines.GetSize(); ++i)
        result.push_back(lines[i].str());
    return result;
}

std::vector<std::wstring> ReactorTest::ErrorLog() const
{
    std::vector<std::wstring> result;
    for (const std::string& line : ReadLines(VqCls::oth::CErrLog::Instance()->GetErrorLogPath())) {
        // The text starts two characters after the first "] ", so "[x] a] b" yields "a] b". A line
        // without that mark is kept whole.
        const size_t level = line.find("] ");
        result.push_back(CString::FromUtf8(level == std::string::npos ? line : line.substr(level + 2)).str());
    }
    return result;
}

std::vector<std::pair<std::wstring, double>> ReactorTest::AnalyticsEvents() const
{
    std::vector<std::pair<std::wstring, double>> events;
    // Events still held in memory have to reach the file before it is read back.
    CSensorsAnalyticsOpr::Instance()->Flush();
    for (const std::string& line : ReadLines(CSensorsAnalyticsOpr::Instance()->GetEventLogPath())) {
        Json::Value event;
        std::istringstream in(line);
        Json::CharReaderBuilder reader;
        std::string errors;
        if (!Json::parseFromStream(reader, in, &event, &errors))
            continue;
        // jsoncpp reads a missing member as null, so an event without properties gives 0.0 here.
        events.emplace_back(CString::FromUtf8(event["event"].asString()).str(),
                            event["properties"][0]["value"].asDouble());
    }
    return events;
}

void ReactorTest::AddCommand(const wchar_t* group, const wchar_t* name, AcRxFunctionPtr handler, int flags)
{
    ASSERT_EQ(acedRegCmds->addCommand(group, name, name, flags, handler), Acad::eOk);
    // Reached only when the command was added, since a failed ASSERT returns first.
    m_groups.push_back(group);
}
