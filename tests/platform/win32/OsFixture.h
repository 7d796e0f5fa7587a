#pragma once
// A fresh temporary folder that is also the host's home folder for one test, and a helper that runs
// code in a forked child process the test talks to through pipes.

#include "support/TempFolder.h"

#include "base/String.h"
#include "win32/Platform.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace mvtest {

class OsFixture : public ::testing::Test
{
protected:
    OsFixture() : m_previousHome(mvplatform::GetHomeFolder())
    {
        std::filesystem::create_directories(Home());
        mvplatform::SetHomeFolder(CString::FromUtf8(Home().string()));
    }
    ~OsFixture() override { mvplatform::SetHomeFolder(m_previousHome); }

    std::filesystem::path Home() const { return m_temp.Path() / "home"; }
    std::filesystem::path Dir() const { return m_temp.Path(); }
    // A path under the folder in the module's spelling (backslashes).
    CString Win(const std::string& relative) const
    {
        CString path = CString(m_temp.WinPath().c_str()) + L"\\" + CString::FromUtf8(relative);
        path.Replace(L'/', L'\\');
        return path;
    }
    std::string Posix(const std::string& relative) const { return (m_temp.Path() / relative).string(); }

    static void WriteBytes(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream out;
        out << in.rdbuf();
        return out.str();
    }

private:
    TempFolder m_temp;
    CString m_previousHome;
};

// A child process running body(toParent, fromParent); it ends with _exit(body's result) so nothing of
// the test program's own teardown runs twice.
class ChildProcess
{
public:
    explicit ChildProcess(const std::function<int(int toParent, int fromParent)>& body)
    {
        int up[2];
        int down[2];
        if (::pipe(up) != 0 || ::pipe(down) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(up[0]);
            ::close(down[1]);
            ::_exit(body(up[1], down[0]));
        }
        ::close(up[1]);
        ::close(down[0]);
        m_fromChild = up[0];
        m_toChild = down[1];
    }
    ~ChildProcess()
    {
        if (m_pid > 0 && !m_waited) {
            ::kill(m_pid, SIGKILL);
            Wait();
        }
        if (m_fromChild >= 0)
            ::close(m_fromChild);
        if (m_toChild >= 0)
            ::close(m_toChild);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return m_pid; }
    // One byte from the child: true when it sent one.
    bool Receive()
    {
        char byte = 0;
        return ::read(m_fromChild, &byte, 1) == 1;
    }
    void Send() { Write(m_toChild); }
    // The child's exit status, -1 when it did not exit normally.
    int Wait()
    {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_waited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void Kill()
    {
        ::kill(m_pid, SIGKILL);
        Wait();
    }

    static void Write(int fd)
    {
        const char byte = 1;
        const ssize_t written = ::write(fd, &byte, 1);
        (void)written;
    }
    static bool Read(int fd)
    {
        char byte = 0;
        return ::read(fd, &byte, 1) == 1;
    }

private:
    pid_t m_pid = -1;
    int m_fromChild = -1;
    int m_toChild = -1;
    bool m_waited = false;
};

} // namespace mvtest
