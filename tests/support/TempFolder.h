#pragma once
// A fresh folder for one test, removed with everything in it when the test ends.

#include <filesystem>
#include <string>

namespace mvtest {

class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The folder as the module spells paths: with backslashes.
    std::wstring WinPath() const;
    // Copies the built sample system-data folder into <folder>/SysData and returns it.
    std::filesystem::path CopySysData() const;

private:
    std::filesystem::path m_path;
};

// A name of that many Chinese characters, three bytes each in UTF-8: 85 of them make a name of 255
// bytes, the longest a file may have.
std::string ChineseName(int characters);

// Where tests leave files worth looking at (images, logs): $MV_TEST_OUTPUT, else a folder in the build.
std::filesystem::path TestOutputFolder();

} // namespace mvtest
