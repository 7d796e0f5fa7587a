/*
 * Checks the MD5 and AES text helpers against known digests and by encrypting and decrypting
 * again. Digests come either as a string object or as a registered buffer that the caller must
 * free. AES output is upper-case hex text that begins with a random IV, so decryption needs only
 * the key and that text, while equal inputs give unequal outputs.
 */
#include "maker/base/VQMemoryManager.h"
#include "maker/crypto/DataEncodeFun.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using VQDataEncodeFun::VQAES;
using VQDataEncodeFun::VQMD5;

TEST(VQMD5Test, KnownDigests)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L"d41d8cd98f00b204e9800998ecf8427e"},
        {L"abc", L"900150983cd24fb0d6963f7d28e17f72"},
        {L"message digest", L"f96b697d7cb7938d525a2f31aaf161d0"},
        {L"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         L"57edf4a22be3c955ac49da2e2107b67a"},
        // Wide text is hashed as UTF-8: "中文" is e4 b8 ad e6 96 87.
        {L"中文", L"a7bac2239fcdcb3a067903d8077c4a07"},
    };
    for (const auto& [text, digest] : cases)
    {
        SCOPED_TRACE(CString(text).ToUtf8());
        EXPECT_EQ(VQMD5::GetMD5Text(text), CString(digest));
        // This variant returns a raw buffer owned by the caller. It is registered with the memory
        // manager until FreeMD5Code releases it, and its contents must not be read after that.
        wchar_t* code = VQMD5::CreateMD5Code(text);
        ASSERT_NE(code, nullptr);
        EXPECT_TRUE(CVQMemoryManager::IsRegistered(code));
        EXPECT_EQ(CString(code), CString(digest));
        VQMD5::FreeMD5Code(code);
        EXPECT_FALSE(CVQMemoryManager::IsRegistered(code));
    }
}

TEST(VQAESTest, RoundTripUnderEachKeySize)
{
    // The lengths are the three AES key sizes in bytes, and each key text has exactly that many
    // ASCII characters.
    const std::pair<int, const wchar_t*> keys[] = {
        {16, L"abcde-----------"},
        {24, L"0123456789abcdef01234567"},
        {32, L"0123456789abcdef0123456789abcdef"},
    };
    // The samples cover the padding edges: no text, text that ends within a block, multi-byte
    // characters, and exactly one full block of 16 bytes.
    const wchar_t* plains[] = {L"", L"setting|{6B29FC40-CA47-1067-B31D-00DD010662DA}", L"工程信息验证", L"exactly16bytes!!"};
    for (const auto& [length, key] : keys)
    {
        for (const wchar_t* plain : plains)
        {
            SCOPED_TRACE(CString(plain).ToUtf8());
            CString hex;
            ASSERT_TRUE(VQAES::EncodingHEXInfo(length, key, plain, hex));
            // One AES block is 16 bytes, or 32 hex digits, so the IV and the encrypted blocks
            // together give a multiple of 32.
            EXPECT_EQ(hex.GetLength() % 32, 0);
            // SpanIncluding returns the leading run of the listed characters, so it equals the
            // whole text only if no other character occurs.
            EXPECT_EQ(hex.SpanIncluding(L"0123456789ABCDEF"), hex) << "upper-case hex";
            CString back;
            ASSERT_TRUE(VQAES::DecodingHEXInfo(length, key, hex, back));
            EXPECT_EQ(back, CString(plain));
        }
    }
}

TEST(VQAESTest, SamePlainTextEncryptsDifferentlyEachTime)
{
    std::set<std::wstring> seen;
    for (int i = 0; i < 8; ++i)
    {
        CString hex;
        ASSERT_TRUE(VQAES::EncodingHEXInfo(16, L"abcde-----------", L"setting|x", hex));
        seen.insert(hex.str());
    }
    // A set drops duplicates, so eight entries mean that no two results were equal.
    EXPECT_EQ(seen.size(), 8u);
}

TEST(VQAESTest, RefusesBadKeysAndDamagedText)
{
    CString hex;
    // Two distinct refusals: a key text shorter than the stated length, and a length of 20 that
    // matches its text but is no AES key size.
    EXPECT_FALSE(VQAES::EncodingHEXInfo(16, L"short", L"x", hex));
    EXPECT_FALSE(VQAES::EncodingHEXInfo(20, L"01234567890123456789", L"x", hex));
    ASSERT_TRUE(VQAES::EncodingHEXInfo(16, L"abcde-----------", L"secret text", hex));

    CString plain;
    EXPECT_FALSE(VQAES::DecodingHEXInfo(16, L"abcde-----------", L"not hex at all!!", plain));
    // Cutting one digit leaves an odd count, which cannot be turned into whole bytes.
    EXPECT_FALSE(VQAES::DecodingHEXInfo(16, L"abcde-----------", hex.Left(hex.GetLength() - 1), plain));
    EXPECT_FALSE(VQAES::DecodingHEXInfo(16, L"abcde-----------", hex.Left(32), plain)) << "IV only";
    // A wrong key almost always breaks the padding; when it does not, the text must still differ.
    if (VQAES::DecodingHEXInfo(16, L"fghij-----------", hex, plain)) {
        EXPECT_NE(plain, CString(L"secret text"));
    }
}

} // namespace
