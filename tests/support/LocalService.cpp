#include "support/LocalService.h"

#include "base/String.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace mvtest {

LocalService::LocalService(const std::filesystem::path& root, const std::string& host) : m_host(host)
{
    const std::filesystem::path portFile = root / ".mvservice-port";
    std::filesystem::remove(portFile);
    CString command = CString::FromUtf8("\"" MV_BIN_DIR "/mvservice\" --root \"" + root.string() + "\" --host " +
                                        host + " --port-file \"" + portFile.string() + "\"");
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
        ADD_FAILURE() << "mvservice did not start";
        return;
    }
    CloseHandle(started.hThread);
    m_process = started.hProcess;
    // It writes its port once it listens; a service that ends first has failed.
    for (int round = 0; round < 500; ++round) {
        std::ifstream in(portFile);
        if (in >> m_port && m_port > 0)
            return;
        if (WaitForSingleObject(m_process, 20) == WAIT_OBJECT_0)
            break;
    }
    m_port = 0;
    ADD_FAILURE() << "mvservice did not listen on " << host;
}

LocalService::~LocalService()
{
    Stop();
}

void LocalService::Stop()
{
    if (!m_process)
        return;
    TerminateProcess(m_process, 0);
    WaitForSingleObject(m_process, INFINITE);
    CloseHandle(m_process);
    m_process = nullptr;
}

std::string LocalService::Url(const std::string& path) const
{
    const std::string host = m_host.find(':') != std::string::npos ? "[" + m_host + "]" : m_host;
    return "http://" + host + ":" + std::to_string(m_port) + path;
}

std::wstring LocalService::WideUrl(const std::string& path) const
{
    return CString::FromUtf8(Url(path)).str();
}

} // namespace mvtest
