#pragma once
// The maker's exception guard. A guarded command catches what its body throws and hands it here:
//
//     try { CVQTryCatch::Instance(); Body(); }
//     catch (...) {
//         EXCEPTION_POINTERS info = CVQTryCatch::CurrentException();
//         if (CVQTryCatch::Instance()->ExceptFun(&info, nullptr) != EXCEPTION_EXECUTE_HANDLER)
//             throw;
//     }
//
// ExceptFun writes the exception to the error log, writes the crash information file (system
// information, the recent commands, then the registered project-information function), runs the given
// callback, then the registered close-application function, and answers "handled".
// The information file is "<error-log folder>\VQCrashInfo.txt".

#include "base/String.h"
#include "base/WinTypes.h"

#include <exception>

#ifndef EXCEPTION_EXECUTE_HANDLER
#define EXCEPTION_EXECUTE_HANDLER 1
#define EXCEPTION_CONTINUE_SEARCH 0
#define EXCEPTION_CONTINUE_EXECUTION (-1)
#endif

// What a guarded entry knows of a caught exception: the exception object itself.
struct EXCEPTION_POINTERS
{
    std::exception_ptr exception;
};

class CVQTryCatch
{
public:
    using CloseAppFun = void (*)();
    using CreateInfoFileFun = void (*)(CString);

    static CVQTryCatch* Instance();
    static void Release();
    // The exception being handled, for use inside a catch block.
    static EXCEPTION_POINTERS CurrentException();
    // The text of an exception: what() for a std::exception, a fixed text otherwise.
    static CString DescribeException(const EXCEPTION_POINTERS* info);

    // The filter verdict: EXCEPTION_EXECUTE_HANDLER once the exception is reported; with no exception
    // information, EXCEPTION_CONTINUE_SEARCH. A second exception raised while one is being reported is
    // passed on rather than reported again.
    int ExceptFun(EXCEPTION_POINTERS* info, void (*callback)());

    void RegCloseAppFun(CloseAppFun fun) { m_closeApp = fun; }
    void UnRegCloseAppFun() { m_closeApp = nullptr; }
    CloseAppFun GetCloseAppFun() const { return m_closeApp; }
    void RegCreateInfoFile_ProjectInfoFun(CreateInfoFileFun fun) { m_createInfoFile = fun; }
    void UnRegCreateInfoFile_ProjectInfoFun() { m_createInfoFile = nullptr; }
    CreateInfoFileFun GetCreateInfoFile_ProjectInfoFun() const { return m_createInfoFile; }

    // The information file: opened for appending, then written line by line, then closed. The
    // project-information function is called with the path once the guard has written its part; it
    // opens the file with OpenInfoFile, writes through WriteInfo and closes it.
    BOOL OpenInfoFile(const CString& path);
    void CloseInfoFile();
    BOOL IsInfoFileOpen() const { return !m_infoFile.IsEmpty(); }
    BOOL WriteInfo(const CString& text);
    // A separator line.
    BOOL SplitInfo();
    BOOL EmptyLine();

    // The system information log: product, version, host and folders.
    BOOL CreateSystemInfoFile(const CString& path);
    // The same with the run mode and the cloud-access folder, for run mode 4.
    BOOL CreateSystemInfoFileV2(const CString& path);

    static CString GetInfoFilePath();

private:
    CVQTryCatch() = default;

    BOOL WriteSystemInfo(bool extended);

    CloseAppFun m_closeApp = nullptr;
    CreateInfoFileFun m_createInfoFile = nullptr;
    CString m_infoFile;
    bool m_reporting = false;
};
