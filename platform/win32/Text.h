#pragma once
// Code-page conversion and the C runtime's wide-string helpers the module calls.
// The ANSI code page is UTF-8 here: narrow text on disk and in arguments is UTF-8 throughout.

#include "base/Unicode.h"
#include "base/WinTypes.h"

#include <string>
#include <string_view>

#define CP_ACP 0u
#define CP_OEMCP 1u
#define CP_THREAD_ACP 3u
#define CP_UTF8 65001u
#define MB_ERR_INVALID_CHARS 0x00000008u
#define WC_ERR_INVALID_CHARS 0x00000080u

// Both return the number of units written (or needed when the output size is 0), 0 on failure
// with GetLastError set (ERROR_INSUFFICIENT_BUFFER, ERROR_NO_UNICODE_TRANSLATION, ERROR_INVALID_PARAMETER).
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength, LPWSTR target,
                        int targetLength);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength, LPSTR target,
                        int targetLength, LPCSTR defaultChar, BOOL* usedDefaultChar);

int lstrlenW(LPCWSTR text);
LPWSTR lstrcpyW(LPWSTR target, LPCWSTR source);
LPWSTR lstrcpynW(LPWSTR target, LPCWSTR source, int targetLength);
LPWSTR lstrcatW(LPWSTR target, LPCWSTR source);
int lstrcmpW(LPCWSTR a, LPCWSTR b);
int lstrcmpiW(LPCWSTR a, LPCWSTR b);
inline constexpr auto& lstrlen = lstrlenW;
inline constexpr auto& lstrcpy = lstrcpyW;
inline constexpr auto& lstrcpyn = lstrcpynW;
inline constexpr auto& lstrcat = lstrcatW;
inline constexpr auto& lstrcmp = lstrcmpW;
inline constexpr auto& lstrcmpi = lstrcmpiW;

// C runtime conversions: leading white space skipped, parsing stops at the first unusable character,
// 0 when there is no number (as the Microsoft runtime does).
int _wtoi(const wchar_t* text);
long _wtol(const wchar_t* text);
long long _wtoi64(const wchar_t* text);
double _wtof(const wchar_t* text);
int _wcsicmp(const wchar_t* a, const wchar_t* b);
int _wcsnicmp(const wchar_t* a, const wchar_t* b, size_t count);
wchar_t* _wcslwr(wchar_t* text);
wchar_t* _wcsupr(wchar_t* text);
wchar_t* _itow(int value, wchar_t* buffer, int radix);
wchar_t* _ltow(long value, wchar_t* buffer, int radix);
// The _s copies: truncation is an error (the target gets an empty string, the result is non-zero).
int wcscpy_s(wchar_t* target, size_t targetCount, const wchar_t* source);
int wcsncpy_s(wchar_t* target, size_t targetCount, const wchar_t* source, size_t count);
int wcscat_s(wchar_t* target, size_t targetCount, const wchar_t* source);
template <size_t N> int wcscpy_s(wchar_t (&target)[N], const wchar_t* source)
{
    return wcscpy_s(target, N, source);
}
template <size_t N> int wcscat_s(wchar_t (&target)[N], const wchar_t* source)
{
    return wcscat_s(target, N, source);
}

inline constexpr auto& _ttoi = _wtoi;
inline constexpr auto& _tstoi = _wtoi;
inline constexpr auto& _ttol = _wtol;
inline constexpr auto& _tstol = _wtol;
inline constexpr auto& _ttoi64 = _wtoi64;
inline constexpr auto& _tstof = _wtof;
inline constexpr auto& _ttof = _wtof;
inline constexpr auto& _tcsicmp = _wcsicmp;
inline constexpr auto& _tcsnicmp = _wcsnicmp;
inline constexpr auto& _tcslwr = _wcslwr;
inline constexpr auto& _tcsupr = _wcsupr;
inline constexpr auto& _itot = _itow;
inline constexpr auto& _ltot = _ltow;
int _tcscmp(const wchar_t* a, const wchar_t* b);
int _tcsncmp(const wchar_t* a, const wchar_t* b, size_t count);
size_t _tcslen(const wchar_t* text);
wchar_t* _tcscpy(wchar_t* target, const wchar_t* source);
wchar_t* _tcsncpy(wchar_t* target, const wchar_t* source, size_t count);
wchar_t* _tcscat(wchar_t* target, const wchar_t* source);
const wchar_t* _tcschr(const wchar_t* text, wchar_t ch);
const wchar_t* _tcsrchr(const wchar_t* text, wchar_t ch);
const wchar_t* _tcsstr(const wchar_t* text, const wchar_t* sub);

// COM's GUID helpers: a fresh random GUID, and its registry text "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#define S_OK 0
#define E_FAIL static_cast<HRESULT>(0x80004005)
#define E_INVALIDARG static_cast<HRESULT>(0x80070057)
using LPOLESTR = wchar_t*;
HRESULT CoCreateGuid(GUID* guid);
// The text is allocated with CoTaskMemAlloc; free it with CoTaskMemFree.
HRESULT StringFromCLSID(const CLSID& clsid, LPOLESTR* text);
int StringFromGUID2(const GUID& guid, LPOLESTR text, int size);
LPVOID CoTaskMemAlloc(SIZE_T size);
void CoTaskMemFree(LPVOID memory);
