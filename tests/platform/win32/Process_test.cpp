/*
 * Starts real programs, threads and shell requests through the Windows calls and checks what they
 * leave behind: exit codes, output files, error codes and the shell log. Programs are small shell
 * scripts written into the test's temporary folder under .exe names, and their output goes to
 * files there for the test to read back. A test waits on the process handle before it reads such a
 * file or an exit code, since the child runs on its own. The command-line cases need no files or
 * processes and only split strings.
 */
#include "OsFixture.h"
#include "support/CaseName.h"

#include "win32/Windows.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using mvtest::OsFixture;

struct SplitCase
{
    const char* name;
    const wchar_t* line;
    std::vector<std::wstring> arguments;
};

// Splitting touches no files, so this fixture does without the temporary folder and home folder of
// OsFixture.
class CommandLineTest : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(CommandLineTest, SplitsWithTheRuntimeRules)
{
    std::vector<std::wstring> got;
    // Each argument is copied into a std::wstring so that the whole list can be compared with the
    // expected one in a single check.
    for (const CString& argument : mvplatform::SplitCommandLine(GetParam().line))
        got.push_back(argument.str());
    EXPECT_EQ(got, GetParam().arguments);
}

// Backslashes count as escapes only in front of a quote. Two and a quote, as in a\\"b c", give one
// backslash and open a quoted part, so the argument is a\b c. Three and a quote, as in a\\\"b,
// give one backslash and a literal quote. Without a quote after them, as in C:\a\b\, they stay as
// they are. An empty quoted part still counts as an argument, but an empty line gives none.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(
        SplitCase{"Plain", L"prog a b", {L"prog", L"a", L"b"}},
        SplitCase{"ExtraSpacesAndTabs", L"  prog   a\tb  ", {L"prog", L"a", L"b"}},
        SplitCase{"QuotedWithSpaces",
                  L"\"C:\\Program Files\\x.exe\" \"two words\"",
                  {L"C:\\Program Files\\x.exe", L"two words"}},
        SplitCase{"TrailingBackslash", L"C:\\dir\\p.exe C:\\a\\b\\", {L"C:\\dir\\p.exe", L"C:\\a\\b\\"}},
        SplitCase{"EscapedQuote", L"p \"a\\\"b\"", {L"p", L"a\"b"}},
        SplitCase{"DoubledBackslashBeforeQuote", L"p a\\\\\"b c\"", {L"p", L"a\\b c"}},
        SplitCase{"OddBackslashesBeforeQuote", L"p a\\\\\\\"b", {L"p", L"a\\\"b"}},
        SplitCase{"EmptyQuoted", L"p \"\"", {L"p", L""}},
        SplitCase{"DoubledQuoteInQuotes", L"p \"a\"\"b\"", {L"p", L"a\"b"}},
        SplitCase{"Chinese", L"p 项目 \"工程 一\"", {L"p", L"项目", L"工程 一"}},
        SplitCase{"Empty", L"", {}}),
    mvtest::CaseName{});

class ProcessTest : public OsFixture
{
protected:
    // A small program: a shell script, as the companion programs are real executables.
    CString Script(const std::string& name, const std::string& body)
    {
        // The first line names the interpreter and the 0755 mode makes the file executable.
        // Without the mode the start is refused, as MissingProgramFails shows with plain.exe.
        const std::string path = Posix(name);
        WriteBytes(path, "#!/bin/sh\n" + body + "\n");
        ::chmod(path.c_str(), 0755);
        return Win(name);
    }
    static DWORD RunToEnd(const CString& commandLine, const wchar_t* folder = nullptr)
    {
        // CreateProcessW takes a writable command line, so the text is copied into a string of its
        // own.
        std::wstring line = commandLine.str();
        STARTUPINFOW startup;
        PROCESS_INFORMATION info;
        // A failed start returns 0xDEAD, which no script here can return, since a shell exit
        // status fits in 8 bits.
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &startup,
                            &info))
            return 0xDEAD;
        // The wait must come before the exit code is read, because a process still running reports
        // STILL_ACTIVE.
        EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
        DWORD code = 0;
        EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
        return code;
    }
    std::vector<std::string> ShellLog() const
    {
        std::vector<std::string> lines;
        std::string text = ReadBytes(mvplatform::GetShellLogPath().ToUtf8());
        // A line without a newline at its end is still taken: find gives npos, substr stops at the
        // end of the text and start moves to its size. A final newline adds no empty line.
        for (size_t start = 0; start < text.size();) {
            const size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end - start));
            start = end == std::string::npos ? text.size() : end + 1;
        }
        return lines;
    }
};

