#include "net/GenericHTTPClient.h"

#include "maker/Maker.h"
#include "win32/Windows.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

namespace {

constexpr wchar_t kVersion[] = L"HTTP/1.0";
constexpr wchar_t kAcceptHeader[] = L"Accept: */*\r\n";
constexpr wchar_t kFormHeader[] = L"Content-Type: application/x-www-form-urlencoded\r\n";
constexpr char kBoundary[] = "--MULTI-PARTS-FORM-DATA-BOUNDARY";
constexpr DWORD kGetFlags = INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_KEEP_CONNECTION;
constexpr DWORD kPostFlags = kGetFlags | INTERNET_FLAG_FORMS_SUBMIT;

std::string PercentEncoded(const CString& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char ch : text.ToUtf8()) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' ||
            ch == '_' || ch == '.' || ch == '~') {
            out.push_back(static_cast<char>(ch));
        } else {
            out.push_back('%');
            out.push_back(kHex[ch >> 4]);
            out.push_back(kHex[ch & 15]);
        }
    }
    return out;
}

// A name as it may stand inside a quoted part head: no quote, no line break.
std::string QuotedSafe(const CString& text)
{
    std::string out = text.ToUtf8();
    for (char& ch : out)
        if (ch == '"' || ch == '\r' || ch == '\n')
            ch = '_';
    return out;
}

} // namespace

GenericHTTPClient::GenericHTTPClient()
    : m_body(kBodyLimit + kChunk + 2, '\0'), m_header(kHeaderRoom / sizeof(wchar_t) + 1, L'\0')
{
}

GenericHTTPClient::~GenericHTTPClient()
{
    // Every request closes its own handles.
    m_hOpen = m_hConnection = m_hRequest = nullptr;
}

void GenericHTTPClient::KeepError()
{
    m_dwError = ::GetLastError();
}

BOOL GenericHTTPClient::AddPostArgument(const CString& name, const CString& value, BOOL isFile)
{
    HTTPPostArgument argument;
    std::wcsncpy(argument.szName, name, std::size(argument.szName) - 1);
    std::wcsncpy(argument.szValue, value, std::size(argument.szValue) - 1);
    argument.dwType = isFile ? 2 : 1;
    m_arguments.push_back(argument);
    return TRUE;
}

BOOL GenericHTTPClient::AddPostArgument(const CString& name, int value)
{
    CString text;
    text.Format(L"%d", value);
    return AddPostArgument(name, text, FALSE);
}

void GenericHTTPClient::ParseUrl(const CString& url, CString& scheme, CString& host, INTERNET_PORT& port,
                                 CString& path)
{
    int hostStart = 0;
    const int colon = url.Find(L':');
    if (colon >= 0 && colon + 1 < url.GetLength() && url[colon + 1] == L'/') {
        scheme = url.Left(colon);
        hostStart = colon + 3;
    } else {
        scheme = L"http";
    }
    hostStart = std::min(hostStart, url.GetLength());
    const int slash = url.Find(L'/', hostStart);
    const CString hostPart = slash < 0 ? url.Mid(hostStart) : url.Mid(hostStart, slash - hostStart);
    path = slash < 0 ? CString() : url.Mid(slash);
    const int portColon = hostPart.Find(L':');
    if (portColon >= 0) {
        host = hostPart.Left(portColon);
        port = static_cast<INTERNET_PORT>(_wtoi(hostPart.Mid(portColon + 1)));
    } else {
        host = hostPart;
        port = scheme == L"https" ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
    }
}

BOOL GenericHTTPClient::Request(const CString& url, int method, const CString& agent)
{
    CString scheme;
    CString host;
    CString path;
    INTERNET_PORT port = 0;
    ParseUrl(url, scheme, host, port, path);
    m_bodyLength = 0;
    m_status = 0;
    std::fill(m_body.begin(), m_body.end(), '\0');
    std::fill(m_header.begin(), m_header.end(), L'\0');

    // https is sent over TLS: the scheme asks for it even though the request flags of the GET carry none.
    const bool secure = scheme.CompareNoCase(L"https") == 0;
    if (!Connect(host, agent, port, secure))
        return FALSE;
    BOOL result = SendRequest(path, method, secure);
    if (result)
        result = ReadResponse();
    Close();
    return result;
}

