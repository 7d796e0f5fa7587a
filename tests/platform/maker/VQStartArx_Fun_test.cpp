#include "MakerFolders.h"

#include "maker/soft/VQStartArx_Fun.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

TEST(CVQStartArx_Fun, NamesTheAddInLoadedLast)
{
    mvtest::MakerFolders folders;
    const auto library = std::filesystem::path("/usr/lib/x86_64-linux-gnu/libz.so.1");
    if (!std::filesystem::exists(library))
        GTEST_SKIP() << "no small shared library to load";
    const auto first = folders.Root() / "First.arx";
    const auto second = folders.Root() / "Second.ARX";
    std::filesystem::copy_file(library, first);
    std::filesystem::copy_file(library, second);

    void* a = dlopen(first.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(CString::FromUtf8(first.string()), CVQStartArx_Fun::GetLastLoadArxPath());
    void* b = dlopen(second.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(CString::FromUtf8(second.string()), CVQStartArx_Fun::GetLastLoadArxPath());
    dlclose(b);
    EXPECT_EQ(CString::FromUtf8(first.string()), CVQStartArx_Fun::GetLastLoadArxPath());
    dlclose(a);
}

} // namespace