TEST_F(ProcessTest, RunsAProgramAndGetsItsExitCode)
{
    // The script writes beside itself through its own path in $0, so the result does not depend on
    // the folder it was started in. The bar between $1 and $2 shows that "a b" arrived as one
    // argument.
    const CString tool = Script("Tool.exe", "echo \"$1|$2\" > \"$(dirname \"$0\")/out.txt\"; exit 3");
    // Found without its ".exe", in another case, and given Windows-quoted arguments.
    EXPECT_EQ(RunToEnd(L"\"" + Win("TOOL") + L"\" \"a b\" c"), 3u);
    EXPECT_EQ(ReadBytes(Posix("out.txt")), "a b|c\n");
}

TEST_F(ProcessTest, StartsInTheFolderGiven)
{
    // The folder is created as Work but asked for as work, so the starting folder too must be
    // matched without regard to case.
    std::filesystem::create_directories(Posix("Work"));
    Script("pwd.exe", "pwd > here.txt");
    EXPECT_EQ(RunToEnd(L"\"" + Win("pwd.exe") + L"\"", Win("work")), 0u);
    EXPECT_TRUE(std::filesystem::exists(Posix("Work/here.txt")));
}

TEST_F(ProcessTest, MissingProgramFails)
{
    std::wstring line = (Win("none.exe") + L" x").str();
    STARTUPINFOW startup;
    PROCESS_INFORMATION info;
    EXPECT_FALSE(
        CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    // This file exists but was never given execute permission, so the error is access denied and
    // not file not found.
    WriteBytes(Posix("plain.exe"), "not a program");
    line = Win("plain.exe").str();
    EXPECT_FALSE(
        CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST_F(ProcessTest, TerminateEndsARunningProcessWithTheCodeGiven)
{
    // Thirty seconds is far longer than the checks below take, so the process is still running
    // when they expect STILL_ACTIVE and a timeout.
    std::wstring line = L"/bin/sleep 30";
    STARTUPINFOW startup;
    PROCESS_INFORMATION info;
    ASSERT_TRUE(
        CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 0), WAIT_TIMEOUT);
    wchar_t name[MAX_PATH];
    // A second handle to the same process, with its own access rights. Ending the process through
    // it must signal both handles, and all three handles are closed separately at the end.
    HANDLE opened = OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION, FALSE, info.dwProcessId);
    ASSERT_NE(opened, nullptr);
    ASSERT_GT(GetModuleBaseNameW(opened, nullptr, name, MAX_PATH), 0u);
    EXPECT_EQ(std::wstring(name), L"sleep");
    EXPECT_TRUE(TerminateProcess(opened, 7));
    EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(opened, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    EXPECT_EQ(code, 7u);
    for (HANDLE handle : {opened, info.hProcess, info.hThread})
        CloseHandle(handle);
}

TEST_F(ProcessTest, OpenProcessOfNoProcessFails)
{
    // The number lies far above the highest process id Linux hands out, so it cannot belong to a
    // running process.
    EXPECT_EQ(OpenProcess(PROCESS_TERMINATE, FALSE, 0x7FFFFFF0u), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(ProcessTest, ListsThisProcess)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    ASSERT_NE(snapshot, INVALID_HANDLE_VALUE);
    PROCESSENTRY32W entry;
    bool found = false;
    // The walk goes through the whole snapshot without stopping at the match. The flag then tells
    // a list without this process from one whose entry has wrong fields.
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == GetCurrentProcessId()) {
            found = true;
            EXPECT_EQ(entry.th32ParentProcessID, static_cast<DWORD>(::getppid()));
            wchar_t self[MAX_PATH];
            GetModuleFileNameW(nullptr, self, MAX_PATH);
            EXPECT_EQ(std::wstring(entry.szExeFile), std::wstring(PathFindFileNameW(self)));
        }
    }
    EXPECT_TRUE(found);
    CloseHandle(snapshot);
    std::vector<DWORD> ids(4096);
    DWORD bytes = 0;
    ASSERT_TRUE(EnumProcesses(ids.data(), static_cast<DWORD>(ids.size() * sizeof(DWORD)), &bytes));
    // EnumProcesses reports bytes, not entries: 40 bytes mean 10 ids of 4 bytes. The unused tail
    // is cut off so that the search sees only ids that were filled in.
    ids.resize(bytes / sizeof(DWORD));
    EXPECT_NE(std::find(ids.begin(), ids.end(), GetCurrentProcessId()), ids.end());
}

TEST_F(ProcessTest, ShellOpensFoldersAndDocumentsThroughTheLog)
{
    std::filesystem::create_directories(Posix("Project"));
    WriteBytes(Posix("Project/编制说明.rtf"), "{\\rtf1}");
    // ShellExecuteW reports success as a value above 32 and errors as small numbers, so its handle
    // result is compared as an integer.
    EXPECT_GT(reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"OPEN", Win("project"), nullptr, nullptr, 1)),
              32);
    EXPECT_GT(reinterpret_cast<INT_PTR>(
                  ShellExecuteW(nullptr, nullptr, Win("PROJECT\\编制说明.rtf"), L"", nullptr, 3)),
              32);
    EXPECT_GT(reinterpret_cast<INT_PTR>(
                  ShellExecuteW(nullptr, L"open", L"https://example.com/a?b=1", nullptr, nullptr, 5)),
              32);
    // A missing document returns the file-not-found code and adds no line to the log, which holds
    // just the three requests before it.
    EXPECT_EQ(
        reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, nullptr, Win("gone.rtf"), nullptr, nullptr, 1)),
        SE_ERR_FNF);
    // Each line is the verb, the target and a last field that is empty here, parted by tabs. The
    // verb keeps the caller's spelling and a null one becomes open. Paths appear as they are
    // spelled on disk, not as they were asked for, while the web address is passed on unchanged.
    EXPECT_EQ(ShellLog(), (std::vector<std::string>{"OPEN\t" + Posix("Project") + "\t",
                                                    "open\t" + Posix("Project/编制说明.rtf") + "\t",
                                                    "open\thttps://example.com/a?b=1\t"}));
}

