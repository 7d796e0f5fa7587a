#pragma once
// CIEProxy: the proxy the current user switched on in the system's Internet settings, for the socket
// HTTP client.

#include "mfc/Afx.h"

class CIEProxy
{
public:
    // 1 with host and port when a proxy is on and its server text names a host and a port, else 0 (host
    // and port untouched). A per-protocol server text ("http=h:p;https=h:p") gives its http entry. Safe
    // on any thread: a key that cannot be read is logged, never shown.
    int GetIEProxy(CString& host, int& port);
};
