/*
 * Drives the registry calls as a client would and checks both their return codes and the text
 * files behind them, such as HKEY_CURRENT_USER.reg under Home()/registry. Tests write through the
 * fixture's helpers, then read back through the same handle, a reopened one or another process.
 * Key and value names match without regard to case, which several tests show by respelling them.
 * Handles from Create and RegOpenKeyExW belong to the test, which closes them. The parameterized
 * suite makes one round trip per sample value, replacing the file between write and read.
 */
#include "OsFixture.h"

#include "win32/Windows.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using mvtest::ChildProcess;
using mvtest::OsFixture;

class RegistryTest : public OsFixture
{
protected:
    // A failed create is recorded with EXPECT, since ASSERT cannot be used in a function that
    // returns a value; the test then carries on with whatever key holds. The caller closes the
    // handle. A non-null disposition receives whether the key was new or already there.
    HKEY Create(HKEY root, const wchar_t* path, DWORD* disposition = nullptr)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, disposition),
                  ERROR_SUCCESS);
        return key;
    }
    static LSTATUS SetString(HKEY key, const wchar_t* name, const std::wstring& text)
    {
        // The size is in bytes and counts the terminator: L"abc" passes (3 + 1) * sizeof(wchar_t).
        return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                              static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    static LSTATUS SetDword(HKEY key, const wchar_t* name, DWORD value)
    {
        return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    }
    static std::wstring QueryString(HKEY key, const wchar_t* name)
    {
        wchar_t buffer[260] = {};
        // In bytes, not characters; the query overwrites it with the size of the data.
        DWORD size = sizeof(buffer);
        DWORD type = 0;
        if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
                ERROR_SUCCESS ||
            type != REG_SZ)
            return L"<none>";
        return buffer;
    }
};

// One stored value: data holds the exact bytes handed to the registry, and name becomes the test's
// suffix, so it must be unique and made of letters, digits and underscores.
struct ValueCase
{
    const char* name;
    DWORD type;
    std::vector<BYTE> data;
};

// Includes the terminator, so L"" yields one zero character and not an empty vector. That keeps
// the empty_string case distinct from empty_binary, which has no bytes at all.
std::vector<BYTE> Bytes(const std::wstring& text)
{
    std::vector<BYTE> bytes((text.size() + 1) * sizeof(wchar_t));
    std::memcpy(bytes.data(), text.c_str(), bytes.size());
    return bytes;
}

class RegistryValueTest : public RegistryTest, public ::testing::WithParamInterface<ValueCase>
{
};

