// The hosted web browser control: loading a page, laying it out for the window and painting it.

#include "win32/WebBrowser.h"

#include "base/Charset.h"
#include "win32/Files.h"
#include "win32/GdiInternal.h"
#include "win32/HtmlPainter.h"
#include "win32/UserInternal.h"

#include <curl/curl.h>
#include <glib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace mvplatform {

namespace {

// A page or picture from a web address; the browser gives up on a server that does not answer in time.
constexpr long kConnectTimeoutMs = 5000;
constexpr long kTransferTimeoutMs = 10000;

bool IsWebAddress(const std::string& address)
{
    return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

// A raised stop flag ends a transfer in progress.
bool FetchWebAddress(const std::string& address, std::string& bytes, const std::atomic<bool>* stop = nullptr)
{
    CURL* curl = curl_easy_init();
    if (!curl)
        return false;
    bytes.clear();
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kTransferTimeoutMs);
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) {
            static_cast<std::string*>(user)->append(data, size * count);
            return size * count;
        });
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &bytes);
    if (stop) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(
            curl, CURLOPT_XFERINFOFUNCTION, +[](void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
                return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
            });
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, stop);
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return code == CURLE_OK;
}

// A local file's POSIX path from a path in either separator form or a file:// address.
std::string LocalPath(const std::string& address)
{
    std::string path = address;
    if (path.rfind("file://", 0) == 0) {
        path.erase(0, 7);
        gchar* unescaped = g_uri_unescape_string(path.c_str(), nullptr);
        if (unescaped) {
            path = unescaped;
            g_free(unescaped);
        }
    }
    return ToPosixPath(CString::FromUtf8(path));
}

bool LoadResource(const std::string& address, std::string& bytes)
{
    if (IsWebAddress(address))
        return FetchWebAddress(address, bytes);
    return ReadWholeFile(LocalPath(address), bytes);
}

// The page as UTF-8: a page in the Chinese ANSI code page is converted; bytes that are neither are no page.
bool PageText(const std::string& page, std::string& text)
{
    std::string bytes = page.rfind("\xEF\xBB\xBF", 0) == 0 ? page.substr(3) : page;
    if (bytes.find('\0') != std::string::npos)
        return false;
    if (g_utf8_validate(bytes.data(), static_cast<gssize>(bytes.size()), nullptr)) {
        text = std::move(bytes);
        return true;
    }
    std::wstring wide;
    if (DecodeCharset(bytes, kChineseAnsiCharset, wide) != CharsetResult::Ok)
        return false;
    text = CString(wide.c_str()).ToUtf8();
    return true;
}

// The text of the first title element, found without a parser, for a page that could not be laid out.
std::string RawTitle(const std::string& text)
{
    std::string lower = text;
    for (char& c : lower)
        c = static_cast<char>(g_ascii_tolower(c));
    const size_t open = lower.find("<title");
    if (open == std::string::npos)
        return {};
    const size_t start = lower.find('>', open);
    const size_t end = start == std::string::npos ? std::string::npos : lower.find("</title", start);
    if (end == std::string::npos)
        return {};
    std::string title = text.substr(start + 1, end - start - 1);
    if (!g_utf8_validate(title.data(), static_cast<gssize>(title.size()), nullptr))
        return {};
    g_strstrip(title.data());
    return title.c_str();
}

// The browser window hears that the page of its fetch number wParam has come (or failed).
constexpr UINT kPageFetched = WM_APP + 0x3b1;

// A web page fetched by a worker while the window goes on; the window takes the bytes when it hears.
struct PageFetch
{
    std::atomic<bool> stop{false};
    std::mutex mutex;
    bool fetched = false; // under the mutex
    std::string bytes;    // under the mutex
};

struct BrowserState : user::ControlState
{
    BrowserState() : painter(&LoadResource) {}
    ~BrowserState() override { StopFetch(); }
    // Ends the fetch in progress; afterwards its worker touches nothing of the window.
    void StopFetch()
    {
        if (fetch)
            fetch->stop = true;
        if (worker.joinable())
            worker.join();
        fetch.reset();
    }
    HtmlPainter painter;
    std::shared_ptr<PageFetch> fetch;
    std::thread worker;
    WPARAM fetchNumber = 0;
    CString address;
    std::string source;
    std::string title;
    bool silent = false;
    bool shown = false; // the page is laid out (not only its name)
    READYSTATE readyState = READYSTATE_UNINITIALIZED;
};

BrowserState* StateOf(HWND browser)
{
    user::Window* window = user::Find(browser);
    if (!window)
        return nullptr;
    const user::WindowClass* windowClass = user::ClassOf(*window);
    if (!windowClass || user::Lower(windowClass->name) != user::Lower(kWebBrowserClassName))
        return nullptr;
    return &user::ControlStateOf<BrowserState>(browser);
}

CString FileNameOf(const CString& address)
{
    CString name = address;
    const int query = name.FindOneOf(L"?#");
    if (query >= 0 && IsWebAddress(address.ToUtf8()))
        name = name.Left(query);
    const int slash = std::max(name.ReverseFind(L'/'), name.ReverseFind(L'\\'));
    return slash >= 0 ? name.Mid(slash + 1) : name;
}

void Relayout(HWND browser, BrowserState& state)
{
    RECT client;
    GetClientRect(browser, &client);
    state.painter.Layout(client.right - client.left, client.bottom - client.top);
}

void DrawText(cairo_t* cr, const std::string& text, const char* font, double x, double y)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(layout, text.c_str(), -1);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

