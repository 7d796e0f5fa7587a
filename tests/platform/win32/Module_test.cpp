/*
 * Loads real shared libraries through the Windows module calls and checks handles, symbols, file
 * names and error codes. The host's math library serves as the sample module, used in place or
 * copied into the test's temporary folder under a Windows name. Tests that load a module release
 * it themselves, since the fixture only restores the home folder and clears nothing in the loader.
 */
#include "OsFixture.h"

#include "win32/Windows.h"

#include <cmath>
#include <dlfcn.h>
#include <filesystem>
#include <string>

namespace {

using mvtest::OsFixture;

// The C math library: a loadable module with unmangled exports on every system.
std::string MathLibrary()
{
    // The cast picks the double overload of cos, because the address of an overloaded function is
    // ambiguous without it.
    Dl_info info{};
    ::dladdr(reinterpret_cast<const void*>(static_cast<double (*)(double)>(&std::cos)), &info);
    // Symbolic links are resolved here so that the result can be compared with the name the module
    // reports for itself.
    return std::filesystem::canonical(info.dli_fname).string();
}

class ModuleTest : public OsFixture
{
};

TEST_F(ModuleTest, LoadsByWindowsPathInAnyCase)
{
    // Upper case and backslashes give a path that does not exist as spelled on a case-sensitive
    // disk, so the load succeeds only if each part is matched without regard to case.
    CString path = CString::FromUtf8(MathLibrary());
    path.MakeUpper();
    path.Replace(L'/', L'\\');
    HMODULE module = LoadLibraryW(path);
    ASSERT_NE(module, nullptr);
    using Cosine = double (*)(double);
    const auto cosine = reinterpret_cast<Cosine>(GetProcAddress(module, "cos"));
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    // A symbol the library lacks gives null and its own error code, while the module stays loaded.
    EXPECT_EQ(GetProcAddress(module, "NotifyUpdate"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    wchar_t name[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(module, name, MAX_PATH), 0u);
    EXPECT_EQ(mvplatform::WideToUtf8(name), MathLibrary());
    EXPECT_TRUE(FreeLibrary(module));
}

TEST_F(ModuleTest, AddsDllToANameWithoutExtension)
{
    // The copy carries the name Updater.dll while the load asks for UPDATER, so both the extension
    // and the case must be made up for.
    std::filesystem::copy_file(MathLibrary(), Posix("Updater.dll"));
    HMODULE module = LoadLibraryW(Win("UPDATER"));
    ASSERT_NE(module, nullptr);
    EXPECT_NE(GetProcAddress(module, "sin"), nullptr);
    EXPECT_EQ(GetModuleHandleW(L"updater.DLL"), module);
    EXPECT_EQ(GetModuleHandleW(L"updater"), module);
    EXPECT_TRUE(FreeLibrary(module));
    // The one load was undone by the call before. The two GetModuleHandleW calls added no
    // reference, so nothing is left to free.
    EXPECT_FALSE(FreeLibrary(module));
}

TEST_F(ModuleTest, ReportsWhyALoadFailed)
{
    EXPECT_EQ(LoadLibraryW(Win("missing.dll")), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    // This file exists but is no loadable image, which must be told apart from a missing file by
    // the error code.
    WriteBytes(Posix("broken.dll"), "MZ not really");
    EXPECT_EQ(LoadLibraryW(Win("broken.dll")), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_EXE_FORMAT));
}

TEST_F(ModuleTest, FindsItsOwnHandleFromAnAddress)
{
    HMODULE platform = mvplatform::ModuleHandleFromAddress(reinterpret_cast<const void*>(&GetTickCount64));
    ASSERT_NE(platform, nullptr);
    wchar_t name[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(platform, name, MAX_PATH), 0u);
    const std::wstring file = PathFindFileNameW(name);
    EXPECT_EQ(GetModuleHandleW(file.c_str()), platform);
    EXPECT_NE(platform, GetModuleHandleW(nullptr));
    // No module is mapped at so low an address, so the lookup must give null and not some nearest
    // module.
    EXPECT_EQ(mvplatform::ModuleHandleFromAddress(reinterpret_cast<const void*>(0x10)), nullptr);
}

TEST_F(ModuleTest, MainProgramFileName)
{
    wchar_t name[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, name, MAX_PATH);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(mvplatform::WideToUtf8(name), std::filesystem::canonical("/proc/self/exe").string());
    EXPECT_EQ(GetModuleFileNameW(GetModuleHandleW(nullptr), name, MAX_PATH), length);
    wchar_t small[4];
    // A buffer of 4 takes three characters and the null. The return value is then the buffer size,
    // not the length copied, and the error code marks the cut.
    EXPECT_EQ(GetModuleFileNameW(nullptr, small, 4), 4u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(small[3], L'\0');
}

} // namespace
