/*
 * Fetches a URL with one blocking WinINet GET. GetBytesFromHTTP splits the URL by hand, opens
 * session, connection and request in turn, checks the status and reads the body in chunks;
 * GetDataFromHTTP runs it and turns the bytes into text. A failure at any stage gives FALSE, and
 * the handles opened so far are closed on the way out.
 */
#include "maker/net/VQWinHTTP.h"

#include "net/WinInet.h"

#include <cwchar>
#include <string>

namespace {

constexpr DWORD kTimeoutMs = 10000;
constexpr size_t kAnswerLimit = 4u * 1024u * 1024u;

// Closes the handles of one request in the order they were opened.
struct RequestHandles
{
    HINTERNET session = nullptr;
    HINTERNET connection = nullptr;
    HINTERNET request = nullptr;
    ~RequestHandles()
    {
        // Goes from request to session, so a handle is closed before the one it was made from.
        // Handles not opened yet are null and skipped, which allows an early return at any stage.
        for (HINTERNET handle : {request, connection, session})
            if (handle)
                InternetCloseHandle(handle);
    }
};

} // namespace

std::string CVQWinHTTP::UnicodeToUTF8(const CString& text)
{
    return text.ToUtf8();
}

BOOL CVQWinHTTP::GetDataFromHTTP(CString& answer, const CString& url, const CString& extra, int asUtf8Text)
{
    // A local buffer, because a failed read can leave part of a body in it; answer is set only
    // after success.
    std::string bytes;
    if (!GetBytesFromHTTP(bytes, url, extra))
        return FALSE;
    if (asUtf8Text) {
        answer = CString::FromUtf8(bytes);
    } else {
        std::wstring latin(bytes.begin(), bytes.end());
        // Where char is signed, byte 0xE9 widens to a negative value; the cast through unsigned
        // char brings it back to 0x00E9.
        for (wchar_t& ch : latin)
            ch = static_cast<wchar_t>(static_cast<unsigned char>(ch));
        answer = CString(latin);
    }
    return TRUE;
}

BOOL CVQWinHTTP::GetBytesFromHTTP(std::string& bytes, const CString& url, const CString& extra)
{
    bytes.clear();
    const int schemeEnd = url.Find(L"://");
    if (schemeEnd <= 0)
        return FALSE;
    const CString scheme = url.Left(schemeEnd);
    const bool secure = scheme.CompareNoCase(L"https") == 0;
    if (!secure && scheme.CompareNoCase(L"http") != 0)
        return FALSE;
    const CString rest = url.Mid(schemeEnd + 3);
    // For "box:8080/list" the slash is at 8, so the host part is "box:8080" and the object
    // "/list". Without a slash the object is "/".
    const int slash = rest.Find(L'/');
    CString hostPart = slash < 0 ? rest : rest.Left(slash);
    const CString object = slash < 0 ? CString(L"/") : rest.Mid(slash);
    INTERNET_PORT port = secure ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
    const int bracket = hostPart.Find(L']');
    const int colon = hostPart.ReverseFind(L':');
    // Only a colon after the closing bracket starts a port. In "[a::b]:81" the colon at 6 lies
    // past the bracket at 5 and gives port 81; in "[a::b]" the last colon is at 3, so the default
    // port stays.
    if (colon > bracket) {
        port = static_cast<INTERNET_PORT>(std::wcstol(hostPart.Mid(colon + 1), nullptr, 10));
        hostPart = hostPart.Left(colon);
    }
    hostPart.Remove(L'[');
    hostPart.Remove(L']');
    // A colon with no digits after it parses to port 0 and is refused here.
    if (hostPart.IsEmpty() || port == 0)
        return FALSE;

    RequestHandles handles;
    handles.session = InternetOpenW(L"VQWinHTTP", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (!handles.session)
        return FALSE;
    DWORD timeout = kTimeoutMs;
    InternetSetOptionW(handles.session, INTERNET_OPTION_CONNECT_TIMEOUT, &timeout, sizeof(timeout));
    InternetSetOptionW(handles.session, INTERNET_OPTION_RECEIVE_TIMEOUT, &timeout, sizeof(timeout));
    const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | (secure ? INTERNET_FLAG_SECURE : 0);
    handles.connection =
        InternetConnectW(handles.session, hostPart, port, nullptr, nullptr, INTERNET_SERVICE_HTTP, flags, 0);
    if (!handles.connection)
        return FALSE;
    handles.request = HttpOpenRequestW(handles.connection, L"GET", object, nullptr, nullptr, nullptr, flags, 0);
    if (!handles.request)
        return FALSE;
    // The length of -1 tells WinINet that the header text ends at its null character.
    if (!extra.IsEmpty())
        HttpAddRequestHeadersW(handles.request, extra, static_cast<DWORD>(-1), HTTP_ADDREQ_FLAG_ADD);
    if (!HttpSendRequestW(handles.request, nullptr, 0, nullptr, 0))
        return FALSE;
    DWORD status = 0;
    DWORD size = sizeof(status);
    if (!HttpQueryInfoW(handles.request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) ||
        status < 200 || status > 299)
        return FALSE;
    char chunk[4096];
    for (;;) {
        DWORD read = 0;
        if (!InternetReadFile(handles.request, chunk, sizeof(chunk), &read))
            return FALSE;
        // A successful read of zero bytes marks the end of the body.
        if (read == 0)
            break;
        // Tested before appending, so bytes never grows past the limit; a body of exactly 4 MiB
        // still passes.
        if (bytes.size() + read > kAnswerLimit)
            return FALSE;
        bytes.append(chunk, read);
    }
    return TRUE;
}
