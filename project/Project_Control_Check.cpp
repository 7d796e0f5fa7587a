// Project file checks, the check code [Project] PWD and the database integrity test with its backup.

#include "project/Project_Control.h"

#include "project/ProjectFolder.h"
#include "project/ProjectUi.h"

#include "maker/Maker.h"
#include "maker/data/Data.h"

int CProject_Control::ReadMainFileKeyOrEmpty(const wchar_t* key, CString& value)
{
    value.Empty();
    // A key the file does not hold is empty; only a main file that is not there is a failure.
    if (m_strProjectPath.IsEmpty() || !VqMfc::Fun::CheckFile(GetMainIniPath()))
        return 0;
    ReadMainFileInfo(L"Project", key, value);
    return 1;
}

int CProject_Control::CheckMainFile(int& bound, int mode)
{
    CString softCode;
    ReadMainFileInfo(L"Project", L"SoftCode", softCode);
    if (!CSoftLogicInfoOpr::CheckProjectSoftCode(softCode))
        return 0;
    CString createTime;
    if (!ReadMainFileInfo(L"Project", L"CreateTime", createTime)) {
        SL_UIFunction::sendErrorMsg(L"主文件读取失败!", GetLastError());
        ProjectUi::Message(L"主文件读取失败!");
        return 0;
    }
    bound = 1;
    return 1;
}

int CProject_Control::CheckProjectDwgFiles()
{
    auto refuse = [](const CString& text, DWORD code) {
        SL_UIFunction::sendErrorMsg(text, code);
        ProjectUi::Message(text);
        return 0;
    };
    const CString missing = L"没有找到文件:";
    // A drawing name that is no plain file name would lead out of the project folder: the project is damaged.
    const CString badName = L"工程已损坏，楼层图纸文件名无效:";
    const CString database = m_strProjectPath + L"\\project.vqdb";
    if (!VqMfc::Fun::CheckFile(database))
        return refuse(missing + database, 0);
    const CString allFloor = m_strProjectPath + L"\\AllFloor.Dwg";
    if (!VqMfc::Fun::CheckFile(allFloor))
        return refuse(missing + allFloor, 0);
    CString count;
    if (!ReadMainFileInfo(L"DwgInfo", L"DwgNum", count))
        return refuse(missing + L"主文件", 0);
    const int drawings = _wtoi(count);
    for (int i = 1; i <= drawings; ++i) {
        CString name;
        if (!ReadMainFileInfo(L"DwgInfo", FormatString(L"DwgPath%d", i), name))
            return refuse(L"主文件读取失败", GetLastError());
        if (!ProjectFolder::IsPlainFileName(name))
            return refuse(badName + name, 0);
        const CString path = m_strProjectPath + L"\\" + name;
        if (!VqMfc::Fun::CheckFile(path))
            return refuse(missing + path, 0);
    }
    CUIntArray floors;
    CAccessProject_FloorTable::GetFloorIdAry(floors);
    for (INT_PTR i = 0; i < floors.GetSize(); ++i) {
        CString name;
        if (CAccessProject_FloorTable::GetFloorDwgName(static_cast<int>(floors[i]), name) &&
            !ProjectFolder::IsPlainFileName(name))
            return refuse(badName + name, 0);
    }
    return 1;
}

int CProject_Control::ProjectRowText(CString& text)
{
    text.Format(L"%d|%d|", CProjectFloorOpr::GetRowCount(), CProjectComponentsOpr::GetRowCount());
    return 1;
}

namespace {

CString Md5Text(const CString& text)
{
    wchar_t* digest = VQDataEncodeFun::VQMD5::CreateMD5Code(text);
    if (!digest)
        return CString();
    CString result(digest);
    VQDataEncodeFun::VQMD5::FreeMD5Code(digest);
    return result;
}

} // namespace