TEST_F(ProcessTest, ShellRunsAnExecutable)
{
    const CString tool = Script("Report.exe", "echo \"$@\" > \"$(dirname \"$0\")/args.txt\"; exit 5");
    SHELLEXECUTEINFOW info;
    // The flag asks for the process handle back, which the caller then owns and must close.
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    // lpFile keeps only a pointer, so the string needs a variable that outlives the call.
    const CString file = Win("report.EXE");
    info.lpFile = file;
    info.lpParameters = L"-p \"x y\"";
    ASSERT_TRUE(ShellExecuteExW(&info));
    ASSERT_NE(info.hProcess, nullptr);
    EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(info.hProcess, &code);
    EXPECT_EQ(code, 5u);
    CloseHandle(info.hProcess);
    // The quotes are used up in splitting, so the script gets -p and x y, and echo joins them with
    // one space. An executable is run directly and leaves nothing in the shell log.
    EXPECT_EQ(ReadBytes(Posix("args.txt")), "-p x y\n");
    EXPECT_TRUE(ShellLog().empty());
}

// Thread body whose return value becomes the thread's exit code: 21 comes back as 42.
DWORD Twice(LPVOID parameter)
{
    return *static_cast<DWORD*>(parameter) * 2;
}

TEST(Thread, HandleSignalsWhenTheFunctionReturns)
{
    // The thread reads this local through a pointer, so the test must not return before the wait
    // below has ended.
    DWORD value = 21;
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, Twice, &value, 0, &id);
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(id, 0u);
    EXPECT_NE(id, GetCurrentThreadId());
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 42u);
    CloseHandle(thread);
}

TEST(SystemInfo, NativeArchitectureIsKnown)
{
    SYSTEM_INFO info;
    GetNativeSystemInfo(&info);
    EXPECT_GE(info.dwNumberOfProcessors, 1u);
    EXPECT_GE(info.dwPageSize, 4096u);
#if defined(__x86_64__)
    EXPECT_EQ(info.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_AMD64);
#endif
}

} // namespace