TEST_P(RegistryValueTest, ValueSurvivesARereadOfTheFile)
{
    const ValueCase& c = GetParam();
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Morvane\\Values");
    // For empty_binary the size is 0 and data() may be null; the call must still succeed and store
    // the type.
    ASSERT_EQ(RegSetValueExW(key, L"V", 0, c.type, c.data.data(), static_cast<DWORD>(c.data.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
    // Another process writing the file makes this one read it again; a new file name does too.
    const auto file = Home() / "registry" / "HKEY_CURRENT_USER.reg";
    // The copy below is made from this file, so the value must have reached it by now; closing the
    // key is the last registry call before this point.
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::copy_file(file, file.string() + ".copy");
    // Renaming over the original puts a different file with identical bytes under the old path, so
    // the result below must not depend on the content having changed.
    std::filesystem::rename(file.string() + ".copy", file);
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"software\\MORVANE\\values", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD type = 0;
    DWORD size = 0;
    // With a null data pointer the call reports just type and size. The size is asserted because
    // the buffer for the second query is made from it.
    ASSERT_EQ(RegQueryValueExW(key, L"v", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, c.type);
    ASSERT_EQ(size, c.data.size());
    std::vector<BYTE> data(size);
    ASSERT_EQ(RegQueryValueExW(key, L"V", nullptr, nullptr, data.data(), &size), ERROR_SUCCESS);
    EXPECT_EQ(data, c.data);
    RegCloseKey(key);
}

// The first string holds what a line-based, quoted text format has to escape: a backslash, quotes
// and a line break, besides characters outside ASCII. The dword bytes read as 0x8000002A in
// little-endian order, so the top bit is covered as well.
INSTANTIATE_TEST_SUITE_P(Types, RegistryValueTest,
                         ::testing::Values(ValueCase{"string", REG_SZ, Bytes(L"D:\\项目 \"a\"\nline")},
                                           ValueCase{"empty_string", REG_SZ, Bytes(L"")},
                                           ValueCase{"dword", REG_DWORD, {0x2A, 0, 0, 0x80}},
                                           ValueCase{"binary", REG_BINARY, {0, 1, 0xFF, 0x7F}},
                                           ValueCase{"empty_binary", REG_BINARY, {}},
                                           ValueCase{"expand_string", REG_EXPAND_SZ, Bytes(L"%TEMP%\\x")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegistryTest, StringWithoutTerminatorGetsOne)
{
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\T");
    // Three characters are passed without the zero behind them. The size query then reports four,
    // so the terminator is added to the stored data and QueryString can treat its buffer as a
    // finished string.
    const std::wstring text = L"abc";
    ASSERT_EQ(RegSetValueExW(key, L"S", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                             static_cast<DWORD>(text.size() * sizeof(wchar_t))),
              ERROR_SUCCESS);
    DWORD size = 0;
    ASSERT_EQ(RegQueryValueExW(key, L"S", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 4 * sizeof(wchar_t));
    EXPECT_EQ(QueryString(key, L"S"), L"abc");
    RegCloseKey(key);
}

TEST_F(RegistryTest, ShortBufferAsksForMore)
{
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\T");
    ASSERT_EQ(SetString(key, L"S", L"abcdef"), ERROR_SUCCESS);
    // L"abcdef" takes seven characters with its terminator, so three are too few. The call fails
    // but still sets size to the full need in bytes, which lets a caller allocate and retry.
    wchar_t buffer[3];
    DWORD size = sizeof(buffer);
    EXPECT_EQ(RegQueryValueExW(key, L"S", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 7 * sizeof(wchar_t));
    EXPECT_EQ(RegQueryValueExW(key, L"missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(RegistryTest, OpenAndCreateReportWhatTheyFound)
{
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Nothing", 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
    // The failed open must leave the null from the initialization in place.
    EXPECT_EQ(key, nullptr);
    DWORD disposition = 0;
    // One call creates both levels, A and then B. The respelled path below must find the same key,
    // so the disposition changes from created to opened.
    RegCloseKey(Create(HKEY_LOCAL_MACHINE, L"Software\\A\\B", &disposition));
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    RegCloseKey(Create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\a\\b", &disposition));
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    // Roots are kept apart.
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\A", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // No call here returned this value as a handle, so it must be refused with an error code.
    EXPECT_EQ(RegCloseKey(reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x1234))), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, ReadOnlyHandleCannotWrite)
{
    // Opening does not create a key, so it is made first with full access and then reopened with
    // KEY_READ.
    RegCloseKey(Create(HKEY_CURRENT_USER, L"Software\\T"));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\T", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(SetDword(key, L"D", 1), ERROR_ACCESS_DENIED);
    // D does not exist, as the write above was refused. Access denied rather than file not found
    // shows that the handle's rights are checked before the name is looked up.
    EXPECT_EQ(RegDeleteValueW(key, L"D"), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
}

TEST_F(RegistryTest, EnumeratesKeysInNameOrderAndValuesInWriteOrder)
{
    HKEY key = Create(HKEY_CLASSES_ROOT, L"Root");
    // Created out of order on purpose: beta, Alpha, gamma must come back as Alpha, beta, gamma.
    for (const wchar_t* name : {L"beta", L"Alpha", L"gamma"})
        RegCloseKey(Create(key, name));
    ASSERT_EQ(SetDword(key, L"z", 1), ERROR_SUCCESS);
    ASSERT_EQ(SetDword(key, L"a", 2), ERROR_SUCCESS);
    std::vector<std::wstring> keys;
    wchar_t name[64];
    for (DWORD i = 0;; ++i) {
        // Goes in as the room in characters with the terminator and comes back as the name's
        // length without it, so it has to be reset on each pass. Left alone, it would be 4 after
        // "beta", too small for "gamma".
        DWORD length = 64;
        const LSTATUS status = RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr);
        // The sole normal way out of the loop; with another error the assertion ends the test
        // instead of looping on.
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        ASSERT_EQ(status, ERROR_SUCCESS);
        EXPECT_EQ(length, std::wcslen(name));
        keys.emplace_back(name);
    }
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"Alpha", L"beta", L"gamma"}));
    std::vector<std::wstring> values;
    for (DWORD i = 0;; ++i) {
        DWORD length = 64;
        DWORD data = 0;
        // Like length, this is overwritten by the call, but it counts bytes of data.
        DWORD size = sizeof(data);
        const LSTATUS status =
            RegEnumValueW(key, i, name, &length, nullptr, nullptr, reinterpret_cast<BYTE*>(&data), &size);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        ASSERT_EQ(status, ERROR_SUCCESS);
        values.emplace_back(name);
    }
    // z was written before a, so sorting the values by name would fail here.
    EXPECT_EQ(values, (std::vector<std::wstring>{L"z", L"a"}));
    // "Alpha" needs six characters with its terminator, so room for two must be refused.
    DWORD length = 2;
    EXPECT_EQ(RegEnumKeyExW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    RegCloseKey(key);
}

TEST_F(RegistryTest, DeleteKeyNeedsNoSubkeysButShDeleteKeyTakesAll)
{
    // One call makes Root, Child and Grandchild; the handle refers to the deepest one.
    HKEY key = Create(HKEY_CLASSES_ROOT, L"Root\\Child\\Grandchild");
    ASSERT_EQ(SetDword(key, L"v", 1), ERROR_SUCCESS);
    // Child still contains Grandchild, so the plain delete is refused and must leave the tree as
    // it was for SHDeleteKeyW.
    EXPECT_EQ(RegDeleteKeyW(HKEY_CLASSES_ROOT, L"Root\\Child"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyW(HKEY_CLASSES_ROOT, L"Root\\Missing"), ERROR_FILE_NOT_FOUND);
    // Takes Child together with Grandchild, although a handle to Grandchild is still open.
    EXPECT_EQ(SHDeleteKeyW(HKEY_CLASSES_ROOT, L"ROOT\\child"), ERROR_SUCCESS);
    // A handle to a deleted key says so.
    EXPECT_EQ(SetDword(key, L"v", 2), ERROR_KEY_DELETED);
    RegCloseKey(key);
    HKEY root = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, L"Root", 0, KEY_READ, &root), ERROR_SUCCESS);
    // Starts at a wrong count, so the zero checked below must have been written by the query.
    DWORD subkeys = 9;
    ASSERT_EQ(RegQueryInfoKeyW(root, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subkeys, 0u);
    // Succeeds now that Root has no subkeys, even with the root handle open. That handle still has
    // to be closed afterwards.
    EXPECT_EQ(RegDeleteKeyW(HKEY_CLASSES_ROOT, L"Root"), ERROR_SUCCESS);
    RegCloseKey(root);
}

TEST_F(RegistryTest, DeleteValue)
{
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\T");
    ASSERT_EQ(SetString(key, L"Name", L"x"), ERROR_SUCCESS);
    // The respelled name removes the value; the second attempt uses the original spelling to show
    // that nothing is left under it.
    EXPECT_EQ(RegDeleteValueW(key, L"NAME"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueW(key, L"Name"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(QueryString(key, L"Name"), L"<none>");
    RegCloseKey(key);
}

TEST_F(RegistryTest, ProxySettingsReadTheWayTheModuleReadsThem)
{
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings");
    ASSERT_EQ(SetDword(key, L"ProxyEnable", 1), ERROR_SUCCESS);
    ASSERT_EQ(SetString(key, L"ProxyServer", L"127.0.0.1:8080"), ERROR_SUCCESS);
    RegCloseKey(key);
    // Reopened with KEY_READ, so the reads below work without write access.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER,
                            L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings", 0, KEY_READ,
                            &key),
              ERROR_SUCCESS);
    DWORD enable = 0;
    DWORD size = 4;
    DWORD type = 0;
    ASSERT_EQ(RegQueryValueExW(key, L"ProxyEnable", nullptr, &type, reinterpret_cast<BYTE*>(&enable), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(enable, 1u);
    EXPECT_EQ(QueryString(key, L"ProxyServer"), L"127.0.0.1:8080");
    RegCloseKey(key);
}

// Parent and child take turns. The child checks FromParent, writes FromChild and signals; the
// parent reads that through a handle opened earlier, writes Later and signals back. Each side thus
// has to notice a change made after its own handle was opened.
TEST_F(RegistryTest, AnotherProcessSeesChanges)
{
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Shared");
    ASSERT_EQ(SetString(key, L"FromParent", L"p"), ERROR_SUCCESS);
    // The nonzero results tell the failing step apart: 1 for the open, 2 for the parent's value, 3
    // for the write, 4 for the later value.
    ChildProcess child([&](int toParent, int fromParent) {
        HKEY mine = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Shared", 0, KEY_ALL_ACCESS, &mine) != ERROR_SUCCESS)
            return 1;
        if (QueryString(mine, L"FromParent") != L"p")
            return 2;
        if (SetString(mine, L"FromChild", L"c") != ERROR_SUCCESS)
            return 3;
        ChildProcess::Write(toParent);
        ChildProcess::Read(fromParent);
        return QueryString(mine, L"Later") == L"l" ? 0 : 4;
    });
    ASSERT_TRUE(child.Receive());
    EXPECT_EQ(QueryString(key, L"FromChild"), L"c");
    // Must come before Send, because the child looks for Later as soon as it is released.
    ASSERT_EQ(SetString(key, L"Later", L"l"), ERROR_SUCCESS);
    child.Send();
    EXPECT_EQ(child.Wait(), 0);
    // Both processes' values are in the file: neither write lost the other's.
    EXPECT_EQ(QueryString(key, L"FromParent"), L"p");
    RegCloseKey(key);
}

TEST_F(RegistryTest, DamagedFileKeepsWhatCanBeRead)
{
    // No registry call has run yet in this test, so the directory is made by hand and the damaged
    // file is in place before the first read.
    std::filesystem::create_directories(Home() / "registry");
    // After the valid A come a line of no known form, a dword with non-hex digits and a name
    // without its closing quote. Reading must get past all three to reach the next section; the
    // fate of B and C is not checked.
    WriteBytes(
        (Home() / "registry" / "HKEY_LOCAL_MACHINE.reg").string(),
        "[Software\\Good]\n\"A\"=sz:\"yes\"\ngarbage line\n\"B\"=dword:zz\n\"C=broken\n[Software\\Also]\n"
        "\"D\"=dword:00000010\n");
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Good", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(QueryString(key, L"A"), L"yes");
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Also", 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD value = 0;
    DWORD size = sizeof(value);
    ASSERT_EQ(RegQueryValueExW(key, L"D", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
              ERROR_SUCCESS);
    // Dword text is hexadecimal: 00000010 is 16, not 10.
    EXPECT_EQ(value, 16u);
    RegCloseKey(key);
}

} // namespace
