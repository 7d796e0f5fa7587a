#pragma once
// GenericHTTPClient: one blocking HTTP request at a time over WinINet: a GET, a POST of a URL-encoded form
// or a POST of multipart form data. The answer's body and raw header text stay in the object until the
// next request.

#include "mfc/Afx.h"
#include "net/WinInet.h"

#include <string>
#include <vector>

struct HTTPPostArgument
{
    wchar_t szName[256] = {};
    wchar_t szValue[1024] = {};
    int dwType = 1; // 1 text, 2 file
};

class GenericHTTPClient
{
public:
    enum RequestMethod { RequestGetMethod = 1, RequestPostMethod = 2, RequestPostMethodMultiPartsFormData = 3 };

    static constexpr DWORD kBodyLimit = 100000;    // bytes of body kept
    static constexpr DWORD kHeaderRoom = 100000;   // bytes of room for the raw header text
    static constexpr DWORD kChunk = 1024;          // bytes of one read
    static constexpr DWORD kDefaultTimeoutMs = 10000;

    GenericHTTPClient();
    virtual ~GenericHTTPClient();

    // 1 when the server was reached and gave a complete answer with a 2xx status, else 0 (a non-2xx
    // answer still leaves its page and headers in the buffers). Method 2 posts a form, 3 multipart, any
    // other number GETs.
    BOOL Request(const CString& url, int method, const CString& agent);

    // The body's bytes as received, followed by zero bytes.
    const char* GetResponseBody() const { return m_body.data(); }
    DWORD GetResponseBodyLength() const { return m_bodyLength; }
    // The raw header text of the last answer, lines separated by CR LF.
    const wchar_t* GetResponseHeader() const { return m_header.data(); }
    // The status code of the last answer; 0 when none arrived.
    DWORD GetStatusCode() const { return m_status; }
    DWORD GetLastErrorCode() const { return m_dwError; }
    // Connect and receive time-out of the next requests.
    void SetTimeout(DWORD milliseconds) { m_timeoutMs = milliseconds; }

    BOOL AddPostArgument(const CString& name, const CString& value, BOOL isFile = FALSE);
    BOOL AddPostArgument(const CString& name, int value);
    void ClearPostArguments() { m_arguments.clear(); }

    // The URL's parts as the request uses them: the scheme decides only the default port.
    static void ParseUrl(const CString& url, CString& scheme, CString& host, INTERNET_PORT& port, CString& path);
    // The type of a file by its extension, from the classes root; "application/octet-stream" when none.
    static CString GetContentType(const CString& path);
    // The form body: name=value pairs joined by "&", both percent-encoded UTF-8.
    std::string BuildFormBody() const;
    // The multipart body, every byte counted: the file parts carry the file's name without its folder.
    std::string BuildMultipartBody() const;

protected:
    BOOL Connect(const CString& host, const CString& agent, INTERNET_PORT port, bool secure);
    BOOL SendRequest(const CString& path, int method, bool secure);
    BOOL SendGet(const CString& path, DWORD flags);
    BOOL SendPostForm(const CString& path, DWORD flags);
    BOOL SendPostMultipart(const CString& path, DWORD flags);
    BOOL ReadResponse();
    BOOL ReadChunk(char* chunk, DWORD& read);
    void Close();

private:
    HINTERNET OpenRequest(const wchar_t* verb, const CString& path, DWORD flags);
    void KeepError();

    std::vector<HTTPPostArgument> m_arguments;
    std::vector<char> m_body;
    std::vector<wchar_t> m_header;
    DWORD m_bodyLength = 0;
    DWORD m_status = 0;
    HINTERNET m_hOpen = nullptr;
    HINTERNET m_hConnection = nullptr;
    HINTERNET m_hRequest = nullptr;
    DWORD m_dwError = 0;
    DWORD m_timeoutMs = kDefaultTimeoutMs;
};