void Paint(HWND browser, BrowserState& state, cairo_t* cr, const RECT& client)
{
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 0, 0, client.right, client.bottom);
    cairo_fill(cr);
    if (state.shown) {
        state.painter.Draw(cr);
        return;
    }
    if (state.address.IsEmpty())
        return;
    // The page could not be shown: its file name and its title say what it was.
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    DrawText(cr, FileNameOf(state.address).ToUtf8(), "Noto Sans CJK SC Bold 11px", 12, 12);
    if (!state.title.empty())
        DrawText(cr, state.title, "Noto Sans CJK SC 11px", 12, 32);
}

// Lays out the page's bytes (when they could be had) and shows it, or its name and title instead.
bool ShowPage(HWND browser, BrowserState& state, bool loaded, const std::string& bytes)
{
    const std::string where = state.address.ToUtf8();
    std::string text;
    if (loaded) {
        if (PageText(bytes, text)) {
            state.source = text;
            const std::string base = IsWebAddress(where) ? where : LocalPath(where);
            state.shown = state.painter.Load(text, base);
        }
        state.title = state.shown ? state.painter.Title() : RawTitle(bytes);
    }
    if (state.shown)
        Relayout(browser, state);
    state.readyState = state.shown ? READYSTATE_COMPLETE : READYSTATE_LOADED;
    InvalidateRect(browser, nullptr, FALSE);
    return state.shown;
}

void TakeFetchedPage(HWND browser, BrowserState& state, WPARAM number)
{
    // A page asked for before the latest navigation is no longer wanted.
    if (!state.fetch || number != state.fetchNumber)
        return;
    bool fetched = false;
    std::string bytes;
    {
        std::lock_guard<std::mutex> lock(state.fetch->mutex);
        fetched = state.fetch->fetched;
        bytes = std::move(state.fetch->bytes);
    }
    state.StopFetch();
    ShowPage(browser, state, fetched, bytes);
}

LRESULT CALLBACK WebBrowserProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC hdc = BeginPaint(hWnd, &ps);
        BrowserState* state = StateOf(hWnd);
        if (hdc && state) {
            std::lock_guard<std::recursive_mutex> guard(mvgdi::Lock());
            if (mvgdi::Dc* dc = mvgdi::FindDc(hdc)) {
                mvgdi::Drawing drawing(*dc);
                RECT client;
                GetClientRect(hWnd, &client);
                if (drawing)
                    Paint(hWnd, *state, drawing.cr(), client);
            }
        }
        EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case kPageFetched:
        if (BrowserState* state = StateOf(hWnd))
            TakeFetchedPage(hWnd, *state, wParam);
        return 0;
    case WM_DESTROY:
        // Before the window's state goes, under the window table's lock, which the worker's post takes.
        if (BrowserState* state = StateOf(hWnd))
            state->StopFetch();
        return 0;
    case WM_SIZE:
        if (BrowserState* state = StateOf(hWnd); state && state->shown) {
            Relayout(hWnd, *state);
            InvalidateRect(hWnd, nullptr, FALSE);
        }
        return 0;
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

} // namespace

namespace user {

void AddWebBrowserClass()
{
    AddSystemClass(kWebBrowserClassName, WebBrowserProc, CS_DBLCLKS, 0, nullptr);
}

} // namespace user

bool WebBrowserNavigate(HWND browser, const CString& address)
{
    BrowserState* state = StateOf(browser);
    if (!state)
        return false;
    state->StopFetch();
    state->address = address;
    state->source.clear();
    state->title.clear();
    state->shown = false;
    state->readyState = READYSTATE_LOADING;
    const std::string where = address.ToUtf8();
    if (!IsWebAddress(where)) {
        std::string bytes;
        const bool loaded = ReadWholeFile(LocalPath(where), bytes);
        return ShowPage(browser, *state, loaded, bytes);
    }
    // A web page comes while the window goes on, as the control's does; the window shows it on its own
    // thread once the worker has it.
    auto fetch = std::make_shared<PageFetch>();
    state->fetch = fetch;
    const WPARAM number = ++state->fetchNumber;
    InvalidateRect(browser, nullptr, FALSE);
    state->worker = std::thread([fetch, where, browser, number] {
        std::string bytes;
        const bool fetched = FetchWebAddress(where, bytes, &fetch->stop);
        if (fetch->stop)
            return;
        {
            std::lock_guard<std::mutex> lock(fetch->mutex);
            fetch->fetched = fetched;
            fetch->bytes = std::move(bytes);
        }
        PostMessage(browser, kPageFetched, number, 0);
    });
    return false;
}

void WebBrowserSetSilent(HWND browser, bool silent)
{
    if (BrowserState* state = StateOf(browser))
        state->silent = silent;
}

bool WebBrowserIsSilent(HWND browser)
{
    const BrowserState* state = StateOf(browser);
    return state && state->silent;
}

CString WebBrowserLocationUrl(HWND browser)
{
    const BrowserState* state = StateOf(browser);
    return state ? state->address : CString();
}

CString WebBrowserLocationName(HWND browser)
{
    const BrowserState* state = StateOf(browser);
    if (!state)
        return CString();
    return state->title.empty() ? FileNameOf(state->address) : CString::FromUtf8(state->title);
}

CString WebBrowserDocumentHtml(HWND browser)
{
    const BrowserState* state = StateOf(browser);
    return state ? CString::FromUtf8(state->source) : CString();
}

READYSTATE WebBrowserReadyState(HWND browser)
{
    const BrowserState* state = StateOf(browser);
    return state ? state->readyState : READYSTATE_UNINITIALIZED;
}

int WebBrowserPageHeight(HWND browser)
{
    const BrowserState* state = StateOf(browser);
    return state && state->shown ? state->painter.PageHeight() : 0;
}

} // namespace mvplatform
