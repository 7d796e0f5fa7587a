// WinINet over libcurl: sessions, connections and requests are handles of this file's table; a request is
// carried out by one libcurl transfer that leaves the answer in memory for InternetReadFile.

#include "net/WinInet.h"

#include "base/Unicode.h"
#include "win32/Error.h"
#include "win32/Registry.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// An answer larger than this is cut and its read fails: nothing a client of this subset asks for is near it.
constexpr size_t kMaxBody = 64u * 1024u * 1024u;

// The table checks this tag before a handle is used, so a call meant for a request cannot run on a
// session or a connection.
enum class Kind { Session, Connection, Request };

// One struct serves all three kinds, and each kind uses its own group of fields. The flags field
// is shared: a connection stores there the flags its requests look at when they are opened.
struct Node
{
    Kind kind = Kind::Session;
    // Ownership runs upwards only: request to connection to session. A child therefore keeps its
    // ancestors alive after their handles are closed, and no cycle can form. Perform relies on
    // both levels being present.
    std::shared_ptr<Node> parent;
    // Session
    std::string agent;
    std::string proxy; // empty: none
    // Read through the parent chain when a transfer starts, so a change on the session also
    // reaches requests that are already open.
    DWORD connectTimeoutMs = 60000;
    DWORD receiveTimeoutMs = 30000;
    // Connection
    std::string server;
    INTERNET_PORT port = 0;
    // Request
    std::string verb;
    std::string object;
    bool http10 = false;
    DWORD flags = 0;
    std::vector<std::string> headers; // "Name: value"
    std::string body;
    // True between HttpSendRequestExW and HttpEndRequestW, the only span in which
    // InternetWriteFile accepts data.
    bool streaming = false;
    // Set by Perform; until then InternetReadFile and HttpQueryInfoW refuse the handle.
    bool sent = false;
    DWORD status = 0;
    std::string rawHeaders;
    std::string answer;
    // Offset in answer of the next byte to hand out. It never passes answer.size(), so the
    // subtraction in InternetReadFile cannot wrap.
    size_t readPosition = 0;
    DWORD answerError = 0; // reported by the read that reaches the end of what arrived
};

// The mutex guards the map and the counter, not the fields of the nodes.
struct Table
{
    std::mutex mutex;
    std::map<HINTERNET, std::shared_ptr<Node>> nodes;
    // Handles are plain numbers, not addresses. They count up and are not reused after a close, so
    // a stale handle is reported as invalid instead of reaching a newer object. Starting above
    // zero keeps them apart from the null handle that signals failure.
    std::uintptr_t next = 0x1000;
};

Table& Handles()
{
    static Table table;
    return table;
}

// The table's reference is the one that stands for the open handle; InternetCloseHandle drops it.
HINTERNET Add(std::shared_ptr<Node> node)
{
    Table& table = Handles();
    std::lock_guard lock(table.mutex);
    const auto handle = reinterpret_cast<HINTERNET>(table.next++);
    table.nodes.emplace(handle, std::move(node));
    return handle;
}

