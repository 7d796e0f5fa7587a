#include "maker/base/VQTryCatch.h"

#include "maker/base/MakerFiles.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqMfcFun.h"
#include "maker/context/ProjectVar.h"
#include "maker/log/ErrLog.h"
#include "maker/log/VQError.h"
#include "maker/soft/SoftShowTextInfoOpr.h"
#include "maker/soft/VQStartArx_Fun.h"
#include "maker/ui/SL_UIFunction.h"
#include "win32/Windows.h"

namespace {

CVQTryCatch* g_instance = nullptr;

const wchar_t kSplitLine[] = L"----------------------------------------\r\n";

} // namespace

CVQTryCatch* CVQTryCatch::Instance()
{
    if (!g_instance) {
        g_instance = new CVQTryCatch;
        CVQMemoryManager::AddMemoryInfo(g_instance, __FILE__, __LINE__);
    }
    return g_instance;
}

void CVQTryCatch::Release()
{
    MvDelete(g_instance);
}

EXCEPTION_POINTERS CVQTryCatch::CurrentException()
{
    return EXCEPTION_POINTERS{std::current_exception()};
}

CString CVQTryCatch::DescribeException(const EXCEPTION_POINTERS* info)
{
    if (!info || !info->exception)
        return L"no exception";
    try {
        std::rethrow_exception(info->exception);
    } catch (const std::exception& error) {
        return CString::FromUtf8(error.what());
    } catch (...) {
        return L"unknown exception";
    }
}

CString CVQTryCatch::GetInfoFilePath()
{
    return VqCls::oth::CErrLog::Instance()->GetErrorLogDir() + L"\\VQCrashInfo.txt";
}

int CVQTryCatch::ExceptFun(EXCEPTION_POINTERS* info, void (*callback)())
{
    if (!info || !info->exception)
        return EXCEPTION_CONTINUE_SEARCH;
    if (m_reporting)
        return EXCEPTION_CONTINUE_SEARCH;
    m_reporting = true;

    const CString what = DescribeException(info);
    VQERROR::PrintInfo(L"命令异常: " + what, 10000);

    const CString infoFile = GetInfoFilePath();
    if (OpenInfoFile(infoFile)) {
        WriteInfo(L"异常时间 : " + maker::NowText(true) + L"\r\n");
        WriteInfo(L"异常信息 : " + what + L"\r\n");
        SplitInfo();
        WriteSystemInfo(false);
        CStringArray commands;
        VqCls::oth::CErrLog::Instance()->GetCurCmdMsgs(commands);
        WriteInfo(L"最近命令\r\n");
        SplitInfo();
        for (const CString& command : commands)
            WriteInfo(L"\t" + command + L"\r\n");
        EmptyLine();
        CloseInfoFile();
    }
    // The project writes its own part of the information file; it may raise again, which must not stop
    // the application from being closed.
    try {
        if (m_createInfoFile)
            m_createInfoFile(infoFile);
    } catch (...) {
        VQERROR::PrintInfo(L"写工程信息时再次异常", 10000);
    }
    CloseInfoFile();
    try {
        if (callback)
            callback();
        if (m_closeApp)
            m_closeApp();
    } catch (...) {
        VQERROR::PrintInfo(L"关闭程序时再次异常", 10000);
    }
    m_reporting = false;
    return EXCEPTION_EXECUTE_HANDLER;
}

BOOL CVQTryCatch::OpenInfoFile(const CString& path)
{
    if (path.IsEmpty())
        return FALSE;
    if (!maker::AppendUtf8(path, std::string()))
        return FALSE;
    m_infoFile = path;
    return TRUE;
}

void CVQTryCatch::CloseInfoFile()
{
    m_infoFile.Empty();
}

BOOL CVQTryCatch::WriteInfo(const CString& text)
{
    if (m_infoFile.IsEmpty())
        return FALSE;
    return maker::AppendUtf8(m_infoFile, text.ToUtf8()) ? TRUE : FALSE;
}

BOOL CVQTryCatch::SplitInfo()
{
    return WriteInfo(kSplitLine);
}

BOOL CVQTryCatch::EmptyLine()
{
    return WriteInfo(L"\r\n");
}

BOOL CVQTryCatch::WriteSystemInfo(bool extended)
{
    WriteInfo(L"系统信息\r\n");
    SplitInfo();
    WriteInfo(L"\t软件名称 : " + CSoftShowTextInfoOpr::GetSimSoftName() + L"\r\n");
    WriteInfo(L"\t软件版本 : " + SL_UIFunction::GetSoftVersion(1) + L"\r\n");
    WriteInfo(L"\t模块路径 : " + CVQStartArx_Fun::GetLastLoadArxPath() + L"\r\n");
    WriteInfo(L"\t系统目录 : " + VqMfc::Fun::GetSysDataPath() + L"\r\n");
    if (extended) {
        WriteInfo(FormatString(L"\t运行模式 : %d\r\n", CProjectVar::GetRunMode()));
        WriteInfo(L"\t云端目录 : " + VqMfc::Fun::GetSysDataPath() + L"\\CLOUDACCESS\r\n");
    }
    return EmptyLine();
}

BOOL CVQTryCatch::CreateSystemInfoFile(const CString& path)
{
    const CString kept = m_infoFile;
    if (!OpenInfoFile(path))
        return FALSE;
    WriteInfo(L"记录时间 : " + maker::NowText(false) + L"\r\n");
    const BOOL ok = WriteSystemInfo(false);
    m_infoFile = kept;
    return ok;
}

BOOL CVQTryCatch::CreateSystemInfoFileV2(const CString& path)
{
    const CString kept = m_infoFile;
    if (!OpenInfoFile(path))
        return FALSE;
    WriteInfo(L"记录时间 : " + maker::NowText(false) + L"\r\n");
    const BOOL ok = WriteSystemInfo(true);
    m_infoFile = kept;
    return ok;
}
