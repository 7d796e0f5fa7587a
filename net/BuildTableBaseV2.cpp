/*
 * Runs the check, drop and build sequence for a report table and makes and parses the handles
 * stored in its lines. Build() drives the sequence through virtual methods that derived builders
 * fill in, and turns their exceptions into log entries. The check and the drop each open the
 * report database themselves through GetReportDbPath(). The join and split helpers mirror each
 * other, so a change to the escaping on one side must be made on the other.
 */
#include "net/BuildTableBaseV2.h"

#include "maker/data/ConnectManager.h"
#include "maker/log/VQError.h"

#include <exception>
#include <initializer_list>
#include <vector>

const CString CBuildTableBaseV2::m_strSpliter = L"##";
int CBuildTableBaseV2::m_bBuildCloudReport = 0;

namespace {

// Puts a backslash before each "#" and each backslash: "a##b" becomes "a\#\#b", which no longer
// contains the separator.
CString EscapePart(const CString& part)
{
    CString escaped;
    for (int i = 0; i < part.GetLength(); ++i) {
        const wchar_t c = part[i];
        if (c == L'#' || c == L'\\')
            escaped += L'\\';
        escaped += c;
    }
    return escaped;
}

// Only the first part is compared with "error"; the same word in a later part is joined like other
// text. The list must not be empty, because its first element is read unconditionally.
CString JoinHandle(std::initializer_list<const CString*> parts)
{
    if ((*parts.begin())->CompareNoCase(L"error") == 0)
        return CString();
    CString handle;
    bool first = true;
    for (const CString* part : parts) {
        if (!first)
            handle += CBuildTableBaseV2::m_strSpliter;
        handle += EscapePart(*part);
        first = false;
    }
    return handle;
}

// The parts between unescaped "##", with their escapes taken off.
std::vector<CString> SplitParts(const CString& handle)
{
    // Starting with one empty part means an empty handle gives one part, not zero, and a trailing
    // "##" gives an empty last part.
    std::vector<CString> parts(1);
    for (int i = 0; i < handle.GetLength(); ++i) {
        const wchar_t c = handle[i];
        // The escape is tested before the separator, so an escaped "#" is copied and skipped
        // before it can count as half of a "##". A backslash at the very end has nothing to escape
        // and is kept as text.
        if (c == L'\\' && i + 1 < handle.GetLength()) {
            parts.back() += handle[++i];
        } else if (c == L'#' && i + 1 < handle.GetLength() && handle[i + 1] == L'#') {
            parts.emplace_back();
            ++i;
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

} // namespace

// The object's own connection is in memory; the report file is opened by separate CReportDBBase
// objects on GetReportDbPath().
CBuildTableBaseV2::CBuildTableBaseV2() : CReportDBBase(L":memory:") {}

void CBuildTableBaseV2::Build()
{
    try {
        if (IsNeedBuildTables()) {
            DropTables();
            BuildTables();
        }
    } catch (const std::exception& error) {
        VQERROR::PrintInfo(L"报表数据表未能生成: " + CString::FromUtf8(error.what()), 1000);
        RollBack();
        GetDefaultDB()->Close();
    } catch (...) {
        VQERROR::PrintInfo(L"报表数据表未能生成", 1000);
        RollBack();
        GetDefaultDB()->Close();
    }
}

void CBuildTableBaseV2::DropTables()
{
    CReportDBBase db(GetReportDbPath());
    DropTablesIn(db);
}

BOOL CBuildTableBaseV2::IsNeedBuildTables()
{
    CReportDBBase db(GetReportDbPath());
    return IsNeedBuildTablesIn(db);
}

// Worked out afresh on each call, so the project folder and m_bBuildCloudReport must stay the same
// from the check to the end of the build, or the steps would work on different files.
CString CBuildTableBaseV2::GetReportDbPath()
{
    const CString fileDir = CConnectManager::Instance()->GetFileDir(0);
    return fileDir + (m_bBuildCloudReport ? L"\\report_cloud.vqdb" : L"\\report.vqdb");
}

CString CBuildTableBaseV2::GetProjectDbPath()
{
    return CConnectManager::Instance()->GetFilePath(0);
}

CString CBuildTableBaseV2::BuildHandle(const CString& floor, const CString& comType, const CString& part3,
                                       const CString& components)
{
    return JoinHandle({&floor, &comType, &part3, &components});
}

CString CBuildTableBaseV2::BuildHandleV2(const CString& floor, const CString& comType, const CString& part3,
                                         const CString& components, const CString& part5)
{
    return JoinHandle({&floor, &comType, &part3, &components, &part5});
}

void CBuildTableBaseV2::SplitHandle(const CString& handle, CString& floor, CString& comType, CString& part3,
                                    CString& components)
{
    // Four parts are what BuildHandle makes, five what BuildHandleV2 makes: both lead back to their components.
    const std::vector<CString> parts = SplitParts(handle);
    // "3##12##A##7;9" has four parts and is taken; "3##12" has two, and the caller's strings stay
    // untouched.
    if (parts.size() != 4 && parts.size() != 5)
        return;
    floor = parts[0];
    comType = parts[1];
    part3 = parts[2];
    components = parts[3];
}
