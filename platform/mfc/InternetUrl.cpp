#include "mfc/InternetUrl.h"

#include <cwchar>

BOOL AfxParseURL(LPCTSTR url, DWORD& serviceType, CString& server, CString& object, INTERNET_PORT& port)
{
    serviceType = AFX_INET_SERVICE_UNK;
    const CString text = CString(url).Trim();
    const int schemeEnd = text.Find(L"://");
    if (schemeEnd <= 0)
        return FALSE;
    const CString scheme = text.Left(schemeEnd);
    if (scheme.CompareNoCase(L"http") == 0) {
        serviceType = AFX_INET_SERVICE_HTTP;
        port = INTERNET_DEFAULT_HTTP_PORT;
    } else if (scheme.CompareNoCase(L"https") == 0) {
        serviceType = AFX_INET_SERVICE_HTTPS;
        port = INTERNET_DEFAULT_HTTPS_PORT;
    } else {
        return FALSE;
    }
    const CString rest = text.Mid(schemeEnd + 3);
    const int slash = rest.FindOneOf(L"/?");
    CString hostPart = slash < 0 ? rest : rest.Left(slash);
    object = slash < 0 ? CString(L"/") : rest.Mid(slash);
    if (object[0] == L'?')
        object = L"/" + object;
    const int bracket = hostPart.Find(L']');
    const int colon = hostPart.ReverseFind(L':');
    if (colon > bracket) {
        wchar_t* end = nullptr;
        const long number = std::wcstol(hostPart.GetString() + colon + 1, &end, 10);
        if (*end || number <= 0 || number > 65535)
            return FALSE;
        port = static_cast<INTERNET_PORT>(number);
        hostPart = hostPart.Left(colon);
    }
    if (hostPart.GetLength() > 1 && hostPart[0] == L'[' && hostPart[hostPart.GetLength() - 1] == L']')
        hostPart = hostPart.Mid(1, hostPart.GetLength() - 2);
    server = hostPart;
    return !server.IsEmpty();
}
