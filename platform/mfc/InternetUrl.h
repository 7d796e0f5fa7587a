#pragma once
// AfxParseURL: the class library's split of an Internet address into service, server, object and port.

#include "base/String.h"
#include "net/WinInet.h"

#define AFX_INET_SERVICE_UNK 0x1000u
#define AFX_INET_SERVICE_HTTP 0x1003u
#define AFX_INET_SERVICE_HTTPS 0x1004u

// Nonzero for an http or https address with a server: the object is the path and query ("/" when
// none), the port the one written or the scheme's own. An IPv6 server is given without its brackets.
BOOL AfxParseURL(LPCTSTR url, DWORD& serviceType, CString& server, CString& object, INTERNET_PORT& port);
