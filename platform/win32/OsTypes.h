#pragma once
// Structures shared by several operating-system headers (security attributes, 64-bit integers).

#include "base/WinTypes.h"

struct SECURITY_ATTRIBUTES
{
    DWORD nLength = sizeof(SECURITY_ATTRIBUTES);
    LPVOID lpSecurityDescriptor = nullptr;
    BOOL bInheritHandle = FALSE;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

union LARGE_INTEGER {
    struct
    {
        DWORD LowPart;
        LONG HighPart;
    } u;
    LONGLONG QuadPart;
};
using PLARGE_INTEGER = LARGE_INTEGER*;

union ULARGE_INTEGER {
    struct
    {
        DWORD LowPart;
        DWORD HighPart;
    } u;
    ULONGLONG QuadPart;
};
using PULARGE_INTEGER = ULARGE_INTEGER*;

using PLONG = LONG*;
using PHANDLE = HANDLE*;
using LPCBYTE = const BYTE*;

struct OVERLAPPED;
using LPOVERLAPPED = OVERLAPPED*;
