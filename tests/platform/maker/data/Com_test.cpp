/*
 * Tests the COM GUID functions of the platform layer: the text form of a GUID, the uniqueness of
 * new ones and the refusal of null output pointers. GuidText turns a GUID into a string for both
 * tests.
 */
#include "base/String.h"
#include "win32/Com.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace
{

std::wstring GuidText(const GUID& guid)
{
    LPOLESTR text = nullptr;
    EXPECT_EQ(StringFromCLSID(guid, &text), S_OK);
    // StringFromCLSID allocates the text and the caller must free it, so it is copied before
    // CoTaskMemFree.
    std::wstring copy = text ? text : L"";
    CoTaskMemFree(text);
    return copy;
}

TEST(ComTest, GuidTextIsTheRegistryForm)
{
    GUID known;
    known.Data1 = 0x6B29FC40;
    known.Data2 = 0xCA47;
    known.Data3 = 0x1067;
    const BYTE tail[8] = {0xB3, 0x1D, 0x00, 0xDD, 0x01, 0x06, 0x62, 0xDA};
    for (int i = 0; i < 8; ++i)
        known.Data4[i] = tail[i];
    // The first two tail bytes form the fourth group, B31D, and the other six the last.
    EXPECT_EQ(GuidText(known), L"{6B29FC40-CA47-1067-B31D-00DD010662DA}");
    EXPECT_EQ(GuidText(GUID()), L"{00000000-0000-0000-0000-000000000000}");
}

TEST(ComTest, NewGuidsAreWellFormedAndUnique)
{
    const std::wregex form(L"\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
    std::set<std::wstring> seen;
    for (int i = 0; i < 200; ++i)
    {
        GUID guid;
        ASSERT_EQ(CoCreateGuid(&guid), S_OK);
        const std::wstring text = GuidText(guid);
        EXPECT_TRUE(std::regex_match(text, form)) << CString(text).ToUtf8();
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_NE(CoCreateGuid(nullptr), S_OK);
    EXPECT_NE(StringFromCLSID(GUID(), nullptr), S_OK);
}

} // namespace
