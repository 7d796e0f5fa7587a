#include "MakerFolders.h"

#include "maker/registry/VQRegeditControl.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

namespace {

using mvtest::MakerFolders;

class CVQRegeditControlTest : public ::testing::Test
{
protected:
    MakerFolders folders;
    CVQRegeditControl registry;
};

TEST_F(CVQRegeditControlTest, RootSelectors)
{
    EXPECT_EQ(HKEY_CLASSES_ROOT, CVQRegeditControl::GetRootKey(0));
    EXPECT_EQ(HKEY_CURRENT_USER, CVQRegeditControl::GetRootKey(1));
    EXPECT_EQ(HKEY_LOCAL_MACHINE, CVQRegeditControl::GetRootKey(2));
    EXPECT_EQ(nullptr, CVQRegeditControl::GetRootKey(3));
}

TEST_F(CVQRegeditControlTest, ValuesRoundTripPerRoot)
{
    const CString key = CVQRegeditControl::m_strCADExeRegPath + L"\\Applications\\tch_kernal";
    ASSERT_TRUE(registry.SetRegValue(2, key, L"REGPATH", L"d:\\tch\\tch.arx"));
    ASSERT_TRUE(registry.SetRegValue(1, CVQRegeditControl::m_strVQCADSXSZRegPath, L"TypeValue", DWORD{3}));

    CString text;
    EXPECT_TRUE(registry.GetRegValue(2, key, L"regpath", text));
    EXPECT_EQ(L"d:\\tch\\tch.arx", text);
    EXPECT_FALSE(registry.GetRegValue(1, key, L"REGPATH", text));
    EXPECT_FALSE(registry.GetRegValue(2, key, L"Other", text));

    DWORD number = 0;
    EXPECT_TRUE(registry.GetRegValue(1, CVQRegeditControl::m_strVQCADSXSZRegPath, L"TypeValue", number));
    EXPECT_EQ(3u, number);
    EXPECT_TRUE(registry.GetRegValue(1, CVQRegeditControl::m_strVQCADSXSZRegPath, L"TypeValue", text));
    EXPECT_EQ(L"3", text);
    EXPECT_FALSE(registry.GetRegValue(2, key, L"REGPATH", number));
    EXPECT_FALSE(registry.SetRegValue(9, key, L"x", L"y"));
}

TEST_F(CVQRegeditControlTest, DelSubRegKeyRemovesTreeAndIgnoresMissingKeys)
{
    const CString key = L"AutoCAD.Drawing.17\\shell\\open\\ddeexec";
    ASSERT_TRUE(registry.SetRegValue(0, key + L"\\application", L"", L"AutoCAD"));
    ASSERT_TRUE(registry.SetRegValue(0, key, L"", L"[open(\"%1\")]"));
    ASSERT_TRUE(registry.HasRegKey(0, key + L"\\application"));

    EXPECT_TRUE(registry.DelSubRegKey(0, key));
    EXPECT_FALSE(registry.HasRegKey(0, key));
    EXPECT_FALSE(registry.HasRegKey(0, key + L"\\application"));
    EXPECT_TRUE(registry.HasRegKey(0, L"AutoCAD.Drawing.17\\shell\\open"));

    EXPECT_TRUE(registry.DelSubRegKey(0, L"AutoCAD.Drawing.15\\shell\\open\\ddeexec"));
    EXPECT_FALSE(registry.DelSubRegKey(7, key));
    EXPECT_FALSE(registry.DelSubRegKey(0, L""));
}

} // namespace