int CProject_Control::CheckProjectPWDCode(int& match)
{
    CString text;
    ProjectRowText(text);
    int bound = 0;
    if (!CheckMainFile(bound, 1))
        return 0;
    if (bound) {
        CString password;
        if (!ReadMainFileKeyOrEmpty(L"ProjectPWD", password))
            return 0;
        text += password;
    }
    const CString digest = Md5Text(text);
    if (digest.IsEmpty())
        return 0;
    CString stored;
    if (!ReadMainFileInfo(L"Project", L"PWD", stored)) {
        ProjectUi::Message(L"工程打开失败!");
        return 0;
    }
    match = stored == digest ? 1 : 0;
    return 1;
}

// The code was made with the row counts of the last save, which are not kept: those near the counts of
// now are tried, the floors changing by a few at most and the components by any number up to twice
// those there are now and some thousands more.
bool CProject_Control::CheckCodeFitsStoredPassword()
{
    CString stored;
    CString password;
    if (!ReadMainFileInfo(L"Project", L"PWD", stored) || !ReadMainFileKeyOrEmpty(L"ProjectPWD", password))
        return false;
    constexpr int kFloorChange = 8;
    constexpr int kComponentSlack = 4096;
    const int floors = CProjectFloorOpr::GetRowCount();
    const int components = CProjectComponentsOpr::GetRowCount();
    const int mostComponents = 2 * components + kComponentSlack;
    // From the counts of now outwards, so that the usual few rows of difference are found at once.
    for (int floorStep = 0; floorStep <= 2 * kFloorChange; ++floorStep) {
        const int floorCount = floors + (floorStep % 2 ? -(floorStep + 1) / 2 : floorStep / 2);
        if (floorCount < 0)
            continue;
        for (int componentStep = 0; componentStep <= 2 * mostComponents; ++componentStep) {
            const int componentCount =
                components + (componentStep % 2 ? -(componentStep + 1) / 2 : componentStep / 2);
            if (componentCount < 0 || componentCount > mostComponents)
                continue;
            if (VQDataEncodeFun::VQMD5::GetMD5Text(FormatString(L"%d|%d|", floorCount, componentCount) +
                                                   password) == stored)
                return true;
        }
    }
    return false;
}

int CProject_Control::WriteProjectPWDCode(CString passwordDigest, int withPassword)
{
    CString text;
    ProjectRowText(text);
    if (withPassword)
        text += passwordDigest;
    const CString digest = Md5Text(text);
    if (!digest.IsEmpty() && WriteMainFileInfo(L"Project", L"PWD", digest))
        return 1;
    SL_UIFunction::sendErrorMsg(L"工程文件写入失败! 系统错误", GetLastError());
    ProjectUi::Message(L"工程文件写入失败!");
    return 0;
}

int CProject_Control::UpdateProjectPWDCode()
{
    CString password;
    if (!ReadMainFileKeyOrEmpty(L"ProjectPWD", password)) {
        SL_UIFunction::sendErrorMsg(L"主文件读取失败!", GetLastError());
        ProjectUi::Message(L"主文件读取失败!");
        return 0;
    }
    if (!WriteProjectPWDCode(password, 1)) {
        SL_UIFunction::sendErrorMsg(L"验证密码更新失败!", GetLastError());
        ProjectUi::Message(L"验证密码更新失败!");
        return 0;
    }
    return 1;
}

int CProject_Control::CheckDataBaseIntegrity(CString folder)
{
    CString throwError;
    ReadMainFileInfo(L"Project", L"ThrowError", throwError);
    if (throwError == L"1")
        return 1;
    CConnectManager* connections = CConnectManager::Instance();
    CConnectBase* connection = connections->GetConnectCtrl(0);
    if (!connection)
        return 0;
    if (connection->CheckHasBakDone())
        return 1;
    bool sound = false;
    {
        CProgressDlg_Control progress(
            CProgressDlg_Control::CProgressInfo(L"正在检查数据库文件的完整性,请稍候!"));
        sound = connections->CkeckProjectIntegrity();
    }
    if (sound) {
        if (connections->BackUpDataBase(0, folder + L"\\project.bak"))
            connection->HasBakDone();
    } else {
        ProjectUi::Message(L"数据库文件存在异常,请修复!");
    }
    SetDataBaseIniPath();
    CUICommonCallBack::CallSetProjectInfo(m_strProjectPath, m_strProjectName, m_strSoftTxt, 0);
    return 1;
}