BOOL GenericHTTPClient::Connect(const CString& host, const CString& agent, INTERNET_PORT port, bool secure)
{
    m_hOpen = InternetOpenW(agent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (!m_hOpen) {
        KeepError();
        return FALSE;
    }
    // A server that does not answer must not hold the caller for good.
    InternetSetOptionW(m_hOpen, INTERNET_OPTION_CONNECT_TIMEOUT, &m_timeoutMs, sizeof(m_timeoutMs));
    InternetSetOptionW(m_hOpen, INTERNET_OPTION_RECEIVE_TIMEOUT, &m_timeoutMs, sizeof(m_timeoutMs));
    m_hConnection = InternetConnectW(m_hOpen, host, port, nullptr, nullptr, INTERNET_SERVICE_HTTP,
                                     kGetFlags | (secure ? INTERNET_FLAG_SECURE : 0), 0);
    if (!m_hConnection || InternetAttemptConnect(0) != ERROR_SUCCESS) {
        KeepError();
        Close();
        return FALSE;
    }
    return TRUE;
}

BOOL GenericHTTPClient::SendRequest(const CString& path, int method, bool secure)
{
    const DWORD secureFlag = secure ? INTERNET_FLAG_SECURE : 0;
    switch (method) {
    case RequestPostMethod:
        return SendPostForm(path, kPostFlags | secureFlag);
    case RequestPostMethodMultiPartsFormData:
        return SendPostMultipart(path, kPostFlags | secureFlag);
    default:
        return SendGet(path, kGetFlags | secureFlag);
    }
}

HINTERNET GenericHTTPClient::OpenRequest(const wchar_t* verb, const CString& path, DWORD flags)
{
    LPCWSTR accept[] = {L"*/*", nullptr};
    m_hRequest = HttpOpenRequestW(m_hConnection, verb, path, kVersion, L"", accept, flags, 0);
    if (!m_hRequest) {
        KeepError();
        return nullptr;
    }
    HttpAddRequestHeadersW(m_hRequest, kAcceptHeader, static_cast<DWORD>(-1), HTTP_ADDREQ_FLAG_REPLACE);
    return m_hRequest;
}

BOOL GenericHTTPClient::SendGet(const CString& path, DWORD flags)
{
    if (!OpenRequest(L"GET", path, flags))
        return FALSE;
    if (!HttpSendRequestW(m_hRequest, nullptr, 0, nullptr, 0)) {
        KeepError();
        return FALSE;
    }
    return TRUE;
}

std::string GenericHTTPClient::BuildFormBody() const
{
    std::string body;
    for (const HTTPPostArgument& argument : m_arguments) {
        if (!body.empty())
            body += '&';
        body += PercentEncoded(argument.szName) + "=" + PercentEncoded(argument.szValue);
    }
    return body;
}

BOOL GenericHTTPClient::SendPostForm(const CString& path, DWORD flags)
{
    std::string body = BuildFormBody();
    if (!OpenRequest(L"POST", path, flags))
        return FALSE;
    if (!HttpSendRequestW(m_hRequest, kFormHeader, static_cast<DWORD>(-1), body.data(),
                          static_cast<DWORD>(body.size()))) {
        KeepError();
        return FALSE;
    }
    return TRUE;
}

CString GenericHTTPClient::GetContentType(const CString& path)
{
    const int dot = path.ReverseFind(L'.');
    const CString extension = dot >= 0 ? path.Mid(dot) : path;
    CString type = L"application/octet-stream";
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, extension, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return type;
    wchar_t value[1024 / sizeof(wchar_t) + 1] = {};
    DWORD size = sizeof(value) - sizeof(wchar_t);
    DWORD valueType = 0;
    if (RegQueryValueExW(key, L"Content Type", nullptr, &valueType, reinterpret_cast<LPBYTE>(value), &size) ==
            ERROR_SUCCESS &&
        valueType == REG_SZ && value[0])
        type = value;
    RegCloseKey(key);
    return type;
}

std::string GenericHTTPClient::BuildMultipartBody() const
{
    std::string body;
    for (const HTTPPostArgument& argument : m_arguments) {
        body += std::string("--") + kBoundary + "\r\n";
        if (argument.dwType != 2) {
            body += "Content-Disposition: form-data; name=\"" + QuotedSafe(argument.szName) + "\"\r\n\r\n";
            body += CString(argument.szValue).ToUtf8() + "\r\n";
            continue;
        }
        // Only the file's own name goes out: the folders it lies in are the user's business.
        body += "Content-Disposition: form-data; name=\"" + QuotedSafe(argument.szName) + "\"; filename=\"" +
                QuotedSafe(VqMfc::Fun::SplitFileName(argument.szValue)) + "\"\r\n";
        body += "Content-Type: " + GetContentType(argument.szValue).ToUtf8() + "\r\n\r\n";
        // A file that cannot be read gives its part head and no data.
        std::string data;
        if (mvplatform::ReadWholeFile(mvplatform::ToPosixPath(argument.szValue), data))
            body += data;
        body += "\r\n";
    }
    body += std::string("--") + kBoundary + "--\r\n";
    return body;
}

BOOL GenericHTTPClient::SendPostMultipart(const CString& path, DWORD flags)
{
    const std::string body = BuildMultipartBody();
    if (!OpenRequest(L"POST", path, flags))
        return FALSE;
    CString type;
    type.Format(L"Content-Type: multipart/form-data; boundary=%s\r\n", CString(kBoundary).GetString());
    CString length;
    length.Format(L"Content-Length: %d\r\n", static_cast<int>(body.size()));
    HttpAddRequestHeadersW(m_hRequest, type, static_cast<DWORD>(-1), HTTP_ADDREQ_FLAG_ADD_IF_NEW);
    HttpAddRequestHeadersW(m_hRequest, length, static_cast<DWORD>(-1), HTTP_ADDREQ_FLAG_ADD_IF_NEW);
    INTERNET_BUFFERSW buffers;
    buffers.dwStructSize = sizeof(buffers);
    DWORD written = 0;
    if (!HttpSendRequestExW(m_hRequest, &buffers, nullptr, HSR_INITIATE, 0) ||
        !InternetWriteFile(m_hRequest, body.data(), static_cast<DWORD>(body.size()), &written) ||
        !HttpEndRequestW(m_hRequest, nullptr, HSR_INITIATE, 0)) {
        KeepError();
        return FALSE;
    }
    return TRUE;
}

BOOL GenericHTTPClient::ReadChunk(char* chunk, DWORD& read)
{
    std::fill_n(chunk, kChunk, '\0');
    read = 0;
    if (!InternetReadFile(m_hRequest, chunk, kChunk, &read)) {
        KeepError();
        return FALSE;
    }
    return TRUE;
}

BOOL GenericHTTPClient::ReadResponse()
{
    if (!m_hRequest) {
        m_dwError = ERROR_INVALID_HANDLE;
        return FALSE;
    }
    std::fill(m_body.begin(), m_body.end(), '\0');
    m_bodyLength = 0;
    bool complete = false;
    char chunk[kChunk];
    for (;;) {
        DWORD read = 0;
        if (!ReadChunk(chunk, read))
            break;
        if (read == 0) {
            complete = true;
            break;
        }
        if (m_bodyLength >= kBodyLimit) {
            m_dwError = ERROR_INSUFFICIENT_BUFFER;
            break;
        }
        std::copy_n(chunk, read, m_body.data() + m_bodyLength);
        m_bodyLength += read;
    }

    DWORD room = kHeaderRoom;
    if (!HttpQueryInfoW(m_hRequest, HTTP_QUERY_RAW_HEADERS_CRLF, m_header.data(), &room, nullptr)) {
        KeepError();
        m_header[0] = L'\0';
        return FALSE;
    }
    DWORD size = sizeof(m_status);
    HttpQueryInfoW(m_hRequest, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &m_status, &size, nullptr);
    // Only a whole answer with a success status is one: an error page is not the document asked for.
    if (m_status < 200 || m_status > 299) {
        m_dwError = ERROR_HTTP_INVALID_SERVER_RESPONSE;
        return FALSE;
    }
    return complete && m_bodyLength > 0;
}

void GenericHTTPClient::Close()
{
    if (m_hRequest)
        InternetCloseHandle(m_hRequest);
    if (m_hConnection)
        InternetCloseHandle(m_hConnection);
    if (m_hOpen)
        InternetCloseHandle(m_hOpen);
    m_hRequest = m_hConnection = m_hOpen = nullptr;
}
