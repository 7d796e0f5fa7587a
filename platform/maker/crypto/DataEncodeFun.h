#pragma once
// VQDataEncodeFun: the maker's digest and cipher helpers over libcrypto. Wide text is hashed and
// encrypted as its UTF-8 bytes, the platform's 8-bit code page.

#include "base/String.h"
#include "base/WinTypes.h"

namespace VQDataEncodeFun
{

class VQMD5
{
public:
    // The MD5 digest of the text as 32 lower-case hex digits, in a new buffer registered with the memory
    // tracker. The caller copies it and frees it with FreeMD5Code.
    static wchar_t* CreateMD5Code(const CString& text);
    static void FreeMD5Code(wchar_t* code);
    // The same digest as a value.
    static CString GetMD5Text(const CString& text);
};

class VQAES
{
public:
    // Encrypts plain under the key (keyLength 16, 24 or 32 bytes: AES-128/192/256, CBC with a random IV
    // written before the cipher text, PKCS#7 padding) and gives upper-case hex. 0 when the key does not
    // have keyLength bytes or the cipher fails.
    static BOOL EncodingHEXInfo(int keyLength, const CString& key, const CString& plain, CString& hex);
    // Reverses EncodingHEXInfo; 0 for text that is not hex, a wrong key or a damaged cipher text.
    static BOOL DecodingHEXInfo(int keyLength, const CString& key, const CString& hex, CString& plain);
};

} // namespace VQDataEncodeFun
