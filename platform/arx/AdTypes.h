#pragma once
// The host API's basic types: its character type, fixed-size integers and the result codes that
// the whole API shares.

#include "base/WinTypes.h"

#include <cstdint>

using ACHAR = wchar_t;

namespace Adesk {
using Int8 = std::int8_t;
using Int16 = std::int16_t;
using Int32 = std::int32_t;
using Int64 = std::int64_t;
using UInt8 = std::uint8_t;
using UInt16 = std::uint16_t;
using UInt32 = std::uint32_t;
using UInt64 = std::uint64_t;
using LongPtr = std::intptr_t;
using ULongPtr = std::uintptr_t;
using IntPtr = std::intptr_t;
using GsMarker = std::intptr_t;
using IntDbId = std::intptr_t;
using Boolean = bool;
constexpr Boolean kFalse = false;
constexpr Boolean kTrue = true;
} // namespace Adesk

namespace Acad {
// Only eOk and eNotThatKindOfClass have values callers rely on; the others are distinct.
enum ErrorStatus {
    eOk = 0,
    eNotImplementedYet = 1,
    eNotApplicable = 2,
    eInvalidInput = 3,
    eOutOfMemory = 6,
    eInvalidOpenState = 8,
    eNullObjectPointer = 15,
    eNullObjectId = 16,
    eKeyNotFound = 21,
    eUnknownHandle = 13,
    eDuplicateKey = 22,
    eInvalidIndex = 23,
    eAlreadyInDb = 25,
    eWrongObjectType = 33,
    eWrongDatabase = 34,
    eInvalidDwgVersion = 36,
    eNotOpenForRead = 43,
    eNotOpenForWrite = 44,
    eNotThatKindOfClass = 46,
    eWasErased = 80,
    eWasOpenForWrite = 81,
    eWasOpenForRead = 82,
    eWasNotOpenForWrite = 83,
    eOnLockedLayer = 84,
    eFileNotFound = 90,
    eFileAccessErr = 91,
    eFilerError = 92,
    eFileSharingViolation = 93,
    eNoDatabase = 94,
    eNotInDatabase = 95,
    eNoDocument = 96,
    eLockViolation = 97,
    eAtMaxReaders = 98,
    eInvalidContext = 99,
    eCommandWasInProgress = 100,
    eLoadFailed = 101,
};
} // namespace Acad