// Hands back a shared reference, so the node survives if another thread closes the handle during
// the call. The lock is released on return, which lets a long transfer run without blocking other
// handles. On failure the result is null and the last error tells an unknown handle from one of
// the wrong kind.
std::shared_ptr<Node> Get(HINTERNET handle, Kind kind)
{
    Table& table = Handles();
    std::lock_guard lock(table.mutex);
    auto found = table.nodes.find(handle);
    if (found == table.nodes.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (found->second->kind != kind) {
        SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
        return nullptr;
    }
    return found->second;
}

// Null becomes an empty string, so callers can pass optional arguments straight through.
std::string Narrow(LPCWSTR text)
{
    return text ? mvplatform::WideToUtf8(text) : std::string();
}

// Connections stay open between transfers of the process, as WinINet keeps them per server.
class SharedConnections
{
public:
    SharedConnections()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_share = curl_share_init();
        curl_share_setopt(m_share, CURLSHOPT_LOCKFUNC, &SharedConnections::Lock);
        curl_share_setopt(m_share, CURLSHOPT_UNLOCKFUNC, &SharedConnections::Unlock);
        // The callbacks get this pointer back as self, so the object must stay at one address for
        // as long as the share lives; the function-local static in Shared sees to that.
        curl_share_setopt(m_share, CURLSHOPT_USERDATA, this);
        curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
        curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    }
    // The destructor body runs before the members are destroyed, so the mutexes still exist while
    // libcurl takes them during cleanup.
    ~SharedConnections() { curl_share_cleanup(m_share); }
    CURLSH* Get() const { return m_share; }

private:
    // The access mode is ignored: shared and exclusive requests both take the mutex exclusively.
    // Each kind of data has its own lock, so DNS lookups (3) and the connection pool (5) do not
    // wait for each other.
    static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* self)
    {
        static_cast<SharedConnections*>(self)->m_locks[data % kLocks].lock();
    }
    static void Unlock(CURL*, curl_lock_data data, void* self)
    {
        static_cast<SharedConnections*>(self)->m_locks[data % kLocks].unlock();
    }

    // The remainder keeps the index inside the array for any kind of data libcurl names. Lock and
    // Unlock must compute it in the same way.
    static constexpr int kLocks = 8;
    CURLSH* m_share = nullptr;
    std::mutex m_locks[kLocks];
};

CURLSH* Shared()
{
    static SharedConnections shared;
    return shared.Get();
}

// The proxy of the current user's Internet settings, as WinINet's preconfigured access reads it.
std::string PreconfiguredProxy()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings", 0,
                      KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    DWORD enable = 0;
    DWORD size = sizeof(enable);
    DWORD type = 0;
    std::string proxy;
    // The switch must be a DWORD and non-zero; otherwise the server entry is not read and the
    // result stays empty.
    if (RegQueryValueExW(key, L"ProxyEnable", nullptr, &type, reinterpret_cast<LPBYTE>(&enable), &size) ==
            ERROR_SUCCESS &&
        type == REG_DWORD && enable) {
        wchar_t server[261] = {};
        // The size is both input and output, so it is set again after the first query. Holding
        // back one character of the zeroed array guarantees a terminator even when the stored
        // string has none.
        size = sizeof(server) - sizeof(wchar_t);
        if (RegQueryValueExW(key, L"ProxyServer", nullptr, &type, reinterpret_cast<LPBYTE>(server), &size) ==
            ERROR_SUCCESS)
            proxy = Narrow(server);
    }
    RegCloseKey(key);
    return proxy;
}

// Called only for failed transfers; CURLE_OK would fall into the default and come out as an
// internal error.
DWORD ErrorOf(CURLcode code)
{
    switch (code) {
    case CURLE_URL_MALFORMAT:
        return ERROR_INTERNET_INVALID_URL;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return ERROR_INTERNET_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT:
        return ERROR_INTERNET_CANNOT_CONNECT;
    case CURLE_OPERATION_TIMEDOUT:
        return ERROR_INTERNET_TIMEOUT;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return ERROR_INTERNET_SECURITY_CHANNEL_ERROR;
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return ERROR_INTERNET_CONNECTION_RESET;
    // A write error is what libcurl reports when OnBody or OnHeader returns 0, so an answer over
    // the size limit ends up here together with one that broke off early.
    case CURLE_PARTIAL_FILE:
    case CURLE_WRITE_ERROR:
        return ERROR_INTERNET_CONNECTION_ABORTED;
    case CURLE_WEIRD_SERVER_REPLY:
        return ERROR_HTTP_INVALID_SERVER_RESPONSE;
    default:
        return ERROR_INTERNET_INTERNAL_ERROR;
    }
}

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto& node = *static_cast<Node*>(user);
    const size_t bytes = size * count;
    // A chunk that would pass the limit is refused whole, while the chunks before it stay in
    // answer and can still be read.
    if (node.answer.size() + bytes > kMaxBody)
        return 0; // ends the transfer with a write error
    node.answer.append(data, bytes);
    return bytes;
}

// libcurl calls this once for each complete header line, with the line end included, so rawHeaders
// keeps the CRLF separators that HeaderValue splits on.
size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    auto& node = *static_cast<Node*>(user);
    const size_t bytes = size * count;
    const std::string_view line(data, bytes);
    // Each answer starts again at its status line (an interim 100 Continue is not the one kept).
    if (line.substr(0, 5) == "HTTP/")
        node.rawHeaders.clear();
    if (node.rawHeaders.size() + bytes > kMaxBody)
        return 0;
    node.rawHeaders.append(line);
    return bytes;
}

