#include "maker/crypto/DataEncodeFun.h"

#include "maker/base/VQMemoryManager.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace VQDataEncodeFun
{

namespace
{
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* CipherFor(int keyLength)
{
    switch (keyLength)
    {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

CString ToHex(const unsigned char* bytes, size_t size, bool upper)
{
    const wchar_t* digits = upper ? L"0123456789ABCDEF" : L"0123456789abcdef";
    std::wstring text;
    text.reserve(size * 2);
    for (size_t i = 0; i < size; ++i)
    {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return CString(text);
}

bool FromHex(const CString& hex, std::vector<unsigned char>& bytes)
{
    if (hex.GetLength() % 2 != 0)
        return false;
    auto nibble = [](wchar_t c) -> int {
        if (c >= L'0' && c <= L'9')
            return c - L'0';
        if (c >= L'a' && c <= L'f')
            return c - L'a' + 10;
        if (c >= L'A' && c <= L'F')
            return c - L'A' + 10;
        return -1;
    };
    bytes.clear();
    for (int i = 0; i < hex.GetLength(); i += 2)
    {
        const int high = nibble(hex[i]);
        const int low = nibble(hex[i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return true;
}
} // namespace

CString VQMD5::GetMD5Text(const CString& text)
{
    const std::string bytes = text.ToUtf8();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1)
        return CString();
    return ToHex(digest, size, false);
}

wchar_t* VQMD5::CreateMD5Code(const CString& text)
{
    const CString code = GetMD5Text(text);
    auto* buffer = new wchar_t[static_cast<size_t>(code.GetLength()) + 1];
    std::wcscpy(buffer, code.GetString());
    CVQMemoryManager::AddMemoryInfo(buffer, __FILE__, __LINE__);
    return buffer;
}

void VQMD5::FreeMD5Code(wchar_t* code)
{
    if (!code)
        return;
    CVQMemoryManager::RemoveMemoryInfo(code);
    delete[] code;
}

BOOL VQAES::EncodingHEXInfo(int keyLength, const CString& key, const CString& plain, CString& hex)
{
    const EVP_CIPHER* cipher = CipherFor(keyLength);
    const std::string keyBytes = key.ToUtf8();
    if (!cipher || static_cast<int>(keyBytes.size()) != keyLength)
        return FALSE;
    const std::string input = plain.ToUtf8();
    std::vector<unsigned char> out(16 + input.size() + 16);
    if (RAND_bytes(out.data(), 16) != 1)
        return FALSE;
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    int final = 0;
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(keyBytes.data()),
                           out.data()) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out.data() + 16, &written, reinterpret_cast<const unsigned char*>(input.data()),
                          static_cast<int>(input.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + 16 + written, &final) != 1)
        return FALSE;
    hex = ToHex(out.data(), 16 + static_cast<size_t>(written + final), true);
    return TRUE;
}

BOOL VQAES::DecodingHEXInfo(int keyLength, const CString& key, const CString& hex, CString& plain)
{
    const EVP_CIPHER* cipher = CipherFor(keyLength);
    const std::string keyBytes = key.ToUtf8();
    std::vector<unsigned char> bytes;
    if (!cipher || static_cast<int>(keyBytes.size()) != keyLength || !FromHex(hex, bytes) || bytes.size() < 32 ||
        bytes.size() % 16 != 0)
        return FALSE;
    std::vector<unsigned char> out(bytes.size());
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    int final = 0;
    if (!ctx ||
        EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(keyBytes.data()),
                           bytes.data()) != 1 ||
        EVP_DecryptUpdate(ctx.get(), out.data(), &written, bytes.data() + 16, static_cast<int>(bytes.size() - 16)) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &final) != 1)
        return FALSE;
    plain = CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(out.data()), size_t(written + final)));
    return TRUE;
}

} // namespace VQDataEncodeFun
