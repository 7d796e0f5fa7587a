#pragma once
// The local service (mvservice) started for one test on a free loopback port, serving a folder the test
// fills, and ended through the process handle kept from its start.

#include "win32/Windows.h"

#include <filesystem>
#include <string>

namespace mvtest {

class LocalService
{
public:
    // Starts the service on the folder; host "127.0.0.1" or "::1". Fails the test when it does not listen.
    explicit LocalService(const std::filesystem::path& root, const std::string& host = "127.0.0.1");
    ~LocalService();
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    bool IsListening() const { return m_port > 0; }
    int Port() const { return m_port; }
    // "http://127.0.0.1:PORT" + path (IPv6 hosts in brackets).
    std::string Url(const std::string& path) const;
    std::wstring WideUrl(const std::string& path) const;
    // Ends the service now; the destructor then has nothing left to do.
    void Stop();

private:
    std::string m_host;
    int m_port = 0;
    HANDLE m_process = nullptr;
};

} // namespace mvtest