// Runs the whole exchange before returning. True means that an answer at least began, not that it
// is complete: a later break is kept in answerError for the reader. False means no answer came,
// and the last error is set.
bool Perform(Node& request)
{
    const Node& connection = *request.parent;
    const Node& session = *connection.parent;
    const bool secure = (request.flags & INTERNET_FLAG_SECURE) != 0;
    std::string host = connection.server;
    if (host.find(':') != std::string::npos && host.front() != '[')
        host = "[" + host + "]";
    // The path in the URL must begin with a slash: "a/b.txt" becomes "/a/b.txt" and an empty
    // object becomes "/". The empty test comes first because front() needs at least one character.
    std::string object = request.object.empty() || request.object.front() != '/' ? "/" + request.object
                                                                                  : request.object;
    const std::string url =
        std::string(secure ? "https://" : "http://") + host + ":" + std::to_string(connection.port) + object;

    CURL* curl = curl_easy_init();
    if (!curl) {
        SetLastError(ERROR_INTERNET_OUT_OF_HANDLES);
        return false;
    }
    curl_slist* headers = nullptr;
    for (const std::string& line : request.headers)
        headers = curl_slist_append(headers, line.c_str());
    // HTTP/1.0 closes the connection after each answer unless the client asks to keep it; in
    // HTTP/1.1 keeping it is the default.
    if (request.http10 && (request.flags & INTERNET_FLAG_KEEP_CONNECTION))
        headers = curl_slist_append(headers, "Connection: Keep-Alive");
    // A header name without a value makes libcurl leave that header out. Otherwise it may announce
    // a large body with "Expect: 100-continue" and wait for the server before sending it.
    headers = curl_slist_append(headers, "Expect:");

    curl_easy_setopt(curl, CURLOPT_SHARE, Shared());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps libcurl from using signals for its time-outs, which is not safe in a process with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Set even when the session has no proxy: an empty string also stops libcurl from taking one
    // from the environment variables.
    curl_easy_setopt(curl, CURLOPT_PROXY, session.proxy.c_str());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, session.agent.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, request.http10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(session.connectTimeoutMs));
    // A receive time-out: the transfer ends when nothing arrives for that long.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // libcurl counts this in whole seconds, so milliseconds are rounded up: 1500 becomes 2 and
    // 30000 stays 30. The minimum of 1 matters because 0 would switch the check off.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max<DWORD>(1, (session.receiveTimeoutMs + 999) / 1000)));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    // Must be a Node pointer, since OnBody and OnHeader cast it straight back to one.
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &request);
    if (request.verb == "GET") {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else if (request.verb == "HEAD") {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying the data, so the body must not change until
        // the transfer ends. The explicit size below allows zero bytes inside the body.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // Changes only the verb on the request line: a PUT is sent just like a POST, with the same
        // body.
        if (request.verb != "POST")
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.verb.c_str());
    }

    // Clearing the previous result lets the same request handle be sent again without mixing two
    // answers.
    request.rawHeaders.clear();
    request.answer.clear();
    request.readPosition = 0;
    request.answerError = 0;
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    // Must be read before the cleanup frees the handle. It stays 0 when no status line arrived,
    // and the test below depends on that.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // The transfer uses the list without copying it, so it is freed only after the curl handle is
    // gone.
    curl_slist_free_all(headers);

    request.status = static_cast<DWORD>(status);
    request.sent = true;
    if (code == CURLE_OK)
        return true;
    // For example, if 600 of 1000 announced bytes arrive with status 200, the send succeeds, the
    // reads deliver the 600 bytes, and the next read fails with ERROR_INTERNET_CONNECTION_ABORTED.
    if (status > 0) {
        // The answer began: its head is there, and the read that reaches the cut reports it.
        request.answerError = ErrorOf(code);
        return true;
    }
    request.rawHeaders.clear();
    request.answer.clear();
    SetLastError(ErrorOf(code));
    return false;
}

// Splits the text at CRLF and merges each line into the request. Empty lines and lines without a
// colon are dropped.
void AddHeaderLines(Node& request, const std::string& text, DWORD modifiers)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        // After a last line without CRLF this lies beyond the end of the text, which ends the
        // loop.
        start = end + 2;
        const size_t colon = line.find(':');
        if (line.empty() || colon == std::string::npos)
            continue;
        const std::string name = line.substr(0, colon);
        auto same = std::find_if(request.headers.begin(), request.headers.end(), [&](const std::string& h) {
            return h.size() > name.size() && h[name.size()] == ':' &&
                   strncasecmp(h.c_str(), name.c_str(), name.size()) == 0;
        });
        if (same != request.headers.end()) {
            // Tested before the replace flag, so it wins when both are given. With neither flag, a
            // second line of the same name is appended; a replace that finds nothing also appends.
            if (modifiers & HTTP_ADDREQ_FLAG_ADD_IF_NEW)
                continue;
            if (modifiers & HTTP_ADDREQ_FLAG_REPLACE) {
                *same = line;
                continue;
            }
        }
        request.headers.push_back(line);
    }
}

// Lengths are in bytes. On failure bufferLength receives the size needed with the terminator, on
// success the size written without it. For "200" and a 4-byte wchar_t that is 16 and 12.
bool CopyOut(const std::wstring& text, LPVOID buffer, LPDWORD bufferLength)
{
    const DWORD needed = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    if (!buffer || *bufferLength < needed) {
        *bufferLength = needed;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return false;
    }
    std::memcpy(buffer, text.c_str(), needed);
    *bufferLength = needed - sizeof(wchar_t);
    return true;
}

// Returns the first header of that name, ignoring case, or an empty string. A header that is
// present but blank gives the same result as a missing one.
std::string HeaderValue(const Node& request, std::string_view name)
{
    size_t start = 0;
    while (start < request.rawHeaders.size()) {
        size_t end = request.rawHeaders.find("\r\n", start);
        if (end == std::string::npos)
            end = request.rawHeaders.size();
        const std::string_view line(request.rawHeaders.data() + start, end - start);
        start = end + 2;
        if (line.size() > name.size() && line[name.size()] == ':' &&
            strncasecmp(line.data(), name.data(), name.size()) == 0) {
            std::string value(line.substr(name.size() + 1));
            // For a value of blanks only, the search returns npos and erase removes everything.
            value.erase(0, value.find_first_not_of(" \t"));
            return value;
        }
    }
    return {};
}

} // namespace

// Makes no network access. Preconfigured proxy settings are read once here, so later changes to
// them do not affect an open session.
HINTERNET InternetOpenW(LPCWSTR agent, DWORD accessType, LPCWSTR proxy, LPCWSTR proxyBypass, DWORD flags)
{
    auto node = std::make_shared<Node>();
    node->kind = Kind::Session;
    node->agent = Narrow(agent);
    if (accessType == INTERNET_OPEN_TYPE_PROXY)
        node->proxy = Narrow(proxy);
    else if (accessType == INTERNET_OPEN_TYPE_PRECONFIG)
        node->proxy = PreconfiguredProxy();
    return Add(std::move(node));
}

// Only records the target; the network is first used when a request is sent. Services other than
// HTTP are refused.
HINTERNET InternetConnectW(HINTERNET internet, LPCWSTR serverName, INTERNET_PORT serverPort, LPCWSTR userName,
                           LPCWSTR password, DWORD service, DWORD flags, DWORD_PTR context)
{
    auto session = Get(internet, Kind::Session);
    if (!session)
        return nullptr;
    if (!serverName || !*serverName || service != INTERNET_SERVICE_HTTP) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto node = std::make_shared<Node>();
    node->kind = Kind::Connection;
    node->parent = session;
    node->server = Narrow(serverName);
    node->port = serverPort ? serverPort : INTERNET_DEFAULT_HTTP_PORT;
    node->flags = flags;
    return Add(std::move(node));
}

// Reports success without trying the network; a real failure shows up when a request is sent.
DWORD InternetAttemptConnect(DWORD reserved)
{
    return ERROR_SUCCESS;
}

BOOL InternetSetOptionW(HINTERNET internet, DWORD option, LPVOID buffer, DWORD bufferLength)
{
    // Only session handles are accepted; a connection or request handle fails with the wrong-type
    // error.
    std::shared_ptr<Node> node = Get(internet, Kind::Session);
    if (!node)
        return FALSE;
    if (!buffer || bufferLength < sizeof(DWORD)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const DWORD value = *static_cast<const DWORD*>(buffer);
    switch (option) {
    case INTERNET_OPTION_CONNECT_TIMEOUT:
        node->connectTimeoutMs = value;
        return TRUE;
    case INTERNET_OPTION_RECEIVE_TIMEOUT:
    // Send and receive time-outs share one field, so whichever is set last applies to the
    // transfer.
    case INTERNET_OPTION_SEND_TIMEOUT:
        node->receiveTimeoutMs = value;
        return TRUE;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
}

BOOL InternetCloseHandle(HINTERNET internet)
{
    Table& table = Handles();
    std::lock_guard lock(table.mutex);
    // Drops only the table's reference. The node lives on while a running call or a child still
    // holds it, so closing a session leaves its connections usable.
    if (table.nodes.erase(internet) == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

HINTERNET HttpOpenRequestW(HINTERNET connect, LPCWSTR verb, LPCWSTR objectName, LPCWSTR version, LPCWSTR referrer,
                           LPCWSTR* acceptTypes, DWORD flags, DWORD_PTR context)
{
    auto connection = Get(connect, Kind::Connection);
    if (!connection)
        return nullptr;
    auto node = std::make_shared<Node>();
    node->kind = Kind::Request;
    node->parent = connection;
    node->verb = verb && *verb ? Narrow(verb) : "GET";
    node->object = Narrow(objectName);
    // Only this exact text selects HTTP/1.0; null or anything else means HTTP/1.1.
    node->http10 = version && std::wstring_view(version) == L"HTTP/1.0";
    // The secure flag is the only one taken over from the connection; the others, such as
    // keep-connection, must be given for the request itself.
    node->flags = flags | (connection->flags & INTERNET_FLAG_SECURE);
    if (referrer && *referrer)
        node->headers.push_back("Referer: " + Narrow(referrer));
    if (acceptTypes && *acceptTypes) {
        std::string accept;
        for (LPCWSTR* type = acceptTypes; *type; ++type)
            accept += (accept.empty() ? "" : ", ") + Narrow(*type);
        node->headers.push_back("Accept: " + accept);
    }
    return Add(std::move(node));
}

BOOL HttpAddRequestHeadersW(HINTERNET request, LPCWSTR headers, DWORD headersLength, DWORD modifiers)
{
    auto node = Get(request, Kind::Request);
    if (!node)
        return FALSE;
    if (!headers) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // A length of -1 means the text is null-terminated; any other value is a count of characters,
    // not bytes.
    const std::wstring text = headersLength == static_cast<DWORD>(-1) ? std::wstring(headers)
                                                                     : std::wstring(headers, headersLength);
    AddHeaderLines(*node, mvplatform::WideToUtf8(text), modifiers);
    return TRUE;
}

BOOL HttpSendRequestW(HINTERNET request, LPCWSTR headers, DWORD headersLength, LPVOID optional,
                      DWORD optionalLength)
{
    auto node = Get(request, Kind::Request);
    if (!node)
        return FALSE;
    // The lines are stored in the request itself, so they stay there if the handle is sent again.
    if (headers)
        HttpAddRequestHeadersW(request, headers, headersLength, HTTP_ADDREQ_FLAG_ADD);
    // The body is copied before the transfer. Without a buffer the length is ignored and an
    // earlier body is emptied.
    node->body.assign(static_cast<const char*>(optional), optional ? optionalLength : 0);
    return Perform(*node);
}

// Starts a body delivered in pieces: InternetWriteFile appends to it and HttpEndRequestW sends it.
// Nothing reaches the server before that last call, so connection errors appear there.
BOOL HttpSendRequestExW(HINTERNET request, LPINTERNET_BUFFERSW buffersIn, LPINTERNET_BUFFERSW buffersOut,
                        DWORD flags, DWORD_PTR context)
{
    auto node = Get(request, Kind::Request);
    if (!node)
        return FALSE;
    node->body.clear();
    node->streaming = true;
    return TRUE;
}

BOOL InternetWriteFile(HINTERNET file, LPCVOID buffer, DWORD numberOfBytesToWrite, LPDWORD numberOfBytesWritten)
{
    auto node = Get(file, Kind::Request);
    if (!node)
        return FALSE;
    if (!node->streaming || (!buffer && numberOfBytesToWrite)) {
        SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
        return FALSE;
    }
    // Pieces are joined in call order: "ab" and then "cd" are sent as one body of 4 bytes.
    node->body.append(static_cast<const char*>(buffer), numberOfBytesToWrite);
    if (numberOfBytesWritten)
        *numberOfBytesWritten = numberOfBytesToWrite;
    return TRUE;
}

BOOL HttpEndRequestW(HINTERNET request, LPINTERNET_BUFFERSW buffersOut, DWORD flags, DWORD_PTR context)
{
    auto node = Get(request, Kind::Request);
    if (!node)
        return FALSE;
    if (!node->streaming) {
        SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
        return FALSE;
    }
    // Cleared before the transfer, so even after a failed send a new HttpSendRequestExW is needed
    // before more can be written.
    node->streaming = false;
    return Perform(*node);
}

// Copies out of the answer already in memory and does not wait for the network. The end is
// reported as TRUE with 0 bytes: 10 bytes read 4 at a time give 4, 4, 2, 0.
BOOL InternetReadFile(HINTERNET file, LPVOID buffer, DWORD numberOfBytesToRead, LPDWORD numberOfBytesRead)
{
    auto node = Get(file, Kind::Request);
    if (!node)
        return FALSE;
    if (!numberOfBytesRead || (!buffer && numberOfBytesToRead)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *numberOfBytesRead = 0;
    if (!node->sent) {
        SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
        return FALSE;
    }
    const size_t left = node->answer.size() - node->readPosition;
    // A broken transfer is reported only once all received bytes are handed out, and again by each
    // further read.
    if (left == 0 && node->answerError) {
        SetLastError(node->answerError);
        return FALSE;
    }
    const size_t count = std::min<size_t>(left, numberOfBytesToRead);
    std::memcpy(buffer, node->answer.data() + node->readPosition, count);
    node->readPosition += count;
    *numberOfBytesRead = static_cast<DWORD>(count);
    return TRUE;
}

BOOL HttpQueryInfoW(HINTERNET request, DWORD infoLevel, LPVOID buffer, LPDWORD bufferLength, LPDWORD index)
{
    auto node = Get(request, Kind::Request);
    if (!node)
        return FALSE;
    if (!bufferLength) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!node->sent) {
        SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
        return FALSE;
    }
    const bool number = (infoLevel & HTTP_QUERY_FLAG_NUMBER) != 0;
    std::string value;
    // The low 16 bits choose the item; the high bits carry modifiers such as the number flag and
    // must be masked off first.
    switch (infoLevel & 0xFFFFu) {
    case HTTP_QUERY_RAW_HEADERS_CRLF:
        value = node->rawHeaders;
        break;
    case HTTP_QUERY_STATUS_CODE:
        value = std::to_string(node->status);
        break;
    case HTTP_QUERY_CONTENT_LENGTH:
        value = HeaderValue(*node, "Content-Length");
        if (value.empty()) {
            SetLastError(ERROR_HTTP_HEADER_NOT_FOUND);
            return FALSE;
        }
        break;
    default:
        SetLastError(ERROR_HTTP_HEADER_NOT_FOUND);
        return FALSE;
    }
    // The number form writes a DWORD instead of text, and a buffer that is too small is told the 4
    // bytes it needs.
    if (number) {
        if (!buffer || *bufferLength < sizeof(DWORD)) {
            *bufferLength = sizeof(DWORD);
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        *static_cast<DWORD*>(buffer) = static_cast<DWORD>(std::strtoul(value.c_str(), nullptr, 10));
        *bufferLength = sizeof(DWORD);
        return TRUE;
    }
    return CopyOut(mvplatform::Utf8ToWide(value), buffer, bufferLength);
}
